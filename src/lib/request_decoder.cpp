// Decodes the request buffer in one pass, numbering input trees as they come.
#include "lib/request_decoder.h"

#include <string>
#include <string_view>

#include "tokens/internal_failure.h"

namespace pellorin::abi {
namespace {

// A cursor over the caller's bytes. Each read checks the remaining length before it touches data_
// and only then advances, so pos_ never passes len_.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t len) : data_(data), len_(len) {}

  std::uint8_t u8() {
    need(1);
    return data_[pos_++];
  }
  std::uint32_t u32() {
    need(4);
    // Assembled byte by byte, so neither the host's byte order nor the buffer's alignment matters:
    // 2C 01 00 00 reads as 300.
    std::uint32_t v = static_cast<std::uint32_t>(data_[pos_]) | (static_cast<std::uint32_t>(data_[pos_ + 1]) << 8) |
                      (static_cast<std::uint32_t>(data_[pos_ + 2]) << 16) |
                      (static_cast<std::uint32_t>(data_[pos_ + 3]) << 24);
    pos_ += 4;
    return v;
  }
  std::string_view bytes() {
    std::uint32_t n = u32();
    need(n);
    std::string_view v(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return v;
  }

 private:
  void need(std::size_t n) const {
    // The subtraction cannot wrap because pos_ <= len_, whereas pos_ + n could for a huge n.
    if (len_ - pos_ < n) internal_failure("request buffer ends early");
  }

  const std::uint8_t* data_;
  std::size_t len_;
  std::size_t pos_ = 0;
};

Delimiter delimiter_of(std::uint8_t code) {
  if (code > 3) internal_failure("request names an unknown delimiter");
  // The cast relies on Delimiter being numbered like the wire codes 0 to 3.
  return static_cast<Delimiter>(code);
}

// A group takes its number before its contents, so `a ( b )` becomes 0, 1, 2, the unbroken run
// that the encoder's consecutive_runs looks for. The counter belongs to the caller: after a first
// stream of three trees, the second starts at 3.
TokenStream decode_stream(Reader& in, std::uint32_t& tree_number) {
  TokenStream out;
  std::vector<std::uint32_t> open;
  while (true) {
    Tag tag = static_cast<Tag>(in.u8());
    Token t;
    switch (tag) {
      case Tag::Ident:
      case Tag::Literal: {
        // Read in its own statement because the span precedes the text in the record, and C++ does
        // not fix the order in which call arguments are evaluated.
        t.span = in.u32();
        t = tag == Tag::Ident ? make_ident(in.bytes(), t.span) : make_literal(in.bytes(), t.span);
        break;
      }
      case Tag::Punct: {
        Span span = in.u32();
        char c = static_cast<char>(in.u8());
        t = make_punct(c, in.u8() ? Spacing::Joint : Spacing::Alone, span);
        break;
      }
      case Tag::Group: {
        Delimiter d = delimiter_of(in.u8());
        const Span span = in.u32();
        const Span open_span = in.u32();
        const Span close_span = in.u32();
        std::uint32_t index = out.open_group(d, span, open_span, close_span);
        out[index].source = tree_number++;
        open.push_back(index);
        // open_group has already added the entry, so the shared numbering and push below must be
        // skipped.
        continue;
      }
      case Tag::EndGroup:
        if (open.empty()) internal_failure("request closes a group it never opened");
        out.close_group(open.back());
        open.pop_back();
        continue;
      case Tag::EndStream:
        if (!open.empty()) internal_failure("request ends inside a group");
        return out;
      default:
        internal_failure("request holds an unknown record");
    }
    t.source = tree_number++;
    out.push(t);
  }
}

}  // namespace

Request decode_request(const std::uint8_t* data, std::size_t len) {
  Reader in(data, len);
  Request request;
  std::uint32_t id = in.u32();
  // StreamSelect is the highest id, so 6 and above are refused before the cast; a macro added
  // after it must raise this bound.
  if (id > static_cast<std::uint32_t>(MacroId::StreamSelect)) internal_failure("request names an unknown macro");
  request.macro = static_cast<MacroId>(id);
  std::uint32_t count = in.u32();
  if (count == 0 || count > 2) internal_failure("request holds a wrong number of streams");
  std::uint32_t tree_number = 0;
  for (std::uint32_t i = 0; i < count; ++i) request.streams.push_back(decode_stream(in, tree_number));
  return request;
}

}  // namespace pellorin::abi
