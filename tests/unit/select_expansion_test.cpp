// The assembled select block: what `select` and `select_biased` share, what
// rejected input leaves, the panic text and growth with the number of cases.
#include <gtest/gtest.h>

#include <string>

#include "select/select.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin::select {
namespace {

std::string expand(const char* input, bool random_order) {
  Lexed lexed = lex_source(input);
  EXPECT_FALSE(lexed.error);
  // Printing to a string before returning matters: the result then refers to nothing in the local
  // `lexed`.
  return print_tokens(select_inner(lexed.tokens, random_order));
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SelectExpansion, SelectAddsOnlyTheShuffleBeforeTheLoop) {
  // The trailing space is part of the searched text. Once the statement is erased, its neighbours
  // are one space apart again and the rest can be compared with the biased output character by
  // character.
  const std::string shuffle = "__pellorin_crate :: async_await :: shuffle ( & mut __select_arr ) ; ";
  for (const char* input : {"", "complete => 1", "x = f => 1, default => 2", "x = f => 1, y = g => { 2 } complete => 3"}) {
    SCOPED_TRACE(input);
    std::string biased = expand(input, false);
    std::string random = expand(input, true);
    EXPECT_EQ(count(biased, "shuffle"), 0u);
    ASSERT_EQ(count(random, shuffle), 1u);
    std::size_t at = random.find(shuffle);
    // 11 is the length of `for poller ` with its last space. This has to run before the next
    // check, where erase() changes `random` in place.
    EXPECT_EQ(random.compare(at + shuffle.size(), 11, "for poller "), 0);
    EXPECT_EQ(random.erase(at, shuffle.size()), biased);
  }
  Lexed lexed = lex_source("x = f => 1");
  // The two entry points differ only in the flag they hand to select_inner: true for `select`,
  // false for `select_biased`.
  EXPECT_EQ(print_tokens(select(lexed.tokens)), print_tokens(select_inner(lexed.tokens, true)));
  EXPECT_EQ(print_tokens(select_biased(lexed.tokens)), print_tokens(select_inner(lexed.tokens, false)));
}

TEST(SelectExpansion, RejectedInputLeavesOnlyTheCompileError) {
  for (bool random_order : {false, true}) {
    Lexed lexed = lex_source("default => a, default => b");
    TokenStream out = select_inner(lexed.tokens, random_order);
    EXPECT_EQ(print_tokens(out),
              ":: core :: compile_error ! { \"multiple `default` cases found, only one allowed\" }");
    std::size_t trees = 0;
    // next() steps over a whole group, so this counts top-level trees: two for each `::`, then
    // `core`, `compile_error`, `!` and the brace group, 8 in all. The literal inside the braces is
    // not counted.
    for (std::uint32_t i = 0; i < out.size(); i = out.next(i)) ++trees;
    EXPECT_EQ(trees, 8u);
  }
}

TEST(SelectExpansion, PanicLiteralKeepsItsSourceText) {
  const std::string source_text =
      "\"all pellorin in select! were completed, \\\n"
      "                    but no `complete =>` handler was provided\"";
  // Checks the expected text itself. It holds a backslash, a newline and the indentation after it,
  // so reformatting the string above would change its length.
  ASSERT_EQ(source_text.size(), 105u);
  Lexed lexed = lex_source("x = f => 1, default => 2");
  TokenStream out = select_inner(lexed.tokens, false);
  int literals = 0;
  for (std::uint32_t i = 0; i < out.size(); ++i) {
    // The kind is tested first, so front() is read on literals only. The user's `1` and `2` are
    // literals too and are skipped because they do not start with a quote.
    if (out[i].kind != TokenKind::Literal || out[i].text.front() != '"') continue;
    ++literals;
    EXPECT_EQ(out[i].text, source_text);
    EXPECT_EQ(out[i].span, call_site);
    EXPECT_TRUE(out[i - 3].is_ident("panic"));  // panic ! ( literal )
  }
  EXPECT_EQ(literals, 1);
  // With a `complete` handler there is nothing left to panic about, so the whole call disappears
  // from the output.
  EXPECT_EQ(count(expand("x = f => 1, complete => 2", false), "panic"), 0u);
}

TEST(SelectExpansion, GrowsByTheSameTokensPerCase) {
  auto cases = [](std::size_t n) {
    std::string input;
    // The `{ y }` body lets a case follow without a comma, so the input is plain repetition.
    for (std::size_t k = 0; k < n; ++k) input += "x = f . g ( ) => { y } ";
    Lexed lexed = lex_source(input);
    return select_inner(lexed.tokens, true).size();
  };
  // From one case on: the `< >` of the enum is there and each case adds a `,`.
  const std::size_t one = cases(1);
  const std::size_t per_case = cases(2) - one;
  // 5000 cases are the first plus 4999 more. Names such as `_4999` are longer than `_0` but still
  // one token, so the count grows in a straight line.
  EXPECT_EQ(cases(5000), one + 4999 * per_case);
}

}  // namespace
}  // namespace pellorin::select
