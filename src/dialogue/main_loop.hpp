#pragma once

#include "dialogue/input.hpp"
#include "dialogue/menu.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"

namespace magic_item {

// Draws the category roll and runs the generator of its category, which it
// returns.
const Category& PickTrueRandom(Turn& turn);

// Whether the menu character ends the program: "q" or "Q".
bool IsQuit(unsigned char choice);

// Runs what the menu character asks for: the generator of its letter, in
// either case, true random for any character that names no category, and
// nothing for quitting. Returns the category whose generator ran, none for
// quitting.
const Category* RunMenuChoice(Turn& turn, unsigned char choice);

// Prints the menu, reads the menu character and runs at most one generator.
// Returns the character, the turn's MenuChoice.
unsigned char MainMenu(Turn& turn, Input& input);

// Runs turns until the user quits or the input ends. A failure escapes as a
// RuntimeStop.
void MainLoop(Input& input, Output& output);

// A whole session over the given streams, as the program runs it. Returns the
// exit status: 0, or the code of a run-time stop after its report is written.
int RunSession(ByteSource& source, ByteSink& sink);

}  // namespace magic_item
