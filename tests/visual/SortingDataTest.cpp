// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of front-and-back sorting, as rules over every sorting design: the front set is exactly the pieces
// that no other piece covers, the ticks follow one rule over their slots, and nothing but the speaker icons overlaps
// anything else. A few rows typed from the levels as they are meant to be catch a slip in the source data.
#include "games/visual/SortingWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QRect>
#include <QTest>

namespace {

class SortingData : public testing_support::ProgramTest {};

QStringList sortingWindows() { return ui::designsOfEngine(QStringLiteral("Sorting")); }

using testing_support::element;

// An element's box as its window shows it, in twips: a line, the box of its two ends; anything else, its design place
// and the size the loaded window gives it (a picture box sized to its picture takes it from the picture).
QRect boxOf(ui::Form& f, const ui::ElementDesign& e) {
    if (e.kind == ui::Kind::Line)
        return QRect(QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                     QPoint(std::max(e.x1, e.x2), std::max(e.y1, e.y2)));
    const ui::Control& c = f.el(e.name);
    return QRect(e.left, e.top, c.widthTwips(), c.heightTwips());
}

TEST_F(SortingData, TheFrontSetIsExactlyThePiecesNoOtherPieceCovers) {
    const auto windows = sortingWindows();
    EXPECT_EQ(windows.size(), 3u);
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const visual::SortingLevel l = visual::sortingLevel(d);
        ui::Form& f = forms().byName(name);
        ASSERT_EQ(l.backPieces.size(), 5);
        ASSERT_EQ(l.frontPieces.size(), 5);
        // The pieces in design order, which is their order from front to back.
        QStringList pieces;
        for (const auto& e : d.elements)
            if (l.backPieces.contains(e.name) || l.frontPieces.contains(e.name)) pieces << e.name;
        EXPECT_EQ(pieces,
                  (QStringList{"Pic3", "Pic7", "Pic8", "Pic6", "Pic10", "Pic4", "Pic1", "Pic5", "Pic2", "Pic9"}));
        for (int i = 0; i < pieces.size(); ++i) {
            const ui::ElementDesign& p = element(d, pieces[i]);
            EXPECT_EQ(p.kind, ui::Kind::PictureBox);
            EXPECT_EQ(p.dragMode, 1);
            EXPECT_TRUE(p.autoSize);
            EXPECT_EQ(boxOf(f, p), QRect(p.left, p.top, p.width, p.height)) << "designed at its picture's size";
            bool covered = false;
            for (int j = 0; j < i; ++j) covered = covered || boxOf(f, element(d, pieces[j])).intersects(boxOf(f, p));
            EXPECT_EQ(covered, l.backPieces.contains(pieces[i])) << pieces[i].toStdString();
        }
    }
}

TEST_F(SortingData, TicksFollowTheRuleOverTheirSlots) {
    // a: where each tick begins right of its slot's left edge.
    const struct {
        const char* window;
        int a;
        int aOfPic13;
        QSize slot;
    } levels[] = {
        {"AdelanteAtras", 240, 240, {1020, 1335}},
        {"AdelanteAtrasII", 600, 720, {1700, 1695}},
        {"AdelanteAtrasIII", 600, 720, {1700, 1695}},
    };
    for (const auto& lv : levels) {
        SCOPED_TRACE(lv.window);
        const ui::WindowDesign& d = ui::designOf(lv.window);
        const visual::SortingLevel l = visual::sortingLevel(d);
        EXPECT_EQ(l.backSlots, (QStringList{"Pic11", "Pic12", "Pic13", "Pic14", "Pic15"}));
        EXPECT_EQ(l.frontSlots, (QStringList{"Pic16", "Pic17", "Pic18", "Pic19", "Pic110"}));
        ASSERT_EQ(l.shortStrokes.size(), 10);
        ASSERT_EQ(l.longStrokes.size(), 10);
        for (int k = 0; k < 10; ++k) {
            const QString slotName = l.targets()[k];
            SCOPED_TRACE(slotName.toStdString());
            const QString number = slotName.mid(4);
            EXPECT_EQ(l.shortStrokes[k], "Lin1" + number);
            EXPECT_EQ(l.longStrokes[k], "Lin2" + number);
            const ui::ElementDesign& s = element(d, slotName);
            EXPECT_EQ(s.kind, ui::Kind::PictureBox);
            EXPECT_EQ(s.dragMode, 0);
            EXPECT_FALSE(s.picture.has_value());
            EXPECT_EQ(s.backColor, 0x00C0C0FFu);
            EXPECT_EQ(QSize(s.width, s.height), lv.slot);
            const int a = slotName == "Pic13" ? lv.aOfPic13 : lv.a;
            const int L = s.left, T = s.top;
            const ui::ElementDesign& shortStroke = element(d, l.shortStrokes[k]);
            const ui::ElementDesign& longStroke = element(d, l.longStrokes[k]);
            EXPECT_EQ(QRect(QPoint(shortStroke.x1, shortStroke.y1), QPoint(shortStroke.x2, shortStroke.y2)),
                      QRect(QPoint(L + a, T - 240), QPoint(L + a + 240, T - 120)));
            EXPECT_EQ(QRect(QPoint(longStroke.x1, longStroke.y1), QPoint(longStroke.x2, longStroke.y2)),
                      QRect(QPoint(L + a + 480, T - 840), QPoint(L + a + 240, T - 120)));
            for (const ui::ElementDesign* line : {&shortStroke, &longStroke}) {
                EXPECT_EQ(line->kind, ui::Kind::Line);
                EXPECT_FALSE(line->visible);
                EXPECT_EQ(line->borderColor, 0x00C00000u);
                EXPECT_EQ(line->borderWidth, 10);
            }
        }
    }
}

