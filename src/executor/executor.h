// `test_internal`: an async test function rewritten into an ordinary test.
#pragma once

#include "tokens/token.h"

namespace pellorin::executor {

TokenStream test(const TokenStream& args, const TokenStream& item);

}  // namespace pellorin::executor
