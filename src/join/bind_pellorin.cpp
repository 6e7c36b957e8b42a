// The per-input bindings of a join and the names they bind.
#include "join/bind_pellorin.h"

#include <charconv>
#include <memory>
#include <string>

#include "quote/quote.h"

namespace pellorin::join {
namespace {

// `_fut0`, `_fut1`, ... as `numbered_ident` spells them, but with all names in
// one text: a stream keeps one owner for all of them, where an owner per name
// would make every append into the output scan a list as long as the input.
std::vector<TokenStream> future_idents_for(std::size_t count, Span span) {
  static constexpr std::string_view prefix = "_fut";
  auto names = std::make_shared<std::string>();
  std::vector<std::size_t> ends;
  ends.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, i);
    (void)ec;
    names->append(prefix);
    names->append(digits, end);
    ends.push_back(names->size());
  }
  std::shared_ptr<const std::string> owner = std::move(names);
  std::vector<TokenStream> idents(count);
  std::size_t begin = 0;
  for (std::size_t i = 0; i < count; ++i) {
    idents[i].keep_alive(owner);
    idents[i].push(make_ident(std::string_view(*owner).substr(begin, ends[i] - begin), span));
    begin = ends[i];
  }
  return idents;
}

}  // namespace

Bindings bind_pellorin(std::vector<Expression> future_exprs, Span span) {
  static const Template input_binding(
      "let mut $fut = __pellorin_crate :: future :: maybe_done ( $E ) ; "
      "let mut $fut = unsafe { __pellorin_crate :: Pin :: new_unchecked ( & mut $fut ) } ;");
  Bindings out;
  out.future_idents = future_idents_for(future_exprs.size(), span);
  out.input_bindings.reserve(future_exprs.size());
  for (std::size_t i = 0; i < future_exprs.size(); ++i) {
    TokenStream expr = tokens_of(future_exprs[i].range);
    out.input_bindings.push_back(input_binding.expand({{"fut", &out.future_idents[i]}, {"E", &expr}}));
  }
  return out;
}

}  // namespace pellorin::join
