// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzleWindow.h"

#include "shell/GameButtons.h"

namespace puzzles {

using ui::Event;

PuzzleWindow::PuzzleWindow(const PuzzleLevel& level) : Form(level.window), level_(level) {
    for (int k = 0; k < level_.targets.size(); ++k)
        onDrop(level_.targets[k], [this, k](ui::Control& source) { SlotDragDrop(k, source); });
    if (!level_.revolver.empty()) on("CmdRevolver", Event::Click, [this] { CmdRevolver_Click(); });
    if (!level_.guide.isEmpty()) {
        on("CmdOcultar", Event::Click, [this] { CmdOcultar_Click(); });
        if (level_.guideClickHides) on(level_.guide, Event::Click, [this] { Picture1_Click(); });
    }
    shell::GameButtons chain;
    chain.next = level_.next;
    chain.previous = level_.previous;
    shell::bindGameButtons(*this, chain);
}

void PuzzleWindow::Form_Load() {
    if (!level_.guide.isEmpty()) el(level_.guide).setVisible(true);
    showAll(*this, level_.pieces);
    clearPictures(*this, level_.targets);
    moveAll(*this, level_.pieces, level_.home);
}

void PuzzleWindow::SlotDragDrop(int k, ui::Control& source) {
    const Drop drop = judgeDrop(source, {&el(level_.pieces[k])});
    if (drop == Drop::Right) {
        takePicture(el(level_.targets[k]), source);
        play(kSoundRight);
        el(level_.pieces[k]).setVisible(false); // only once the sound has ended
    } else if (drop == Drop::Wrong) {
        play(kSoundWrong);
    }
    if (drop == Drop::Right || level_.check == EndCheck::AfterEveryDrop) VerificarTermino();
}

void PuzzleWindow::VerificarTermino() {
    if (noneVisible(*this, level_.pieces)) play(level_.endSound);
}

void PuzzleWindow::CmdRevolver_Click() {
    play(kSoundClick);
    moveAll(*this, level_.pieces, level_.revolver); // absolute places: hidden pieces move too
}

void PuzzleWindow::CmdOcultar_Click() {
    play(kSoundClick);
    el(level_.guide).setVisible(false);
}

void PuzzleWindow::Picture1_Click() { el(level_.guide).setVisible(false); }

} // namespace puzzles
