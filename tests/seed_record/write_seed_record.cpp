// Writes the seed record to standard output, after an intended change of what
// the program prints: cmake --build build --target seed_record
#include <cstdio>
#include <vector>

#include "seed_record/seed_record.hpp"

int main() {
  std::vector<magic_item::testing::SweepFault> faults;
  const std::string text = magic_item::testing::FormatRecord(magic_item::testing::SweepAllSeeds(faults));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
