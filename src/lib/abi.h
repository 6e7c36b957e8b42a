// The C ABI between the Rust crate and the core: one flat buffer each way.
//
// All integers are little-endian u32 unless marked u8.
//
// Request: u32 macro id (the MacroId values below), u32 stream count (1, or 2
// for `test`: arguments then item), then per stream the records of its token
// trees, depth first, ended by END_STREAM.
//   IDENT   u8 tag, u32 span, u32 byte length, bytes  (as the compiler spells it, "r#" included)
//   PUNCT   u8 tag, u32 span, u8 char, u8 spacing (0 alone, 1 joint)
//   LITERAL u8 tag, u32 span, u32 byte length, bytes  (its source text)
//   GROUP   u8 tag, u8 delimiter (0 paren, 1 brace, 2 bracket, 3 none),
//           u32 span, u32 open span, u32 close span; its contents follow
//   END_GROUP  u8 tag
//   END_STREAM u8 tag
// Span indices name the caller's span table: 0 is call_site. Every record but
// the END ones is one input token tree; trees are numbered in record order
// from 0, across both streams, so the core can name them by that number.
//
// Response: u8 status (0 expansion, 1 internal failure). On failure a u32
// length and the message bytes follow. On success, records until END_STREAM:
//   IDENT, PUNCT, LITERAL, GROUP, END_GROUP as above (new tokens, with a span
//   index; a GROUP's open and close spans are ignored, its span is set as the
//   group's span), and
//   REF     u8 tag, u32 tree number: that input tree, cloned unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct PellorinBuffer {
  std::uint8_t* data;
  std::size_t len;
};

// Never throws. The answer is released with pellorin_free.
PellorinBuffer pellorin_expand(const std::uint8_t* request, std::size_t len);
void pellorin_free(PellorinBuffer buffer);

}  // extern "C"

namespace pellorin::abi {

enum class MacroId : std::uint32_t {
  Join = 0,
  TryJoin = 1,
  Select = 2,
  SelectBiased = 3,
  Test = 4,
  StreamSelect = 5,
};

enum class Tag : std::uint8_t {
  Ident = 0,
  Punct = 1,
  Literal = 2,
  Group = 3,
  EndGroup = 4,
  EndStream = 5,
  Ref = 6,
};

enum class Status : std::uint8_t { Expanded = 0, InternalFailure = 1 };

}  // namespace pellorin::abi
