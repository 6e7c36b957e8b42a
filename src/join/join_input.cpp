// Reads the list of futures; the first error ends the parse.
#include "join/join_input.h"

namespace pellorin::join {

Result<Join> Join::parse(ParseCursor& cursor) {
  Join join;
  while (!cursor.at_end()) {
    Result<Expression> expr = parse_expression(cursor);
    if (!expr) return std::move(expr.error());
    join.future_exprs.push_back(*expr);
    if (cursor.at_end()) break;
    Result<Unit> comma = parse_token(cursor, ",");
    if (!comma) return std::move(comma.error());
  }
  return join;
}

}  // namespace pellorin::join
