// SPDX-License-Identifier: GPL-2.0-or-later
// The colour of a window's menu bar and of its drop-downs.
#pragma once

#include "ui/Design.h"

namespace ui {

class FormWindow;

// Draws the menu bar of `window` and every drop-down below it on `color`, their items in black; a window without a
// menu bar is left as it is.
void colourMenus(FormWindow& window, OleColor color);

} // namespace ui
