// The async test attribute where the fixture notation cannot look: a group's
// whole span against its opening delimiter's, and which output entries are
// verbatim copies of input trees (the boundary sends those back by reference).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "executor/executor.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

// Lexed as the decoder numbers trees (tree k is entry k), every group given a
// whole span of its own, distinct from its delimiters' spans.
TokenStream input(const std::string& text, std::uint32_t first_source = 0) {
  Lexed lexed = lex_source(text);
  EXPECT_FALSE(lexed.error) << text;
  TokenStream& s = lexed.tokens;
  for (std::uint32_t i = 0; i < s.size(); ++i) {
    s[i].source = first_source + i;
    if (s[i].is_group()) s[i].span = 1000 + i;
  }
  return std::move(lexed.tokens);
}

std::uint32_t find_ident(const TokenStream& s, std::string_view word) {
  for (std::uint32_t i = 0; i < s.size(); ++i) {
    if (s[i].is_ident(word)) return i;
  }
  ADD_FAILURE() << "no `" << word << "` in " << print_tokens(s);
  return 0;
}

TEST(Executor, InvalidArgumentSpansFirstToLastTopLevelTree) {
  struct Case {
    const char* args;
    std::uint32_t first;  // entries of `args` whose spans the two ends carry
    std::uint32_t last;
  };
  const std::vector<Case> cases = {
      {"a , b", 0, 2},
      {"value", 0, 0},
      {"( x )", 0, 0},
      {"( x ) y [ z ]", 0, 3},
      {"a ( b c )", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TokenStream args = input(c.args);
    // Not even a function: the arguments are checked first.
    TokenStream item = input("struct S ;", args.size());
    TokenStream out = executor::test(args, item);
    // `:: core :: compile_error !`, the brace group, its literal.
    ASSERT_EQ(out.size(), 9u) << print_tokens(out);
    EXPECT_EQ(out[8].text, "\"invalid argument\"");
    for (std::uint32_t k = 0; k < 7; ++k) EXPECT_EQ(out[k].span, args[c.first].span);
    EXPECT_EQ(out[7].span, args[c.last].span);
    EXPECT_EQ(out[8].span, args[c.last].span);
  }
}

TEST(Executor, CallSpansComeFromTheLastStatementsOuterTrees) {
  constexpr std::uint32_t none = UINT32_MAX;
  struct Case {
    const char* item;
    std::uint32_t first;  // entries of `item` whose spans the call carries
    std::uint32_t last;
  };
  const std::vector<Case> cases = {
      // Entry 8 is the group `( b )`, 12 the final `;`.
      {"async fn t ( ) { a ( ) ; ( b ) . await ; }", 8, 12},
      // `if` to the group `{ d }`.
      {"async fn t ( ) { a ( ) ; if c { d } }", 8, 10},
      {"async fn t ( ) { x }", 5, 5},
      {"async fn t ( ) { }", none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TokenStream item = input(c.item);
    const Span start = c.first == none ? call_site : item[c.first].span;
    const Span end = c.last == none ? call_site : item[c.last].span;

    TokenStream out = executor::test(TokenStream(), item);
    const std::uint32_t path = find_ident(out, "pellorin_test");
    ASSERT_GE(path, 2u);
    for (std::uint32_t k : {path - 2, path - 1, path, path + 1, path + 2, path + 3}) {
      EXPECT_EQ(out[k].span, start) << k;
    }
    const std::uint32_t block_on = find_ident(out, "block_on");
    EXPECT_EQ(out[block_on - 2].span, end);
    EXPECT_EQ(out[block_on - 1].span, end);
    EXPECT_EQ(out[block_on].span, end);
    const Token& parens = out[block_on + 1];
    ASSERT_TRUE(parens.is_group(Delimiter::Parenthesis));
    EXPECT_EQ(parens.span, end);
    EXPECT_EQ(parens.open_span, end);
    EXPECT_EQ(parens.close_span, end);
    EXPECT_EQ(out[block_on + 2].span, end);  // async
  }
}

TEST(Executor, UserTokensStayVerbatimCopies) {
  TokenStream item = input("pub async fn t ( ) -> u8 { let x = 1 ; x }");
  const std::uint32_t body = find_ident(item, "u8") + 1;
  TokenStream out = executor::test(TokenStream(), item);
  // `pub`, `fn t ( ) -> u8`, and the whole body inside `async`.
  EXPECT_EQ(out[find_ident(out, "pub")].source, item[find_ident(item, "pub")].source);
  const std::uint32_t fn = find_ident(out, "fn");
  for (std::uint32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(out[fn + k].source, item[find_ident(item, "fn") + k].source);
  }
  const std::uint32_t block = find_ident(out, "async") + 1;
  EXPECT_EQ(out[block].source, item[body].source);
  EXPECT_EQ(out[block].len, item[body].len);
  // The rewritten body has new contents: not a copy, but the user's braces.
  const Token& rewritten = out[fn + 6];
  ASSERT_TRUE(rewritten.is_group(Delimiter::Brace));
  EXPECT_EQ(rewritten.source, no_source);
  EXPECT_EQ(rewritten.span, item[body].span);
  EXPECT_EQ(rewritten.open_span, item[body].open_span);
  EXPECT_EQ(rewritten.close_span, item[body].close_span);
}

TEST(Executor, InnerAttributesStayOutsideTheAsyncBlock) {
  TokenStream item = input("async fn t ( ) { # ! [ a ] # ! [ b ] let x = 1 ; }");
  const std::uint32_t body = find_ident(item, "t") + 2;
  TokenStream out = executor::test(TokenStream(), item);
  EXPECT_EQ(print_tokens(out),
            "# [ :: core :: prelude :: v1 :: test ] fn t ( ) { # ! [ a ] # ! [ b ] "
            ":: pellorin_test :: __private :: block_on ( async { let x = 1 ; } ) }");
  // The inner attributes are copies of the user's.
  const std::uint32_t first_inner = find_ident(out, "a") - 3;
  for (std::uint32_t k = 0; k < 8; ++k) EXPECT_EQ(out[first_inner + k].source, item[body + 1 + k].source);
  // `$BODY` lost entries, so it is a new group with the user's braces' spans,
  // holding copies of the statements.
  const std::uint32_t block = find_ident(out, "async") + 1;
  EXPECT_EQ(out[block].source, no_source);
  EXPECT_EQ(out[block].span, item[body].span);
  EXPECT_EQ(out[block].open_span, item[body].open_span);
  EXPECT_EQ(out[block].close_span, item[body].close_span);
  EXPECT_EQ(out[block + 1].source, item[find_ident(item, "let")].source);
}

}  // namespace
}  // namespace pellorin
