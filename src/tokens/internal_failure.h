// Broken invariants take this path, never the user-error one; the C ABI turns
// it into a panic of the entry.
#pragma once

#include <stdexcept>
#include <string>

namespace pellorin {

struct InternalFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void internal_failure(const std::string& message) {
  throw InternalFailure(message);
}

}  // namespace pellorin
