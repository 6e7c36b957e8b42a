// The cursor, the one place that decides where a message points, and the
// token tests that recognise operators from single-character punctuation.
#include <string>

#include "syntax/parser.h"

namespace pellorin {

// Steps over whole trees, so a group counts as one however much it holds. Running past the end
// gives null, and peek(0) is the entry at the cursor.
const Token* ParseCursor::peek(std::uint32_t ahead) const {
  std::uint32_t i = pos_;
  for (std::uint32_t k = 0; k < ahead && i < end_; ++k) i = stream_->next(i);
  return i < end_ ? &(*stream_)[i] : nullptr;
}

// Moving by one entry enters a group, since its contents directly follow its opener. The result
// can equal the end, so callers compare it before indexing.
std::uint32_t ParseCursor::skip_invisible_openers() const {
  std::uint32_t i = pos_;
  while (i < end_ && (*stream_)[i].is_group(Delimiter::Invisible)) ++i;
  return i;
}

SyntaxError error_at_cursor(const ParseCursor& cursor, std::string_view message) {
  // At the end there is no token to point at, so the message takes the span of the enclosing
  // scope.
  if (cursor.at_end()) {
    std::string text = "unexpected end of input, ";
    text += message;
    return SyntaxError::at(cursor.scope(), std::move(text));
  }
  return SyntaxError::at(cursor.peek()->first_span(), std::string(message));
}

// The two spans stay separate: render_compile_error puts the head of the invocation at the first
// and its braces at the last.
SyntaxError error_spanning(const Token& first, const Token& last, std::string_view message) {
  return SyntaxError{{SyntaxMessage{std::string(message), first.span, last.span}}};
}

}  // namespace pellorin

namespace pellorin::grammar {

// Each character but the last must be joint with the next, so `=>` matches and `= >` does not.
// What follows the last character is not checked: `..` also matches the start of `..=`. Callers
// that care use a stricter test.
bool at_op(const ParseCursor& c, std::string_view op) {
  for (std::uint32_t i = 0; i < op.size(); ++i) {
    const Token* t = entry_at(c, i);
    if (!t || !t->is_punct(op[i])) return false;
    if (i + 1 < op.size() && !t->joint()) return false;
  }
  return !op.empty();
}

// A joint character is still alone unless the next punctuation is listed in not_before. With `|`
// and a list of `|=`, the `|` in `|x` and in `|&x` passes, while the one in `||` does not.
bool at_lone_punct(const ParseCursor& c, char ch, std::string_view not_before) {
  const Token* t = current(c);
  if (!t || !t->is_punct(ch)) return false;
  if (!t->joint()) return true;
  const Token* n = entry_at(c, 1);
  return !(n && n->kind == TokenKind::Punct && not_before.find(n->punct) != std::string_view::npos);
}

std::optional<std::uint32_t> brace_group_of(const ParseCursor& c, std::uint32_t i) {
  const TokenStream& s = c.stream();
  std::uint32_t end = c.end();
  while (i < end && s[i].is_group(Delimiter::Invisible)) {
    // An invisible group is looked through only if it holds exactly one tree. For a group at entry
    // 4 with length 3, inner_end is 8, and the tree starting at 5 must also end at 8; otherwise
    // the braces would be just part of its contents.
    const std::uint32_t inner_end = i + 1 + s[i].len;
    if (s[i].len == 0 || s.next(i + 1) != inner_end) return std::nullopt;
    end = inner_end;
    ++i;
  }
  if (i < end && s[i].is_group(Delimiter::Brace)) return i;
  return std::nullopt;
}

// A lifetime is two entries, a joint `'` and an identifier, which is why callers step over it with
// a skip of 2.
bool at_lifetime(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t || !t->is_punct('\'') || !t->joint()) return false;
  const Token* n = entry_at(c, 1);
  return n && n->is_ident();
}

bool eat_punct(ParseCursor& c, char ch) {
  if (!at_punct(c, ch)) return false;
  skip(c, 1);
  return true;
}

// Nothing is consumed unless the whole operator matches. Each character is its own entry, so the
// operator's length is the distance to skip.
bool eat_op(ParseCursor& c, std::string_view op) {
  if (!at_op(c, op)) return false;
  skip(c, static_cast<std::uint32_t>(op.size()));
  return true;
}

bool eat_word(ParseCursor& c, std::string_view word) {
  if (!at_word(c, word)) return false;
  c.advance();
  return true;
}

bool expect_op(Parser& p, ParseCursor& c, std::string_view op) {
  if (eat_op(c, op)) return true;
  std::string text = "expected `";
  text += op;
  text += '`';
  // At the end of input the message stays the same and only its position changes, to the scope's
  // span.
  Span span = c.at_end() ? c.scope() : c.peek()->first_span();
  return p.fail(SyntaxError::at(span, std::move(text)));
}

bool expect_word(Parser& p, ParseCursor& c, std::string_view word) {
  if (eat_word(c, word)) return true;
  std::string text = "expected `";
  text += word;
  text += '`';
  return p.fail_at(c, text);
}

bool expect_name(Parser& p, ParseCursor& c) {
  const Token* t = current(c);
  if (!t || !is_name(*t)) return p.fail_at(c, "expected identifier");
  c.advance();
  return true;
}

// Tests for the group without consuming it. Callers open it with ParseCursor::inside and advance
// past it once its contents have been read.
bool expect_group(Parser& p, ParseCursor& c, Delimiter d) {
  if (at_group(c, d)) return true;
  switch (d) {
    case Delimiter::Parenthesis: return p.fail_at(c, "expected `(`");
    case Delimiter::Brace: return p.fail_at(c, "expected `{`");
    case Delimiter::Bracket: return p.fail_at(c, "expected `[`");
    case Delimiter::Invisible: break;
  }
  return p.fail_at(c, "expected a group");
}

}  // namespace pellorin::grammar
