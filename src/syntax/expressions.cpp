// Expressions: the precedence loop over binary operators and casts, prefix
// operators, and the postfix chain (calls, indexing, fields, methods, `?`).
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

Precedence above(Precedence p) { return static_cast<Precedence>(static_cast<std::uint8_t>(p) + 1); }

bool is_comparison(const std::optional<BinaryOperator>& op) {
  return op && op->precedence == Precedence::compare;
}

// Where a range may end: an operand follows, and a `{` after `..` in a
// condition is the block, not the range's end.
bool range_end_follows(const ParseCursor& c, unsigned restrictions) {
  if (!can_begin_expression(c)) return false;
  return !((restrictions & no_struct) && at_group(c, Delimiter::Brace));
}

// `..`, `..=` or `..` followed by nothing; the caller stands at `..`.
bool range_operator(Parser& p, ParseCursor& c, unsigned restrictions) {
  if (at_op(c, "...")) return p.fail_at(c, "unexpected `...`, use `..` or `..=`");
  const bool inclusive = at_op(c, "..=");
  skip(c, inclusive ? 3 : 2);
  if (range_end_follows(c, restrictions)) {
    ExprInfo end;
    return expression_bp(p, c, above(Precedence::range), restrictions & no_struct, end);
  }
  if (inclusive) return p.fail_at(c, "expected an expression");
  return true;
}

// A tuple index: `0`, or `0.1` which the lexer reads as one float, or `0.`
// before a blank (`x.0. 1`).
bool is_tuple_index(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return true;
  if (dot + 1 == text.size()) return text.find_first_not_of("0123456789") == dot;
  auto digits = [](std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
      if (ch < '0' || ch > '9') return false;
    }
    return true;
  };
  return digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

// After `.`: a field, a tuple index, a method call, `.await`, `.use` or a
// postfix `match`.
bool dot_suffix(Parser& p, ParseCursor& c) {
  const Token* t = current(c);
  // `0.` ends in the dot of the next field: `x.0. 1`. A loop, since a run of
  // them is flat input of any length.
  while (t && t->kind == TokenKind::Literal && is_tuple_index(t->text)) {
    c.advance();
    if (t->text.back() != '.') return true;
    t = current(c);
  }
  if (t && (t->is_ident("await") || t->is_ident("use"))) {
    c.advance();
    return true;
  }
  if (t && t->is_ident("match")) {
    c.advance();
    return match_arms_group(p, c);
  }
  if (!t || !is_name(*t)) return p.fail_at(c, "expected a field name or a method");
  c.advance();
  bool turbofish = false;
  if (at_path_sep(c)) {
    skip(c, 2);
    if (!at_punct(c, '<')) return p.fail_at(c, "expected `<`");
    if (!generic_args(p, c)) return false;
    turbofish = true;
  }
  if (at_group(c, Delimiter::Parenthesis)) return expression_group_list(p, c);
  if (turbofish) return p.fail_at(c, "expected `(`");
  return true;
}

bool index_suffix(Parser& p, ParseCursor& c) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  ExprInfo index;
  if (!expression(p, inner, no_restriction, index)) return false;
  if (!inner.at_end()) return p.fail_at(inner, "expected `]`");
  c.advance();
  return true;
}

bool postfix_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  if (!atom_expression(p, c, restrictions, info)) return false;
  for (;;) {
    const Token* t = current(c);
    if (!t) return true;
    if (t->is_punct('?')) {
      skip(c, 1);
      info = {};
      continue;
    }
    if (t->is_punct('.') && !at_op(c, "..")) {
      skip(c, 1);
      if (!dot_suffix(p, c)) return false;
      info = {};
      continue;
    }
    // A statement that starts with a block-like form ends with it: what
    // follows is not called or indexed.
    if ((restrictions & stmt_expr) && info.block_like) return true;
    if (t->is_group(Delimiter::Parenthesis)) {
      if (!expression_group_list(p, c)) return false;
      info = {};
      continue;
    }
    if (t->is_group(Delimiter::Bracket)) {
      if (!index_suffix(p, c)) return false;
      info = {};
      continue;
    }
    return true;
  }
}

