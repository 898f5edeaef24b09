// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of spot the difference, as rules over every level's design: the hot spots and their marks, the
// stacking of marks and frames over the right picture, and the patches themselves, grabbed from the window: hiding
// a hot spot changes the window only inside its box, by a visible amount, and its edge agrees with the picture
// beneath it; no tick, once shown, covers a detail. A few rows typed from the levels as they are meant to be catch a
// slip in the source data.
#include "games/visual/DifferenceWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QImage>
#include <QRect>
#include <QTest>
#include <cstdio>

using visual::DifferenceLevel;
using visual::DifferenceWindow;

namespace {

QStringList differenceWindows() { return ui::designsOfEngine(QStringLiteral("Differences")); }

using testing_support::element;

int indexOf(const ui::WindowDesign& d, const QString& name) {
    for (size_t i = 0; i < d.elements.size(); ++i)
        if (d.elements[i].name == name) return int(i);
    return -1;
}

class DifferenceData : public testing_support::ProgramData {};

TEST_F(DifferenceData, HotSpotsMarksAndFramesLieOverTheRightPicture) {
    const auto windows = differenceWindows();
    EXPECT_EQ(windows.size(), 4);
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const DifferenceLevel l = visual::differenceLevel(d);
        ASSERT_EQ(l.hotSpots.size(), 7);
        const ui::ElementDesign& right = element(d, l.rightPicture);
        const ui::ElementDesign& left = element(d, "Image1");
        const int rightAt = indexOf(d, l.rightPicture);
        EXPECT_EQ(right.kind, ui::Kind::Image);
        EXPECT_EQ(right.borderStyle, 1);
        EXPECT_EQ(left.borderStyle, 1);
        EXPECT_EQ(right.stretch, !l.keepRightPicture);
        // Levels I to III show the left picture's own drawing on the right; level IV keeps it as a bitmap.
        ASSERT_TRUE(right.picture && left.picture);
        EXPECT_EQ(right.picture->file == left.picture->file, !l.keepRightPicture);
        EXPECT_EQ(QSize(right.picture->width, right.picture->height), QSize(left.picture->width, left.picture->height));
        const QRect rightBox(right.left, right.top, right.width, right.height);
        const int border = right.hasBorder() ? ui::pixelsToTwips(ui::kBorderPixels) : 0;
        for (const QString& spot : l.hotSpots) {
            SCOPED_TRACE(spot.toStdString());
            const ui::ElementDesign& s = element(d, spot);
            EXPECT_EQ(s.kind, ui::Kind::PictureBox);
            EXPECT_EQ(s.borderStyle, 0);
            EXPECT_EQ(s.dragMode, 0);
            ASSERT_TRUE(s.picture.has_value());
            const QSize picture(ui::pixelsToTwips(s.picture->width), ui::pixelsToTwips(s.picture->height));
            if (name == "BuscarDiferenciasI") { // its boxes show only the top left of their pictures
                EXPECT_LT(s.width, picture.width());
                EXPECT_LT(s.height, picture.height());
            } else {
                EXPECT_EQ(QSize(s.width, s.height), picture);
            }
            // Over the right picture, give or take its border.
            EXPECT_TRUE(
                rightBox.adjusted(-border, -border, border, border).contains(QRect(s.left, s.top, s.width, s.height)));
            for (const QString& mark : {DifferenceLevel::firstMark(spot), DifferenceLevel::secondMark(spot)}) {
                const ui::ElementDesign& m = element(d, mark);
                EXPECT_EQ(m.kind, ui::Kind::Line);
                EXPECT_FALSE(m.visible);
                EXPECT_EQ(m.borderColor, 0x000000FFu);
                EXPECT_EQ(m.borderWidth, 5);
                EXPECT_LT(indexOf(d, mark), rightAt) << "the marks lie over the right picture";
            }
        }
        for (const QString& frame : l.frames) {
            const ui::ElementDesign& f = element(d, frame);
            EXPECT_EQ(f.kind, ui::Kind::Image);
            EXPECT_FALSE(f.visible);
            EXPECT_LT(indexOf(d, frame), rightAt) << "the frames lie over the right picture";
            ASSERT_TRUE(f.picture.has_value());
            EXPECT_EQ(f.picture->width, right.picture->width);
            if (l.keepRightPicture) { // the upper part of the drawing, exactly over it, without a border
                EXPECT_EQ(f.borderStyle, 0);
                EXPECT_EQ(QPoint(f.left, f.top), QPoint(right.left + border, right.top + border));
                EXPECT_LT(f.picture->height, right.picture->height / 2 + 5);
            } else {
                EXPECT_EQ(f.borderStyle, 1);
                EXPECT_TRUE(f.stretch);
                EXPECT_EQ(QRect(f.left, f.top, f.width, f.height), rightBox);
                EXPECT_EQ(f.picture->height, right.picture->height);
            }
        }
        for (const char* unused : {"Line1", "Line2"}) {
            const ui::ElementDesign& e = element(d, unused);
            EXPECT_FALSE(e.visible);
            EXPECT_EQ(e.borderWidth, 30);
            EXPECT_EQ(e.borderColor, 0x000000FFu);
        }
        EXPECT_TRUE(element(d, "Timer1").enabled);
        EXPECT_FALSE(element(d, "TxtDiferencias").enabled);
        EXPECT_EQ(element(d, "TxtDiferencias").foreColor, 0x00800000u);
        EXPECT_EQ(d.backColor, 0x00FFC0C0u);
    }
}

