// The per-case generators of the select expansion: exact tokens and spans.
#include <gtest/gtest.h>

#include <string>

#include "quote/quote.h"
#include "select/generators.h"
#include "syntax/syntax.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin::select {
namespace {

// An Ident is a stream holding one token. Without a span argument that token is at call_site,
// which the span checks below rely on.
Ident ident(std::string_view text) {
  Ident out;
  append_ident(out, text);
  return out;
}

// A future expression as the parser reads it, from `lexed`.
Expression expression_of(const Lexed& lexed) {
  // The returned expression keeps a range into `lexed.tokens` and not a copy, so `lexed` has to
  // outlive it.
  ParseCursor cursor(lexed.tokens, call_site);
  Result<Expression> e = parse_expression(cursor);
  // at_end() makes sure the whole text was read as one expression; otherwise a table row would
  // test only the front part of its input.
  EXPECT_TRUE(e.ok() && cursor.at_end());
  return *e;
}

// `built` is the token stream stored in the enum and `printed` is what print_result_enum makes of
// it. They differ only for zero cases, where the empty `< >` is dropped.
struct EnumCase {
  std::size_t case_count;
  bool has_complete;
  const char* built;
  const char* printed;
};

TEST(SelectResultEnum, BuiltAndPrintedForms) {
  const EnumCase cases[] = {
      {0, false, "enum __PrivResult < > { }", "enum __PrivResult { }"},
      {0, true, "enum __PrivResult < > { Complete }", "enum __PrivResult { Complete }"},
      {1, false, "enum __PrivResult < _0 , > { _0 ( _0 ) , }", "enum __PrivResult < _0 , > { _0 ( _0 ) , }"},
      {1, true, "enum __PrivResult < _0 , > { _0 ( _0 ) , Complete }",
       "enum __PrivResult < _0 , > { _0 ( _0 ) , Complete }"},
      {2, false, "enum __PrivResult < _0 , _1 , > { _0 ( _0 ) , _1 ( _1 ) , }",
       "enum __PrivResult < _0 , _1 , > { _0 ( _0 ) , _1 ( _1 ) , }"},
      {2, true, "enum __PrivResult < _0 , _1 , > { _0 ( _0 ) , _1 ( _1 ) , Complete }",
       "enum __PrivResult < _0 , _1 , > { _0 ( _0 ) , _1 ( _1 ) , Complete }"},
  };
  for (const EnumCase& c : cases) {
    SCOPED_TRACE(c.built);
    DeclaredResultEnum declared = declare_result_enum(ident("__PrivResult"), c.case_count, c.has_complete, call_site);
    // `Complete` is a variant but has no entry here: two cases with `has_complete` set give three
    // variants and two identifiers.
    EXPECT_EQ(declared.variant_idents.size(), c.case_count);
    EXPECT_EQ(print_tokens(*declared.result_enum.tokens), c.built);
    EXPECT_EQ(print_tokens(print_result_enum(declared.result_enum)), c.printed);
  }
}

TEST(SelectResultEnum, IdentifiersCountInDecimalAndCarryTheGivenSpan) {
  // Eleven cases are the fewest that reach a two-digit name, `_10`. Span 5 needs no positions, as
  // it is only compared and never looked up.
  DeclaredResultEnum declared = declare_result_enum(ident("E"), 11, false, 5);
  ASSERT_EQ(declared.variant_idents.size(), 11u);
  for (std::size_t k = 0; k < 11; ++k) {
    const Ident& v = declared.variant_idents[k];
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].text, "_" + std::to_string(k));
    EXPECT_EQ(v[0].span, 5u);
  }
  TokenStream printed = print_result_enum(declared.result_enum);
  for (std::uint32_t i = 0; i < printed.size(); ++i) {
    const Token& t = printed[i];
    // The leading `_` tells the numbered names from the rest. That works because the enum is
    // called `E` here; `__PrivResult` would count as numbered and fail the span check.
    bool numbered = t.is_ident() && t.text.front() == '_';
    EXPECT_EQ(t.span, numbered ? 5u : call_site) << t.text;
  }
  // The first 30 characters end in the middle of `_4`; the search below covers the step from `_9`
  // to `_10`.
  EXPECT_EQ(print_tokens(printed).substr(0, 30), "enum E < _0 , _1 , _2 , _3 , _");
  EXPECT_NE(print_tokens(printed).find("_9 , _10 , >"), std::string::npos);
}

