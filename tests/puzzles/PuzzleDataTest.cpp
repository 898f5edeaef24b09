// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of the puzzles and of the size game that runs on their engine, as rules that hold for every such
// window: pieces and slots of the right kinds,
// "Revolver" places a permutation of the home places, nothing lying over a button, a slot, the guide or the
// title. A few rows typed straight from the puzzles as they are meant to be catch a slip in the source data.
#include "tests/puzzles/PuzzleFixture.h"

#include "ui/DesignReader.h"
#include "ui/DesignStore.h"

#include <QRect>
#include <algorithm>

using namespace puzzle_tests;
using kit::Place;

namespace {

using testing_support::element;

// The box of an element as its window shows it, in twips, at its design place or at `at`: its size is the one the
// loaded window gives it (a picture box that sizes itself takes it from its picture).
QRect boxOf(ui::Form& f, const QString& element, Place at) {
    const ui::Control& c = f.el(element);
    return QRect(at.left, at.top, c.widthTwips(), c.heightTwips());
}
QRect boxOf(ui::Form& f, const ui::ElementDesign& e) { return boxOf(f, e.name, {e.left, e.top}); }

std::vector<Place> sorted(std::vector<Place> places) {
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return std::pair(a.left, a.top) < std::pair(b.left, b.top); });
    return places;
}

class PuzzleData : public Puzzles {};

TEST_F(PuzzleData, EveryWindowHoldsPiecesSlotsAndGuideOfTheRightKinds) {
    const auto windows = puzzleWindows();
    EXPECT_EQ(windows.size(), 18u); // the seventeen puzzles and the size game
    for (const Expected& x : windows) {
        SCOPED_TRACE(x.window.toStdString());
        const ui::WindowDesign& d = ui::designOf(x.window);
        EXPECT_TRUE(ui::Forms::instance().known(x.window));
        puzzles::PuzzleWindow& f = puzzle(x.window);
        EXPECT_EQ(d.backColor, 0x00C0C0FFu);
        ASSERT_EQ(x.targets.size(), x.count);
        const bool figures = x.count == 15;
        const bool sizes = x.window == QString::fromUtf8("DiferenciaDeTamaños");
        for (int k = 1; k <= x.count; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(piece(x, k), QString::fromLatin1(figures ? "PicC" : "Pic") + QString::number(k));
            const ui::ElementDesign& p = element(d, piece(x, k));
            EXPECT_EQ(p.kind, ui::Kind::PictureBox);
            EXPECT_EQ(p.dragMode, 1);
            ASSERT_TRUE(p.picture.has_value());
            // The animal pieces are designed at the size they take from their pictures; the size game's two
            // pieces Pic4 and Pic7 are designed 5 twips smaller than that.
            if (!figures) {
                EXPECT_TRUE(p.autoSize);
                const QSize designed(p.width, p.height);
                if (sizes && (k == 4 || k == 7)) {
                    EXPECT_EQ(boxOf(f, p).size() - designed, QSize(k == 4 ? 0 : 5, 5));
                } else {
                    EXPECT_EQ(boxOf(f, p).size(), designed);
                }
            }
            const ui::ElementDesign& s = element(d, slot(x, k));
            EXPECT_EQ(s.kind, ui::Kind::PictureBox);
            EXPECT_EQ(s.dragMode, 0);
            EXPECT_FALSE(s.picture.has_value());
            EXPECT_EQ(s.backColor, figures || sizes ? 0x00C0C0FFu : 0x008080FFu);
        }
        if (!x.guide.isEmpty()) {
            const ui::ElementDesign& g = element(d, x.guide);
            ASSERT_TRUE(g.picture.has_value());
            EXPECT_EQ(g.dragMode, 0);
            EXPECT_TRUE(d.find("CmdOcultar"));
        }
        EXPECT_EQ(element(d, "CmdRevolver").visible, !puzzles::puzzleLevel(d).revolver.empty());
    }
}

