// What `join` and `try_join` share: parse, bind, and fill the block, whose
// repetitions are built as whole streams, each sized once.
#pragma once

#include <cstddef>
#include <vector>

#include "join/bind_pellorin.h"
#include "join/join_input.h"
#include "quote/quote.h"
#include "syntax/compile_error.h"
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

// The whole expansion: rejected input is its compile-error form alone.
template <class PollStatement, class OutputItem>
TokenStream expand_join_block(const TokenStream& input, const Template& block, PollStatement&& poll_statement,
                              OutputItem&& output_item) {
  Result<Join> parsed = parse_whole(input, Join::parse);
  if (!parsed) return render_compile_error(parsed.error());
  Bindings bound = bind_pellorin(std::move(parsed->future_exprs), call_site);
  TokenStream input_bindings = concatenated(bound.input_bindings);
  TokenStream poll_statements = per_future(bound.future_idents, poll_statement);
  TokenStream output_items = per_future(bound.future_idents, output_item);
  return block_of(block, input_bindings, poll_statements, output_items);
}

}  // namespace pellorin::join
