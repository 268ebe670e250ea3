#pragma once

#include "dice/table.hpp"

namespace magic_item::weapons {

// The kind of a magic sword, with a trailing blank; the line stays open for
// the sword's bonus or property. The die's extra value is a two-handed sword
// too.
inline constexpr auto kSwordTypes = MakeTotalTable<std::string_view>(d100, "sword type", {
    {70, "Long Sword "},
    {90, "Broad Sword "},
    {95, "Short Sword "},
    {99, "Bastard Sword "},
    {101, "Two-Handed Sword "},
});

}  // namespace magic_item::weapons
