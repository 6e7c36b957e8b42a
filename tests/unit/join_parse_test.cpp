// The list of futures that `join` and `try_join` read: how many inputs a text
// gives, and which message at which token a malformed list gets.
#include <gtest/gtest.h>

#include "join/join_input.h"
#include "tokens/lexer.h"

namespace pellorin {
namespace {

// `inputs` picks the branch a row takes: 0 or more means the text must parse, and `message` and
// `at` are then ignored; -1 means it must be rejected, and both are checked.
struct Case {
  const char* input;
  int inputs;               // -1: rejected
  const char* message;      // when rejected
  SourcePosition at;        // {0, 0}: call_site
};

TEST(JoinParse, CountsInputsOrRejectsAtTheOffendingToken) {
  const Case cases[] = {
      {"", 0, nullptr, {}},
      {"a", 1, nullptr, {}},
      {"a ,", 1, nullptr, {}},
      {"a , b", 2, nullptr, {}},
      {"a , b ,", 2, nullptr, {}},
      {"( a , b )", 1, nullptr, {}},
      {"f ( a , b ) , x . await , async { f ( a , b ) } , | y | y + 1", 4, nullptr, {}},
      {"S { a , b } , [ a , b ]", 2, nullptr, {}},
      {"a b", -1, "expected `,`", {1, 3}},
      {"a ( b )  { c }", -1, "expected `,`", {1, 10}},
      {", a", -1, "expected an expression", {1, 1}},
      {",", -1, "expected an expression", {1, 1}},
      {"a , , b", -1, "expected an expression", {1, 5}},
      {"a , b , ,", -1, "expected an expression", {1, 9}},
      {"a +", -1, "unexpected end of input, expected an expression", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Lexed lexed = lex_source(c.input);
    ASSERT_FALSE(lexed.error);
    Result<join::Join> parsed = parse_whole(lexed.tokens, join::Join::parse);
    if (c.inputs >= 0) {
      ASSERT_TRUE(parsed.ok()) << parsed.error().messages[0].text;
      EXPECT_EQ(parsed->future_exprs.size(), static_cast<std::size_t>(c.inputs));
      // Leaves accepted rows here, because the checks below read parsed.error(), which belongs to
      // a rejected list only.
      continue;
    }
    ASSERT_FALSE(parsed.ok());
    ASSERT_EQ(parsed.error().messages.size(), 1u);
    const SyntaxMessage& m = parsed.error().messages[0];
    EXPECT_EQ(m.text, c.message);
    EXPECT_EQ(m.start, m.end);
    if (c.at.line == 0) {
      EXPECT_EQ(m.start, call_site);
    } else {
      ASSERT_NE(m.start, call_site);
      const SourcePosition& p = lexed.positions[m.start - 1];
      EXPECT_EQ(p.line, c.at.line);
      EXPECT_EQ(p.column, c.at.column);
    }
  }
}

TEST(JoinParse, EachInputIsTheRangeOfItsOwnTokens) {
  Lexed lexed = lex_source("a . b ( ) , ( c , d ) ,");
  Result<join::Join> parsed = parse_whole(lexed.tokens, join::Join::parse);
  ASSERT_TRUE(parsed.ok());
  ASSERT_EQ(parsed->future_exprs.size(), 2u);
  const TokenRange& first = parsed->future_exprs[0].range;
  const TokenRange& second = parsed->future_exprs[1].range;
  EXPECT_EQ(first.begin, 0u);
  EXPECT_EQ(first.end, 4u);   // `a . b ( )`
  EXPECT_EQ(second.begin, 5u);
  // Index 5 is the group token itself. Its content `c , d` takes 6 to 8 and the closing bracket
  // takes no index, so next(5) is 9, the trailing `,`, which stays outside the range.
  EXPECT_EQ(second.end, lexed.tokens.next(5));  // the parenthesized pair
}

}  // namespace
}  // namespace pellorin
