// The lexer: one pass over the text, groups closed through an explicit stack.
#include "tokens/lexer.h"

#include <string>

#include "tokens/internal_failure.h"

namespace pellorin {
namespace {

bool is_ident_start(unsigned char c) {
  // Every byte of a non-ASCII character counts, so a multi-byte letter stays inside its word
  // without being decoded.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool is_ident_continue(unsigned char c) { return is_ident_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_punct_char(unsigned char c) {
  switch (c) {
    case '=': case '<': case '>': case '!': case '~': case '+': case '-': case '*':
    case '/': case '%': case '^': case '&': case '|': case '@': case '.': case ',':
    case ';': case ':': case '#': case '$': case '?': case '\'':
      return true;
    default:
      return false;
  }
}

// `index` is the opening token's place in the stream, a number that stays valid as tokens are
// added while the group is open; `close` is the character that must end it.
struct OpenGroup {
  std::uint32_t index;
  char close;
};

// Text is consumed only through `advance`, which keeps offset, line and column in step. Errors
// don't throw: the first one lands in `out_.error`, and `run` stops at its next check.
class Lexer {
 public:
  Lexer(std::string_view text, SpanMode mode, Lexed& out) : src_(text), mode_(mode), out_(out) {}

  void run() {
    if (src_.substr(0, 3) == "\xEF\xBB\xBF") advance(3);
    skip_shebang();
    while (!failed()) {
      skip_trivia();
      if (failed()) return;
      if (at_end()) break;
      lex_token();
    }
    if (!failed() && !stack_.empty()) {
      // The innermost open group is reported, at its opening character: for `( [` that is the `[`.
      const Token& open = out_.tokens[stack_.back().index];
      fail("this file contains an unclosed delimiter", position_of(open.open_span));
    }
  }

 private:
  bool at_end() const { return pos_ >= src_.size(); }
  // Past the end this gives 0, so lookahead needs no bounds check of its own. A zero byte in the
  // text looks the same, which is why loops that may run to the end of the text ask at_end.
  unsigned char peek(std::size_t ahead = 0) const {
    return pos_ + ahead < src_.size() ? static_cast<unsigned char>(src_[pos_ + ahead]) : 0;
  }
  bool failed() const { return out_.error.has_value(); }

  void advance(std::size_t n = 1) {
    for (std::size_t i = 0; i < n && pos_ < src_.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(src_[pos_++]);
      if (c == '\n') {
        ++line_;
        column_ = 1;
      } else if ((c & 0xC0) != 0x80) {
        // Columns count characters: UTF-8 continuation bytes are left out, so a two-byte letter
        // moves the column by one.
        ++column_;
      }
    }
  }

  void fail(std::string message, SourcePosition at) {
    if (!failed()) out_.error = LexError{std::move(message), at};
  }
  void fail_here(std::string message) { fail(std::move(message), here()); }
  SourcePosition here() const { return SourcePosition{line_, column_}; }
  SourcePosition position_of(Span span) const {
    // Spans are one-based indices into `positions`: span 1 is entry 0. call_site has no entry and
    // gives a default position.
    return span == call_site || span > out_.positions.size() ? SourcePosition{} : out_.positions[span - 1];
  }

  Span new_span(SourcePosition at) {
    if (mode_ == SpanMode::CallSite) return call_site;
    out_.positions.push_back(at);
    return static_cast<Span>(out_.positions.size());
  }

  void skip_shebang() {
    if (src_.substr(pos_, 2) != "#!") return;
    // `#!` then `[`, across blanks and comments, is an inner attribute.
    std::size_t i = pos_ + 2;
    // This looks ahead with `i` and leaves `pos_` alone, so when a `[` turns up, as in `#! [a]`,
    // nothing has been consumed and the attribute is lexed as ordinary tokens.
    while (i < src_.size()) {
      char c = src_[i];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++i;
      } else if (src_.substr(i, 2) == "//") {
        while (i < src_.size() && src_[i] != '\n') ++i;
      } else if (src_.substr(i, 2) == "/*") {
        std::size_t close = src_.find("*/", i + 2);
        i = close == std::string_view::npos ? src_.size() : close + 2;
      } else {
        break;
      }
    }
    if (i < src_.size() && src_[i] == '[') return;
    while (!at_end() && peek() != '\n') advance();
  }

