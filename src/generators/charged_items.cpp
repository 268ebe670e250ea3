/*
 * Writes a charge count straight to an Output, rolling no dice.
 */
#include "generators/charged_items.hpp"

namespace magic_item {

void WriteChargesLeft(Output& out, int charges) { out.Char(' ').Number(charges).Text(" charges left").EndLine(); }

}  // namespace magic_item
