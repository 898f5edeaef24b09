// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/DifferenceWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Units.h"

namespace visual {

using ui::Event;

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kHotSpots = QStringLiteral("HotSpots");
const QString kRightPicture = QStringLiteral("RightPicture");
const QString kFrames = QStringLiteral("Frames");
const QString kKeepRightPicture = QStringLiteral("KeepRightPicture");
const QString kEndSound = QStringLiteral("EndSound");
const QString kCounter = QStringLiteral("TxtDiferencias");
const QString kTimer = QStringLiteral("Timer1");
const QStringList kUnusedLines{QStringLiteral("Line1"), QStringLiteral("Line2")}; // hidden for good
const QString kFound = QStringLiteral("Gups.wav");
} // namespace

// Built once, on the first call, and returned by reference after that. The check hook runs
// differenceLevel only for its refusals and drops the level it builds, so a design is held to the
// same rules as the window's constructor.
const ui::EngineDeclaration& differenceDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Differences"),
        .fields =
            {
                {kHotSpots, FieldType::Elements, true, {}},
                {kRightPicture, FieldType::Element, true, {}},
                {kFrames, FieldType::Elements, true, {}},
                {kKeepRightPicture, FieldType::Flag, false, {}},
                {kEndSound, FieldType::Sound, true, {}},
            },
        .elements = QStringList{kCounter, kTimer} + kUnusedLines,
        .check = [](const ui::WindowDesign& design) { differenceLevel(design); },
    };
    return declaration;
}

// Copies the five fields into a DifferenceLevel. It refuses the design through ui::refuseLevel
// when there are not seven hot spots, when a hot spot lacks a mark, when the right picture is a
// hot spot, or when a frame is a hot spot or the right picture.
DifferenceLevel differenceLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    DifferenceLevel l;
    l.window = design.name;
    l.hotSpots = data.list(kHotSpots);
    l.rightPicture = data.text(kRightPicture);
    l.frames = data.list(kFrames);
    l.keepRightPicture = data.flag(kKeepRightPicture);
    l.endSound = data.text(kEndSound);
    if (l.hotSpots.size() != DifferenceWindow::kDifferences)
        ui::refuseLevel(
            design,
            QStringLiteral("%1 must name the %2 differences").arg(kHotSpots).arg(DifferenceWindow::kDifferences),
            kHotSpots);
    for (const QString& spot : l.hotSpots) {
        // The marks come from the name after its first three characters: "PicBoca" gives
        // "Lin1Boca" and "Lin2Boca". The reset and every find show or hide them by these names.
        const QString first = DifferenceLevel::firstMark(spot), second = DifferenceLevel::secondMark(spot);
        if (!design.find(first) || !design.find(second))
            ui::refuseLevel(design,
                            QStringLiteral("the hot spot %1 needs its marks %2 and %3").arg(spot, first, second),
                            kHotSpots);
        // Names are compared without case here and in the frame check, so "image2" and "Image2"
        // count as one element.
        if (spot.compare(l.rightPicture, Qt::CaseInsensitive) == 0)
            ui::refuseLevel(design, QStringLiteral("the right picture cannot be a hot spot"), kRightPicture);
    }
    // The reset shows the hot spots and the right picture, then hides the frames.
    for (const QString& frame : l.frames)
        if (l.hotSpots.contains(frame, Qt::CaseInsensitive) || frame.compare(l.rightPicture, Qt::CaseInsensitive) == 0)
            ui::refuseLevel(design, QStringLiteral("a frame cannot be a hot spot or the right picture: %1").arg(frame),
                            kFrames);
    return l;
}

// Each hot spot's click passes its 0-based place k in the level's order, which HotSpotClick uses
// to index level_.hotSpots.
DifferenceWindow::DifferenceWindow(const QString& name) : Form(name), level_(differenceLevel(design())) {
    for (int k = 0; k < level_.hotSpots.size(); ++k)
        on(level_.hotSpots[k], Event::Click, [this, k] { HotSpotClick(k); });
    on(kTimer, Event::Timer, [this] { Timer1_Timer(); });
    kit::bindGameButtons(*this);
}

void DifferenceWindow::Form_Load() {
    T = 0;
    Muestra = 1;
    for (const QString& spot : level_.hotSpots) {
        el(spot).setVisible(true);
        el(DifferenceLevel::firstMark(spot)).setVisible(false);
        el(DifferenceLevel::secondMark(spot)).setVisible(false);
    }
    for (const QString& frame : level_.frames) el(frame).setVisible(false);
    el(level_.rightPicture).setVisible(true);
    for (const QString& line : kUnusedLines) el(line).setVisible(false);
    el(kCounter).setText(QString());
    el(kTimer).setEnabled(false); // enabled in the design: this stops it before the window is first shown
}

void DifferenceWindow::HotSpotClick(int k) {
    const QString& spot = level_.hotSpots[k];
    // Each call counts one find. The counter box shows T as ui::counterText renders it, and the
    // end check runs after the sound starts.
    T = T + 1;
    el(spot).setVisible(false);
    el(DifferenceLevel::firstMark(spot)).setVisible(true);
    el(DifferenceLevel::secondMark(spot)).setVisible(true);
    el(kCounter).setText(ui::counterText(T));
    kit::play(kFound);
    VerificarTermino();
}

void DifferenceWindow::VerificarTermino() {
    // Six finds return here (T = 6 < 7); the seventh goes on to end the game.
    if (T < kDifferences) return;
    for (const QString& spot : level_.hotSpots) {
        el(DifferenceLevel::firstMark(spot)).setVisible(false);
        el(DifferenceLevel::secondMark(spot)).setVisible(false);
    }
    // With KeepRightPicture the right picture stays under the frames. Without it, no right picture
    // shows until the first tick brings frame 1.
    el(level_.rightPicture).setVisible(level_.keepRightPicture);
    // Muestra is still 1 from the reset, so the first tick opens the cycle on frame 1.
    el(kTimer).setEnabled(true);
    kit::play(level_.endSound);
}

void DifferenceWindow::Timer1_Timer() {
    // The cycle: the right picture (m = 1), then frames 1..k (m = 2..k + 1); each step shows the next element and
    // hides the one that was showing, but for the right picture where it stays under the frames.
    const int k = static_cast<int>(level_.frames.size());
    // With three frames (k = 3), m = 1 shows frames[0], hides or keeps the right picture and sets
    // Muestra = 2. Then m = 2 and m = 3 show frames[1] and frames[2], each hiding the one before.
    // At m = 4 the else branch shows the right picture, hides frames[2] and starts again at 1.
    const int m = Muestra;
    const auto element = [this](int i) { return i == 1 ? level_.rightPicture : level_.frames[i - 2]; };
    if (m <= k) {
        el(element(m + 1)).setVisible(true);
        if (m == 1 && level_.keepRightPicture)
            el(element(m)).setVisible(true);
        else
            el(element(m)).setVisible(false);
        Muestra = m + 1;
    } else {
        el(level_.rightPicture).setVisible(true);
        el(level_.frames[k - 1]).setVisible(false);
        Muestra = 1;
    }
}

} // namespace visual