// `setup` is the text bind_future appends for the case, and `future_ref` is the path under which
// the future is reached afterwards.
struct BindCase {
  const char* future;
  const char* setup;
  const char* future_ref;
};

TEST(SelectBindFuture, PathsStayInPlaceOtherExpressionsMoveIntoALocal) {
  // The first four rows are paths: the future stays in the user's variable, and two assertions are
  // emitted for it. The others are moved into `let mut _3` without assertions. Parentheses are
  // enough to change sides: `fut` stays in place, `( fut )` moves.
  const BindCase cases[] = {
      {"fut",
       "__pellorin_crate :: async_await :: assert_fused_future ( & fut ) ; "
       "__pellorin_crate :: async_await :: assert_unpin ( & fut ) ;",
       "fut"},
      {"a :: b",
       "__pellorin_crate :: async_await :: assert_fused_future ( & a :: b ) ; "
       "__pellorin_crate :: async_await :: assert_unpin ( & a :: b ) ;",
       "a :: b"},
      {":: a :: < T > :: b", "__pellorin_crate :: async_await :: assert_fused_future ( & :: a :: < T > :: b ) ; "
                      "__pellorin_crate :: async_await :: assert_unpin ( & :: a :: < T > :: b ) ;",
       ":: a :: < T > :: b"},
      {"< T as Tr > :: f", "__pellorin_crate :: async_await :: assert_fused_future ( & < T as Tr > :: f ) ; "
                       "__pellorin_crate :: async_await :: assert_unpin ( & < T as Tr > :: f ) ;",
       "< T as Tr > :: f"},
      {"( fut )", "let mut _3 = ( fut ) ;", "_3"},
      {"& mut fut", "let mut _3 = & mut fut ;", "_3"},
      {"fut . fuse ( )", "let mut _3 = fut . fuse ( ) ;", "_3"},
      {"s.f", "let mut _3 = s . f ;", "_3"},
      {"f()", "let mut _3 = f ( ) ;", "_3"},
      {"async { 1 }", "let mut _3 = async { 1 } ;", "_3"},
      {"m!(x)", "let mut _3 = m ! ( x ) ;", "_3"},
      {"{ fut }", "let mut _3 = { fut } ;", "_3"},
  };
  // Four variants are declared so that index 3 exists; a local named `_3` then shows that the name
  // comes from the identifier passed in and not from the number of setup entries.
  DeclaredResultEnum declared = declare_result_enum(ident("__PrivResult"), 4, false, call_site);
  const Ident& v = declared.variant_idents[3];
  for (const BindCase& c : cases) {
    SCOPED_TRACE(c.future);
    Lexed lexed = lex_source(c.future);
    std::vector<TokenStream> setup;
    setup.emplace_back();  // an earlier case's entry stays as it is
    FutureRef ref = bind_future(setup, expression_of(lexed), v);
    // Each call appends exactly one entry, whether it holds assertions or a `let`.
    ASSERT_EQ(setup.size(), 2u);
    EXPECT_TRUE(setup[0].empty());
    EXPECT_EQ(print_tokens(setup[1]), c.setup);
    TokenStream ref_tokens = tokens_of(ref.path.range);
    EXPECT_EQ(print_tokens(ref_tokens), c.future_ref);
    // The user's path keeps its spans; the generated local is the case's identifier.
    if (ref.generated) {
      EXPECT_EQ(ref_tokens[0].span, call_site);
    } else {
      // A path is handed back as a range of the input stream itself, so its tokens keep the user's
      // spans.
      EXPECT_EQ(ref.path.range.stream, &lexed.tokens);
      EXPECT_NE(ref_tokens[0].span, call_site);
    }
  }
}

