// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/InfoWindows.h"

#include "games/kit/Sounds.h"

namespace shell {

InfoWindow::InfoWindow(const QString& name) : Form(name) {
    on("CmdAceptar", ui::Event::Click, [this] { CmdAceptar_Click(); });
}

void InfoWindow::CmdAceptar_Click() {
    kit::play(kit::kSoundExit);
    UnloadMe();
}

} // namespace shell
