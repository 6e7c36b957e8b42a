// Builds the `block_on` call around the body and reads it back as an expression.
#include "executor/block_on_call.h"

#include "quote/quote.h"

namespace pellorin::executor {
namespace {

// The body block as written, less its inner attributes, which stay with the
// item. Without them it is the user's own group, copied unchanged.
TokenStream body_without_inner_attributes(const FunctionItem& function) {
  const TokenStream& stream = *function.range.stream;
  const std::uint32_t body = function.body_index;
  const std::uint32_t body_end = stream.next(body);
  TokenStream out;
  if (function.inner_attributes.empty()) {
    out.append_range(stream, body, body_end);
    return out;
  }
  // New contents, so a new group: only the braces' spans are the user's.
  const Token& braces = stream[body];
  std::uint32_t group = out.open_group(Delimiter::Brace, braces.span, braces.open_span, braces.close_span);
  out.append_range(stream, function.inner_attributes.end, body_end);
  out.close_group(group);
  return out;
}

}  // namespace

TokenStream block_on_call(const FunctionItem& function, const CallSpans& spans) {
  TokenStream call_path;
  append_punct(call_path, "::", spans.start_span);
  append_ident(call_path, "pellorin_test", spans.start_span);
  append_punct(call_path, "::", spans.start_span);
  append_ident(call_path, "__private", spans.start_span);

  TokenStream arguments;
  append_ident(arguments, "async", spans.end_span);
  append_tokens(arguments, body_without_inner_attributes(function));

  TokenStream call_tokens;
  append_tokens(call_tokens, call_path);
  append_punct(call_tokens, "::", spans.end_span);
  append_ident(call_tokens, "block_on", spans.end_span);
  append_group(call_tokens, Delimiter::Parenthesis, arguments, spans.end_span);

  // A path and a parenthesised `async` block are always a call: failing to
  // read it back is a broken invariant, reported by the parser itself.
  const Expression call = parse_template_as_expression(call_tokens);
  return tokens_of(call.range);
}

}  // namespace pellorin::executor