// Rows typed from the levels as they are meant to be.
TEST_F(DifferenceData, AFewRowsAsGiven) {
    const struct {
        const char* window;
        QSize client;
        int volver, retroceder, avanzar, salir; // Left; 0: no such button
        ui::OleColor counter;
        const char* counterFace;
        const char* next;
        const char* previous;
    } rows[] = {
        {"BuscarDiferenciasI",
         {13665, 9720},
         8280,
         0,
         10920,
         12240,
         0x00C0E0FF,
         "MS Sans Serif",
         "BuscarDiferenciasII",
         ""},
        {"BuscarDiferenciasII",
         {12870, 9720},
         7560,
         8880,
         10200,
         11520,
         0x00C0C0FF,
         "MS Sans Serif",
         "BuscarDiferenciasIII",
         "BuscarDiferenciasI"},
        {"BuscarDiferenciasIII",
         {12870, 9645},
         7680,
         9000,
         10320,
         11640,
         0x00FFC0C0,
         "MS Sans Serif",
         "BuscarDiferenciasIV",
         "BuscarDiferenciasII"},
        {"BuscarDiferenciasIV", {12870, 9645}, 7560, 8880, 0, 11520, 0x00FFC0FF, "Arial", "", "BuscarDiferenciasIII"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        const ui::WindowDesign& d = ui::designOf(r.window);
        EXPECT_EQ(d.caption, QStringLiteral("Buscar las Diferencias ") + QString(r.window).mid(17));
        EXPECT_EQ(QSize(d.clientWidth, d.clientHeight), r.client);
        const std::pair<const char*, int> buttons[] = {
            {"CmdVolver", r.volver}, {"CmdRetroceder", r.retroceder}, {"CmdAvanzar", r.avanzar}, {"CmdSalir", r.salir}};
        for (const auto& [button, leftEdge] : buttons) {
            const ui::ElementDesign* b = d.find(button);
            if (!leftEdge) {
                EXPECT_EQ(b, nullptr) << button;
                continue;
            }
            ASSERT_NE(b, nullptr) << button;
            EXPECT_EQ(QRect(b->left, b->top, b->width, b->height), QRect(leftEdge, 9120, 1215, 495)) << button;
        }
        EXPECT_EQ(element(d, "TxtDiferencias").backColor, r.counter);
        EXPECT_EQ(element(d, "TxtDiferencias").font->face, QString::fromLatin1(r.counterFace));
        EXPECT_EQ(d.next, QString::fromLatin1(r.next));
        EXPECT_EQ(d.previous, QString::fromLatin1(r.previous));
        EXPECT_EQ(element(d, "Label1").caption, "Buscar las 7 Diferencias");
        EXPECT_EQ(element(d, "Label2").caption, "Diferencias Encontradas :");
    }
    const DifferenceLevel one = visual::differenceLevel(ui::designOf("BuscarDiferenciasI"));
    EXPECT_EQ(one.hotSpots,
              (QStringList{"PicOreja2", "PicCola", "PicMano", "PicOjo", "PicOreja1", "PicPata", "PicNariz"}));
    const DifferenceLevel three = visual::differenceLevel(ui::designOf("BuscarDiferenciasIII"));
    EXPECT_EQ(three.hotSpots,
              (QStringList{"PicOjo", "PicCara", "PicDedo", "PicAgua", "PicCinturon", "PicGrifo", "PicGrifoCostado"}));
    const ui::WindowDesign& four = ui::designOf("BuscarDiferenciasIV");
    EXPECT_EQ(element(four, "PicClavo").picture->format, "BMP");
    EXPECT_EQ(element(four, "Image7").picture->height, 223);
    EXPECT_EQ(element(ui::designOf("BuscarDiferenciasI"), "PicPata").picture->format, "BMP");
    EXPECT_EQ(element(ui::designOf("BuscarDiferenciasI"), "PicNariz").picture->format, "JPEG");
}

// How far apart two pictures of the window are at one pixel.
int colourDistance(const QImage& a, const QImage& b, QPoint p) {
    return testing_support::colourDistance(a.pixelColor(p), b.pixelColor(p));
}

// The patches as the window shows them. For each hot spot: the window with every hot spot shown, then with this one
// hidden. The two differ only inside the hot spot's box (where another hot spot lies in front, not there either);
// inside, the detail shows by a clear difference of colour; along the box's edge the patch agrees with the picture
// beneath it: a seam would show as a ring of differences there.
class Patches : public testing_support::ProgramTest {};

TEST_F(Patches, EachPatchChangesOnlyItsBoxAndMeetsThePictureWithoutASeam) {
    const bool report = qEnvironmentVariableIsSet("VOSTREMI_SEAM_REPORT");
    for (const QString& name : differenceWindows()) {
        SCOPED_TRACE(name.toStdString());
        DifferenceWindow& f = shown<DifferenceWindow>(name);
        QWidget* canvas = f.hWnd()->canvas();
        const QImage all = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int k = 0; k < f.level().hotSpots.size(); ++k) {
            const QString spot = f.level().hotSpots[k];
            SCOPED_TRACE(spot.toStdString());
            const QRect box = ui::pixelRect(f.el(spot)).intersected(canvas->rect());
            // The parts of the box where a hot spot listed earlier lies in front.
            std::vector<QRect> covered;
            for (int j = 0; j < k; ++j) covered.push_back(ui::pixelRect(f.el(f.level().hotSpots[j])));
            const auto hiddenBehind = [&](QPoint p) {
                return std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(p); });
            };
            f.el(spot).setVisible(false);
            const QImage without = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
            f.el(spot).setVisible(true);

            int outside = 0, strong = 0, ring = 0, ringSum = 0, ringWorst = 0, ringOff = 0;
            for (int y = 0; y < all.height(); ++y)
                for (int x = 0; x < all.width(); ++x) {
                    const QPoint p(x, y);
                    const int d = colourDistance(all, without, p);
                    if (!box.contains(p) || hiddenBehind(p)) {
                        outside += d > 0 ? 1 : 0;
                        continue;
                    }
                    strong += d > 60 ? 1 : 0;
                    const bool edge = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
                    if (!edge) continue;
                    ++ring;
                    ringSum += d;
                    ringWorst = std::max(ringWorst, d);
                    ringOff += d > 24 ? 1 : 0;
                }
            EXPECT_EQ(outside, 0) << "pixels changed outside the box";
            EXPECT_GE(strong, 6) << "the detail hardly shows";
            ASSERT_GT(ring, 0);
            const double mean = double(ringSum) / ring;
            // An outline that crosses the edge may land a pixel apart in the two (the window scales the right
            // picture by nearest neighbour, the patch was drawn at its shown size): a few pixels, not a ring.
            EXPECT_LE(mean, 5.0) << "a seam along the box's edge";
            EXPECT_LE(ringOff, std::max(3, ring / 12)) << "a seam along the box's edge";
            if (report)
                std::printf("%s %s: %d px of the detail, edge of %d px: mean %.2f, worst %d, %d px over 24\n",
                            qPrintable(name), qPrintable(spot), strong, ring, mean, ringWorst, ringOff);
        }
        f.UnloadMe();
        settle();
    }
}

