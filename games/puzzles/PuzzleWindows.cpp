// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzleWindows.h"

#include "games/puzzles/PuzzleWindow.h"

namespace puzzles {

// Registers each built-in level under its window name. The factory keeps a reference into the
// static vector that puzzleLevels returns, which lives until the program ends.
void registerWindows() {
    for (const PuzzleLevel& level : puzzleLevels())
        ui::Forms::instance().add(level.window, [&level] { return std::make_unique<PuzzleWindow>(level); });
}

} // namespace puzzles
