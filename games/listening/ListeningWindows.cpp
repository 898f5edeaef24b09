// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/ListeningWindows.h"

#include "games/listening/Balloons.h"
#include "games/listening/ListenChoose.h"
#include "games/listening/SoundExplorer.h"

namespace listening {

// Pairs each engine's declaration with a factory that builds that engine's window for a given
// window name: listen-and-choose, sound explorer and balloons.
void registerWindows() {
    auto& forms = ui::Forms::instance();
    forms.addEngine(choiceDeclaration(),
                    [](const QString& name) { return std::make_unique<ListenChooseWindow>(name); });
    forms.addEngine(explorerDeclaration(), [](const QString& name) { return std::make_unique<SoundExplorer>(name); });
    forms.addEngine(balloonDeclaration(), [](const QString& name) { return std::make_unique<BalloonWindow>(name); });
}

} // namespace listening
