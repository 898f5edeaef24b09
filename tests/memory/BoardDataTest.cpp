// SPDX-License-Identifier: GPL-2.0-or-later
// The data of every memory board, in its level table and in its design, against the boards as they are meant to
// be: keys and cards, the cell of each card, the pair timers, the turn-back order, the chain and the letter case.
#include "app/Application.h"
#include "games/memory/Boards.h"
#include "ui/Design.h"
#include "ui/Form.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Expected {
    const char* window;
    const char* caption;
    const char* keys;
    const char* top;    // the cards of the row at Top 1560, at Left 360, 3840 and 7320
    const char* bottom; // the row at Top 5040
    int match;
    int mismatch;
    const char* turnBack;
    ui::OleColor cover;
};

// The chain of the boards of three pairs, in order.
const Expected kBoards[] = {
    {"MemoriceAnimales1al3", "Memorice Animales 1 al 3", "Loro Pajaro Perro", "Loro2 Pajaro1 Perro2",
     "Perro1 Loro1 Pajaro2", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00FFC0FF},
    {"MemoriceAnimalesI1al3", "Memorice Animales 1 al 3", "Loro Pajaro Perro", "Loro1 Pajaro1 Loro2",
     "Perro1 Pajaro2 Perro2", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00C0C0FF},
    {"MemoriceAnimalesII1al3", "Memorice Animales 1 al 3", "Loro Pajaro Perro", "Perro2 Pajaro1 Loro2",
     "Pajaro2 Loro1 Perro1", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00FFC0FF},
    {"MemoriceAnimalesIII1al3", "Memorice Animales 1 al 3", "Loro Pajaro Perro", "Loro2 Pajaro1 Perro2",
     "Pajaro2 Perro1 Loro1", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00C0FFC0},
    {"MemoriceFrutas1al3", "Memorice Frutas 1 al 3", "Loro Pajaro Perro", "Loro2 Pajaro1 Perro2",
     "Loro1 Pajaro2 Perro1", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00FFFFC0},
    {"MemoriceNumeros1al3", "Memorice Números 1 al 3", "Uno Dos Tres", "Dos1 Tres1 Uno1", "Tres2 Uno2 Dos2", 1000,
     1000, "Tres1 Tres2 Uno1 Uno2 Dos1 Dos2", 0x00C0C0FF},
    {"MemoriceTransportes1al3", "Memorice Transportes 1 al 3", "Loro Pajaro Perro", "Pajaro1 Loro1 Perro2",
     "Perro1 Loro2 Pajaro2", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00FFC0FF},
    {"MemoriceVocales1al3", "Memorice Vocales 1 al 3", "A E I", "E2 I1 A2", "I2 A1 E1", 800, 1000,
     "I1 I2 A1 A2 E1 E2", 0x00FFFFC0},
};

QStringList words(const char* text) { return QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts); }

class BoardData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initRuntime(); }
};

