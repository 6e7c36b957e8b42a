// The per-case pieces of the select expansion: the local result enum with
// the case identifiers, and each case's future setup, poll closure and arm.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::select {

// An identifier as a stream of one token, ready to fill a template hole.
using Ident = TokenStream;

// The texts `_0`, `_1`, ... in one buffer, so that a stream gathering many
// case identifiers keeps a single owner rather than one per case.
class VariantNames {
 public:
  explicit VariantNames(std::size_t count);
  std::size_t size() const { return starts_.size() - 1; }
  std::string_view name(std::size_t position) const;
  const std::shared_ptr<const std::string>& owner() const { return text_; }

 private:
  std::shared_ptr<const std::string> text_;
  std::vector<std::uint32_t> starts_;  // name k is [starts_[k], starts_[k + 1])
};

Ident variant_ident(std::size_t position, const VariantNames& names, Span span);

// The enum read back from the tokens it was built from; `item` points into
// `tokens`, which therefore sits behind a pointer that moves with it.
struct ResultEnum {
  std::unique_ptr<TokenStream> tokens;
  EnumItem item;
};

struct DeclaredResultEnum {
  std::vector<Ident> variant_idents;
  ResultEnum result_enum;
};

DeclaredResultEnum declare_result_enum(Ident enum_name, std::size_t case_count, bool has_complete,
                                       Span span);

// The enum as the output holds it: an empty parameter list is left out.
TokenStream print_result_enum(const ResultEnum& result_enum);

// How the poll closure reaches a case's future: the user's own path, or the
// fresh local's identifier read back as a path (owned here).
struct FutureRef {
  std::unique_ptr<TokenStream> generated;
  PathExpression path;
};

// Appends the case's setup statements to `future_setup`.
FutureRef bind_future(std::vector<TokenStream>& future_setup, Expression future, const Ident& variant);

TokenStream make_poll_closure(const Ident& enum_name, const PathExpression& future_ref,
                              const Ident& variant);

TokenStream make_case_arm(const Ident& enum_name, std::pair<Pattern, Expression> handler,
                          const Ident& variant);

TokenStream make_complete_arm(const Ident& enum_name, Expression complete_body);

}  // namespace pellorin::select
