// Expression atoms: literals, paths (with macro calls and struct literals),
// groups, labels and the keyword-led forms.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// The second field marks an expression that can end without a separator; match_arms, for one, then
// asks for no `,` after the body.
ExprInfo block_like(ExpressionKind kind) { return ExprInfo{kind, true}; }

// `[ ]`, `[ a , b , ]`, `[ e ; n ]`.
bool array(Parser& p, ParseCursor& c) {
  // The outer cursor stays on the group while a second one reads the contents, and advances only
  // when they are accepted. The other group readers here work the same way.
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  bool first = true;
  while (!inner.at_end()) {
    ExprInfo element;
    if (!expression(p, inner, no_restriction, element)) return false;
    if (inner.at_end()) break;
    // The `;` of the repeat form counts only after the first element. In `[a, b; 3]`, first is
    // already false after the comma, so the `;` is refused with a demand for `,`.
    if (first && eat_punct(inner, ';')) {
      ExprInfo count;
      if (!expression(p, inner, no_restriction, count)) return false;
      if (!finish_group(p, inner)) return false;
      break;
    }
    if (!expect_op(p, inner, ",")) return false;
    first = false;
  }
  c.advance();
  return true;
}

// An invisible group is one operand, whatever it holds; an interpolated path
// may still name a struct literal's type.
bool invisible_group(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  ExprInfo contents;
  // Restrictions from outside do not apply within the group, because its bounds already settle
  // where the operand ends.
  if (!expression(p, inner, no_restriction, contents) || !finish_group(p, inner)) return false;
  c.advance();
  // The kind becomes Other even for a path, while block_like is passed on from the contents.
  info = ExprInfo{ExpressionKind::Other, contents.block_like};
  // With a path in the group, `$p { a: 1 }` reads as a struct literal. Under no_struct, as in `if
  // $p { }`, the braces are left for the block that must follow.
  if (contents.kind == ExpressionKind::Path && !(restrictions & no_struct) && at_group(c, Delimiter::Brace)) {
    ParseCursor fields = ParseCursor::inside(c.stream(), c.position());
    if (!struct_literal_fields(p, fields)) return false;
    c.advance();
  }
  return true;
}

// Does the brace group after a contextual word (`try`, `gen`) read as struct
// fields (`{ a: 1 }`, `{ a, b }`, `{ ..x }`) rather than as a block?
bool looks_like_struct_fields(const ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (at_op(inner, "..")) return true;
  // Braces that are empty or hold a lone name, `{ a }`, are not taken as fields and so read as a
  // block.
  if (!at_ident(inner)) return false;
  ParseCursor after = inner;
  after.advance();
  return at_colon(after) || at_punct(after, ',');
}

// A path, then a macro call's group or a struct literal's fields.
bool path_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  if (!path(p, c, PathStyle::expression)) return false;
  // The macro test comes before the brace test. In statement position `m! { }` is block-like and
  // `m!( )` is not, so the delimiter of the call decides.
  if (at_macro_bang(c)) {
    const Token* group = nullptr;
    if (!macro_group(p, c, group)) return false;
    info = ExprInfo{ExpressionKind::Other, (restrictions & stmt_macro) && group->is_group(Delimiter::Brace)};
    return true;
  }
  // In `if x { }` the condition is read under no_struct, so the path ends at `x` and the braces
  // remain for the block.
  if (!(restrictions & no_struct) && at_group(c, Delimiter::Brace)) {
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    if (!struct_literal_fields(p, inner)) return false;
    c.advance();
    info = {};
    return true;
  }
  info = ExprInfo{ExpressionKind::Path, false};
  return true;
}

// `return`, `yield`, `become`, `do yeet`, and `break` after its label: an
// operand when one follows.
bool optional_operand(Parser& p, ParseCursor& c, unsigned restrictions) {
  // Before a `,`, a `;` or the end of input nothing can begin an expression, and the keyword
  // stands alone.
  if (!can_begin_expression(c)) return true;
  // In `if return { }` the braces are the block of the `if`, not an operand of `return`.
  if ((restrictions & no_struct) && at_group(c, Delimiter::Brace)) return true;
  ExprInfo operand;
  return expression(p, c, restrictions & no_struct, operand);
}

// The caller has checked that the word is `loop`, `while` or `for`; whatever is not one of the
// first two is taken as `for`. Conditions and iterables are read under no_struct so that the
// loop's body is not mistaken for struct fields.
bool loop_expression(Parser& p, ParseCursor& c) {
  if (eat_word(c, "loop")) return block_expression(p, c);
  if (eat_word(c, "while")) {
    ExprInfo condition;
    return expression(p, c, no_struct, condition) && block_expression(p, c);
  }
  c.advance();  // `for`
  ExprInfo iterable;
  return pattern(p, c) && expect_word(p, c, "in") && expression(p, c, no_struct, iterable) &&
         block_expression(p, c);
}