TEST(SelectPollClosure, PinsPollsAndRebindsTheCase) {
  Lexed lexed = lex_source("fut");
  std::vector<TokenStream> setup;
  DeclaredResultEnum declared = declare_result_enum(ident("__PrivResult"), 2, false, call_site);
  FutureRef ref = bind_future(setup, expression_of(lexed), declared.variant_idents[1]);
  // The closure shadows `fut` with a pinned reference of the same name, so the code after it polls
  // through the pin. The last statement rebinds `_1` as `& mut dyn FnMut`, which gives closures of
  // different types one common type.
  TokenStream closure = make_poll_closure(ident("__PrivResult"), ref.path, declared.variant_idents[1]);
  EXPECT_EQ(print_tokens(closure),
            "let mut _1 = | __cx : & mut __pellorin_crate :: task :: Context < '_ > | { "
            "let mut fut = unsafe { __pellorin_crate :: Pin :: new_unchecked ( & mut fut ) } ; "
            "if __pellorin_crate :: future :: FusedFuture :: is_terminated ( & fut ) { "
            "__pellorin_crate :: None "
            "} else { "
            "__pellorin_crate :: Some ( __pellorin_crate :: future :: FutureExt :: poll_unpin ( & mut fut , __cx , ) "
            ". map ( __PrivResult :: _1 ) ) "
            "} "
            "} ; "
            "let _1 : & mut dyn FnMut ( & mut __pellorin_crate :: task :: Context < '_ > ) -> "
            "__pellorin_crate :: Option < __pellorin_crate :: task :: Poll < _ >> = & mut _1 ;");
  // `>>` is one operator; `'_` an apostrophe joined to `_`.
  std::string with_spans = print_tokens_with_spans(closure, lexed.positions);
  // `~` marks a joint token and `@cs` one at call_site. The second `>` must not be joint, or it
  // would run together with the `=` after it into `>>=`.
  EXPECT_NE(with_spans.find(">~@cs >@cs =@cs"), std::string::npos);
  EXPECT_NE(with_spans.find("'~@cs _@cs"), std::string::npos);
  // The user's `fut` keeps its place 1:1 between generated tokens, so a type error about the
  // future can point into the user's code.
  EXPECT_NE(with_spans.find("mut@cs fut@1:1 =@cs"), std::string::npos);
}

TEST(SelectArms, CaseArmPrintsTheUsersTokensAndCompleteArmAddsBraces) {
  Lexed lexed = lex_source("Some(x) { x }");
  ParseCursor cursor(lexed.tokens, call_site);
  Result<Pattern> pattern = parse_pattern(cursor);
  ASSERT_TRUE(pattern.ok());
  // Pattern and body are read from the same cursor, so the order matters: the body starts where
  // the pattern stopped, at the `{` in column 9.
  Result<Expression> body = parse_arm_body(cursor);
  ASSERT_TRUE(body.ok());
  DeclaredResultEnum declared = declare_result_enum(ident("__PrivResult"), 1, true, call_site);
  // The body goes into the arm as written, without braces around it, and the `,` closes the arm
  // whatever kind of expression the body is.
  TokenStream arm = make_case_arm(ident("__PrivResult"), {*pattern, *body}, declared.variant_idents[0]);
  EXPECT_EQ(print_tokens(arm), "__PrivResult :: _0 ( Some ( x ) ) => { x } ,");
  EXPECT_EQ(print_tokens_with_spans(arm, lexed.positions),
            "__PrivResult@cs :~@cs :@cs _0@cs (@cs Some@1:1 (@1:5 x@1:6 ) ) =~@cs >@cs {@1:9 x@1:11 } ,@cs");

  // Here the braces are added without looking at the body, so `{ x }` ends up in two pairs and `a
  // + b` below in one.
  TokenStream complete = make_complete_arm(ident("__PrivResult"), *body);
  EXPECT_EQ(print_tokens(complete), "__PrivResult :: Complete => { { x } } ,");
  Lexed plain = lex_source("a + b");
  TokenStream plain_arm = make_complete_arm(ident("__PrivResult"), expression_of(plain));
  EXPECT_EQ(print_tokens(plain_arm), "__PrivResult :: Complete => { a + b } ,");
}

}  // namespace
}  // namespace pellorin::select
