// The parser's inside: the state shared by the grammar files (first error,
// nesting depth), token tests on a cursor and the grammar entry points that
// the files call in one another.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "syntax/syntax.h"

namespace pellorin::grammar {

// Grammar levels allowed before the parser answers with an error instead of
// recursing further. A level takes about a kilobyte of stack in an
// unoptimised build, so the limit stays far from any stack's end and far
// beyond what written code nests.
inline constexpr int max_depth = 512;

struct Parser {
  std::optional<SyntaxError> error;  // the first error wins
  int depth = 0;

  bool fail(SyntaxError e) {
    if (!error) error = std::move(e);
    return false;
  }
  // The message at the current token, or at the end of the input.
  bool fail_at(const ParseCursor& c, std::string_view message) { return fail(error_at_cursor(c, message)); }
};

// One grammar level for as long as it lives; the constructor's answer says
// whether the level is allowed.
class Nesting {
 public:
  Nesting(Parser& p, const ParseCursor& c) : p_(p) {
    ok_ = ++p_.depth <= max_depth || p_.fail_at(c, "this is nested too deeply");
  }
  ~Nesting() { --p_.depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  Parser& p_;
  bool ok_ = false;
};

// --- token tests --------------------------------------------------------------

// The entry `offset` places after the cursor (raw entries, not trees: only
// meant for runs of punctuation and identifiers), or nullptr.
inline const Token* entry_at(const ParseCursor& c, std::uint32_t offset = 0) {
  std::uint32_t i = c.position() + offset;
  return i < c.end() ? &c.stream()[i] : nullptr;
}
inline const Token* current(const ParseCursor& c) { return entry_at(c); }
// The token after the current tree.
inline const Token* next_tree(const ParseCursor& c) {
  if (c.at_end()) return nullptr;
  std::uint32_t i = c.stream().next(c.position());
  return i < c.end() ? &c.stream()[i] : nullptr;
}

inline bool at_punct(const ParseCursor& c, char ch) {
  const Token* t = current(c);
  return t && t->is_punct(ch);
}
// A run of punctuation spelled `op`, every character but the last Joint.
bool at_op(const ParseCursor& c, std::string_view op);
// `ch` that does not begin one of the longer operators listed in `not_before`
// (each a character that, joined to `ch`, makes another token).
bool at_lone_punct(const ParseCursor& c, char ch, std::string_view not_before);
inline bool is_word(const Token* t, std::string_view word) { return t && t->is_ident(word); }
inline bool at_word(const ParseCursor& c, std::string_view word) { return is_word(current(c), word); }
inline bool at_group(const ParseCursor& c, Delimiter d) {
  const Token* t = current(c);
  return t && t->is_group(d);
}
// The brace group of the tree at `i`: the tree itself, or the only tree of
// invisible groups around it (an interpolated block).
std::optional<std::uint32_t> brace_group_of(const ParseCursor& c, std::uint32_t i);
inline std::optional<std::uint32_t> block_at(const ParseCursor& c) { return brace_group_of(c, c.position()); }
inline bool is_block_tree(const ParseCursor& c, const Token* t) {
  return t && brace_group_of(c, static_cast<std::uint32_t>(t - &c.stream()[0])).has_value();
}
inline bool at_ident(const ParseCursor& c) {
  const Token* t = current(c);
  return t && t->is_ident();
}
// `'` Joint followed by an identifier.
bool at_lifetime(const ParseCursor& c);
// `::`
inline bool at_path_sep(const ParseCursor& c) { return at_op(c, "::"); }
// A single `:` that is not the start of `::`.
inline bool at_colon(const ParseCursor& c) { return at_punct(c, ':') && !at_path_sep(c); }
// A single `=` that is not `==` or `=>`.
inline bool at_lone_eq(const ParseCursor& c) { return at_lone_punct(c, '=', "=>"); }

// Consumes `n` raw entries (punctuation characters of one operator).
inline void skip(ParseCursor& c, std::uint32_t n) { c.set_position(c.position() + n); }
bool eat_punct(ParseCursor& c, char ch);
bool eat_op(ParseCursor& c, std::string_view op);
bool eat_word(ParseCursor& c, std::string_view word);

// "expected `X`" at the next token, or at the scope with no prefix at the end.
bool expect_op(Parser& p, ParseCursor& c, std::string_view op);
// "expected `word`" made at the cursor.
bool expect_word(Parser& p, ParseCursor& c, std::string_view word);
// A name (see is_name); "expected identifier" made at the cursor.
bool expect_name(Parser& p, ParseCursor& c);
bool expect_group(Parser& p, ParseCursor& c, Delimiter d);
// The contents of a group end here: "unexpected token" at anything left.
inline bool finish_group(Parser& p, const ParseCursor& inner) {
  return inner.at_end() || p.fail_at(inner, "unexpected token");
}
// The group at the cursor holds `element ( , element )* ,?`; the cursor then
// stands past the group.
template <class Element>
bool comma_separated_group(Parser& p, ParseCursor& c, Element&& element) {
  ParseCursor inner = ParseCursor::inside(c.stream(), c.position());
  while (!inner.at_end()) {
    if (!element(inner)) return false;
    if (inner.at_end()) break;
    if (!expect_op(p, inner, ",")) return false;
  }
  c.advance();
  return true;
}

// --- words ----------------------------------------------------------------------

// Strict and reserved keywords of every edition (what an identifier may not be).
bool is_reserved_word(std::string_view text);
// A keyword that may start a path: `self`, `Self`, `super`, `crate`, `$crate`.
bool is_path_keyword(std::string_view text);
// An identifier usable as a name where only a name can stand: not reserved in
// the edition-independent sense (`async`, `await`, `dyn`, `try`, `gen` pass).
bool is_name(const Token& t);
// A path segment: a name or a path keyword.
bool is_path_segment(const Token& t);
bool can_begin_expression(const ParseCursor& c);
bool can_begin_type(const ParseCursor& c);

// --- grammar --------------------------------------------------------------------

enum Restriction : unsigned {
  no_restriction = 0,
  no_struct = 1u << 0,  // a `{` after a path opens the block that follows
  stmt_expr = 1u << 1,  // a leading block-like form ends the expression
  stmt_macro = 1u << 2, // ... and so does a brace-delimited macro call
};

struct ExprInfo {
  ExpressionKind kind = ExpressionKind::Other;
  // if, match, loop, while, for, blocks (also unsafe, const, try, labelled):
  // the forms that end a statement or a match arm without `;` or `,`.
  bool block_like = false;
};

enum class Precedence : std::uint8_t {
  lowest = 0,
  assign,   // = += -= *= /= %= ^= &= |= <<= >>=   (right)
  range,    // .. ..=                                (none)
  or_,      // ||
  and_,     // &&
  compare,  // == != < > <= >=                       (none)
  bit_or,   // |
  bit_xor,  // ^
  bit_and,  // &
  shift,    // << >>
  sum,      // + -
  product,  // * / %
  cast,     // as
};

enum class Associativity : std::uint8_t { left, right, none };

struct BinaryOperator {
  std::uint8_t length = 0;  // characters
  Precedence precedence = Precedence::lowest;
  Associativity associativity = Associativity::left;
};

// The binary operator at the cursor, if any (`=>`, `->` and `...` are none).
std::optional<BinaryOperator> binary_operator_at(const ParseCursor& c);

bool expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info);
bool expression_bp(Parser& p, ParseCursor& c, Precedence min, unsigned restrictions, ExprInfo& info);
bool unary_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info);
bool atom_expression(Parser& p, ParseCursor& c, unsigned restrictions, ExprInfo& info);
// The contents of the group at the cursor as `, `-separated expressions.
bool expression_group_list(Parser& p, ParseCursor& c);
bool block_expression(Parser& p, ParseCursor& c);
bool closure_expression(Parser& p, ParseCursor& c, unsigned restrictions);
bool if_expression(Parser& p, ParseCursor& c);
bool match_expression(Parser& p, ParseCursor& c);
// { InnerAttribute* MatchArms? }: the arms of a `match`, also a postfix one.
bool match_arms_group(Parser& p, ParseCursor& c);
bool label(Parser& p, ParseCursor& c);
bool struct_literal_fields(Parser& p, ParseCursor& c);

