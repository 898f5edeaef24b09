// SPDX-License-Identifier: GPL-2.0-or-later
// Menu colouring in the terms the main window's code uses: a solid brush, the window's menu bar, a menu-info
// record whose mask says what to set, and a redraw of the bar. Here a brush is its colour and the record is applied
// as a style sheet to the bar and, when asked, to every drop-down menu below it.
#pragma once

#include "ui/Design.h"

#include <cstdint>

class QMenuBar;

namespace ui {
class FormWindow;
}

namespace ui::menu {

using WindowHandle = FormWindow*;
using MenuHandle = QMenuBar*;

struct Brush {
    OleColor color = 0;
    bool valid = false;
};

constexpr std::uint32_t MIM_BACKGROUND = 0x00000002;
constexpr std::uint32_t MIM_APPLYTOSUBMENUS = 0x80000000;

// The menu-info record: seven fields, the background brush the fifth; cbSize is 28, as for seven 32-bit fields.
struct MENUINFO {
    std::uint32_t cbSize = 0;
    std::uint32_t fMask = 0;
    std::uint32_t dwStyle = 0;
    std::uint32_t cyMax = 0;
    Brush hbrBack;
    std::uint32_t dwContextHelpID = 0;
    std::uint32_t dwMenuData = 0;
};

Brush CreateSolidBrush(OleColor color);
MenuHandle GetMenu(WindowHandle window); // nullptr when the window has no menu bar
bool SetMenuInfo(MenuHandle menu, const MENUINFO& info);
void DrawMenuBar(WindowHandle window);

} // namespace ui::menu
