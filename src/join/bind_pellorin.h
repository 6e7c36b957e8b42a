// Wraps every input of a join in `maybe_done` and pins it in a local `_futN`.
#pragma once

#include <vector>

#include "quote/quote.h"
#include "syntax/syntax.h"
#include "tokens/token.h"

namespace pellorin::join {

struct Bindings {
  std::vector<TokenStream> input_bindings;  // one `let` pair per input
  std::vector<TokenStream> future_idents;   // `_fut0`, `_fut1`, ...: one identifier each
};

Bindings bind_pellorin(std::vector<Expression> future_exprs, Span span);

// The streams back to back, for a `$( ... )*` repetition.
TokenStream concatenated(const std::vector<TokenStream>& parts);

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
  out.reserve(input_bindings.size() + poll_statements.size() + output_items.size() + 96);
  block.expand_into(out, {{"input_bindings", &input_bindings},
                          {"poll_statements", &poll_statements},
                          {"output_items", &output_items}});
  return out;
}

}  // namespace pellorin::join
