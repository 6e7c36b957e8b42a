// stream_select's block: token kinds and spacing that printing hides, spans
// of generated and user tokens, and the shape for many streams.
#include <gtest/gtest.h>

#include <string>

#include "stream_select/stream_select.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

TokenStream expand_ok(const Lexed& lexed) {
  Result<TokenStream> result = stream_select::stream_select(lexed.tokens);
  if (!result.ok()) {
    ADD_FAILURE() << result.error().messages[0].text;
    return {};
  }
  return std::move(result.value());
}

TEST(StreamSelectExpansion, OneBraceBlockWhoseOnlyUserTokensAreTheArguments) {
  Lexed lexed = lex_source("a , g ( x , y ) ,");
  TokenStream out = expand_ok(lexed);
  ASSERT_FALSE(out.empty());
  EXPECT_TRUE(out[0].is_group(Delimiter::Brace));
  EXPECT_EQ(out.next(0), out.size());
  // The user's tokens come back once each, in order, with their own spans;
  // everything else is at call_site.
  std::string user;
  for (std::uint32_t i = 0; i < out.size(); ++i) {
    const Token& t = out[i];
    Span s = t.first_span();
    if (s == call_site) continue;
    if (t.is_group()) {
      user += "( ";
    } else if (t.kind == TokenKind::Punct) {
      user += std::string(1, t.punct) + " ";
    } else {
      user += std::string(t.text) + " ";
    }
  }
  EXPECT_EQ(user, "a g ( x , y ");
  EXPECT_NE(print_tokens(out).find("StreamSelect ( Some ( a ) , Some ( g ( x , y ) ) ) }"), std::string::npos);
}

TEST(StreamSelectExpansion, NumbersAreLiteralsAndOperatorsAreJoint) {
  Lexed lexed = lex_source("a , b");
  TokenStream out = expand_ok(lexed);
  int literals = 0;
  int joint_gt = 0;
  int lifetimes = 0;
  for (std::uint32_t i = 0; i < out.size(); ++i) {
    const Token& t = out[i];
    if (t.text == "0" || t.text == "1") {
      EXPECT_EQ(t.kind, TokenKind::Literal) << i;
      ++literals;
    }
    if (t.is_punct('>') && t.joint()) {
      ASSERT_LT(i + 1, out.size());
      EXPECT_TRUE(out[i + 1].is_punct('>'));
      EXPECT_FALSE(out[i + 1].joint());
      ++joint_gt;
    }
    if (t.is_punct('\'')) {
      EXPECT_TRUE(t.joint());
      EXPECT_TRUE(out[i + 1].is_ident("_"));
      ++lifetimes;
    }
    // No operator other than `::`, `=>`, `->`, `>>` and `'_` is glued.
    if (t.kind == TokenKind::Punct && t.joint()) {
      std::string op{t.punct, out[i + 1].kind == TokenKind::Punct ? out[i + 1].punct : '_'};
      EXPECT_TRUE(op == "::" || op == "=>" || op == "->" || op == ">>" || op == "'_") << op << " at " << i;
    }
  }
  // `( 0 , Some ( 0 ) )`, six per hint statement and the two field numbers.
  EXPECT_EQ(literals, 2 + 2 * 6 + 2);
  // The return types of both `poll_next` functions.
  EXPECT_EQ(joint_gt, 2);
  EXPECT_EQ(lifetimes, 2);
}

TEST(StreamSelectExpansion, ElevenStreamsNumberInDecimal) {
  std::string input;
  for (int k = 0; k < 11; ++k) input += "s" + std::to_string(k) + " , ";
  Lexed lexed = lex_source(input);
  std::string out = print_tokens(expand_ok(lexed));
  for (const char* piece : {"_9 , _10 >", "_10 ( _10 ) , None , }", "ref mut __10 )", "let mut ___10 = false ;",
                            "self . 10 . as_ref", "if ___10 { * __10 = None ; } if let", "Some ( s10 ) ) }"}) {
    EXPECT_NE(out.find(piece), std::string::npos) << piece;
  }
  EXPECT_EQ(out.find("_010"), std::string::npos);
  EXPECT_EQ(out.find("_11"), std::string::npos);
}

}  // namespace
}  // namespace pellorin
