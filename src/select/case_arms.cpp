// The dispatch arms: one per ordinary case, binding the output to the user's
// pattern, and the `complete` arm, whose body always gets braces of its own.
#include "quote/quote.h"
#include "select/generators.h"

namespace pellorin::select {

TokenStream make_case_arm(const Ident& enum_name, std::pair<Pattern, Expression> handler,
                          const Ident& variant) {
  static const Template arm("$enum_name :: $V ( $P ) => $H ,");
  TokenStream pattern = tokens_of(handler.first.range);
  TokenStream body = tokens_of(handler.second.range);
  return arm.expand({{"enum_name", &enum_name}, {"V", &variant}, {"P", &pattern}, {"H", &body}});
}

TokenStream make_complete_arm(const Ident& enum_name, Expression complete_body) {
  static const Template arm("$enum_name :: Complete => { $C } ,");
  TokenStream body = tokens_of(complete_body.range);
  return arm.expand({{"enum_name", &enum_name}, {"C", &body}});
}

}  // namespace pellorin::select
