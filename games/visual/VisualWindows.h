// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace visual {
// Registers this family's windows with the window registry.
void registerWindows();

// Each game of the family registers its own engines.
void registerSortingWindows();  // front-and-back sorting and spot the difference
void registerPaintingWindows(); // circles against the clock and the palettes
} // namespace visual
