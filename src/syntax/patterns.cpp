// Patterns: alternatives, bindings, literals and ranges, references, tuples,
// slices, struct and tuple-struct patterns, paths and macros.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// The contents of `( .. )` or `[ .. ]`: patterns separated by `,`.
bool pattern_list(Parser& p, ParseCursor& c) {
  // The lambda goes back to `pattern`, so an element may hold alternatives of its own; an empty
  // group and a trailing `,` pass too, as in `()` or `(a, b,)`.
  return comma_separated_group(p, c, [&](ParseCursor& inner) { return pattern(p, inner); });
}

// Tells an open `..` from one with an end: in `[a, .., b]` the next token is `,`, so the answer is
// no and the `..` stands alone, while in `..5` the literal says yes. This only peeks; a yes
// commits the caller to `range_bound`, which may still fail.
bool at_range_bound(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  if (t->kind == TokenKind::Literal || t->is_punct('-') || t->is_punct('<') || at_path_sep(c)) return true;
  if (t->is_group(Delimiter::Invisible)) return true;
  if (t->is_ident("const")) return true;
  return is_path_segment(*t);
}

// -? Literal | Path | const Block
bool range_bound(Parser& p, ParseCursor& c) {
  const Token* t = current(c);
  if (t && t->is_punct('-')) {
    skip(c, 1);
    // Read again past the `-`, so that the literal test below sees the number and not the sign.
    t = current(c);
    if (!t || t->kind != TokenKind::Literal) return p.fail_at(c, "expected a literal");
  }
  if (!t) return p.fail_at(c, "expected a range end");
  if (t->kind == TokenKind::Literal || t->is_group(Delimiter::Invisible)) {
    c.advance();
    return true;
  }
  if (t->is_ident("const")) {
    c.advance();
    return block_expression(p, c);
  }
  if (!at_path_start(c)) return p.fail_at(c, "expected a range end");
  return path(p, c, PathStyle::expression);
}

// After a range's lower bound: `..= b`, `... b`, `.. b` or `..`.
bool range_rest(Parser& p, ParseCursor& c) {
  // The three-character spellings come first, since `..` would match their first two characters as
  // well. They demand an end, whereas `1..` may stop after the dots.
  if (at_op(c, "..=") || at_op(c, "...")) {
    skip(c, 3);
    return range_bound(p, c);
  }
  if (at_op(c, "..")) {
    skip(c, 2);
    return !at_range_bound(c) || range_bound(p, c);
  }
  return true;
}

// Field: OuterAttribute* ( ( Name | Index ) : Pattern | box? ref? mut? Name ) ; `..` last.
bool struct_pattern_fields(Parser& p, ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  while (!inner.at_end()) {
    if (!outer_attributes(p, inner)) return false;
    if (at_op(inner, "..")) {
      skip(inner, 2);
      // Nothing may follow the `..`, not even a comma: `S { a, .. }` passes and `S { .., a }`
      // fails at the `,`.
      if (!finish_group(p, inner)) return false;
      break;
    }
    const Token* t = current(inner);
    const Token* after = entry_at(inner, 1);
    // `x: p` and `0: p` have a key. The second cursor starts on the `:` itself, so the first `:`
    // of `x::` is not taken for the one after a key.
    const bool keyed = t && (is_name(*t) || t->kind == TokenKind::Literal) && after && after->is_punct(':') &&
                       !at_path_sep(ParseCursor(inner.stream(), inner.position() + 1, inner.end(), inner.scope()));
    if (keyed) {
      skip(inner, 2);
      if (!pattern(p, inner)) return false;
    } else {
      eat_word(inner, "box");
      eat_word(inner, "ref");
      eat_word(inner, "mut");
      const Token* name = current(inner);
      if (!name || !(is_name(*name) || name->kind == TokenKind::Literal)) {
        return p.fail_at(inner, "expected a field name");
      }
      inner.advance();
    }
    if (inner.at_end()) break;
    if (!expect_op(p, inner, ",")) return false;
  }
  c.advance();
  return true;
}

// ref? mut? Name ( @ Pattern )?
bool binding(Parser& p, ParseCursor& c) {
  if (!expect_name(p, c)) return false;
  if (at_punct(c, '@')) {
    skip(c, 1);
    // No top-level alternatives here: in `x @ 1 | 2` the binding takes `1` alone and the `|` is
    // left for the loop in `pattern`.
    return pattern_no_top_alt(p, c);
  }
  return true;
}

bool path_pattern(Parser& p, ParseCursor& c) {
  if (!path(p, c, PathStyle::expression)) return false;
  if (at_macro_bang(c)) {
    const Token* group = nullptr;
    return macro_group(p, c, group);
  }
  if (at_group(c, Delimiter::Parenthesis)) return pattern_list(p, c);
  if (at_group(c, Delimiter::Brace)) return struct_pattern_fields(p, c);
  // A bare path ends up here; `range_rest` accepts it as it is when no dots follow, and reads
  // `A::B..=A::C` as a range.
  return range_rest(p, c);
}

