// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace visual {
// Registers this family's windows with the window registry.
void registerWindows();
} // namespace visual
