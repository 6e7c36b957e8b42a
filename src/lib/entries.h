// The core's side of the six entries: routes a request to its family.
#pragma once

#include "lib/request_decoder.h"
#include "tokens/token.h"

namespace pellorin::abi {

TokenStream expand_request(const Request& request);

}  // namespace pellorin::abi