bool let_expression(Parser& p, ParseCursor& c, unsigned restrictions) {
  c.advance();
  if (!pattern(p, c)) return false;
  if (!at_lone_eq(c)) return expect_op(p, c, "=");
  skip(c, 1);
  // The scrutinee binds tighter than `&&`, so that let-chains read as chains.
  ExprInfo scrutinee;
  // In `let Some(x) = a && b` the scrutinee is `a`, and `&& b` is left for the caller to continue
  // with.
  return expression_bp(p, c, Precedence::compare, restrictions & no_struct, scrutinee);
}

// Accepts null, since the word before it may be the last token.
bool is_closure_head(const Token* t) {
  return t && (t->is_punct('|') || t->is_ident("move") || t->is_ident("async") || t->is_ident("static"));
}

// Runs from the specific forms to the general one: each keyword is tried before the path test near
// the end, which takes ordinary names. The caller guarantees that an identifier is current and
// that info holds its defaults, which branches such as `true` or `return` leave untouched.
bool word_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  const Token& t = *current(c);
  const std::string_view w = t.text;
  const Token* after = next_tree(c);
  if (w == "true" || w == "false" || w == "_") {
    c.advance();
    return true;
  }
  if (w == "if") {
    info = block_like(ExpressionKind::BlockLike);
    return if_expression(p, c);
  }
  if (w == "match") {
    info = block_like(ExpressionKind::BlockLike);
    return match_expression(p, c);
  }
  // Has to precede the loop test: `for<'a> |x| x` is a closure with a binder, while `for x in y {
  // }` is a loop.
  if (w == "for" && after && after->is_punct('<')) return closure_expression(p, c, restrictions);
  if (w == "loop" || w == "while" || w == "for") {
    info = block_like(ExpressionKind::BlockLike);
    return loop_expression(p, c);
  }
  if (w == "unsafe") {
    c.advance();
    info = block_like(ExpressionKind::BlockLike);
    return block_expression(p, c);
  }
  if (w == "const") {
    if (is_block_tree(c, after)) {
      c.advance();
      info = block_like(ExpressionKind::BlockLike);
      return block_expression(p, c);
    }
    // `const` begins an expression either as a block or as a closure; here, anything else after it
    // is an error.
    if (is_closure_head(after)) return closure_expression(p, c, restrictions);
    return p.fail_at(c, "expected an expression");
  }
  if (w == "async") {
    // The third entry is looked up only when the second is not a group, because the look-ahead is
    // meant for word sequences such as `async move {`.
    const Token* third = after && !after->is_group() ? entry_at(c, 2) : nullptr;
    if (is_block_tree(c, after)) {
      skip(c, 1);
      // An async block has the BlockLike kind but is not block-like at its end: as a match arm's
      // body it needs a `,` before the next arm.
      info = ExprInfo{ExpressionKind::BlockLike, false};
      return block_expression(p, c);
    }
    if (after && (after->is_ident("move") || after->is_ident("gen")) && is_block_tree(c, third)) {
      skip(c, 2);
      info = ExprInfo{ExpressionKind::BlockLike, false};
      return block_expression(p, c);
    }
    // Covers `async gen move { }`. The braces are not tested beforehand, so block_expression
    // reports it if they are missing.
    if (after && after->is_ident("gen") && third && third->is_ident("move")) {
      skip(c, 3);
      info = ExprInfo{ExpressionKind::BlockLike, false};
      return block_expression(p, c);
    }
    if (is_closure_head(after)) return closure_expression(p, c, restrictions);
    return path_expression(p, c, restrictions, info);  // a name before 2018
  }
  if (w == "gen" || w == "try") {
    const bool braces = after && after->is_group(Delimiter::Brace);
    // A copy of the cursor does the looking ahead, so c still stands on the word if it turns out
    // to be a name.
    ParseCursor group = c;
    group.advance();
    // Where a block must follow (`match try { } { .. }`), only a block after
    // the braces makes them the keyword's.
    const Token* then = braces ? next_tree(group) : nullptr;
    // In `if gen { }` no second brace group follows, so `gen` is a name and the braces are the
    // body of the `if`. Without the restriction, the contents decide: `try { a }` is a block and
    // `try { a: 1 }` a struct literal.
    const bool as_block = braces && ((restrictions & no_struct) ? then && then->is_group(Delimiter::Brace)
                                                                 : !looks_like_struct_fields(group));
    const bool gen_move = w == "gen" && after && after->is_ident("move");
    if (as_block || gen_move) {
      c.advance();
      eat_word(c, "move");
      // A `try` block can end a statement or arm by itself; a `gen` block, like an async one,
      // cannot.
      info = w == "try" ? block_like(ExpressionKind::BlockLike) : ExprInfo{ExpressionKind::BlockLike, false};
      return block_expression(p, c);
    }
    return path_expression(p, c, restrictions, info);  // `try!( .. )`, a name before 2018
  }
  if (w == "move" || w == "static") return closure_expression(p, c, restrictions);
  if (w == "return" || w == "yield" || w == "become") {
    c.advance();
    return optional_operand(p, c, restrictions);
  }
  if (w == "do" && after && after->is_ident("yeet")) {
    skip(c, 2);
    return optional_operand(p, c, restrictions);
  }
  if (w == "break" || w == "continue") {
    c.advance();
    // The lifetime is skipped before looking for an operand, so `break 'a x` yields `x` as the
    // operand. `continue` takes a label but no operand.
    if (at_lifetime(c)) skip(c, 2);
    return w == "continue" || optional_operand(p, c, restrictions);
  }
  if (w == "let") return let_expression(p, c, restrictions);
  if (w == "builtin" && after && after->is_punct('#')) {
    // `builtin # offset_of(T, field)`: the compiler's own syntax, read as a call.
    skip(c, 2);
    if (!at_ident(c)) return p.fail_at(c, "expected identifier");
    c.advance();
    if (!expect_group(p, c, Delimiter::Parenthesis)) return false;
    c.advance();
    return true;
  }
  if (is_path_segment(t)) return path_expression(p, c, restrictions, info);
  return p.fail_at(c, "expected an expression");
}

