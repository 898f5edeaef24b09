// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/kit/Sounds.h"

#include "sound/modPlay.h"

namespace kit {

// Puts the backslash-delimited Sonido folder in front of the bare file name before playing it.
void play(const QString& file) { ReproducirSonidoRel(QStringLiteral("\\Sonido\\") + file); }

} // namespace kit
