// `try_join`: like `join` for futures of results, but the block returns the
// first error as soon as an input yields one.
#include "join/join.h"

#include "join/join_block.h"
#include "quote/quote.h"

namespace pellorin::join {
namespace {

// An error is only looked at through output_mut, so an Ok value stays in place for output_item,
// while an Err returns from the poll closure at once. With `_fut0` pending and `_fut1` failed,
// `_fut2` is not polled in that round.
TokenStream poll_statement(const TokenStream& fut) {
  static const Template statement(
      "if __pellorin_crate :: future :: Future :: poll ( $fut . as_mut ( ) , __cx ) . is_pending ( ) {\n"
      "__all_done = false ;\n"
      "} else if $fut . as_mut ( ) . output_mut ( ) . unwrap ( ) . is_err ( ) {\n"
      "# [ allow ( unreachable_code ) ]\n"
      "return __pellorin_crate :: task :: Poll :: Ready ( __pellorin_crate :: Err ( $fut . as_mut ( ) . take_output ( ) . unwrap ( ) . err ( ) . unwrap ( ) ) ) ;\n"
      "}");
  return statement.expand({{"fut", &fut}});
}

TokenStream output_item(const TokenStream& fut) {
  // Evaluated only while `__all_done` is still true, when no poll statement has met an Err, so `ok
  // ( )` holds a value. Unwrapping the Option needs no Debug on the error type, as unwrapping the
  // Result would. The trailing comma makes a single input a one-element tuple.
  static const Template item(
      "# [ allow ( unreachable_code ) ] $fut . as_mut ( ) . take_output ( ) . unwrap ( ) . ok ( ) . unwrap ( ) ,");
  return item.expand({{"fut", &fut}});
}

}  // namespace

TokenStream try_join(const TokenStream& input) {
  // With no inputs `__all_done` stays true, so the first poll yields Ok of the empty tuple.
  static const Template block(
      "{ $input_bindings\n"
      "# [ allow ( clippy :: diverging_sub_expression ) ]\n"
      "__pellorin_crate :: future :: poll_fn ( move | __cx : & mut __pellorin_crate :: task :: Context < '_ > | {\n"
      "let mut __all_done = true ;\n"
      "$poll_statements\n"
      "if __all_done {\n"
      "__pellorin_crate :: task :: Poll :: Ready ( __pellorin_crate :: Ok ( ( $output_items ) ) )\n"
      "} else {\n"
      "__pellorin_crate :: task :: Poll :: Pending\n"
      "}\n"
      "} ) . await }");
  return expand_join_block(input, block, poll_statement, output_item);
}

}  // namespace pellorin::join
