/*
 * Checks what the seeds of the menu letters print in two ways. One test hashes a sweep in memory
 * and compares the blocks, position by position, with those parsed from the committed record. The
 * other packs many turns into one session, with a turn of a different seed before each turn under
 * test, and cuts the items back out of the output. Both take the text of single items from
 * ItemSweep.
 */
#include "seed_record/seed_record.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/sweep.hpp"
#include "support/session.hpp"

namespace magic_item::testing {
namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The same seed prints the same item forever: every seed of every menu letter
// against the committed record, and every byte printable or a line end.
TEST(SeedRecord, EverySeedOfEveryLetterPrintsWhatTheRecordPins) {
  const std::vector<RecordBlock> recorded = ParseRecord(ReadFile(MAGIC_ITEM_SEED_RECORD));
  std::vector<SweepFault> faults;
  const std::vector<RecordBlock> now = SweepAllSeeds(faults);
  // The loop below indexes both lists with one counter, so a length mismatch has to end the test
  // here.
  ASSERT_EQ(recorded.size(), now.size()) << "the record at " << MAGIC_ITEM_SEED_RECORD << " is incomplete";

  ItemSweep sweep;
  int differences = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Differing blocks are counted even when not reported: with 12 of them, ten failures appear
    // and the check after the loop shows 12.
    if (recorded[i] == now[i] || ++differences > 10) continue;
    const RecordBlock& block = now[i];
    ADD_FAILURE() << "letter " << block.letter << ", seeds " << block.first_seed << " to " << block.last_seed
                  << " print otherwise than recorded; seed " << block.first_seed << " now prints:\n"
                  << sweep.Item(static_cast<unsigned char>(block.letter), static_cast<std::int16_t>(block.first_seed))
                  << "\n(after an intended change: cmake --build build --target seed_record)";
  }
  EXPECT_EQ(differences, 0) << "blocks that differ";
  for (const SweepFault& fault : faults) {
    ADD_FAILURE() << "letter " << fault.letter << " seed " << fault.seed << " prints a byte that is neither printable "
                  << "nor a line end: " << ::testing::PrintToString(fault.item);
  }
}

// Each turn runs through the dialogue after a turn of another letter and seed
// (a weapon's alignment mode among them) and still prints what it prints on
// its own.
TEST(SeedRecord, NothingCarriesOverFromTheTurnBefore) {
  constexpr int kSeedsPerSession = 2048;
  const std::string turn_opening(PromptAndMenu());
  ItemSweep sweep;
  int differences = 0;
  const std::string letters = RecordLetters();
  for (std::size_t letter_index = 0; letter_index < letters.size(); ++letter_index) {
    const char letter = letters[letter_index];
    if (letter == 'q') continue;  // quitting ends the session
    // In menu order, b at index 1 follows i at index 8; j at index 9 would follow q, which ends
    // the session, so it follows t.
    char before = letter_index % 2 == 0 ? 's' : letters[(letter_index + 7) % letters.size()];
    if (before == 'q') before = 't';
    for (int first = kFirstSeed; first <= kLastSeed; first += kSeedsPerSession) {
      std::string input;
      for (int seed = first; seed < first + kSeedsPerSession; ++seed) {
        // The XOR changes only the low ten bits, so the turn before has another seed that still
        // fits 16 bits: 693 comes before 0.
        input += std::to_string(seed ^ 0x2B5) + "\n" + before + "\n" + std::to_string(seed) + "\n" + letter + "\n";
      }
      const std::string output = RunInMemory(input).output;
      const std::size_t closing = std::string_view("Please enter a seed: \n").size();
      std::size_t at = 0;  // where the turn before opens
      for (int seed = first; seed < first + kSeedsPerSession; ++seed) {
        // Searching past the opening of the turn before finds the opening of the turn under test.
        // The opening after that ends the item; the last item ends at the closing prompt.
        const std::size_t begin = output.find(turn_opening, at + turn_opening.size()) + turn_opening.size();
        at = output.find(turn_opening, begin);
        const std::string_view item(output.data() + begin, (at == std::string::npos ? output.size() - closing : at) - begin);
        if (item != sweep.Item(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed)) &&
            ++differences <= 10) {
          ADD_FAILURE() << "letter " << letter << " seed " << seed << " after letter " << before << " printed "
                        << ::testing::PrintToString(std::string(item));
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace magic_item::testing
