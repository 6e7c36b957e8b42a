// The select case grammar: what it accepts, how the record is filled, and
// every message with its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quote/quote.h"
#include "select/kw_complete.h"
#include "select/select_record.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin::select {
namespace {

std::string text_of(const TokenRange& range) { return print_tokens(tokens_of(range)); }

// Spans count from 1 into `positions`, so span 1 reads entry 0. at() throws if a message carries a
// span that is not from this input.
std::string place(Span span, const Lexed& lexed) {
  if (span == call_site) return "cs";
  const SourcePosition& p = lexed.positions.at(span - 1);
  return std::to_string(p.line) + ":" + std::to_string(p.column);
}

// "message @ place" of the first message, or "ok".
std::string outcome(const Lexed& lexed, const Result<Select>& result) {
  if (result.ok()) return "ok";
  const SyntaxMessage& m = result.error().messages.at(0);
  // Parsing stops at the first error, so there is one message, and it marks one token: start and
  // end are equal.
  EXPECT_EQ(result.error().messages.size(), 1u);
  EXPECT_EQ(m.start, m.end);
  return m.text + " @ " + place(m.start, lexed);
}

// The second table that uses this type fills `expected` with the place alone, because the message
// text there is not fixed.
struct Rejected {
  const char* input;
  const char* expected;  // "message @ LINE:COL" or "message @ cs"
};

TEST(SelectGrammar, RejectsWithTheMessageAtItsPlace) {
  // Columns count from 1: in `x = f => a y = g => b` the second pattern starts at column 12, where
  // the comma is missing. The rows ending in `@ cs` are those whose input ran out, so there is no
  // token to point at.
  const Rejected cases[] = {
      {"default => a, default => b", "multiple `default` cases found, only one allowed @ 1:15"},
      {"complete => a, x = f => b, complete => c",
       "multiple `complete` cases found, only one allowed @ 1:28"},
      // The duplicate is found before anything of its case is read.
      {"complete => a, complete", "multiple `complete` cases found, only one allowed @ 1:16"},
      {"default => a, default = f", "multiple `default` cases found, only one allowed @ 1:15"},
      {"complete => a, complete =>", "multiple `complete` cases found, only one allowed @ 1:16"},
      // An error in an earlier case wins over a later duplicate.
      {"default => a, x = => b, default => c", "expected an expression @ 1:19"},
      // Only a brace block goes without a comma.
      {"x = f => a y = g => b", "expected `,` @ 1:12"},
      {"x = f => if c { a } else { b } y = g => d", "expected `,` @ 1:32"},
      {"x = f => match c { _ => a } y = g => d", "expected `,` @ 1:29"},
      {"x = f => loop { a } y = g => d", "expected `,` @ 1:21"},
      {"x = f => unsafe { a } y = g => d", "expected `,` @ 1:23"},
      {"x = f => async { a } y = g => d", "expected `,` @ 1:22"},
      {"x = f => { a }.await y = g => d", "expected `,` @ 1:22"},
      {"x = f => { a }? y = g => d", "expected `,` @ 1:17"},
      {"x = f => || { a } y = g => d", "expected `,` @ 1:19"},
      {"x = f => m! { a } y = g => d", "expected `,` @ 1:19"},
      {"x = f => if c { a } (y) = g => d", "expected `,` @ 1:21"},
      // The keyword test comes first.
      {"complete = f => a", "expected `=>` @ 1:10"},
      {"default = f => a", "expected `=>` @ 1:9"},
      {"complete = > a", "expected `=>` @ 1:10"},
      {"complete => a, default [x] => b", "expected `=>` @ 1:24"},
      // `=` matches the first character of `=>`; the expression then starts at `>`.
      {"x => a", "expected an expression @ 1:4"},
      {"x = f => a, y = g", "expected `=>` @ cs"},
      {"complete", "expected `=>` @ cs"},
      {"default", "expected `=>` @ cs"},
      {"x", "expected `=` @ cs"},
      {"x = f =>", "unexpected end of input, expected an expression @ cs"},
      // Apart, `=` `>` is an assignment whose right side is missing.
      {"x = f =\n>", "expected an expression @ 2:1"},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(c.input);
    Lexed lexed = lex_source(c.input);
    ASSERT_FALSE(lexed.error);
    // An input accepted by mistake gives `ok`, which equals no row, so it fails here as well.
    EXPECT_EQ(outcome(lexed, parse_select_input(lexed.tokens)), c.expected);
  }
}

// Messages that belong to the pattern and expression parsers: only their place
// is fixed.
TEST(SelectGrammar, ParserErrorsPointAtTheOffendingToken) {
  // One comma after a body is consumed; a second one would have to start a case, so it is the
  // offending token, in column 12 of the first row. After a brace block the case is over, so `+ 1`
  // does not extend it and the `+` in column 16 is rejected.
  const Rejected cases[] = {
      {"x = f => a,,", "1:12"},
      {"x = f => { a } + 1", "1:16"},
      {"x = f => { a }, , y = g => b", "1:17"},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(c.input);
    Lexed lexed = lex_source(c.input);
    Result<Select> result = parse_select_input(lexed.tokens);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(place(result.error().messages.at(0).start, lexed), c.expected);
  }
}

struct Accepted {
  const char* input;
  const char* complete_body;  // "" when absent
  const char* default_body;
  std::vector<std::string> cases;  // "PATTERN = FUTURE => BODY"
};

TEST(SelectGrammar, FillsTheRecordInInputOrder) {
  // After a brace block the comma is optional, and both spellings give the same record. A label or
  // an attribute in front keeps the body a block, while `unsafe { a }` and `async { a }` in the
  // table of rejected inputs need the comma. `r#complete` and `r#default` are ordinary names and
  // go through as patterns.
  const Accepted cases[] = {
      {"", "", "", {}},
      {"complete => a, default => b", "a", "b", {}},
      {"default => b, complete => a", "a", "b", {}},
      {"x = f => 1, default => 2, y = g => 3", "", "2", {"x = f => 1", "y = g => 3"}},
      {"complete => { c } x = f => 1, default => 2", "{ c }", "2", {"x = f => 1"}},
      {"x = f => { a } y = g => b", "", "", {"x = f => { a }", "y = g => b"}},
      {"x = f => { a }, y = g => b", "", "", {"x = f => { a }", "y = g => b"}},
      {"x = f => 'l: { a } y = g => b", "", "", {"x = f => 'l : { a }", "y = g => b"}},
      {"x = f => #[allow(unused)] { a } y = g => b", "", "",
       {"x = f => # [ allow ( unused ) ] { a }", "y = g => b"}},
      {"x = f => a", "", "", {"x = f => a"}},
      {"x = f => a,", "", "", {"x = f => a"}},
      {"x = f => if c { a } else { b }", "", "", {"x = f => if c { a } else { b }"}},
      {"x = f => match c { _ => a },", "", "", {"x = f => match c { _ => a }"}},
      {"x = f => { a }.await", "", "", {"x = f => { a } . await"}},
      {"| Ok(v) | Err(v) = f => v", "", "", {"| Ok ( v ) | Err ( v ) = f => v"}},
      {"r#complete = f => a, r#default = g => b", "", "",
       {"r#complete = f => a", "r#default = g => b"}},
      {"Some(x) = a.b(c, d).fuse() => x + 1, _ = async { 1 } => {}", "", "",
       {"Some ( x ) = a . b ( c , d ) . fuse ( ) => x + 1", "_ = async { 1 } => { }"}},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.input);
    Lexed lexed = lex_source(c.input);
    Result<Select> result = parse_select_input(lexed.tokens);
    ASSERT_TRUE(result.ok()) << result.error().messages.at(0).text;
    const Select& s = *result;
    // An absent body compares as the empty string. This cannot hide a present one, since even `{}`
    // prints as `{ }`.
    EXPECT_EQ(s.complete_body ? text_of(s.complete_body->range) : "", c.complete_body);
    EXPECT_EQ(s.default_body ? text_of(s.default_body->range) : "", c.default_body);
    // The two vectors are parallel: entry k of each belongs to the same case. The loop below
    // indexes both with one counter, so the sizes are checked first.
    ASSERT_EQ(s.future_exprs.size(), s.case_handlers.size());
    std::vector<std::string> got;
    for (std::size_t k = 0; k < s.future_exprs.size(); ++k) {
      // In a handler, `first` is the pattern and `second` the body; the future in between comes
      // from the other vector.
      got.push_back(text_of(s.case_handlers[k].first.range) + " = " + text_of(s.future_exprs[k].range) +
                    " => " + text_of(s.case_handlers[k].second.range));
    }
    EXPECT_EQ(got, c.cases);
  }
}

