// The compile-error form of rejected input: one `:: core :: compile_error ! { "..." }`
// per message, the head at the message's start span, the braces and literal at its end.
#pragma once

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin {

TokenStream render_compile_error(const SyntaxError& error);

}  // namespace pellorin
