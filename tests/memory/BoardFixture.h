// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the memory tests: the program's windows with every sound the boards play, real clicks on a board's
// cells, and the board read back as one letter per card.
#pragma once

#include "app/Application.h"
#include "games/memory/BoardLevel.h"
#include "games/memory/MemoryBoard.h"
#include "tests/support/Fixture.h"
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

class BoardTest : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        for (const char* name :
             {"Gups.wav", "Pingg.wav", "Clic.wav", "MuyBien.wav", "Excelente.wav", "ClickVolver.wav", "ClickSalir.wav"})
            addSound(name);
    }

    // Shows the board and forgets the sounds heard so far.
    memory::MemoryBoard& open(const QString& name) {
        auto& board = forms().get<memory::MemoryBoard>(name);
        board.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(board.hWnd()));
        settle();
        sound.played.clear();
        return board;
    }

    // A real click in the middle of an element's rectangle: it reaches whatever lies in front there.
    void clickAt(memory::MemoryBoard& board, const QString& element) {
        ui::FormWindow* w = board.hWnd();
        const QPoint at = w->canvas()->mapTo(w, ui::pixelRect(board.el(element)).center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        settle();
    }
    void clickCard(memory::MemoryBoard& board, int c) { clickAt(board, board.level().cover(c)); }
    void clickButton(memory::MemoryBoard& board, const char* name) {
        QTest::mouseClick(board.el(name).widget(), Qt::LeftButton);
        settle();
    }
    void wait(int ms) {
        clock.advance(ms);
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
    // The sounds heard since the last call, without their extension.
    QStringList heard() {
        QStringList out;
        for (const QString& f : sound.played) out << f.chopped(4);
        sound.played.clear();
        return out;
    }
};

} // namespace memory_tests
