// Writes an expansion into the response buffer of the C ABI: new tokens as
// records, input trees that come back unchanged as references.
#pragma once

#include <string_view>

#include "lib/abi.h"
#include "tokens/token.h"

namespace pellorin::abi {

// The buffer is malloc'ed; pellorin_free releases it.
PellorinBuffer encode_expansion(const TokenStream& output);
PellorinBuffer encode_failure(std::string_view message);

}  // namespace pellorin::abi
