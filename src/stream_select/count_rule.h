// What fewer than two streams expand to: a bare `compile_error` invocation
// that the compiler reports at the macro call.
#pragma once

#include "tokens/token.h"

namespace pellorin::stream_select {

TokenStream count_rule_answer();

}  // namespace pellorin::stream_select
