// The local enum that carries the winning case's output out of the poll
// closure, and the case identifiers that name its variants.
#include <string>

#include "quote/quote.h"
#include "select/generators.h"

namespace pellorin::select {

// Names the cases and declares the local enum that has one variant for each. The names share one
// buffer, and each identifier stream views its slice while holding a reference to the buffer, so
// identifiers outlive the VariantNames that made them. The declaration is built from templates and
// parsed back, and printing uses the parsed positions to cut out an empty parameter list.
VariantNames::VariantNames(std::size_t count) {
  auto text = std::make_shared<std::string>();
  starts_.reserve(count + 1);
  for (std::size_t k = 0; k < count; ++k) {
    starts_.push_back(static_cast<std::uint32_t>(text->size()));
    *text += '_';
    *text += std::to_string(k);
  }
  // The extra entry ends the last name: two cases give the text `_0_1` and starts 0, 2, 4, so name
  // 1 is [2, 4).
  starts_.push_back(static_cast<std::uint32_t>(text->size()));
  text_ = std::move(text);
}

std::string_view VariantNames::name(std::size_t position) const {
  // `position` must be below `size()`, as the entry after it is read too.
  return std::string_view(*text_).substr(starts_[position], starts_[position + 1] - starts_[position]);
}

Ident variant_ident(std::size_t position, const VariantNames& names, Span span) {
  Ident ident;
  ident.keep_alive(names.owner());
  append_ident(ident, names.name(position), span);
  return ident;
}

DeclaredResultEnum declare_result_enum(Ident enum_name, std::size_t case_count, bool has_complete,
                                       Span span) {
  static const Template type_parameter("$V ,");
  static const Template tuple_variant("$V ( $V ) ,");
  static const Template declaration("enum $enum_name < $parameters > { $variants }");

  VariantNames names(case_count);
  DeclaredResultEnum out;
  out.variant_idents.reserve(case_count);
  TokenStream parameters;
  TokenStream variants;
  for (std::size_t k = 0; k < case_count; ++k) {
    out.variant_idents.push_back(variant_ident(k, names, span));
    const Ident& v = out.variant_idents.back();
    type_parameter.expand_into(parameters, {{"V", &v}});
    // One identifier is both type parameter and variant. Two cases with `complete` give `enum
    // __PrivResult < _0 , _1 , > { _0 ( _0 ) , _1 ( _1 ) , Complete }`.
    tuple_variant.expand_into(variants, {{"V", &v}});
  }
  if (has_complete) append_ident(variants, "Complete");

  out.result_enum.tokens = std::make_unique<TokenStream>(declaration.expand(
      {{"enum_name", &enum_name}, {"parameters", &parameters}, {"variants", &variants}}));
  out.result_enum.item = parse_template_as_enum(*out.result_enum.tokens);
  return out;
}

TokenStream print_result_enum(const ResultEnum& result_enum) {
  const EnumItem& item = result_enum.item;
  if (!item.generics || !item.generics_empty) return tokens_of(item.range);
  TokenStream out;
  // Copies what stands on either side of the empty list, so no cases but a `complete` give `enum
  // __PrivResult { Complete }`.
  append_tokens(out, TokenRange{item.range.stream, item.range.begin, item.generics->begin});
  append_tokens(out, TokenRange{item.range.stream, item.generics->end, item.range.end});
  return out;
}

}  // namespace pellorin::select