// A plain name is a binding (or a constant, which reads the same) unless a
// path, a call-like group, a brace group or a macro's `!` follows.
bool name_is_binding(const ParseCursor& c) {
  const ParseCursor rest(c.stream(), c.position() + 1, c.end(), c.scope());
  if (at_path_sep(rest) || at_group(rest, Delimiter::Parenthesis) || at_group(rest, Delimiter::Brace)) return false;
  return !(at_punct(rest, '!') && !at_op(rest, "!="));
}

}  // namespace

bool pattern(Parser& p, ParseCursor& c) {
  // Both this function and `pattern_no_top_alt` take a level, so each pair of parentheses costs
  // two: counted from zero, `((x))` reaches six.
  Nesting level(p, c);
  if (!level) return false;
  if (at_punct(c, '|') && !at_op(c, "||")) skip(c, 1);
  for (;;) {
    if (!pattern_no_top_alt(p, c)) return false;
    // `||` and `|=` do not separate alternatives: the pattern ends before them and they are left
    // to the caller.
    if (!at_punct(c, '|') || at_op(c, "||") || at_op(c, "|=")) return true;
    skip(c, 1);
  }
}

bool pattern_no_top_alt(Parser& p, ParseCursor& c) {
  Nesting level(p, c);
  if (!level) return false;
  const Token* t = current(c);
  if (!t) return p.fail_at(c, "expected a pattern");
  switch (t->kind) {
    case TokenKind::Literal:
      c.advance();
      return range_rest(p, c);
    case TokenKind::Group:
      switch (t->delimiter) {
        case Delimiter::Parenthesis:
        case Delimiter::Bracket:
          return pattern_list(p, c);
        case Delimiter::Invisible: {
          ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
          // The group must hold one complete pattern, alternatives included, with nothing left
          // over; only then does `c` step over it and look for fields or a range behind it.
          if (!pattern(p, inner) || !finish_group(p, inner)) return false;
          c.advance();
          // An interpolated path before a tuple struct's or a struct's fields.
          if (at_group(c, Delimiter::Parenthesis)) return pattern_list(p, c);
          if (at_group(c, Delimiter::Brace)) return struct_pattern_fields(p, c);
          return range_rest(p, c);
        }
        case Delimiter::Brace:
          return p.fail_at(c, "expected a pattern");
      }
      break;
    case TokenKind::Punct:
      if (t->is_punct('&')) {
        // Takes one `&` at a time, so the second one of `&&x` is met by the recursive call, at the
        // cost of another level. In `&a | b` the `b` stays outside the reference.
        skip(c, 1);  // `&&` is two reference patterns
        eat_word(c, "mut");
        return pattern_no_top_alt(p, c);
      }
      if (t->is_punct('-')) {
        skip(c, 1);
        const Token* lit = current(c);
        if (!lit || lit->kind != TokenKind::Literal) return p.fail_at(c, "expected a literal");
        c.advance();
        return range_rest(p, c);
      }
      if (at_op(c, "..=") || at_op(c, "...")) {
        skip(c, 3);
        return range_bound(p, c);
      }
      if (at_op(c, "..")) {
        skip(c, 2);  // a rest pattern, or `..b`
        return !at_range_bound(c) || range_bound(p, c);
      }
      if (t->is_punct('!')) {  // the never pattern
        skip(c, 1);
        return true;
      }
      if (t->is_punct('<') || at_path_sep(c)) return path_pattern(p, c);
      return p.fail_at(c, "expected a pattern");
    case TokenKind::Ident: {
      const std::string_view w = t->text;
      if (w == "_") {
        c.advance();
        return true;
      }
      if (w == "true" || w == "false") {
        c.advance();
        return range_rest(p, c);
      }
      if (w == "ref") {
        c.advance();
        eat_word(c, "mut");
        return binding(p, c);
      }
      if (w == "mut") {
        c.advance();
        if (eat_word(c, "ref")) eat_word(c, "mut");  // `mut ref x`, `mut ref mut x`
        return binding(p, c);
      }
      if (w == "box") {
        c.advance();
        return pattern_no_top_alt(p, c);
      }
      if (w == "const") {
        c.advance();
        if (!block_expression(p, c)) return false;
        return range_rest(p, c);
      }
      // A name goes this way even as the start of a range: for `A..=B`, `binding` consumes `A` and
      // `range_rest` the remainder. `a::b` and `S(x)` fail the second test and go on to
      // `path_pattern`.
      if (is_name(*t) && name_is_binding(c)) return binding(p, c) && range_rest(p, c);
      if (is_path_segment(*t)) return path_pattern(p, c);
      return p.fail_at(c, "expected a pattern");
    }
  }
  return p.fail_at(c, "expected a pattern");
}

}  // namespace pellorin::grammar
