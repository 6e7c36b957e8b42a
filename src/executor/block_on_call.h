// The call that becomes the rewritten body's tail expression: the body as
// written, as an `async` block, handed to the test-support library.
#pragma once

#include "executor/call_spans.h"
#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::executor {

// `:: pellorin_test :: __private :: block_on ( async $BODY )`, read back as
// one expression; $BODY is the body without its inner attributes.
TokenStream block_on_call(const FunctionItem& function, const CallSpans& spans);

}  // namespace pellorin::executor
