// Bare `compile_error`, so that it names the language's own macro wherever
// the invocation stands; a success, not the compile-error form of a parse error.
#include "stream_select/count_rule.h"

#include "quote/quote.h"

namespace pellorin::stream_select {

TokenStream count_rule_answer() {
  TokenStream message;
  append_literal_text(message, "\"stream select macro needs at least two arguments.\"");
  TokenStream out;
  append_ident(out, "compile_error");
  append_punct(out, "!");
  append_group(out, Delimiter::Parenthesis, message);
  return out;
}

}  // namespace pellorin::stream_select
