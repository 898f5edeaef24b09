// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/VisualWindows.h"

namespace visual {

void registerWindows() {
    registerSortingWindows();
    registerPaintingWindows();
}

} // namespace visual
