// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/InfoWindows.h"

#include "games/kit/Sounds.h"

namespace shell {

namespace {
// The only element both info engines need; the about engine also needs the subtitle label.
const QString kAccept = QStringLiteral("CmdAceptar");
const QString kSubtitle = QStringLiteral("LblNombEstablecimiento");
} // namespace

// A fresh declaration on each call, with no Engine fields: it lists only the elements the code
// names.
ui::EngineDeclaration InfoWindow::declaration() {
    return {.name = QStringLiteral("Information"), .elements = {kAccept}};
}

ui::EngineDeclaration InfoWindow::aboutDeclaration() {
    return {.name = QStringLiteral("About"), .elements = {kAccept, kSubtitle}};
}

InfoWindow::InfoWindow(const QString& name) : Form(name) {
    on(kAccept, ui::Event::Click, [this] { CmdAceptar_Click(); });
}

// Writes Nombre, or whatever text the caller passes, straight into the label's caption.
void InfoWindow::setSubtitle(const QString& subtitle) { el(kSubtitle).setCaption(subtitle); }

// All three windows close the same way: the exit click, then the unload.
void InfoWindow::CmdAceptar_Click() {
    kit::play(kit::kSoundExit);
    UnloadMe();
}

} // namespace shell