TEST_F(PuzzleData, PlaceTablesArePermutationsAndNothingLiesOverAButtonSlotOrGuide) {
    for (const Expected& x : puzzleWindows()) {
        SCOPED_TRACE(x.window.toStdString());
        const ui::WindowDesign& d = ui::designOf(x.window);
        const puzzles::PuzzleLevel l = puzzles::puzzleLevel(d);
        puzzles::PuzzleWindow& f = puzzle(x.window);
        const int n = static_cast<int>(l.pieces.size());
        std::vector<Place> design;
        for (const QString& p : l.pieces) design.push_back({element(d, p).left, element(d, p).top});

        std::vector<std::vector<Place>> layouts;
        if (l.home.empty()) {
            EXPECT_TRUE(l.revolver.empty()); // the figures: pieces only ever at their design places
            layouts.push_back(design);
        } else {
            ASSERT_EQ(static_cast<int>(l.home.size()), n);
            ASSERT_EQ(static_cast<int>(l.revolver.size()), n);
            const auto places = sorted(l.home);
            EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "a place given twice";
            EXPECT_EQ(sorted(l.revolver), places);
            EXPECT_EQ(sorted(design), places);
            layouts.push_back(l.home);
            layouts.push_back(l.revolver);
        }

        // What the pieces must never cover: the visible buttons, the slots, the guide and the title.
        std::vector<std::pair<QString, QRect>> fixed;
        for (const auto& e : d.elements) {
            const bool button = e.kind == ui::Kind::CommandButton && e.visible;
            const bool slot = l.targets.contains(e.name);
            if (button || slot || e.name == l.guide || e.kind == ui::Kind::Label)
                fixed.emplace_back(e.name, boxOf(f, e));
        }
        const QRect client(0, 0, d.clientWidth, d.clientHeight);
        for (const auto& [name, box] : fixed) {
            EXPECT_TRUE(client.contains(box)) << name.toStdString();
            if (name.startsWith("Cmd")) continue;
            for (const auto& [other, otherBox] : fixed) {
                if (!other.startsWith("Cmd")) continue;
                EXPECT_FALSE(box.intersects(otherBox)) << name.toStdString() << " " << other.toStdString();
            }
        }
        for (size_t layout = 0; layout < layouts.size(); ++layout) {
            std::vector<QRect> pieces;
            for (int k = 0; k < n; ++k) {
                const QRect box = boxOf(f, l.pieces[k], layouts[layout][k]);
                EXPECT_TRUE(client.contains(box)) << l.pieces[k].toStdString() << " layout " << layout;
                for (const auto& [name, fixedBox] : fixed)
                    EXPECT_FALSE(box.intersects(fixedBox))
                        << l.pieces[k].toStdString() << " over " << name.toStdString() << " layout " << layout;
                for (const QRect& other : pieces)
                    EXPECT_FALSE(box.intersects(other)) << l.pieces[k].toStdString() << " layout " << layout;
                pieces.push_back(box);
            }
        }
    }
}

// A picture box that sizes itself shows at its picture's size with the 2-pixel border on each side, whatever size its
// design gives it; one that does not keeps its design size. A few elements as the windows show them, in pixels.
TEST_F(PuzzleData, APictureBoxThatSizesItselfShowsItsPictureAndBorder) {
    const struct {
        const char* window;
        const char* element;
        QSize shown;
    } elements[] = {
        {"RompecabezasCaracol4P", "Pic1", {218, 199}},         // a piece of 214x195
        {"RompecabezasCaracol4P", "Picture1", {154, 139}},     // a guide of 150x135
        {"RompecabezasElefante12P", "PicMuestra", {145, 137}}, // a guide of 150x135 that keeps 2175x2055 twips
        {"DiferenciaDeTamaños", "Pic4", {118, 117}},           // 114x113, designed 1770x1750 twips
        {"DiferenciaDeTamaños", "Pic7", {69, 147}},            // 65x143, designed 1030x2200 twips
    };
    for (const auto& e : elements) {
        SCOPED_TRACE(std::string(e.window) + " " + e.element);
        EXPECT_EQ(ui::pixelRect(puzzle(QString::fromUtf8(e.window)).el(e.element)).size(), e.shown);
    }
}

