// How fast the dice, one turn of each menu letter and whole sessions run, in
// memory. Run by hand (./build/bench/magic_item_bench); never a test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dialogue/main_loop.hpp"
#include "dialogue/sweep.hpp"

namespace {

class TextSource final : public magic_item::ByteSource {
 public:
  explicit TextSource(const std::string& text) : text_(text) {}
  std::size_t Read(std::span<char> buffer) override {
    const std::size_t count = std::min(buffer.size(), text_.size() - offset_);
    std::memcpy(buffer.data(), text_.data() + offset_, count);
    offset_ += count;
    return count;
  }

 private:
  const std::string& text_;
  std::size_t offset_ = 0;
};

class CountingSink final : public magic_item::ByteSink {
 public:
  void Write(std::string_view bytes) override { written += bytes.size(); }
  std::size_t written = 0;
};

void BM_RollDie(benchmark::State& state) {
  magic_item::Dice dice(1);
  for (auto _ : state) benchmark::DoNotOptimize(dice.RollDie(100));
}
BENCHMARK(BM_RollDie);

// One turn of a letter, its seed moving on every iteration.
void BM_Turn(benchmark::State& state, char letter) {
  magic_item::ItemSweep sweep;
  std::int16_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sweep.Item(static_cast<unsigned char>(letter), seed++).size());
  state.SetItemsProcessed(state.iterations());
}
#define MAGIC_ITEM_TURN_BENCHMARK(letter) BENCHMARK_CAPTURE(BM_Turn, letter, #letter[0])
MAGIC_ITEM_TURN_BENCHMARK(a);
MAGIC_ITEM_TURN_BENCHMARK(b);
MAGIC_ITEM_TURN_BENCHMARK(c);
MAGIC_ITEM_TURN_BENCHMARK(d);
MAGIC_ITEM_TURN_BENCHMARK(e);
MAGIC_ITEM_TURN_BENCHMARK(f);
MAGIC_ITEM_TURN_BENCHMARK(g);
MAGIC_ITEM_TURN_BENCHMARK(h);
MAGIC_ITEM_TURN_BENCHMARK(i);
MAGIC_ITEM_TURN_BENCHMARK(j);
MAGIC_ITEM_TURN_BENCHMARK(k);
MAGIC_ITEM_TURN_BENCHMARK(l);
MAGIC_ITEM_TURN_BENCHMARK(m);
MAGIC_ITEM_TURN_BENCHMARK(n);
MAGIC_ITEM_TURN_BENCHMARK(o);
MAGIC_ITEM_TURN_BENCHMARK(p);
MAGIC_ITEM_TURN_BENCHMARK(r);
MAGIC_ITEM_TURN_BENCHMARK(s);
MAGIC_ITEM_TURN_BENCHMARK(t);

// A whole session through the dialogue: every seed once, the menu letters in
// turn (true random in place of quitting), as bench/session.sh runs it.
std::string WholeSessionInput() {
  const std::string letters = "abcdefghijklmnoprstt";
  std::string input;
  for (int seed = magic_item::kFirstSeed; seed <= magic_item::kLastSeed; ++seed) {
    input += std::to_string(seed) + "\n" + letters[static_cast<std::size_t>(seed - magic_item::kFirstSeed) % letters.size()] + "\n";
  }
  return input;
}

void BM_WholeSession(benchmark::State& state) {
  const std::string input = WholeSessionInput();
  std::size_t written = 0;
  for (auto _ : state) {
    TextSource source(input);
    CountingSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
    written = sink.written;
  }
  state.SetItemsProcessed(state.iterations() * (magic_item::kLastSeed - magic_item::kFirstSeed + 1));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kMillisecond);

void BM_LongMenuLine(benchmark::State& state) {
  const std::string input = "1\nd" + std::string(std::size_t{1} << 24, 'x') + "\n";
  for (auto _ : state) {
    TextSource source(input);
    CountingSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_LongMenuLine)->Unit(benchmark::kMillisecond);

}  // namespace
