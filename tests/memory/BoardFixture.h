// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the memory tests: real clicks on a board's cells, and the board read back as one letter per card.
#pragma once

#include "games/memory/BoardLevel.h"
#include "games/memory/MemoryBoard.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QStringList>
#include <QTest>

namespace memory_tests {

// Every memory board of the program.
inline std::vector<memory::BoardLevel> boards() {
    std::vector<memory::BoardLevel> out;
    for (const QString& name : ui::designsOfEngine(QStringLiteral("Memory")))
        out.push_back(memory::boardLevel(ui::designOf(name)));
    return out;
}

class BoardTest : public testing_support::ProgramTest {
protected:
    memory::MemoryBoard& open(const QString& name) { return shown<memory::MemoryBoard>(name); }

    // A real click in the middle of card c's cell: it reaches whatever lies in front there.
    void clickCard(memory::MemoryBoard& board, int c) { clickAt(board, centreOf(board, board.level().cover(c))); }
    void clickButton(memory::MemoryBoard& board, const char* name) {
        QTest::mouseClick(board.el(name).widget(), Qt::LeftButton);
        settle();
    }

    // One letter per card in card order: C covered, U up, F found (and ? for a cover shown over a shown face).
    static QString cards(memory::MemoryBoard& board) {
        QString out;
        for (int c = 1; c <= board.level().cardCount(); ++c) {
            const bool cover = board.el(board.level().cover(c)).visible();
            const bool face = board.el(board.level().face(c)).visible();
            out += cover ? (face ? '?' : 'C') : (face ? 'U' : 'F');
        }
        return out;
    }
    // The pair timers that are running.
    static QStringList running(memory::MemoryBoard& board) {
        QStringList out;
        for (int t = 1; t <= 2 * board.level().cardCount(); ++t)
            if (board.el(QStringLiteral("Timer%1").arg(t)).enabled()) out << QStringLiteral("Timer%1").arg(t);
        return out;
    }
};

} // namespace memory_tests
