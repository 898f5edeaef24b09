// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/MemoryBoard.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "games/memory/BoardLevel.h"
#include "ui/Units.h"

namespace memory {

using ui::Event;

using kit::play;

// For card c the cover's click, Timer(2c-1) and Timer(2c) are bound, each handler carrying c. The
// switch is bound only when the board carries it.
MemoryBoard::MemoryBoard(const QString& name) : Form(name), level_(boardLevel(design())) {
    kit::bindGameButtons(*this);
    for (int c = 1; c <= level_.cardCount(); ++c) {
        on(level_.cover(c), Event::Click, [this, c] { PicTapa_Click(c); });
        on(level_.matchTimer(c), Event::Timer, [this, c] { MatchTimer_Timer(c); });
        on(level_.mismatchTimer(c), Event::Timer, [this, c] { MismatchTimer_Timer(c); });
    }
    if (level_.letterCaseButton) on(kLetterCase, Event::Click, [this] { CmdCambiarMinus_Click(); });
}

void MemoryBoard::Form_Load() {
    // A pair timer left running would fire on the fresh board and could leave a card up that no longer has a
    // partner, so a restart stops them all.
    for (int c = 1; c <= level_.cardCount(); ++c) {
        el(level_.matchTimer(c)).setEnabled(false);
        el(level_.mismatchTimer(c)).setEnabled(false);
    }
    // Parar 0 unlocks cover clicks, and Cuenta 0 starts a fresh turn.
    Parar = 0;
    Cuenta = 0;
    Cantidad = 0;
    if (level_.letterCaseButton) {
        el(kLetterCase).setBackColor(kit::kSwitchOff);
        // Puts the capitals back on the lettered faces.
        showLetters(false);
    }
    el(kMessage).setVisible(false);
    el(kCounter).setText(QStringLiteral("0"));
    for (int c = 1; c <= level_.cardCount(); ++c) {
        el(level_.cover(c)).setVisible(true);
        el(level_.face(c)).setVisible(false);
    }
}

void MemoryBoard::PicTapa_Click(int c) {
    // Parar locks clicks from a turn's second card until its pair timer fires.
    if (Parar != 0) return;
    Parar = 1;
    Cuenta = Cuenta + 1;
    Cantidad = Cantidad + 1;
    el(kCounter).setText(ui::counterText(Cantidad));
    el(level_.cover(c)).setVisible(false);
    el(level_.face(c)).setVisible(true);
    play(QStringLiteral("Gups.wav"));
    // The first card unlocks at once and keeps its key. The second compares keys and starts its
    // own timer, leaving the lock on. Example: card 1 (Loro), then card 4 (Pajaro): keys differ,
    // so Timer8 starts.
    if (Cuenta == 1) {
        Parar = 0;
        Img1 = level_.key(c);
    } else if (Cuenta == 2) {
        Img2 = level_.key(c);
        if (Img2 == Img1) {
            el(level_.matchTimer(c)).setEnabled(true);
            // Card 1's cover went when it was turned, so if no other cover is left the end shows
            // before the match timer runs.
            if (c == 2 && level_.endCheckOnCard2) VerificarTermino();
        } else {
            el(level_.mismatchTimer(c)).setEnabled(true);
        }
        Cuenta = 0;
    }
}

// Keys are unique, so a matching second card's partner is its twin. Hiding both covers and both
// faces removes the pair. The timer then disables itself so it fires once.
void MemoryBoard::MatchTimer_Timer(int c) {
    play(QStringLiteral("Pingg.wav"));
    const int twin = level_.twin(c);
    el(level_.cover(c)).setVisible(false);
    el(level_.face(c)).setVisible(false);
    el(level_.cover(twin)).setVisible(false);
    el(level_.face(twin)).setVisible(false);
    Cuenta = 0;
    VerificarTermino();
    Parar = 0;
    el(level_.matchTimer(c)).setEnabled(false);
}

void MemoryBoard::MismatchTimer_Timer(int c) {
    play(QStringLiteral("Clic.wav"));
    el(level_.cover(c)).setVisible(true);
    el(level_.face(c)).setVisible(false);
    // Matched faces are hidden and clicks are locked, so the only face still up is the turn's
    // first card.
    TaparImagenVisible();
    Parar = 0;
    el(level_.mismatchTimer(c)).setEnabled(false);
}

void MemoryBoard::TaparImagenVisible() {
    for (const QString& face : level_.turnBack) {
        if (!el(face).visible()) continue;
        el(face).setVisible(false);
        // Example: ImgPerro1 becomes PicTapaPerro1.
        el(BoardLevel::coverOf(face)).setVisible(true);
        return;
    }
}

void MemoryBoard::VerificarTermino() {
    for (int c = 1; c <= level_.cardCount(); ++c)
        if (el(level_.cover(c)).visible()) return;
    el(kMessage).setVisible(true);
    play(level_.endSound);
}

void MemoryBoard::CmdCambiarMinus_Click() {
    play(kit::kSoundClick);
    // The switch only turns on here; the load routine paints it off again.
    el(kLetterCase).setBackColor(kit::kSwitchOn);
    showLetters(true);
}

// Both faces of every letter take the picture of that letter's holder, in card order.
void MemoryBoard::showLetters(bool lower) {
    for (int c = 1; c <= level_.cardCount(); ++c) {
        for (const LetterHolders& h : level_.letters) {
            if (h.key != level_.key(c)) continue;
            el(level_.face(c)).setPicture(el(lower ? h.lower : h.upper).picture());
        }
    }
}

} // namespace memory
