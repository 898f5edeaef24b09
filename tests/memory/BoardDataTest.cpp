// SPDX-License-Identifier: GPL-2.0-or-later
// The data of the memory boards, as rules that hold for every board whatever its size: the caption and number of
// keys its name promises, one cover and one face per card, covers of one size and colour that never overlap, each
// face on its own cover and touching no other, the pair timers, a turn-back order that is a permutation of the faces,
// a chain within boards of the same size, the letter holders and the pictures of the pairs. A few rows typed
// straight from the boards as they are meant to be catch a slip in the source data.
#include "games/memory/BoardLevel.h"
#include "tests/memory/BoardFixture.h"
#include "ui/DesignReader.h"
#include "ui/DesignStore.h"
#include "ui/Form.h"

#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

QStringList words(const char* text) { return QString::fromUtf8(text).split(' ', Qt::SkipEmptyParts); }

using memory_tests::boards;

QRect rect(const ui::ElementDesign& e) { return QRect(e.left, e.top, e.width, e.height); }

bool shown(const ui::WindowDesign& design, const char* name) {
    const ui::ElementDesign* e = design.find(QString::fromLatin1(name));
    return e && e->visible;
}

class BoardData : public testing_support::ProgramData {};

TEST_F(BoardData, EveryBoardFollowsTheRulesOfABoard) {
    const auto all = boards();
    EXPECT_EQ(all.size(), 38u);
    // "MemoriceAnimalesII1al5": the theme, the level within the theme and the number of pairs.
    static const QRegularExpression pattern(QStringLiteral("^Memorice(Animales|Frutas|Numeros|Transportes|Vocales)"
                                                           "(I{0,3})1al(\\d+)$"));
    for (const memory::BoardLevel& level : all) {
        SCOPED_TRACE(level.window.toStdString());
        EXPECT_TRUE(ui::Forms::instance().known(level.window));
        const ui::WindowDesign& design = ui::designOf(level.window);
        const QRegularExpressionMatch name = pattern.match(level.window);
        ASSERT_TRUE(name.hasMatch());
        const QString theme = name.captured(1) == "Numeros" ? QStringLiteral("Números") : name.captured(1);
        EXPECT_EQ(design.caption, QStringLiteral("Memorice %1 1 al %2").arg(theme, name.captured(3)));
        const int n = level.cardCount();
        EXPECT_EQ(n, 2 * name.captured(3).toInt());
        // Up to six pairs a board ends on "Muy Bien"; the larger boards end on "Excelente" and also check the end
        // when card 2 completes its pair.
        const bool large = n > 12;
        EXPECT_EQ(design.find("LblMje")->caption, large ? "Excelente" : "Muy Bien");
        EXPECT_EQ(level.endSound, large ? "Excelente.wav" : "MuyBien.wav");
        EXPECT_EQ(level.endCheckOnCard2, large);
        for (const QString& key : level.keys)
            EXPECT_EQ(key, key.normalized(QString::NormalizationForm_C)) << key.toStdString();
        EXPECT_EQ(QSet<QString>(level.keys.begin(), level.keys.end()).size(), level.keys.size()) << "a key twice";

        // One cover and one face per card, two timers per card, and no other covers or timers.
        int covers = 0, timers = 0;
        for (const auto& e : design.elements) {
            covers += e.name.startsWith("PicTapa");
            timers += e.kind == ui::Kind::Timer;
        }
        EXPECT_EQ(covers, n);
        EXPECT_EQ(timers, 2 * n);

        std::vector<QRect> cells;
        QStringList faces;
        std::optional<ui::OleColor> coverColour;
        for (int c = 1; c <= n; ++c) {
            const ui::ElementDesign* cover = design.find(level.cover(c));
            const ui::ElementDesign* face = design.find(level.face(c));
            ASSERT_TRUE(cover && face) << c;
            faces << face->name;
            EXPECT_EQ(cover->kind, ui::Kind::PictureBox);
            EXPECT_TRUE(cover->visible);
            EXPECT_FALSE(cover->picture.has_value());
            if (!cells.empty()) {
                EXPECT_EQ(rect(*cover).size(), cells.front().size()) << c;
            }
            for (const QRect& other : cells) EXPECT_FALSE(other.intersects(rect(*cover))) << "covers overlap at " << c;
            cells.push_back(rect(*cover));
            if (!coverColour) coverColour = cover->backColor;
            EXPECT_EQ(cover->backColor, *coverColour) << c;
            EXPECT_EQ(face->kind, ui::Kind::Image);
            EXPECT_FALSE(face->visible);
            EXPECT_TRUE(face->picture.has_value());
            for (const QString& timer : {level.matchTimer(c), level.mismatchTimer(c)}) {
                const ui::ElementDesign* t = design.find(timer);
                ASSERT_TRUE(t) << timer.toStdString();
                EXPECT_EQ(t->kind, ui::Kind::Timer);
                EXPECT_GT(t->interval, 0);
                EXPECT_FALSE(t->enabled);
            }
        }
        // Each face lies on its own cover, a few twips off at most, and touches no other card's cell.
        for (int c = 1; c <= n; ++c) {
            const QRect face = rect(*design.find(level.face(c)));
            const QRect cell = cells[c - 1];
            EXPECT_TRUE(cell.contains(face.center())) << c;
            EXPECT_LE(std::abs(face.left() - cell.left()) + std::abs(face.top() - cell.top()), 60) << c;
            for (int d = 1; d <= n; ++d)
                if (d != c) {
                    EXPECT_FALSE(face.intersects(cells[d - 1])) << "face " << c << " touches card " << d;
                }
        }
        // The turn-back order names every face once.
        QStringList order = level.turnBack, expected = faces;
        order.sort();
        expected.sort();
        EXPECT_EQ(order, expected);

        // The chain stays among boards of the same size; the first board has no way back and the last board's
        // way on is hidden or absent, which the design checks tie to the Next and Previous fields.
        for (const QString& neighbour : {design.next, design.previous})
            if (!neighbour.isEmpty()) {
                EXPECT_TRUE(neighbour.endsWith("1al" + name.captured(3))) << neighbour.toStdString();
            }
        EXPECT_EQ(design.previous.isEmpty(), !shown(design, "CmdRetroceder"));
        EXPECT_EQ(design.next.isEmpty(), !shown(design, "CmdAvanzar"));
        for (const char* button : {"CmdVolver", "CmdSalir", "LblTitulo", "Label1", "TxtCantidad"})
            EXPECT_TRUE(shown(design, button)) << button;
        EXPECT_FALSE(shown(design, "LblMje"));

        // Letters: the vowel boards hold a capital and a small letter per key, hidden, and show the switch; any
        // other board has no holders and keeps a switch it may carry hidden.
        const bool vowels = name.captured(1) == "Vocales";
        EXPECT_EQ(!level.letters.empty(), vowels);
        EXPECT_EQ(shown(design, "CmdCambiarMinus"), vowels);
        EXPECT_EQ(level.letterCaseButton, design.find("CmdCambiarMinus") != nullptr);
        if (vowels) {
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

        // One picture file per pair (but for the two slightly different parrot copies, checked below), never
        // shared by two pairs; a vowel's faces are designed with one of its two letter pictures.
        std::map<QString, QString> pairOfFile;
        for (int c = 1; c <= n; ++c) {
            const QString file = design.find(level.face(c))->picture->file;
            if (level.window != "MemoriceAnimalesI1al3") {
                EXPECT_EQ(file, design.find(level.face(level.twin(c)))->picture->file) << c;
            }
            const auto [at, added] = pairOfFile.emplace(file, level.key(c));
            EXPECT_EQ(at->second, level.key(c)) << file.toStdString() << " shown by two pairs";
            for (const memory::LetterHolders& h : level.letters)
                if (h.key == level.key(c)) {
                    EXPECT_TRUE(file == design.find(h.upper)->picture->file ||
                                file == design.find(h.lower)->picture->file)
                        << c;
                }
        }
    }
}

// Rows typed from the boards as they are meant to be, so that a slip in the source data still fails: one or more
// boards of every size, and every board that departs from its size's common design.
TEST_F(BoardData, AFewBoardsAsGiven) {
    struct Expected {
        const char* window;
        const char* keys;
        const char* layout;  // the rows from the top, cards left to right, "." for a cell without a card
        const char* columns; // the Lefts of the columns
        const char* rows;    // the Tops of the rows
        int coverWidth, coverHeight;
        ui::OleColor coverColour;
        const char* periods; // match/mismatch of each card, in card order
        const char* turnBack;
        const char* previous;
        const char* next;
    };
    const Expected boards[] = {
        {"MemoriceAnimales1al3", "Loro Pajaro Perro", "Loro2 Pajaro1 Perro2/Perro1 Loro1 Pajaro2", "360 3840 7320",
         "1560 5040", 3075, 3075, 0x00FFC0FF, "800/1000 x6", "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2", "",
         "MemoriceAnimalesI1al3"},
        {"MemoriceNumeros1al3", "Uno Dos Tres", "Dos1 Tres1 Uno1/Tres2 Uno2 Dos2", "360 3840 7320", "1560 5040", 3075,
         3075, 0x00C0C0FF, "1000/1000 x6", "Tres1 Tres2 Uno1 Uno2 Dos1 Dos2", "MemoriceFrutas1al3",
         "MemoriceTransportes1al3"},
        {"MemoriceVocales1al3", "A E I", "E2 I1 A2/I2 A1 E1", "360 3840 7320", "1560 5040", 3075, 3075, 0x00FFFFC0,
         "800/1000 x6", "I1 I2 A1 A2 E1 E2", "MemoriceTransportes1al3", ""},
        {"MemoriceAnimales1al4", "Auto Camion Helicoptero Tractor",
         "Tractor1 Helicoptero1 Camion1/Auto1 . Helicoptero2/Tractor2 Auto2 Camion2", "1320 4200 7080",
         "1200 3840 6480", 2350, 2350, 0x00C0C0FF, "600/1000 x6 600/800 x2",
         "Helicoptero1 Helicoptero2 Tractor1 Tractor2 Auto1 Auto2 Camion1 Camion2", "", "MemoriceAnimalesI1al4"},
        {"MemoriceNumeros1al4", "Uno Dos Tres Cuatro", "Tres1 Dos1 Uno1/Cuatro1 . Tres2/Dos2 Uno2 Cuatro2",
         "1320 4200 7080", "1200 3840 6480", 2350, 2350, 0x00C0FFC0, "1000/1000 x8",
         "Tres1 Tres2 Cuatro1 Cuatro2 Uno1 Uno2 Dos1 Dos2", "MemoriceFrutas1al4", "MemoriceTransportes1al4"},
        {"MemoriceTransportes1al4", "Auto Camion Helicoptero Tractor",
         "Auto2 Camion2 Helicoptero1/Tractor1 . Tractor2/Camion1 Helicoptero2 Auto1", "1320 4200 7080",
         "1200 3840 6480", 2350, 2350, 0x00FF8080, "500/1000 x6 500/800 x2",
         "Helicoptero1 Helicoptero2 Tractor1 Tractor2 Auto1 Auto2 Camion1 Camion2", "MemoriceNumeros1al4",
         "MemoriceVocales1al4"},
        {"MemoriceVocales1al4", "A E I O", "I2 O2 E2/A1 . O1/I1 A2 E1", "1320 4200 7080", "1200 3840 6480", 2350, 2350,
         0x00C0C0FF, "600/1000 x6 600/800 x2", "I1 I2 O1 O2 A1 A2 E1 E2", "MemoriceTransportes1al4", ""},
        {"MemoriceAnimales1al5", "A E I O U", "A1 I1 E1 A2/E2 . . U2/U1 O2 I2 O1", "240 3000 5760 8520",
         "1200 3840 6480", 2300, 2300, 0x0080FF80, "800/1000 x10", "I1 I2 O1 O2 A1 A2 E1 E2 U1 U2", "",
         "MemoriceAnimalesI1al5"},
        {"MemoriceAnimalesIII1al5", "A E I O U", "O1 E1 A1 I1/E2 . . U2/O2 U1 I2 A2", "240 3000 5760 8520",
         "1200 3840 6480", 2300, 2300, 0x00C0FFFF, "800/1000 x10", "I1 I2 O1 O2 A1 A2 E1 E2 U1 U2",
         "MemoriceAnimalesII1al5", "MemoriceFrutas1al5"},
        {"MemoriceNumeros1al5", "A E I O U", "O2 A1 U1 E1/O1 . . E2/U2 I2 I1 A2", "240 3000 5760 8520",
         "1200 3840 6480", 2300, 2300, 0x008080FF, "800/1000 x10", "I1 I2 O1 O2 A1 A2 E1 E2 U1 U2",
         "MemoriceFrutas1al5", "MemoriceTransportes1al5"},
        {"MemoriceVocales1al5", "A E I O U", "U1 I1 E1 O1/E2 . . U2/A1 O2 A2 I2", "240 3000 5760 8520",
         "1200 3840 6480", 2300, 2300, 0x00FF80FF, "800/1000 x10", "I1 I2 O1 O2 A1 A2 E1 E2 U1 U2",
         "MemoriceTransportes1al5", ""},
    };
    for (const Expected& x : boards) {
        SCOPED_TRACE(x.window);
        const ui::WindowDesign& design = ui::designOf(x.window);
        const memory::BoardLevel level = memory::boardLevel(design);
        EXPECT_EQ(level.keys, words(x.keys));
        const QStringList columns = words(x.columns), rows = words(x.rows);
        const QStringList layout = QString::fromUtf8(x.layout).split('/');
        ASSERT_EQ(layout.size(), rows.size());
        std::map<QString, std::pair<int, int>> cells;
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cards = layout[r].split(' ');
            ASSERT_EQ(cards.size(), columns.size());
            for (int k = 0; k < columns.size(); ++k)
                if (cards[k] != ".") cells[cards[k]] = {columns[k].toInt(), rows[r].toInt()};
        }
        ASSERT_EQ(static_cast<int>(cells.size()), level.cardCount());
        QStringList periods;
        for (const QString& run : QString::fromLatin1(x.periods).split(' ', Qt::SkipEmptyParts)) {
            if (run.startsWith('x')) {
                for (int i = 1; i < run.mid(1).toInt(); ++i) periods << periods.back();
            } else {
                periods << run;
            }
        }
        ASSERT_EQ(periods.size(), level.cardCount());
        for (int c = 1; c <= level.cardCount(); ++c) {
            SCOPED_TRACE(c);
            const ui::ElementDesign* cover = design.find(level.cover(c));
            ASSERT_TRUE(cover);
            EXPECT_EQ(std::pair(cover->left, cover->top), cells[level.key(c) + QString::number(level.copy(c))]);
            EXPECT_EQ(cover->width, x.coverWidth);
            EXPECT_EQ(cover->height, x.coverHeight);
            EXPECT_EQ(cover->backColor, x.coverColour);
            EXPECT_EQ(QStringLiteral("%1/%2")
                          .arg(design.find(level.matchTimer(c))->interval)
                          .arg(design.find(level.mismatchTimer(c))->interval),
                      periods[c - 1]);
        }
        QStringList turnBack;
        for (const QString& card : words(x.turnBack)) turnBack << "Img" + card;
        EXPECT_EQ(level.turnBack, turnBack);
        EXPECT_EQ(design.previous, QString::fromLatin1(x.previous));
        EXPECT_EQ(design.next, QString::fromLatin1(x.next));
    }

    // Places, sizes and colours where a board departs from the common design of its size.
    struct Element {
        const char* window;
        const char* element;
        int left, top, width, height;
        bool visible;
        bool stretch;           // images
        ui::OleColor backColor; // 0: not checked
    };
    const Element elements[] = {
        {"MemoriceAnimales1al4", "Label1", 2040, 9240, 1935, 405, true, false, 0x00FFC0C0},
        {"MemoriceAnimales1al4", "TxtCantidad", 3960, 9240, 735, 555, true, false, 0},
        {"MemoriceAnimales1al4", "ImgAvion1", 4200, 3840, 2355, 2355, true, true, 0},
        {"MemoriceAnimales1al4", "ImgAuto2", 4200, 6480, 2295, 2295, false, true, 0},
        {"MemoriceAnimalesII1al4", "ImgHelicoptero2", 1320, 6480, 2300, 2300, false, true, 0},
        {"MemoriceNumeros1al4", "LblMje", 1680, 1560, 7335, 2175, false, false, 0x00FF00FF},
        {"MemoriceVocales1al4", "Label1", 1320, 9240, 1935, 375, true, false, 0x00FFC0C0},
        {"MemoriceVocales1al4", "TxtCantidad", 3240, 9240, 735, 495, true, false, 0},
        {"MemoriceVocales1al4", "CmdCambiarMinus", 4080, 9240, 1215, 495, true, false, 0x00FFC0FF},
        {"MemoriceVocales1al4", "CmdAvanzar", 6720, 9240, 1215, 495, false, false, 0x00FF80FF},
        {"MemoriceVocales1al4", "ImgI2", 1320, 1200, 2265, 2325, false, false, 0},
        {"MemoriceVocales1al4", "ImgOMin", 9240, 1920, 2265, 2325, false, false, 0},
        {"MemoriceAnimales1al5", "CmdCambiarMinus", 5640, 9120, 1215, 495, false, false, 0x00FFC0C0},
        {"MemoriceAnimales1al5", "ImgE1", 5760, 1185, 2300, 2300, false, true, 0},
        {"MemoriceAnimales1al5", "LblMje", 1440, 3480, 8295, 2175, false, false, 0x00FF00FF},
        {"MemoriceAnimalesIII1al5", "Label1", 1440, 9000, 1935, 375, true, false, 0x00FFC0FF},
        {"MemoriceAnimalesIII1al5", "CmdCambiarMinus", 4320, 9120, 1215, 495, false, false, 0x00FFC0C0},
        {"MemoriceNumeros1al5", "LblMje", 1440, 3120, 8295, 2175, false, false, 0},
        {"MemoriceVocales1al5", "CmdCambiarMinus", 4320, 9120, 1215, 495, true, false, 0x00FFC0C0},
        {"MemoriceVocales1al5", "LblMje", 1320, 3960, 8295, 2175, false, false, 0},
        {"MemoriceVocales1al5", "ImageU", 6840, 4800, 2295, 2295, false, true, 0},
        {"MemoriceVocales1al5", "ImgU", 6840, 2640, 2265, 2325, false, false, 0},
        {"MemoriceVocales1al5", "ImgU1", 240, 1200, 2295, 2295, false, true, 0},
        {"MemoriceAnimales1al6", "ImgCarreta1", 8520, 1180, 2310, 2325, false, true, 0},
        {"MemoriceAnimales1al6", "ImgAvion2", 240, 6480, 2310, 2310, false, false, 0},
        {"MemoriceAnimales1al6", "LblMje", 1320, 3240, 8295, 2175, false, false, 0},
        {"MemoriceAnimalesII1al6", "ImgAvion1", 5760, 3840, 2310, 2235, false, true, 0},
        {"MemoriceAnimalesII1al6", "ImgCarreta1", 8520, 3825, 2300, 2300, false, true, 0},
        {"MemoriceNumeros1al6", "ImgCuatro1", 240, 1200, 2300, 2300, false, true, 0},
        {"MemoriceNumeros1al6", "ImgUno1", 3000, 6480, 2310, 2310, false, false, 0},
        {"MemoriceTransportes1al6", "ImgAuto1", 240, 1200, 2240, 2260, false, true, 0},
        {"MemoriceTransportes1al6", "ImgCamion1", 5760, 1200, 2310, 2295, false, false, 0},
        {"MemoriceTransportes1al6", "CmdAvanzar", 6960, 9120, 1215, 495, false, false, 0x00FF80FF},
        {"MemoriceAnimales1al8", "ImgUva1", 3360, 3240, 1700, 1700, false, true, 0},
        {"MemoriceAnimales1al8", "CmdAvanzar", 6480, 9720, 1215, 495, true, false, 0x00FF80FF},
        {"MemoriceFrutas1al8", "ImgCarreta1", 1320, 7305, 1695, 1755, false, false, 0},
        {"MemoriceFrutas1al8", "ImgSandia1", 7440, 1200, 1695, 1785, false, false, 0},
        {"MemoriceFrutas1al8", "CmdRetroceder", 5160, 9720, 1215, 495, true, false, 0x00FF80FF},
        {"MemoriceNumeros1al8", "ImgSiete1", 1320, 7305, 1680, 1740, false, false, 0},
        {"MemoriceNumeros1al8", "CmdAvanzar", 6480, 9720, 1215, 495, false, false, 0x00FF80FF},
        {"MemoriceFrutas1al10", "CmdAvanzar", 7080, 9720, 1215, 495, true, false, 0x00FF80FF},
        {"MemoriceFrutas1al10", "LblMje", 1920, 3600, 7335, 2175, false, false, 0x00FF00FF},
        {"MemoriceNumeros1al10", "CmdRetroceder", 7080, 9720, 1215, 495, true, false, 0x00FF80FF},
        {"MemoriceNumeros1al10", "LblMje", 1680, 3600, 7815, 2175, false, false, 0},
        {"MemoriceFrutas1al12", "ImgSandia2", 8880, 8720, 1695, 1785, false, false, 0},
        {"MemoriceFrutas1al12", "Label1", 8880, 795, 1935, 360, true, false, 0x00FFC0C0},
        {"MemoriceFrutas1al12", "TxtCantidad", 10680, 720, 855, 555, true, false, 0},
        {"MemoriceFrutas1al12", "CmdVolver", 10680, 9360, 1215, 495, true, false, 0x00FFC0FF},
        {"MemoriceNumeros1al12", "ImgUva1", 1200, 1200, 1680, 1740, false, false, 0},
        {"MemoriceNumeros1al12", "ImgSandia2", 5040, 8715, 1695, 1785, false, true, 0},
        {"MemoriceNumeros1al12", "ImgNaranja1", 3120, 3075, 1695, 1755, false, true, 0},
        {"MemoriceNumeros1al12", "CmdRetroceder", 10680, 8760, 1215, 495, true, false, 0x00FF80FF},
        {"MemoriceNumeros1al12", "LblMje", 1080, 2640, 9615, 2175, false, false, 0},
    };
    for (const Element& x : elements) {
        SCOPED_TRACE(std::string(x.window) + " " + x.element);
        const ui::WindowDesign& design = ui::designOf(x.window);
        const ui::ElementDesign* e = design.find(x.element);
        ASSERT_TRUE(e);
        EXPECT_EQ(rect(*e), QRect(x.left, x.top, x.width, x.height));
        EXPECT_EQ(e->visible, x.visible);
        if (e->kind == ui::Kind::Image) {
            EXPECT_EQ(e->stretch, x.stretch);
        }
        if (x.backColor) {
            EXPECT_EQ(e->backColor, x.backColor);
        }
    }

    // Windows: client area and background.
    EXPECT_EQ(ui::designOf("MemoriceNumeros1al4").clientWidth, 10800);
    EXPECT_EQ(ui::designOf("MemoriceNumeros1al4").clientHeight, 9810);
    EXPECT_EQ(ui::designOf("MemoriceAnimalesIII1al5").backColor, static_cast<ui::OleColor>(0x00FFC0FF));
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al5").clientWidth, 11100);
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al5").clientHeight, 9750);
    struct Client {
        const char* window;
        int width, height;
    };
    for (const Client& c :
         {Client{"MemoriceNumeros1al6", 11100, 9720}, Client{"MemoriceAnimales1al6", 11100, 9750},
          Client{"MemoriceAnimales1al8", 10575, 10425}, Client{"MemoriceFrutas1al10", 11070, 10425},
          Client{"MemoriceFrutas1al12", 11985, 10620}, Client{"MemoriceNumeros1al12", 11985, 10605}}) {
        EXPECT_EQ(ui::designOf(c.window).clientWidth, c.width) << c.window;
        EXPECT_EQ(ui::designOf(c.window).clientHeight, c.height) << c.window;
    }
    // Button captions that differ between boards.
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al10").find("CmdAvanzar")->caption, "Avanzar al Siguiente");
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al12").find("CmdAvanzar")->caption, "Avanzar al Siguiente");
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al8").find("CmdAvanzar")->caption, "Avanzar al siguiente");
    EXPECT_EQ(ui::designOf("MemoriceNumeros1al10").find("CmdAvanzar"), nullptr);
    EXPECT_EQ(ui::designOf("MemoriceFrutas1al12").find("CmdRetroceder"), nullptr);
    // "Piña" is one precomposed letter in the keys and the element names.
    const QString pina = QString::fromUtf8("Pi\xC3\xB1"
                                           "a");
    EXPECT_TRUE(memory::boardLevel(ui::designOf("MemoriceFrutas1al10")).keys.contains(pina));
    EXPECT_NE(ui::designOf("MemoriceNumeros1al12").find("PicTapa" + pina + "1"), nullptr);

    // The vowel boards: the letter holders in key order; the four-pair faces are designed with the small letters,
    // the five-pair faces with the capitals.
    const memory::BoardLevel four = memory::boardLevel(ui::designOf("MemoriceVocales1al4"));
    ASSERT_EQ(four.letters.size(), 4u);
    EXPECT_EQ(four.letters[3].upper, "ImgOMay");
    EXPECT_EQ(four.letters[3].lower, "ImgOMin");
    EXPECT_EQ(ui::designOf("MemoriceVocales1al4").find("ImgO1")->picture->file,
              ui::designOf("MemoriceVocales1al4").find("ImgOMin")->picture->file);
    const memory::BoardLevel five = memory::boardLevel(ui::designOf("MemoriceVocales1al5"));
    ASSERT_EQ(five.letters.size(), 5u);
    EXPECT_EQ(five.letters[4].upper, "ImageU");
    EXPECT_EQ(five.letters[4].lower, "ImgU");
    EXPECT_EQ(ui::designOf("MemoriceVocales1al5").find("ImgU1")->picture->file,
              ui::designOf("MemoriceVocales1al5").find("ImageU")->picture->file);
}

