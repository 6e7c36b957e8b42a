// `stream_select_internal`: merge two or more streams into one.
#pragma once

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::stream_select {

// The entry renders a SyntaxError; fewer than two streams is a successful
// expansion into a `compile_error` invocation.
Result<TokenStream> stream_select(const TokenStream& input);

}  // namespace pellorin::stream_select
