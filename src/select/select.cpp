#include "select/select.h"

namespace pellorin::select {

TokenStream select(const TokenStream& input) { return select_inner(input, true); }
TokenStream select_biased(const TokenStream& input) { return select_inner(input, false); }
TokenStream select_inner(const TokenStream&, bool) { return {}; }

}  // namespace pellorin::select
