// stream_select's front: parse errors with their placement, and the count
// rule's answer for fewer than two streams.
#include <gtest/gtest.h>

#include <string>

#include "stream_select/stream_select.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

// The comparison is on the text print_tokens renders, so the spaces around `!` and inside the
// parentheses are part of the expected answer.
constexpr const char* kCountRuleAnswer = "compile_error ! ( \"stream select macro needs at least two arguments.\" )";

TEST(StreamSelectFront, FewerThanTwoStreamsGetTheCountRuleAnswerAtCallSite) {
  // At the top level these hold no stream or one: `s ,` only adds a trailing comma, while the
  // comma in `f ( a , b )` and the `;` in `{ x ; y }` sit inside a group and separate nothing.
  for (const char* input : {"", "s", "s ,", "f ( a , b )", "{ x ; y }"}) {
    SCOPED_TRACE(input);
    Lexed lexed = lex_source(input);
    Result<TokenStream> result = stream_select::stream_select(lexed.tokens);
    ASSERT_TRUE(result.ok()) << result.error().messages[0].text;
    const TokenStream& out = result.value();
    EXPECT_EQ(print_tokens(out), kCountRuleAnswer);
    // Three trees: a bare identifier, `!` alone, one parenthesised literal.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_TRUE(out[0].is_ident("compile_error"));
    EXPECT_TRUE(out[1].is_punct('!'));
    EXPECT_FALSE(out[1].joint());
    EXPECT_TRUE(out[2].is_group(Delimiter::Parenthesis));
    // The stream is flat: a group token is followed directly by its contents and `len` counts
    // them. The literal is therefore at index 3, and three trees make four tokens.
    EXPECT_EQ(out[2].len, 1u);
    EXPECT_EQ(out[3].kind, TokenKind::Literal);
    for (std::uint32_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].span, call_site);
      EXPECT_EQ(out[i].source, no_source);
    }
    // A group records its two delimiters separately from `span`, so the loop above does not cover
    // them.
    EXPECT_EQ(out[2].open_span, call_site);
    EXPECT_EQ(out[2].close_span, call_site);
  }
}

struct ParseErrorCase {
  const char* input;
  const char* message;
  // In `a , b , ,` the last comma is token 4.
  int at_token;  // index into the lexed input, or -1 for call_site
};

// `,` and `a +` hold fewer than two streams, yet they must give their parse error and not the
// count rule's answer.
TEST(StreamSelectFront, ParseErrorsComeFirstAndPointAtTheOffendingToken) {
  const ParseErrorCase cases[] = {
      {"a b", "expected `,`", 1},
      {"a ; b", "expected `,`", 1},
      {", a , b", "expected an expression", 0},
      {"a , , b", "expected an expression", 2},
      {"a , b , ,", "expected an expression", 4},
      {",", "expected an expression", 0},
      {"a , b +", "unexpected end of input, expected an expression", -1},
      {"a +", "unexpected end of input, expected an expression", -1},
  };
  for (const ParseErrorCase& c : cases) {
    SCOPED_TRACE(c.input);
    Lexed lexed = lex_source(c.input);
    Result<TokenStream> result = stream_select::stream_select(lexed.tokens);
    ASSERT_FALSE(result.ok()) << print_tokens(result.value());
    ASSERT_EQ(result.error().messages.size(), 1u);
    const SyntaxMessage& m = result.error().messages[0];
    EXPECT_EQ(m.text, c.message);
    // When the input runs out there is no token to point at, so the message falls back to the call
    // site.
    Span expected = c.at_token < 0 ? call_site : lexed.tokens[c.at_token].first_span();
    EXPECT_EQ(m.start, expected);
    EXPECT_EQ(m.end, expected);
  }
}

}  // namespace
}  // namespace pellorin
