// The front of `stream_select_internal`: parse the stream list, answer fewer
// than two streams, otherwise emit the block.
#include "stream_select/stream_select.h"

#include <utility>
#include <vector>

#include "stream_select/count_rule.h"
#include "stream_select/expansion_block.h"
#include "stream_select/stream_lists.h"

namespace pellorin::stream_select {

Result<TokenStream> stream_select(const TokenStream& input) {
  // The parse comes first: malformed input gets the parser's message even
  // when it holds fewer than two streams.
  Result<std::vector<Expression>> arguments =
      parse_whole(input, [](ParseCursor& cursor) { return parse_expression_list(cursor); });
  if (!arguments.ok()) return std::move(arguments.error());
  if (arguments->size() < 2) return count_rule_answer();
  return expansion_block(make_stream_lists(std::move(arguments.value())));
}

}  // namespace pellorin::stream_select
