// Cost of `join` and `try_join` per input token, through the C ABI as the
// compiler calls it, over lists of 10 to 10,000 futures: the time per token
// must not grow with the length of the list.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "client/abi_client.h"
#include "tokens/lexer.h"

namespace {

using pellorin::abi::MacroId;

// A mix of the shapes written in practice: a bare name, a call, a method
// chain and an async block, so that the expressions differ in length.
std::string future_list(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::string k = std::to_string(i);
    switch (i % 4) {
      case 0: text += "fut_" + k; break;
      case 1: text += "fetch(&client, " + k + ")"; break;
      case 2: text += "streams[" + k + "].next().map(|x| x + 1)"; break;
      case 3: text += "async { step(" + k + ").await? + 1 }"; break;
    }
    text += ",\n";
  }
  return text;
}

// glibc hands blocks above its thresholds back to the kernel on every free,
// so each iteration would fault its output pages in afresh and large lists
// would measure page zeroing. A compiler's process keeps its heap; so do we.
void keep_the_heap() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
  }();
  (void)done;
#endif
}

void expand_list(benchmark::State& state, MacroId macro) {
  keep_the_heap();
  pellorin::Lexed input = pellorin::lex_source(future_list(static_cast<std::size_t>(state.range(0))));
  if (input.error) {
    state.SkipWithError(input.error->message.c_str());
    return;
  }
  // The request is what the compiler's side writes once; each iteration is
  // the core's whole work: decode, expand, encode.
  const std::vector<std::uint8_t> request = pellorin::client::encode_request(macro, {&input.tokens});
  for (auto _ : state) {
    PellorinBuffer answer = pellorin_expand(request.data(), request.size());
    bool failed = answer.len == 0 || answer.data[0] != 0;
    benchmark::DoNotOptimize(answer.data);
    pellorin_free(answer);
    if (failed) {
      state.SkipWithError("the expansion failed");
      return;
    }
  }
  const double tokens = input.tokens.size();
  state.counters["tokens"] = tokens;
  state.counters["time_per_token"] = benchmark::Counter(
      tokens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_join(benchmark::State& state) { expand_list(state, MacroId::Join); }
void BM_try_join(benchmark::State& state) { expand_list(state, MacroId::TryJoin); }

BENCHMARK(BM_join)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_try_join)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

}  // namespace
