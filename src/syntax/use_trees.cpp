// `use` trees: paths, globs, nested lists and renames.
#include "syntax/parser.h"

namespace pellorin::grammar {
namespace {

bool use_list(Parser& p, ParseCursor& c) {
  return comma_separated_group(p, c, [&](ParseCursor& inner) { return use_tree(p, inner); });
}

}  // namespace

// ( Path? :: )? ( * | { UseTree,* } ) | Path ( as ( Name | _ ) )?
bool use_tree(Parser& p, ParseCursor& c) {
  eat_op(c, "::");
  for (;;) {
    if (eat_punct(c, '*')) return true;
    if (at_group(c, Delimiter::Brace)) return use_list(p, c);
    const Token* t = current(c);
    if (!t || !is_path_segment(*t)) return p.fail_at(c, "expected identifier");
    c.advance();
    if (!eat_op(c, "::")) break;
  }
  return !eat_word(c, "as") || eat_word(c, "_") || expect_name(p, c);
}

}  // namespace pellorin::grammar
