// Encodes an expansion in one pass; runs of copied input trees go back as references.
#include "lib/response_encoder.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace pellorin::abi {
namespace {

// Grows a block from the malloc family, because pellorin_free releases the answer with std::free.
// Until release() the block is owned here, so an exception during encoding does not leak it.
class Writer {
 public:
  explicit Writer(std::size_t capacity) { grow(capacity); }
  ~Writer() { std::free(data_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void u8(std::uint8_t v) {
    reserve(1);
    data_[len_++] = v;
  }
  void u32(std::uint32_t v) {
    reserve(4);
    for (int i = 0; i < 4; ++i) data_[len_++] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  void bytes(std::string_view v) {
    u32(static_cast<std::uint32_t>(v.size()));
    reserve(v.size());
    std::memcpy(data_ + len_, v.data(), v.size());
    len_ += v.size();
  }
  void tag(Tag t) { u8(static_cast<std::uint8_t>(t)); }

  PellorinBuffer release() {
    PellorinBuffer out{data_, len_};
    // With data_ null the destructor frees nothing, and the block belongs to whoever holds the
    // returned buffer.
    data_ = nullptr;
    len_ = capacity_ = 0;
    return out;
  }

 private:
  void reserve(std::size_t n) {
    // Doubling keeps the number of reallocations low, and adding n makes room even for a text
    // longer than the old capacity: a full 72 bytes with 100 more wanted grows to 244.
    if (capacity_ - len_ < n) grow(capacity_ * 2 + n);
  }
  void grow(std::size_t capacity) {
    auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
    // A failed realloc leaves the old block intact and still in data_, for the destructor to free.
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  std::uint8_t* data_ = nullptr;
  std::size_t len_ = 0;
  std::size_t capacity_ = 0;
};

// run_end[i]: the last index j such that entries i..j copy consecutive input
// trees; a group is sent back as a reference when its whole range is such a run.
std::vector<std::uint32_t> consecutive_runs(const TokenStream& s) {
  std::vector<std::uint32_t> run_end(s.size());
  // Filled from the back so that each entry can reuse its successor's answer: sources 4, 5, 6, 9
  // give 2, 2, 2, 3.
  for (std::uint32_t i = s.size(); i-- > 0;) {
    bool joins_next = i + 1 < s.size() && s[i].source != no_source && s[i + 1].source == s[i].source + 1;
    run_end[i] = joins_next ? run_end[i + 1] : i;
  }
  return run_end;
}

}  // namespace

PellorinBuffer encode_expansion(const TokenStream& output) {
  Writer out(64 + output.size() * 8);
  out.u8(static_cast<std::uint8_t>(Status::Expanded));
  std::vector<std::uint32_t> run_end = consecutive_runs(output);
  std::vector<std::uint32_t> group_ends;
  // The loop also visits the index past the last entry, so that groups reaching the end of the
  // stream still get their END_GROUP.
  for (std::uint32_t i = 0; i <= output.size();) {
    // Nested groups can end at the same index; the stack closes the innermost first.
    while (!group_ends.empty() && group_ends.back() == i) {
      out.tag(Tag::EndGroup);
      group_ends.pop_back();
    }
    if (i == output.size()) break;
    const Token& t = output[i];
    // A group needs its own entry and all t.len entries inside it in one run. Dropping its last
    // entry would not break that run, and the reference would bring the entry back, so code that
    // shortens a group must clear its source, as append_without does.
    if (t.source != no_source && (!t.is_group() || run_end[i] >= i + t.len)) {
      out.tag(Tag::Ref);
      out.u32(t.source);
      i = output.next(i);
      continue;
    }
    switch (t.kind) {
      case TokenKind::Ident:
      case TokenKind::Literal:
        out.tag(t.kind == TokenKind::Ident ? Tag::Ident : Tag::Literal);
        out.u32(t.span);
        out.bytes(t.text);
        break;
      case TokenKind::Punct:
        out.tag(Tag::Punct);
        out.u32(t.span);
        out.u8(static_cast<std::uint8_t>(t.punct));
        out.u8(t.joint() ? 1 : 0);
        break;
      case TokenKind::Group:
        out.tag(Tag::Group);
        out.u8(static_cast<std::uint8_t>(t.delimiter));
        out.u32(t.span);
        out.u32(t.open_span);
        out.u32(t.close_span);
        group_ends.push_back(output.next(i));
        break;
    }
    // A group also advances by just one, so its contents come next and unchanged trees inside a
    // new group can still go back as references.
    ++i;
  }
  out.tag(Tag::EndStream);
  return out.release();
}

PellorinBuffer encode_failure(std::string_view message) {
  // Status byte, four length bytes and message fit in this capacity, so the buffer never regrows.
  Writer out(16 + message.size());
  out.u8(static_cast<std::uint8_t>(Status::InternalFailure));
  out.bytes(message);
  return out.release();
}

}  // namespace pellorin::abi
