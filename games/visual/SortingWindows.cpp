// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/DifferenceWindow.h"
#include "games/visual/SortingWindow.h"
#include "games/visual/VisualWindows.h"

namespace visual {

// Adds only the sorting and difference engines, the same two pairs that visual::registerWindows
// adds alongside circles, painting and shapes.
void registerSortingWindows() {
    auto& forms = ui::Forms::instance();
    forms.addEngine(sortingDeclaration(), [](const QString& name) { return std::make_unique<SortingWindow>(name); });
    forms.addEngine(differenceDeclaration(),
                    [](const QString& name) { return std::make_unique<DifferenceWindow>(name); });
}

} // namespace visual
