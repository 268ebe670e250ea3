#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace magic_item::testing {

// The record that pins what every seed prints for every menu letter: the
// seeds in blocks, each block of one letter kept as a 64-bit FNV-1a hash of
// its items, each item followed by a NUL byte. The letters are every menu
// letter, in the menu's order.
std::string RecordLetters();
inline constexpr int kSeedsPerBlock = 512;

struct RecordBlock {
  char letter;
  int first_seed;
  int last_seed;
  std::uint64_t hash;

  bool operator==(const RecordBlock&) const = default;
};

// A fault found while sweeping: an item with a byte that is neither printable
// ASCII nor a line end.
struct SweepFault {
  char letter;
  int seed;
  std::string item;
};

// Sweeps every seed of every letter in memory and hashes the blocks; `faults`
// receives every item with an unexpected byte.
std::vector<RecordBlock> SweepAllSeeds(std::vector<SweepFault>& faults);

// The record as text, one block a line after a heading, and back.
std::string FormatRecord(const std::vector<RecordBlock>& blocks);
std::vector<RecordBlock> ParseRecord(std::string_view text);

}  // namespace magic_item::testing
