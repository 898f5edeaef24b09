// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of every puzzle against its design and against the puzzles as they are meant to be: pieces and
// slots, home and "Revolver" places, guide, end check and chain; and the layout: every place table a permutation
// of the same places, nothing lying over a button, a slot, the guide or the title.
#include "tests/puzzles/PuzzleFixture.h"

#include "ui/Design.h"

#include <QRect>
#include <algorithm>

using namespace puzzle_tests;
using puzzles::Place;

namespace {

const ui::ElementDesign& element(const ui::WindowDesign& d, const QString& name) {
    static const ui::ElementDesign none;
    const ui::ElementDesign* e = d.find(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e ? *e : none;
}

// The box of an element as the window shows it: a picture box that sizes itself takes its picture's size plus the
// 2-pixel border on each side.
QRect boxOf(const ui::ElementDesign& e, Place at) {
    int w = e.width, h = e.height;
    if (e.kind == ui::Kind::PictureBox && e.autoSize && e.picture) {
        w = e.picture->width * 15 + 60;
        h = e.picture->height * 15 + 60;
    }
    return QRect(at.left, at.top, w, h);
}
QRect boxOf(const ui::ElementDesign& e) { return boxOf(e, {e.left, e.top}); }

std::vector<Place> sorted(std::vector<Place> places) {
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return std::pair(a.left, a.top) < std::pair(b.left, b.top); });
    return places;
}

class PuzzleData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initRuntime(); }
};

TEST_F(PuzzleData, EveryWindowHoldsItsPiecesSlotsGuideAndChainAsGiven) {
    const auto& levels = puzzles::puzzleLevels();
    ASSERT_EQ(levels.size(), std::size(kPuzzles));
    for (const Expected& x : kPuzzles) {
        SCOPED_TRACE(x.window);
        const auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.window == x.window; });
        ASSERT_NE(it, levels.end());
        const puzzles::PuzzleLevel& l = *it;
        const ui::WindowDesign& d = ui::designOf(x.window);
        EXPECT_EQ(d.caption, QString::fromUtf8(x.caption));
        EXPECT_EQ(d.backColor, 0x00C0C0FFu);
        ASSERT_EQ(l.pieces.size(), x.count);
        ASSERT_EQ(l.targets.size(), x.count);
        EXPECT_EQ(l.guide, QString::fromLatin1(x.guide));
        EXPECT_EQ(l.guideClickHides, x.guideClickHides);
        EXPECT_EQ(l.endSound, x.endSound);
        EXPECT_EQ(l.check == puzzles::EndCheck::AfterEveryDrop, x.checkAfterEveryDrop);
        EXPECT_EQ(l.next, QString::fromLatin1(x.next));
        EXPECT_EQ(l.previous, QString::fromLatin1(x.previous));

        const bool figures = x.count == 15;
        for (int k = 1; k <= x.count; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(l.pieces[k - 1], piece(x, k));
            EXPECT_EQ(l.targets[k - 1], slot(x, k));
            const ui::ElementDesign& p = element(d, piece(x, k));
            EXPECT_EQ(p.kind, ui::Kind::PictureBox);
            EXPECT_EQ(p.dragMode, 1);
            ASSERT_TRUE(p.picture.has_value());
            EXPECT_EQ(p.autoSize, !figures || k == 6 || k == 8 || k == 10 || k == 11 || k == 14);
            // The animal pieces are designed at the size they take from their pictures.
            if (!figures) {
                EXPECT_EQ(boxOf(p).size(), QSize(p.width, p.height));
            }
            const ui::ElementDesign& s = element(d, slot(x, k));
            EXPECT_EQ(s.kind, ui::Kind::PictureBox);
            EXPECT_EQ(s.dragMode, 0);
            EXPECT_FALSE(s.picture.has_value());
            EXPECT_EQ(s.backColor, figures ? 0x00C0C0FFu : 0x008080FFu);
        }
        if (x.guide) {
            const ui::ElementDesign& g = element(d, x.guide);
            ASSERT_TRUE(g.picture.has_value());
            const bool dog = QString::fromLatin1(x.window).startsWith("RompecabezasPerro");
            EXPECT_EQ(QSize(g.picture->width, g.picture->height), QSize(150, dog ? 125 : 135));
            EXPECT_EQ(g.dragMode, 0);
        }
        EXPECT_EQ(element(d, "CmdRevolver").visible, !figures);
    }
    // The dog of nine pieces has one BMP and one JPEG piece.
    const ui::WindowDesign& dog = ui::designOf("RompecabezasPerro9P");
    EXPECT_EQ(element(dog, "Pic2").picture->format, "BMP");
    EXPECT_EQ(element(dog, "Pic7").picture->format, "JPEG");
}

TEST_F(PuzzleData, PlaceTablesArePermutationsAndNothingLiesOverAButtonSlotOrGuide) {
    for (const puzzles::PuzzleLevel& l : puzzles::puzzleLevels()) {
        SCOPED_TRACE(l.window.toStdString());
        const ui::WindowDesign& d = ui::designOf(l.window);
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
            // The home places are the design places, but for two pieces of the six-piece dog.
            for (int k = 0; k < n; ++k) {
                const bool swapped = l.window == "RompecabezasPerro6P" && (k == 1 || k == 5);
                EXPECT_EQ(l.home[k] == design[k], !swapped) << k + 1;
            }
            layouts.push_back(l.home);
            layouts.push_back(l.revolver);
        }

        // What the pieces must never cover: the visible buttons, the slots, the guide and the title.
        std::vector<std::pair<QString, QRect>> fixed;
        for (const auto& e : d.elements) {
            const bool button = e.kind == ui::Kind::CommandButton && e.visible;
            const bool slot = l.targets.contains(e.name);
            if (button || slot || e.name == l.guide || e.kind == ui::Kind::Label) fixed.emplace_back(e.name, boxOf(e));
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
                const QRect box = boxOf(element(d, l.pieces[k]), layouts[layout][k]);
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

} // namespace
