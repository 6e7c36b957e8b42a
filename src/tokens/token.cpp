// Token stream building and the text owners that keep token text alive.
#include "tokens/token.h"

namespace pellorin {

// Owners are compared only with the last few: a repeat further back costs a
// pointer, while a full search would make assembling n fragments quadratic.
static bool recently_owned(const std::vector<std::shared_ptr<const std::string>>& owners,
                           const std::shared_ptr<const std::string>& owner) {
  std::size_t n = owners.size();
  // With ten owners, i runs from 10 down to 7 and checks indices 9 to 6; with fewer than four, i >
  // 0 ends the loop.
  for (std::size_t i = n; i > 0 && n - i < 4; --i) {
    if (owners[i - 1] == owner) return true;
  }
  return false;
}

void TokenStream::adopt_owners(const TokenStream& from) {
  // A stream already holds its own owners, and pushing into the vector being iterated would
  // invalidate the loop.
  if (&from == this) return;
  for (const auto& owner : from.owners_) {
    if (!recently_owned(owners_, owner)) owners_.push_back(owner);
  }
}

void TokenStream::append_range(const TokenStream& from, std::uint32_t begin,
                               std::uint32_t end) {
  adopt_owners(from);
  if (&from == this) {
    // Copied out first because vector insert does not accept iterators into the vector itself,
    // whose storage may move as it grows.
    std::vector<Token> copy(tokens_.begin() + begin, tokens_.begin() + end);
    tokens_.insert(tokens_.end(), copy.begin(), copy.end());
    return;
  }
  // Group lengths are relative, so copied entries need no adjustment at their new index.
  tokens_.insert(tokens_.end(), from.tokens_.begin() + begin, from.tokens_.begin() + end);
}

std::uint32_t TokenStream::open_group(Delimiter d, Span span, Span open_span, Span close_span) {
  Token t;
  t.kind = TokenKind::Group;
  t.delimiter = d;
  t.span = span;
  t.open_span = open_span;
  t.close_span = close_span;
  tokens_.push_back(t);
  // An index stays valid while the contents are pushed, whereas a reference could dangle once the
  // vector grows. Until close_group runs, len is 0 and next treats the group as empty.
  return size() - 1;
}

void TokenStream::close_group(std::uint32_t open_index) {
  // A group opened at index 2 in a stream that now has 6 entries gets len 3, so next(2) is 6. Call
  // this before pushing the group's next sibling, or the sibling is counted as content.
  tokens_[open_index].len = size() - open_index - 1;
}

std::string_view TokenStream::own_text(std::string text) {
  auto owner = std::make_shared<const std::string>(std::move(text));
  // The view points into the heap string that the shared pointer owns, so moving the pointer or
  // growing owners_ leaves it valid. It must be taken before the move empties owner.
  std::string_view view = *owner;
  owners_.push_back(std::move(owner));
  return view;
}

void TokenStream::keep_alive(std::shared_ptr<const std::string> text) {
  if (!recently_owned(owners_, text)) owners_.push_back(std::move(text));
}

Token make_ident(std::string_view text, Span span) {
  Token t;
  t.kind = TokenKind::Ident;
  t.text = text;
  t.span = span;
  return t;
}

Token make_punct(char c, Spacing spacing, Span span) {
  Token t;
  t.kind = TokenKind::Punct;
  t.punct = c;
  t.spacing = spacing;
  t.span = span;
  return t;
}

Token make_literal(std::string_view text, Span span) {
  Token t;
  t.kind = TokenKind::Literal;
  t.text = text;
  t.span = span;
  return t;
}

}  // namespace pellorin
