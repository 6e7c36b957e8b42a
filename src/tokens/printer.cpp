// Prints token streams in the fixture notation, without recursion.
#include "tokens/printer.h"

#include <string>

namespace pellorin {
namespace {

// Turns a flat token vector into one string in a single forward pass. Both public functions feed
// print, differing only in the options they pass. It keeps a stack of group indices so that nested
// groups close innermost first, and passes token spans to mark, which writes nothing in plain
// mode. The result relies on group lengths that are already final, since they decide where closers
// go.
const char* opener(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return "(";
    case Delimiter::Brace: return "{";
    case Delimiter::Bracket: return "[";
    case Delimiter::Invisible: return "\u27E6";
  }
  return "";
}

const char* closer(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis: return ")";
    case Delimiter::Brace: return "}";
    case Delimiter::Bracket: return "]";
    case Delimiter::Invisible: return "\u27E7";
  }
  return "";
}

struct PrintOptions {
  bool spans = false;
  const std::vector<SourcePosition>* positions = nullptr;
};

void mark(std::string& out, Span span, const PrintOptions& options) {
  if (!options.spans) return;
  // Ids start at 1, so with three positions span 3 reads the last entry, while span 4 prints as
  // `@cs`, just like span 0.
  if (span == call_site || span > options.positions->size()) {
    out += "@cs";
    return;
  }
  const SourcePosition& p = (*options.positions)[span - 1];
  out += '@';
  out += std::to_string(p.line);
  out += ':';
  out += std::to_string(p.column);
}

// Walks without recursion: closing delimiters are due where a group's range ends.
std::string print(const TokenStream& stream, const PrintOptions& options) {
  std::string out;
  out.reserve(stream.size() * 4);
  std::vector<std::uint32_t> open;  // indices of the groups being printed
  bool glue = true;                 // no blank before the next token
  auto separate = [&] {
    if (!glue) out += ' ';
    glue = false;
  };
  auto close_finished = [&](std::uint32_t i) {
    // Several groups can end at one index. In `( b [ c ] ) d` both groups have next equal to 4, so
    // `]` and then `)` are written before `d`.
    while (!open.empty() && stream.next(open.back()) == i) {
      separate();
      out += closer(stream[open.back()].delimiter);
      open.pop_back();
    }
  };
  for (std::uint32_t i = 0; i < stream.size(); ++i) {
    close_finished(i);
    const Token& t = stream[i];
    separate();
    switch (t.kind) {
      case TokenKind::Ident:
      case TokenKind::Literal:
        out += t.text;
        mark(out, t.span, options);
        break;
      case TokenKind::Punct:
        out += t.punct;
        if (options.spans) {
          if (t.joint()) out += '~';
          mark(out, t.span, options);
        } else if (t.joint()) {
          // Also holds before a closer: a Joint punctuation that ends a group touches the closing
          // delimiter.
          glue = true;
        }
        break;
      case TokenKind::Group:
        out += opener(t.delimiter);
        mark(out, t.span, options);
        open.push_back(i);
        break;
    }
  }
  // Groups that reach the end of the stream have no later token to trigger their closers.
  close_finished(stream.size());
  return out;
}

}  // namespace

std::string print_tokens(const TokenStream& stream) { return print(stream, PrintOptions{}); }

std::string print_tokens_with_spans(const TokenStream& stream,
                                    const std::vector<SourcePosition>& positions) {
  return print(stream, PrintOptions{true, &positions});
}

}  // namespace pellorin
