// What `join` and `try_join` hand back through the C ABI beyond the golden
// fixtures: a trailing `,` changes nothing, the inputs go back as references to
// the user's trees, and a long list keeps its order and names.
#include <gtest/gtest.h>

#include <string>

#include "client/abi_client.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

using abi::MacroId;

client::Expansion expand_text(MacroId macro, const std::string& text, Lexed& lexed) {
  lexed = lex_source(text);
  EXPECT_FALSE(lexed.error);
  client::Expansion out = client::expand(macro, {&lexed.tokens});
  EXPECT_FALSE(out.failed) << out.failure;
  return out;
}

TEST(JoinExpansion, TrailingCommaChangesNothing) {
  for (MacroId macro : {MacroId::Join, MacroId::TryJoin}) {
    Lexed plain_input, trailing_input;
    client::Expansion plain = expand_text(macro, "a , b", plain_input);
    client::Expansion trailing = expand_text(macro, "a , b ,", trailing_input);
    EXPECT_EQ(print_tokens_with_spans(trailing.tokens, trailing_input.positions),
              print_tokens_with_spans(plain.tokens, plain_input.positions));
  }
}

TEST(JoinExpansion, InputsGoBackAsTheUsersOwnTrees) {
  // Top-level trees of the inputs: `a`; `(b, c)`; `d`, `.`, `e`, `( )`.
  for (MacroId macro : {MacroId::Join, MacroId::TryJoin}) {
    Lexed input;
    client::Expansion out = expand_text(macro, "a , ( b , c ) , d . e ( )", input);
    EXPECT_EQ(out.references, 6u);
  }
}

TEST(JoinExpansion, LongListsKeepTheirOrder) {
  const std::size_t count = 10000;
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "f" + std::to_string(i) + " , ";
  Lexed input;
  client::Expansion out = expand_text(MacroId::Join, text, input);
  // Each binding is `let mut _futN = ... maybe_done ( fN ) ; ...`: walk them.
  std::size_t next = 0;
  const TokenStream& t = out.tokens;
  for (std::uint32_t i = 8; i + 2 < t.size() && next < count; ++i) {
    if (!t[i].is_ident("maybe_done")) continue;
    ASSERT_EQ(t[i - 8].text, "_fut" + std::to_string(next));
    ASSERT_EQ(t[i + 2].text, "f" + std::to_string(next));
    ++next;
  }
  EXPECT_EQ(next, count);
}

}  // namespace
}  // namespace pellorin
