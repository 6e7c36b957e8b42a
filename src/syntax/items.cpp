// Items other than functions, accepted and delimited: `use`, struct, enum,
// union, trait, impl, type alias, const, static, mod, extern crate, extern
// blocks, macro definitions and macro invocations; and the item dispatch.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

bool next_word_is(const ParseCursor& c, std::string_view word) { return is_word(entry_at(c, 1), word); }

bool next_is_name(const ParseCursor& c) {
  const Token* t = entry_at(c, 1);
  return t && is_name(*t);
}

bool name_or_underscore(Parser& p, ParseCursor& c) { return eat_word(c, "_") || expect_name(p, c); }

// Missing generics count as success, so callers can chain this with `||` and `&&` without testing
// for `<` first.
bool optional_generics(Parser& p, ParseCursor& c) { return !at_punct(c, '<') || generic_params(p, c); }

// ( = Expression )?
bool optional_value(Parser& p, ParseCursor& c) {
  if (!at_lone_eq(c)) return true;
  skip(c, 1);
  ExprInfo value;
  return expression(p, c, no_restriction, value);
}

// { InnerAttribute* Item* }
bool item_braces(Parser& p, ParseCursor& c, ItemContext context) {
  if (!expect_group(p, c, Delimiter::Brace)) return false;
  // `c` stays on the brace group while `inner` reads its contents to the end; only then does `c`
  // step past it. Inner attributes have to come first, since the item loop reads outer ones only.
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  if (!inner_attributes(p, inner) || !items_to_end(p, inner, context)) return false;
  c.advance();
  return true;
}

// { ( OuterAttribute* Visibility? Name : Type ( = Expression )? ),* }
bool struct_fields(Parser& p, ParseCursor& c) {
  return comma_separated_group(p, c, [&](ParseCursor& inner) {
    if (!outer_attributes(p, inner) || !visibility(p, inner)) return false;
    const Token* after = entry_at(inner, 1);
    // `unsafe` is a field qualifier only when another word follows, as in `unsafe len: usize`.
    // Otherwise it stays in place for the name check.
    if (at_word(inner, "unsafe") && after && after->is_ident()) inner.advance();
    if (!expect_name(p, inner)) return false;
    if (!at_colon(inner)) return expect_op(p, inner, ":");
    skip(inner, 1);
    return type(p, inner) && optional_value(p, inner);
  });
}

// ( ( OuterAttribute* Visibility? Type ),* )
bool tuple_fields(Parser& p, ParseCursor& c) {
  return comma_separated_group(p, c, [&](ParseCursor& inner) {
    return outer_attributes(p, inner) && visibility(p, inner) && type(p, inner);
  });
}

// struct Name Generics? Where? ( ; | { Fields } | ( Fields ) Where? ; )
bool struct_item(Parser& p, ParseCursor& c) {
  // The dispatch has already seen the keyword, so it is passed without a check.
  c.advance();
  if (!expect_name(p, c) || !optional_generics(p, c) || !where_clause(p, c)) return false;
  if (eat_punct(c, ';')) return true;
  if (at_group(c, Delimiter::Brace)) return struct_fields(p, c);
  if (!at_group(c, Delimiter::Parenthesis)) return p.fail_at(c, "expected `{`, `(` or `;`");
  // In a tuple struct the where-clause follows the fields and a `;` is required, unlike the brace
  // form above. A where-clause that is absent succeeds without consuming anything, so trying it
  // both before and after the fields is harmless.
  return tuple_fields(p, c) && where_clause(p, c) && expect_op(p, c, ";");
}

bool union_item(Parser& p, ParseCursor& c) {
  c.advance();
  if (!expect_name(p, c) || !optional_generics(p, c) || !where_clause(p, c)) return false;
  return expect_group(p, c, Delimiter::Brace) && struct_fields(p, c);
}

