// Golden expansions: tests/golden/MACRO/NAME.in expands to NAME.out (plain
// notation) and, where present, NAME.spans (with span marks). NAME.args holds
// the attribute arguments of `test`. UPDATE_EXPECT=1 rewrites the expectations;
// GOLDEN_MACRO=NAME limits the run (and any rewrite) to one macro's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/abi_client.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

namespace fs = std::filesystem;

// Runs each fixture through the whole path: lex the input, expand it through the client, print the
// result and compare it with the stored text, or overwrite that text in update mode. For the one
// macro that takes arguments, two separately lexed streams share a single position table, so the
// item's spans are renumbered to follow those of the arguments. The printed expansion is then
// lexed and printed again, which must give the same text.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Undoes the newline that check_expectation appends when it writes, and accepts files saved with
// CRLF endings.
std::string trim_newline(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

void shift_spans(TokenStream& s, std::uint32_t by) {
  for (std::uint32_t i = 0; i < s.size(); ++i) {
    for (Span* span : {&s[i].span, &s[i].open_span, &s[i].close_span}) {
      // Zero means the invocation's span rather than a table index, so it must stay zero. The
      // others move: after 3 argument positions, item span 1 becomes 4 and reads positions[3], the
      // item's first.
      if (*span != call_site) *span += by;
    }
  }
}

void check_expectation(const fs::path& file, const std::string& actual) {
  // Only the variable's presence is tested, so any value turns on rewriting, and in that mode
  // nothing is compared.
  bool update = std::getenv("UPDATE_EXPECT") != nullptr;
  if (update) {
    std::ofstream(file, std::ios::binary) << actual << "\n";
    return;
  }
  EXPECT_EQ(trim_newline(read_file(file)), actual) << file;
}

TEST(Golden, ExpansionsMatchTheirFixtures) {
  fs::path root = fs::path(PELLORIN_SOURCE_DIR) / "tests" / "golden";
  int checked = 0;
  for (const auto& dir : fs::directory_iterator(root)) {
    if (!dir.is_directory()) continue;
    const std::string name = dir.path().filename().string();
    // Skipped before the name lookup, so a limited run does not fail on another folder's name.
    if (const char* only = std::getenv("GOLDEN_MACRO"); only && name != only) continue;
    abi::MacroId macro;
    ASSERT_TRUE(client::macro_by_name(name, macro)) << dir.path();
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().extension() != ".in") continue;
      SCOPED_TRACE(entry.path().string());
      fs::path base = entry.path();
      // Drops `.in`, so the sibling files are found by appending their own extensions.
      base.replace_extension();
      Lexed item = lex_source(read_file(entry.path()));
      ASSERT_FALSE(item.error) << item.error->message;
      Lexed args = lex_source(fs::exists(base.string() + ".args") ? read_file(base.string() + ".args") : "");
      ASSERT_FALSE(args.error);
      std::vector<SourcePosition> positions;
      std::vector<const TokenStream*> streams;
      if (macro == abi::MacroId::Test) {
        positions = args.positions;
        // The shift must equal the number of argument positions, so it is taken before the item's
        // positions are appended below.
        shift_spans(item.tokens, static_cast<std::uint32_t>(positions.size()));
        streams.push_back(&args.tokens);
      }
      positions.insert(positions.end(), item.positions.begin(), item.positions.end());
      streams.push_back(&item.tokens);
      client::Expansion result = client::expand(macro, streams);
      ASSERT_FALSE(result.failed) << result.failure;
      std::string plain = print_tokens(result.tokens);
      check_expectation(base.string() + ".out", plain);
      // Span expectations are opt-in: update mode creates a missing `.out`, but rewrites `.spans`
      // only where that file already exists.
      if (fs::exists(base.string() + ".spans")) {
        check_expectation(base.string() + ".spans", print_tokens_with_spans(result.tokens, positions));
      }
      // Every expansion is well-formed token text.
      Lexed again = lex_source(plain, SpanMode::CallSite);
      EXPECT_FALSE(again.error);
      if (!again.error) {
        EXPECT_EQ(print_tokens(again.tokens), plain);
      }
      ++checked;
    }
  }
  // Without this the test would pass when no fixture ran, for example when GOLDEN_MACRO matches no
  // folder.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace pellorin
