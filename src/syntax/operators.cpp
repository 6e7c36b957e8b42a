// Recognising binary operators from single-character punctuation.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

struct OperatorRow {
  std::string_view spelling;
  Precedence precedence;
  Associativity associativity;
};

constexpr OperatorRow operator_rows[] = {
#define PELLORIN_OPERATOR(spelling, precedence, associativity) \
  {spelling, Precedence::precedence, Associativity::associativity},
#include "syntax/operators.def"
#undef PELLORIN_OPERATOR
};

}  // namespace

std::optional<BinaryOperator> binary_operator_at(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t || t->kind != TokenKind::Punct) return std::nullopt;
  for (const OperatorRow& row : operator_rows) {
    // The first matching row decides, and `..` also matches the start of `..=`, so a longer
    // spelling has to stand before its own prefix in the table.
    if (row.spelling[0] != t->punct || !at_op(c, row.spelling)) continue;
    // A row of lowest precedence marks a spelling that is no binary operator; stopping here keeps
    // a later, shorter row from matching its first character.
    if (row.precedence == Precedence::lowest) return std::nullopt;
    return BinaryOperator{static_cast<std::uint8_t>(row.spelling.size()), row.precedence, row.associativity};
  }
  return std::nullopt;
}

}  // namespace pellorin::grammar
