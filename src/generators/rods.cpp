/*
 * Composes a rod's line as a constant row, the prefix, a d20 name and the charges, and writes that
 * row onto the turn.
 */
#include "generators/rods.hpp"

#include "generators/charged_items.hpp"

namespace magic_item {
namespace {

// Each number is the highest roll of its row, so 6 and 7 both give Cancellation.
constexpr auto kRodNames = MakeTable<std::string_view>(d20, {
    {2, "Absorbtion"},
    {4, "Alertness"},
    {5, "Beguiling"},
    {7, "Cancellation"},
    {8, "Flailing"},
    {9, "Lordly Might"},
    {10, "Passage"},
    {11, "Resurrection"},
    {12, "Rulership"},
    {14, "Security"},
    {16, "Smiting"},
    {17, "Splendor"},
    {19, "Terror"},
    {20, "Dm's Choice - Rod"},
});

// A d10 showing 3 leaves 43 charges.
constexpr ItemRow kRodCharges = ChargesLeft(Roll(d10, 40));
constexpr ItemRow kRod = ChargedItem<kRodNames, kRodCharges>("Rod of ");

}  // namespace

void GenerateRod(Turn& turn) { WriteRow<kRod>(turn); }

}  // namespace magic_item
