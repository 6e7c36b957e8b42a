// `Stream` for the merged stream: shuffled polling, end-of-stream bookkeeping
// and the combined size hint.
#pragma once

#include "stream_select/stream_lists.h"
#include "tokens/token.h"

namespace pellorin::stream_select {

TokenStream stream_select_impl(const StreamLists& lists);

}  // namespace pellorin::stream_select