// Level IV's frames lie on the upper part of its right picture, which stays shown beneath them: each changes the
// window only inside its own rectangle, and its lowest rows join the unchanged lower part of the drawing.
TEST_F(Patches, LevelFourFramesJoinTheLowerPartOfTheDrawing) {
    DifferenceWindow& f = shown<DifferenceWindow>("BuscarDiferenciasIV");
    for (const QString& spot : f.level().hotSpots) f.el(spot).setVisible(false);
    QWidget* canvas = f.hWnd()->canvas();
    const QImage drawing = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QString& frame : f.level().frames) {
        SCOPED_TRACE(frame.toStdString());
        f.el(frame).setVisible(true);
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        f.el(frame).setVisible(false);
        const QRect r = ui::pixelRect(f.el(frame));
        EXPECT_EQ(r.topLeft(), ui::pixelRect(f.el("Image2")).topLeft() + QPoint(2, 2));
        int outside = 0, inside = 0, bottom = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x) {
                const int d = colourDistance(drawing, shown, {x, y});
                if (!r.contains(x, y))
                    outside += d > 0 ? 1 : 0;
                else if (y >= r.bottom() - 1)
                    bottom += d;
                else
                    inside += d > 60 ? 1 : 0;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 20) << "the frame shows something that moves";
        EXPECT_LE(double(bottom) / (2 * r.width()), 2.0) << "a seam where the frame meets the drawing";
    }
}

