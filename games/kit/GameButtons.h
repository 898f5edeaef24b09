// SPDX-License-Identifier: GPL-2.0-or-later
// The buttons every game window shares: "Salir" (CmdSalir), the restart (CmdVolver) and the moves along a chain of
// levels (CmdAvanzar, CmdRetroceder). The chain is the window's design's: its Next and Previous windows.
#pragma once

#include "games/kit/Sounds.h"
#include "ui/Form.h"

#include <functional>

namespace kit {

// A game window's switch (spoken names, the second series, small letters): the load routine paints it off, its
// click paints it on.
inline constexpr ui::OleColor kSwitchOff = 0x00FFC0FF;
inline constexpr ui::OleColor kSwitchOn = 0x00FFC0C0;

// The buttons, by element name.
inline const QString kExitButton = QStringLiteral("CmdSalir");
inline const QString kRestartButton = QStringLiteral("CmdVolver");
inline const QString kNextButton = QStringLiteral("CmdAvanzar");
inline const QString kPreviousButton = QStringLiteral("CmdRetroceder");

struct GameButtons {
    // The exit click's file name as this window writes it ("clickSalir.wav" in some); letter case is ignored.
    QString exitSound = kSoundExit;
    // A sound switch that the restart turns off, before its click sound or between the click and the reload.
    std::function<void()> beforeRestartSound;
    std::function<void()> beforeRestartLoad;
};

// Binds the handlers of the game buttons of `form`. A chain button gets a handler only where the design names the
// window it opens; where it names none, the button is absent or hidden in the design.
void bindGameButtons(ui::Form& form, GameButtons buttons = {});
// Binds only "Salir": the menu windows have no other game button.
void bindExitButton(ui::Form& form, const QString& exitSound = kSoundExit);

} // namespace kit
