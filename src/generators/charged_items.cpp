#include "generators/charged_items.hpp"

namespace magic_item {

void WriteChargesLeft(Output& out, int charges) { out.Char(' ').Number(charges).Text(" charges left").EndLine(); }

void WriteNamedItemWithCharges(Turn& turn, std::string_view prefix, const TextTableView& names, Die charge_die,
                               int charge_bonus) {
  turn.out.Text(prefix);
  turn.out.Text(turn.RollText(names));
  const int charges = turn.RollDie(charge_die) + charge_bonus;
  WriteChargesLeft(turn.out, charges);
}

}  // namespace magic_item
