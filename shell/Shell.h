// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace shell {
// Registers the shell's windows with the window registry.
void registerWindows();
} // namespace shell
