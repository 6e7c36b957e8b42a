// The input that `join` and `try_join` share: a comma-separated list of
// future expressions.
#pragma once

#include <vector>

#include "syntax/syntax.h"

namespace pellorin::join {

struct Join {
  std::vector<Expression> future_exprs;  // in input order

  // Expression ( `,` Expression )* `,`? , or nothing at all; reads to the end.
  static Result<Join> parse(ParseCursor& cursor);
};

}  // namespace pellorin::join
