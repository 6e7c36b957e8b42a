// Two choices here keep the merged stream sound: streams that ended are
// cleared before an item is returned, so no stream is polled after its end,
// and the size hint saturates its lower bound and drops its upper bound on
// overflow instead of panicking.
#include "stream_select/stream_select_impl.h"

#include "quote/quote.h"
#include "stream_select/stream_generics.h"

namespace pellorin::stream_select {
namespace {

// $( ref mut $F ),*
TokenStream field_bindings(const StreamLists& lists) {
  // The template is built on the first call and reused afterwards, as in the helpers below. `ref
  // mut` binds each field as a mutable borrow that polling and clearing both go through.
  static const Template binding("ref mut $F");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return binding.expand({{"F", &lists.field_idents[k]}});
  }, ",");
}

// $( let mut $D = false ; )*
TokenStream ended_flags(const StreamLists& lists) {
  // Ends are noted in flags instead of clearing the field at once, because `stream_array` still
  // holds the mutable borrows of the fields while the loop runs.
  static const Template flag("let mut $D = false ;");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return flag.expand({{"D", &lists.ended_idents[k]}});
  });
}

// $( $F . as_mut ( ) . map ( | f | StreamEnum :: $T ( f ) ) . unwrap_or ( StreamEnum :: None ) ),*
TokenStream array_elements(const StreamLists& lists) {
  // A field that is already `None` becomes `StreamEnum :: None`, so the array has one element type
  // and one slot per stream, whatever has ended. With streams 0 and 2 left of three, it still has
  // three elements and the loop skips one.
  static const Template element(
      "$F . as_mut ( ) . map ( | f | StreamEnum :: $T ( f ) ) . unwrap_or ( StreamEnum :: None )");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return element.expand({{"F", &lists.field_idents[k]}, {"T", &lists.stream_idents[k]}});
  }, ",");
}

// $( StreamEnum :: $T ( _ ) => { $D = true ; } ),*
TokenStream ended_arms(const StreamLists& lists) {
  // The separator puts no `,` after the last arm; the template in stream_select_impl adds it
  // before its own `StreamEnum :: None` arm.
  static const Template arm("StreamEnum :: $T ( _ ) => { $D = true ; }");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return arm.expand({{"T", &lists.stream_idents[k]}, {"D", &lists.ended_idents[k]}});
  }, ",");
}

// $( if $D { * $F = None ; } )*
TokenStream clearing_statements(const StreamLists& lists) {
  // These statements are placed after the block that holds `stream_array`, where its borrows have
  // ended and the fields can be assigned again.
  static const Template clear("if $D { * $F = None ; }");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    return clear.expand({{"D", &lists.ended_idents[k]}, {"F", &lists.field_idents[k]}});
  });
}

// $( if let Some ( new_hint ) = self . $I ... { ... } )*
TokenStream size_hint_statements(const StreamLists& lists) {
  // Hints are added up one stream at a time, starting from `( 0 , Some ( 0 ) )`. Streams hinting
  // (2, Some(5)) and (3, None) give (5, None): once the upper bound is `None`, `and_then` keeps it
  // so. A cleared field fails the `if let` and adds nothing.
  static const Template statement(
      "if let Some ( new_hint ) = self . $I . as_ref ( ) . map ( | s | s . size_hint ( ) ) {\n"
      "s . 0 = usize :: saturating_add ( s . 0 , new_hint . 0 ) ;\n"
      "s . 1 = s . 1 . and_then ( | a | new_hint . 1 . and_then ( | b | usize :: checked_add ( a , b ) ) ) ;\n"
      "}");
  return repeat_fragment(lists.size(), [&](std::size_t k) {
    // `size_hint` has only `& self` and does not destructure it, so fields are reached by number
    // here and not by the `__k` bindings.
    return statement.expand({{"I", &lists.field_numbers[k]}});
  });
}

}  // namespace

TokenStream stream_select_impl(const StreamLists& lists) {
  // Each poll shuffles the streams so that none has a fixed priority, and stops at the first item;
  // streams later in the shuffled order are not polled in that call. If stream 0 ends and stream 1
  // then yields, `___0` is set, the loop breaks, `__0` becomes `None` and the item is returned.
  // Without an item, one pending stream makes the result `Pending`; when all have ended, it is
  // `Ready ( None )`, also on later polls.
  static const Template impl(
      "impl < ITEM , $stream_params > __pellorin_crate :: stream :: Stream for StreamSelect < $stream_params >\n"
      "where $where_predicates\n"
      "{\n"
      "type Item = ITEM ;\n"
      "fn poll_next ( mut self : :: std :: pin :: Pin < & mut Self > , cx : & mut __pellorin_crate :: task :: Context < '_ > ) -> __pellorin_crate :: task :: Poll < Option < Self :: Item >>\n"
      "{\n"
      "let Self ( $field_bindings ) = self . get_mut ( ) ;\n"
      "$ended_flags\n"
      "let mut any_pending = false ;\n"
      "let mut ready = None ;\n"
      "{\n"
      "let mut stream_array = [ $array_elements ] ;\n"
      "__pellorin_crate :: async_await :: shuffle ( & mut stream_array ) ;\n"
      "for mut s in stream_array {\n"
      "if let StreamEnum :: None = s { continue ; } else {\n"
      "match __pellorin_crate :: stream :: Stream :: poll_next ( :: std :: pin :: Pin :: new ( & mut s ) , cx ) {\n"
      "r @ __pellorin_crate :: task :: Poll :: Ready ( Some ( _ ) ) => { ready = Some ( r ) ; break ; } ,\n"
      "__pellorin_crate :: task :: Poll :: Pending => { any_pending = true ; } ,\n"
      "__pellorin_crate :: task :: Poll :: Ready ( None ) => { match s {\n"
      "$ended_arms ,\n"
      "StreamEnum :: None => panic ! ( \"StreamEnum::None should never be polled!\" ) ,\n"
      "} } ,\n"
      "} } } }\n"
      "$clearing_statements\n"
      "if let Some ( r ) = ready { return r ; }\n"
      "if any_pending { __pellorin_crate :: task :: Poll :: Pending } else { __pellorin_crate :: task :: Poll :: Ready ( None ) }\n"
      "}\n"
      "fn size_hint ( & self ) -> ( usize , Option < usize > ) {\n"
      "let mut s = ( 0 , Some ( 0 ) ) ;\n"
      "$size_hint_statements\n"
      "s\n"
      "}\n"
      "}");
  // The fragments are named locals because expand receives pointers to them; they must live until
  // it returns. The parameters are built once and inserted twice, after `impl` and after
  // `StreamSelect`, so both lists agree.
  const TokenStream params = stream_params(lists);
  const TokenStream predicates = where_predicates(lists);
  const TokenStream bindings = field_bindings(lists);
  const TokenStream flags = ended_flags(lists);
  const TokenStream elements = array_elements(lists);
  const TokenStream arms = ended_arms(lists);
  const TokenStream clearing = clearing_statements(lists);
  const TokenStream hints = size_hint_statements(lists);
  // Each key must match a `$` name in the template above; renaming one means renaming the other.
  return impl.expand({
      {"stream_params", &params},
      {"where_predicates", &predicates},
      {"field_bindings", &bindings},
      {"ended_flags", &flags},
      {"array_elements", &elements},
      {"ended_arms", &arms},
      {"clearing_statements", &clearing},
      {"size_hint_statements", &hints},
  });
}

}  // namespace pellorin::stream_select
