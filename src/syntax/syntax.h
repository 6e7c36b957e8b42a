// The parser's public face: cursor, errors, syntax trees and the parse
// operations that the macro families call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tokens/token.h"

namespace pellorin {

struct SyntaxMessage {
  std::string text;
  Span start = call_site;
  Span end = call_site;
};

// First error wins; several messages only when a caller combines errors.
struct SyntaxError {
  std::vector<SyntaxMessage> messages;

  static SyntaxError at(Span span, std::string text) {
    return SyntaxError{{SyntaxMessage{std::move(text), span, span}}};
  }
};

// Either a value or a SyntaxError.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(SyntaxError error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  T* operator->() { return &value(); }
  SyntaxError& error() { return std::get<1>(state_); }
  const SyntaxError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, SyntaxError> state_;
};

struct Unit {};

// A position in a stream. Copying it is cheap; skipping a whole group is one
// step. `end` is the end of the level being read; `scope` is where a message
// made at the end points (call_site at top level, a group's closing delimiter
// inside it).
class ParseCursor {
 public:
  ParseCursor(const TokenStream& stream, Span scope)
      : stream_(&stream), pos_(0), end_(stream.size()), scope_(scope) {}
  ParseCursor(const TokenStream& stream, std::uint32_t begin, std::uint32_t end, Span scope)
      : stream_(&stream), pos_(begin), end_(end), scope_(scope) {}

  // A cursor over the contents of the group at `group_index`.
  static ParseCursor inside(const TokenStream& stream, std::uint32_t group_index) {
    const Token& g = stream[group_index];
    return ParseCursor(stream, group_index + 1, group_index + 1 + g.len, g.close_span);
  }

  bool at_end() const { return pos_ >= end_; }
  const Token* peek(std::uint32_t ahead = 0) const;  // nullptr past the end
  std::uint32_t position() const { return pos_; }
  std::uint32_t end() const { return end_; }
  void set_position(std::uint32_t pos) { pos_ = pos; }
  Span scope() const { return scope_; }
  const TokenStream& stream() const { return *stream_; }

  // Moves past the current tree (a whole group at once).
  void advance() { pos_ = stream_->next(pos_); }

  // The first token at the cursor after stepping into invisible groups.
  std::uint32_t skip_invisible_openers() const;

  TokenRange range_from(std::uint32_t begin) const { return TokenRange{stream_, begin, pos_}; }

 private:
  const TokenStream* stream_;
  std::uint32_t pos_;
  std::uint32_t end_;
  Span scope_;
};

// --- syntax trees -------------------------------------------------------
// Every tree remembers the range of tokens it was parsed from; printing it
// back (tokens_of in the quote layer) copies that range.

enum class ExpressionKind : std::uint8_t {
  Path,       // a path expression, qualified or not
  Block,      // a brace block, also labelled or with outer attributes
  BlockLike,  // if, match, loop, while, for, unsafe/async/const/try blocks
  Other,
};

struct Expression {
  TokenRange range;
  ExpressionKind kind = ExpressionKind::Other;
};

struct PathExpression {
  TokenRange range;
};

struct Pattern {
  TokenRange range;
};

struct Statement {
  TokenRange range;  // includes a trailing `;` when written
};

struct EnumItem {
  TokenRange range;
  // The `< ... >` list, when written; printing drops it when it is empty.
  std::optional<TokenRange> generics;
  bool generics_empty = true;
};

struct FunctionItem {
  TokenRange range;
  TokenRange outer_attributes;
  TokenRange visibility;
  TokenRange signature;  // from the first qualifier to just before the body
  std::optional<std::uint32_t> async_index;  // the `async` marker, if written
  std::uint32_t fn_index = 0;                // the `fn` keyword
  std::uint32_t body_index = 0;              // the body's brace group
  TokenRange inner_attributes;               // inside the body
  std::vector<Statement> statements;
};

// --- errors ---------------------------------------------------------------

// At the current token (a group's opening delimiter), or at the cursor's
// scope with "unexpected end of input, " in front when the input has ended.
SyntaxError error_at_cursor(const ParseCursor& cursor, std::string_view message);
// From the first token's span to the last token's span.
SyntaxError error_spanning(const Token& first, const Token& last, std::string_view message);

// --- parse operations -----------------------------------------------------

// Runs `parse` over the whole stream with call_site as scope; a leftover
// token is "unexpected token".
template <class F>
auto parse_whole(const TokenStream& stream, F&& parse) -> decltype(parse(std::declval<ParseCursor&>())) {
  ParseCursor cursor(stream, call_site);
  auto result = parse(cursor);
  if (!result.ok()) return result;
  if (!cursor.at_end()) return SyntaxError::at(cursor.peek()->first_span(), "unexpected token");
  return result;
}

Result<Expression> parse_expression(ParseCursor& cursor);
// Under the match-arm rule: a leading block-like expression ends at its brace.
Result<Expression> parse_arm_body(ParseCursor& cursor);
Result<Pattern> parse_pattern(ParseCursor& cursor);  // alternatives, optional leading `|`
// A punctuation token such as "," "=" "=>"; "expected `X`" at the next token.
Result<Unit> parse_token(ParseCursor& cursor, std::string_view op);
// An identifier that is not a reserved word; returns its index in the stream.
Result<std::uint32_t> take_ident(ParseCursor& cursor);
// The next token (stepping into invisible groups) is the identifier `default`.
bool peek_default(const ParseCursor& cursor);
Result<FunctionItem> parse_function_item(ParseCursor& cursor);
// Zero or more expressions separated by `,`, optional trailing `,`, to the end.
Result<std::vector<Expression>> parse_expression_list(ParseCursor& cursor);
Result<EnumItem> parse_enum_item(ParseCursor& cursor);
// A source file or a module's body: inner attributes, then items to the end.
Result<Unit> parse_items(ParseCursor& cursor);
// Statements as in a block's body (inner attributes first), to the end.
Result<std::vector<Statement>> parse_statements(ParseCursor& cursor);

// Generated tokens read back as a given kind; failure is a broken invariant.
EnumItem parse_template_as_enum(const TokenStream& tokens);
PathExpression parse_template_as_path(const TokenStream& tokens);
Expression parse_template_as_expression(const TokenStream& tokens);

}  // namespace pellorin