  void skip_trivia() {
    while (!at_end()) {
      // The multi-byte blanks below must be caught here; lex_token would take their first byte as
      // the start of a word.
      unsigned char c = peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        advance();
      } else if (c == 0xC2 && peek(1) == 0x85) {
        advance(2);
      } else if (c == 0xE2 && peek(1) == 0x80 && (peek(2) == 0x8E || peek(2) == 0x8F || peek(2) == 0xA8 || peek(2) == 0xA9)) {
        advance(3);
      } else if (c == '/' && peek(1) == '/') {
        line_comment();
      } else if (c == '/' && peek(1) == '*') {
        block_comment();
        if (failed()) return;
      } else {
        return;
      }
    }
  }

  void line_comment() {
    SourcePosition start = here();
    std::size_t begin = pos_;
    while (!at_end() && peek() != '\n') advance();
    std::string_view text = src_.substr(begin, pos_ - begin);
    // A `!` or `/` after `//` marks a doc comment, but `////` is an ordinary one. A bare `///` has
    // length 3, so the size is tested before `text[3]`, and it gives an empty doc.
    if (text.size() >= 3 && text[2] == '!') {
      emit_doc(text.substr(3), /*inner=*/true, start);
    } else if (text.size() >= 3 && text[2] == '/' && (text.size() == 3 || text[3] != '/')) {
      emit_doc(text.substr(3), /*inner=*/false, start);
    }
  }

  void block_comment() {
    SourcePosition start = here();
    std::size_t begin = pos_;
    advance(2);
    int depth = 1;
    while (depth > 0) {
      if (at_end()) {
        fail("unterminated block comment", start);
        return;
      }
      if (peek() == '/' && peek(1) == '*') {
        advance(2);
        ++depth;
      } else if (peek() == '*' && peek(1) == '/') {
        advance(2);
        --depth;
      } else {
        advance();
      }
    }
    std::string_view text = src_.substr(begin, pos_ - begin);
    std::string_view body = text.substr(3, text.size() >= 5 ? text.size() - 5 : 0);
    if (text.size() >= 5 && text[2] == '!') {
      emit_doc(body, /*inner=*/true, start);
    } else if (text.size() >= 6 && text[2] == '*' && text[3] != '*') {
      emit_doc(body, /*inner=*/false, start);
    }
  }

  // A doc comment is `#[doc = "..."]` (with `!` when inner), all at its span.
  void emit_doc(std::string_view body, bool inner, SourcePosition at) {
    Span span = new_span(at);
    std::string literal = "\"";
    for (char c : body) {
      if (c == '"' || c == '\\') literal += '\\';
      if (c == '\r') continue;
      if (c == '\n') {
        literal += "\\n";
        continue;
      }
      literal += c;
    }
    literal += '"';
    out_.tokens.push(make_punct('#', Spacing::Alone, span));
    if (inner) out_.tokens.push(make_punct('!', Spacing::Alone, span));
    std::uint32_t group = out_.tokens.open_group(Delimiter::Bracket, span);
    out_.tokens.push(make_ident("doc", span));
    out_.tokens.push(make_punct('=', Spacing::Alone, span));
    out_.tokens.push(make_literal(out_.tokens.own_text(std::move(literal)), span));
    out_.tokens.close_group(group);
  }

  void lex_token() {
    unsigned char c = peek();
    switch (c) {
      case '(': open(Delimiter::Parenthesis, ')'); return;
      case '[': open(Delimiter::Bracket, ']'); return;
      case '{': open(Delimiter::Brace, '}'); return;
      case ')': case ']': case '}': close(static_cast<char>(c)); return;
      default: break;
    }
    // The apostrophe is also a punctuation character, so it must be sent to `quote` before the
    // `punct` test.
    if (c == '\'') return quote();
    if (is_digit(c)) return number();
    if (c == '"') return string_literal(pos_, here());
    if (is_ident_start(c)) return word();
    if (is_punct_char(c)) return punct();
    fail_here(std::string("unknown start of token: ") + static_cast<char>(c));
  }

  void open(Delimiter d, char close) {
    Span span = new_span(here());
    advance();
    stack_.push_back(OpenGroup{out_.tokens.open_group(d, span), close});
  }

  void close(char c) {
    if (stack_.empty() || stack_.back().close != c) {
      fail_here(std::string("unexpected closing delimiter: `") + c + "`");
      return;
    }
    Span span = new_span(here());
    advance();
    std::uint32_t index = stack_.back().index;
    stack_.pop_back();
    out_.tokens.close_group(index);
    out_.tokens[index].close_span = span;
  }

