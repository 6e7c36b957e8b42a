// The parse operations as the families use them: punctuation tokens and where
// their messages point, identifiers and `default`, expression lists, function
// and enum items, reading generated tokens back, and invisible groups.
#include <gtest/gtest.h>

#include <optional>

#include "syntax_test_support.h"
#include "tokens/internal_failure.h"

namespace pellorin {
namespace {

using testing::consumed_prefix;
using testing::outcome;
using testing::parse_outcome;
using testing::printed;

// Runs the steps of one ordinary select case: pattern, `=`, expression, `=>`, body.
Result<Unit> select_case(ParseCursor& c) {
  // All steps advance the same cursor, so each one starts where the step before stopped. The first
  // error is returned unchanged and the later steps do not run.
  if (Result<Pattern> p = parse_pattern(c); !p.ok()) return p.error();
  if (Result<Unit> eq = parse_token(c, "="); !eq.ok()) return eq.error();
  if (Result<Expression> e = parse_expression(c); !e.ok()) return e.error();
  if (Result<Unit> arrow = parse_token(c, "=>"); !arrow.ok()) return arrow.error();
  // The body uses the arm rule and not parse_expression, so in `x = f => { a } + 1` it ends at the
  // brace and the `+` at 1:16 is left over.
  if (Result<Expression> body = parse_arm_body(c); !body.ok()) return body.error();
  return Unit{};
}

TEST(SyntaxOperations, PunctuationMessagesPointAtTheNextToken) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Some positions follow from what an earlier step took. In `x (a) f` the pattern is all of `x
  // (a)`, so `=` is missed at 1:7. In `x => a` the `=` step accepts the first half of `=>`, and
  // the expression step then meets `>` at 1:4. In `x = f = > a` the spaced `=` reads as an
  // assignment, whose right side fails on the `>` at 1:9.
  const Case cases[] = {
      {"x = f => a", "ok"},
      {"| Ok(v) | Err(v) = f => v", "ok"},
      {"r#complete = f => a", "ok"},
      {"x", "expected `=` @cs"},
      {"x = f", "expected `=>` @cs"},
      {"x = f =>", "unexpected end of input, expected an expression @cs"},
      {"x : f => a", "expected `=` @1:3"},
      {"x (a) f", "expected `=` @1:7"},
      {"x = f (a) => b", "ok"},
      {"x = f { a } => b", "ok"},
      {"x = f = > a", "expected an expression @1:9"},
      {"x = f -> a", "expected `=>` @1:7"},
      {"x => a", "expected an expression @1:4"},
      {"x = f => { a } + 1", "unexpected token @1:16"},
      {"x = f => a,", "unexpected token @1:11"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_outcome(c.input, select_case), c.expected) << c.input;
  }
}

TEST(SyntaxOperations, ParseTokenChecksJointOnlyBeforeTheLastCharacter) {
  struct Case {
    const char* input;
    const char* op;
    const char* prefix;  // or the message
  };
  // An operator matches when its characters are adjacent, but what touches its last character is
  // not looked at. That is why `=` succeeds on `=>` and leaves the `>` behind, while `= >` is no
  // `=>`. A mismatch is reported at the first character, so `.. = a` fails for `..=` at 1:1, not
  // at the gap.
  const Case cases[] = {
      {"=> a", "=", "="},
      {"=> a", "=>", "=>"},
      {"= > a", "=>", "expected `=>` @1:1"},
      {", a", ",", ","},
      {"a", ",", "expected `,` @1:1"},
      {"( a )", ",", "expected `,` @1:1"},
      {"", ",", "expected `,` @cs"},
      {"..= a", "..=", "..="},
      {".. = a", "..=", "expected `..=` @1:1"},
  };
  for (const Case& c : cases) {
    // Binds the operator, leaving a function of the cursor alone, as consumed_prefix calls it. The
    // reference to `c` is used only within this iteration.
    auto parse = [&](ParseCursor& cursor) { return parse_token(cursor, c.op); };
    EXPECT_EQ(consumed_prefix(c.input, parse), c.prefix) << c.input << " " << c.op;
  }
}

TEST(SyntaxOperations, ExpressionListsFollowTheCommaRule) {
  struct Case {
    const char* input;
    // The number of expressions parsed; -1 marks the failing rows, where it is not compared.
    int count;
    const char* expected;
  };
  // Only commas at the list's own level separate, so the seven-part row is not split by the comma
  // inside `( a , b )`. One trailing comma is allowed and an empty input is an empty list, but a
  // comma with no expression before it is an error.
  const Case cases[] = {
      {"", 0, "ok"},
      {"a", 1, "ok"},
      {"a ,", 1, "ok"},
      {"a , b ,", 2, "ok"},
      {"f ( a , b )", 1, "ok"},
      {"( a , b ) , [ c ] , { d } , S { e } , | x | x , async { } , if a { b } else { c }", 7, "ok"},
      {"a b", -1, "expected `,` @1:3"},
      {"a ; b", -1, "expected `,` @1:3"},
      {"a ( b ) { c }", -1, "expected `,` @1:9"},
      {", a , b", -1, "expected an expression @1:1"},
      {"a , , b", -1, "expected an expression @1:5"},
      {"a , b , ,", -1, "expected an expression @1:9"},
      {"a , b +", -1, "unexpected end of input, expected an expression @cs"},
      {"f ( a +", -1, "lex error"},
  };
  for (const Case& c : cases) {
    Lexed lexed = lex_source(c.input);
    // An unclosed parenthesis, as in `f ( a +`, is stopped by the lexer, so the parser is never
    // called. The row must then expect exactly that.
    if (lexed.error) {
      EXPECT_STREQ(c.expected, "lex error") << c.input;
      continue;
    }
    Result<std::vector<Expression>> list = parse_whole(lexed.tokens, parse_expression_list);
    EXPECT_EQ(outcome(list, lexed), c.expected) << c.input;
    if (list.ok()) {
      EXPECT_EQ(static_cast<int>(list.value().size()), c.count) << c.input;
    }
  }
}

TEST(SyntaxOperations, IdentifiersAndTheWordDefault) {
  struct Case {
    const char* input;
    bool is_default;
    // The identifier taken, or the message when there is none.
    const char* taken;
  };
  // The raw spelling `r#default` is an ordinary identifier, which gives callers a way to use the
  // name without its special meaning. Keywords, `self` and `_` are refused.
  const Case cases[] = {
      {"default => a", true, "default"},
      {"r#default => a", false, "r#default"},
      {"complete", false, "complete"},
      {"union", false, "union"},
      {"fn", false, "expected identifier @1:1"},
      {"self", false, "expected identifier @1:1"},
      {"_", false, "expected identifier @1:1"},
      {"( a )", false, "expected identifier @1:1"},
      {"", false, "unexpected end of input, expected identifier @cs"},
  };
  for (const Case& c : cases) {
    Lexed lexed = lex_source(c.input);
    ParseCursor cursor(lexed.tokens, call_site);
    EXPECT_EQ(peek_default(cursor), c.is_default) << c.input;
    // consumed_prefix works from the text again, so the peek above cannot affect what is taken
    // here.
    EXPECT_EQ(consumed_prefix(c.input, take_ident), c.taken) << c.input;
  }
}

// Copies the trees [begin, end) of `from`, turning each run between two `$`
// of one level into an invisible group (the compiler's interpolated fragments).
void copy_marking_invisible(const TokenStream& from, std::uint32_t begin, std::uint32_t end, TokenStream& out) {
  // Each call has its own marker, so a `$` pairs only with another `$` of the same level. The
  // texts must pair them up, since a single one would open a group that nothing closes.
  std::optional<std::uint32_t> open;
  // `next` steps over a whole tree, so the contents of a group are reached only through the
  // recursive call and are not copied twice.
  for (std::uint32_t i = begin; i < end; i = from.next(i)) {
    const Token& t = from[i];
    // The first `$` opens the group and the second closes it; neither is copied. `$ a + b $ * c`
    // therefore becomes an invisible group of three tokens followed by `* c`.
    if (t.is_punct('$')) {
      if (open) {
        out.close_group(*open);
        open.reset();
      } else {
        open = out.open_group(Delimiter::Invisible, t.span);
      }
      continue;
    }
    if (!t.is_group()) {
      out.push(t);
      continue;
    }
    const std::uint32_t group = out.open_group(t.delimiter, t.span);
    // open_group is given a single span, so the positions of the two delimiters are carried over
    // by hand; otherwise errors at a closing delimiter would lose their place.
    out[group].open_span = t.open_span;
    out[group].close_span = t.close_span;
    // The contents occupy the `t.len` tokens after the group token: for a group at index 4 with
    // `len` 3, that is 5 up to but not including 8.
    copy_marking_invisible(from, i + 1, i + 1 + t.len, out);
    out.close_group(group);
  }
}

TokenStream with_invisible_groups(const char* text) {
  Lexed lexed = lex_source(text);
  TokenStream out;
  out.append_range(lexed.tokens, 0, 0);  // shares the lexed text's owner
  // Starts at the top level; the function descends into nested groups by itself.
  copy_marking_invisible(lexed.tokens, 0, lexed.tokens.size(), out);
  return out;
}

TEST(SyntaxOperations, InvisibleGroupsAreSteppedIntoForWordsAndReadAsOneOperand) {
  {
    TokenStream stream = with_invisible_groups("$ default $ => a");
    // After the word is taken the cursor must also have left the group, or the `=>` check would
    // meet the group's end instead of the arrow.
    ParseCursor cursor(stream, call_site);
    EXPECT_TRUE(peek_default(cursor));
    ASSERT_TRUE(take_ident(cursor).ok());
    EXPECT_TRUE(parse_token(cursor, "=>").ok());
  }
  struct Case {
    const char* text;
    ExpressionKind kind;
  };
  // An invisible group counts as one operand, so in `$ a + b $ * c` the sum is multiplied as a
  // unit. The group also hides its contents from classification: `$ a $` is Other, although a bare
  // `a` is Path.
  const Case expressions[] = {
      {"$ a + b $ * c", ExpressionKind::Other},
      {"$ a $", ExpressionKind::Other},
      {"f ( $ a $ , b )", ExpressionKind::Other},
      {"$ x $ . await", ExpressionKind::Other},
      {"$ ( a , b ) $ . 0", ExpressionKind::Other},
  };
  for (const Case& c : expressions) {
    TokenStream stream = with_invisible_groups(c.text);
    Result<Expression> parsed = parse_whole(stream, parse_expression);
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.value().kind, c.kind) << c.text;
  }
  // Patterns, types and visibilities are accepted as fragments too, including a type that stands
  // as a generic argument.
  EXPECT_TRUE(parse_whole(with_invisible_groups("Some ( $ x @ 1 ..= 2 $ )"), parse_pattern).ok());
  EXPECT_TRUE(parse_whole(with_invisible_groups("fn f ( x : Vec < $ u8 $ > ) -> $ impl Sized $ { }"),
                          parse_function_item)
                  .ok());
  TokenStream visibility = with_invisible_groups("$ pub ( crate ) $ async fn f ( ) { }");
  Result<FunctionItem> item = parse_whole(visibility, parse_function_item);
  ASSERT_TRUE(item.ok());
  // The visibility must span exactly one tree, the invisible group itself, and not just the tokens
  // inside it.
  EXPECT_EQ(item.value().visibility.end, visibility.next(item.value().visibility.begin));
  // A `let` or an item supplied as a fragment is a complete statement, so the next one may follow
  // directly after the group.
  EXPECT_TRUE(parse_whole(with_invisible_groups("fn f ( ) { $ let x = 1 ; $ x }"), parse_function_item).ok());
  EXPECT_TRUE(parse_whole(with_invisible_groups("fn f ( ) { $ fn g ( ) { } $ g ( ) }"), parse_function_item).ok());
  // These put a fragment where the grammar wants a particular shape: a block after `loop` or a
  // label, a path before struct fields, or the inside of an attribute. Each parser has to look
  // through the group to find the brace or the name.
  const char* interpolated[] = {
      "if $ a $ $ { b } $", "loop $ { } $", "unsafe $ { } $", "async move $ { } $", "|| -> u8 $ { 1 } $",
      "'a: $ { } $", "$ S $ { a : 1 }", "match x { $ S $ ( a ) => { } $ S $ { a } => { } }",
      "{ # [ $ allow ( x ) $ ] a }",
  };
  for (const char* text : interpolated) {
    EXPECT_TRUE(parse_whole(with_invisible_groups(text), parse_expression).ok()) << text;
  }
  {
    // A body interpolated as a block: the signature stops before its group.
    TokenStream stream = with_invisible_groups("async fn f ( ) $ { a } $");
    Result<FunctionItem> body = parse_whole(stream, parse_function_item);
    ASSERT_TRUE(body.ok());
    // The index refers to the brace group inside the invisible one, so code that reads the body
    // through it finds the braces directly.
    EXPECT_TRUE(stream[body.value().body_index].is_group(Delimiter::Brace));
    EXPECT_EQ(printed(body.value().signature), "async fn f ( )");
    ASSERT_EQ(body.value().statements.size(), 1u);
  }
  // A group must hold exactly what its place calls for. Two blocks are no single loop body, `a b`
  // is no expression, and `a , b` cannot stand for two arguments because the group is one operand.
  EXPECT_FALSE(parse_whole(with_invisible_groups("loop $ { } { } $"), parse_expression).ok());
  EXPECT_FALSE(parse_whole(with_invisible_groups("$ a b $"), parse_expression).ok());
  EXPECT_FALSE(parse_whole(with_invisible_groups("f ( $ a , b $ )"), parse_expression).ok());
}

