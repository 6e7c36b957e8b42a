// Lexer and printer: the fixture notation, spacing, spans and round trips.
#include <gtest/gtest.h>

#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

std::string relex(const std::string& text) {
  Lexed lexed = lex_source(text);
  EXPECT_FALSE(lexed.error) << text << ": " << lexed.error->message;
  return print_tokens(lexed.tokens);
}

TEST(Lexer, PrintsTheFixtureNotation) {
  const std::pair<const char*, const char*> cases[] = {
      {"a::b=>c", "a :: b => c"},
      {"x >>= 1", "x >>= 1"},
      {"f(a, b)", "f ( a , b )"},
      {"()", "( )"},
      {"&'a T", "& 'a T"},
      {"'_", "'_"},
      {"x.0.1", "x . 0.1"},
      {"1..2", "1 .. 2"},
      {"1.foo()", "1 . foo ( )"},
      {"1.5e3f64 0x1F_u8 1e-3 2.", "1.5e3f64 0x1F_u8 1e-3 2."},
      {"r#type r#\"a\"b\"# br\"x\" c\"y\" b'z'", "r#type r#\"a\"b\"# br\"x\" c\"y\" b'z'"},
      {"'a' '\\'' '\\u{1F600}' 'é'", "'a' '\\'' '\\u{1F600}' 'é'"},
      {"\"a\\\"b\" // gone\n/* nested /* x */ */ z", "\"a\\\"b\" z"},
      {"/// doc\nfn f() {}", "# [ doc = \" doc\" ] fn f ( ) { }"},
      {"//! inner\n/** outer */", "# ! [ doc = \" inner\" ] # [ doc = \" outer \" ]"},
      {"//// not doc\n/*** not doc */ x", "x"},
      {"$x", "$ x"},
      {"#!/usr/bin/env run\nx", "x"},
      {"#!\n// c\n[allow(x)]", "#! [ allow ( x ) ]"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(relex(text), printed) << text;
}

TEST(Lexer, PrintingIsAFixedPoint) {
  const char* text = "fn f<'a>(x: &'a mut [u8; 4]) -> Option<Vec<u8>> { x.iter().map(|b| *b as u32 >> 2).sum::<u32>() }";
  std::string once = relex(text);
  EXPECT_EQ(relex(once), once);
}

TEST(Lexer, RecordsPositionsAndGroupSpans) {
  Lexed lexed = lex_source("a\n  ( b )");
  ASSERT_FALSE(lexed.error);
  EXPECT_EQ(print_tokens_with_spans(lexed.tokens, lexed.positions), "a@1:1 (@2:3 b@2:5 )");
  Lexed joint = lex_source("::x");
  EXPECT_EQ(print_tokens_with_spans(joint.tokens, joint.positions), ":~@1:1 :@1:2 x@1:3");
  const Token& group = lexed.tokens[1];
  EXPECT_EQ(lexed.positions[group.close_span - 1].column, 7u);
}

TEST(Lexer, RejectsBrokenText) {
  for (const char* text : {"(", "(]", ")", "\"open", "/* open", "'", "r#\"x\""}) {
    EXPECT_TRUE(lex_source(text).error) << text;
  }
}

TEST(Lexer, DeepNestingDoesNotRecurse) {
  std::string text(200000, '(');
  text += std::string(200000, ')');
  Lexed lexed = lex_source(text, SpanMode::CallSite);
  ASSERT_FALSE(lexed.error);
  EXPECT_EQ(lexed.tokens.size(), 200000u);
  EXPECT_EQ(print_tokens(lexed.tokens).size(), 200000u * 4 - 1);
}

}  // namespace
}  // namespace pellorin
