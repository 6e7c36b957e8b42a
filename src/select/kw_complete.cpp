// Recognising the keyword `complete`, also when an invisible group wraps it.
#include "select/kw_complete.h"

namespace pellorin::select::kw {
namespace {

// Index of the next token after stepping into invisible groups, if it is the
// identifier `complete`.
bool complete_at(const ParseCursor& cursor, std::uint32_t& index) {
  if (cursor.at_end()) return false;
  index = cursor.skip_invisible_openers();
  return index < cursor.end() && ident_eq(cursor.stream()[index], "complete");
}

}  // namespace

bool complete::peek(const ParseCursor& cursor) {
  std::uint32_t index = 0;
  return complete_at(cursor, index);
}

Result<complete> complete::parse(ParseCursor& cursor) {
  std::uint32_t index = 0;
  if (!complete_at(cursor, index)) return error_at_cursor(cursor, "expected `complete`");
  // Past the last entry of an invisible group, reading goes on after it.
  cursor.set_position(index + 1);
  return complete{cursor.stream()[index].span};
}

}  // namespace pellorin::select::kw
