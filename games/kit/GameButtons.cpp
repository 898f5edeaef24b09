// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/kit/GameButtons.h"

#include "games/kit/Sounds.h"
#include "games/kit/Windows.h"

namespace kit {

using ui::Event;

void bindExitButton(ui::Form& form, const QString& exitSound) {
    form.on(kExitButton, Event::Click, [&form, exitSound] {
        play(exitSound);
        form.UnloadMe();
    });
}

void bindGameButtons(ui::Form& form, GameButtons b) {
    bindExitButton(form, b.exitSound);
    form.on(kRestartButton, Event::Click, [&form, before = b.beforeRestartSound, between = b.beforeRestartLoad] {
        if (before) before();
        play(kSoundClick);
        if (between) between();
        form.Form_Load();
    });
    // Moving along the chain: the click, the neighbour shown (loaded with its design caption if it was closed,
    // only raised if it was open), then this window closes.
    auto move = [&form](const QString& target) {
        return [&form, target] {
            play(kSoundClick);
            window(target).Show();
            form.UnloadMe();
        };
    };
    const ui::WindowDesign& d = form.design();
    if (!d.next.isEmpty()) form.on(kNextButton, Event::Click, move(d.next));
    if (!d.previous.isEmpty()) form.on(kPreviousButton, Event::Click, move(d.previous));
}

} // namespace kit
