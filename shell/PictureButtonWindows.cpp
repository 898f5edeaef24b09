// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/PictureButtonWindows.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "games/kit/Windows.h"

namespace shell {

// Only the exit button is declared; the buttons that open windows are found in the design.
ui::EngineDeclaration PictureButtonWindow::declaration() {
    return {.name = QStringLiteral("PictureButtons"), .elements = {kit::kExitButton}};
}

PictureButtonWindow::PictureButtonWindow(const QString& name) : Form(name) {
    // Only command buttons that name a window to open are bound, and the target's caption is left
    // as it is.
    for (const ui::ElementDesign& e : design().elements) {
        if (e.kind != ui::Kind::CommandButton || e.opens.isEmpty()) continue;
        on(e.name, ui::Event::Click, [target = e.opens] {
            kit::play(kit::kSoundOpen);
            kit::window(target).Show();
        });
    }
    // "Salir" keeps the default exit click.
    kit::bindExitButton(*this);
}

} // namespace shell
