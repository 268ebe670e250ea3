#include "generators/musical_instruments.hpp"
#include "support/session.hpp"

#include <gtest/gtest.h>


namespace magic_item {
namespace {

TEST(GenerateMusicalInstrument, KnownSeeds) {
  testing::ExpectItems("o", {
      {"-32762", "Chime of Interruption\n"},
      {"17", "Horn of Fog\n"},
      {"-32766", "Dm's Choice - Musical Instruments\n"},
      // Charge rolls 1 and 6.
      {"-32663", "Chime of Opening 30 charges\n"},
      {"15", "Chime of Opening 80 charges\n"},
      // Item roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// Metal rolls at the edges of their ranges; checks of 51 and more end the
// line after the name's trailing blank.
TEST(GenerateMusicalInstrument, HornOfValhallaWithoutAlignment) {
  testing::ExpectItems("o", {
      {"35", "Brass Horn of Valhalla \n"},
      // Metal rolls 1, 8, 9, 15, 16, 18, 19 and 20.
      {"-19731", "Silver Horn of Valhalla \n"},
      {"-31167", "Silver Horn of Valhalla \n"},
      {"-18044", "Brass Horn of Valhalla \n"},
      {"-29959", "Brass Horn of Valhalla \n"},
      {"-32677", "Bronze Horn of Valhalla \n"},
      {"-17302", "Bronze Horn of Valhalla \n"},
      {"-23381", "Iron Horn of Valhalla \n"},
      {"-32618", "Iron Horn of Valhalla \n"},
      // Check 51 and check 100.
      {"-31896", "Iron Horn of Valhalla \n"},
      {"-22626", "Brass Horn of Valhalla \n"},
  });
}

// Checks of 50 or less draw an alignment onto the horn's line.
TEST(GenerateMusicalInstrument, HornOfValhallaWithAlignment) {
  testing::ExpectItems("o", {
      // Check 8, alignment roll 17.
      {"9", "Bronze Horn of Valhalla Chaotic Evil\n"},
      // Check 50, alignment roll 16.
      {"-23834", "Silver Horn of Valhalla Chaotic Evil\n"},
      // Check 1, alignment roll 80.
      {"-31318", "Bronze Horn of Valhalla True Neutral\n"},
      // Metal roll 1, check 34, alignment roll 91.
      {"-20952", "Silver Horn of Valhalla Neutral Good\n"},
  });
}

}  // namespace
}  // namespace magic_item
