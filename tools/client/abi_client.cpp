// Encodes requests and decodes answers the way the Rust side does.
#include "abi_client.h"

#include <cstring>
#include <stdexcept>

namespace pellorin::client {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_bytes(std::vector<std::uint8_t>& out, std::string_view v) {
  put_u32(out, static_cast<std::uint32_t>(v.size()));
  out.insert(out.end(), v.begin(), v.end());
}
void put_tag(std::vector<std::uint8_t>& out, abi::Tag t) { out.push_back(static_cast<std::uint8_t>(t)); }

class Reader {
 public:
  Reader(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  std::uint8_t u8() {
    need(1);
    return d_[p_++];
  }
  std::uint32_t u32() {
    need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(d_[p_ + i]) << (8 * i);
    p_ += 4;
    return v;
  }
  std::string bytes() {
    std::uint32_t n = u32();
    need(n);
    std::string s(reinterpret_cast<const char*>(d_ + p_), n);
    p_ += n;
    return s;
  }

 private:
  void need(std::size_t k) {
    if (n_ - p_ < k) throw std::runtime_error("response ends early");
  }
  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t p_ = 0;
};

}  // namespace

std::vector<std::uint8_t> encode_request(abi::MacroId macro, const std::vector<const TokenStream*>& streams) {
  std::vector<std::uint8_t> out;
  put_u32(out, static_cast<std::uint32_t>(macro));
  put_u32(out, static_cast<std::uint32_t>(streams.size()));
  for (const TokenStream* s : streams) {
    std::vector<std::uint32_t> ends;
    for (std::uint32_t i = 0; i <= s->size(); ++i) {
      while (!ends.empty() && ends.back() == i) {
        put_tag(out, abi::Tag::EndGroup);
        ends.pop_back();
      }
      if (i == s->size()) break;
      const Token& t = (*s)[i];
      switch (t.kind) {
        case TokenKind::Ident:
        case TokenKind::Literal:
          put_tag(out, t.kind == TokenKind::Ident ? abi::Tag::Ident : abi::Tag::Literal);
          put_u32(out, t.span);
          put_bytes(out, t.text);
          break;
        case TokenKind::Punct:
          put_tag(out, abi::Tag::Punct);
          put_u32(out, t.span);
          out.push_back(static_cast<std::uint8_t>(t.punct));
          out.push_back(t.joint() ? 1 : 0);
          break;
        case TokenKind::Group:
          put_tag(out, abi::Tag::Group);
          out.push_back(static_cast<std::uint8_t>(t.delimiter));
          put_u32(out, t.span);
          put_u32(out, t.open_span);
          put_u32(out, t.close_span);
          ends.push_back(s->next(i));
          break;
      }
    }
    put_tag(out, abi::Tag::EndStream);
  }
  return out;
}

Expansion expand(abi::MacroId macro, const std::vector<const TokenStream*>& streams) {
  // Input trees by number, as the compiler's side keeps them.
  std::vector<std::pair<const TokenStream*, std::uint32_t>> trees;
  for (const TokenStream* s : streams) {
    for (std::uint32_t i = 0; i < s->size(); ++i) trees.emplace_back(s, i);
  }
  std::vector<std::uint8_t> request = encode_request(macro, streams);
  PellorinBuffer answer = pellorin_expand(request.data(), request.size());
  Expansion result;
  try {
    Reader in(answer.data, answer.len);
    if (in.u8() != static_cast<std::uint8_t>(abi::Status::Expanded)) {
      result.failed = true;
      result.failure = in.bytes();
      pellorin_free(answer);
      return result;
    }
    TokenStream& out = result.tokens;
    for (const TokenStream* s : streams) out.append_range(*s, 0, 0);  // keeps the input text alive
    std::vector<std::uint32_t> open;
    while (true) {
      auto tag = static_cast<abi::Tag>(in.u8());
      if (tag == abi::Tag::EndStream) break;
      switch (tag) {
        case abi::Tag::Ref: {
          std::uint32_t k = in.u32();
          if (k >= trees.size()) throw std::runtime_error("reference to an unknown tree");
          auto [s, i] = trees[k];
          out.append_range(*s, i, s->next(i));
          ++result.references;
          break;
        }
        case abi::Tag::Ident:
        case abi::Tag::Literal: {
          Span span = in.u32();
          std::string_view text = out.own_text(in.bytes());
          out.push(tag == abi::Tag::Ident ? make_ident(text, span) : make_literal(text, span));
          break;
        }
        case abi::Tag::Punct: {
          Span span = in.u32();
          char c = static_cast<char>(in.u8());
          out.push(make_punct(c, in.u8() ? Spacing::Joint : Spacing::Alone, span));
          break;
        }
        case abi::Tag::Group: {
          auto d = static_cast<Delimiter>(in.u8());
          Span span = in.u32();
          in.u32();
          in.u32();
          // The compiler sets one span on a new group: open and close share it.
          open.push_back(out.open_group(d, span));
          break;
        }
        case abi::Tag::EndGroup:
          if (open.empty()) throw std::runtime_error("unbalanced group in response");
          out.close_group(open.back());
          open.pop_back();
          break;
        default:
          throw std::runtime_error("unknown record in response");
      }
    }
    if (!open.empty()) throw std::runtime_error("unclosed group in response");
  } catch (const std::exception& e) {
    result.failed = true;
    result.failure = std::string("malformed response: ") + e.what();
  }
  pellorin_free(answer);
  return result;
}

bool macro_by_name(const std::string& name, abi::MacroId& out) {
  static const std::pair<const char*, abi::MacroId> names[] = {
      {"join", abi::MacroId::Join},       {"try_join", abi::MacroId::TryJoin},
      {"select", abi::MacroId::Select},   {"select_biased", abi::MacroId::SelectBiased},
      {"test", abi::MacroId::Test},       {"stream_select", abi::MacroId::StreamSelect},
  };
  for (const auto& [n, id] : names) {
    if (name == n) {
      out = id;
      return true;
    }
  }
  return false;
}

}  // namespace pellorin::client
