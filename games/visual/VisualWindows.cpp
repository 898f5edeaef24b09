// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/VisualWindows.h"

#include "games/visual/CirclesWindow.h"
#include "games/visual/DifferenceWindow.h"
#include "games/visual/PaintingWindow.h"
#include "games/visual/ShapesWindow.h"
#include "games/visual/SortingWindow.h"

namespace visual {

// Each call pairs an engine's declaration with a factory that builds a window of that engine from
// the window's name.
void registerWindows() {
    auto& forms = ui::Forms::instance();
    forms.addEngine(sortingDeclaration(), [](const QString& name) { return std::make_unique<SortingWindow>(name); });
    forms.addEngine(differenceDeclaration(),
                    [](const QString& name) { return std::make_unique<DifferenceWindow>(name); });
    // The circles, painting and shapes engines follow the sorting and difference ones; each
    // factory builds its own window class.
    forms.addEngine(circlesDeclaration(), [](const QString& name) { return std::make_unique<CirclesWindow>(name); });
    forms.addEngine(paintingDeclaration(), [](const QString& name) { return std::make_unique<PaintingWindow>(name); });
    forms.addEngine(shapesDeclaration(), [](const QString& name) { return std::make_unique<ShapesWindow>(name); });
}

} // namespace visual
