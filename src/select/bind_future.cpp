// Setting a case's future up before polling: a future named by a path is
// polled where it lives (after checking it is fused and Unpin); any other
// expression is evaluated once into a fresh local named like its case.
#include <memory>

#include "quote/quote.h"
#include "select/generators.h"

namespace pellorin::select {

FutureRef bind_future(std::vector<TokenStream>& future_setup, Expression future, const Ident& variant) {
  static const Template assertions(
      "__pellorin_crate :: async_await :: assert_fused_future ( & $B ) ; "
      "__pellorin_crate :: async_await :: assert_unpin ( & $B ) ;");
  static const Template fresh_local("let mut $V = $E ;");

  if (future.kind == ExpressionKind::Path) {
    TokenStream path = tokens_of(future.range);
    future_setup.push_back(assertions.expand({{"B", &path}}));
    return FutureRef{nullptr, PathExpression{future.range}};
  }
  TokenStream expression = tokens_of(future.range);
  future_setup.push_back(fresh_local.expand({{"V", &variant}, {"E", &expression}}));
  auto generated = std::make_unique<TokenStream>(variant);
  PathExpression path = parse_template_as_path(*generated);
  return FutureRef{std::move(generated), path};
}

}  // namespace pellorin::select
