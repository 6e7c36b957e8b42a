// Block contents: `let` statements, items, expression statements under the
// statement rule, macro statements and lone `;`.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// let PatternNoTopAlt ( : Type )? ( = Expression ( else Block )? )? ;
bool let_statement(Parser& p, ParseCursor& c) {
  c.advance();
  if (!pattern(p, c)) return false;
  if (at_colon(c)) {
    skip(c, 1);
    if (!type(p, c)) return false;
  }
  if (at_lone_eq(c)) {
    skip(c, 1);
    ExprInfo init;
    if (!expression(p, c, no_restriction, init)) return false;
    if (eat_word(c, "else") && !block_expression(p, c)) return false;
  }
  return expect_op(p, c, ";");
}

// An interpolated statement or item (`$s:stmt`, `$i:item`) is read as the
// statements it holds; an interpolated expression stays an operand.
bool at_interpolated_statement(const ParseCursor& c) {
  if (!at_group(c, Delimiter::Invisible)) return false;
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  while (at_outer_attribute(inner)) {
    skip(inner, 1);
    inner.advance();
  }
  return at_word(inner, "let") || at_item_start(inner);
}

}  // namespace

bool statement(Parser& p, ParseCursor& c, bool& needs_end) {
  needs_end = false;
  if (eat_punct(c, ';')) return true;
  if (at_interpolated_statement(c)) {
    Nesting level(p, c);
    if (!level) return false;
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    if (!block_contents(p, inner, nullptr, nullptr)) return false;
    c.advance();
    eat_punct(c, ';');
    return true;
  }
  const std::uint32_t start = c.position();
  if (!outer_attributes(p, c)) return false;
  const Token* after = entry_at(c, 1);
  if (at_word(c, "super") && after && after->is_ident("let")) c.advance();  // `super let`
  if (at_word(c, "let")) return let_statement(p, c);
  if (at_item_start(c)) return item_after_attributes(p, c, ItemContext::statement);
  // The attributes belong to the expression: read it from the start again.
  c.set_position(start);
  ExprInfo info;
  if (!expression(p, c, stmt_expr | stmt_macro, info)) return false;
  if (eat_punct(c, ';')) return true;
  needs_end = !info.block_like;
  return true;
}

bool block_contents(Parser& p, ParseCursor& inner, std::vector<Statement>* statements,
                    TokenRange* inner_attributes_range) {
  const std::uint32_t attributes_begin = inner.position();
  if (!inner_attributes(p, inner)) return false;
  if (inner_attributes_range) *inner_attributes_range = inner.range_from(attributes_begin);
  while (!inner.at_end()) {
    const std::uint32_t start = inner.position();
    bool needs_end = false;
    if (!statement(p, inner, needs_end)) return false;
    if (statements) statements->push_back(Statement{inner.range_from(start)});
    if (needs_end && !inner.at_end()) return expect_op(p, inner, ";");
  }
  return true;
}

}  // namespace pellorin::grammar
