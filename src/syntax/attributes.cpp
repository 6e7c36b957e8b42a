// Outer and inner attributes, and visibility.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// Attr: unsafe ( Attr ) | SimplePath ( DelimTokenTree | = Expression )?
// Segments may be keywords here (`#[crate_type]` is not, but `#[self::x]`
// style tools paths are), so any identifier serves.
bool attribute_contents(Parser& p, ParseCursor& inner) {
  Nesting level(p, inner);
  if (!level) return false;
  const Token* after = entry_at(inner, 1);
  if (at_word(inner, "unsafe") && after && after->is_group(Delimiter::Parenthesis)) {
    inner.advance();
    ParseCursor wrapped = ParseCursor::inside(inner.stream(), inner.position());
    if (!attribute_contents(p, wrapped)) return false;
    inner.advance();
    return finish_group(p, inner);
  }
  if (at_group(inner, Delimiter::Invisible)) {  // an interpolated `$m:meta`
    ParseCursor meta = ParseCursor::inside(inner.stream(), inner.position());
    if (!attribute_contents(p, meta)) return false;
    inner.advance();
    return finish_group(p, inner);
  }
  eat_op(inner, "::");
  for (;;) {
    if (!at_ident(inner)) return p.fail_at(inner, "expected an attribute name");
    inner.advance();
    if (!eat_op(inner, "::")) break;
  }
  if (inner.at_end()) return true;
  if (at_lone_eq(inner)) {
    skip(inner, 1);
    ExprInfo value;
    if (!expression(p, inner, no_restriction, value)) return false;
  } else if (current(inner)->is_group()) {
    inner.advance();
  }
  return finish_group(p, inner);
}

bool attribute_group(Parser& p, ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (!attribute_contents(p, inner)) return false;
  c.advance();
  return true;
}

}  // namespace

bool at_outer_attribute(const ParseCursor& c) {
  const Token* group = entry_at(c, 1);
  return at_punct(c, '#') && group && group->is_group(Delimiter::Bracket);
}

bool at_inner_attribute(const ParseCursor& c) {
  const Token* bang = entry_at(c, 1);
  const Token* group = entry_at(c, 2);
  return at_punct(c, '#') && bang && bang->is_punct('!') && group && group->is_group(Delimiter::Bracket);
}

bool outer_attributes(Parser& p, ParseCursor& c) {
  while (at_outer_attribute(c)) {
    skip(c, 1);
    if (!attribute_group(p, c)) return false;
  }
  return true;
}

bool inner_attributes(Parser& p, ParseCursor& c) {
  while (at_inner_attribute(c)) {
    skip(c, 2);
    if (!attribute_group(p, c)) return false;
  }
  return true;
}

// pub ( ( crate | self | super ) | ( in SimplePath ) )?  -- a parenthesis that
// holds anything else is not the visibility's (a tuple field's type).
bool visibility(Parser& p, ParseCursor& c) {
  if (at_group(c, Delimiter::Invisible)) {
    // An interpolated visibility, possibly empty.
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    if (!inner.at_end() && !at_word(inner, "pub")) return true;
    if (!visibility(p, inner)) return false;
    if (!inner.at_end()) return true;  // not a visibility after all: leave it
    c.advance();
    return true;
  }
  if (!eat_word(c, "pub")) return true;
  if (!at_group(c, Delimiter::Parenthesis)) return true;
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  const Token* first = current(inner);
  if (!first) return true;
  if (first->is_ident("crate") || first->is_ident("self") || first->is_ident("super")) {
    ParseCursor rest = inner;
    rest.advance();
    if (!rest.at_end()) return true;
    c.advance();
    return true;
  }
  if (!first->is_ident("in")) return true;
  inner.advance();
  if (!simple_path(p, inner)) return false;
  if (!finish_group(p, inner)) return false;
  c.advance();
  return true;
}

}  // namespace pellorin::grammar
