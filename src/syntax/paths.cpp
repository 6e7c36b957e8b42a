// Paths in their three shapes: expression paths (arguments only after `::`),
// type paths (`<` opens arguments; `Fn(A) -> B`), qualified paths
// (`<T as Trait>::x`), and generic argument lists.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

bool at_turbofish(const ParseCursor& c) {
  const Token* t = entry_at(c, 2);
  return at_path_sep(c) && t && t->is_punct('<');
}

// `( Type , ... ) ( -> Type )?` after a type path segment; `(..)` names the
// return type of a method in a bound.
bool parenthesized_args(Parser& p, ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (at_op(inner, "..") && !at_op(inner, "...") && !at_op(inner, "..=")) {
    skip(inner, 2);
    if (!inner.at_end()) return p.fail_at(inner, "expected `)`");
  }
  while (!inner.at_end()) {
    if (!type(p, inner)) return false;
    if (inner.at_end()) break;
    if (!expect_op(p, inner, ",")) return false;
  }
  c.advance();
  if (eat_op(c, "->")) return type(p, c, /*allow_plus=*/false);
  return true;
}

bool segment_arguments(Parser& p, ParseCursor& c, PathStyle style) {
  if (at_turbofish(c)) {
    skip(c, 2);
    return generic_args(p, c);
  }
  const Token* group = entry_at(c, 2);
  if (at_path_sep(c) && group && group->is_group(Delimiter::Parenthesis)) {
    skip(c, 2);  // `Fn::(A)`: refused later unless the trait takes them
    return parenthesized_args(p, c);
  }
  if (style != PathStyle::type) return true;
  // `x as u8 <= y` compares; `<`, `<<` and `<-` open arguments.
  if (at_punct(c, '<') && !at_op(c, "<=") && !at_op(c, "<<=")) return generic_args(p, c);
  if (at_group(c, Delimiter::Parenthesis)) return parenthesized_args(p, c);
  return true;
}

// Segment ( :: Segment )* with the arguments the style allows.
bool segments(Parser& p, ParseCursor& c, PathStyle style, int* count) {
  for (;;) {
    const Token* t = current(c);
    if (!t || !is_path_segment(*t)) return p.fail_at(c, "expected identifier");
    c.advance();
    if (count) ++*count;
    if (!segment_arguments(p, c, style)) return false;
    if (!at_path_sep(c)) return true;
    const Token* after = entry_at(c, 2);
    if (!after || !is_path_segment(*after)) return true;  // `a::*`, `a::{..}` belong to a use tree
    skip(c, 2);
  }
}

}  // namespace

bool at_path_start(const ParseCursor& c) {
  const Token* t = current(c);
  return t && (is_path_segment(*t) || t->is_punct('<') || at_path_sep(c));
}

bool path(Parser& p, ParseCursor& c, PathStyle style) {
  if (at_punct(c, '<')) return qualified_path(p, c, style);
  eat_op(c, "::");
  return segments(p, c, style, nullptr);
}

bool path_counting(Parser& p, ParseCursor& c, PathStyle style, int& count) {
  count = 0;
  if (at_punct(c, '<')) {
    count = 2;
    return qualified_path(p, c, style);
  }
  if (eat_op(c, "::")) count = 1;
  return segments(p, c, style, &count);
}

// < Type ( as TypePath )? > ( :: Segment )+
bool qualified_path(Parser& p, ParseCursor& c, PathStyle style) {
  skip(c, 1);
  if (!type(p, c)) return false;
  if (eat_word(c, "as")) {
    if (!path(p, c, PathStyle::type)) return false;
  }
  if (!eat_punct(c, '>')) return p.fail_at(c, "expected `>`");
  if (!expect_op(p, c, "::")) return false;
  return segments(p, c, style, nullptr);
}

bool simple_path(Parser& p, ParseCursor& c) {
  eat_op(c, "::");
  for (;;) {
    const Token* t = current(c);
    if (!t || !is_path_segment(*t)) return p.fail_at(c, "expected identifier");
    c.advance();
    const Token* after = entry_at(c, 2);
    if (!at_path_sep(c) || !after || !is_path_segment(*after)) return true;
    skip(c, 2);
  }
}

namespace {

bool const_argument(Parser& p, ParseCursor& c) {
  if (at_group(c, Delimiter::Brace)) return block_expression(p, c);
  if (eat_punct(c, '-')) {
    const Token* t = current(c);
    if (!t || t->kind != TokenKind::Literal) return p.fail_at(c, "expected a literal");
  }
  c.advance();
  return true;
}

bool at_const_argument(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  return t->kind == TokenKind::Literal || t->is_punct('-') || t->is_group(Delimiter::Brace) ||
         t->is_ident("true") || t->is_ident("false");
}

// `= Type-or-const` or `: Bounds` after an associated item's name.
bool binding_rest(Parser& p, ParseCursor& c) {
  if (at_colon(c)) {
    skip(c, 1);
    return !can_begin_bound(c) || type_bounds(p, c);
  }
  skip(c, 1);  // `=`
  if (at_const_argument(c)) return const_argument(p, c);
  return type(p, c);
}

// Lifetime | Type | const argument | Name GenericArgs? ( = Type | : Bounds )
bool generic_arg(Parser& p, ParseCursor& c) {
  if (at_lifetime(c)) {
    skip(c, 2);
    if (!at_punct(c, '+')) return true;
    skip(c, 1);  // `Box<'a + Trait>`: bounds of a trait object
    return !can_begin_bound(c) || type_bounds(p, c);
  }
  if (at_const_argument(c)) return const_argument(p, c);
  TypeInfo info;
  if (!type(p, c, /*allow_plus=*/true, &info)) return false;
  if (info.single_segment && (at_colon(c) || at_lone_eq(c))) return binding_rest(p, c);
  return true;
}

}  // namespace

bool generic_args(Parser& p, ParseCursor& c) {
  skip(c, 1);  // `<`
  for (;;) {
    if (eat_punct(c, '>')) return true;
    if (!generic_arg(p, c)) return false;
    if (eat_punct(c, '>')) return true;
    if (!expect_op(p, c, ",")) return false;
  }
}

bool at_macro_bang(const ParseCursor& c) { return at_punct(c, '!') && !at_op(c, "!="); }

bool macro_delimited_group(Parser& p, ParseCursor& c, const Token*& group) {
  group = current(c);
  if (!group || !group->is_group() || group->is_group(Delimiter::Invisible)) {
    return p.fail_at(c, "expected `(`, `[` or `{`");
  }
  c.advance();
  return true;
}

bool macro_group(Parser& p, ParseCursor& c, const Token*& group) {
  skip(c, 1);
  return macro_delimited_group(p, c, group);
}

}  // namespace pellorin::grammar