  void punct() {
    Span span = new_span(here());
    char c = static_cast<char>(peek());
    advance();
    // A lifetime's apostrophe starts a token of its own in the compiler: it joins nothing before it.
    Spacing spacing = is_punct_char(peek()) && peek() != '\'' ? Spacing::Joint : Spacing::Alone;
    // In `+= ` the `+` is Joint and the `=`, with a blank after it, Alone; in `+ =` the `+` is
    // Alone too.
    out_.tokens.push(make_punct(c, spacing, span));
  }

  std::string_view take_ident_chars() {
    std::size_t begin = pos_;
    while (!at_end() && is_ident_continue(peek())) advance();
    return src_.substr(begin, pos_ - begin);
  }

  void push_text(TokenKind kind, std::size_t begin, SourcePosition at) {
    Span span = new_span(at);
    std::string_view text = text_of(begin);
    out_.tokens.push(kind == TokenKind::Ident ? make_ident(text, span) : make_literal(text, span));
  }

  // Tokens borrow the lexed text: the caller keeps it alive (copied for lex_source).
  std::string_view text_of(std::size_t begin) const { return src_.substr(begin, pos_ - begin); }

  void word() {
    SourcePosition at = here();
    std::size_t begin = pos_;
    unsigned char c = peek();
    // Literal prefixes: b"", b'', br"", r"", r#"", c"", cr"".
    if (c == 'b' && peek(1) == '\'') {
      advance();
      return char_literal(begin, at);
    }
    if ((c == 'b' || c == 'c') && peek(1) == '"') {
      advance();
      return string_literal(begin, at);
    }
    if ((c == 'b' || c == 'c') && peek(1) == 'r' && (peek(2) == '"' || peek(2) == '#')) {
      advance(2);
      return raw_string_literal(begin, at);
    }
    // `r#` has two readings: a quote or a second `#` behind it means a raw string, a letter means
    // a raw identifier such as `r#fn`, whose text keeps the `r#`.
    if (c == 'r' && (peek(1) == '"' || (peek(1) == '#' && (peek(2) == '"' || peek(2) == '#')))) {
      advance();
      return raw_string_literal(begin, at);
    }
    if (c == 'r' && peek(1) == '#' && is_ident_start(peek(2))) {
      advance(2);
      take_ident_chars();
      return push_text(TokenKind::Ident, begin, at);
    }
    take_ident_chars();
    push_text(TokenKind::Ident, begin, at);
  }

  void suffix() {
    // A name glued to a literal belongs to it: `1u8` and `"a"x` are one token each.
    if (is_ident_start(peek())) take_ident_chars();
  }

  void string_literal(std::size_t begin, SourcePosition at) {
    advance();  // opening quote
    while (true) {
      if (at_end()) return fail("unterminated double quote string", at);
      unsigned char c = peek();
      if (c == '\\') {
        advance(2);
      } else if (c == '"') {
        advance();
        break;
      } else {
        advance();
      }
    }
    suffix();
    push_text(TokenKind::Literal, begin, at);
  }

  void raw_string_literal(std::size_t begin, SourcePosition at) {
    std::size_t hashes = 0;
    while (peek() == '#') {
      ++hashes;
      advance();
    }
    if (peek() != '"') return fail("found invalid character; only `#` is allowed in raw string delimitation", here());
    advance();
    while (true) {
      if (at_end()) return fail("unterminated raw string", at);
      if (peek() == '"') {
        std::size_t n = 0;
        while (n < hashes && peek(1 + n) == '#') ++n;
        // The quote ends the string only with as many `#` as opened it. In `r##"a"# b"##` the
        // second quote has one and is content; the third has two and closes.
        if (n == hashes) {
          advance(1 + hashes);
          break;
        }
      }
      advance();
    }
    suffix();
    push_text(TokenKind::Literal, begin, at);
  }

  // After the opening quote's prefix; the cursor stands on `'`.
  void char_literal(std::size_t begin, SourcePosition at) {
    advance();
    if (peek() == '\\') {
      // Two characters go at once so that the quote in `'\''` isn't taken as the end; the loop
      // then reads the rest of longer escapes such as `\x41`.
      advance(2);
      while (!at_end() && peek() != '\'' && peek() != '\n') advance();
    } else {
      advance();
      while (!at_end() && (peek() & 0xC0) == 0x80) advance();
    }
    if (peek() != '\'') return fail("unterminated character literal", at);
    advance();
    suffix();
    push_text(TokenKind::Literal, begin, at);
  }

