// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/Games.h"

#include "games/memory/MemoryWindows.h"
#include "games/puzzles/PuzzleWindows.h"

namespace games {

void registerWindows() {
    memory::registerWindows();
    puzzles::registerWindows();
}

} // namespace games