// Rows typed from the puzzles as they are meant to be, so that a slip in the source data still fails.
TEST_F(PuzzleData, AFewRowsAsGiven) {
    struct Row {
        const char* window;
        const char* caption;
        int count;
        const char* guide;
        bool guideClickHides;
        const char* endSound;
        bool checkAfterEveryDrop;
        const char* next;
        const char* previous;
    };
    const Row rows[] = {
        {"RompecabezasCaracol4P", "Rompecabezas de Animales (Caracol 4 piezas)", 4, "Picture1", false, "Biennn.wav",
         true, "RompecabezasElefante4P", ""},
        {"RompecabezasPajaro6P", "Rompecabezas de Animales (Pajaro 6 piezas)", 6, "Picture1", false, "Biennn.wav", true,
         "RompecabezasPerro6P", "RompecabezasLeon6P"},
        {"RompecabezasLeon9P", "Rompecabezas de Animales (Leon 9 Piezas)", 9, "Picture1", true, "MuyBien.wav", true,
         "RompecabezasPajaro9P", "RompecabezasElefante9P"},
        {"RompecabezasPerro9P", "Rompecabezas de Animales (Perro 9 piezas)", 9, "Picture1", false, "MuyBien.wav", true,
         "", "RompecabezasPajaro9P"},
        {"RompecabezasElefante12P", "Rompecabezas de Animales (Elefante 12 Piezas) ", 12, "PicMuestra", false,
         "Excelente.wav", true, "", ""},
        {"RompecabezasDeFiguras", "Rompecabezas de Figuras ", 15, "", false, "MuyBien.wav", false, "", ""},
        {"DiferenciaDeTamaños", "Diferencia de Tamaños ", 10, "", false, "bieen.wav", false, "", ""},
    };
    const auto windows = puzzleWindows();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto it = std::find_if(windows.begin(), windows.end(),
                                     [&](const Expected& x) { return x.window == QString::fromUtf8(r.window); });
        ASSERT_NE(it, windows.end());
        EXPECT_EQ(it->caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(it->count, r.count);
        EXPECT_EQ(it->guide, QString::fromLatin1(r.guide));
        EXPECT_EQ(it->guideClickHides, r.guideClickHides);
        EXPECT_EQ(it->endSound, QString::fromLatin1(r.endSound));
        EXPECT_EQ(it->checkAfterEveryDrop, r.checkAfterEveryDrop);
        EXPECT_EQ(it->next, QString::fromLatin1(r.next));
        EXPECT_EQ(it->previous, QString::fromLatin1(r.previous));
    }
    // The six-piece dog: its load routine puts two pieces at each other's design places.
    const puzzles::PuzzleLevel dog = puzzles::puzzleLevel(ui::designOf("RompecabezasPerro6P"));
    EXPECT_EQ(dog.home,
              (std::vector<Place>{{3960, 7440}, {240, 4800}, {10080, 1800}, {240, 1800}, {6480, 7440}, {10080, 4800}}));
    EXPECT_EQ(dog.revolver,
              (std::vector<Place>{{240, 1800}, {3960, 7440}, {10080, 4800}, {6480, 7440}, {240, 4800}, {10080, 1800}}));
    EXPECT_EQ(element(ui::designOf("RompecabezasPerro6P"), "Pic2").left, 10080);
    // The nine-piece snail.
    const puzzles::PuzzleLevel snail = puzzles::puzzleLevel(ui::designOf("RompecabezasCaracol9P"));
    EXPECT_EQ(snail.revolver, (std::vector<Place>{{240, 3480},
                                                  {7680, 7800},
                                                  {240, 5760},
                                                  {240, 1200},
                                                  {10080, 5760},
                                                  {10080, 1200},
                                                  {2640, 7800},
                                                  {5160, 7800},
                                                  {10080, 3480}}));
    // The dog of nine pieces has one BMP and one JPEG piece.
    const ui::WindowDesign& dog9 = ui::designOf("RompecabezasPerro9P");
    EXPECT_EQ(element(dog9, "Pic2").picture->format, "BMP");
    EXPECT_EQ(element(dog9, "Pic7").picture->format, "JPEG");
}

// Level data that does not fit together is refused when the design is read, naming the line at fault.
TEST_F(PuzzleData, TheReaderRefusesLevelsThatDoNotFitTogether) {
    const QString good = QStringLiteral("Window Prueba\n"
                                        "    ClientSize = 3000, 3000\n"
                                        "Engine Puzzle\n"
                                        "    Pieces          = Pic1, Pic2\n"
                                        "    Slots           = Pic11, Pic12\n"
                                        "    Guide           = Picture1\n"
                                        "    GuideClickHides = True\n"
                                        "    ReturnHome      = True\n"
                                        "    Home            = 0 0, 1000 0\n"
                                        "    Revolver        = 0 1000, 1000 1000\n"
                                        "    EndSound        = \"Bieen.wav\"\n"
                                        "PictureBox Pic1\nPictureBox Pic2\nPictureBox Pic11\nPictureBox Pic12\n"
                                        "PictureBox Picture1\nCommandButton CmdOcultar\nCommandButton CmdRevolver\n");
    const puzzles::PuzzleLevel l = puzzles::puzzleLevel(ui::parseDesign(good));
    EXPECT_EQ(l.home, (std::vector<Place>{{0, 0}, {1000, 0}}));
    const QString parallel =
        QStringLiteral("Pieces, Slots, Home and Revolver run in parallel and must be as long as each other: ");
    testing_support::expectRefusals(
        good,
        {
            {"Slots           = Pic11, Pic12", "Slots = Pic11",
             "Prueba.form:5: " + parallel + "Pieces has 2, Slots has 1"},
            {"Home            = 0 0, 1000 0", "Home = 0 0", "Prueba.form:9: " + parallel + "Pieces has 2, Home has 1"},
            {"    ReturnHome      = True\n", "", "Prueba.form:8: Home is read only with ReturnHome = True"},
            {"Revolver        = 0 1000, 1000 1000", "Revolver = 0 1000, 1000 1000, 0 0",
             "Prueba.form:10: " + parallel + "Pieces has 2, Revolver has 3"},
            {"CommandButton CmdRevolver", "CommandButton CmdMezclar",
             "Prueba.form:10: Revolver needs its button CmdRevolver"},
            {"CommandButton CmdOcultar", "CommandButton CmdEsconder",
             "Prueba.form:6: a guide needs its button CmdOcultar"},
            {"    Guide           = Picture1\n", "", "Prueba.form:6: GuideClickHides needs a Guide"},
        });
}

} // namespace
