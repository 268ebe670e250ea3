/*
 * Checks the sword type table twice: first alone, with seeds chosen for their first roll, then
 * through whole weapon sessions, where the type is rolled after other draws and its name begins a
 * longer item.
 */
#include "weapons/sword_type_tables.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item::weapons {
namespace {

// Seeds by their first hundred-sided roll, at the edges of the rows.
TEST(SwordType, RowBoundaries) {
  // Both sides of each limit are listed, so a limit off by one fails: were 90 moved to the next
  // row, seed 394 would give a Short Sword. The trailing blank belongs to the name, as the bonus
  // follows it.
  const std::vector<std::pair<std::int16_t, std::string>> cases = {
      {495, "Long Sword "},             // 70
      {29, "Broad Sword "},             // 71
      {394, "Broad Sword "},            // 90
      {92, "Short Sword "},             // 91
      {131, "Short Sword "},            // 95
      {84, "Bastard Sword "},           // 96
      {19, "Bastard Sword "},           // 99
      {32, "Two-Handed Sword "},        // 100
      {-28853, "Two-Handed Sword "},    // 101, the die's extra value
  };
  for (const auto& [seed, text] : cases) {
    EXPECT_EQ(testing::Generated([](Turn& turn) { RollRow<kSwordTypes>.Write(turn); }, seed), text) << "seed " << seed;
  }
}

TEST(SwordType, SwordsOfTheWeaponList) {
  // Seed -28853 gives a Two-Handed Sword above but a Broad Sword here, because six opening rolls
  // precede the sword type.
  testing::ExpectItems("s", {
      {"-28853", "Broad Sword +1\n"},
      {"53", "Short Sword +4\n"
             "   Intelligence 14, speech\n"
             "   speaks one language\n"
             "   Lawful Good\n"
             "   detect moving walls/rooms  \n"
             "   detect moving walls/rooms  \n"},
      {"196", "Two-Handed Sword +5\n"},
  });
}

}  // namespace
}  // namespace magic_item::weapons
