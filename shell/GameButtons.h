// SPDX-License-Identifier: GPL-2.0-or-later
// The buttons every game window shares: "Salir" (CmdSalir), the restart (CmdVolver) and the moves along a chain of
// levels (CmdAvanzar, CmdRetroceder).
#pragma once

#include "ui/Form.h"

#include <functional>

namespace shell {

struct GameButtons {
    // The levels the chain buttons open. Empty: the window has no such button, or has it hidden in its design;
    // either way it gets no handler.
    QString next;
    QString previous;
    // The exit click, as the window's own code spells it.
    QString exitSound = QStringLiteral("\\Sonido\\ClickSalir.wav");
    // A sound switch that the restart turns off, before its click sound or between the click and the reload.
    std::function<void()> beforeRestartSound;
    std::function<void()> beforeRestartLoad;
};

// Binds the handlers of the game buttons of `form`.
void bindGameButtons(ui::Form& form, GameButtons buttons);
// Binds only "Salir": the menu windows have no other game button.
void bindExitButton(ui::Form& form, const QString& exitSound = QStringLiteral("\\Sonido\\ClickSalir.wav"));

// The window opened through the registry; throws if no such window is part of the program.
ui::Form& window(const QString& name);

} // namespace shell
