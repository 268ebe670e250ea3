/*
 * Condenses the output of all seeds for all menu letters into one hash per block of seeds, and
 * converts the resulting list to and from a text record. The sweep also collects items holding
 * unexpected bytes. Letters follow the menu's order, so reordering the categories reorders the
 * blocks.
 */
#include "seed_record/seed_record.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"

namespace magic_item::testing {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Takes the running hash as a parameter so that calls can be chained over several pieces. The cast
// matters where char is signed: byte 0xff would otherwise widen to all ones and flip the upper 56
// bits too.
std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= kFnvPrime;
  }
  return hash;
}

bool IsPrintableOrLineEnd(char byte) { return byte == '\n' || (byte >= ' ' && byte <= '~'); }

constexpr std::string_view kHeading =
    "# What every seed prints for every menu letter: letter, first seed, last seed\n"
    "# and the 64-bit FNV-1a hash of the block's items, each followed by a NUL byte.\n"
    "# Rewrite after an intended change of output: cmake --build build --target seed_record\n";

}  // namespace

// Categories without an item are kept, so they get blocks as well.
std::string RecordLetters() {
  std::string letters;
  for (const Category& category : Categories()) letters += category.letter;
  return letters;
}

std::vector<RecordBlock> SweepAllSeeds(std::vector<SweepFault>& faults) {
  std::vector<RecordBlock> blocks;
  ItemSweep sweep;
  for (const char letter : RecordLetters()) {
    for (int first = kFirstSeed; first <= kLastSeed; first += kSeedsPerBlock) {
      // The last block is cut off at kLastSeed when the range does not divide evenly. The int
      // counters can step past that seed, which a 16-bit counter at 32767 could not.
      RecordBlock block{letter, first, std::min(first + kSeedsPerBlock - 1, kLastSeed), kFnvOffset};
      for (int seed = block.first_seed; seed <= block.last_seed; ++seed) {
        const std::string_view item = sweep.Item(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed));
        if (!std::all_of(item.begin(), item.end(), IsPrintableOrLineEnd)) {
          faults.push_back({letter, seed, std::string(item)});
        }
        // The NUL marks where an item ends, so "ab" then "" hashes differently from "a" then "b".
        // Its length is given because a view built from "\0" alone would be empty.
        block.hash = Fnv1a(Fnv1a(block.hash, item), std::string_view("\0", 1));
      }
      blocks.push_back(block);
    }
  }
  return blocks;
}

std::string FormatRecord(const std::vector<RecordBlock>& blocks) {
  std::string text(kHeading);
  for (const RecordBlock& block : blocks) {
    // Two ints of 11 characters and a 16-digit hash still make only 43 characters, plus the
    // terminator.
    char line[64];
    std::snprintf(line, sizeof line, "%c %d %d %016" PRIx64 "\n", block.letter, block.first_seed, block.last_seed,
                  block.hash);
    text += line;
  }
  return text;
}

std::vector<RecordBlock> ParseRecord(std::string_view text) {
  std::vector<RecordBlock> blocks;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    RecordBlock block{};
    // Lines that do not yield all four fields are dropped without notice. %c skips no blanks, so
    // an indented line reads its blank as the letter and then fails at %d.
    if (std::sscanf(line.c_str(), "%c %d %d %" SCNx64, &block.letter, &block.first_seed, &block.last_seed,
                    &block.hash) == 4) {
      blocks.push_back(block);
    }
  }
  return blocks;
}

}  // namespace magic_item::testing
