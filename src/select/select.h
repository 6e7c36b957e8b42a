// `select_internal` and `select_biased_internal`: run the case of the first
// future to finish.
#pragma once

#include "tokens/token.h"

namespace pellorin::select {

TokenStream select(const TokenStream& input);
TokenStream select_biased(const TokenStream& input);
TokenStream select_inner(const TokenStream& input, bool random_order);

}  // namespace pellorin::select
