#include "executor/executor.h"

namespace pellorin::executor {

TokenStream test(const TokenStream&, const TokenStream& item) { return item; }

}  // namespace pellorin::executor
