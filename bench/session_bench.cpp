// How fast the dice, one turn of each menu letter and whole sessions run, in
// memory. Run by hand (./build/bench/magic_item_bench); never a test.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogue/main_loop.hpp"
#include "dialogue/memory_streams.hpp"
#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"
#include "session_streams.hpp"

namespace {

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

// A benchmark of one turn for every menu line with an item.
const bool kTurnBenchmarksRegistered = [] {
  for (const magic_item::Category& category : magic_item::Categories()) {
    if (!category.HasItem()) continue;
    benchmark::RegisterBenchmark(("BM_Turn/" + std::string(1, category.letter)).c_str(), BM_Turn, category.letter);
  }
  return true;
}();

void BM_WholeSession(benchmark::State& state) {
  // The session that bench/session.sh runs, one pass of it.
  const std::string input = magic_item::EverySeedSession();
  std::size_t written = 0;
  for (auto _ : state) {
    magic_item::StringSource source(input);
    magic_item::StringSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
    written = sink.written.size();
  }
  state.SetItemsProcessed(state.iterations() * (magic_item::kLastSeed - magic_item::kFirstSeed + 1));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(written));
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kMillisecond);

void BM_LongMenuLine(benchmark::State& state) {
  const std::string input = "1\nd" + std::string(std::size_t{1} << 24, 'x') + "\n";
  for (auto _ : state) {
    magic_item::StringSource source(input);
    magic_item::StringSink sink;
    benchmark::DoNotOptimize(magic_item::RunSession(source, sink));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_LongMenuLine)->Unit(benchmark::kMillisecond);

}  // namespace
