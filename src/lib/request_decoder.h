// Reads the request buffer of the C ABI into token streams whose entries name
// the input trees they copy, so that unchanged trees can go back as references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lib/abi.h"
#include "tokens/token.h"

namespace pellorin::abi {

struct Request {
  MacroId macro = MacroId::Join;
  std::vector<TokenStream> streams;
};

// Text views point into `data`, which must outlive the streams. A malformed
// buffer is a broken invariant.
Request decode_request(const std::uint8_t* data, std::size_t len);

}  // namespace pellorin::abi
