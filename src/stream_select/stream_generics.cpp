// Every stream is an `Unpin` stream of the one item type ITEM.
#include "stream_select/stream_generics.h"

#include "quote/quote.h"

namespace pellorin::stream_select {

TokenStream stream_params(const StreamLists& lists) {
  return repeat_fragment(lists.size(), [&](std::size_t k) { return lists.stream_idents[k]; }, ",");
}

TokenStream where_predicates(const StreamLists& lists) {
  static const Template predicate(
      "$T : __pellorin_crate :: stream :: Stream < Item = ITEM > + :: std :: marker :: Unpin ,");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return predicate.expand({{"T", &lists.stream_idents[k]}});
  });
}

}  // namespace pellorin::stream_select
