// Types in every form, and the bounds of `impl`, `dyn` and generic
// parameters.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// `T: A += B` splits `+=` like the compiler does, so any `+` continues a list.
bool at_plus(const ParseCursor& c) { return at_punct(c, '+'); }

// After a bound-like type: `+ Bound ...` when a list is allowed here.
bool more_bounds(Parser& p, ParseCursor& c, bool allow_plus) {
  // `A + B` goes on into type_bounds, and `A +` with no bound after it is accepted with the `+`
  // consumed. When `allow_plus` is false the `+` stays unread for the caller, as in `&A + B`,
  // where the reference ends after `A`.
  if (!allow_plus || !at_plus(c)) return true;
  skip(c, 1);
  return !can_begin_bound(c) || type_bounds(p, c);
}

// `( )`, `( T )`, `( T , )`, `( A , B )`.
bool parenthesized_type(Parser& p, ParseCursor& c, bool allow_plus) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  // `tuple` is true for `()` and after any comma, so `(A,)` and `(A, B)` end at the parenthesis.
  // `(A)` leaves it false: that is just a type in parentheses, and `(A) + B` can go on as a bound
  // list.
  bool tuple = inner.at_end();
  while (!inner.at_end()) {
    if (!type(p, inner)) return false;
    if (inner.at_end()) break;
    if (!expect_op(p, inner, ",")) return false;
    tuple = true;
  }
  c.advance();
  return tuple || more_bounds(p, c, allow_plus);
}

// `[ T ]`, `[ T ; N ]`.
bool bracketed_type(Parser& p, ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (!type(p, inner)) return false;
  if (eat_punct(inner, ';')) {
    ExprInfo length;
    if (!expression(p, inner, no_restriction, length)) return false;
  }
  if (!finish_group(p, inner)) return false;
  c.advance();
  return true;
}

// OuterAttribute* ( Name : )? ( Type | ... ); patterns and `self` are
// refused later, not by the grammar.
bool fn_pointer_param(Parser& p, ParseCursor& c) {
  if (!outer_attributes(p, c)) return false;
  std::uint32_t self_length = 0;
  if (self_param_length(c, self_length)) {
    skip(c, self_length);
    if (!at_colon(c)) return true;
    skip(c, 1);
    return type(p, c);
  }
  if (has_pattern(c)) {
    if (!pattern_no_top_alt(p, c)) return false;
    if (!at_colon(c)) return expect_op(p, c, ":");
    skip(c, 1);
  }
  if (at_op(c, "...")) {
    skip(c, 3);
    return true;
  }
  return type(p, c);
}

// unsafe? ( extern Abi? )? fn ( Params ) ( -> Type )?
bool function_pointer(Parser& p, ParseCursor& c) {
  eat_word(c, "unsafe");
  if (eat_word(c, "extern")) {
    const Token* abi = current(c);
    if (abi && abi->kind == TokenKind::Literal) c.advance();
  }
  if (!expect_word(p, c, "fn")) return false;
  if (!expect_group(p, c, Delimiter::Parenthesis)) return false;
  if (!comma_separated_group(p, c, [&](ParseCursor& inner) { return fn_pointer_param(p, inner); })) return false;
  // The return type takes no bound list: in `fn() -> A + B` the `+` is left to whoever asked for
  // the function pointer.
  if (eat_op(c, "->")) return type(p, c, /*allow_plus=*/false);
  return true;
}

// One word is enough to decide, and function_pointer then insists on `fn`. `type` has to try
// `unsafe<'a>` binders before this test, since `unsafe` alone already matches.
bool at_fn_pointer(const ParseCursor& c) {
  return at_word(c, "fn") || at_word(c, "unsafe") || at_word(c, "extern");
}

// `dyn` before 2018 is a name: `dyn::x`, `dyn<T>`, or `dyn` followed by
// nothing a bound could start with.
bool dyn_is_name(const ParseCursor& c) {
  const ParseCursor rest(c.stream(), c.position() + 1, c.end(), c.scope());
  if (rest.at_end() || at_punct(rest, '<') || at_path_sep(rest)) return true;
  // A `!` after `dyn` has two readings: with a group behind it `dyn` names a macro; otherwise, as
  // in `dyn !A`, the `!` is a bound modifier and can_begin_bound lets it through.
  const Token* group = entry_at(rest, 1);
  if (at_punct(rest, '!') && group && group->is_group()) return true;  // `dyn!( .. )`
  return !can_begin_bound(rest);
}

