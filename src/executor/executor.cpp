// `test_internal`: the checks in order, then the rewrite.
#include "executor/executor.h"

#include "executor/argument_check.h"
#include "executor/block_on_call.h"
#include "executor/call_spans.h"
#include "executor/rewritten_function.h"
#include "syntax/compile_error.h"
#include "syntax/syntax.h"

namespace pellorin::executor {

// The checks run in this order, and the first failure is the whole output.
TokenStream test(const TokenStream& args, const TokenStream& item) {
  if (std::optional<SyntaxError> error = check_no_arguments(args)) {
    return render_compile_error(*error);
  }
  Result<FunctionItem> parsed = parse_whole(item, parse_function_item);
  if (!parsed.ok()) return render_compile_error(parsed.error());
  const FunctionItem& function = parsed.value();
  if (!function.async_index) {
    return render_compile_error(
        SyntaxError::at(item[function.fn_index].span, "Only async functions are supported"));
  }
  const TokenStream call = block_on_call(function, call_spans_of(function));
  return rewritten_function(function, call);
}

}  // namespace pellorin::executor
