// SPDX-License-Identifier: GPL-2.0-or-later
// Where a window opens: centred on the screen's available area, or, in a direction in which it is larger than that
// area, at its top or left edge, so that the title bar and the top-left corner (the menu bar, the window menu) are on
// the screen. Registered on a small screen and once more at a scale factor of 2.
#include "tests/support/ProgramFixture.h"
#include "ui/FormWindow.h"

#include <QGuiApplication>
#include <QScreen>

using namespace testing_support;

namespace {

class Placement : public ProgramTest {};

TEST_F(Placement, AWindowLargerThanTheScreenKeepsItsTopLeftOnIt) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    int tooLarge = 0;
    for (const char* name : {"MenuProyecto", "Acercade", "BuscarDiferenciasI"}) {
        ui::Form& f = shown(QString::fromLatin1(name));
        const QRect frame = f.hWnd()->frameGeometry();
        const QSize size = f.hWnd()->size();
        EXPECT_GE(frame.left(), avail.left()) << name;
        EXPECT_GE(frame.top(), avail.top()) << name;
        // In each direction: centred where it fits, at the edge where it does not.
        if (size.width() <= avail.width()) {
            EXPECT_NEAR(frame.left() - avail.left(), (avail.width() - size.width()) / 2, 1) << name;
        } else {
            EXPECT_EQ(frame.left(), avail.left()) << name;
            ++tooLarge;
        }
        if (size.height() <= avail.height()) {
            EXPECT_NEAR(frame.top() - avail.top(), (avail.height() - size.height()) / 2, 1) << name;
        } else {
            EXPECT_EQ(frame.top(), avail.top()) << name;
            ++tooLarge;
        }
        f.UnloadMe();
        settle();
    }
    EXPECT_GT(tooLarge, 0) << "the screen is " << avail.width() << "x" << avail.height() << ": no window was too large";
}

} // namespace