TEST(SyntaxOperations, FunctionItemsKeepTheirParts) {
  // Every optional part appears at once, so a part that swallowed or lost a neighbour's tokens
  // would show in one of the checks.
  const char* text =
      "/// doc\n#[inline] pub(crate) const async unsafe extern \"C\" fn t<'a, T: Clone>(&'a self, x: T) -> "
      "Result<(), E> where T: Send { #![allow(x)] let a = 1; a }";
  Lexed lexed = lex_source(text);
  Result<FunctionItem> parsed = parse_whole(lexed.tokens, parse_function_item);
  ASSERT_TRUE(parsed.ok()) << parsed.error().messages.front().text;
  const FunctionItem& f = parsed.value();
  // The doc comment arrives as an attribute, with the space after the slashes kept in its text.
  EXPECT_EQ(printed(f.outer_attributes), "# [ doc = \" doc\" ] # [ inline ]");
  EXPECT_EQ(printed(f.visibility), "pub ( crate )");
  // The signature starts after the visibility and stops before the body, so it includes the
  // qualifiers and the `where` clause.
  EXPECT_EQ(printed(f.signature),
            "const async unsafe extern \"C\" fn t < 'a , T : Clone > ( & 'a self , x : T ) -> Result < ( ) , E > "
            "where T : Send");
  // The indices count tokens from the start of the stream, not from the start of the item or
  // signature.
  ASSERT_TRUE(f.async_index.has_value());
  EXPECT_TRUE(lexed.tokens[*f.async_index].is_ident("async"));
  EXPECT_TRUE(lexed.tokens[f.fn_index].is_ident("fn"));
  EXPECT_TRUE(lexed.tokens[f.body_index].is_group(Delimiter::Brace));
  // Inner attributes stand inside the body but are kept apart from its statements, which is why
  // only two statements are counted next.
  EXPECT_EQ(printed(f.inner_attributes), "#! [ allow ( x ) ]");
  ASSERT_EQ(f.statements.size(), 2u);
  EXPECT_EQ(printed(f.statements[0].range), "let a = 1 ;");
  EXPECT_EQ(printed(f.statements[1].range), "a");
  // The range covers the whole item, from the doc comment to the closing brace.
  EXPECT_EQ(printed(f.range), printed(TokenRange{&lexed.tokens, 0, lexed.tokens.size()}));

  Lexed plain = lex_source("fn t() {}");
  Result<FunctionItem> bare = parse_whole(plain.tokens, parse_function_item);
  ASSERT_TRUE(bare.ok());
  // Missing parts show up in different ways: `async` as an unset index, the visibility as an empty
  // range, and an empty body as no statements.
  EXPECT_FALSE(bare.value().async_index.has_value());
  EXPECT_TRUE(bare.value().visibility.empty());
  EXPECT_TRUE(bare.value().statements.empty());
}

