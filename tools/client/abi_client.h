// The compiler's side of the C ABI, for the driver, tests and benchmarks:
// encodes lexed streams into a request, calls the core, rebuilds the answer.
#pragma once

#include <string>
#include <vector>

#include "lib/abi.h"
#include "tokens/token.h"

namespace pellorin::client {

struct Expansion {
  bool failed = false;
  std::string failure;   // the panic message when failed
  TokenStream tokens;    // references resolved to the input trees
  std::size_t references = 0;  // how many input trees came back as references
};

std::vector<std::uint8_t> encode_request(abi::MacroId macro, const std::vector<const TokenStream*>& streams);
Expansion expand(abi::MacroId macro, const std::vector<const TokenStream*>& streams);

// "join", "try_join", "select", "select_biased", "stream_select", "test".
bool macro_by_name(const std::string& name, abi::MacroId& out);

}  // namespace pellorin::client
