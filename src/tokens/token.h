// Token trees as one flat vector: a group entry is followed by its contents,
// so a subtree is a contiguous range and copying it is a single memcpy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pellorin {

// Opaque span id. The boundary maps ids to the compiler's spans; 0 is the
// invocation's span.
using Span = std::uint32_t;
inline constexpr Span call_site = 0;

// Marks a token that is not a verbatim copy of an input token tree.
inline constexpr std::uint32_t no_source = UINT32_MAX;

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };
enum class Spacing : std::uint8_t { Alone, Joint };
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, Invisible };

struct Token {
  TokenKind kind = TokenKind::Punct;
  Spacing spacing = Spacing::Alone;           // Punct only
  Delimiter delimiter = Delimiter::Invisible;  // Group only
  char punct = 0;                             // Punct only
  // Group only: number of entries of its contents (nested entries included);
  // the next sibling stands at index + 1 + len.
  std::uint32_t len = 0;
  // Ident text as the compiler spells it ("r#" included), Literal source text.
  std::string_view text;
  Span span = call_site;        // a group's whole span
  Span open_span = call_site;   // Group only
  Span close_span = call_site;  // Group only
  // Index of the input token tree this entry copies unchanged, or no_source.
  // Whoever changes a copied entry must reset it.
  std::uint32_t source = no_source;

  bool is_ident() const { return kind == TokenKind::Ident; }
  bool is_group() const { return kind == TokenKind::Group; }
  bool is_punct(char c) const { return kind == TokenKind::Punct && punct == c; }
  bool is_ident(std::string_view word) const {
    return kind == TokenKind::Ident && text == word;
  }
  bool is_group(Delimiter d) const {
    return kind == TokenKind::Group && delimiter == d;
  }
  bool joint() const { return spacing == Spacing::Joint; }
  // Where a message about this token points: a group's opening delimiter.
  Span first_span() const { return kind == TokenKind::Group ? open_span : span; }
};

class TokenStream {
 public:
  TokenStream() = default;

  std::uint32_t size() const { return static_cast<std::uint32_t>(tokens_.size()); }
  bool empty() const { return tokens_.empty(); }
  const Token& operator[](std::uint32_t i) const { return tokens_[i]; }
  Token& operator[](std::uint32_t i) { return tokens_[i]; }
  const std::vector<Token>& entries() const { return tokens_; }

  // Index just past the tree that starts at i.
  std::uint32_t next(std::uint32_t i) const {
    return tokens_[i].kind == TokenKind::Group ? i + 1 + tokens_[i].len : i + 1;
  }

  void push(const Token& t) { tokens_.push_back(t); }
  // Copies the entries [begin, end) of another stream (whole trees only) and
  // keeps the text they point into alive.
  void append_range(const TokenStream& from, std::uint32_t begin, std::uint32_t end);
  void append(const TokenStream& from) { append_range(from, 0, from.size()); }

  // Opens a group; its contents are whatever is pushed until close_group.
  std::uint32_t open_group(Delimiter d, Span span, Span open_span, Span close_span);
  std::uint32_t open_group(Delimiter d, Span span) { return open_group(d, span, span, span); }
  void close_group(std::uint32_t open_index);

  // Text that lives as long as this stream (and any stream it is copied into).
  std::string_view own_text(std::string text);
  void keep_alive(std::shared_ptr<const std::string> text);

  void reserve(std::size_t n) { tokens_.reserve(n); }

 private:
  void adopt_owners(const TokenStream& from);

  std::vector<Token> tokens_;
  std::vector<std::shared_ptr<const std::string>> owners_;
};

// A run of whole trees of one stream at one nesting level: what a syntax tree
// remembers, so that printing it back is a copy of the user's own tokens.
struct TokenRange {
  const TokenStream* stream = nullptr;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;

  bool empty() const { return begin == end; }
};

Token make_ident(std::string_view text, Span span = call_site);
Token make_punct(char c, Spacing spacing, Span span = call_site);
Token make_literal(std::string_view text, Span span = call_site);

// Text equality as the compiler spells the identifier: `r#default` is not `default`.
inline bool ident_eq(const Token& t, std::string_view word) { return t.is_ident(word); }

}  // namespace pellorin
