// Renders a SyntaxError as `compile_error!` invocations at its spans.
#include "syntax/compile_error.h"

#include <cstdio>
#include <string>

#include "quote/quote.h"

namespace pellorin {
namespace {

// The message as the text of a string literal.
std::string string_literal(std::string_view text) {
  std::string out = "\"";
  // Reading bytes as unsigned keeps those from 0x80 up out of the control-character test below, so
  // multi-byte UTF-8 text passes through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        // The remaining control characters become two-digit escapes, such as `\x1b` for byte 0x1B.
        // They stay at or below 0x7F, the limit for `\x` in a Rust string literal.
        if (c < 0x20 || c == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace

// An error with several messages yields several invocations, in message order; one without
// messages yields an empty stream.
TokenStream render_compile_error(const SyntaxError& error) {
  TokenStream out;
  for (const SyntaxMessage& message : error.messages) {
    append_punct(out, "::", message.start);
    append_ident(out, "core", message.start);
    append_punct(out, "::", message.start);
    append_ident(out, "compile_error", message.start);
    append_punct(out, "!", message.start);
    // The literal must be pushed between open_group and close_group to end up inside the braces.
    std::uint32_t group = out.open_group(Delimiter::Brace, message.end);
    out.push(make_literal(out.own_text(string_literal(message.text)), message.end));
    out.close_group(group);
  }
  return out;
}

}  // namespace pellorin
