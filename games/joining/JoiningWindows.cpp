// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/joining/JoiningWindows.h"

#include "games/joining/JoiningWindow.h"

namespace joining {

// Gives the registry the Joining declaration and a factory that builds a JoiningWindow for the
// window name it is passed.
void registerWindows() {
    ui::Forms::instance().addEngine(joiningDeclaration(),
                                    [](const QString& name) { return std::make_unique<JoiningWindow>(name); });
}

} // namespace joining
