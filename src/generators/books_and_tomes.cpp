/*
 * Writes one book or tome from pieces fixed at compile time, drawing on the caller's turn.
 */
#include "generators/books_and_tomes.hpp"

#include "generators/books_and_tomes_tables.hpp"

namespace magic_item {

void GenerateBookOrTome(Turn& turn) { WritePieces<books_and_tomes::kBookOrTome>(turn); }

}  // namespace magic_item