  // `'a` is a lifetime, `'a'` a character.
  void quote() {
    SourcePosition at = here();
    std::size_t begin = pos_;
    unsigned char c = peek(1);
    bool lifetime = false;
    if (c == 'r' && peek(2) == '#' && is_ident_start(peek(3))) {
      lifetime = true;
    } else if (is_ident_start(c)) {
      // Past the first character (its continuation bytes too): a closing
      // quote there makes a character literal.
      std::size_t i = pos_ + 2;
      while (i < src_.size() && (static_cast<unsigned char>(src_[i]) & 0xC0) == 0x80) ++i;
      // `'a'` has a quote right after its first character and is a character literal; `'ab` hasn't
      // and is a lifetime. `'+'` doesn't get this far and stays a character literal.
      lifetime = !(i < src_.size() && src_[i] == '\'');
    }
    if (!lifetime) return char_literal(begin, at);
    Span apostrophe = new_span(at);
    advance();
    // Joint ties the apostrophe to the name, which follows as a separate identifier. The type
    // grammar counts on these two tokens when it skips a lifetime by 2.
    out_.tokens.push(make_punct('\'', Spacing::Joint, apostrophe));
    SourcePosition name_at = here();
    std::size_t name_begin = pos_;
    if (peek() == 'r' && peek(1) == '#') advance(2);
    take_ident_chars();
    push_text(TokenKind::Ident, name_begin, name_at);
  }

  void digits(bool hex) {
    while (!at_end()) {
      unsigned char c = peek();
      // In a decimal number `f` isn't a digit, so `1f32` stops after `1` and leaves `f32` to
      // `suffix`.
      if (is_digit(c) || c == '_' || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))) {
        advance();
      } else {
        break;
      }
    }
  }

  void number() {
    SourcePosition at = here();
    std::size_t begin = pos_;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'o' || peek(1) == 'b')) {
      // Prefixed numbers return before the fraction and exponent steps, so the `e` in `0x1e5` is a
      // hex digit.
      bool hex = peek(1) == 'x';
      advance(2);
      digits(hex);
      suffix();
      return push_text(TokenKind::Literal, begin, at);
    }
    digits(/*hex=*/false);
    // `1.0` and `1.` are floats; `1..2`, `1.foo` and `1._x` are not.
    if (peek() == '.' && peek(1) != '.' && !is_ident_start(peek(1))) {
      advance();
      if (is_digit(peek())) digits(/*hex=*/false);
    }
    if ((peek() == 'e' || peek() == 'E') &&
        (is_digit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && is_digit(peek(2))) || peek(1) == '_')) {
      // `2.5e-3f32` is one literal: `2`, `.5`, `e-3`, then the suffix. Without a digit, a sign and
      // digit, or `_` after it, the `e` is left to `suffix`, as in `1em`.
      advance();
      if (peek() == '+' || peek() == '-') advance();
      digits(/*hex=*/false);
    }
    suffix();
    push_text(TokenKind::Literal, begin, at);
  }

  std::string_view src_;
  SpanMode mode_;
  Lexed& out_;
  std::size_t pos_ = 0;
  std::uint32_t line_ = 1;
  std::uint32_t column_ = 1;
  std::vector<OpenGroup> stack_;
};

}  // namespace

Lexed lex_source(std::string_view text, SpanMode mode) {
  // Tokens hold views into this copy, so the lexer must run on `*owned` and the stream must share
  // it. Held through a pointer, the string stays at its address when `out` is moved.
  auto owned = std::make_shared<const std::string>(text);
  Lexed out;
  out.tokens.keep_alive(owned);
  Lexer(*owned, mode, out).run();
  return out;
}

// No copy is made, so `static_text` must outlive the returned stream. Failure here throws, unlike
// in lex_source, which hands the error back.
TokenStream lex_template(std::string_view static_text) {
  Lexed out;
  Lexer(static_text, SpanMode::CallSite, out).run();
  if (out.error) {
    internal_failure("template does not lex: " + out.error->message + " in `" + std::string(static_text) + "`");
  }
  return std::move(out.tokens);
}

}  // namespace pellorin
