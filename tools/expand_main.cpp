// The expansion driver: lexes an invocation's input from stdin, runs it through
// the C ABI exactly as the compiler would, and prints the answer on one line.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "client/abi_client.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace {

int usage() {
  std::cerr << "usage: expand MACRO [--args TEXT] [--spans] < input.rs\n"
               "MACRO: join, try_join, select, select_biased, stream_select, test\n";
  return 2;
}

bool lex_or_report(const std::string& what, const std::string& text, pellorin::Lexed& out) {
  out = pellorin::lex_source(text);
  if (!out.error) return true;
  std::cerr << what << ":" << out.error->at.line << ":" << out.error->at.column << ": " << out.error->message << "\n";
  return false;
}

// Gives the item's spans ids after the arguments', so one table serves both.
void shift_spans(pellorin::TokenStream& s, std::uint32_t by) {
  for (std::uint32_t i = 0; i < s.size(); ++i) {
    pellorin::Token& t = s[i];
    for (pellorin::Span* span : {&t.span, &t.open_span, &t.close_span}) {
      if (*span != pellorin::call_site) *span += by;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  pellorin::abi::MacroId macro;
  if (!pellorin::client::macro_by_name(argv[1], macro)) return usage();
  bool spans = false;
  bool has_args = false;
  std::string args_text;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--spans") {
      spans = true;
    } else if (arg == "--args" && i + 1 < argc) {
      has_args = true;
      args_text = argv[++i];
    } else {
      return usage();
    }
  }
  if (has_args && macro != pellorin::abi::MacroId::Test) return usage();
  std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());

  pellorin::Lexed args;
  pellorin::Lexed item;
  if (!lex_or_report("args", args_text, args) || !lex_or_report("input", input, item)) return 2;
  std::vector<pellorin::SourcePosition> positions;
  std::vector<const pellorin::TokenStream*> streams;
  if (macro == pellorin::abi::MacroId::Test) {
    // Attribute arguments sit on their own line 0 of the table: their spans
    // come first, the item's after them.
    positions = args.positions;
    shift_spans(item.tokens, static_cast<std::uint32_t>(positions.size()));
    streams.push_back(&args.tokens);
  }
  positions.insert(positions.end(), item.positions.begin(), item.positions.end());
  streams.push_back(&item.tokens);

  pellorin::client::Expansion result = pellorin::client::expand(macro, streams);
  if (result.failed) {
    std::cerr << "internal failure: " << result.failure << "\n";
    return 1;
  }
  std::cout << (spans ? pellorin::print_tokens_with_spans(result.tokens, positions)
                      : pellorin::print_tokens(result.tokens))
            << "\n";
  return 0;
}
