// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Application.h"

#include "designs/EmbeddedDesigns.h"
#include "games/Games.h"
#include "shell/Shell.h"
#include "sound/modPlay.h"
#include "ui/Form.h"
#include "ui/Units.h"

namespace app {

void initRuntime() {
    designs::registerAll();
    ui::installFontSubstitutions();
    sound::setBeforePlayHook(&ui::flushScreen);
    shell::registerWindows();
    games::registerWindows();
}

void start() { ui::Forms::instance().byName(QStringLiteral("MenuProyecto")).Show(); }

} // namespace app
