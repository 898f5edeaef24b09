// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace app {
// Everything the program needs before its first window: fonts, the embedded designs, the window registry, and
// the repaint that runs before a sound blocks the event loop. Needs a QApplication.
void initRuntime();
// Shows the main window; its load routine is the start-up sequence.
void start();
} // namespace app
