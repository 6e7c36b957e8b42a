// The exported C functions. Nothing may unwind through them.
#include "lib/abi.h"

#include <cstdlib>
#include <exception>
#include <new>

#include "lib/entries.h"
#include "lib/request_decoder.h"
#include "lib/response_encoder.h"

extern "C" PellorinBuffer pellorin_expand(const std::uint8_t* request, std::size_t len) {
  using namespace pellorin::abi;
  try {
    Request decoded = decode_request(request, len);
    return encode_expansion(expand_request(decoded));
  } catch (const std::bad_alloc&) {
    // Exhausted memory ends the process, as it does for the compiler itself.
    std::abort();
  } catch (const std::exception& e) {
    try {
      return encode_failure(e.what());
    } catch (...) {
      std::abort();
    }
  } catch (...) {
    try {
      return encode_failure("internal failure of unknown kind");
    } catch (...) {
      std::abort();
    }
  }
}

extern "C" void pellorin_free(PellorinBuffer buffer) { std::free(buffer.data); }
