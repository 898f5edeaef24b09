// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/Games.h"

#include "games/joining/JoiningWindows.h"
#include "games/listening/ListeningWindows.h"
#include "games/memory/MemoryWindows.h"
#include "games/patterns/PatternsWindows.h"
#include "games/puzzles/PuzzlesWindows.h"
#include "games/visual/VisualWindows.h"

namespace games {

// One line per family. A family registers its windows in <family>::registerWindows(), declared in
// games/<family>/<Family>Windows.h: named for its folder, as its namespace and its library vostremi_<family> are.
void registerWindows() {
    memory::registerWindows();
    puzzles::registerWindows();
    patterns::registerWindows();
    listening::registerWindows();
    joining::registerWindows();
    visual::registerWindows();
}

} // namespace games
