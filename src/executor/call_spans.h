// Where the inserted `block_on` call points: compiler diagnostics about it
// land on the user's last statement, not on the attribute.
#pragma once

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::executor {

struct CallSpans {
  Span start_span = call_site;  // the last statement's first tree
  Span end_span = call_site;    // its last tree (the first one if it is alone)
};

// Both call_site for a body without statements.
CallSpans call_spans_of(const FunctionItem& function);

}  // namespace pellorin::executor
