// SPDX-License-Identifier: GPL-2.0-or-later
// Front-and-back sorting: ten pictures overlap in groups at the top of the window; the child drags each picture
// that lies in front into a slot of the "Adelante" row and each picture that lies behind into a slot of the "Atrás"
// row. A slot takes any piece of its row's set, as often as it is given one; a right drop shows the slot's tick.
// The pieces themselves never move or hide. The window keeps no variables: its state is what the slots show and
// which ticks are shown.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>

namespace visual {

// Whether a right drop runs the end check before or after its own sound.
enum class SortingCheck {
    BeforeRightSound, // the completing drop is heard as the end sound, then "Gups.wav"
    AfterRightSound,  // "Gups.wav", then the end sound
};

// What a sorting window's engine reads from the Engine block of its design:
//
//     Engine Sorting
//         BackPieces   = Pic5, Pic6, Pic1, Pic2, Pic9          (the back set, in the order a drop compares them)
//         BackSlots    = Pic11, Pic12, Pic13, Pic14, Pic15     (the "Atrás" row, left to right)
//         FrontPieces  = Pic7, Pic4, Pic8, Pic3, Pic10
//         FrontSlots   = Pic16, Pic17, Pic18, Pic19, Pic110    (the "Adelante" row)
//         ShortStrokes = Lin11, ..., Lin110                    (stroke k ticks slot k: back slots, then front slots)
//         LongStrokes  = Lin21, ..., Lin210
//         EndSound     = "bieen.wav"
//         Check        = BeforeRightSound                      (or AfterRightSound)
struct SortingLevel {
    QString window;
    QStringList backPieces;
    QStringList backSlots;
    QStringList frontPieces;
    QStringList frontSlots;
    QStringList shortStrokes;
    QStringList longStrokes;
    QString endSound;
    SortingCheck check = SortingCheck::AfterRightSound;

    QStringList targets() const { return backSlots + frontSlots; } // slot k at k - 1, the order of the strokes
};

const ui::EngineDeclaration& sortingDeclaration();
SortingLevel sortingLevel(const ui::WindowDesign& design);

class SortingWindow : public ui::Form {
public:
    explicit SortingWindow(const QString& name);

    // The load routine, and the restart: every tick hidden, slot by slot, then every slot emptied.
    void Form_Load() override;

    // Slot k (0-based, in the order of SortingLevel::targets) receives `source`.
    void SlotDragDrop(int k, ui::Control& source);
    // The end check: when every slot's short stroke is shown, the end sound.
    void VerificarTermino();

    const SortingLevel& level() const { return level_; }

private:
    const SortingLevel level_;
};

} // namespace visual
