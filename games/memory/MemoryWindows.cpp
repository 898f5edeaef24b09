// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/MemoryWindows.h"

#include "games/memory/BoardLevel.h"

namespace memory {

// Hands the shared form registry the board engine's declaration and a factory that builds a
// MemoryBoard for a requested window name.
void registerWindows() {
    ui::Forms::instance().addEngine(boardDeclaration(),
                                    [](const QString& name) { return std::make_unique<MemoryBoard>(name); });
}

} // namespace memory
