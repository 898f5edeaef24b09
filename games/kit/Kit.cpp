// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/kit/Sounds.h"
#include "games/kit/Windows.h"

#include "sound/modPlay.h"

namespace kit {

// Builds the path relative to the Sonido folder.
void play(const QString& file) { ReproducirSonidoRel(QStringLiteral("\\Sonido\\") + file); }

// Looks the window up by name in the single Forms registry.
ui::Form& window(const QString& name) { return ui::Forms::instance().byName(name); }

} // namespace kit
