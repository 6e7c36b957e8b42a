// Keywords and the "can this token begin an X" tests that decide optional
// operands without looking further ahead.
#include <algorithm>
#include <array>
#include <iterator>

#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

// Sorted, for binary search.
constexpr std::string_view reserved_words[] = {
    "Self",  "_",        "abstract", "as",     "async",  "await",   "become", "box",     "break",
    "const", "continue", "crate",    "do",     "dyn",    "else",    "enum",   "extern",  "false",
    "final", "fn",       "for",      "gen",    "if",     "impl",    "in",     "let",     "loop",
    "macro", "match",    "mod",      "move",   "mut",    "override", "priv",  "pub",     "ref",
    "return", "self",    "static",   "struct", "super",  "trait",   "true",   "try",     "type",
    "typeof", "unsafe",  "unsized",  "use",    "virtual", "where",  "while",   "yield",
};
// is_reserved_word relies on this order, so a word added in the wrong place stops the build.
// Capitals and `_` sort before lowercase letters, which is why `Self` and `_` come first.
static_assert(std::is_sorted(std::begin(reserved_words), std::end(reserved_words)));

// Keywords of later editions: names in the editions that did not reserve them.
bool is_edition_keyword(std::string_view text) {
  // These are in the reserved list as well; is_name lets them through again.
  return text == "async" || text == "await" || text == "dyn" || text == "try" || text == "gen";
}

}  // namespace

bool is_reserved_word(std::string_view text) {
  return std::binary_search(std::begin(reserved_words), std::end(reserved_words), text);
}

bool is_path_keyword(std::string_view text) {
  return text == "self" || text == "Self" || text == "super" || text == "crate" || text == "$crate";
}

// `fn` is refused and `async` accepted, because the edition isn't consulted here. Callers that
// want the keyword reading must test for it first, as `type` does with `dyn`.
bool is_name(const Token& t) {
  if (!t.is_ident()) return false;
  return !is_reserved_word(t.text) || is_edition_keyword(t.text);
}

// `self`, `Self`, `super` and `crate` are reserved and so fail is_name; the second test lets them
// back in for paths.
bool is_path_segment(const Token& t) { return t.is_ident() && (is_name(t) || is_path_keyword(t.text)); }

// Only the start of the input is looked at, so true is no promise that a whole expression follows.
bool can_begin_expression(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  switch (t->kind) {
    case TokenKind::Literal:
    case TokenKind::Group:
      return true;
    case TokenKind::Ident: {
      if (is_path_segment(*t)) return true;
      // `else`, `in` and `as` are absent, so an optional operand is taken to be missing before
      // them.
      static constexpr std::array<std::string_view, 21> starters = {
          "async", "become", "break", "const", "continue", "do",   "false", "for",  "if",   "let",   "loop",
          "match", "move",   "return", "static", "true",   "try",  "unsafe", "while", "yield", "_"};
      return std::find(starters.begin(), starters.end(), t->text) != starters.end();
    }
    case TokenKind::Punct:
      switch (t->punct) {
        case '!': case '-': case '*': case '&': case '|': case '<': case '#':
          return true;
        // One dot or colon isn't enough: `..` starts a range and `::` a path, while `.` or `:`
        // alone means there is no operand.
        case '.':
          return at_op(c, "..");
        case ':':
          return at_path_sep(c);
        case '\'':
          return at_lifetime(c);
        default:
          return false;
      }
  }
  return false;
}

bool can_begin_type(const ParseCursor& c) {
  const Token* t = current(c);
  if (!t) return false;
  switch (t->kind) {
    case TokenKind::Literal:
      return false;
    case TokenKind::Group:
      // A brace can't start a type, matching `type`, which refuses it; parentheses, brackets and
      // invisible groups can.
      return !t->is_group(Delimiter::Brace);
    case TokenKind::Ident:
      return is_path_segment(*t) || t->text == "_" || t->text == "fn" || t->text == "unsafe" ||
             t->text == "extern" || t->text == "for" || t->text == "impl" || t->text == "dyn";
    case TokenKind::Punct:
      switch (t->punct) {
        case '!': case '*': case '&': case '<': case '?':
          return true;
        case ':':
          return at_path_sep(c);
        case '\'':
          return at_lifetime(c);
        default:
          return false;
      }
  }
  return false;
}

}  // namespace pellorin::grammar
