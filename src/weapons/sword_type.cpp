#include "weapons/sword_type.hpp"

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

// The die's extra value is a two-handed sword too.
constexpr auto kSwordTypes = MakeTotalTable<std::string_view>(d100, {
    {70, "Long Sword "},
    {90, "Broad Sword "},
    {95, "Short Sword "},
    {99, "Bastard Sword "},
    {101, "Two-Handed Sword "},
});

}  // namespace

void WriteSwordType(Turn& turn) { RollRow(turn, kSwordTypes); }

}  // namespace magic_item