TEST(SyntaxOperations, FunctionItemMessages) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // A function without a body, `async fn t();`, is refused at the `;`, where the brace should be.
  // A parameter needs a type unless it is a receiver, so `t(x)` fails at the closing parenthesis
  // in column 13. What follows the body is not part of the item, so the `x` in the last row is
  // left over.
  const Case cases[] = {
      {"async fn t() {}", "ok"},
      {"pub async unsafe fn t() -> Result<(), E> { x.await?; Ok(()) }", "ok"},
      {"async fn t(self: Pin<&mut Self>, mut x: u8, (a, b): (u8, u8), _: u8) {}", "ok"},
      {"unsafe extern \"C\" fn t(x: u8, args: ...) {}", "ok"},
      {"#[a] #[b] async fn t() where for<'a> &'a u8: Copy {}", "ok"},
      {"struct S;", "expected `fn` @1:1"},
      {"pub", "unexpected end of input, expected `fn` @cs"},
      {"async fn t();", "expected `{` @1:13"},
      {"async fn() {}", "expected identifier @1:9"},
      {"async fn t {}", "expected `(` @1:12"},
      {"async fn t(x) {}", "expected `:` @1:13"},
      {"async fn t(x: ) {}", "unexpected end of input, expected a type @1:15"},
      {"async fn t() -> {}", "expected a type @1:17"},
      {"async fn t() { let }", "unexpected end of input, expected a pattern @1:20"},
      {"async fn t() { a b }", "expected `;` @1:18"},
      {"async fn t() {} x", "unexpected token @1:17"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_outcome(c.input, parse_function_item), c.expected) << c.input;
  }
}

