// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/MemoryWindows.h"

#include "games/memory/Boards.h"

namespace memory {

void registerWindows() {
    for (const BoardLevel& level : boards())
        ui::Forms::instance().add(level.window, [&level] { return std::make_unique<MemoryBoard>(level); });
}

} // namespace memory
