// Reads the list of futures; the first error ends the parse.
#include "join/join_input.h"

#include <utility>

namespace pellorin::join {

Result<Join> Join::parse(ParseCursor& cursor) {
  Result<std::vector<Expression>> list = parse_expression_list(cursor);
  if (!list) return std::move(list.error());
  return Join{std::move(*list)};
}

}  // namespace pellorin::join