TEST(SyntaxOperations, EnumItemsReadBackWithTheirGenerics) {
  {
    Lexed lexed = lex_source("enum __PrivResult < _0 , > { _0 ( _0 ) , }");
    Result<EnumItem> item = parse_whole(lexed.tokens, parse_enum_item);
    ASSERT_TRUE(item.ok());
    ASSERT_TRUE(item.value().generics.has_value());
    // The generics range includes the angle brackets and the trailing comma as written.
    EXPECT_EQ(printed(*item.value().generics), "< _0 , >");
    EXPECT_FALSE(item.value().generics_empty);
  }
  {
    Lexed lexed = lex_source("enum E < > { A , B ( u8 ) , C { x : u8 } , D = 4 }");
    Result<EnumItem> item = parse_whole(lexed.tokens, parse_enum_item);
    ASSERT_TRUE(item.ok());
    // `< >` without parameters is flagged, so a caller can tell it from a list that has some.
    EXPECT_TRUE(item.value().generics_empty);
  }
  {
    // The tokens need a name here: the item's range refers back to this stream when it is printed
    // below, so the stream has to outlive the item.
    TokenStream tokens = lex_template("enum E { }");
    EnumItem item = parse_template_as_enum(tokens);
    EXPECT_FALSE(item.generics.has_value());
    EXPECT_EQ(printed(item.range), "enum E { }");
  }
  EXPECT_EQ(parse_outcome("enum E { A B }", parse_enum_item), "expected `,` @1:12");
  EXPECT_EQ(parse_outcome("struct E;", parse_enum_item), "expected `enum` @1:1");
}

// These helpers return the parsed value itself and not a Result. Tokens that do not parse are
// treated as a broken invariant and raise InternalFailure.
TEST(SyntaxOperations, GeneratedTokensReadBackOrFailAsAnInvariant) {
  TokenStream path = lex_template(":: a :: b");
  EXPECT_EQ(printed(parse_template_as_path(path).range), ":: a :: b");
  TokenStream call = lex_template(":: p :: block_on ( async { } )");
  EXPECT_EQ(parse_template_as_expression(call).kind, ExpressionKind::Other);
  // This begins with a valid path, but the parentheses are left over, so a mere prefix is not
  // enough.
  TokenStream not_path = lex_template("a ( )");
  EXPECT_THROW(parse_template_as_path(not_path), InternalFailure);
  TokenStream broken = lex_template("a +");
  EXPECT_THROW(parse_template_as_expression(broken), InternalFailure);
}

}  // namespace
}  // namespace pellorin
