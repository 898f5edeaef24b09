// SPDX-License-Identifier: GPL-2.0-or-later
// A pattern-series window: a row of four model cells and four gaps, four options above it, and a second series of
// the same level behind "Serie 2". The child drags an option onto a gap; the gap takes it only when it is the very
// option that continues the row there, and then shows its tick. Every window of the family has the same screen;
// what differs from level to level is the level data of its design.
#pragma once

#include "games/kit/DragToSlot.h"
#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace patterns {

// What a pattern window's engine reads from the Engine block of its design:
//
//     Engine Pattern
//         Theme     = Figuras                          (Figuras, Frutas or Numeros)
//         Level     = 1                                (the level, 1 to 6, as its caption numbers it)
//         Answers1  = Pic1, Pic4, Pic4, Pic1           (the option each gap, Pic11 to Pic14, takes in series 1)
//         Answers2  = Pic1, Pic1, Pic4, Pic1           (the same in series 2)
//         Moved     = Pic4, Pic2, Pic3, Pic1           (what "Serie 2" moves; series 1 is their design place)
//         Series2   = 7080 1200, 3480 1200, ...        (where "Serie 2" puts each of them)
//         ExtraCell = Pic10                            (hidden in series 1, uncovered by "Serie 2")
//         EndSound  = "Excelente.wav"
struct PatternLevel {
    QString window;
    QString theme;
    int level = 0;
    std::array<QStringList, 2> answers; // per series, the answer option of each gap
    QStringList moved;
    std::array<std::vector<kit::Place>, 2> places; // per series, the place of each moved element
    QString extraCell;                             // empty: none
    QString endSound;
};

const ui::EngineDeclaration& patternDeclaration();
PatternLevel patternLevel(const ui::WindowDesign& design);

// The elements every pattern window has.
inline const QStringList kOptions{"Pic1", "Pic2", "Pic3", "Pic4"};
inline const QStringList kModelCells{"Pic6", "Pic7", "Pic8", "Pic9"};
inline const QStringList kGaps{"Pic11", "Pic12", "Pic13", "Pic14"};
inline const QStringList kFirstStrokes{"Lin11", "Lin12", "Lin13", "Lin14"}; // a gap is done when its one shows
inline const QStringList kSecondStrokes{"Lin21", "Lin22", "Lin23", "Lin24"};
inline const QString kSeriesSwitch = QStringLiteral("SerieII"); // "Serie 2"

class PatternWindow : public ui::Form {
public:
    explicit PatternWindow(const QString& name);

    // The load routine, and the restart: series 1 with every gap empty and no tick shown.
    void Form_Load() override;

    // Gap k (0-based) receives `source`.
    void GapDragDrop(int k, ui::Control& source);
    // The end check: when every gap shows its tick, the end sound.
    void VerificarTermino();
    // Series 2 from the start, whatever the state.
    void SerieII_Click();

    bool secondSeries() const { return CambioSerie; }
    const PatternLevel& level() const { return level_; }

private:
    void hideTicks();

    const PatternLevel level_;
    bool CambioSerie = false; // false: series 1; true: series 2
};

} // namespace patterns
