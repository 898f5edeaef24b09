// SPDX-License-Identifier: GPL-2.0-or-later
// The data of the memory boards, as rules that hold for every board: each key on exactly two cards, one cover and
// one face per card, faces on their covers, no two cards in one cell, the pair timers, a turn-back order that is a
// permutation of the faces, and the letter holders. A few rows typed straight from the boards as they are meant
// to be catch a slip in the source data.
#include "app/Application.h"
#include "games/memory/BoardLevel.h"
#include "ui/Design.h"
#include "ui/Form.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

QStringList words(const char* text) { return QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts); }

// Every memory board of the program.
std::vector<memory::BoardLevel> boards() {
    std::vector<memory::BoardLevel> out;
    for (const QString& name : ui::embeddedDesignNames())
        if (ui::declaredEngine(name) == QLatin1String("Memory")) out.push_back(memory::boardLevel(ui::designOf(name)));
    return out;
}

class BoardData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initRuntime(); }
};

TEST_F(BoardData, EveryBoardHoldsOneCoverAndOneFacePerCardAndTwoTimers) {
    const auto all = boards();
    EXPECT_GE(all.size(), 8u);
    for (const memory::BoardLevel& level : all) {
        SCOPED_TRACE(level.window.toStdString());
        EXPECT_TRUE(ui::Forms::instance().known(level.window));
        const ui::WindowDesign& design = ui::designOf(level.window);
        const int n = level.cardCount();
        ASSERT_GE(n, 6);
        EXPECT_EQ(QSet<QString>(level.keys.begin(), level.keys.end()).size(), level.keys.size()) << "a key twice";

        // Every key on exactly two cards: the design holds one cover and one face per card and no others.
        int covers = 0, timers = 0;
        for (const auto& e : design.elements) {
            covers += e.name.startsWith("PicTapa");
            timers += e.kind == ui::Kind::Timer;
        }
        EXPECT_EQ(covers, n);
        EXPECT_EQ(timers, 2 * n);

        std::set<std::pair<int, int>> cells;
        QStringList faces;
        for (int c = 1; c <= n; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(level.key(level.twin(c)), level.key(c));
            EXPECT_NE(level.twin(c), c);
            const ui::ElementDesign* cover = design.find(level.cover(c));
            const ui::ElementDesign* face = design.find(level.face(c));
            ASSERT_TRUE(cover && face);
            faces << face->name;
            EXPECT_EQ(cover->kind, ui::Kind::PictureBox);
            EXPECT_TRUE(cover->visible);
            EXPECT_FALSE(cover->picture.has_value());
            EXPECT_TRUE(cells.insert({cover->left, cover->top}).second) << "two cards in one cell";
            EXPECT_EQ(face->kind, ui::Kind::Image);
            EXPECT_FALSE(face->visible);
            EXPECT_TRUE(face->picture.has_value());
            EXPECT_EQ(face->left, cover->left);
            EXPECT_EQ(face->top, cover->top);
            for (const QString& timer : {level.matchTimer(c), level.mismatchTimer(c)}) {
                const ui::ElementDesign* t = design.find(timer);
                ASSERT_TRUE(t) << timer.toStdString();
                EXPECT_EQ(t->kind, ui::Kind::Timer);
                EXPECT_GT(t->interval, 0);
                EXPECT_FALSE(t->enabled);
            }
        }
        // The turn-back order names every face once.
        QStringList order = level.turnBack, expected = faces;
        order.sort();
        expected.sort();
        EXPECT_EQ(order, expected);

        // Letter holders: one capital and one small letter per key, hidden, the faces designed with the capitals.
        EXPECT_EQ(level.letterCaseButton, design.find("CmdCambiarMinus") != nullptr);
        if (!level.letters.empty()) {
            EXPECT_EQ(level.letters.size(), static_cast<size_t>(level.keys.size()));
        }
        for (const memory::LetterHolders& h : level.letters) {
            for (const QString& holder : {h.upper, h.lower}) {
                const ui::ElementDesign* e = design.find(holder);
                ASSERT_TRUE(e) << holder.toStdString();
                EXPECT_EQ(e->kind, ui::Kind::Image);
                EXPECT_FALSE(e->visible);
                EXPECT_TRUE(e->picture.has_value());
            }
            EXPECT_NE(design.find(h.upper)->picture->file, design.find(h.lower)->picture->file);
        }
    }
}

// Rows typed from the boards as they are meant to be, so that a slip in the source data still fails.
TEST_F(BoardData, AFewBoardsAsGiven) {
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
        const char* previous;
        const char* next;
    };
    const Expected rows[] = {
        {"MemoriceAnimales1al3", "Memorice Animales 1 al 3", "Loro Pajaro Perro", "Loro2 Pajaro1 Perro2",
         "Perro1 Loro1 Pajaro2", 800, 1000, "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", 0x00FFC0FF, "",
         "MemoriceAnimalesI1al3"},
        {"MemoriceNumeros1al3", "Memorice Números 1 al 3", "Uno Dos Tres", "Dos1 Tres1 Uno1", "Tres2 Uno2 Dos2", 1000,
         1000, "Tres1 Tres2 Uno1 Uno2 Dos1 Dos2", 0x00C0C0FF, "MemoriceFrutas1al3", "MemoriceTransportes1al3"},
        {"MemoriceVocales1al3", "Memorice Vocales 1 al 3", "A E I", "E2 I1 A2", "I2 A1 E1", 800, 1000,
         "I1 I2 A1 A2 E1 E2", 0x00FFFFC0, "MemoriceTransportes1al3", ""},
    };
    for (const Expected& x : rows) {
        SCOPED_TRACE(x.window);
        const ui::WindowDesign& design = ui::designOf(x.window);
        const memory::BoardLevel level = memory::boardLevel(design);
        EXPECT_EQ(design.caption, QString::fromUtf8(x.caption));
        EXPECT_EQ(level.keys, words(x.keys));
        EXPECT_EQ(level.endSound, "MuyBien.wav");
        std::map<std::pair<int, int>, QString> cells;
        const QStringList top = words(x.top), bottom = words(x.bottom);
        const int columns[] = {360, 3840, 7320};
        for (int k = 0; k < 3; ++k) {
            cells[{columns[k], 1560}] = top[k];
            cells[{columns[k], 5040}] = bottom[k];
        }
        for (int c = 1; c <= level.cardCount(); ++c) {
            const ui::ElementDesign* cover = design.find(level.cover(c));
            ASSERT_TRUE(cover);
            EXPECT_EQ(cells[std::pair(cover->left, cover->top)], level.key(c) + QString::number(level.copy(c)));
            EXPECT_EQ(cover->backColor, x.cover);
            EXPECT_EQ(design.find(level.matchTimer(c))->interval, x.match);
            EXPECT_EQ(design.find(level.mismatchTimer(c))->interval, x.mismatch);
        }
        QStringList turnBack;
        for (const QString& card : words(x.turnBack)) turnBack << "Img" + card;
        EXPECT_EQ(level.turnBack, turnBack);
        EXPECT_EQ(design.previous, QString::fromLatin1(x.previous));
        EXPECT_EQ(design.next, QString::fromLatin1(x.next));
    }
    const memory::BoardLevel vocales = memory::boardLevel(ui::designOf("MemoriceVocales1al3"));
    ASSERT_EQ(vocales.letters.size(), 3u);
    EXPECT_EQ(vocales.letters[1].upper, "ImgEMay");
    EXPECT_EQ(vocales.letters[1].lower, "ImgEMin");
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
