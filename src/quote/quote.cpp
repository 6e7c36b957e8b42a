// The appenders, and templates folded into hole entries once and filled per call.
#include "quote/quote.h"

#include <string>

#include "tokens/internal_failure.h"
#include "tokens/lexer.h"

namespace pellorin {

// Builds token streams in two ways: the appenders push tokens straight onto an output stream,
// while a Template lexes its fixed text once in the constructor and replays it on each expansion.
// Groups lie flat, as an opening entry whose length covers the entries after it, so a writer opens
// a group, pushes the contents and then closes it. Both Template methods walk such entries by
// index and keep a stack of open groups, innermost last.
void append_ident(TokenStream& out, std::string_view text, Span span) {
  out.push(make_ident(text, span));
}

void append_punct(TokenStream& out, std::string_view op, Span span) {
  for (std::size_t i = 0; i < op.size(); ++i) {
    // For "=>" this pushes `=` as Joint and `>` as Alone; an empty `op` pushes nothing.
    out.push(make_punct(op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span));
  }
}

void append_group(TokenStream& out, Delimiter delimiter, const TokenStream& contents, Span span) {
  std::uint32_t open = out.open_group(delimiter, span);
  out.append(contents);
  out.close_group(open);
}

void append_lifetime(TokenStream& out, std::string_view name, Span span) {
  out.push(make_punct('\'', Spacing::Joint, span));
  out.push(make_ident(name, span));
}

void append_literal_text(TokenStream& out, std::string_view source_text, Span span) {
  Lexed lexed = lex_source(source_text, SpanMode::CallSite);
  if (lexed.error) internal_failure("literal text does not lex: " + std::string(source_text));
  TokenStream& tokens = lexed.tokens;
  for (std::uint32_t i = 0; i < tokens.size(); ++i) {
    // All three spans are overwritten, so the delimiters of a group in the text point at `span` as
    // well.
    tokens[i].span = tokens[i].open_span = tokens[i].close_span = span;
  }
  out.append(tokens);
}

void append_tokens(TokenStream& out, const TokenStream& tokens) { out.append(tokens); }

void append_tokens(TokenStream& out, const TokenRange& range) {
  // A range without a stream counts as empty and leaves `out` as it was.
  if (range.stream) out.append_range(*range.stream, range.begin, range.end);
}

TokenStream tokens_of(const TokenRange& range) {
  TokenStream out;
  append_tokens(out, range);
  return out;
}

TokenStream numbered_ident(std::string_view prefix, std::size_t position, Span span) {
  TokenStream out;
  std::string text(prefix);
  text += std::to_string(position);
  // The token only views its text, so the stream takes over the string, which would otherwise die
  // with this call. Prefix "_" and position 3 give `_3`.
  out.push(make_ident(out.own_text(std::move(text)), span));
  return out;
}

TokenStream field_number(std::size_t position, Span span) {
  TokenStream out;
  out.push(make_literal(out.own_text(std::to_string(position)), span));
  return out;
}

Template::Template(std::string_view static_text) {
  TokenStream lexed = lex_template(static_text);
  // Fold `$` + name into one hole entry; group lengths shrink accordingly.
  std::vector<std::uint32_t> open;
  std::vector<std::uint32_t> ends;  // where each open group's contents end in `lexed`
  for (std::uint32_t i = 0; i < lexed.size();) {
    // Several groups can end at one index. In `((a)) b` the entries are 0 `(`, 1 `(`, 2 `a`, 3
    // `b`, and both groups end at 3, so both must close before `b` is pushed.
    while (!ends.empty() && ends.back() == i) {
      tokens_.close_group(open.back());
      open.pop_back();
      ends.pop_back();
    }
    const Token& t = lexed[i];
    // The name must lie in the same group as the `$`. In `($) x` the group ends at 2, where `x`
    // stands, so the `$` stays plain punctuation.
    if (t.is_punct('$') && i + 1 < lexed.size() && lexed[i + 1].is_ident() &&
        (ends.empty() || i + 1 < ends.back())) {
      Token hole = make_punct('$', Spacing::Alone);
      hole.text = lexed[i + 1].text;
      tokens_.push(hole);
      i += 2;
      continue;
    }
    if (t.is_group()) {
      open.push_back(tokens_.open_group(t.delimiter, call_site));
      ends.push_back(i + 1 + t.len);
    } else {
      tokens_.push(t);
    }
    ++i;
  }
  // Groups that reach the end of the text are still open here, because the loop stops before it
  // can test that index.
  while (!open.empty()) {
    tokens_.close_group(open.back());
    open.pop_back();
  }
}

void Template::expand_into(TokenStream& out, std::initializer_list<Hole> holes) const {
  std::vector<std::uint32_t> open;  // in `out`
  std::vector<std::uint32_t> ends;  // in `tokens_`
  // The extra round at `size()` closes groups that end with the template, before the break.
  for (std::uint32_t i = 0; i <= tokens_.size(); ++i) {
    while (!ends.empty() && ends.back() == i) {
      out.close_group(open.back());
      open.pop_back();
      ends.pop_back();
    }
    if (i == tokens_.size()) break;
    const Token& t = tokens_[i];
    if (t.is_punct('$') && !t.text.empty()) {
      const TokenStream* filling = nullptr;
      for (const Hole& h : holes) {
        // The search does not stop at a match, so the last of two holes with one name wins.
        if (h.name == t.text) filling = h.tokens;
      }
      if (!filling) internal_failure("template hole `$" + std::string(t.text) + "` is not bound");
      out.append(*filling);
    } else if (t.is_group()) {
      // `open` and `ends` index different streams, since a filling of any length shifts positions
      // in `out` away from those in the template.
      open.push_back(out.open_group(t.delimiter, call_site));
      ends.push_back(i + 1 + t.len);
    } else {
      out.push(t);
    }
  }
}

}  // namespace pellorin
