// The generic parameters and where-clause that both generated `Stream`
// implementations share token for token.
#pragma once

#include "stream_select/stream_lists.h"
#include "tokens/token.h"

namespace pellorin::stream_select {

// `_0 , _1 , ...`, no `,` after the last.
TokenStream stream_params(const StreamLists& lists);
// `_0 : ... + :: std :: marker :: Unpin , ...`, every predicate ending in `,`.
TokenStream where_predicates(const StreamLists& lists);

}  // namespace pellorin::stream_select