// A path type, or a macro in type position, or a bare trait object list.
bool path_type(Parser& p, ParseCursor& c, bool allow_plus, TypeInfo* info) {
  int count = 0;
  if (!path_counting(p, c, PathStyle::type, count)) return false;
  // A macro call is the whole type, so it takes no `+` list here and leaves `single_segment` at
  // the false that `type` set.
  if (at_macro_bang(c)) {
    const Token* group = nullptr;
    return macro_group(p, c, group);
  }
  if (info) info->single_segment = count == 1;
  return more_bounds(p, c, allow_plus);
}

bool one_bound(Parser& p, ParseCursor& c);

}  // namespace

bool lifetime(Parser& p, ParseCursor& c) {
  if (!at_lifetime(c)) return p.fail_at(c, "expected a lifetime");
  skip(c, 2);
  return true;
}

bool type(Parser& p, ParseCursor& c, bool allow_plus, TypeInfo* info) {
  // Tuples, slices, references and pointers come back through here, so each level of a nested type
  // passes this check, and the parse fails when it refuses.
  Nesting level(p, c);
  if (!level) return false;
  // Cleared up front, so it can only become true through path_type; `&A` or `(A)` leaves it false.
  if (info) info->single_segment = false;
  const Token* t = current(c);
  if (!t) return p.fail_at(c, "expected a type");
  switch (t->kind) {
    case TokenKind::Literal:
      return p.fail_at(c, "expected a type");
    case TokenKind::Group:
      switch (t->delimiter) {
        case Delimiter::Parenthesis: return parenthesized_type(p, c, allow_plus);
        case Delimiter::Bracket: return bracketed_type(p, c);
        case Delimiter::Invisible: {
          ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
          if (!type(p, inner) || !finish_group(p, inner)) return false;
          c.advance();
          return more_bounds(p, c, allow_plus);
        }
        case Delimiter::Brace: return p.fail_at(c, "expected a type");
      }
      break;
    case TokenKind::Punct:
      if (t->is_punct('!')) {
        skip(c, 1);
        return true;
      }
      if (t->is_punct('&')) {
        skip(c, 1);  // `&&` is two references
        if (at_lifetime(c)) skip(c, 2);
        const Token* after = entry_at(c, 1);
        // `pin` is also an ordinary name: `&pin mut T` is a pinned reference, while `&pin` or
        // `&pin::T` refers to a path starting with `pin`, so the word after it decides.
        if (at_word(c, "pin") && after && (after->is_ident("mut") || after->is_ident("const"))) {
          skip(c, 2);  // `&pin mut T`, `&pin const T`
        } else {
          eat_word(c, "mut");
        }
        return type(p, c, /*allow_plus=*/false);
      }
      if (t->is_punct('*')) {
        skip(c, 1);
        if (!eat_word(c, "const") && !eat_word(c, "mut")) return p.fail_at(c, "expected `const` or `mut`");
        return type(p, c, /*allow_plus=*/false);
      }
      if (t->is_punct('<') || at_path_sep(c)) return path_type(p, c, allow_plus, info);
      if (t->is_punct('?') || at_lifetime(c)) return allow_plus ? type_bounds(p, c) : one_bound(p, c);
      return p.fail_at(c, "expected a type");
    case TokenKind::Ident:
      if (t->is_ident("_")) {
        c.advance();
        return true;
      }
      if (t->is_ident("unsafe") && entry_at(c, 1) && entry_at(c, 1)->is_punct('<')) {
        c.advance();  // `unsafe<'a> &'a T`
        return generic_params(p, c) && type(p, c, allow_plus);
      }
      if (at_fn_pointer(c)) return function_pointer(p, c);
      if (t->is_ident("for")) {
        if (!for_lifetimes(p, c)) return false;
        // After `for<'a>` either a function pointer or a trait path may stand; the path gets no
        // `info`, so it isn't reported as a single segment.
        if (at_fn_pointer(c)) return function_pointer(p, c);
        return path_type(p, c, allow_plus, nullptr);
      }
      // `dyn` used as a name fails this test and reaches the path branch below, where
      // is_path_segment accepts it as an edition keyword.
      if (t->is_ident("impl") || (t->is_ident("dyn") && !dyn_is_name(c))) {
        c.advance();
        if (!can_begin_bound(c)) return true;  // `impl` alone is refused later, not by the grammar
        return allow_plus ? type_bounds(p, c) : one_bound(p, c);
      }
      if (is_path_segment(*t)) return path_type(p, c, allow_plus, info);
      return p.fail_at(c, "expected a type");
  }
  return p.fail_at(c, "expected a type");
}

