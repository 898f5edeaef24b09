// SPDX-License-Identifier: GPL-2.0-or-later
// A jigsaw puzzle window: pieces dragged onto their own slots, the drag-to-slot engine with its level data. The
// window keeps no variables: its state is which pieces are visible and where they lie, what the slots show and
// whether the guide is visible.
#pragma once

#include "games/puzzles/DragToSlot.h"
#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace puzzles {

enum class EndCheck {
    AfterEveryDrop, // every slot runs VerificarTermino after any drop, also a wrong or an ignored one
    AfterRightDrop, // only a right drop runs it
};

// What a puzzle window supplies to the engine besides its design.
struct PuzzleLevel {
    QString window;
    QStringList pieces; // piece k, in number order
    QStringList targets; // the slots: slot k accepts piece k alone
    // The whole picture with its cut lines; empty: the window has none (and no "Ocultar").
    QString guide;
    bool guideClickHides = false; // a click on the guide hides it, without a sound
    // Where the load routine puts each piece; empty: it moves no piece.
    std::vector<Place> home;
    // Where "Revolver" puts each piece; empty: the button is hidden for good and has no handler.
    std::vector<Place> revolver;
    QString endSound;
    EndCheck check = EndCheck::AfterEveryDrop;
    // The chain: the levels CmdAvanzar and CmdRetroceder open. Empty: no such button, or a hidden one.
    QString next;
    QString previous;
};

class PuzzleWindow : public ui::Form {
public:
    explicit PuzzleWindow(const PuzzleLevel& level);

    // The load routine, and the restart: guide shown, every piece shown, every slot emptied, every piece at home.
    void Form_Load() override;

    // Slot k (0-based) receives `source`.
    void SlotDragDrop(int k, ui::Control& source);
    // The end check: when no piece is left to place, the end sound.
    void VerificarTermino();
    void CmdRevolver_Click();
    void CmdOcultar_Click();
    void Picture1_Click(); // the guide's click, whatever the guide is called

    const PuzzleLevel& level() const { return level_; }

private:
    const PuzzleLevel& level_;
};

// The seventeen puzzles.
const std::vector<PuzzleLevel>& puzzleLevels();

} // namespace puzzles
