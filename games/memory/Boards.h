// SPDX-License-Identifier: GPL-2.0-or-later
// The level table of the memory game: one row for every board window.
#pragma once

#include "games/memory/MemoryBoard.h"

#include <vector>

namespace memory {

// Every board of the program, chain by chain.
const std::vector<BoardLevel>& boards();

} // namespace memory
