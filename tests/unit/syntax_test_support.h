// Helpers for the parser's tests: run a parse operation over lexed text and
// describe the outcome as text (message and position, or consumed tokens).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "syntax/syntax.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin::testing {

inline std::string position_of(Span span, const Lexed& lexed) {
  if (span == call_site || span > lexed.positions.size()) return "cs";
  const SourcePosition& p = lexed.positions[span - 1];
  return std::to_string(p.line) + ":" + std::to_string(p.column);
}

inline std::string printed(const TokenRange& range) {
  TokenStream copy;
  copy.append_range(*range.stream, range.begin, range.end);
  return print_tokens(copy);
}

// "ok", or "MESSAGE @LINE:COL" (`@cs` at call_site) of the first message.
template <class T>
std::string outcome(const Result<T>& result, const Lexed& lexed) {
  if (result.ok()) return "ok";
  const SyntaxMessage& m = result.error().messages.front();
  return m.text + " @" + position_of(m.start, lexed);
}

// Lexes `text` (which must lex) and runs `parse` over all of it.
template <class F>
std::string parse_outcome(const std::string& text, F&& parse) {
  Lexed lexed = lex_source(text);
  if (lexed.error) return "lex error: " + lexed.error->message;
  return outcome(parse_whole(lexed.tokens, parse), lexed);
}

// Lexes `text` and runs `parse` once: the tokens it consumed, or its error.
template <class F>
std::string consumed_prefix(const std::string& text, F&& parse) {
  Lexed lexed = lex_source(text);
  if (lexed.error) return "lex error: " + lexed.error->message;
  ParseCursor cursor(lexed.tokens, call_site);
  auto result = parse(cursor);
  if (!result.ok()) return outcome(result, lexed);
  return printed(cursor.range_from(0));
}

inline Result<Unit> parse_file(ParseCursor& cursor) { return parse_items(cursor); }

}  // namespace pellorin::testing
