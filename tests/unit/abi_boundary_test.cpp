// The C ABI: requests decode, unchanged input trees go back as references,
// malformed requests and internal failures come back as a failure status.
#include <gtest/gtest.h>

#include "client/abi_client.h"
#include "lib/response_encoder.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace pellorin {
namespace {

// As the decoder numbers them: tree k is entry k.
Lexed decoded(const std::string& text, SpanMode mode = SpanMode::Recorded) {
  Lexed lexed = lex_source(text, mode);
  for (std::uint32_t i = 0; i < lexed.tokens.size(); ++i) lexed.tokens[i].source = i;
  return lexed;
}

TEST(Boundary, UnchangedTreesGoBackAsReferences) {
  Lexed input = decoded("a ( b [ c ] ) d");
  // A copy of the whole input, then the group with one entry changed.
  TokenStream output;
  output.append(input.tokens);
  output.append_range(input.tokens, 1, input.tokens.next(1));
  output[output.size() - 1].text = "changed";
  output[output.size() - 1].source = no_source;
  PellorinBuffer answer = abi::encode_expansion(output);
  // Status, three references, then `( b [ changed ] )` rebuilt around the
  // reference to `b`: groups of 14 bytes, an ident of 16, three end marks.
  EXPECT_EQ(answer.len, 1u + 3 * 5 + 14 + 5 + 14 + 16 + 3);
  EXPECT_EQ(answer.data[0], 0);
  EXPECT_EQ(answer.data[1], static_cast<std::uint8_t>(abi::Tag::Ref));
  pellorin_free(answer);
}

TEST(Boundary, MalformedRequestsAreFailuresNotCrashes) {
  std::vector<std::vector<std::uint8_t>> requests = {
      {},
      {9, 0, 0, 0, 1, 0, 0, 0, 5},            // unknown macro
      {0, 0, 0, 0, 1, 0, 0, 0},               // stream never ends
      {0, 0, 0, 0, 1, 0, 0, 0, 4, 5},         // closes a group never opened
      {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0},  // text longer than the buffer
      {0, 0, 0, 0, 1, 0, 0, 0, 3, 7},         // unknown delimiter
  };
  for (const auto& r : requests) {
    PellorinBuffer answer = pellorin_expand(r.data(), r.size());
    ASSERT_GT(answer.len, 0u);
    EXPECT_EQ(answer.data[0], 1) << "request of " << r.size() << " bytes";
    pellorin_free(answer);
  }
}

TEST(Boundary, DeepNestingCrossesWithoutRecursion) {
  std::string text(100000, '[');
  text += std::string(100000, ']');
  Lexed input = decoded(text, SpanMode::CallSite);
  ASSERT_FALSE(input.error);
  std::vector<std::uint8_t> request = client::encode_request(abi::MacroId::Join, {&input.tokens});
  PellorinBuffer answer = pellorin_expand(request.data(), request.size());
  ASSERT_GT(answer.len, 0u);
  pellorin_free(answer);
  TokenStream copy;
  copy.append(input.tokens);
  PellorinBuffer echoed = abi::encode_expansion(copy);
  // One reference for the whole outer group.
  EXPECT_EQ(echoed.len, 1u + 5u + 1u);
  pellorin_free(echoed);
}

}  // namespace
}  // namespace pellorin
