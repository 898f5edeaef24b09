// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/InfoWindows.h"

#include "games/kit/Sounds.h"

namespace shell {

namespace {
const QString kAccept = QStringLiteral("CmdAceptar");
} // namespace

ui::EngineDeclaration InfoWindow::declaration() { return {QStringLiteral("Information"), {}, {kAccept}}; }

InfoWindow::InfoWindow(const QString& name) : Form(name) {
    on(kAccept, ui::Event::Click, [this] { CmdAceptar_Click(); });
}

void InfoWindow::CmdAceptar_Click() {
    kit::play(kit::kSoundExit);
    UnloadMe();
}

} // namespace shell
