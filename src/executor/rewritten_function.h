// The accepted function as the harness will see it: the standard test
// attribute in front, `async` gone, the body reduced to the `block_on` call.
#pragma once

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::executor {

// `function` must have its `async` marker; `call` is the body's new tail.
TokenStream rewritten_function(const FunctionItem& function, const TokenStream& call);

}  // namespace pellorin::executor
