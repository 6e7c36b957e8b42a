// Rust source text to token trees, following the compiler's tokenizer:
// comments dropped, doc comments as `#[doc = "..."]`, `Joint` when the next
// character is punctuation, lifetimes as `'` (Joint) + Ident.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace pellorin {

struct SourcePosition {
  std::uint32_t line = 0;    // 1-based
  std::uint32_t column = 0;  // 1-based, in characters
};

struct LexError {
  std::string message;
  SourcePosition at;
};

struct Lexed {
  TokenStream tokens;
  // Span k (k >= 1) is positions[k - 1]; empty when spans were not recorded.
  std::vector<SourcePosition> positions;
  std::optional<LexError> error;
};

enum class SpanMode : std::uint8_t { CallSite, Recorded };

// The text is copied into the stream, so the result does not borrow it.
Lexed lex_source(std::string_view text, SpanMode mode = SpanMode::Recorded);

// Lexes fixed template text: every token at call_site, text borrowed from the
// (static) argument; a lexing failure is a broken invariant.
TokenStream lex_template(std::string_view static_text);

}  // namespace pellorin
