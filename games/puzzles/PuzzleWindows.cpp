// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzleWindows.h"

namespace puzzles {

void registerWindows() {}

} // namespace puzzles
