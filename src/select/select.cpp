// The select expansion: parse the cases, then assemble one block that polls
// every case's future and runs the body of the first one ready.
#include "select/select.h"

#include <utility>
#include <vector>

#include "quote/quote.h"
#include "select/block_fragments.h"
#include "select/generators.h"
#include "select/select_record.h"
#include "syntax/compile_error.h"

namespace pellorin::select {
namespace {

// Turns a select invocation into a single block expression. The two public variants differ only in
// whether the cases are shuffled; both go through select_inner, which parses the input and passes
// the record to assemble. There the result enum is declared first, because it yields the case
// identifiers that the future setup, poll closures, array and arms then share by case index. The
// finished pieces fill the holes of one block template.
TokenStream assemble(Select select, bool random_order) {
  // In the expansion, `__poll_fn` returns the first Ready it meets in array order. It answers
  // Pending only if some poller did, and falls to `$all_terminated_result` when every poller gave
  // None. The setup stands outside the closure, so polling again does not evaluate the future
  // expressions again. The inner braces end the life of the fresh locals and the closure before a
  // case body runs.
  static const Template block(R"(
    {
      $result_enum
      let __select_result = {
        $future_setup
        let mut __poll_fn = | __cx : & mut __pellorin_crate :: task :: Context < '_ > | {
          let mut __any_polled = false ;
          $poll_closures
          let mut __select_arr = [ $variant_idents ] ;
          $shuffle_stmt
          for poller in & mut __select_arr {
            let poller : & mut & mut dyn FnMut ( & mut __pellorin_crate :: task :: Context < '_ > ) -> __pellorin_crate :: Option < __pellorin_crate :: task :: Poll < _ >> = poller ;
            match poller ( __cx ) {
              __pellorin_crate :: Some ( x @ __pellorin_crate :: task :: Poll :: Ready ( _ ) ) => return x ,
              __pellorin_crate :: Some ( __pellorin_crate :: task :: Poll :: Pending ) => { __any_polled = true ; }
              __pellorin_crate :: None => { }
            }
          }
          if ! __any_polled { $all_terminated_result } else { __pellorin_crate :: task :: Poll :: Pending }
        } ;
        $poll_step
      } ;
      $result_dispatch
    }
  )");

  const Span span = call_site;
  Ident enum_name;
  append_ident(enum_name, "__PrivResult", span);
  const std::size_t case_count = select.future_exprs.size();
  const bool has_complete = select.complete_body.has_value();

  DeclaredResultEnum declared = declare_result_enum(enum_name, case_count, has_complete, span);
  const std::vector<Ident>& variant_idents = declared.variant_idents;

  std::vector<TokenStream> future_setup;
  future_setup.reserve(case_count);
  // These must live until the poll closures are built: for a fresh local, `path` points into the
  // tokens that the same entry owns.
  std::vector<FutureRef> future_refs;
  future_refs.reserve(case_count);
  for (std::size_t k = 0; k < case_count; ++k) {
    // Setup is gathered in case order, so the shuffle changes the order of polling but not the
    // order in which expressions are evaluated.
    future_refs.push_back(bind_future(future_setup, select.future_exprs[k], variant_idents[k]));
  }

  TokenStream setup;
  for (const TokenStream& entry : future_setup) append_tokens(setup, entry);
  TokenStream poll_closures;
  for (std::size_t k = 0; k < case_count; ++k) {
    append_tokens(poll_closures, make_poll_closure(enum_name, future_refs[k].path, variant_idents[k]));
  }
  TokenStream array_elements =
      repeat_fragment(case_count, [&](std::size_t k) -> const TokenStream& { return variant_idents[k]; }, ",");

  TokenStream case_arms;
  for (std::size_t k = 0; k < case_count; ++k) {
    // Handler k belongs to future k, because the parser appends to both vectors together.
    append_tokens(case_arms, make_case_arm(enum_name, std::move(select.case_handlers[k]), variant_idents[k]));
  }
  // The enum has a `Complete` variant under the same condition, so the arm and the variant appear
  // together or not at all.
  if (select.complete_body) append_tokens(case_arms, make_complete_arm(enum_name, *select.complete_body));

  const TokenStream result_enum = print_result_enum(declared.result_enum);
  // Without a shuffle this is an empty stream, which must still be bound below, since an unbound
  // hole is an internal failure.
  const TokenStream shuffle_stmt = make_shuffle_stmt(random_order);
  const TokenStream all_terminated_result = make_all_terminated_result(enum_name, has_complete);
  // This and the dispatch must follow the same `default` choice: a direct poll yields a `Poll`
  // that the dispatch unwraps, while the await yields the enum value itself.
  const TokenStream poll_step = make_poll_step(select.default_body.has_value());
  const TokenStream result_dispatch = make_result_dispatch(case_arms, select.default_body);

  return block.expand({{"result_enum", &result_enum},
                       {"future_setup", &setup},
                       {"poll_closures", &poll_closures},
                       {"variant_idents", &array_elements},
                       {"shuffle_stmt", &shuffle_stmt},
                       {"all_terminated_result", &all_terminated_result},
                       {"poll_step", &poll_step},
                       {"result_dispatch", &result_dispatch}});
}

}  // namespace

TokenStream select(const TokenStream& input) { return select_inner(input, true); }
TokenStream select_biased(const TokenStream& input) { return select_inner(input, false); }

TokenStream select_inner(const TokenStream& input, bool random_order) {
  Result<Select> parsed = parse_select_input(input);
  // A parse error also comes back as tokens, so the caller has a stream to emit in either case.
  if (!parsed) return render_compile_error(parsed.error());
  return assemble(std::move(*parsed), random_order);
}

}  // namespace pellorin::select
