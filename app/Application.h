// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <functional>

namespace app {
// First thing in main, before any thread starts: where the session has no D-Bus session bus, tells the libraries
// that ask for one (SDL's audio, Qt's accessibility bridge) that there is none, so that none of them starts a bus
// of its own that would outlive the program. Where there is a bus, changes nothing.
void withoutBusOfItsOwn();
// The platform Qt is to run on, from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY as the session sets them; empty
// where there is nothing to choose. A platform the user chose stands. Otherwise, where an X server is at hand (a
// Wayland desktop's Xwayland among them), the program is an X client: a Wayland compositor places windows as it
// likes and asks its own clients whether they are alive, which a program held by a sound cannot answer, while as an
// X client its windows take the places of their designs and offer no ping (ui/WindowManager.h). Where a Wayland
// compositor is at hand too, the X server is asked first (`answers`, called only then): one that does not take the
// program as a client (none at DISPLAY, or one that refuses it) leaves it a Wayland client from the start, rather
// than Qt trying X first and saying on stderr that it could not.
QByteArray platformFor(const QByteArray& chosen, const QByteArray& display, const QByteArray& waylandDisplay,
                       const std::function<bool(const QByteArray& display)>& answers);
// Whether the X server of `display` takes the program as a client. The connection made to ask is held until run has
// made the QApplication (or the next question).
bool xServerAnswers(const QByteArray& display);
// Before QApplication: sets QT_QPA_PLATFORM to platformFor's answer, if any.
void choosePlatform();
// The program from QApplication on: the runtime, the main window, the event loop. A request to quit the application
// (QCoreApplication::quit, or a session manager's at the end of the session) ends the program as End does. However
// the loop ends, the windows still loaded are destroyed before the QApplication is. Returns the loop's exit status.
int run(int& argc, char** argv);
// Everything the program needs before its first window: fonts, the embedded designs, the window registry, and
// the repaint that runs before a sound blocks the event loop. Needs a QApplication.
void initRuntime();
// Shows the main window; its load routine is the start-up sequence.
void start();
} // namespace app