TEST(SelectGrammar, BodiesKeepTheKindTheParserGaveThem) {
  Lexed lexed = lex_source("x = f => { a } y = g => b, complete => { c }.d");
  Result<Select> result = parse_select_input(lexed.tokens);
  ASSERT_TRUE(result.ok());
  // Block is the kind that lets the next case follow without a comma, as `y` does in this input.
  EXPECT_EQ(result->case_handlers[0].second.kind, ExpressionKind::Block);
  EXPECT_NE(result->case_handlers[1].second.kind, ExpressionKind::Block);
  // `{ c }.d` begins with a block but is a field access as a whole; the kind describes the
  // outermost expression, not the first token.
  EXPECT_NE(result->complete_body->kind, ExpressionKind::Block);
  // Path is the kind for a plain name like `f`; the generator tests show such futures staying in
  // the user's variable.
  EXPECT_EQ(result->future_exprs[0].kind, ExpressionKind::Path);
}

// Builds `⟦ WORD ⟧ => a` by hand: the lexer never makes invisible groups.
TokenStream wrapped_case(std::string_view word, Span word_span) {
  TokenStream s;
  // close_group needs the index returned here, and whatever is appended between the two calls
  // becomes the content of the group. The `=>` and `a` come after it and stay outside.
  std::uint32_t group = s.open_group(Delimiter::Invisible, 1);
  append_ident(s, word, word_span);
  s.close_group(group);
  append_punct(s, "=>");
  append_ident(s, "a");
  return s;
}

