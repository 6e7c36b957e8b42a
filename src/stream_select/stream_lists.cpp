// Numbered names at call_site, so that they resolve as if written at the
// invocation.
#include "stream_select/stream_lists.h"

#include <string_view>
#include <utility>

#include "quote/quote.h"

namespace pellorin::stream_select {
namespace {

// Entry k is built from the prefix and k, in order, so equal counts give lists that line up.
std::vector<TokenStream> numbered(std::string_view prefix, std::size_t count) {
  std::vector<TokenStream> out;
  out.reserve(count);
  for (std::size_t k = 0; k < count; ++k) out.push_back(numbered_ident(prefix, k));
  return out;
}

}  // namespace

StreamLists make_stream_lists(std::vector<Expression> arguments) {
  const std::size_t n = arguments.size();
  StreamLists lists;
  // One, two and three underscores keep an argument's three names apart: argument 1 gets `_1`,
  // `__1` and `___1`.
  lists.stream_idents = numbered("_", n);
  lists.field_idents = numbered("__", n);
  lists.ended_idents = numbered("___", n);
  lists.field_numbers.reserve(n);
  for (std::size_t k = 0; k < n; ++k) lists.field_numbers.push_back(field_number(k));
  // The arguments are moved last; the count n was read before that.
  lists.stream_exprs = std::move(arguments);
  return lists;
}

}  // namespace pellorin::stream_select
