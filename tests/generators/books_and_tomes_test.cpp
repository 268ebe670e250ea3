/*
 * Checks the book generator through the menu key "g", where the first roll picks the book and only
 * two books need a further roll: the Book of Infinite Spells for its pages and the Manual of
 * Golems for its kind.
 */
#include "generators/books_and_tomes.hpp"
#include "support/session.hpp"

#include <gtest/gtest.h>


namespace magic_item {
namespace {

// The seeds here cover what the later tests leave out: the page count, the Iron Golems, the Dm's
// Choice line and the item roll that matches no book.
TEST(GenerateBookOrTome, KnownSeeds) {
  testing::ExpectItems("g", {
      {"2", "Boccob's Blessed Book\n"},
      {"20", "Book of Infinite Spells with 30 pages\n"},
      {"33", "Book of Infinite Spells with 23 pages\n"},
      {"246", "Manual of Golems - Clay Golems\n"},
      {"8", "Manual of Golems - Flesh Golems\n"},
      {"1958", "Manual of Golems - Iron Golems\n"},
      {"397", "Manual of Golems - Stone Golems\n"},
      {"6", "Dm's Choice - book,tome,libram\n"},
      // Book roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// One seed for every book roll from 3 to 19 but the two with a follow-up.
TEST(GenerateBookOrTome, EveryBook) {
  // Each book prints a fixed line, so a wrong name here points to the book roll or its table and
  // not to a follow-up roll.
  testing::ExpectItems("g", {
      {"-3", "Boccob's Blessed Book\n"},
      {"-6", "Book of Exalted Deeds\n"},
      {"5", "Book of Vile Darkness\n"},
      {"-1", "Libram of Gainful Conjuration\n"},
      {"12", "Libram of Ineffable Damnation\n"},
      {"0", "Libram of Silver magic\n"},
      {"-9", "Manual of Bodily Health\n"},
      {"4", "Manual of Gainful Exercise\n"},
      {"-17", "Manual of Puissant Skill at Arms\n"},
      {"-4", "Manual of Quickness in Action\n"},
      {"3", "Manual of Stealthy Pilfering\n"},
      {"-12", "Tome of Clear Thought\n"},
      {"1", "Tome of Leadership and Influence\n"},
      {"-2", "Tome of Understanding\n"},
      {"-20", "Vacous Grimoire\n"},
  });
}

// Rolls 5 and 6 sit on either side of the limit between clay and flesh, and 17 is still flesh, so
// flesh covers 6 to 17. Roll 20 is stone.
TEST(GenerateBookOrTome, GolemKindBoundaries) {
  testing::ExpectItems("g", {
      {"4387", "Manual of Golems - Clay Golems\n"},   // golem roll 5
      {"172", "Manual of Golems - Flesh Golems\n"},   // 6
      {"-246", "Manual of Golems - Flesh Golems\n"},  // 17
      {"535", "Manual of Golems - Stone Golems\n"},   // 20
  });
}

}  // namespace
}  // namespace magic_item
