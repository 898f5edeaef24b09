// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/patterns/PatternWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace patterns {

using namespace kit;
using ui::Event;

namespace {
// The fields of the Engine block.
const QString kTheme = QStringLiteral("Theme");
const QString kLevel = QStringLiteral("Level");
// Indexed by series, 0 for series 1 and 1 for series 2, so the parsing and checking loops can pick
// a series' answer field by number.
const std::array<QString, 2> kAnswers{QStringLiteral("Answers1"), QStringLiteral("Answers2")}; // per series
const QString kMoved = QStringLiteral("Moved");
const QString kSeries2 = QStringLiteral("Series2");
const QString kExtraCell = QStringLiteral("ExtraCell");
const QString kEndSound = QStringLiteral("EndSound");
} // namespace

const ui::EngineDeclaration& patternDeclaration() {
    using ui::FieldType;
    // Built once, on the first call, and shared after that. Its check runs the whole of
    // patternLevel, so a design's level data is held to the same rules before any window is made
    // from it.
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Pattern"),
        .fields =
            {
                {kTheme,
                 FieldType::Word,
                 true,
                 {QStringLiteral("Figuras"), QStringLiteral("Frutas"), QStringLiteral("Numeros")}},
                {kLevel, FieldType::Number, true, {}},
                {kAnswers[0], FieldType::Elements, true, {}},
                {kAnswers[1], FieldType::Elements, true, {}},
                {kMoved, FieldType::Elements, true, {}},
                {kSeries2, FieldType::Places, true, {}},
                {kExtraCell, FieldType::Element, false, {}},
                {kEndSound, FieldType::Sound, true, {}},
            },
        // Each moved element's place in the second series.
        .parallel = {{kMoved, kSeries2}},
        .elements = kOptions + kModelCells + kGaps + kFirstStrokes + kSecondStrokes + QStringList{kSeriesSwitch},
        .check = [](const ui::WindowDesign& design) { patternLevel(design); },
    };
    return declaration;
}

// Reads every field of the Engine block, then refuses a level whose answers don't fit the fixed
// screen.
PatternLevel patternLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    PatternLevel l;
    l.window = design.name;
    l.theme = data.text(kTheme);
    l.level = static_cast<int>(data.number(kLevel));
    for (int series = 0; series < 2; ++series) l.answers[series] = data.list(kAnswers[series]);
    l.moved = data.list(kMoved);
    // Series 1 places are not read from a field: each moved element keeps the place it has in the
    // design, in the order Moved lists them.
    for (const QString& element : l.moved)
        if (const ui::ElementDesign* e = design.find(element)) l.places[0].push_back({e->left, e->top});
    // The declaration pairs Series2 with Moved, so the k-th pair is where "Serie 2" puts the k-th
    // moved element.
    for (const auto& [left, top] : data.places(kSeries2)) l.places[1].push_back({left, top});
    l.extraCell = data.text(kExtraCell);
    l.endSound = data.text(kEndSound);
    for (int series = 0; series < 2; ++series) {
        const QString& field = kAnswers[series];
        // Each series must give exactly one option per gap, four in all. For example, "Answers1 =
        // Pic1, Pic4, Pic4" is refused for its three entries.
        if (l.answers[series].size() != kGaps.size())
            ui::refuseLevel(design,
                            QStringLiteral("%1 must give each of the %2 gaps its option").arg(field).arg(kGaps.size()),
                            field);
        // Option names are compared without regard to case, so "pic4" passes as Pic4.
        for (const QString& answer : l.answers[series])
            if (!kOptions.contains(answer, Qt::CaseInsensitive))
                ui::refuseLevel(design, QStringLiteral("%1 names %2, which is not an option").arg(field, answer),
                                field);
    }
    return l;
}

// The level is parsed and checked while the window is built, from its own design.
PatternWindow::PatternWindow(const QString& name) : Form(name), level_(patternLevel(design())) {
    // Each gap's handler carries its 0-based index, so drops on Pic13 reach GapDragDrop with k =
    // 2.
    for (int k = 0; k < kGaps.size(); ++k) onDrop(kGaps[k], [this, k](ui::Control& source) { GapDragDrop(k, source); });
    on(kSeriesSwitch, Event::Click, [this] { SerieII_Click(); });
    bindGameButtons(*this);
}

// Hides both strokes of every gap, which is how every gap is marked as not done.
void PatternWindow::hideTicks() {
    for (int k = 0; k < kGaps.size(); ++k) {
        el(kFirstStrokes[k]).setVisible(false);
        el(kSecondStrokes[k]).setVisible(false);
    }
}

void PatternWindow::Form_Load() {
    CambioSerie = false;
    // The switch's colour is reset because only SerieII_Click turns it on.
    el(kSeriesSwitch).setBackColor(kSwitchOff); // "Serie 2" is a switch: off in series 1
    hideTicks();
    showAll(*this, kOptions);
    showAll(*this, kModelCells);
    clearPictures(*this, kGaps);
    // Hides the extra cell, because it belongs only to series 2.
    if (!level_.extraCell.isEmpty()) el(level_.extraCell).setVisible(false);
    // Puts the moved elements back at their design places, which undoes an earlier move by "Serie
    // 2".
    moveAll(*this, level_.moved, level_.places[0]);
}

void PatternWindow::GapDragDrop(int k, ui::Control& source) {
    // Picks the answer from the series in play. For example, in series 2 a drop on Pic12 (k = 1)
    // is judged against answers[1][1].
    const QString& answer = level_.answers[CambioSerie ? 1 : 0][k];
    // The only right source is the answer option itself. A drop that is judged neither right nor
    // wrong does nothing at all, not even a sound.
    const Drop drop = judgeDrop(source, {&el(answer)});
    if (drop == Drop::Right) {
        takePicture(el(kGaps[k]), source);
        el(kFirstStrokes[k]).setVisible(true);
        el(kSecondStrokes[k]).setVisible(true);
        play(kSoundRight);
        // The end is checked only after a right drop, since only such a drop shows a new tick.
        VerificarTermino();
    } else if (drop == Drop::Wrong) {
        play(kSoundWrong);
    }
}

void PatternWindow::VerificarTermino() {
    // Only the first strokes are looked at, because a right drop always shows both strokes of its
    // gap together.
    for (const QString& stroke : kFirstStrokes)
        if (!el(stroke).visible()) return;
    play(level_.endSound);
}

// Starts series 2 from scratch: the gaps are emptied and the ticks hidden, so any progress made in
// series 1 is lost. A second click repeats the same steps.
void PatternWindow::SerieII_Click() {
    play(kSoundClick);
    el(kSeriesSwitch).setBackColor(kSwitchOn);
    CambioSerie = true;
    if (!level_.extraCell.isEmpty()) el(level_.extraCell).setVisible(true);
    // Moves the elements to their series 2 places, which are absolute positions, so moving them
    // twice puts them in the same spot.
    moveAll(*this, level_.moved, level_.places[1]);
    clearPictures(*this, kGaps);
    hideTicks();
}

} // namespace patterns
