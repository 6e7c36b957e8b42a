// The closure that polls one case's future, unless it has terminated, and
// the rebinding that gives every case's closure one trait-object type.
#include "quote/quote.h"
#include "select/generators.h"

namespace pellorin::select {

TokenStream make_poll_closure(const Ident& enum_name, const PathExpression& future_ref,
                              const Ident& variant) {
  static const Template closure(R"(
    let mut $V = | __cx : & mut __pellorin_crate :: task :: Context < '_ > | {
      let mut $B = unsafe { __pellorin_crate :: Pin :: new_unchecked ( & mut $B ) } ;
      if __pellorin_crate :: future :: FusedFuture :: is_terminated ( & $B ) {
        __pellorin_crate :: None
      } else {
        __pellorin_crate :: Some ( __pellorin_crate :: future :: FutureExt :: poll_unpin ( & mut $B , __cx , ) . map ( $enum_name :: $V ) )
      }
    } ;
    let $V : & mut dyn FnMut ( & mut __pellorin_crate :: task :: Context < '_ > ) -> __pellorin_crate :: Option < __pellorin_crate :: task :: Poll < _ >> = & mut $V ;
  )");

  TokenStream bound = tokens_of(future_ref.range);
  return closure.expand({{"V", &variant}, {"B", &bound}, {"enum_name", &enum_name}});
}

}  // namespace pellorin::select