// Where one board shows the very picture of another, the two files are the same bytes; the elephant of one pair and
// the toy elephant on a wagon of another are two pictures. (The four-pair fruits are drawn in black outlines and the
// six-pair elephant is grey-green, so those boards have pictures of their own.)
TEST_F(BoardData, PicturesSharedBetweenBoardsAreTheSameFile) {
    struct Same {
        const char* window1;
        const char* face1;
        const char* window2;
        const char* face2;
    };
    const Same same[] = {
        {"MemoriceAnimalesI1al4", "ImgAvion1", "MemoriceNumeros1al4", "ImgAvion1"},
        {"MemoriceAnimalesI1al4", "ImgAvion1", "MemoriceAnimalesIII1al4", "ImgAuto1"},
        {"MemoriceAnimalesI1al4", "ImgHelicoptero1", "MemoriceAnimalesIII1al4", "ImgAvion1"},
        {"MemoriceAnimalesII1al4", "ImgAuto1", "MemoriceAnimalesII1al5", "ImgO1"},
        {"MemoriceAnimalesI1al5", "ImgU1", "MemoriceAnimalesIII1al5", "ImgA1"},
        {"MemoriceTransportes1al4", "ImgAvion1", "MemoriceTransportes1al5", "ImgA1"},
        {"MemoriceAnimalesI1al6", "ImgHelicoptero1", "MemoriceAnimalesIII1al6", "ImgHelicoptero1"},
        {"MemoriceAnimalesI1al6", "ImgAuto1", "MemoriceAnimalesIII1al6", "ImgTractor1"},
        {"MemoriceTransportes1al4", "ImgAuto1", "MemoriceTransportes1al6", "ImgAvion1"},
        {"MemoriceFrutas1al5", "ImgA1", "MemoriceFrutas1al12", "ImgSandia1"},
        {"MemoriceNumeros1al10", "ImgDos1", "MemoriceNumeros1al12", "ImgPera1"},
    };
    for (const Same& s : same) {
        SCOPED_TRACE(std::string(s.window1) + " " + s.face1 + " / " + s.window2 + " " + s.face2);
        const ui::PictureRef& a = *ui::designOf(s.window1).find(s.face1)->picture;
        const ui::PictureRef& b = *ui::designOf(s.window2).find(s.face2)->picture;
        EXPECT_EQ(testing_support::pictureData(s.window1, a), testing_support::pictureData(s.window2, b));
    }
    const ui::WindowDesign& animales = ui::designOf("MemoriceAnimales1al5");
    EXPECT_NE(testing_support::pictureData("MemoriceAnimales1al5", *animales.find("ImgA1")->picture),
              testing_support::pictureData("MemoriceAnimales1al5", *animales.find("ImgO1")->picture));
}

