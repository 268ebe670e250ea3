#include "generators/girdles_and_helms.hpp"

#include <gtest/gtest.h>

#include "generators/girdles_and_helms_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateGirdleOrHelm, KnownSeeds) {
  testing::ExpectItems("k", {
      {"17", "Hat of Stupidity\n"},
      {"5", "Girdle of Frost Giant Strength\n"},
      {"20", "Girdle of Storm Giant Strength\n"},
      // Item roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// One seed for every item roll at the edges of its range.
TEST(GenerateGirdleOrHelm, EveryItem) {
  testing::ExpectItems("k", {
      {"-3", "Girdle of Dwarvenkind\n"},
      {"-6", "Girdle of Femininity/Masculinity\n"},
      {"-1", "Girdle of Many Pouches\n"},
      {"0", "Girdle of Many Pouches\n"},
      {"-9", "Hat of Disguise\n"},
      {"-5", "Helm of Brialliance\n"},
      {"-17", "Helm of Comprehending Languages and Reading Magic\n"},
      {"-4", "Helm of Comprehending Languages and Reading Magic\n"},
      {"3", "Helm of Opposite Alignment\n"},
      {"-12", "Helm of Telepathy\n"},
      {"1", "Helm of Teleportation\n"},
      {"-2", "Helm of Underwater Action\n"},
      {"-20", "Helm of Underwater Action\n"},
      {"6", "Dm's Choice - girdles,hats,helms\n"},
  });
}

TEST(GenerateGirdleOrHelm, GiantKindBoundaries) {
  testing::ExpectItems("k", {
      {"197", "Girdle of Hill Giant Strength\n"},   // giant roll 30
      {"335", "Girdle of Stone Giant Strength\n"},  // 31
      {"333", "Girdle of Cloud Giant Strength\n"},  // 95
      {"195", "Girdle of Storm Giant Strength\n"},  // 96
  });
}

// No seed reaches a giant roll of 101 through the menu; the girdle's row
// written from -28853 draws it first.
TEST(GenerateGirdleOrHelm, GiantRollAtTheExtraValue) {
  testing::ExpectRows(girdles_and_helms::kGirdlesAndHelms, {{5, -28853, "Girdle of  Giant Strength\n"}});
}

}  // namespace
}  // namespace magic_item
