// Expressions: the forms accepted, where an expression, an arm body and a
// statement end, the kind the families see, and the messages of rejects.
#include <gtest/gtest.h>

#include "syntax_test_support.h"

namespace pellorin {
namespace {

using testing::consumed_prefix;
using testing::parse_outcome;

TEST(SyntaxExpression, AcceptsTheLanguagesForms) {
  // Several entries depend on splitting runs of punctuation: `x==-1` is `==` then a minus,
  // `f::<Vec<Vec<u8>>>` closes three lists with one run, and in `|a||b| a + b` the middle `||`
  // ends one closure's parameters and starts the next. Others depend on what follows a word: `&raw
  // const x` is a raw borrow, while `&raw` borrows a variable named `raw`.
  const char* accepted[] = {
      // literals, paths, generic arguments, qualified paths
      "1", "1.5e3f64", "b'x'", "\"s\"", "r#\"raw\"#", "c\"c\"", "true", "'c'", "_",
      "a::b::c", "::std::mem::swap", "Vec::<u8>::new", "f::<Vec<Vec<u8>>>", "<T>::f", "<T as Trait>::f",
      "<<T as A>::B as C>::D", "<Vec<u8> as IntoIterator>::Item::default", "self::x", "super::super::y", "crate::z",
      "Self::new", "r#type", "f::<'a, 3, { N + 1 }, -1, Item = u8>",
      // operators: precedence and associativity, compound operators from Joint puncts
      "a + b * c - d / e % f", "a << b >> c", "a & b | c ^ d", "a && b || c", "a == b && c != d",
      "a <= b || c >= d", "a = b = c", "a += 1", "a <<= 2", "a >>= 3", "a |= b &= c", "x==-1", "a - -b",
      "!a", "- - a", "* * p", "&x", "&mut x", "&&x", "&&mut x", "&raw const x", "&raw mut x", "&raw",
      "a as u8 as u16", "-x as i64", "a * b as f32", "x as *const T", "x as fn(u8) -> u8", "x as &dyn Any",
      "x as [u8; 4]", "(a as usize) < b", "x as T > y",
      // postfix chains
      "f(a, b,)", "a.b.c", "a.0", "a.0.1", "a.0.1.2", "x.f()", "x.f::<T>()", "x.f::<T, U>(1, 2)", "x?", "x.await",
      "x.await?.y", "v[0][1]", "f()()", "a.b(c)?.d[e].f", "x.use", "x.match { _ => 1 }",
      // ranges
      "..", "a..", "..b", "a..b", "a..=b", "..=b", "a..b + 1", "&..", "x = ..", "(a..)",
      // closures
      "|| 1", "|x| x + 1", "|x: u8, y| x", "|&x| x", "|(a, b)| a", "move || x", "async || x", "async move |x| x",
      "|x| -> u8 { x }", "|| -> () {}", "|a||b| a + b", "static || 1", "for<'a> |x: &'a u8| *x",
      "|_| ()", "|#[attr] x| x",
      // blocks and block-like forms
      "{}", "{ 1 }", "{ a; b }", "unsafe { a }", "async { a }", "async move { a }", "const { 1 }", "try { a? }",
      "'a: { break 'a 1 }", "'outer: loop { continue 'outer }", "loop {}", "while x {}", "while let Some(x) = it.next() {}",
      "for x in 0..n {}", "for (a, b) in pairs {}", "'l: for x in xs { break 'l; }", "for x in xs.iter() { }",
      "if a {}", "if a {} else {}", "if a {} else if b {} else {}", "if let Some(x) = y {}",
      "if let Some(x) = y && let Ok(z) = x && z > 0 {}", "if a == b {}", "if x.is_some() { 1 } else { 2 }",
      "if { true } {}", "match x {}", "match x { _ => 1 }", "match x { A | B => 1, C if c => { 2 } D => 3, }",
      "match x { | A => {} }", "match x { Some(y) if let Ok(z) = y => z, _ => 0 }", "match x { a => a, }",
      "match x { _ => if a { 1 } else { 2 } _ => 3 }", "match s { S { a, .. } => a }",
      // struct literals
      "S {}", "S { a }", "S { a: 1, b }", "S { a, ..base }", "S { ..Default::default() }", "S { 0: x, 1: y }",
      "S::<T> { a }", "<T as Tr>::Assoc { a }", "S { #[cfg(x)] a: 1 }", "S { a, .. }",
      // tuples, arrays, repeats
      "()", "(a)", "(a,)", "(a, b)", "[]", "[a]", "[a, b,]", "[0; 4]", "[[0u8; 3]; N]",
      // jumps
      "return", "return x", "break", "break 'a", "break 'a x", "continue", "continue 'a", "yield x", "yield",
      "become f(x)", "do yeet x",
      // macros
      "m!()", "m![a, b]", "m! { a b c }", "a::m!(x)", "vec![1, 2].len()", "try!(x)",
      // attributes on expressions
      "#[attr] x", "#[a] #[b] { }", "#[cfg(x)] f()",
      // names of later editions where they can only be names
      "async", "await", "dyn", "try", "gen", "union", "default", "auto", "raw", "macro_rules",
      "async + 1", "try(1)", "gen.x",
      // let as an expression (conditions), assignment forms
      "let x = y", "(a, b) = (b, a)", "[a, _] = v", "S { a, .. } = s", "_ = f()",
  };
  for (const char* text : accepted) {
    // `ok` also requires that nothing is left over, so an entry that parsed only in part would
    // show up as `unexpected token`.
    EXPECT_EQ(parse_outcome(text, parse_expression), "ok") << text;
  }
}

// The message depends on whether a token was found: a wrong token gives `expected ...`, and
// running out of tokens adds `unexpected end of input`, though a missing comma or `::` at the end
// keeps the short form.
TEST(SyntaxExpression, RejectsAtTheOffendingToken) {
  struct Case {
    const char* input;
    // The message, then ` @` and a position as line and column counted from 1, or `cs` for the
    // call site.
    const char* expected;
  };
  // The end of a group is reported at its closing delimiter, so `(a +)` fails at 1:5, whereas `a
  // +` has no closer and fails at the call site. In `a as u8 < b` the `<` opens generic arguments
  // of the type, `b` becomes one of them, and the input ends where a comma could follow. In `if S
  // {} {}` the condition is just `S`, the first braces are the body, and the second pair at 1:9 is
  // left over.
  const Case cases[] = {
      {"", "unexpected end of input, expected an expression @cs"},
      {",", "expected an expression @1:1"},
      {"a +", "unexpected end of input, expected an expression @cs"},
      {"a + ,", "expected an expression @1:5"},
      {"a b", "unexpected token @1:3"},
      {"f(a b)", "expected `,` @1:5"},
      {"(a +)", "unexpected end of input, expected an expression @1:5"},
      {"[a; ]", "unexpected end of input, expected an expression @1:5"},
      {"{ let }", "unexpected end of input, expected a pattern @1:7"},
      {"a == b == c", "comparison operators cannot be chained @1:8"},
      {"a < b > c", "comparison operators cannot be chained @1:7"},
      {"a as u8 < b", "expected `,` @cs"},
      {"a...b", "unexpected token @1:2"},
      {"...b", "unexpected `...`, use `..` or `..=` @1:1"},
      {"a..=", "unexpected end of input, expected an expression @cs"},
      {"x.", "unexpected end of input, expected a field name or a method @cs"},
      {"x.f::<T>", "unexpected end of input, expected `(` @cs"},
      {"x.\"s\"", "expected a field name or a method @1:3"},
      {"m!", "unexpected end of input, expected `(`, `[` or `{` @cs"},
      {"m! x", "expected `(`, `[` or `{` @1:4"},
      {"if a", "unexpected end of input, expected `{` @cs"},
      {"if a b", "expected `{` @1:6"},
      {"if S {} {}", "unexpected token @1:9"},
      {"match x { a b }", "expected `=>` @1:13"},
      {"match x { a => b c => d }", "expected `,` @1:18"},
      {"match x { a => }", "unexpected end of input, expected an expression @1:16"},
      {"S { a: }", "unexpected end of input, expected an expression @1:8"},
      {"S { 0 }", "expected `:` @1:7"},
      {"S { a b }", "expected `,` @1:7"},
      {"S { ..a, }", "unexpected token @1:8"},
      {"|x x", "expected `,` @1:4"},
      {"|x| -> u8 x", "expected `{` @1:11"},
      {"'a: x", "expected `loop`, `while`, `for` or a block after a label @1:5"},
      {"fn", "expected an expression @1:1"},
      {"const x", "expected an expression @1:1"},
      {"&raw const", "unexpected end of input, expected an expression @cs"},
      {"x as", "unexpected end of input, expected a type @cs"},
      {"x as 1", "expected a type @1:6"},
      {"<T>", "expected `::` @cs"},
      {"<T as>::f", "expected identifier @1:6"},
      {"a::", "unexpected token @1:2"},
      {"{ a b }", "expected `;` @1:5"},
      {"{ async {} x }", "expected `;` @1:12"},
      {"for x y {}", "expected `in` @1:7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_outcome(c.input, parse_expression), c.expected) << c.input;
  }
}

// Here the parser may stop before the end of the input, and the test compares the tokens it took.
// A caller reading `,`, `=>` or `;` next relies on those being left in place.
TEST(SyntaxExpression, EndsWhereTheExpressionEnds) {
  struct Case {
    const char* input;
    // The consumed tokens as printed, so spacing is normalised: `loop {}` comes back as `loop {
    // }`.
    const char* prefix;
  };
  // `x = f => a` stops after `f`, because the `=` of `=>` must not be taken for another
  // assignment; likewise the `-` of `->` is no minus. Blocks get no special treatment in this
  // position: `{ 1 } & 2` is one binary expression, unlike in an arm body or at the start of a
  // statement.
  const Case cases[] = {
      {"a , b", "a"},
      {"a => b", "a"},
      {"f => { a }", "f"},
      {"x = f => a", "x = f"},
      {"a -> b", "a"},
      {"S { a } . b", "S { a } . b"},
      {"{ 1 } & 2", "{ 1 } & 2"},
      {"loop {} - 1", "loop { } - 1"},
      {"a ; b", "a"},
      {"a ..= b , c", "a ..= b"},
      {"a .. , c", "a .."},
      {"|x| x + 1 , y", "| x | x + 1"},
      {"return , x", "return"},
      {"break 'a , x", "break 'a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(consumed_prefix(c.input, parse_expression), c.prefix) << c.input;
  }
}

// A match arm may leave out the comma after a block, so the parser must end the body there instead
// of reading the next tokens as operators, call arguments or an index.
TEST(SyntaxExpression, ArmBodiesEndAfterALeadingBlockLikeForm) {
  struct Case {
    const char* input;
    const char* prefix;
  };
  // After a leading block only `.` and `?` carry on. Once one of them has, the result is an
  // ordinary operand, which is why `{ a } . await + 1` is taken whole while `{ a } + 1` stops at
  // the brace. A label or attribute in front changes nothing. `async { a }`, `m! { a }` and
  // closures do not end the body, nor does a block that is not first, as in `a + { b } - 1`.
  const Case cases[] = {
      {"{ 1 } & 2", "{ 1 }"},
      {"{ a } + 1", "{ a }"},
      {"{ a } ( b )", "{ a }"},
      {"{ a } [ 0 ]", "{ a }"},
      {"{ a } . await + 1", "{ a } . await + 1"},
      {"{ a } ? + 1", "{ a } ? + 1"},
      {"{ a } .. b", "{ a }"},
      {"'l: { a } - 1", "'l : { a }"},
      {"#[x] { a } - 1", "# [ x ] { a }"},
      {"if c { a } else { b } y", "if c { a } else { b }"},
      {"match x { } - 1", "match x { }"},
      {"loop { } * 2", "loop { }"},
      {"while c { } x", "while c { }"},
      {"for x in y { } z", "for x in y { }"},
      {"unsafe { a } - 1", "unsafe { a }"},
      {"const { a } - 1", "const { a }"},
      {"try { a } - 1", "try { a }"},
      {"async { a } - 1", "async { a } - 1"},
      {"m! { a } - 1", "m ! { a } - 1"},
      {"|| { a } - 1", "|| { a } - 1"},
      {"a + { b } - 1", "a + { b } - 1"},
      {"- { a } - 1", "- { a } - 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(consumed_prefix(c.input, parse_arm_body), c.prefix) << c.input;
  }
}

// Statements share the early end of arm bodies but not in every case: `m! {}` ends a statement,
// though it does not end an arm body, and `async {}` ends neither.
TEST(SyntaxExpression, StatementsEndAfterABlockLikeHead) {
  struct Case {
    const char* input;
    const char* statements;  // separated by " | "
  };
  // The separators show where one statement stops and the next begins. `m! () - 1` stays whole
  // because only the brace form ends a statement. A lone `;` counts as a statement, so `;; x`
  // gives three. In `Vec<u8>= vec![]` the `>` closes the type and the `=` starts the initialiser
  // although they are written together. `static` and `union` begin an item only when the next
  // tokens fit: `static || 1` is a closure and `union.x` a field access. The inner attribute of
  // `#![allow(x)] a` belongs to no statement.
  const Case cases[] = {
      {"loop {} - 1", "loop { } | - 1"},
      {"{ 1 } & x", "{ 1 } | & x"},
      {"if a {} else {} (b)", "if a { } else { } | ( b )"},
      {"match x {} [1]", "match x { } | [ 1 ]"},
      {"m! {} - 1", "m ! { } | - 1"},
      {"m! {}; x", "m ! { } ; | x"},
      {"m! () - 1", "m ! ( ) - 1"},
      {"{ a }.f() - 1", "{ a } . f ( ) - 1"},
      {"async {} - 1", "async { } - 1"},
      {"let x = 1; x", "let x = 1 ; | x"},
      {"let Some(x) = y else { return }; x", "let Some ( x ) = y else { return } ; | x"},
      {"let x: Vec<u8>= vec![];", "let x : Vec < u8 >= vec ! [ ] ;"},
      {"fn f() {} f()", "fn f ( ) { } | f ( )"},
      {"struct S; S", "struct S ; | S"},
      {";; x", "; | ; | x"},
      {"#[cfg(x)] let a = 1;", "# [ cfg ( x ) ] let a = 1 ;"},
      {"#[cfg(x)] f();", "# [ cfg ( x ) ] f ( ) ;"},
      {"#![allow(x)] a", "a"},
      {"unsafe { a } b", "unsafe { a } | b"},
      {"'a: loop {} b", "'a : loop { } | b"},
      {"use a::b; const C: u8 = 1; static S: u8 = 2; C", "use a :: b ; | const C : u8 = 1 ; | static S : u8 = 2 ; | C"},
      {"const { 1 } - 1", "const { 1 } | - 1"},
      {"static || 1", "static || 1"},
      {"union.x", "union . x"},
      {"union U { a: u8 } x", "union U { a : u8 } | x"},
      {"macro_rules! m { () => {} } m!()", "macro_rules ! m { ( ) => { } } | m ! ( )"},
  };
  for (const Case& c : cases) {
    Lexed lexed = lex_source(c.input);
    ASSERT_FALSE(lexed.error) << c.input;
    // parse_whole insists on using up the input, so a statement that ended too early shows up
    // either as a failure or as an extra piece in the joined text.
    Result<std::vector<Statement>> parsed = parse_whole(lexed.tokens, parse_statements);
    // This must stop the test, not just record a failure, because the loop below reads the value.
    ASSERT_TRUE(parsed.ok()) << c.input << ": " << parsed.error().messages.front().text;
    std::string joined;
    for (const Statement& s : parsed.value()) {
      // The separator goes in before every statement but the first, so the text has none at either
      // end.
      if (!joined.empty()) joined += " | ";
      // The printed range includes the statement's own `;` and its outer attributes.
      joined += testing::printed(s.range);
    }
    EXPECT_EQ(joined, c.statements) << c.input;
  }
}

// The kind describes the complete expression and not the form it opens with: `{ a }` is Block, but
// `{ a }.await`, `{ a }?` and `{ a } + 1` are Other.
TEST(SyntaxExpression, ClassifiesTheWholeExpression) {
  struct Case {
    const char* input;
    ExpressionKind kind;
  };
  // Block is kept for plain braces, with or without a label or attribute; forms led by a keyword,
  // such as `unsafe {}` or `loop {}`, are BlockLike. A path loses its kind as soon as anything
  // wraps or follows it, so `(a)`, `a.b` and `f()` are Other. `async move {}` is BlockLike even
  // though an `async` block does not end an arm body.
  const Case cases[] = {
      {"a", ExpressionKind::Path},
      {"a::b::<T>", ExpressionKind::Path},
      {"<T as Tr>::f", ExpressionKind::Path},
      {"self", ExpressionKind::Path},
      {"a.b", ExpressionKind::Other},
      {"(a)", ExpressionKind::Other},
      {"f()", ExpressionKind::Other},
      {"m!()", ExpressionKind::Other},
      {"S {}", ExpressionKind::Other},
      {"{ a }", ExpressionKind::Block},
      {"'l: { a }", ExpressionKind::Block},
      {"#[attr] { a }", ExpressionKind::Block},
      {"{ a }.await", ExpressionKind::Other},
      {"{ a }?", ExpressionKind::Other},
      {"{ a } + 1", ExpressionKind::Other},
      {"if a { b }", ExpressionKind::BlockLike},
      {"match a {}", ExpressionKind::BlockLike},
      {"loop {}", ExpressionKind::BlockLike},
      {"'l: while a {}", ExpressionKind::BlockLike},
      {"for x in y {}", ExpressionKind::BlockLike},
      {"unsafe {}", ExpressionKind::BlockLike},
      {"async move {}", ExpressionKind::BlockLike},
      {"const {}", ExpressionKind::BlockLike},
      {"try {}", ExpressionKind::BlockLike},
      {"|| {}", ExpressionKind::Other},
      {"1", ExpressionKind::Other},
      {"-a", ExpressionKind::Other},
  };
  for (const Case& c : cases) {
    Lexed lexed = lex_source(c.input);
    // Parsing the whole input makes sure the kind belongs to all of the text, not to a leading
    // part of it.
    Result<Expression> parsed = parse_whole(lexed.tokens, parse_expression);
    ASSERT_TRUE(parsed.ok()) << c.input;
    EXPECT_EQ(parsed.value().kind, c.kind) << c.input;
  }
}

}  // namespace
}  // namespace pellorin
