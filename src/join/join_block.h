// Filling the blocks of `join` and `try_join`: the repetitions are built as
// whole streams, each sized once, and bound to the block's holes.
#pragma once

#include <cstddef>
#include <vector>

#include "quote/quote.h"
#include "tokens/token.h"

namespace pellorin::join {

// The streams back to back, for a `$( ... )*` repetition.
inline TokenStream concatenated(const std::vector<TokenStream>& parts) {
  std::size_t size = 0;
  for (const TokenStream& part : parts) size += part.size();
  TokenStream out;
  out.reserve(size);
  for (const TokenStream& part : parts) out.append(part);
  return out;
}

// `fragment(fut)` for each future identifier in order, back to back.
template <class Fragment>
TokenStream per_future(const std::vector<TokenStream>& future_idents, Fragment&& fragment) {
  TokenStream out;
  for (const TokenStream& fut : future_idents) {
    TokenStream piece = fragment(fut);
    if (out.empty()) out.reserve(piece.size() * future_idents.size());
    out.append(piece);
  }
  return out;
}

// The block around the repetitions, in a stream sized for all of it.
inline TokenStream block_of(const Template& block, const TokenStream& input_bindings,
                            const TokenStream& poll_statements, const TokenStream& output_items) {
  TokenStream out;
  const std::size_t own_tokens = 96;  // the fixed part of either block, with room to spare
  out.reserve(input_bindings.size() + poll_statements.size() + output_items.size() + own_tokens);
  block.expand_into(out, {{"input_bindings", &input_bindings},
                          {"poll_statements", &poll_statements},
                          {"output_items", &output_items}});
  return out;
}

}  // namespace pellorin::join
