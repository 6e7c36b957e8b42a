// Reading the cases of a select invocation:
//   Select   : (Case (`,` | <nothing, after a block body or at the end>))*
//   Case     : `complete` `=>` Body | `default` `=>` Body | Pattern `=` Expression `=>` Body
#include <utility>

#include "select/kw_complete.h"
#include "select/select_record.h"

namespace pellorin::select {
namespace {

// The duplicate checks come before the word is consumed, so a second
// `complete` or `default` is reported even when the rest of its case is broken.
Result<CaseKind> parse_case_head(ParseCursor& cursor, const Select& select) {
  if (kw::complete::peek(cursor)) {
    if (select.complete_body) {
      return error_at_cursor(cursor, "multiple `complete` cases found, only one allowed");
    }
    Result<kw::complete> word = kw::complete::parse(cursor);
    if (!word) return std::move(word.error());
    return CaseKind{CompleteCase{}};
  }
  if (peek_default(cursor)) {
    if (select.default_body) {
      return error_at_cursor(cursor, "multiple `default` cases found, only one allowed");
    }
    Result<std::uint32_t> word = take_ident(cursor);
    if (!word) return std::move(word.error());
    return CaseKind{DefaultCase{}};
  }
  Result<Pattern> pattern = parse_pattern(cursor);
  if (!pattern) return std::move(pattern.error());
  if (Result<Unit> eq = parse_token(cursor, "="); !eq) return std::move(eq.error());
  Result<Expression> future = parse_expression(cursor);
  if (!future) return std::move(future.error());
  return CaseKind{FutureCase{*pattern, *future}};
}

// Only a brace block (not `if`, `match`, `async { }`, ...) may go without
// the comma, and so may the last case.
Result<Unit> parse_separator(ParseCursor& cursor, const Expression& body) {
  if (body.kind == ExpressionKind::Block || cursor.at_end()) {
    if (!cursor.at_end() && cursor.peek()->is_punct(',')) cursor.advance();
    return Unit{};
  }
  return parse_token(cursor, ",");
}

void store(Select& select, CaseKind head, Expression body) {
  if (std::holds_alternative<CompleteCase>(head)) {
    select.complete_body = body;
  } else if (std::holds_alternative<DefaultCase>(head)) {
    select.default_body = body;
  } else {
    FutureCase& future_case = std::get<FutureCase>(head);
    select.future_exprs.push_back(future_case.future);
    select.case_handlers.emplace_back(future_case.pattern, body);
  }
}

}  // namespace

Result<Select> Select::parse(ParseCursor& cursor) {
  Select select;
  while (!cursor.at_end()) {
    Result<CaseKind> head = parse_case_head(cursor, select);
    if (!head) return std::move(head.error());
    if (Result<Unit> arrow = parse_token(cursor, "=>"); !arrow) return std::move(arrow.error());
    Result<Expression> body = parse_arm_body(cursor);
    if (!body) return std::move(body.error());
    if (Result<Unit> comma = parse_separator(cursor, *body); !comma) return std::move(comma.error());
    store(select, std::move(*head), *body);
  }
  return select;
}

Result<Select> parse_select_input(const TokenStream& input) {
  return parse_whole(input, [](ParseCursor& cursor) { return Select::parse(cursor); });
}

}  // namespace pellorin::select