bool punct_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  const Token& t = *current(c);
  if (t.is_punct('|')) return closure_expression(p, c, restrictions);
  // Qualified paths such as `<T as Trait>::f` and global ones such as `::a::b` start with
  // punctuation but are read as paths.
  if (t.is_punct('<') || at_path_sep(c)) return path_expression(p, c, restrictions, info);
  // After a label only a block or a loop may follow. A labelled block keeps the kind Block, as a
  // plain one has, while loops get BlockLike.
  if (at_lifetime(c)) {
    if (!label(p, c)) return false;
    if (block_at(c)) {
      info = block_like(ExpressionKind::Block);
      return block_expression(p, c);
    }
    if (at_word(c, "loop") || at_word(c, "while") || at_word(c, "for")) {
      info = block_like(ExpressionKind::BlockLike);
      return loop_expression(p, c);
    }
    return p.fail_at(c, "expected `loop`, `while`, `for` or a block after a label");
  }
  return p.fail_at(c, "expected an expression");
}

}  // namespace

bool atom_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  // Clears what an earlier parse left in info, since several branches below return without setting
  // it.
  info = {};
  const Token* t = current(c);
  if (!t) return p.fail_at(c, "expected an expression");
  switch (t->kind) {
    case TokenKind::Literal:
      c.advance();
      return true;
    case TokenKind::Ident:
      return word_expression(p, c, restrictions, info);
    case TokenKind::Punct:
      return punct_expression(p, c, restrictions, info);
    case TokenKind::Group:
      // Each kind of group is a complete operand of its own. The first two leave info at its
      // defaults, so a parenthesised or array expression is not block-like.
      switch (t->delimiter) {
        // `( )`, `( e )`, `( e , )`, `( a , b )`.
        case Delimiter::Parenthesis: return expression_group_list(p, c);
        case Delimiter::Bracket: return array(p, c);
        case Delimiter::Brace:
          info = block_like(ExpressionKind::Block);
          return block_expression(p, c);
        case Delimiter::Invisible: return invisible_group(p, c, restrictions, info);
      }
  }
  return p.fail_at(c, "expected an expression");
}

// The cursor must stand on a lifetime, whose two entries are skipped unchecked.
bool label(Parser& p, ParseCursor& c) {
  skip(c, 2);
  if (!at_colon(c)) return expect_op(p, c, ":");
  skip(c, 1);
  return true;
}

// Takes a cursor already inside the braces and leaves the outer one to the caller, who advances it
// past the group afterwards. Empty braces are accepted.
bool struct_literal_fields(Parser& p, ParseCursor& inner) {
  while (!inner.at_end()) {
    if (at_op(inner, "..")) {
      skip(inner, 2);
      if (inner.at_end()) return true;  // `S { a, .. }`: the fields' defaults
      ExprInfo base;
      if (!expression(p, inner, no_restriction, base)) return false;
      // A base expression must come last: in `S { ..b, }` the comma after `b` is left over and
      // refused.
      return finish_group(p, inner);
    }
    if (!outer_attributes(p, inner)) return false;
    const Token* name = current(inner);
    // Literals serve as field names for tuple structs, as in `S { 0: x }`. They have no shorthand:
    // `S { a }` is accepted, whereas `S { 0 }` fails for want of a `:`.
    const bool numbered = name && name->kind == TokenKind::Literal;
    if (!name || !(is_name(*name) || numbered)) return p.fail_at(inner, "expected a field name");
    inner.advance();
    if (at_colon(inner)) {
      skip(inner, 1);
      ExprInfo value;
      if (!expression(p, inner, no_restriction, value)) return false;
    } else if (numbered) {
      return expect_op(p, inner, ":");
    }
    if (inner.at_end()) break;
    if (!expect_op(p, inner, ",")) return false;
  }
  return true;
}

}  // namespace pellorin::grammar
