// SPDX-License-Identifier: GPL-2.0-or-later
// How every window names a sound: the bare file name in the Sonido folder ("Gups.wav"), in the spelling its own
// code uses; the player matches names without regard to letter case.
#pragma once

#include <QString>

namespace kit {

// Plays "<program folder>\Sonido\<file>" synchronously; silent when the file is missing or unplayable.
void play(const QString& file);

// The clicks the windows share: a game window's own buttons (the restart, the chain, its switches), the exit of a
// window, and a picture button that opens another window.
inline const QString kSoundClick = QStringLiteral("ClickVolver.wav");
inline const QString kSoundExit = QStringLiteral("ClickSalir.wav");
inline const QString kSoundOpen = QStringLiteral("ClickPen.wav");

} // namespace kit
