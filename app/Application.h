// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace app {
// First thing in main, before any thread starts: where the session has no D-Bus session bus, tells the libraries
// that ask for one (SDL's audio, Qt's accessibility bridge) that there is none, so that none of them starts a bus
// of its own that would outlive the program. Where there is a bus, changes nothing.
void withoutBusOfItsOwn();
// Everything the program needs before its first window: fonts, the embedded designs, the window registry, and
// the repaint that runs before a sound blocks the event loop. Needs a QApplication.
void initRuntime();
// Shows the main window; its load routine is the start-up sequence.
void start();
} // namespace app
