// The per-stream names and fragments that the generated code is built from,
// aligned by position: entry k of every list belongs to argument k.
#pragma once

#include <cstddef>
#include <vector>

#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::stream_select {

struct StreamLists {
  std::vector<TokenStream> stream_idents;  // $T: `_0`, `_1`, ...
  std::vector<TokenStream> field_idents;   // $F: `__0`, `__1`, ...
  std::vector<TokenStream> ended_idents;   // $D: `___0`, `___1`, ...
  std::vector<TokenStream> field_numbers;  // $I: `0`, `1`, ...
  // $E: the arguments; their tokens are copied once, where the constructing
  // expression needs them.
  std::vector<Expression> stream_exprs;

  std::size_t size() const { return stream_idents.size(); }
};

StreamLists make_stream_lists(std::vector<Expression> arguments);

}  // namespace pellorin::stream_select