// const? unsafe? auto? trait Name Generics? ( : Bounds? )? Where? ( { Items } | = Bounds Where? ; )
bool trait_item(Parser& p, ParseCursor& c) {
  // The same qualifiers in the same order as in `at_trait`; the two must change together, or the
  // dispatch would send here what this cannot read.
  eat_word(c, "const");
  eat_word(c, "unsafe");
  eat_word(c, "auto");
  if (!expect_word(p, c, "trait") || !expect_name(p, c) || !optional_generics(p, c)) return false;
  if (at_colon(c)) {
    skip(c, 1);
    if (can_begin_bound(c) && !type_bounds(p, c)) return false;
  }
  if (!where_clause(p, c)) return false;
  // A trait alias, `trait A = B + C;`. It ends in `;` instead of a body and may carry a
  // where-clause after its bounds.
  if (at_lone_eq(c)) {
    skip(c, 1);
    if (can_begin_bound(c) && !type_bounds(p, c)) return false;
    return where_clause(p, c) && expect_op(p, c, ";");
  }
  return item_braces(p, c, ItemContext::trait);
}

// `impl <` opens generic parameters unless it opens a qualified path type.
bool impl_generics_follow(const ParseCursor& c) {
  const Token* first = entry_at(c, 1);
  if (!first) return false;
  // `<>` is an empty parameter list, and `<#[..] T>` starts with an attribute, which a type does
  // not.
  if (first->is_punct('>') || first->is_punct('#')) return true;
  // After a lifetime as after a name: `<'a>`, `<'a, ..>`, `<'a: 'b>`, but `<'a + Trait>::X` is a type.
  const std::uint32_t name_offset = first->is_punct('\'') ? 2 : 1;
  // `c` is at `<`, which is entry 0. For `<T, ..>` the name is entry 1 and the deciding token
  // entry 2; for `<'a, ..>` the quote takes entry 1, so they are 2 and 3.
  first = entry_at(c, name_offset);
  if (!first) return false;
  const Token* second = entry_at(c, name_offset + 1);
  if (name_offset == 1 && first->is_ident("const")) return second && second->is_ident();
  if (!first->is_ident() || !second) return false;
  // These tokens can follow a parameter's name. `<T as Trait>::Out` has `as` here, so its `<` is
  // left for the type parser.
  return second->is_punct('>') || second->is_punct(',') || second->is_punct(':') || second->is_punct('=');
}

// unsafe? impl Generics? const? !? Type ( for Type )? Where? { Items }
bool impl_item(Parser& p, ParseCursor& c) {
  eat_word(c, "const");
  eat_word(c, "unsafe");
  if (!expect_word(p, c, "impl")) return false;
  if (at_punct(c, '<') && impl_generics_follow(c) && !generic_params(p, c)) return false;
  // `~const` is taken in two steps: the `~` here, the word by the next line, which also accepts a
  // plain `const`.
  if (at_punct(c, '~') && next_word_is(c, "const")) skip(c, 1);
  eat_word(c, "const");
  if (at_punct(c, '!')) {
    const ParseCursor rest(c.stream(), c.position() + 1, c.end(), c.scope());
    if (can_begin_type(rest)) skip(c, 1);  // a negative impl, not the never type
  }
  // Whether this is the trait or the implementing type is known only once `for` is seen or not, so
  // both are read as a type.
  if (!type(p, c)) return false;
  if (eat_word(c, "for")) {
    if (at_op(c, "..") && !at_op(c, "...")) {
      skip(c, 2);  // the obsolete `impl Trait for .. {}`, refused later
    } else if (!type(p, c)) {
      return false;
    }
  }
  return where_clause(p, c) && item_braces(p, c, ItemContext::impl);
}

// unsafe? mod Name ( ; | { InnerAttribute* Item* } )
bool mod_item(Parser& p, ParseCursor& c) {
  eat_word(c, "unsafe");
  if (!expect_word(p, c, "mod") || !expect_name(p, c)) return false;
  // When there is no `;`, the brace check inside `item_braces` reports the error.
  return eat_punct(c, ';') || item_braces(p, c, ItemContext::module);
}

