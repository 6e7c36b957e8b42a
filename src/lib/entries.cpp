// Routes a decoded request to the family entry that expands it.
#include "lib/entries.h"

#include "executor/executor.h"
#include "join/join.h"
#include "select/select.h"
#include "stream_select/stream_select.h"
#include "syntax/compile_error.h"
#include "tokens/internal_failure.h"

namespace pellorin::abi {
namespace {

// stream_select returns a Result, so its error is turned into compile-error tokens here; the join
// and test entries do that themselves.
TokenStream stream_select_internal(const TokenStream& input) {
  Result<TokenStream> result = stream_select::stream_select(input);
  if (!result.ok()) return render_compile_error(result.error());
  return std::move(result.value());
}

}  // namespace

TokenStream expand_request(const Request& request) {
  const std::size_t wanted = request.macro == MacroId::Test ? 2 : 1;
  // Must run before a stream is indexed: `input` needs one, and the Test case reads streams[1] as
  // well. The decoder accepts one or two streams whatever the macro, so a Join with two is caught
  // here.
  if (request.streams.size() != wanted) internal_failure("request holds a wrong number of streams");
  const TokenStream& input = request.streams[0];
  switch (request.macro) {
    case MacroId::Join: return join::join(input);
    case MacroId::TryJoin: return join::try_join(input);
    case MacroId::Select: return select::select(input);
    case MacroId::SelectBiased: return select::select_biased(input);
    case MacroId::Test: return executor::test(request.streams[0], request.streams[1]);
    case MacroId::StreamSelect: return stream_select_internal(input);
  }
  // Reached only by a value outside the enumerators, since each named macro returns from the
  // switch.
  internal_failure("request names an unknown macro");
}

}  // namespace pellorin::abi
