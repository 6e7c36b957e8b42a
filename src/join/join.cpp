// `join`: one block that polls every input on each poll and yields the tuple
// of their outputs once all have finished.
#include "join/join.h"

#include "join/join_block.h"
#include "quote/quote.h"

namespace pellorin::join {
namespace {

TokenStream poll_statement(const TokenStream& fut) {
  static const Template statement(
      "__all_done &= __pellorin_crate :: future :: Future :: poll ( $fut . as_mut ( ) , __cx ) . is_ready ( ) ;");
  return statement.expand({{"fut", &fut}});
}

TokenStream output_item(const TokenStream& fut) {
  static const Template item("$fut . as_mut ( ) . take_output ( ) . unwrap ( ) ,");
  return item.expand({{"fut", &fut}});
}

}  // namespace

TokenStream join(const TokenStream& input) {
  static const Template block(
      "{ $input_bindings\n"
      "__pellorin_crate :: future :: poll_fn ( move | __cx : & mut __pellorin_crate :: task :: Context < '_ > | {\n"
      "let mut __all_done = true ;\n"
      "$poll_statements\n"
      "if __all_done {\n"
      "__pellorin_crate :: task :: Poll :: Ready ( ( $output_items ) )\n"
      "} else {\n"
      "__pellorin_crate :: task :: Poll :: Pending\n"
      "}\n"
      "} ) . await }");
  return expand_join_block(input, block, poll_statement, output_item);
}

}  // namespace pellorin::join