// type Name Generics? ( : Bounds )? Where? ( = Type Where? )? ;
bool type_alias(Parser& p, ParseCursor& c) {
  c.advance();
  if (!expect_name(p, c) || !optional_generics(p, c)) return false;
  // Bounds and value are both optional in every context, so `type Item: Clone;` and `type A = u8;`
  // take the same path.
  if (at_colon(c)) {
    skip(c, 1);
    if (can_begin_bound(c) && !type_bounds(p, c)) return false;
  }
  if (!where_clause(p, c)) return false;
  if (at_lone_eq(c)) {
    skip(c, 1);
    // A second where-clause may follow the aliased type, in addition to the one before `=`.
    if (!type(p, c) || !where_clause(p, c)) return false;
  }
  return expect_op(p, c, ";");
}

// const ( Name | _ ) Generics? ( : Type )? ( = Expression )? Where? ;
bool const_item(Parser& p, ParseCursor& c) {
  c.advance();
  if (!name_or_underscore(p, c) || !optional_generics(p, c)) return false;
  if (at_colon(c)) {
    skip(c, 1);
    if (!type(p, c)) return false;
  }
  // The value comes before the where-clause here, the reverse of a type alias's first clause.
  return optional_value(p, c) && where_clause(p, c) && expect_op(p, c, ";");
}

// ( safe | unsafe )? static mut? Name : Type ( = Expression )? ;
bool static_item(Parser& p, ParseCursor& c) {
  // At most one of the two qualifiers is taken; after `safe`, an `unsafe` would fail the check for
  // `static`.
  if (!eat_word(c, "safe")) eat_word(c, "unsafe");
  if (!expect_word(p, c, "static")) return false;
  eat_word(c, "mut");
  if (!expect_name(p, c)) return false;
  if (at_colon(c)) {
    skip(c, 1);
    if (!type(p, c)) return false;
  }
  return optional_value(p, c) && expect_op(p, c, ";");
}

// extern crate ( Name | self ) ( as ( Name | _ ) )? ;
bool extern_crate(Parser& p, ParseCursor& c) {
  // Both words were checked by the dispatch.
  skip(c, 2);
  if (!eat_word(c, "self") && !expect_name(p, c)) return false;
  if (eat_word(c, "as") && !name_or_underscore(p, c)) return false;
  return expect_op(p, c, ";");
}

// unsafe? extern Abi? { InnerAttribute* ExternalItem* }
bool foreign_block(Parser& p, ParseCursor& c) {
  eat_word(c, "unsafe");
  c.advance();  // `extern`
  const Token* abi = current(c);
  if (abi && abi->kind == TokenKind::Literal) c.advance();
  return item_braces(p, c, ItemContext::foreign);
}

// A macro's group, and the `;` that a group other than braces needs here.
bool macro_item_group(Parser& p, ParseCursor& c) {
  const Token* group = nullptr;
  // `group` is read only after `macro_delimited_group` succeeds, which the `&&` guarantees. `m! {
  // .. }` ends by itself, while `m!(..)` and `m![..]` need the `;`.
  return macro_delimited_group(p, c, group) && (group->is_group(Delimiter::Brace) || expect_op(p, c, ";"));
}

// macro_rules ! Name Group ;?  |  macro Name ( Group )? { .. }
bool macro_definition(Parser& p, ParseCursor& c) {
  if (eat_word(c, "macro")) {
    if (!expect_name(p, c)) return false;
    // Parameters and body are passed over as whole groups; their tokens are not parsed.
    if (at_group(c, Delimiter::Parenthesis)) c.advance();
    if (!expect_group(p, c, Delimiter::Brace)) return false;
    c.advance();
    return true;
  }
  skip(c, 2);
  return expect_name(p, c) && macro_item_group(p, c);
}

// Path ! Group ;?
bool macro_invocation(Parser& p, ParseCursor& c) {
  if (!simple_path(p, c)) return false;
  // This is reached when a path was read but no `!` follows, so the path alone cannot be an item.
  if (!at_punct(c, '!')) return p.fail_at(c, "expected an item");
  skip(c, 1);
  return macro_item_group(p, c);
}

bool at_trait(const ParseCursor& c) {
  // Lookahead by offset: for `unsafe auto trait`, `i` reaches 2 and finds `trait`. Each qualifier
  // is optional, so a bare `trait` matches at 0.
  std::uint32_t i = 0;
  if (is_word(entry_at(c, i), "const")) ++i;
  if (is_word(entry_at(c, i), "unsafe")) ++i;
  if (is_word(entry_at(c, i), "auto")) ++i;
  return is_word(entry_at(c, i), "trait");
}

