/*
 * Pins the exact text of the bag and bottle generator for fixed random states, along two routes.
 * ExpectItems goes in through the menu key "l", so the first roll of each seed picks the item.
 * ExpectRows names the item number itself, so the first draw from the given state is already the
 * item's own further roll. A state fixes the whole run of draws, so adding, dropping or reordering
 * a draw in the generator can change the text expected here. The extra value, one above a die's
 * top face, comes as the first draw from -28853, the second from 6762 and the third from 19981.
 */
#include "generators/bags_and_bottles.hpp"

#include <gtest/gtest.h>

#include "generators/bags_and_bottles_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

using Item = testing::RowCase;

// Samples items with a follow-up roll, plus the one roll that matches no item. Seed -28853 gives
// the extra value on its first draw, which here is the item roll itself, so no row is written and
// the text stays empty.
TEST(GenerateBagOrBottle, KnownSeeds) {
  testing::ExpectItems("l", {
      {"17", "Bucknard's Plentiful Purse 26 silver pieces 26 electrum pieces 26 gold pieces\n"},
      {"5", "Bag of Holding  500 lbs. maximum\n"},
      {"12", "Bag of Transmuting acts as a Bag of Holding 250 lbs. maximum for 5 uses\n"},
      {"15", "Bag of Beans with 8 beans\n"},
      {"108", "Efreeti Bottle, Efreeti acts only gives 3 Wishes\n"},
      {"37", "Iron Flask containing a Djinni\n"},
      // Item roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// These items print a fixed line with no amount or variant in it. The items missing here, such as
// the Bag of Holding and the Iron Flask, have a variable part and get their own tests below.
TEST(GenerateBagOrBottle, ItemsWithoutFurtherDraws) {
  testing::ExpectItems("l", {
      {"-32762", "Alchemy Jug\n"},
      {"-32757", "Bag of Devouring\n"},
      {"-32768", "Decanter of Endless Water\n"},
      {"-32690", "Eversmoking Bottle\n"},
      {"-32763", "Flask of Curses\n"},
      {"-32748", "Heward's Handy Haversack\n"},
      {"-32758", "Portable Hole\n"},
      {"-32753", "Pouch of Accessability\n"},
      {"-32766", "Dm's Choice - Bags,Bottles,Pouches,Containers\n"},
  });
}

// The two seeds give the lowest and highest ordinary sums of three four-sided dice, 3 and 12. The
// row case then shows that an extra value is added like any other face: 1 + 4 + 5 = 10.
TEST(GenerateBagOrBottle, BagOfBeansSumsThreeDice) {
  testing::ExpectItems("l", {
      {"-32525", "Bag of Beans with 3 beans\n"},
      {"-31148", "Bag of Beans with 12 beans\n"},
  });
  // Dice 1, 4 and 5, the last the die's extra value.
  testing::ExpectRows(bags_and_bottles::kBagsAndBottles, {Item(2, 19981, "Bag of Beans with 10 beans\n")});
}

// Item rolls 4 to 7, and the capacity boundaries of both bags.
TEST(GenerateBagOrBottle, Capacities) {
  // The Bag of Holding lines carry two blanks before the capacity and the Bag of Transmuting lines
  // only one, so the two texts can't be merged without changing the output. The transmuting bag
  // also makes a second roll, after the capacity, for its number of uses.
  testing::ExpectItems("l", {
      {"-18633", "Bag of Holding  250 lbs. maximum\n"},
      {"-28263", "Bag of Holding  500 lbs. maximum\n"},
      {"-26397", "Bag of Holding  500 lbs. maximum\n"},
      {"-20568", "Bag of Holding  1000 lbs. maximum\n"},
      {"-32554", "Bag of Holding  1000 lbs. maximum\n"},
      {"-32528", "Bag of Holding  1500 lbs. maximum\n"},
      {"-30744", "Bag of Holding  1500 lbs. maximum\n"},
      {"-10839", "Bag of Holding  250 lbs. maximum\n"},
      {"-31728", "Bag of Transmuting acts as a Bag of Holding 250 lbs. maximum for 2 uses\n"},
      {"-32648", "Bag of Transmuting acts as a Bag of Holding 500 lbs. maximum for 3 uses\n"},
      {"-24454", "Bag of Transmuting acts as a Bag of Holding 500 lbs. maximum for 2 uses\n"},
      {"-25675", "Bag of Transmuting acts as a Bag of Holding 1000 lbs. maximum for 5 uses\n"},
      {"-18375", "Bag of Transmuting acts as a Bag of Holding 1000 lbs. maximum for 3 uses\n"},
      {"-18513", "Bag of Transmuting acts as a Bag of Holding 1500 lbs. maximum for 5 uses\n"},
      {"-32687", "Bag of Transmuting acts as a Bag of Holding 1500 lbs. maximum for 4 uses\n"},
  });
}

// Two seeds for each letter, so a shifted limit between neighbouring letters has a chance to show
// up as a wrong bag.
TEST(GenerateBagOrBottle, BagOfTricks) {
  testing::ExpectItems("l", {
      {"-32371", "Bag of Tricks, 'A' bag\n"},
      {"-32760", "Bag of Tricks, 'A' bag\n"},
      {"-32635", "Bag of Tricks, 'B' bag\n"},
      {"-32596", "Bag of Tricks, 'B' bag\n"},
      {"-32522", "Bag of Tricks, 'C' bag\n"},
      {"-32294", "Bag of Tricks, 'C' bag\n"},
  });
}

// The purse has three mixes of contents, each reached by two seeds, and the amount is 26 in all of
// them: only the names of the coins or gems depend on the roll. The efreeti cases cover its three
// moods, with two seeds for the normal one.
TEST(GenerateBagOrBottle, PurseAndEfreeti) {
  testing::ExpectItems("l", {
      {"-31750", "Bucknard's Plentiful Purse 26 silver pieces 26 electrum pieces 26 gold pieces\n"},
      {"-29166", "Bucknard's Plentiful Purse 26 silver pieces 26 electrum pieces 26 gold pieces\n"},
      {"-25503", "Bucknard's Plentiful Purse 26 copper pieces 26 electrum pieces 26 platinum pieces\n"},
      {"-31625", "Bucknard's Plentiful Purse 26 copper pieces 26 electrum pieces 26 platinum pieces\n"},
      {"-31737", "Bucknard's Plentiful Purse 26 copper pieces 26 electrum pieces 26 gems\n"},
      {"-12137", "Bucknard's Plentiful Purse 26 copper pieces 26 electrum pieces 26 gems\n"},
      {"-32743", "Efreeti Bottle, Efreeti acts insane and attacks\n"},
      {"-32605", "Efreeti Bottle, Efreeti acts only gives 3 Wishes\n"},
      {"-32742", "Efreeti Bottle, Efreeti acts normally\n"},
      {"-32756", "Efreeti Bottle, Efreeti acts normally\n"},
  });
}

// The highest roll of every contents row.
TEST(GenerateBagOrBottle, IronFlaskContents) {
  // The article belongs to the contents text and not to the shared opening: "an Efreeti" and "a
  // Djinni" bring their own, while "empty" has none. A new row must therefore supply its article
  // itself.
  testing::ExpectItems("l", {
      {"-27223", "Iron Flask containing empty\n"},
      {"-15820", "Iron Flask containing an Air Elemental\n"},
      {"-32534", "Iron Flask containing a Djinni\n"},
      {"-32649", "Iron Flask containing an Earth Elemental\n"},
      {"-26921", "Iron Flask containing an Efreeti\n"},
      {"-14297", "Iron Flask containing a Fire Elemental\n"},
      {"-32698", "Iron Flask containing an Invisible Stalker\n"},
      {"-32623", "Iron Flask containing a Rakshasa\n"},
      {"-29199", "Iron Flask containing a Salamander\n"},
      {"-17796", "Iron Flask containing a Water Elemental\n"},
      {"-13995", "Iron Flask containing a Wind Walker\n"},
      {"-10194", "Iron Flask containing a Xorn\n"},
  });
}

// The dose line, then the potion count's potions, each a whole potion entry.
TEST(GenerateBagOrBottle, BeakerListsItsPotions) {
  // The dose count is drawn before the potion count. Seed 99 gives 5 doses and then three potions,
  // so the length of the list doesn't follow from the number of doses.
  testing::ExpectItems("l", {
      {"99",
       "Beaker of Plentiful Potions with5 doses\n"
       "Containing the following potions:\n"
       "Oil of Fiery Burning\n"
       "Potion of Delusion\n"
       "Potion of Plant Control\n"},
      {"-32738",
       "Beaker of Plentiful Potions with2 doses\n"
       "Containing the following potions:\n"
       "Dm's Choice - Potion\n"
       "Potion of Extra-Healing\n"},
  });
  // From 6762 the dose roll is 5 and the potion count roll is the extra value 6, hence six lines.
  // From -28853 the extra value comes one draw earlier and lands on the dose count, and the next
  // draw gives four potions. The stretch from Levitation to Etheralness appears in both lists
  // because the second run is the first one, one draw further on.
  testing::ExpectRows(bags_and_bottles::kBagsAndBottles, {
      // Potion count 6, from the die's extra value: the longest list.
      Item(10, 6762,
           "Beaker of Plentiful Potions with5 doses\n"
           "Containing the following potions:\n"
           "Oil of Etheralness\n"
           "Potion of Levitation\n"
           "Potion of Clairvoyance\n"
           "Potion of Invulnerability\n"
           "Oil of Etheralness\n"
           "Potion of Super Heroism\n"),
      // Dose count 6.
      Item(10, -28853,
           "Beaker of Plentiful Potions with6 doses\n"
           "Containing the following potions:\n"
           "Potion of Levitation\n"
           "Potion of Clairvoyance\n"
           "Potion of Invulnerability\n"
           "Oil of Etheralness\n"),
  });
}

// The first further draw of each row giving the die's extra value.
TEST(GenerateBagOrBottle, FurtherRollOfTheExtraValue) {
  // What an unmatched roll does depends on the row. The holding bag, purse and flask lose the rest
  // of the line together with its line end, while the transmuting bag still writes its uses and
  // line end, leaving two blanks where the capacity would stand. The efreeti counts the extra
  // value as acting normally.
  testing::ExpectRows(bags_and_bottles::kBagsAndBottles, {
      // These lines stay open for the next prompt to continue.
      Item(4, -28853, "Bag of Holding "),
      Item(11, -28853, "Bucknard's Plentiful Purse "),
      Item(17, -28853, "Iron Flask containing "),
      // No capacity, and the use count still follows.
      Item(8, -28853, "Bag of Transmuting acts as a Bag of Holding  for 4 uses\n"),
      Item(13, -28853, "Efreeti Bottle, Efreeti acts normally\n"),
      // From this state the use count roll is the extra value: 6 uses.
      Item(8, 6762, "Bag of Transmuting acts as a Bag of Holding 1000 lbs. maximum for 6 uses\n"),
  });
}

}  // namespace
}  // namespace magic_item
