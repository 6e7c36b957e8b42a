// Reassembles the function from its own ranges, without `async`.
#include "executor/rewritten_function.h"

#include <string>

#include "quote/quote.h"
#include "tokens/internal_failure.h"

namespace pellorin::executor {
namespace {

// Copies `range` without the single entry at `skip`. Groups that enclosed it
// (an invisible group around the qualifiers) lose one entry and are no
// longer verbatim copies.
void append_without(TokenStream& out, const TokenRange& range, std::uint32_t skip) {
  const TokenStream& stream = *range.stream;
  if (skip < range.begin || skip >= range.end || stream[skip].is_group()) {
    internal_failure("the `async` marker lies outside the function's signature");
  }
  const std::uint32_t offset = out.size();
  out.append_range(stream, range.begin, skip);
  out.append_range(stream, skip + 1, range.end);
  for (std::uint32_t i = range.begin; i < skip; ++i) {
    if (stream[i].is_group() && skip < stream.next(i)) {
      Token& copy = out[offset + (i - range.begin)];
      copy.len -= 1;
      copy.source = no_source;
    }
  }
}

}  // namespace

TokenStream rewritten_function(const FunctionItem& function, const TokenStream& call) {
  static const Template test_attribute("# [ :: core :: prelude :: v1 :: test ]");
  if (!function.async_index) internal_failure("rewriting a function without `async`");
  const TokenStream& stream = *function.range.stream;
  const Token& braces = stream[function.body_index];
  if (!braces.is_group(Delimiter::Brace)) internal_failure("the function's body is not a brace group");

  TokenStream out;
  test_attribute.expand_into(out, {});
  append_tokens(out, function.outer_attributes);
  append_tokens(out, function.visibility);
  append_without(out, function.signature, *function.async_index);

  // The body keeps its braces' spans and inner attributes; its contents are new.
  std::uint32_t body = out.open_group(Delimiter::Brace, braces.span, braces.open_span, braces.close_span);
  append_tokens(out, function.inner_attributes);
  append_tokens(out, call);
  out.close_group(body);
  return out;
}

}  // namespace pellorin::executor
