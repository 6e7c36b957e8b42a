// The attribute takes no arguments: any argument token is rejected as a whole.
#pragma once

#include <optional>

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::executor {

// "invalid argument" from the first to the last top-level argument tree, or
// nothing when the attribute was written without arguments.
std::optional<SyntaxError> check_no_arguments(const TokenStream& args);

}  // namespace pellorin::executor