// Only a speaker icon overlaps anything, and only its own label, listed after it so that the icon lies in front
// (but for one pixel row of a slot and a button in level II).
TEST_F(SortingData, OnlyTheSpeakersOverlapTheirLabels) {
    for (const QString& name : sortingWindows()) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const visual::SortingLevel l = visual::sortingLevel(d);
        const QStringList pieces = l.backPieces + l.frontPieces;
        ui::Form& f = forms().byName(name);
        std::vector<const ui::ElementDesign*> shown;
        for (const auto& e : d.elements)
            if (e.kind != ui::Kind::Timer && (e.visible || e.kind == ui::Kind::Line)) shown.push_back(&e);
        const QRect client(0, 0, d.clientWidth, d.clientHeight);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(client.contains(boxOf(f, *shown[i]))) << shown[i]->name.toStdString();
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const QString a = shown[i]->name, b = shown[j]->name;
                if (pieces.contains(a) && pieces.contains(b)) continue;
                if (shown[i]->kind == ui::Kind::Line && shown[j]->kind == ui::Kind::Line) continue; // a tick's strokes
                const bool speaker = (a == "ImgAdelante" && b == "Label1") || (a == "ImgAtras" && b == "Label2");
                // Level II's first back slot reaches one pixel row into "Avanzar al siguiente" below it.
                const bool touching = name == "AdelanteAtrasII" && a == "Pic11" && b == "CmdAvanzar";
                EXPECT_EQ(boxOf(f, *shown[i]).intersects(boxOf(f, *shown[j])), speaker || touching)
                    << a.toStdString() << " and " << b.toStdString();
            }
        }
        for (const char* speaker : {"ImgAdelante", "ImgAtras"}) {
            const ui::ElementDesign& e = element(d, speaker);
            EXPECT_TRUE(e.stretch);
            ASSERT_TRUE(e.picture.has_value());
            EXPECT_EQ(e.picture->format, "ICO");
            EXPECT_EQ(QSize(e.picture->width, e.picture->height), QSize(32, 32));
        }
    }
}

