#include "join/join.h"

namespace pellorin::join {

TokenStream join(const TokenStream&) { return {}; }
TokenStream try_join(const TokenStream&) { return {}; }

}  // namespace pellorin::join
