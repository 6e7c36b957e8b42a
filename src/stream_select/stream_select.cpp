#include "stream_select/stream_select.h"

namespace pellorin::stream_select {

Result<TokenStream> stream_select(const TokenStream&) { return TokenStream{}; }

}  // namespace pellorin::stream_select
