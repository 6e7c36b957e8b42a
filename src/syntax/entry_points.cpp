// The parse operations that the macro families call, each a thin wrapper that
// runs the grammar and turns its first error into the result.
#include <string>

#include "syntax/parser.h"
#include "tokens/internal_failure.h"

namespace pellorin {
namespace {

using grammar::ExprInfo;
using grammar::Parser;

// The start is noted before parsing so that the range covers exactly what the grammar consumed. A
// grammar function that returns false must have recorded an error in the parser, since it is
// dereferenced here. After a failure the cursor may stand partway through the expression.
Result<Expression> expression_with(ParseCursor& cursor, unsigned restrictions) {
  Parser p;
  ExprInfo info;
  const std::uint32_t begin = cursor.position();
  if (!grammar::expression(p, cursor, restrictions, info)) return std::move(*p.error);
  return Expression{cursor.range_from(begin), info.kind};
}

// For tokens built from templates, where a parse failure is the generator's own mistake and not
// the user's. It therefore ends in internal_failure with the first message instead of a
// SyntaxError for the caller to pass on.
template <class T>
T value_or_failure(Result<T> result, const char* what) {
  if (!result.ok()) {
    std::string message = "generated tokens do not read back as ";
    message += what;
    message += ": ";
    message += result.error().messages.front().text;
    internal_failure(message);
  }
  return std::move(result.value());
}

}  // namespace

Result<Expression> parse_expression(ParseCursor& cursor) {
  return expression_with(cursor, grammar::no_restriction);
}

// Uses the restriction that match_arms gives an arm's body, so both read bodies alike.
Result<Expression> parse_arm_body(ParseCursor& cursor) { return expression_with(cursor, grammar::stmt_expr); }

Result<Pattern> parse_pattern(ParseCursor& cursor) {
  Parser p;
  const std::uint32_t begin = cursor.position();
  if (!grammar::pattern(p, cursor)) return std::move(*p.error);
  return Pattern{cursor.range_from(begin)};
}

Result<Unit> parse_token(ParseCursor& cursor, std::string_view op) {
  Parser p;
  if (!grammar::expect_op(p, cursor, op)) return std::move(*p.error);
  return Unit{};
}

// Returns the identifier's index in the stream, not the token. Invisible groups around it are
// looked through, and reserved words are refused; on failure the cursor has not moved.
Result<std::uint32_t> take_ident(ParseCursor& cursor) {
  const std::uint32_t index = cursor.skip_invisible_openers();
  if (index < cursor.end()) {
    const Token& t = cursor.stream()[index];
    if (t.is_ident() && !grammar::is_reserved_word(t.text)) {
      // Past the last entry of an invisible group, reading goes on after it.
      cursor.set_position(index + 1);
      return index;
    }
  }
  return error_at_cursor(cursor, "expected identifier");
}

// Looks through invisible groups like take_ident, but leaves the cursor where it was.
bool peek_default(const ParseCursor& cursor) {
  const std::uint32_t index = cursor.skip_invisible_openers();
  return index < cursor.end() && ident_eq(cursor.stream()[index], "default");
}

Result<FunctionItem> parse_function_item(ParseCursor& cursor) {
  Parser p;
  FunctionItem item;
  // The ranges nest: this start is shared by the outer attributes and the whole item, while the
  // visibility starts where the attributes end. Without attributes or `pub`, those ranges are
  // empty but still mark the place.
  const std::uint32_t begin = cursor.position();
  if (!grammar::outer_attributes(p, cursor)) return std::move(*p.error);
  item.outer_attributes = cursor.range_from(begin);
  const std::uint32_t visibility_begin = cursor.position();
  if (!grammar::visibility(p, cursor)) return std::move(*p.error);
  item.visibility = cursor.range_from(visibility_begin);
  // Checked before the function grammar runs, so input that is no function at all gets this
  // message.
  if (!grammar::at_function_start(cursor)) return error_at_cursor(cursor, "expected `fn`");
  grammar::FunctionParts parts;
  // The grammar writes the body's statements straight into the item; the other parts are copied
  // over below, once a body is known to exist.
  parts.statements = &item.statements;
  if (!grammar::function_after_visibility(p, cursor, grammar::ItemContext::module, parts)) {
    return std::move(*p.error);
  }
  if (!parts.body_index) {
    // Only a body can be rewritten: the `;` of a declaration is refused.
    return SyntaxError::at(cursor.stream()[cursor.position() - 1].span, "expected `{`");
  }
  item.range = cursor.range_from(begin);
  // The range holds a pointer to the cursor's stream, so that stream must outlive the item.
  item.signature = TokenRange{&cursor.stream(), parts.signature_begin, parts.signature_end};
  item.async_index = parts.async_index;
  item.fn_index = parts.fn_index;
  item.body_index = *parts.body_index;
  item.inner_attributes = parts.inner_attributes;
  return item;
}

// Empty input gives an empty list, and one trailing comma is accepted: `a, b,` holds two
// expressions. In `a,,b` the second comma stands where an expression must begin, so the whole list
// is an error.
Result<std::vector<Expression>> parse_expression_list(ParseCursor& cursor) {
  std::vector<Expression> list;
  while (!cursor.at_end()) {
    Result<Expression> expr = parse_expression(cursor);
    if (!expr.ok()) return std::move(expr.error());
    list.push_back(expr.value());
    if (cursor.at_end()) break;
    Result<Unit> comma = parse_token(cursor, ",");
    if (!comma.ok()) return std::move(comma.error());
  }
  return list;
}

Result<EnumItem> parse_enum_item(ParseCursor& cursor) {
  Parser p;
  EnumItem item;
  const std::uint32_t begin = cursor.position();
  // The parts are read in source order, and the first failure stops the chain, so the parser's
  // error belongs to the earliest part that did not fit.
  if (!grammar::outer_attributes(p, cursor) || !grammar::visibility(p, cursor) ||
      !grammar::enum_after_visibility(p, cursor, &item)) {
    return std::move(*p.error);
  }
  item.range = cursor.range_from(begin);
  return item;
}

Result<Unit> parse_items(ParseCursor& cursor) {
  Parser p;
  // Inner attributes are read once, ahead of the items, and the items must then run to the end of
  // the cursor. Nothing is collected; the caller learns only whether the tokens parse.
  if (!grammar::inner_attributes(p, cursor) || !grammar::items_to_end(p, cursor, grammar::ItemContext::module)) {
    return std::move(*p.error);
  }
  return Unit{};
}

Result<std::vector<Statement>> parse_statements(ParseCursor& cursor) {
  Parser p;
  std::vector<Statement> statements;
  // The statements are gathered by the same block grammar that block_expression runs with null,
  // where they are merely checked.
  if (!grammar::block_contents(p, cursor, &statements, nullptr)) return std::move(*p.error);
  return statements;
}

EnumItem parse_template_as_enum(const TokenStream& tokens) {
  return value_or_failure(parse_whole(tokens, parse_enum_item), "an enum");
}

PathExpression parse_template_as_path(const TokenStream& tokens) {
  Expression expr = value_or_failure(parse_whole(tokens, parse_expression), "a path");
  // Parsing alone is not enough: a macro call such as `m!()` is a valid expression too, but its
  // kind is not Path.
  if (expr.kind != ExpressionKind::Path) internal_failure("generated tokens are not a path expression");
  return PathExpression{expr.range};
}

Expression parse_template_as_expression(const TokenStream& tokens) {
  return value_or_failure(parse_whole(tokens, parse_expression), "an expression");
}

}  // namespace pellorin