TEST_F(BoardData, EveryBoardHoldsItsCardsTimersAndChainAsGiven) {
    const auto& boards = memory::boards();
    ASSERT_EQ(boards.size(), std::size(kBoards));
    for (size_t i = 0; i < boards.size(); ++i) {
        const Expected& x = kBoards[i];
        const memory::BoardLevel& level = boards[i];
        SCOPED_TRACE(x.window);
        ASSERT_EQ(level.window, x.window);
        EXPECT_TRUE(ui::Forms::instance().known(level.window));
        const ui::WindowDesign& design = ui::designOf(level.window);
        EXPECT_EQ(design.caption, QString::fromUtf8(x.caption));
        EXPECT_EQ(level.keys, words(x.keys));
        EXPECT_EQ(level.endSound, "\\Sonido\\MuyBien.wav");

        // Every key on exactly two cards: the design holds one cover and one face per card and no others.
        const int n = level.cardCount();
        ASSERT_EQ(n, 6);
        int covers = 0, timers = 0;
        for (const auto& e : design.elements) {
            covers += e.name.startsWith("PicTapa");
            timers += e.kind == ui::Kind::Timer;
        }
        EXPECT_EQ(covers, n);
        EXPECT_EQ(timers, 2 * n);

        // The cards: their cells (no two in one), faces on their covers, and their pair timers.
        std::map<std::pair<int, int>, QString> cells;
        const QStringList top = words(x.top), bottom = words(x.bottom);
        const int columns[] = {360, 3840, 7320};
        for (int k = 0; k < 3; ++k) {
            cells[{columns[k], 1560}] = top[k];
            cells[{columns[k], 5040}] = bottom[k];
        }
        QSet<QString> names;
        for (int c = 1; c <= n; ++c) {
            const QString card = level.key(c) + QString::number(level.copy(c));
            SCOPED_TRACE(card.toStdString());
            names.insert(card);
            EXPECT_EQ(level.copy(c), c % 2 ? 1 : 2);
            EXPECT_EQ(level.key(level.twin(c)), level.key(c));
            EXPECT_NE(level.twin(c), c);
            const ui::ElementDesign* cover = design.find(level.cover(c));
            const ui::ElementDesign* face = design.find(level.face(c));
            ASSERT_TRUE(cover && face);
            EXPECT_EQ(cover->kind, ui::Kind::PictureBox);
            EXPECT_TRUE(cover->visible);
            EXPECT_FALSE(cover->picture.has_value());
            EXPECT_EQ(cover->backColor, x.cover);
            EXPECT_EQ(cover->width, 3075);
            EXPECT_EQ(cover->height, 3075);
            EXPECT_EQ(cells[std::pair(cover->left, cover->top)], card);
            EXPECT_EQ(face->kind, ui::Kind::Image);
            EXPECT_FALSE(face->visible);
            EXPECT_TRUE(face->picture.has_value());
            EXPECT_EQ(face->left, cover->left);
            EXPECT_EQ(face->top, cover->top);
            EXPECT_EQ(level.matchTimer(c), QStringLiteral("Timer%1").arg(2 * c - 1));
            EXPECT_EQ(level.mismatchTimer(c), QStringLiteral("Timer%1").arg(2 * c));
            for (const auto& [timer, period] : {std::pair{level.matchTimer(c), x.match},
                                                std::pair{level.mismatchTimer(c), x.mismatch}}) {
                const ui::ElementDesign* t = design.find(timer);
                ASSERT_TRUE(t) << timer.toStdString();
                EXPECT_EQ(t->kind, ui::Kind::Timer);
                EXPECT_EQ(t->interval, period);
                EXPECT_FALSE(t->enabled);
            }
        }
        EXPECT_EQ(names.size(), n);
        EXPECT_EQ(cells.size(), 6u);

        QStringList turnBack;
        for (const QString& card : words(x.turnBack)) turnBack << "Img" + card;
        EXPECT_EQ(level.turnBack, turnBack);

        // The chain: no CmdRetroceder on the first board, CmdAvanzar hidden on the last.
        const QString previous = i > 0 ? QString::fromUtf8(kBoards[i - 1].window) : QString();
        const QString next = i + 1 < std::size(kBoards) ? QString::fromUtf8(kBoards[i + 1].window) : QString();
        EXPECT_EQ(level.previous, previous);
        EXPECT_EQ(level.next, next);
        EXPECT_EQ(design.find("CmdRetroceder") != nullptr, !previous.isEmpty());
        const ui::ElementDesign* avanzar = design.find("CmdAvanzar");
        ASSERT_TRUE(avanzar);
        EXPECT_EQ(avanzar->visible, !next.isEmpty());

        // The letter case: only the vowel board has it, with a hidden holder of each case per letter.
        const bool vowels = level.window == "MemoriceVocales1al3";
        EXPECT_EQ(level.letterCaseButton, vowels);
        EXPECT_EQ(design.find("CmdCambiarMinus") != nullptr, vowels);
        EXPECT_EQ(level.letters.size(), vowels ? 3u : 0u);
        for (const memory::LetterHolders& h : level.letters) {
            for (const QString& holder : {h.upper, h.lower}) {
                const ui::ElementDesign* e = design.find(holder);
                ASSERT_TRUE(e) << holder.toStdString();
                EXPECT_EQ(e->kind, ui::Kind::Image);
                EXPECT_FALSE(e->visible);
                EXPECT_TRUE(e->picture.has_value());
            }
            // At design the faces show the capital letter.
            EXPECT_EQ(design.find("Img" + h.key + "1")->picture->file, design.find(h.upper)->picture->file);
            EXPECT_NE(design.find(h.upper)->picture->file, design.find(h.lower)->picture->file);
        }
    }
}

// The two parrot cards of MemoriceAnimalesI1al3 carry two copies of the picture that differ only slightly.
TEST_F(BoardData, TheTwoParrotCopiesDifferSlightly) {
    const ui::WindowDesign& design = ui::designOf("MemoriceAnimalesI1al3");
    QImage copies[2];
    for (int i = 0; i < 2; ++i) {
        const ui::ElementDesign* face = design.find(QStringLiteral("ImgLoro%1").arg(i + 1));
        ASSERT_TRUE(face && face->picture);
        copies[i] = QImage::fromData(ui::pictureData("MemoriceAnimalesI1al3", *face->picture))
                        .convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_EQ(copies[0].size(), QSize(200, 200));
    ASSERT_EQ(copies[1].size(), QSize(200, 200));
    int differing = 0, largest = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor a = copies[0].pixelColor(x, y), b = copies[1].pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            differing += d > 0;
            largest = std::max(largest, d);
        }
    EXPECT_GT(differing, 500);
    EXPECT_LT(differing, 2000);
    EXPECT_LT(largest, 64);
}

} // namespace
