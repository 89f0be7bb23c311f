// Figures of the game's modules, measured from their bytes and their
// rendered pass, so a tune that repeats too soon, stays flat, leans to
// one side or ends in a gap shows in a table.
#pragma once

// Prints one line of figures per module of the archive; 0 on success.
int printFigures();
