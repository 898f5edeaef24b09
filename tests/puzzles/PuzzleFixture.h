// SPDX-License-Identifier: GPL-2.0-or-later
// The puzzle windows as their designs give them, and the fixture that runs them.
#pragma once

#include "games/puzzles/PuzzleWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QTest>
#include <QWindow>
#include <vector>

namespace puzzle_tests {

using testing_support::spelledInSonido;

// A puzzle window as its design and level data give it.
struct Expected {
    QString window;
    QString caption;     // the design caption, blanks and capitals as designed
    int count = 0;       // pieces
    QStringList pieces;  // piece k at k - 1
    QStringList targets; // slot k at k - 1
    QString guide;       // empty: no guide
    QString ocultar;     // the guide button's caption
    bool guideClickHides = false;
    QString endSound;
    bool checkAfterEveryDrop = true;
    QString next;     // empty: no CmdAvanzar, or a hidden one
    QString previous; // empty: no CmdRetroceder, or a hidden one
};

// Every puzzle window of the program, in name order.
inline std::vector<Expected> puzzleWindows() {
    std::vector<Expected> out;
    for (const QString& name : ui::designsOfEngine(QStringLiteral("Puzzle"))) {
        const ui::WindowDesign& d = ui::designOf(name);
        const puzzles::PuzzleLevel l = puzzles::puzzleLevel(d);
        Expected x;
        x.window = name;
        x.caption = d.caption;
        x.count = static_cast<int>(l.pieces.size());
        x.pieces = l.pieces;
        x.targets = l.targets;
        x.guide = l.guide;
        if (const ui::ElementDesign* o = d.find(QStringLiteral("CmdOcultar"))) x.ocultar = o->caption;
        x.guideClickHides = l.guideClickHides;
        x.endSound = l.endSound;
        x.checkAfterEveryDrop = l.check == puzzles::EndCheck::AfterEveryDrop;
        x.next = d.next;
        x.previous = d.previous;
        out.push_back(x);
    }
    return out;
}

inline QString piece(const Expected& x, int k) { return x.pieces.value(k - 1); }
inline QString slot(const Expected& x, int k) { return x.targets.value(k - 1); }

class Puzzles : public testing_support::ProgramTest {
protected:
    puzzles::PuzzleWindow& puzzle(const QString& name) { return forms().get<puzzles::PuzzleWindow>(name); }

    // A real drag with the mouse: pressed on the centre of `from`, released at `to` (client-area pixels).
    static void drag(ui::Form& f, const QString& from, QPoint to) { RuntimeTest::drag(f, centreOf(f, from), to); }
};

} // namespace puzzle_tests
