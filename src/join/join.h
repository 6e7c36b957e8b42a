// `join_internal` and `try_join_internal`: await a list of futures together.
#pragma once

#include "tokens/token.h"

namespace pellorin::join {

TokenStream join(const TokenStream& input);
TokenStream try_join(const TokenStream& input);

}  // namespace pellorin::join
