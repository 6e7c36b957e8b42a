// The block that two or more streams expand to: the merged stream's struct,
// the one-poll wrapper enum with its stream implementation, the merged
// stream's implementation and the constructing expression as its value.
#pragma once

#include "stream_select/stream_lists.h"
#include "tokens/token.h"

namespace pellorin::stream_select {

// `lists` holds at least two streams.
TokenStream expansion_block(const StreamLists& lists);

}  // namespace pellorin::stream_select
