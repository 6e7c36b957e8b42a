// The brace-carrying expressions: blocks, `if` chains, `match` with its arms,
// and closures.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// Arm: OuterAttribute* Pattern ( if Guard )? => Body, where a block-like body
// needs no `,`.
bool match_arms(Parser& p, ParseCursor& inner) {
  while (!inner.at_end()) {
    if (!outer_attributes(p, inner) || !pattern(p, inner)) return false;
    if (eat_word(inner, "if")) {
      ExprInfo guard;
      if (!expression(p, inner, no_restriction, guard)) return false;
    }
    if (inner.at_end() || at_punct(inner, ',')) {
      // `Err(!)`: an arm without a body, refused later unless it cannot be reached
      eat_punct(inner, ',');
      continue;
    }
    if (!expect_op(p, inner, "=>")) return false;
    ExprInfo body;
    if (!expression(p, inner, stmt_expr, body)) return false;
    if (inner.at_end()) break;
    if (eat_punct(inner, ',')) continue;
    if (!body.block_like) return expect_op(p, inner, ",");
  }
  return true;
}

}  // namespace

bool block_expression(Parser& p, ParseCursor& c) {
  const std::optional<std::uint32_t> braces = block_at(c);
  if (!braces) return expect_group(p, c, Delimiter::Brace);
  ParseCursor inner = ParseCursor::inside(c.stream(), *braces);
  if (!block_contents(p, inner, nullptr, nullptr)) return false;
  c.advance();
  return true;
}

// if Conditions Block ( else ( Block | if ... ) )?  -- the chain is a loop.
bool if_expression(Parser& p, ParseCursor& c) {
  for (;;) {
    c.advance();  // `if`
    ExprInfo condition;
    if (!expression(p, c, no_struct, condition) || !block_expression(p, c)) return false;
    if (!eat_word(c, "else")) return true;
    if (!at_word(c, "if")) return block_expression(p, c);
  }
}

bool match_expression(Parser& p, ParseCursor& c) {
  c.advance();  // `match`
  ExprInfo scrutinee;
  return expression(p, c, no_struct, scrutinee) && match_arms_group(p, c);
}

bool match_arms_group(Parser& p, ParseCursor& c) {
  if (!expect_group(p, c, Delimiter::Brace)) return false;
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (!inner_attributes(p, inner) || !match_arms(p, inner)) return false;
  c.advance();
  return true;
}

// for<..>? const? static? async? move? | Params | ( -> Type Block | Expression )
bool closure_expression(Parser& p, ParseCursor& c, unsigned restrictions) {
  if (at_word(c, "for")) {
    if (!for_lifetimes(p, c)) return false;
  }
  eat_word(c, "const");
  eat_word(c, "static");
  eat_word(c, "async");
  eat_word(c, "move");
  if (!at_punct(c, '|')) return expect_op(p, c, "|");
  skip(c, 1);
  for (;;) {
    if (eat_punct(c, '|')) break;
    if (!outer_attributes(p, c) || !pattern_no_top_alt(p, c)) return false;
    if (at_colon(c)) {
      skip(c, 1);
      if (!type(p, c)) return false;
    }
    if (eat_punct(c, '|')) break;
    if (!expect_op(p, c, ",")) return false;
  }
  if (eat_op(c, "->")) {
    return type(p, c, /*allow_plus=*/false) && block_expression(p, c);
  }
  ExprInfo body;
  return expression(p, c, restrictions & no_struct, body);
}

}  // namespace pellorin::grammar
