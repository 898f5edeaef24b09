// SPDX-License-Identifier: GPL-2.0-or-later
// What a window shows does not depend on how much of it was drawn at a time. Windows redraw only what changed, so a
// window on the screen is a patchwork of drawings made at different times over different parts of it; each part must
// come out as it would have in a drawing of the whole. Compared here is the platform's own copy of the window (what
// is on the screen), never a fresh rendering, which would draw everything at once.
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/FormWindow.h"

#include <QImage>
#include <set>

using namespace testing_support;

namespace {

QImage onScreen(ui::Form& form) { return screenImageOf(form.hWnd()).convertToFormat(QImage::Format_RGB32); }

// Where two grabs of a window differ: the number of pixels, and the first of them.
std::string differences(const QImage& whole, const QImage& parts) {
    if (whole.size() != parts.size()) return "the window changed size";
    int count = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (whole.pixel(x, y) != parts.pixel(x, y) && count++ == 0) first = QPoint(x, y);
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y());
}

bool hasStretchedPicture(const ui::WindowDesign& d) {
    for (const ui::ElementDesign& e : d.elements)
        if (e.kind == ui::Kind::Image && e.stretch && e.picture) return true;
    return false;
}

// The first window of every engine that shows a stretched picture, and every spot-the-difference level, where a
// seam would be a false difference.
QStringList windowsWithStretchedPictures() {
    QStringList out;
    std::set<QString> engines;
    for (const QString& name : ui::embeddedDesignNames()) {
        const ui::WindowDesign& d = ui::designOf(name);
        if (!hasStretchedPicture(d)) continue;
        if (engines.insert(d.engine.name).second || d.engine.name == QLatin1String("Differences")) out << name;
    }
    return out;
}

class Redraw : public ProgramTest {
protected:
    // Opens the window with every picture of it in sight (as the games turn cards and show marks).
    ui::Form& openWithEveryPictureShown(const QString& name) {
        ui::Form& form = shown(name);
        for (const auto& c : form.controls())
            if (c->kind() == ui::Kind::Image) c->setVisible(true);
        settle();
        return form;
    }

    static QImage drawnWhole(ui::Form& form) {
        form.hWnd()->canvas()->repaint();
        settle();
        return onScreen(form);
    }
};

TEST_F(Redraw, AWindowDrawnInPartsLooksAsDrawnWhole) {
    const QStringList windows = windowsWithStretchedPictures();
    ASSERT_GE(windows.size(), 10);
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        ui::Form& form = openWithEveryPictureShown(name);
        ui::Canvas* canvas = form.hWnd()->canvas();
        const QImage whole = drawnWhole(form);
        const int w = canvas->width(), h = canvas->height();

        for (int band : {1, 7, 13, 64}) { // bands of rows, then of columns, drawn one after another
            for (int y = 0; y < h; y += band) canvas->repaint(0, y, w, band);
            EXPECT_EQ(differences(whole, onScreen(form)), "") << "rows drawn " << band << " at a time";
            drawnWhole(form);
            for (int x = 0; x < w; x += band) canvas->repaint(x, 0, band, h);
            EXPECT_EQ(differences(whole, onScreen(form)), "") << "columns drawn " << band << " at a time";
            drawnWhole(form);
        }
        for (const QSize cell : {QSize(37, 23), QSize(101, 11)}) // rectangles, drawn from the bottom right up
            for (int y = h - 1; y >= 0; y -= cell.height())
                for (int x = w - 1; x >= 0; x -= cell.width())
                    canvas->repaint(QRect(QPoint(x - cell.width() + 1, y - cell.height() + 1), cell));
        EXPECT_EQ(differences(whole, onScreen(form)), "") << "drawn in rectangles";

        // Each picture hidden and shown again, as the games do: only its own place is drawn anew.
        for (const auto& c : form.controls()) {
            if (c->kind() != ui::Kind::Image) continue;
            c->setVisible(false);
            settle();
            c->setVisible(true);
            settle();
        }
        EXPECT_EQ(differences(whole, onScreen(form)), "") << "pictures hidden and shown";
        form.UnloadMe();
        settle();
    }
}

} // namespace
