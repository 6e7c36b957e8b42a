// The case-independent pieces of the select block that depend on which of
// `default`, `complete` and the shuffle the invocation asks for.
#pragma once

#include <optional>

#include "select/generators.h"
#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::select {

// What `__poll_fn` answers once no case has a future left to poll.
TokenStream make_all_terminated_result(const Ident& enum_name, bool has_complete);

// One direct poll with a no-op waker under `default`, an await otherwise.
TokenStream make_poll_step(bool has_default);

TokenStream make_result_dispatch(const TokenStream& case_arms, const std::optional<Expression>& default_body);

TokenStream make_shuffle_stmt(bool random_order);

}  // namespace pellorin::select