// type_bounds and more_bounds ask this after a `+`, so it decides between another bound and a
// trailing `+`. It must agree with what one_bound reads: a start missing here would end the list
// early. A brace is not a start, so in `impl A + {` the list stops before the brace.
bool can_begin_bound(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  if (at_lifetime(c) || at_path_sep(c)) return true;
  if (t->is_punct('?') || t->is_punct('~') || t->is_punct('!') || t->is_punct('<')) return true;
  if (t->is_group(Delimiter::Parenthesis) || t->is_group(Delimiter::Bracket) || t->is_group(Delimiter::Invisible)) {
    return true;
  }
  return t->is_ident() && (is_path_segment(*t) || t->is_ident("for") || t->is_ident("const") ||
                           t->is_ident("async") || t->is_ident("use"));
}

namespace {

// use < ( Lifetime | Name | Self ) , ... >
bool use_bound(Parser& p, ParseCursor& c) {
  c.advance();
  if (!at_punct(c, '<')) return expect_op(p, c, "<");
  skip(c, 1);
  for (;;) {
    // Tested before an entry is read, so `use<>` and a trailing comma as in `use<'a, T,>` both end
    // here.
    if (eat_punct(c, '>')) return true;
    if (at_lifetime(c)) {
      skip(c, 2);
    } else if (at_ident(c)) {
      c.advance();
    } else {
      return p.fail_at(c, "expected a lifetime or a type parameter");
    }
    if (eat_punct(c, '>')) return true;
    if (!expect_op(p, c, ",")) return false;
  }
}

// Lifetime | use<..> | ( Bound ) | modifiers* TypePath
bool one_bound(Parser& p, ParseCursor& c) {
  Nesting level(p, c);
  if (!level) return false;
  if (at_lifetime(c)) return lifetime(p, c);
  if (at_word(c, "use")) return use_bound(p, c);
  if (at_group(c, Delimiter::Parenthesis) || at_group(c, Delimiter::Invisible)) {
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    if (!type_bounds(p, inner) || !finish_group(p, inner)) return false;
    c.advance();
    return true;
  }
  // Modifiers are taken in any order and number, and each turn consumes at least one token, so the
  // loop ends at the first token that isn't one. In `for<'a> ?A` the binder and the `?` are one
  // turn each, and the path is read after the loop.
  for (;;) {
    if (at_word(c, "for")) {
      if (!for_lifetimes(p, c)) return false;
      continue;
    }
    if (at_punct(c, '~') || at_punct(c, '?') || at_punct(c, '!')) {
      skip(c, 1);
      continue;
    }
    if (at_group(c, Delimiter::Bracket)) {  // `[const]`
      c.advance();
      continue;
    }
    // `const Trait`, `async Fn()`; but `async::Trait` names a path before 2018.
    const Token* after = entry_at(c, 1);
    if ((at_word(c, "const") || at_word(c, "async")) && after && !after->is_punct(':')) {
      c.advance();
      continue;
    }
    break;
  }
  int count = 0;
  return path_counting(p, c, PathStyle::type, count);
}

}  // namespace

bool type_bounds(Parser& p, ParseCursor& c) {
  // At least one bound is required. `A + 'b +` reads `A`, then `'b`, and returns true with the
  // last `+` consumed.
  for (;;) {
    if (!one_bound(p, c)) return false;
    if (!at_plus(c)) return true;
    skip(c, 1);
    if (!can_begin_bound(c)) return true;  // a trailing `+`
  }
}

bool for_lifetimes(Parser& p, ParseCursor& c) {
  c.advance();  // `for`
  if (!at_punct(c, '<')) return expect_op(p, c, "<");
  return generic_params(p, c);
}

}  // namespace pellorin::grammar
