#pragma once

#include <string_view>

#include "dialogue/input.hpp"
#include "dialogue/menu.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"

namespace magic_item {

// Runs what the menu character asks for: the generator of its letter, in
// either case, true random for any character that names no category, and
// nothing for quitting. Returns the category whose generator ran, none for
// quitting.
const Category* RunMenuChoice(Turn& turn, unsigned char choice);

// A whole session over the given streams, as the program runs it. Returns the
// exit status: 0, or the code of a run-time stop after its report is written.
int RunSession(ByteSource& source, ByteSink& sink);

// Writes a whole text as a session writes its output: a refused write ends
// with the run-time stop's report, as far as the output still takes it.
// Returns the exit status, 0 or the stop's code.
int WriteReported(ByteSink& sink, std::string_view text);

}  // namespace magic_item
