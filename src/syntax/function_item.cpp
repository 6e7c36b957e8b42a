// Function items in full detail: qualifiers, name, generics, parameters with
// every `self` form, return type, where-clause and body.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

bool parameter(Parser& p, ParseCursor& c, ItemContext context, bool first) {
  if (!outer_attributes(p, c)) return false;
  std::uint32_t self_length = 0;
  // Only the first parameter may be a receiver. A bare `self` or `&mut self` is complete without a
  // type, while `self: Box<Self>` continues through the colon.
  if (first && self_param_length(c, self_length)) {
    skip(c, self_length);
    if (!at_colon(c)) return true;
    skip(c, 1);
    return type(p, c);
  }
  if (at_op(c, "...")) {
    skip(c, 3);
    return true;
  }
  // `fn f(u8);` has no colon in its parameter, so the whole of it is read as a type. This must
  // come before the pattern, which would take `u8` as a binding and then miss the `:`.
  if (context == ItemContext::trait && !has_pattern(c)) return type(p, c);
  if (!pattern_no_top_alt(p, c)) return false;
  if (!at_colon(c)) return expect_op(p, c, ":");
  skip(c, 1);
  // A named variadic, `args: ...`; the dots are taken here because what follows the colon is
  // otherwise parsed as a type.
  if (at_op(c, "...")) {
    skip(c, 3);
    return true;
  }
  return type(p, c);
}

bool parameters(Parser& p, ParseCursor& c, ItemContext context) {
  if (!expect_group(p, c, Delimiter::Parenthesis)) return false;
  bool first = true;
  return comma_separated_group(p, c, [&](ParseCursor& inner) {
    const bool ok = parameter(p, inner, context, first);
    // Cleared after the call, so that a `self` further along gets no receiver treatment.
    first = false;
    return ok;
  });
}

}  // namespace

// ( & Lifetime? )? mut? self, not followed by `::`.
bool self_param_length(const ParseCursor& c, std::uint32_t& length) {
  // Counts tokens without moving the cursor, and writes `length` only on success. `&'a mut self`
  // gives 1 for `&`, 3 after the quote and name, 4 after `mut` and 5 after `self`.
  std::uint32_t i = 0;
  const Token* t = entry_at(c, i);
  if (t && t->is_punct('&')) {
    ++i;
    const Token* quote = entry_at(c, i);
    const Token* name = entry_at(c, i + 1);
    if (quote && quote->is_punct('\'') && quote->joint() && name && name->is_ident()) i += 2;
  }
  if (is_word(entry_at(c, i), "mut")) ++i;
  if (!is_word(entry_at(c, i), "self")) return false;
  ++i;
  const ParseCursor rest(c.stream(), c.position() + i, c.end(), c.scope());
  // `self::Kind` is a path that starts a type or pattern, so it is not a receiver.
  if (at_path_sep(rest)) return false;
  length = i;
  return true;
}

// If not, a trait method of the first edition wrote its type alone.
bool has_pattern(const ParseCursor& c) {
  ParseCursor scan = c;
  while (!scan.at_end() && !at_punct(scan, ',')) {
    // Step over both colons together, or the first one in `fmt::Error` would pass for the colon
    // after a pattern.
    if (at_path_sep(scan)) {
      skip(scan, 2);
      continue;
    }
    if (at_punct(scan, ':')) return true;
    scan.advance();
  }
  return false;
}

bool at_function_start(const ParseCursor& c) {
  // Pure lookahead: `i` moves past each optional qualifier present, in fixed order. For `const
  // unsafe extern "C" fn` it ends at 4, where `fn` stands; `const X` stops at 1 and fails.
  std::uint32_t i = 0;
  auto word = [&](std::string_view w) {
    if (!is_word(entry_at(c, i), w)) return false;
    ++i;
    return true;
  };
  word("const");
  word("async");
  word("gen");
  if (!word("unsafe")) word("safe");
  if (word("extern")) {
    const Token* abi = entry_at(c, i);
    if (abi && abi->kind == TokenKind::Literal) ++i;
  }
  return is_word(entry_at(c, i), "fn");
}

// FunctionQualifiers fn Name GenericParams? ( Params ) ( -> Type )? WhereClause? ( Block | ; )
bool function_after_visibility(Parser& p, ParseCursor& c, ItemContext context, FunctionParts& parts) {
  parts.signature_begin = c.position();
  eat_word(c, "const");
  if (at_word(c, "async")) {
    parts.async_index = c.position();
    c.advance();
  }
  eat_word(c, "gen");
  if (!eat_word(c, "unsafe")) eat_word(c, "safe");
  if (eat_word(c, "extern")) {
    const Token* abi = current(c);
    if (abi && abi->kind == TokenKind::Literal) c.advance();
  }
  if (!at_word(c, "fn")) return p.fail_at(c, "expected `fn`");
  parts.fn_index = c.position();
  c.advance();
  if (!expect_name(p, c)) return false;
  if (at_punct(c, '<') && !generic_params(p, c)) return false;
  if (!parameters(p, c, context)) return false;
  if (eat_op(c, "->") && !type(p, c)) return false;
  if (!where_clause(p, c)) return false;
  // Taken after the where-clause and before the body, so the signature range leaves out the block
  // or the `;`.
  parts.signature_end = c.position();
  if (const std::optional<std::uint32_t> braces = block_at(c)) {
    parts.body_index = *braces;
    // The contents get their own cursor; `c` stays on the braces until they parse, then passes the
    // group in one step.
    ParseCursor inner = ParseCursor::inside(c.stream(), *braces);
    if (!block_contents(p, inner, parts.statements, &parts.inner_attributes)) return false;
    c.advance();
    return true;
  }
  if (eat_punct(c, ';')) return true;
  return p.fail_at(c, "expected `{` or `;`");
}

}  // namespace pellorin::grammar
