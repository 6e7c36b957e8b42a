// The local types live inside the block, so code outside cannot name them and
// two invocations in one scope do not clash.
#include "stream_select/expansion_block.h"

#include "quote/quote.h"
#include "stream_select/stream_generics.h"
#include "stream_select/stream_select_impl.h"

namespace pellorin::stream_select {
namespace {

// $( Option < $T > ),*
TokenStream option_fields(const StreamLists& lists) {
  // As a function-local static, the template is lexed on the first call and only filled after
  // that.
  static const Template field("Option < $T >");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return field.expand({{"T", &lists.stream_idents[k]}});
  }, ",");
}

// $( $T ( $T ) ),*
TokenStream stream_variants(const StreamLists& lists) {
  static const Template variant("$T ( $T )");
  // The separator goes between repetitions, never after the last, so the block template writes its
  // own comma before `None`. That needs at least one stream, or the enum body would begin with a
  // comma.
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return variant.expand({{"T", &lists.stream_idents[k]}});
  }, ",");
}

// $( Self :: $T ( $T ) => :: std :: pin :: Pin :: new ( $T ) . poll_next ( cx ) ),*
TokenStream forwarding_arms(const StreamLists& lists) {
  // The same identifier names the variant and the value bound from it. `Pin::new` accepts only
  // pointers to Unpin targets, so the expansion compiles only for stream types that are Unpin.
  static const Template arm("Self :: $T ( $T ) => :: std :: pin :: Pin :: new ( $T ) . poll_next ( cx )");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return arm.expand({{"T", &lists.stream_idents[k]}});
  }, ",");
}

// $( Some ( $E ) ),*, the only place the user's tokens are copied.
TokenStream some_streams(const StreamLists& lists) {
  static const Template some("Some ( $E )");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    TokenStream expr = tokens_of(lists.stream_exprs[k].range);
    // `expr` must outlive this call, as the hole stores its address; the returned stream is a
    // separate one.
    return some.expand({{"E", &expr}});
  }, ",");
}

}  // namespace

TokenStream expansion_block(const StreamLists& lists) {
  // A hole may occur more than once: `$stream_params` is filled four times here from one stream.
  // The last line of the text has no semicolon, which makes the constructed `StreamSelect` the
  // value of the block.
  static const Template block(
      "{\n"
      "# [ derive ( Debug ) ]\n"
      "struct StreamSelect < $stream_params > ( $option_fields ) ;\n"
      "enum StreamEnum < $stream_params > { $stream_variants , None , }\n"
      "impl < ITEM , $stream_params > __pellorin_crate :: stream :: Stream for StreamEnum < $stream_params >\n"
      "where $where_predicates\n"
      "{ type Item = ITEM ;\n"
      "fn poll_next ( mut self : :: std :: pin :: Pin < & mut Self > , cx : & mut __pellorin_crate :: task :: Context < '_ > ) -> __pellorin_crate :: task :: Poll < Option < Self :: Item >>\n"
      "{ match self . get_mut ( ) {\n"
      "$forwarding_arms ,\n"
      "Self :: None => panic ! ( \"StreamEnum::None should never be polled!\" ) ,\n"
      "} }\n"
      "}\n"
      "$stream_select_impl\n"
      "StreamSelect ( $some_streams )\n"
      "}");
  // Each piece is a named local because the holes below keep pointers that have to stay valid
  // until `expand` returns.
  const TokenStream params = stream_params(lists);
  const TokenStream fields = option_fields(lists);
  const TokenStream variants = stream_variants(lists);
  const TokenStream predicates = where_predicates(lists);
  const TokenStream arms = forwarding_arms(lists);
  const TokenStream select_impl = stream_select_impl(lists);
  // Walks the lists by the same index as `option_fields`, so stream k lands in field k of the
  // tuple struct.
  const TokenStream constructed = some_streams(lists);
  // Each name here has to match its hole in the text above; a hole left out ends in an internal
  // failure when the macro is expanded, not when this code is compiled.
  return block.expand({
      {"stream_params", &params},
      {"option_fields", &fields},
      {"stream_variants", &variants},
      {"where_predicates", &predicates},
      {"forwarding_arms", &arms},
      {"stream_select_impl", &select_impl},
      {"some_streams", &constructed},
  });
}

}  // namespace pellorin::stream_select
