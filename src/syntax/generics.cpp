// Generic parameter lists and where-clauses.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// ( Lifetime + )* Lifetime?
bool lifetime_bounds(Parser& p, ParseCursor& c) {
  // Both an empty list and a trailing `+` are accepted: `'a: 'b +` leaves the loop when no
  // lifetime follows.
  while (at_lifetime(c)) {
    if (!lifetime(p, c)) return false;
    if (!at_punct(c, '+')) return true;
    skip(c, 1);
  }
  return true;
}

// A const parameter's default: a block, a literal (maybe negative) or a name.
bool const_default(Parser& p, ParseCursor& c) {
  if (at_group(c, Delimiter::Brace)) return block_expression(p, c);
  const Token* t = current(c);
  if (t && t->is_punct('-')) {
    skip(c, 1);
    t = current(c);
    // Only a literal may follow the minus, so `-1` passes and `-N` is refused.
    if (!t || t->kind != TokenKind::Literal) return p.fail_at(c, "expected a literal");
  }
  if (t && (t->kind == TokenKind::Literal || t->is_ident("true") || t->is_ident("false"))) {
    c.advance();
    return true;
  }
  // A named constant is read through the type parser, which covers paths as well as single names.
  return type(p, c);
}

// OuterAttribute* ( Lifetime ( : LifetimeBounds )? | const Name : Type ( = Default )?
//                 | Name ( : Bounds? )? ( = Type )? )
bool generic_param(Parser& p, ParseCursor& c) {
  if (!outer_attributes(p, c)) return false;
  if (at_lifetime(c)) {
    // A lifetime is two tokens, the quote and its name.
    skip(c, 2);
    if (!at_colon(c)) return true;
    skip(c, 1);
    return lifetime_bounds(p, c);
  }
  if (eat_word(c, "const")) {
    if (!expect_name(p, c)) return false;
    if (!at_colon(c)) return expect_op(p, c, ":");
    skip(c, 1);
    if (!type(p, c)) return false;
    if (!at_lone_eq(c)) return true;
    skip(c, 1);
    return const_default(p, c);
  }
  const Token* name = current(c);
  if (!name || !is_name(*name)) return p.fail_at(c, "expected a generic parameter");
  c.advance();
  if (at_colon(c)) {
    skip(c, 1);
    // Bounds may be absent after the colon, so `T:` alone is accepted.
    if (can_begin_bound(c) && !type_bounds(p, c)) return false;
  }
  if (!at_lone_eq(c)) return true;
  skip(c, 1);
  return type(p, c);
}

}  // namespace

bool generic_params(Parser& p, ParseCursor& c) {
  // The caller must already stand at `<`; it is skipped unchecked.
  skip(c, 1);  // `<`
  for (;;) {
    // Tested before each parameter to accept `<>` and a trailing comma as in `<T,>`; the test
    // after the parameter closes a list such as `<T>`.
    if (eat_punct(c, '>')) return true;
    if (!generic_param(p, c)) return false;
    if (eat_punct(c, '>')) return true;
    if (!expect_op(p, c, ",")) return false;
  }
}

// where ( Predicate , )* Predicate?
//   Predicate: Lifetime : LifetimeBounds | ForLifetimes? Type : Bounds? | Type = Type
bool where_clause(Parser& p, ParseCursor& c) {
  if (!eat_word(c, "where")) return true;
  for (;;) {
    if (at_lifetime(c)) {
      skip(c, 2);
      if (!at_colon(c)) return expect_op(p, c, ":");
      skip(c, 1);
      if (!lifetime_bounds(p, c)) return false;
    } else if (can_begin_type(c)) {
      const Token* after = entry_at(c, 1);
      // A leading `for<'a>` is read here as the predicate's own binder, and the type it applies to
      // follows, as in `for<'a> F: Fn(&'a u8)`.
      if (at_word(c, "for") && after && after->is_punct('<') && !for_lifetimes(p, c)) return false;
      if (!type(p, c)) return false;
      if (at_colon(c)) {
        skip(c, 1);
        if (can_begin_bound(c) && !type_bounds(p, c)) return false;
      } else if (at_op(c, "==") || at_lone_eq(c)) {
        // Both spellings of equality are taken, so the skip must match: two tokens for `==`, one
        // for `=`.
        skip(c, at_op(c, "==") ? 2 : 1);
        if (!type(p, c)) return false;
      } else {
        return expect_op(p, c, ":");
      }
    } else {
      // Nothing here starts a predicate, so the clause is over. This accepts an empty `where` and
      // a trailing comma, and leaves the body or `;` to the caller.
      return true;
    }
    // Without a comma no further predicate is tried; a stray token is left for the caller to
    // refuse.
    if (!eat_punct(c, ',')) return true;
  }
}

}  // namespace pellorin::grammar