TEST(SelectKeyword, CompleteIsSeenThroughInvisibleGroups) {
  TokenStream s = wrapped_case("complete", 7);
  ParseCursor cursor(s, call_site);
  EXPECT_TRUE(kw::complete::peek(cursor));
  // peek() has to look inside the group to find the word and must still leave the cursor in front
  // of it.
  EXPECT_EQ(cursor.position(), 0u);
  Result<kw::complete> word = kw::complete::parse(cursor);
  ASSERT_TRUE(word.ok());
  // 7 is the span of the word itself, not the 1 that open_group was given, so messages about the
  // keyword point at the word.
  EXPECT_EQ(word->span, 7u);
  // Reading the word also leaves the group: the next token is the `=` of `=>`, with no invisible
  // end in between.
  EXPECT_TRUE(cursor.peek()->is_punct('='));

  Result<Select> parsed = parse_select_input(s);
  ASSERT_TRUE(parsed.ok());
  EXPECT_TRUE(parsed->complete_body.has_value());

  // The stream is a temporary that ends with this statement, and the ranges in the result point
  // into it, so only has_value() may be read afterwards.
  Result<Select> wrapped_default = parse_select_input(wrapped_case("default", 7));
  ASSERT_TRUE(wrapped_default.ok());
  EXPECT_TRUE(wrapped_default->default_body.has_value());
}

TEST(SelectKeyword, OnlyTheExactWordIsTheKeyword) {
  // A raw identifier, a longer word, other capitals and another name are all refused. So is `(
  // complete )`: visible parentheses are not looked through the way invisible groups are.
  for (const char* text : {"r#complete", "completed", "Complete", "x", "( complete )"}) {
    SCOPED_TRACE(text);
    Lexed lexed = lex_source(text);
    ParseCursor cursor(lexed.tokens, call_site);
    EXPECT_FALSE(kw::complete::peek(cursor));
    Result<kw::complete> word = kw::complete::parse(cursor);
    ASSERT_FALSE(word.ok());
    EXPECT_EQ(word.error().messages.at(0).text, "expected `complete`");
    // A failed parse leaves the cursor where it was, so the caller can still read the same tokens
    // as something else.
    EXPECT_EQ(cursor.position(), 0u);
  }
  TokenStream empty;
  // With no token left, peek() answers false, and the message of parse() starts with `unexpected
  // end of input` instead of naming only the expected word.
  ParseCursor at_end(empty, call_site);
  EXPECT_FALSE(kw::complete::peek(at_end));
  Result<kw::complete> word = kw::complete::parse(at_end);
  ASSERT_FALSE(word.ok());
  EXPECT_EQ(word.error().messages.at(0).text, "unexpected end of input, expected `complete`");
}

}  // namespace
}  // namespace pellorin::select
