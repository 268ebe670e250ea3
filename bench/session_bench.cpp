// How fast whole sessions run in memory, and how the dice and the input
// rules behave on long input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dialogue/main_loop.hpp"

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

std::string Turns(const char* letter, int count) {
  std::string input;
  for (int seed = 0; seed < count; ++seed) input += std::to_string(seed - count / 2) + "\n" + letter + "\n";
  return input + "q\n";
}

void RunTurns(benchmark::State& state, const char* letter) {
  const std::string input = Turns(letter, 10000);
  for (auto _ : state) {
    TextSource source(input);
    CountingSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
    benchmark::DoNotOptimize(sink.written);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_RodTurns(benchmark::State& state) { RunTurns(state, "d"); }
void BM_TrueRandomTurns(benchmark::State& state) { RunTurns(state, "t"); }
BENCHMARK(BM_RodTurns);
BENCHMARK(BM_TrueRandomTurns);

void BM_LongMenuLine(benchmark::State& state) {
  const std::string input = "1\nd" + std::string(std::size_t{1} << 24, 'x') + "\n";
  for (auto _ : state) {
    TextSource source(input);
    CountingSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_LongMenuLine);

void BM_RollDie(benchmark::State& state) {
  magic_item::Dice dice(1);
  for (auto _ : state) benchmark::DoNotOptimize(dice.RollDie(100));
}
BENCHMARK(BM_RollDie);

}  // namespace
