#include "generators/charged_items.hpp"

namespace magic_item {

void WriteChargesLeft(Output& out, int charges) { out.Char(' ').Number(charges).Text(" charges left").EndLine(); }

void WriteNamedItemWithCharges(Turn& turn, std::string_view prefix, const TextTableView& names, Die charge_die,
                               int charge_bonus) {
  turn.out.Text(prefix);
  const int name_roll = turn.RollDie(names.die);
  turn.out.Text(TextOrNothing(names, name_roll));
  const int charges = turn.RollDie(charge_die) + charge_bonus;
  WriteChargesLeft(turn.out, charges);
}

}  // namespace magic_item
