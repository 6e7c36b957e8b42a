// The quasi-quoting builder: small appenders, and templates written as text in
// the fixture notation with `$name` holes, lexed once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "tokens/token.h"

namespace pellorin {

// `text` must outlive the stream (a literal, or text the stream already owns).
void append_ident(TokenStream& out, std::string_view text, Span span = call_site);
// One character `Alone`, or an operator such as "::" whose characters are
// `Joint` but the last.
void append_punct(TokenStream& out, std::string_view op, Span span = call_site);
void append_group(TokenStream& out, Delimiter delimiter, const TokenStream& contents,
                  Span span = call_site);
// `'name`: an apostrophe `Joint`, then the name as an identifier.
void append_lifetime(TokenStream& out, std::string_view name, Span span = call_site);
// Lexes `source_text` (owned by `out` afterwards) and appends its tokens.
void append_literal_text(TokenStream& out, std::string_view source_text, Span span = call_site);
void append_tokens(TokenStream& out, const TokenStream& tokens);
void append_tokens(TokenStream& out, const TokenRange& range);

// The tokens of a syntax tree, with their own spans.
TokenStream tokens_of(const TokenRange& range);

// `prefix` followed by `position` in decimal, as a stream of one identifier.
TokenStream numbered_ident(std::string_view prefix, std::size_t position, Span span = call_site);
// An unsuffixed integer literal, as a stream of one token.
TokenStream field_number(std::size_t position, Span span = call_site);

// `fragment(i)` for i in [0, count), `separator` between repetitions.
template <class Fragment>
TokenStream repeat_fragment(std::size_t count, Fragment&& fragment, std::string_view separator = {}) {
  TokenStream out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && !separator.empty()) append_punct(out, separator);
    append_tokens(out, fragment(i));
  }
  return out;
}

struct Hole {
  std::string_view name;
  const TokenStream* tokens;
};

// Fixed token text with `$name` holes, every token at call_site.
class Template {
 public:
  explicit Template(std::string_view static_text);

  // Appends the template with every hole filled; an unbound hole is a broken
  // invariant.
  void expand_into(TokenStream& out, std::initializer_list<Hole> holes) const;
  TokenStream expand(std::initializer_list<Hole> holes) const {
    TokenStream out;
    expand_into(out, holes);
    return out;
  }

 private:
  TokenStream tokens_;  // a hole is a `$` entry whose text is the hole's name
};

}  // namespace pellorin
