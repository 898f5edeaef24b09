// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzlesWindows.h"

#include "games/puzzles/PuzzleWindow.h"

namespace puzzles {

// Registers the puzzle engine with the form registry. Designs whose Engine block is Puzzle then
// open as a PuzzleWindow.
void registerWindows() {
    ui::Forms::instance().addEngine(puzzleDeclaration(),
                                    [](const QString& name) { return std::make_unique<PuzzleWindow>(name); });
}

} // namespace puzzles
