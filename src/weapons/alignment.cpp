#include "weapons/alignment.hpp"

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

constexpr auto kAlignments = MakeTable<std::string_view>(d100, "alignment", {
    {5, "Chaotic Good"},
    {15, "Chaotic Neutral"},
    {20, "Chaotic Evil"},
    {25, "Neutral Evil"},
    {30, "Lawful Evil"},
    {55, "Lawful Good"},
    {60, "Lawful Neutral"},
    {80, "True Neutral"},
    {100, "Neutral Good"},
});

constexpr auto kGoodAlignments = MakeTable<std::string_view>(d100, "good-only alignment", {
    {10, "Chaotic Good"},
    {60, "Lawful Good"},
    {100, "Neutral Good"},
});

}  // namespace

void RollAlignment(Turn& turn, AlignmentMode mode) {
  switch (mode) {
    case AlignmentMode::kLawfulGood:
      turn.out.Text("Lawful Good").EndLine();
      return;
    case AlignmentMode::kGoodOnly:
      RollLine(turn, kGoodAlignments);
      return;
    case AlignmentMode::kOrdinary:
      RollLine(turn, kAlignments);
      return;
  }
}

}  // namespace magic_item
