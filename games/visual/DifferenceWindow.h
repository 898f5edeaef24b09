// SPDX-License-Identifier: GPL-2.0-or-later
// Spot the difference: one drawing twice, side by side. Seven patches without a border, the hot spots, lie over the
// right picture, each showing a piece of the drawing with one detail missing or changed. A click on a hot spot
// hides it (the true detail shows again), shows its tick and counts it; the seventh find hides the ticks, plays the
// level's end sound and starts an animation of the right picture that loops until the restart or the closing.
//
// Element names the four levels share: the counter TxtDiferencias, the animation timer Timer1, the two unused lines
// Line1 and Line2, and for each hot spot Pic<Word> its two mark lines Lin1<Word> and Lin2<Word>.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>

namespace visual {

// What a level's engine reads from the Engine block of its design:
//
//     Engine Differences
//         HotSpots         = PicBoca, PicChinita, ...   (the seven, in the level's order)
//         RightPicture     = Image2
//         Frames           = Image3, Image4, ...        (the animation after the right picture, in cycle order)
//         KeepRightPicture = True                       (the right picture stays shown under the frames)
//         EndSound         = "MuyBien.wav"
struct DifferenceLevel {
    QString window;
    QStringList hotSpots;
    QString rightPicture;
    QStringList frames;
    bool keepRightPicture = false;
    QString endSound;

    // The marks of a hot spot: "PicBoca" has "Lin1Boca" and "Lin2Boca".
    static QString word(const QString& hotSpot) { return hotSpot.mid(3); }
    static QString firstMark(const QString& hotSpot) { return QStringLiteral("Lin1") + word(hotSpot); }
    static QString secondMark(const QString& hotSpot) { return QStringLiteral("Lin2") + word(hotSpot); }
};

const ui::EngineDeclaration& differenceDeclaration();
DifferenceLevel differenceLevel(const ui::WindowDesign& design);

class DifferenceWindow : public ui::Form {
public:
    static constexpr int kDifferences = 7; // the finds that end a game: every level has as many hot spots

    explicit DifferenceWindow(const QString& name);

    // The reset, at load and on restart: nothing found, every hot spot shown with its marks hidden, the right picture
    // shown without its frames, the counter empty and the animation stopped.
    void Form_Load() override;

    // The hot spot `k` (0-based, in the level's order) is found.
    void HotSpotClick(int k);
    // The end check: after the seventh find, the marks go, the animation starts and the end sound plays.
    void VerificarTermino();
    // One step of the end animation.
    void Timer1_Timer();

    const DifferenceLevel& level() const { return level_; }

    // The window's variables.
    long T = 0;      // differences found since the last reset
    int Muestra = 1; // the element of the animation's cycle that is showing: 1 the right picture, m the frame m - 1

private:
    const DifferenceLevel level_;
};

} // namespace visual