// `default` before an item of an impl (specialization).
bool at_default_qualifier(const ParseCursor& c) {
  // `default` is also an ordinary name, so it counts as a qualifier only when one of the listed
  // words follows; `default!()` or `default = 1` is not affected.
  if (!at_word(c, "default")) return false;
  const Token* t = entry_at(c, 1);
  if (!t || !t->is_ident()) return false;
  const std::string_view w = t->text;
  return w == "fn" || w == "impl" || w == "unsafe" || w == "const" || w == "async" || w == "type" ||
         w == "extern" || w == "pub" || w == "safe" || w == "static";
}

bool at_macro_invocation(const ParseCursor& c) {
  // Works on a copy, so the real cursor does not move even when the whole path is walked.
  ParseCursor scan = c;
  eat_op(scan, "::");
  for (;;) {
    const Token* t = current(scan);
    if (!t || !is_path_segment(*t)) return false;
    scan.advance();
    if (!eat_op(scan, "::")) break;
  }
  // `a != b` also has a `!` after a path, but it is a comparison.
  return at_punct(scan, '!') && !at_op(scan, "!=");
}

}  // namespace

bool at_item_start(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  if (t->is_group(Delimiter::Invisible)) {
    // An interpolated visibility.
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    // An empty group counts too: a `$vis` fragment that matched nothing still leaves its invisible
    // group behind.
    return inner.at_end() || at_word(inner, "pub");
  }
  if (!t->is_ident()) return false;
  const std::string_view w = t->text;
  const Token* after = entry_at(c, 1);
  // These words are enough by themselves. The ones tested further down also begin expressions or
  // serve as plain names, so they need a look at the next token.
  if (w == "pub" || w == "use" || w == "struct" || w == "enum" || w == "trait" || w == "impl" || w == "mod" ||
      w == "type" || w == "extern" || w == "fn") {
    return true;
  }
  // Has to precede the tests on `const`, `unsafe` and `safe` below, which do not list `fn` or
  // `trait` as the following word for `unsafe` and `safe`.
  if (at_function_start(c) || at_trait(c)) return true;
  // `static ||`, `static move` and `static async` begin closures, not items.
  if (w == "static") return !(after && (after->is_punct('|') || after->is_ident("move") || after->is_ident("async")));
  if (w == "const") {
    // `const { .. }` is a block expression and `const ||` a closure; neither has a word here.
    // `const async` is ruled out by name, since `const async fn` was accepted above and what
    // remains is a closure.
    return after && (after->is_ident("_") || after->is_ident("impl") || is_name(*after)) && !after->is_ident("async");
  }
  if (w == "unsafe") {
    // `unsafe { .. }` is a block expression, so a following group gives false.
    return after && (after->is_ident("impl") || after->is_ident("extern") || after->is_ident("mod") ||
                     after->is_ident("static"));
  }
  if (w == "safe") return next_word_is(c, "static");
  // `union` is a keyword only before a name; in `union.len()` or `union = x` it is a variable.
  if (w == "union") return next_is_name(c);
  if (w == "macro_rules") return after && after->is_punct('!');
  if (w == "macro") return next_is_name(c);
  return at_default_qualifier(c);
}

