// The custom keyword `complete` of the select grammar: the word is an
// identifier to the parser, so it is recognised by its text.
#pragma once

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::select::kw {

// Named like the word it matches.
struct complete {
  Span span = call_site;

  // Consumes nothing; looks through invisible groups.
  static bool peek(const ParseCursor& cursor);
  static Result<complete> parse(ParseCursor& cursor);
};

}  // namespace pellorin::select::kw