// The two parrot cards of MemoriceAnimalesI1al3 carry two copies of the picture that differ only slightly.
TEST_F(BoardData, TheTwoParrotCopiesDifferSlightly) {
    const ui::WindowDesign& design = ui::designOf("MemoriceAnimalesI1al3");
    QImage copies[2];
    for (int i = 0; i < 2; ++i) {
        const ui::ElementDesign* face = design.find(QStringLiteral("ImgLoro%1").arg(i + 1));
        ASSERT_TRUE(face && face->picture);
        copies[i] = QImage::fromData(testing_support::pictureData("MemoriceAnimalesI1al3", *face->picture))
                        .convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_EQ(copies[0].size(), QSize(200, 200));
    ASSERT_EQ(copies[1].size(), QSize(200, 200));
    int differing = 0, largest = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const int d = testing_support::colourDistance(copies[0].pixelColor(x, y), copies[1].pixelColor(x, y));
            differing += d > 0;
            largest = std::max(largest, d);
        }
    EXPECT_GT(differing, 500);
    EXPECT_LT(differing, 2000);
    EXPECT_LT(largest, 64);
}

// Level data that does not fit together is refused when the design is read, naming the line at fault: a board of
// two letters with their holders.
TEST_F(BoardData, TheReaderRefusesBoardsThatDoNotFitTogether) {
    QString good = QStringLiteral("Window Prueba\n"
                                  "    ClientSize = 3000, 3000\n"
                                  "Engine Memory\n"
                                  "    Keys         = A, E\n"
                                  "    TurnBack     = ImgE1, ImgE2, ImgA1, ImgA2\n"
                                  "    Capitals     = ImgAMay, ImgEMay\n"
                                  "    SmallLetters = ImgAMin, ImgEMin\n"
                                  "Label LblMje\nTextBox TxtCantidad\nCommandButton CmdCambiarMinus\n"
                                  "Image ImgAMay\nImage ImgEMay\nImage ImgAMin\nImage ImgEMin\n");
    for (const char* card : {"A1", "A2", "E1", "E2"})
        good += QStringLiteral("PictureBox PicTapa%1\nImage Img%1\n").arg(card);
    for (int t = 1; t <= 8; ++t) good += QStringLiteral("Timer Timer%1\n").arg(t);
    const memory::BoardLevel l = memory::boardLevel(ui::parseDesign(good));
    ASSERT_EQ(l.letters.size(), 2u);
    EXPECT_EQ(l.letters[1].lower, "ImgEMin");
    testing_support::expectRefusals(
        good,
        {
            {"Keys         = A, E", "Keys = A, a", "Prueba.form:4: Keys names A twice"},
            {"Timer Timer8", "Timer Timer9", "Prueba.form:4: card 4 (E) needs the element Timer8"},
            {"PictureBox PicTapaE1", "PictureBox PicTapaI1", "Prueba.form:4: card 3 (E) needs the element PicTapaE1"},
            {"ImgE1, ImgE2, ImgA1, ImgA2", "ImgE1, ImgE2, ImgA2, ImgA2",
             "Prueba.form:5: TurnBack must name ImgA1 once"},
            {"ImgE1, ImgE2, ImgA1, ImgA2", "ImgE1, ImgE2, ImgA1, ImgA2, ImgAMay",
             "Prueba.form:5: TurnBack names only the faces of the cards"},
            {"SmallLetters = ImgAMin, ImgEMin", "SmallLetters = ImgAMin",
             "Prueba.form:7: Keys, Capitals and SmallLetters run in parallel and must be as long as each other: Keys "
             "has 2, SmallLetters has 1"},
            {"    SmallLetters = ImgAMin, ImgEMin\n", "",
             "Prueba.form:6: Capitals and SmallLetters are given together"},
            {"CommandButton CmdCambiarMinus", "CommandButton CmdOtro",
             "Prueba.form:6: the letters need the letter-case switch CmdCambiarMinus"},
            {"Label LblMje", "Label LblMensaje", "Prueba.form:3: the engine Memory needs the element LblMje"},
        });
}

} // namespace
