// The builder: appenders, holes, repetitions and the compile-error form.
#include <gtest/gtest.h>

#include "quote/quote.h"
#include "syntax/compile_error.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

TEST(Quote, AppendersFollowTheNotation) {
  TokenStream s;
  append_punct(s, "::");
  append_ident(s, "x");
  append_lifetime(s, "_");
  append_literal_text(s, "\"m\"");
  append_group(s, Delimiter::Bracket, numbered_ident("_fut", 10));
  append_tokens(s, field_number(3));
  EXPECT_EQ(print_tokens(s), ":: x '_ \"m\" [ _fut10 ] 3");
  // `::` is stored as two `:` tokens. The first is joint, meaning the next character belongs to
  // the same operator; the last one is not.
  EXPECT_TRUE(s[0].joint());
  EXPECT_FALSE(s[1].joint());
}

TEST(Quote, TemplatesFillHolesInsideGroups) {
  static const Template tmpl("let $a = { f ( $b , $a ) } ;");
  TokenStream a = numbered_ident("_", 0);
  TokenStream b = lex_source("x + ( y )").tokens;
  // `$a` is bound once and used twice, outside and inside the braces, while `$b` brings a group of
  // its own, so the filled tokens shift lengths at several depths.
  TokenStream out = tmpl.expand({{"a", &a}, {"b", &b}});
  EXPECT_EQ(print_tokens(out), "let _0 = { f ( x + ( y ) , _0 ) } ;");
  // Group lengths are rebuilt around the filled holes.
  EXPECT_EQ(out.next(3), out.size() - 1);
}

TEST(Quote, RepeatFragmentSeparates) {
  auto ids = [](std::size_t i) { return numbered_ident("_", i); };
  EXPECT_EQ(print_tokens(repeat_fragment(3, ids, ",")), "_0 , _1 , _2");
  // No repetition means no separator either: three items get two commas, zero items get an empty
  // stream.
  EXPECT_EQ(print_tokens(repeat_fragment(0, ids, ",")), "");
}

TEST(Quote, UnboundHoleIsAnInternalFailure) {
  static const Template tmpl("f ( $missing )");
  // The template is built before this statement, so only expand() can satisfy the check.
  EXPECT_THROW(tmpl.expand({}), std::exception);
}

TEST(CompileError, OneInvocationPerMessageWithStartAndEndSpans) {
  // Start and end differ in the first message: `::` through `!` take span 1 (1:1), the braces and
  // the literal span 2 (1:5). The second message tests escaping of quotes, a backslash and a
  // newline.
  SyntaxError error{{SyntaxMessage{"expected `,`", 1, 2}, SyntaxMessage{"a \"quoted\" \\ line\n", 3, 3}}};
  std::vector<SourcePosition> positions = {{1, 1}, {1, 5}, {2, 1}};
  TokenStream out = render_compile_error(error);
  EXPECT_EQ(print_tokens_with_spans(out, positions),
            ":~@1:1 :@1:1 core@1:1 :~@1:1 :@1:1 compile_error@1:1 !@1:1 {@1:5 \"expected `,`\"@1:5 } "
            ":~@2:1 :@2:1 core@2:1 :~@2:1 :@2:1 compile_error@2:1 !@2:1 {@2:1 \"a \\\"quoted\\\" \\\\ line\\n\"@2:1 }");
  // Nine tokens per message, as closing brackets are not counted.
  EXPECT_EQ(out.size(), 18u);
}

}  // namespace
}  // namespace pellorin
