// Wraps every input of a join in `maybe_done` and pins it in a local `_futN`.
#pragma once

#include <vector>

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::join {

struct Bindings {
  std::vector<TokenStream> input_bindings;  // one `let` pair per input
  std::vector<TokenStream> future_idents;   // `_fut0`, `_fut1`, ...: one identifier each
};

Bindings bind_pellorin(std::vector<Expression> future_exprs, Span span);

}  // namespace pellorin::join
