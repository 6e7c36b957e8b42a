// Finds the spans of the last statement that the inserted call borrows.
#include "executor/call_spans.h"

#include "quote/quote.h"

namespace pellorin::executor {

CallSpans call_spans_of(const FunctionItem& function) {
  CallSpans spans;
  if (function.statements.empty()) return spans;
  const TokenStream last = tokens_of(function.statements.back().range);
  if (last.empty()) return spans;
  // A group's own span covers both of its delimiters.
  spans.start_span = last[0].span;
  spans.end_span = spans.start_span;
  for (std::uint32_t i = last.next(0); i < last.size(); i = last.next(i)) {
    spans.end_span = last[i].span;
  }
  return spans;
}

}  // namespace pellorin::executor
