// Whole files of the language's forms (tests/acceptance/forms, each file valid
// syntax for the compiler) parse, and malformed patterns, types and items are
// refused at the offending token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "syntax_test_support.h"

namespace pellorin {
namespace {

using testing::parse_outcome;

// Fixes the signature that parse_outcome is handed, so the same entry point serves the form files
// and the item table below.
Result<Unit> file(ParseCursor& c) { return parse_items(c); }

TEST(SyntaxForms, EveryFormsFileParses) {
  // The path starts from a macro set by the build, so the result does not depend on the directory
  // the test runs in.
  const std::filesystem::path forms = std::filesystem::path(PELLORIN_SOURCE_DIR) / "tests/acceptance/forms";
  int files = 0;
  // The iterator visits only this directory, not its subdirectories, and in no fixed order. It
  // throws if the directory does not exist.
  for (const auto& entry : std::filesystem::directory_iterator(forms)) {
    if (entry.path().extension() != ".rs") continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    // A failure prints the outcome with its line and column and the path, enough to find the
    // refused token.
    EXPECT_EQ(parse_outcome(text.str(), file), "ok") << entry.path();
    ++files;
  }
  // Without a lower bound, a directory with no `.rs` file in it would pass with nothing parsed.
  EXPECT_GE(files, 4);
}

TEST(SyntaxForms, MalformedPatternsAreRefusedAtTheOffendingToken) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // A pattern that ends early leaves its rest as `unexpected token`: in `a || b` the pattern is
  // `a`, and `||` is not read as two alternatives' bars, so the report is at 1:3. For the same
  // reason `a::` is reported at its `::` and not at the end. `S { .., a }` fails at the comma,
  // since `..` must come last.
  const Case cases[] = {
      {",", "expected a pattern @1:1"},
      {"", "unexpected end of input, expected a pattern @cs"},
      {"a | ", "unexpected end of input, expected a pattern @cs"},
      {"a || b", "unexpected token @1:3"},
      {"1 ..=", "unexpected end of input, expected a range end @cs"},
      {"..= ,", "expected a range end @1:5"},
      {"- a", "expected a literal @1:3"},
      {"ref", "unexpected end of input, expected identifier @cs"},
      {"mut 1", "expected identifier @1:5"},
      {"(a b)", "expected `,` @1:4"},
      {"[a, ,]", "expected a pattern @1:5"},
      {"S { a b }", "expected `,` @1:7"},
      {"S { a: }", "unexpected end of input, expected a pattern @1:8"},
      {"S { .., a }", "unexpected token @1:7"},
      {"a @", "unexpected end of input, expected a pattern @cs"},
      {"m!", "unexpected end of input, expected `(`, `[` or `{` @cs"},
      {"{ a }", "expected a pattern @1:1"},
      {"a::", "unexpected token @1:2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_outcome(c.input, parse_pattern), c.expected) << c.input;
  }
}

// Types have no table of their own; they are reached through items such as `type T = ...;`, so
// columns count from the start of the item.
TEST(SyntaxForms, MalformedTypesAndItemsAreRefusedAtTheOffendingToken) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Unbalanced delimiters never reach the parser: `type T = fn(u8;` and the stray `}` are lexer
  // errors and carry no position. The rows expecting `ok` mark what the syntax allows: `type T;`
  // needs no type, and `T: ` may have an empty list of bounds. In `type T = Vec<u8;` the missing
  // `>` is noticed at the `;` in column 16, where a comma would have kept the argument list going.
  const Case cases[] = {
      {"type T = Vec<u8;", "expected `,` @1:16"},
      {"type T = [u8; ];", "unexpected end of input, expected an expression @1:15"},
      {"type T = (u8 u16);", "expected `,` @1:14"},
      {"type T = *u8;", "expected `const` or `mut` @1:11"},
      {"type T = fn(u8;", "lex error: this file contains an unclosed delimiter"},
      {"type T = &'a;", "expected a type @1:13"},
      {"type T = <u8 as>::X;", "expected identifier @1:16"},
      {"type T = dyn Fn() -> ;", "expected a type @1:22"},
      {"type T;", "ok"},
      {"type T = u8", "expected `;` @cs"},
      {"struct S { a }", "expected `:` @1:14"},
      {"struct S { a: u8 b: u8 }", "expected `,` @1:18"},
      {"struct S(u8 u8);", "expected `,` @1:13"},
      {"struct S", "unexpected end of input, expected `{`, `(` or `;` @cs"},
      {"enum E { A(u8) = }", "unexpected end of input, expected an expression @1:18"},
      {"fn f<T: >() {}", "ok"},
      {"fn f<T: +>() {}", "expected `,` @1:9"},
      {"fn f<'a: b>() {}", "expected `,` @1:10"},
      {"fn f<const N>() {}", "expected `:` @1:13"},
      {"fn f() where T {}", "expected `:` @1:16"},
      {"impl {}", "expected a type @1:6"},
      {"impl T for {}", "expected a type @1:12"},
      {"trait T { fn f() }", "unexpected end of input, expected `{` or `;` @1:18"},
      {"use a::;", "expected identifier @1:8"},
      {"use a as;", "expected identifier @1:9"},
      {"use a", "expected `;` @cs"},
      {"mod m", "unexpected end of input, expected `{` @cs"},
      {"extern crate;", "expected identifier @1:13"},
      {"static S: u8 = ;", "expected an expression @1:16"},
      {"const C: u8 = 1", "expected `;` @cs"},
      {"macro_rules! m ( )", "expected `;` @cs"},
      {"m!()", "expected `;` @cs"},
      {"#[a b] fn f() {}", "unexpected token @1:5"},
      {"#[a = ] fn f() {}", "unexpected end of input, expected an expression @1:7"},
      {"#[] fn f() {}", "unexpected end of input, expected an attribute name @1:3"},
      {"pub(in) fn f() {}", "unexpected end of input, expected identifier @1:7"},
      {"fn f() {} }", "lex error: unexpected closing delimiter: `}`"},
      {"1", "expected an item @1:1"},
      {";", "expected an item @1:1"},
  };
  for (const Case& c : cases) {
    // The comparison covers message and position together, so a change to either one has to be
    // made in the table as well.
    EXPECT_EQ(parse_outcome(c.input, file), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace pellorin
