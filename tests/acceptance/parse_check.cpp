// Lexes and parses whole Rust source files (inner attributes, then items) and
// prints every rejection as `FILE:LINE:COL: MESSAGE`, one a line.
// Usage: parse_check [--exclude TEXT]... PATH...
//   (a directory is searched for `.rs` files; a file whose path contains an
//   excluded text is not opened)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "syntax/syntax.h"
#include "tokens/lexer.h"

namespace fs = std::filesystem;

namespace {

// Collects the files named on the command line or found under the given directories, then runs
// each through the lexer and, if that succeeds, the parser. A file contributes at most one report,
// either a lexing error with its own position or the first syntax message, whose span is looked up
// in the positions the lexer recorded. Reports go to standard output and the summary to standard
// error, and the exit status tells whether any file failed.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string place(const pellorin::Lexed& lexed, pellorin::Span span) {
  // A span without a recorded position has no line or column to show, so the report reads
  // `FILE:end: MESSAGE`.
  if (span == pellorin::call_site || span > lexed.positions.size()) return "end";
  const pellorin::SourcePosition& p = lexed.positions[span - 1];
  return std::to_string(p.line) + ":" + std::to_string(p.column);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  std::vector<std::string> excluded;
  std::vector<fs::path> roots;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--exclude" && i + 1 < argc) {
      excluded.emplace_back(argv[++i]);
    } else {
      roots.emplace_back(argv[i]);
    }
  }
  auto wanted = [&](const fs::path& path) {
    const std::string text = path.string();
    // Plain substring search on the path as built from the argument: excluding `gen` drops both
    // `gen/a.rs` and `src/agent.rs`. Without exclusions every path passes.
    return std::none_of(excluded.begin(), excluded.end(),
                        [&](const std::string& part) { return text.find(part) != std::string::npos; });
  };
  for (const fs::path& root : roots) {
    if (fs::is_directory(root)) {
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".rs" && wanted(entry.path())) {
          files.push_back(entry.path());
        }
      }
    } else if (wanted(root)) {
      // A file named directly is taken whatever its extension, but the exclusions still apply to
      // it.
      files.push_back(root);
    }
  }
  // Directory iteration order is unspecified; sorting keeps the reports in the same order from run
  // to run.
  std::sort(files.begin(), files.end());
  std::size_t rejected = 0;
  std::size_t lex_failures = 0;
  std::size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const fs::path& file : files) {
    const std::string text = read_file(file);
    bytes += text.size();
    // The default mode records spans, which place needs to turn a message's span into a line and
    // column.
    pellorin::Lexed lexed = pellorin::lex_source(text);
    if (lexed.error) {
      ++lex_failures;
      std::cout << file.string() << ":" << lexed.error->at.line << ":" << lexed.error->at.column
                << ": lexer: " << lexed.error->message << "\n";
      // The tokens of a failed lex are not parsed, so a file counts as not lexed or as rejected,
      // never both.
      continue;
    }
    pellorin::Result<pellorin::Unit> parsed = pellorin::parse_whole(lexed.tokens, pellorin::parse_items);
    if (!parsed.ok()) {
      ++rejected;
      const pellorin::SyntaxMessage& m = parsed.error().messages.front();
      std::cout << file.string() << ":" << place(lexed, m.start) << ": " << m.text << "\n";
    }
  }
  // Covers reading, lexing, parsing and reporting, but not the directory search, which ended
  // before the clock started.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%zu files, %zu bytes in %.2f s: %zu rejected, %zu not lexed\n", files.size(), bytes,
               seconds, rejected, lex_failures);
  return rejected + lex_failures == 0 ? 0 : 1;
}
