#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "dialogue/menu.hpp"
#include "dice/output.hpp"
#include "dice/roll_report.hpp"

namespace magic_item::catalog {

// One roll behind an item, in the order the turn drew it, and what it
// decided.
struct ItemRoll {
  enum class Kind : unsigned char {
    kUnread,      // nothing read it: an opening roll the item does not read, or one the rules draw for nothing
    kRow,         // read on a table, and it fell in a row
    kNoRow,       // read on a table, and no row takes it
    kNumber,      // one of the rolls of a number
    kDrawnAgain,  // equal to the roll it had to differ from, so drawn again
  };

  int number = 0;  // 1 for the first roll
  int faces = 0;
  int value = 0;
  Kind kind = Kind::kUnread;
  // The table's name, or what the number counts; for a roll that nothing
  // read, what it was drawn for.
  std::string table;
  int low = 0;
  int high = 0;
  // The row's text, or for a number how it was made ("2 + 40 = 42").
  std::string gives;
  // For a row without a text of its own: the table or number read next.
  std::string leads_to;
  // Whether it is an opening roll, drawn before the tables that read it: a
  // generator draws all of its opening rolls, whether they are read or not.
  bool opening = false;
};

// An item with the rolls that made it.
struct RolledItem {
  std::vector<ItemRoll> rolls;
  // What the dialogue prints as the item, line ends included.
  std::string text;
  // The category whose generator ran: the letter's own or the one that the
  // true-random roll picked.
  const Category* category = nullptr;
};

// Runs the turn of this menu character and seed with its rolls reported.
RolledItem RollsOf(unsigned char letter, std::int16_t seed);

// The row a roll fell in, as "11" or "18-19", its faces of the die, then the
// die's extra value apart where the row holds it too ("3-6 and 7"); "-" for
// a roll that no row took.
std::string RowRangeOf(const ItemRoll& roll);

// What a roll gives, as a person reads it: a row's text in quotes, so that
// its blanks show, or where a row without text leads on to; for a number how
// it was made; for a roll that no row took or nothing read, why.
std::string GivesOf(const ItemRoll& roll);

// The chance of a roll's row, as "1 in 20" or "10 in 100": the faces of the
// die that the row holds, out of its faces, and the die's extra value apart
// where the row holds it too ("4 in 6, and the rare 7"); empty for a roll
// that no row took.
std::string ChanceOf(const ItemRoll& roll);

// The rolls as a table a person reads (#, die, value, table, row, gives),
// then a blank line and the item as the program prints it. A seed given in
// a form that counts as another, as 70000 for 4464, is named in a heading
// first: "seed 4464 (70000 counts as 4464)".
void WriteRollTable(Output& out, const RolledItem& item, const GivenSeed& seed);

// One JSON object per roll: {"n": 1, "die": 20, "value": 11, "table": "rod",
// "low": 11, "high": 11, "gives": "Resurrection"};
// "low" and "high" are null for a roll that no row took, "gives" too when a
// table had no row for it; "gives" says why for a roll that nothing read.
// A seed that counts as another begins each object with "seed": S, the seed
// that counted.
void WriteRollLines(Output& out, const RolledItem& item, const GivenSeed& seed);

}  // namespace magic_item::catalog
