// Arbitrary token input never makes an expansion fail internally: every macro
// answers with tokens (an expansion or a compile error) that lex again.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "client/abi_client.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

// Pieces that reach many grammar paths: keywords of the macros and the
// language, operators, literals and balanced groups.
const char* const pieces[] = {
    "a", "_", "complete", "default", "r#complete", "async", "fn", "move", "let", "if", "else", "match", "loop",
    "while", "for", "in", "return", "break", "unsafe", "const", "pub", "impl", "dyn", "where", "as", "mut", "ref",
    "'a", "=", "=>", ",", ";", ":", "::", "|", "||", "&", "&&", "+", "-", "*", "!", "?", ".", "..", "..=", "<", ">",
    ">>", "->", "#", "@", "1", "0.5", "\"s\"", "b'x'", "( )", "[ ]", "{ }", "( a , b )", "{ x }", "#[t]", "#![t]",
};

std::string random_input(std::mt19937& rng) {
  std::uniform_int_distribution<std::size_t> length(0, 24);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> nest(0, 9);
  std::string text;
  // Braces opened and not yet closed. A `}` is added only while this is above zero and the rest
  // follow after the loop, so the text stays balanced; the test demands that it lexes before any
  // macro sees it.
  int open = 0;
  for (std::size_t n = length(rng); n > 0; --n) {
    // Of the ten values, 0 opens a brace, 1 closes one, and 2 to 9 pick a piece. A 1 with nothing
    // open falls through to a piece as well.
    int r = nest(rng);
    if (r == 0) {
      text += "{ ";
      ++open;
    } else if (r == 1 && open > 0) {
      text += "} ";
      --open;
    } else {
      text += pieces[pick(rng)];
      text += ' ';
    }
  }
  while (open-- > 0) text += "} ";
  return text;
}

TEST(Robustness, RandomInputGetsTokensNeverAnInternalFailure) {
  const abi::MacroId macros[] = {abi::MacroId::Join, abi::MacroId::TryJoin, abi::MacroId::Select,
                                 abi::MacroId::SelectBiased, abi::MacroId::StreamSelect, abi::MacroId::Test};
  // The fixed seed repeats the same inputs on each run with one standard library; the
  // distributions may differ between libraries, so a failure message carries the text itself.
  std::mt19937 rng(20270101);
  for (int round = 0; round < 10000; ++round) {
    std::string text = random_input(rng);
    Lexed input = lex_source(text);
    ASSERT_FALSE(input.error) << text;
    Lexed no_args = lex_source("");
    for (abi::MacroId macro : macros) {
      std::vector<const TokenStream*> streams;
      // Test takes two streams, and the empty one has to come first; the other macros take the
      // input alone.
      if (macro == abi::MacroId::Test) streams.push_back(&no_args.tokens);
      streams.push_back(&input.tokens);
      client::Expansion out = client::expand(macro, streams);
      // A compile error is a normal answer and leaves `failed` unset, so this trips on internal
      // failures only, even though random text is often rejected by the grammars.
      ASSERT_FALSE(out.failed) << "macro " << static_cast<int>(macro) << " on `" << text << "`: " << out.failure;
      ASSERT_FALSE(lex_source(print_tokens(out.tokens), SpanMode::CallSite).error) << text;
    }
  }
}

}  // namespace
}  // namespace pellorin