// Prefix operators nest without recursion; each still counts as a level so
// that a long run of them meets the same limit as any other nesting.
class PrefixLevels {
 public:
  explicit PrefixLevels(Parser& p) : p_(p) {}
  ~PrefixLevels() { p_.depth -= taken_; }
  bool take(const ParseCursor& c) {
    ++taken_;
    return ++p_.depth <= max_depth || p_.fail_at(c, "this is nested too deeply");
  }

 private:
  Parser& p_;
  int taken_ = 0;
};

}  // namespace

bool expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  return expression_bp(p, c, Precedence::lowest, restrictions, info);
}

bool expression_bp(Parser& p, ParseCursor& c, Precedence min, unsigned restrictions, ExprInfo& info) {
  Nesting level(p, c);
  if (!level) return false;
  info = {};
  if (at_op(c, "..")) return range_operator(p, c, restrictions);
  if (!unary_expression(p, c, restrictions, info)) return false;
  const unsigned operand_restrictions = restrictions & no_struct;
  for (;;) {
    if ((restrictions & stmt_expr) && info.block_like) return true;
    if (at_word(c, "as")) {
      if (min > Precedence::cast) return true;
      c.advance();
      if (!type(p, c, /*allow_plus=*/false)) return false;
      info = {};
      continue;
    }
    const std::optional<BinaryOperator> op = binary_operator_at(c);
    if (!op || op->precedence < min) return true;
    info = {};
    if (op->precedence == Precedence::range) {
      // Ranges do not chain: after one, the expression is over.
      return range_operator(p, c, operand_restrictions);
    }
    skip(c, op->length);
    const Precedence rhs_min = op->associativity == Associativity::right ? op->precedence : above(op->precedence);
    ExprInfo rhs;
    if (!expression_bp(p, c, rhs_min, operand_restrictions, rhs)) return false;
    if (op->precedence == Precedence::compare && is_comparison(binary_operator_at(c))) {
      return p.fail_at(c, "comparison operators cannot be chained");
    }
  }
}

bool unary_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info) {
  PrefixLevels levels(p);
  bool prefixed = false;
  for (;;) {
    if (!outer_attributes(p, c)) return false;
    const Token* t = current(c);
    if (!t) return p.fail_at(c, "expected an expression");
    if (t->is_punct('-') || t->is_punct('!') || t->is_punct('*')) {
      if (!levels.take(c)) return false;
      skip(c, 1);
      prefixed = true;
      continue;
    }
    if (t->is_punct('&')) {
      if (!levels.take(c)) return false;
      skip(c, 1);  // `&&` is two borrows: the second `&` comes round again
      const Token* next = entry_at(c, 1);
      if ((at_word(c, "raw") || at_word(c, "pin")) && next && (next->is_ident("const") || next->is_ident("mut"))) {
        skip(c, 2);
      } else {
        eat_word(c, "mut");
      }
      prefixed = true;
      continue;
    }
    break;
  }
  // Operands of prefix operators are not statement heads.
  const unsigned r = prefixed ? restrictions & no_struct : restrictions;
  if (at_op(c, "..")) {
    // `&..`, `-..x`: a range as an operand.
    if (!expression_bp(p, c, Precedence::lowest, r, info)) return false;
  } else if (!postfix_expression(p, c, r, info)) {
    return false;
  }
  if (prefixed) info = {};
  return true;
}

bool expression_group_list(Parser& p, ParseCursor& c) {
  return comma_separated_group(p, c, [&](ParseCursor& inner) {
    ExprInfo element;
    return expression(p, inner, no_restriction, element);
  });
}

}  // namespace pellorin::grammar
