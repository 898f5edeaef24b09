// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/GameButtons.h"

#include "sound/modPlay.h"

namespace shell {

using ui::Event;

ui::Form& window(const QString& name) { return ui::Forms::instance().byName(name); }

void bindExitButton(ui::Form& form, const QString& exitSound) {
    form.on("CmdSalir", Event::Click, [&form, exitSound] {
        ReproducirSonidoRel(exitSound);
        form.UnloadMe();
    });
}

void bindGameButtons(ui::Form& form, GameButtons b) {
    bindExitButton(form, b.exitSound);
    form.on("CmdVolver", Event::Click, [&form, before = b.beforeRestartSound, between = b.beforeRestartLoad] {
        if (before) before();
        ReproducirSonidoRel(QStringLiteral("\\Sonido\\ClickVolver.wav"));
        if (between) between();
        form.Form_Load();
    });
    // Moving along the chain: the click, the neighbour shown (loaded with its design caption if it was closed,
    // only raised if it was open), then this window closes.
    auto move = [&form](const QString& target) {
        return [&form, target] {
            ReproducirSonidoRel(QStringLiteral("\\Sonido\\ClickVolver.wav"));
            window(target).Show();
            form.UnloadMe();
        };
    };
    if (!b.next.isEmpty()) form.on("CmdAvanzar", Event::Click, move(b.next));
    if (!b.previous.isEmpty()) form.on("CmdRetroceder", Event::Click, move(b.previous));
}

} // namespace shell