// Rows typed from the levels as they are meant to be.
TEST_F(SortingData, AFewRowsAsGiven) {
    const struct {
        const char* window;
        const char* caption;
        QSize client;
        ui::OleColor back;
        const char* endSound;
        visual::SortingCheck check;
        const char* next;
        const char* previous;
    } rows[] = {
        {"AdelanteAtras",
         "Adelante y Atrás I",
         {11865, 9465},
         0x00C0FFC0,
         "bieen.wav",
         visual::SortingCheck::BeforeRightSound,
         "AdelanteAtrasII",
         ""},
        {"AdelanteAtrasII",
         "Adelante y Atrás II",
         {12720, 9570},
         0x00FFC0FF,
         "MuyBien.wav",
         visual::SortingCheck::AfterRightSound,
         "AdelanteAtrasIII",
         "AdelanteAtras"},
        {"AdelanteAtrasIII",
         "Adelante y Atrás III",
         {12720, 9570},
         0x00FFFFC0,
         "Excelente.wav",
         visual::SortingCheck::AfterRightSound,
         "",
         "AdelanteAtrasII"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        const ui::WindowDesign& d = ui::designOf(r.window);
        const visual::SortingLevel l = visual::sortingLevel(d);
        EXPECT_EQ(d.caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(QSize(d.clientWidth, d.clientHeight), r.client);
        EXPECT_EQ(d.backColor, r.back);
        EXPECT_EQ(l.endSound, QString::fromLatin1(r.endSound));
        EXPECT_EQ(l.check, r.check);
        EXPECT_EQ(d.next, QString::fromLatin1(r.next));
        EXPECT_EQ(d.previous, QString::fromLatin1(r.previous));
        EXPECT_EQ(l.backPieces, (QStringList{"Pic5", "Pic6", "Pic1", "Pic2", "Pic9"}));
        EXPECT_EQ(l.frontPieces, (QStringList{"Pic7", "Pic4", "Pic8", "Pic3", "Pic10"}));
        EXPECT_FALSE(element(d, "CmdRevolver").visible);
    }
    // Level III's overlaps as the window shows them, width x height of the shared area in twips, the piece in front
    // first.
    const ui::WindowDesign& three = ui::designOf("AdelanteAtrasIII");
    ui::Form& window = forms().byName("AdelanteAtrasIII");
    const struct {
        const char* front;
        const char* behind;
        QSize shared;
    } overlaps[] = {{"Pic7", "Pic5", {375, 1455}}, {"Pic4", "Pic5", {1095, 1005}}, {"Pic8", "Pic6", {1110, 990}},
                    {"Pic3", "Pic1", {990, 990}},  {"Pic10", "Pic2", {735, 1335}}, {"Pic10", "Pic9", {1095, 1350}},
                    {"Pic2", "Pic9", {135, 990}}};
    for (const auto& o : overlaps)
        EXPECT_EQ(boxOf(window, element(three, o.front)).intersected(boxOf(window, element(three, o.behind))).size(),
                  o.shared)
            << o.front << " over " << o.behind;
    // Level I's tenth numeral is wider than the others; a numeral shows at its picture's size with the 2-pixel border
    // on each side.
    EXPECT_EQ(element(ui::designOf("AdelanteAtras"), "Pic10").picture->width, 70);
    EXPECT_EQ(element(ui::designOf("AdelanteAtras"), "Pic1").picture->width, 63);
    EXPECT_EQ(ui::pixelRect(forms().byName("AdelanteAtras").el("Pic10")).size(), QSize(74, 90));
    EXPECT_EQ(ui::pixelRect(forms().byName("AdelanteAtras").el("Pic1")).size(), QSize(67, 90));
}

// Level data that does not fit together is refused when the design is read, naming the line at fault.
TEST_F(SortingData, TheReaderRefusesLevelsThatDoNotFitTogether) {
    QString good = QStringLiteral("Window Prueba\n"
                                  "    ClientSize = 3000, 3000\n"
                                  "Engine Sorting\n"
                                  "    BackPieces   = Pic1\n"
                                  "    BackSlots    = Pic11\n"
                                  "    FrontPieces  = Pic2\n"
                                  "    FrontSlots   = Pic12, Pic13\n"
                                  "    ShortStrokes = Lin11, Lin12, Lin13\n"
                                  "    LongStrokes  = Lin21, Lin22, Lin23\n"
                                  "    EndSound     = \"Bieen.wav\"\n"
                                  "    Check        = AfterRightSound\n"
                                  "Image ImgAdelante\nImage ImgAtras\n");
    for (const char* name : {"Pic1", "Pic2", "Pic11", "Pic12", "Pic13"})
        good += QStringLiteral("PictureBox %1\n").arg(name);
    for (const char* name : {"Lin11", "Lin12", "Lin13", "Lin21", "Lin22", "Lin23"})
        good += QStringLiteral("Line %1\n").arg(name);
    testing_support::expectRefusals(
        good, {
                  {"ShortStrokes = Lin11, Lin12, Lin13\n    LongStrokes  = Lin21, Lin22, Lin23",
                   "ShortStrokes = Lin11, Lin12\n    LongStrokes  = Lin21, Lin22",
                   "Prueba.form:8: ShortStrokes must give one stroke to each of the 3 slots"},
                  {"FrontSlots   = Pic12, Pic13", "FrontSlots = Pic12, Pic13, Pic2",
                   "Prueba.form:8: ShortStrokes must give one stroke to each of the 4 slots"},
                  {"LongStrokes  = Lin21, Lin22, Lin23", "LongStrokes = Lin21, Lin22, Lin23, Lin11",
                   "Prueba.form:9: ShortStrokes and LongStrokes run in parallel and must be as long as each other: "
                   "ShortStrokes has 3, LongStrokes has 4"},
                  {"Image ImgAtras", "Image ImgDetras", "Prueba.form:3: the engine Sorting needs the element ImgAtras"},
              });
}

} // namespace
