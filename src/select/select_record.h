// The parsed input of one select invocation and the case heads met while
// reading it.
#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::select {

struct Select {
  std::optional<Expression> complete_body;
  std::optional<Expression> default_body;
  std::vector<Expression> future_exprs;
  // Pattern and body of each ordinary case, in step with `future_exprs`.
  std::vector<std::pair<Pattern, Expression>> case_handlers;

  static Result<Select> parse(ParseCursor& cursor);
};

struct CompleteCase {};
struct DefaultCase {};
struct FutureCase {
  Pattern pattern;
  Expression future;
};
using CaseKind = std::variant<CompleteCase, DefaultCase, FutureCase>;

// The invocation's whole input read as a `Select`.
Result<Select> parse_select_input(const TokenStream& input);

}  // namespace pellorin::select