// Block contents: inner attributes, then statements; `statements` may be null.
bool block_contents(Parser& p, ParseCursor& inner, std::vector<Statement>* statements,
                    TokenRange* inner_attributes);
bool statement(Parser& p, ParseCursor& c, bool& needs_end);

enum class PathStyle : std::uint8_t {
  expression,  // generic arguments only after `::`
  type,        // `<` after a segment opens generic arguments; `Fn(A) -> B`
};
bool path(Parser& p, ParseCursor& c, PathStyle style);
// After a path: `!` (not `!=`) begins a macro call.
bool at_macro_bang(const ParseCursor& c);
// The delimited group of a macro at the cursor; `group` is that group.
bool macro_delimited_group(Parser& p, ParseCursor& c, const Token*& group);
// The `!` and the delimited group of a macro call.
bool macro_group(Parser& p, ParseCursor& c, const Token*& group);
// The same, counting segments (a qualified path counts as more than one).
bool path_counting(Parser& p, ParseCursor& c, PathStyle style, int& count);
bool qualified_path(Parser& p, ParseCursor& c, PathStyle style);  // at `<`
bool simple_path(Parser& p, ParseCursor& c);  // `::`? segments without arguments
bool at_path_start(const ParseCursor& c);
bool generic_args(Parser& p, ParseCursor& c);  // at `<`

