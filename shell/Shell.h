// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>

namespace shell {
// Registers the shell's windows with the window registry.
void registerWindows();
// The names of the engines that run the shell's own windows: the main window, the picture-button and category
// windows, the help windows. Every other engine runs game windows.
QStringList engines();
} // namespace shell