// A found difference must stay in sight: its tick lies beside the detail it marks, not across it. With every hot spot
// found and every mark shown, no mark covers a pixel of any hot spot's detail (the pixels that change clearly when
// that hot spot alone is hidden).
TEST_F(Patches, NoMarkLiesAcrossADetail) {
    for (const QString& name : differenceWindows()) {
        SCOPED_TRACE(name.toStdString());
        DifferenceWindow& f = shown<DifferenceWindow>(name);
        QWidget* canvas = f.hWnd()->canvas();
        const QStringList spots = f.level().hotSpots;
        const auto grab = [&] { return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage all = grab();
        std::vector<std::vector<QPoint>> details;
        for (int k = 0; k < spots.size(); ++k) {
            f.el(spots[k]).setVisible(false);
            const QImage without = grab();
            f.el(spots[k]).setVisible(true);
            // A pixel of the detail changes with its four neighbours: an outline that the window's scaling moves by
            // a pixel changes in a line one pixel wide, which is not part of it.
            const QRect box = ui::pixelRect(f.el(spots[k])).intersected(canvas->rect());
            const auto changed = [&](int x, int y) {
                return box.contains(x, y) && colourDistance(all, without, {x, y}) > 60;
            };
            std::vector<QPoint> detail;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (changed(x, y) && changed(x - 1, y) && changed(x + 1, y) && changed(x, y - 1) &&
                        changed(x, y + 1))
                        detail.push_back({x, y});
            details.push_back(detail);
        }
        for (const QString& spot : spots) f.el(spot).setVisible(false);
        const QImage found = grab();
        for (const QString& spot : spots) {
            f.el(DifferenceLevel::firstMark(spot)).setVisible(true);
            f.el(DifferenceLevel::secondMark(spot)).setVisible(true);
        }
        const QImage marked = grab();
        for (int k = 0; k < spots.size(); ++k) {
            int covered = 0;
            for (const QPoint& p : details[k]) covered += colourDistance(found, marked, p) > 0 ? 1 : 0;
            EXPECT_EQ(covered, 0) << spots[k].toStdString() << ": " << covered << " of the " << details[k].size()
                                  << " pixels of its detail lie under a mark";
        }
        f.UnloadMe();
        settle();
    }
}

// Level data that does not fit together is refused when the design is read, naming the line at fault.
TEST_F(DifferenceData, TheReaderRefusesLevelsThatDoNotFitTogether) {
    QString good = QStringLiteral("Window Prueba\n"
                                  "    ClientSize = 3000, 3000\n"
                                  "Engine Differences\n"
                                  "    HotSpots     = PicA, PicB, PicC, PicD, PicE, PicF, PicG\n"
                                  "    RightPicture = Image2\n"
                                  "    Frames       = Image3, Image4\n"
                                  "    EndSound     = \"MuyBien.wav\"\n"
                                  "TextBox TxtDiferencias\nTimer Timer1\nLine Line1\nLine Line2\n"
                                  "Image Image2\nImage Image3\nImage Image4\n");
    for (const char* word : {"A", "B", "C", "D", "E", "F", "G"})
        good += QStringLiteral("PictureBox Pic%1\nLine Lin1%1\nLine Lin2%1\n").arg(word);
    testing_support::expectRefusals(
        good,
        {
            {", PicG", "", "Prueba.form:4: HotSpots must name the 7 differences"},
            {"PicA, PicB", "PicA, PicB, Image4", "Prueba.form:4: HotSpots must name the 7 differences"},
            {"Line Lin2C", "Line Lin3C", "Prueba.form:4: the hot spot PicC needs its marks Lin1C and Lin2C"},
            {"Frames       = Image3, Image4", "Frames = Image3, PicB",
             "Prueba.form:6: a frame cannot be a hot spot or the right picture: PicB"},
            {"Frames       = Image3, Image4", "Frames = Image3, Image2",
             "Prueba.form:6: a frame cannot be a hot spot or the right picture: Image2"},
            {"RightPicture = Image2", "RightPicture = PicD", "Prueba.form:5: the right picture cannot be a hot spot"},
            {"Timer Timer1", "Timer Timer2", "Prueba.form:3: the engine Differences needs the element Timer1"},
        });
}

} // namespace
