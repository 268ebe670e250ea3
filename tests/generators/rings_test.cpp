#include "generators/rings.hpp"

#include <gtest/gtest.h>

#include "generators/rings_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateRing, FirstTable) {
  testing::ExpectItems("c", {
      {"0", "Ring of Fire Resistance\n"},
      {"12345", "Ring of Delusion\n"},
      {"23", "Ring of Clumsiness acts as a ring of Warmth\n"},
      {"2", "Ring of Contrariness acts as a ring of Invisibility\n"},
      {"64", "Ring of Fire Elemental Command\n"},
      {"104", "Ring of Invisibility and Inaudibility\n"},
      {"25", "Ring of Protection +1\n"},
      {"981", "Ring of Protection +2, 5' radius\n"},
      {"36", "Ring of Protection +3\n"},
      {"190", "Ring of Protection +6 on AC, +1 to saving throws\n"},
  });
}

TEST(GenerateRing, SecondTable) {
  testing::ExpectItems("c", {
      {"97", "Ring of Protection +1\n"},
      {"118", "Ring of Protection +2\n"},
      {"1", "Ring of the Ram 30 charges\n"},
      {"193", "Ring of Vampiric Regeneration\n"},
      {"123", "Ring of Regeneration\n"},
      {"300", "Ring of Telekinesis 25 lbs. maximum\n"},
      {"704", "Ring of Weakness can be changed to Berserk Strength\n"},
      {"136", "Ring of Weakness\n"},
      {"14", "Ring of Multiple Wishes 3 wishes left\n"},
      {"493", "Ring of Multiple Wishes 8 wishes left\n"},
      {"253", "Ring of Three Limited Wishes\n"},
      {"100", "Ring of Three Wishes\n"},
      {"84", "Ring of Wizardry doubles 2nd level spells\n"},
      {"784", "Ring of Wizardry doubles 1st and 2nd level spells\n"},
  });
}

TEST(GenerateRing, ExtraValues) {
  testing::ExpectItems("c", {
      // Kind roll 7 selects the second table.
      {"-28853", "Ring of Truth\n"},
      // Table roll 21: only the opening words, and the line stays open.
      {"6762", "Ring of "},
  });
}

// No seed reaches these rolls of 101 through the menu, so the rings' rows
// are written from the state that gives it.
TEST(GenerateRing, SubTablesAtTheExtraValue) {
  testing::ExpectRows(rings::kSecondRings, {{18, -28853, "Wizardry doubles  level spells\n"}});
  testing::ExpectRows(rings::kFirstRings, {{19, -28853, "Protection "}});
}

}  // namespace
}  // namespace magic_item
