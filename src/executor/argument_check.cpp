// The argument check of the async test attribute.
#include "executor/argument_check.h"

namespace pellorin::executor {

std::optional<SyntaxError> check_no_arguments(const TokenStream& args) {
  if (args.empty()) return std::nullopt;
  std::uint32_t last = 0;
  for (std::uint32_t i = 0; i < args.size(); i = args.next(i)) last = i;
  return error_spanning(args[0], args[last], "invalid argument");
}

}  // namespace pellorin::executor
