// The pieces of the select block chosen by the `default` and `complete`
// cases and by the visiting order.
#include "select/block_fragments.h"

#include "quote/quote.h"

namespace pellorin::select {
namespace {

// The line continuation keeps the message on one line at run time; the token
// keeps the text exactly as written here.
constexpr std::string_view panic_source_text =
    "\"all pellorin in select! were completed, \\\n"
    "                    but no `complete =>` handler was provided\"";
static_assert(panic_source_text.size() == 105);

}  // namespace

TokenStream make_all_terminated_result(const Ident& enum_name, bool has_complete) {
  static const Template complete("__pellorin_crate :: task :: Poll :: Ready ( $enum_name :: Complete )");
  static const Template panic("panic ! ( $panic_literal )");
  if (has_complete) return complete.expand({{"enum_name", &enum_name}});
  TokenStream literal;
  append_literal_text(literal, panic_source_text);
  return panic.expand({{"panic_literal", &literal}});
}

TokenStream make_poll_step(bool has_default) {
  static const Template direct_poll(
      "__poll_fn ( & mut __pellorin_crate :: task :: Context :: from_waker ( "
      "__pellorin_crate :: task :: noop_waker_ref ( ) ) )");
  static const Template awaited("__pellorin_crate :: future :: poll_fn ( __poll_fn ) . await");
  return (has_default ? direct_poll : awaited).expand({});
}

TokenStream make_result_dispatch(const TokenStream& case_arms, const std::optional<Expression>& default_body) {
  static const Template plain("match __select_result { $case_arms }");
  static const Template with_default(
      "match __select_result { "
      "__pellorin_crate :: task :: Poll :: Ready ( result ) => match result { $case_arms } , "
      "_ => $default_body "
      "}");
  if (!default_body) return plain.expand({{"case_arms", &case_arms}});
  TokenStream body = tokens_of(default_body->range);
  return with_default.expand({{"case_arms", &case_arms}, {"default_body", &body}});
}

TokenStream make_shuffle_stmt(bool random_order) {
  static const Template shuffle("__pellorin_crate :: async_await :: shuffle ( & mut __select_arr ) ;");
  if (!random_order) return {};
  return shuffle.expand({});
}

}  // namespace pellorin::select
