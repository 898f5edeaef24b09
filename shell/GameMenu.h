// SPDX-License-Identifier: GPL-2.0-or-later
// The game menu "Vostremi" of the main window: each item opens one game window under a title of its own.
#pragma once

#include <array>

namespace shell {

struct GameMenuItem {
    const char* item;   // the menu element
    const char* target; // the game window it opens
    const char* title;  // the title literal, followed by Nombre and one blank
};

extern const std::array<GameMenuItem, 99> kGameMenu;

} // namespace shell
