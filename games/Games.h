// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace games {
// Registers the windows of every game family with the window registry.
void registerWindows();
} // namespace games