bool item_after_attributes(Parser& p, ParseCursor& c, ItemContext context) {
  // Items nest through modules, impls and function bodies, so each one counts as a level and fails
  // when the limit is passed.
  Nesting level(p, c);
  if (!level) return false;
  // `default` is tried on both sides of the visibility, so `default pub fn` and `pub default fn`
  // are both read.
  if (at_default_qualifier(c)) c.advance();
  if (!visibility(p, c)) return false;
  if (at_default_qualifier(c)) c.advance();
  // Functions come first because `const`, `unsafe`, `safe` and `extern` also begin other items;
  // this test looks through all the qualifiers to the `fn`.
  if (at_function_start(c)) {
    // The recorded positions are dropped: here the function only has to be accepted and passed.
    FunctionParts parts;
    return function_after_visibility(p, c, context, parts);
  }
  const Token* t = current(c);
  if (!t) return p.fail_at(c, "expected an item");
  if (t->is_group(Delimiter::Invisible)) {
    ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
    // An interpolated group may hold several items or none; all of it must parse in the same
    // context before the cursor passes it.
    if (!items_to_end(p, inner, context)) return false;
    c.advance();
    return true;
  }
  const std::string_view w = t->is_ident() ? t->text : std::string_view();
  const Token* after = entry_at(c, 1);
  if (w == "use") {
    c.advance();
    return use_tree(p, c) && expect_op(p, c, ";");
  }
  if (w == "struct") return struct_item(p, c);
  if (w == "enum") return enum_after_visibility(p, c, nullptr);
  if (w == "union" && next_is_name(c)) return union_item(p, c);
  // Must stay ahead of the plain `const` test, or `const trait` would be taken for a constant. The
  // `const impl` test below is placed early for the same reason.
  if (at_trait(c)) return trait_item(p, c);
  if (w == "impl" || ((w == "unsafe" || w == "const") && next_word_is(c, "impl"))) return impl_item(p, c);
  if (w == "mod" || (w == "unsafe" && next_word_is(c, "mod"))) return mod_item(p, c);
  if (w == "type") return type_alias(p, c);
  if (w == "const") return const_item(p, c);
  if (w == "static" || ((w == "unsafe" || w == "safe") && next_word_is(c, "static"))) return static_item(p, c);
  // Tested before foreign blocks, whose condition accepts any item beginning with `extern`.
  if (w == "extern" && next_word_is(c, "crate")) return extern_crate(p, c);
  if (w == "extern" || (w == "unsafe" && next_word_is(c, "extern"))) return foreign_block(p, c);
  const Token* third = entry_at(c, 2);
  // The name after `!` separates a definition, `macro_rules! m { .. }`, from a call without one,
  // which falls through to the invocation test below.
  if ((w == "macro_rules" && after && after->is_punct('!') && third && third->is_ident()) ||
      (w == "macro" && next_is_name(c))) {
    return macro_definition(p, c);
  }
  if (at_macro_invocation(c)) return macro_invocation(p, c);
  return p.fail_at(c, "expected an item");
}

bool items_to_end(Parser& p, ParseCursor& inner, ItemContext context) {
  while (!inner.at_end()) {
    // Attributes with no item after them are an error: the loop reads them, then the item parser
    // finds nothing and fails.
    if (!outer_attributes(p, inner) || !item_after_attributes(p, inner, context)) return false;
  }
  return true;
}

// enum Name Generics? Where? { ( OuterAttribute* Visibility? Name Fields? ( = Expression )? ),* }
bool enum_after_visibility(Parser& p, ParseCursor& c, EnumItem* out) {
  if (!expect_word(p, c, "enum") || !expect_name(p, c)) return false;
  if (at_punct(c, '<')) {
    const std::uint32_t begin = c.position();
    const Token* first = entry_at(c, 1);
    // True for `<>` only. It is set before the parameters are parsed, so `out` may be partly
    // filled when this function fails, and it is left untouched when the enum has no `<`.
    if (out) out->generics_empty = first && first->is_punct('>');
    if (!generic_params(p, c)) return false;
    // Covers both angle brackets, since `begin` was taken at `<` and the cursor is now past `>`.
    if (out) out->generics = c.range_from(begin);
  }
  if (!where_clause(p, c) || !expect_group(p, c, Delimiter::Brace)) return false;
  return comma_separated_group(p, c, [&](ParseCursor& inner) {
    if (!outer_attributes(p, inner) || !visibility(p, inner) || !expect_name(p, inner)) return false;
    if (at_group(inner, Delimiter::Brace)) {
      if (!struct_fields(p, inner)) return false;
    } else if (at_group(inner, Delimiter::Parenthesis)) {
      if (!tuple_fields(p, inner)) return false;
    }
    // A discriminant is allowed after every variant shape, so `A = 1`, `B(u8) = 2` and `C { x: u8
    // } = 3` are all accepted.
    return optional_value(p, inner);
  });
}

}  // namespace pellorin::grammar
