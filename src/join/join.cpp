// `join`: one block that polls every input on each poll and yields the tuple
// of their outputs once all have finished.
#include "join/join.h"

#include "join/bind_pellorin.h"
#include "join/join_block.h"
#include "join/join_input.h"
#include "quote/quote.h"
#include "syntax/compile_error.h"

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
  Result<Join> parsed = parse_whole(input, Join::parse);
  if (!parsed) return render_compile_error(parsed.error());
  Bindings bound = bind_pellorin(std::move(parsed->future_exprs), call_site);
  TokenStream input_bindings = concatenated(bound.input_bindings);
  TokenStream poll_statements = per_future(bound.future_idents, poll_statement);
  TokenStream output_items = per_future(bound.future_idents, output_item);
  return block_of(block, input_bindings, poll_statements, output_items);
}

}  // namespace pellorin::join