bool pattern(Parser& p, ParseCursor& c);                 // with alternatives
bool pattern_no_top_alt(Parser& p, ParseCursor& c);

struct TypeInfo {
  bool single_segment = false;  // a path of one segment, maybe with arguments
};
bool type(Parser& p, ParseCursor& c, bool allow_plus = true, TypeInfo* info = nullptr);
bool type_bounds(Parser& p, ParseCursor& c);  // Bound (`+` Bound)* `+`?
bool can_begin_bound(const ParseCursor& c);
bool lifetime(Parser& p, ParseCursor& c);
bool generic_params(Parser& p, ParseCursor& c);  // at `<`
bool where_clause(Parser& p, ParseCursor& c);    // if at `where`
bool for_lifetimes(Parser& p, ParseCursor& c);   // at `for` `<`

bool at_outer_attribute(const ParseCursor& c);
bool at_inner_attribute(const ParseCursor& c);
bool outer_attributes(Parser& p, ParseCursor& c);
bool inner_attributes(Parser& p, ParseCursor& c);
bool visibility(Parser& p, ParseCursor& c);

enum class ItemContext : std::uint8_t { module, statement, trait, impl, foreign };
// After the outer attributes; at a token that begins an item (see at_item_start).
bool item_after_attributes(Parser& p, ParseCursor& c, ItemContext context);
// Does an item start here (after outer attributes) rather than an expression?
bool at_item_start(const ParseCursor& c);
bool items_to_end(Parser& p, ParseCursor& inner, ItemContext context);
// After `use`: the tree up to (not including) the `;`.
bool use_tree(Parser& p, ParseCursor& c);

struct FunctionParts {
  std::uint32_t signature_begin = 0;
  std::uint32_t signature_end = 0;  // the body's tree, or where the `;` stands
  std::optional<std::uint32_t> async_index;
  std::uint32_t fn_index = 0;
  std::optional<std::uint32_t> body_index;
  TokenRange inner_attributes;
  std::vector<Statement>* statements = nullptr;  // filled when given
};
// `self`, `&self`, `&'a mut self`, `mut self` (not `self::x`): its length in entries.
bool self_param_length(const ParseCursor& c, std::uint32_t& length);
// Does the parameter up to the next top-level `,` hold a lone `:`?
bool has_pattern(const ParseCursor& c);
// At the qualifiers of a function (`const async unsafe extern "C" fn ...`).
bool at_function_start(const ParseCursor& c);
bool function_after_visibility(Parser& p, ParseCursor& c, ItemContext context, FunctionParts& parts);

bool enum_after_visibility(Parser& p, ParseCursor& c, EnumItem* out);

}  // namespace pellorin::grammar
