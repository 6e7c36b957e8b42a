// Nesting past the parser's limit is an error at the token where the limit is
// hit, never a stack overflow; long flat runs are no nesting at all.
#include <gtest/gtest.h>

#include <string>

#include "syntax_test_support.h"

namespace pellorin {
namespace {

// The final length is reserved up front, so the long inputs are built without regrowing. `n` must
// not be negative, because the cast would turn it into a huge size.
std::string repeat(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The same count serves the nested inputs, which must fail, and the flat ones, which must pass, so
// length alone cannot be what gets refused.
constexpr int deep = 100000;

Result<Unit> as_items(ParseCursor& c) { return parse_items(c); }

TEST(SyntaxDepth, DeepNestingIsAnErrorNotACrash) {
  struct Case {
    const char* name;
    std::string text;
    // Chooses the grammar: true parses the text as a run of items, false as one expression.
    bool items;
  };
  // Each row repeats one construct through which the grammar re-enters itself. Brackets are not
  // required for that: `-`, `return` or `a = ` nest one level per repeat with nothing to close.
  const Case cases[] = {
      {"parentheses", repeat("(", deep) + "1" + repeat(")", deep), false},
      {"blocks", repeat("{", deep) + repeat("}", deep), false},
      {"arrays", repeat("[", deep) + repeat("]", deep), false},
      {"negations", repeat("-", deep) + "1", false},
      {"references", repeat("& ", deep) + "x", false},
      {"derefs", repeat("*", deep) + "x", false},
      {"closures", repeat("|x| ", deep) + "x", false},
      {"returns", repeat("return ", deep), false},
      {"assignments", repeat("a = ", deep) + "b", false},
      {"prefix ranges", repeat(".. ", deep) + "x", false},
      {"ifs", repeat("if a { ", deep) + repeat("} ", deep), false},
      {"generic types", "x as " + repeat("V<", deep) + "u8" + repeat(">", deep), false},
      {"reference types", "x as " + repeat("&", deep) + "u8", false},
      {"pointer types", "x as " + repeat("*const ", deep) + "u8", false},
      {"patterns", "match x { " + repeat("S(", deep) + "a" + repeat(")", deep) + " => 1 }", false},
      {"reference patterns", "match x { " + repeat("&", deep) + "a => 1 }", false},
      {"unsafe attributes", "#[" + repeat("unsafe(", deep) + "a" + repeat(")", deep) + "] x", false},
      {"modules", repeat("mod m { ", deep) + repeat("} ", deep), true},
      {"functions", repeat("fn f() { ", deep) + repeat("} ", deep), true},
  };
  for (const Case& c : cases) {
    Lexed lexed = lex_source(c.text);
    // The lexer has to cope with the same depth, so that the error checked below is the parser's
    // own.
    ASSERT_FALSE(lexed.error) << c.name;
    // The two parse functions yield different result types, so each branch is reduced to outcome's
    // string before the conditional joins them.
    std::string result = c.items ? testing::outcome(parse_whole(lexed.tokens, as_items), lexed)
                                 : testing::outcome(parse_whole(lexed.tokens, parse_expression), lexed);
    // A failure reads `message @position`. Cutting at ` @` keeps the message, since the position
    // differs from row to row. If there is no ` @`, the whole text is compared, so an unexpected
    // `ok` still fails.
    EXPECT_EQ(result.substr(0, result.find(" @")), "this is nested too deeply") << c.name;
  }
}

TEST(SyntaxDepth, TheMessagePointsAtTheTokenWhereTheLimitIsHit) {
  Lexed lexed = lex_source(repeat("(", deep) + repeat(")", deep));
  Result<Expression> parsed = parse_whole(lexed.tokens, parse_expression);
  ASSERT_FALSE(parsed.ok());
  const SyntaxMessage& m = parsed.error().messages.front();
  EXPECT_EQ(m.start, m.end);
  const std::string at = testing::position_of(m.start, lexed);
  // `cs` stands for the call site, which would mean that the error had lost its token.
  EXPECT_NE(at, "cs");
  EXPECT_NE(at, "1:1");  // well inside, not at the first parenthesis
}

TEST(SyntaxDepth, WrittenCodeNestsFarLessThanTheLimit) {
  // These depths are a lower bound on the limit: 200 nested calls must pass, and so must 100
  // blocks that each nest through a `let` initialiser.
  const std::string nested = repeat("f(", 200) + "x" + repeat(")", 200);
  EXPECT_EQ(testing::parse_outcome(nested, parse_expression), "ok");
  const std::string blocks = repeat("{ let a = ", 100) + "1" + repeat("; a }", 100);
  EXPECT_EQ(testing::parse_outcome(blocks, parse_expression), "ok");
}

TEST(SyntaxDepth, FlatRunsDoNotCountAsNesting) {
  // In these inputs the repeated piece follows the previous one at the same level, as in `a + a +
  // a` or a chain of `else if`. A parser that recursed once per piece, or counted each as a level,
  // would fail here.
  const std::string cases[] = {
      "a" + repeat(" + a", deep),
      "a" + repeat(" && a || a", deep),
      "a" + repeat(".f(1)", deep),
      "a" + repeat("[0]", deep),
      "a" + repeat("?", deep),
      "a" + repeat(" as u8", deep),
      "if a { }" + repeat(" else if a { }", deep) + " else { }",
      "{ " + repeat("let a = 1; ", deep) + "a }",
      "match x { " + repeat("A | ", deep) + "B => 1 }",
      "[" + repeat("1, ", deep) + "]",
      "a::" + repeat("b::", deep) + "c",
      "#[a]" + repeat(" #[b]", deep) + " x",
      "x.0." + repeat(" 0.", deep) + " 0",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(testing::parse_outcome(text, parse_expression), "ok") << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace pellorin

namespace pellorin {
namespace {

// What macro forwarding builds: `inner` wrapped in `depth` invisible groups.
TokenStream invisibly_nested(int depth, const TokenStream& inner) {
  TokenStream out;
  std::vector<std::uint32_t> open;
  // Every group is opened before `inner` is appended, which puts the tokens inside the innermost
  // one. Using a loop keeps the construction itself from recursing at depth 100000.
  for (int i = 0; i < depth; ++i) open.push_back(out.open_group(Delimiter::Invisible, call_site));
  out.append(inner);
  // Groups close in reverse order of opening, innermost first, as the saved indices are popped
  // from the back.
  while (!open.empty()) {
    out.close_group(open.back());
    open.pop_back();
  }
  return out;
}

TEST(SyntaxDepth, ForwardedStatementsNestInvisiblyWithinTheLimit) {
  Lexed item = lex_source("pub fn f ( ) { }");
  // `block_of(2)` is a brace block holding `pub fn f ( ) { }` inside two invisible groups, the
  // shape of a statement forwarded twice.
  auto block_of = [&](int depth) {
    TokenStream body;
    std::uint32_t group = body.open_group(Delimiter::Brace, call_site);
    body.append(invisibly_nested(depth, item.tokens));
    body.close_group(group);
    return body;
  };
  // The stream is a temporary that ends with this statement; only the error is read from the
  // result afterwards.
  Result<Expression> deep_block = parse_whole(block_of(deep), parse_expression);
  ASSERT_FALSE(deep_block.ok());
  EXPECT_EQ(deep_block.error().messages.front().text, "this is nested too deeply");
  // Two levels must still parse, which shows that the failure above comes from the depth and not
  // from invisible groups around a statement.
  EXPECT_TRUE(parse_whole(block_of(2), parse_expression).ok());
}

}  // namespace
}  // namespace pellorin
