// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/patterns/PatternsWindows.h"

#include "games/patterns/PatternWindow.h"

namespace patterns {

// Registers the pattern engine with the form registry. Any design whose Engine block is Pattern
// then opens as a PatternWindow.
void registerWindows() {
    ui::Forms::instance().addEngine(patternDeclaration(),
                                    [](const QString& name) { return std::make_unique<PatternWindow>(name); });
}

} // namespace patterns
