// SPDX-License-Identifier: GPL-2.0-or-later
// A jigsaw puzzle window: pieces dragged onto their own slots, on the drag-to-slot rule, with the level data of its
// design. The window keeps no variables: its state is which pieces are visible and where they lie, what the slots
// show and whether the guide is visible.
#pragma once

#include "games/kit/DragToSlot.h"
#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace puzzles {

enum class EndCheck {
    AfterEveryDrop, // every slot runs VerificarTermino after any drop, also a wrong or an ignored one
    AfterRightDrop, // only a right drop runs it
};

// What a puzzle window's engine reads from the Engine block of its design:
//
//     Engine Puzzle
//         Pieces          = Pic1, Pic2, Pic3, Pic4     (piece k, in number order)
//         Slots           = Pic11, Pic12, Pic13, Pic14 (slot k accepts piece k alone)
//         Guide           = Picture1                   (left out: no guide, and no "Ocultar")
//         GuideClickHides = True                       (a click on the guide hides it, without a sound)
//         ReturnHome      = True                       (the load routine puts every piece at home)
//         Home            = 3960 7440, 240 4800, ...   (left out: home is each piece's design place)
//         Revolver        = 120 1800, 10080 1800, ...  (left out: "Revolver" is hidden for good)
//         EndSound        = "Biennn.wav"
//         Check           = AfterEveryDrop             (or AfterRightDrop)
struct PuzzleLevel {
    QString window;
    QStringList pieces;
    QStringList targets;
    QString guide;
    bool guideClickHides = false;
    std::vector<kit::Place> home;     // empty: the load routine moves no piece
    std::vector<kit::Place> revolver; // empty: the button is hidden for good and has no handler
    QString endSound;
    EndCheck check = EndCheck::AfterEveryDrop;
};

const ui::EngineDeclaration& puzzleDeclaration();
PuzzleLevel puzzleLevel(const ui::WindowDesign& design);

class PuzzleWindow : public ui::Form {
public:
    explicit PuzzleWindow(const QString& name);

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
    const PuzzleLevel level_;
};

} // namespace puzzles
