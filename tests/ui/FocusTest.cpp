// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard focus as the platform gives it: a window that is shown starts at the first element of its tab order that
// can take focus, Tab follows TabIndex through picture boxes too, and the space bar presses only a focused command
// button. Also: an enlarged window shows its BackColor to the edges, its elements where they were.
#include "tests/support/ProgramFixture.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>

using namespace testing_support;

namespace {

class Focus : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        forms().add("PruebaFoco", [] { return std::make_unique<ui::Form>(QStringLiteral("PruebaFoco")); });
    }
    // Shows the window and waits until it is the active one: keyboard focus goes only to the active window.
    ui::Form& active(const char* name) {
        ui::Form& f = forms().byName(QString::fromLatin1(name));
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.hWnd()));
        return f;
    }
    // The element of `f` that has keyboard focus, or an empty text.
    static QString focused(ui::Form& f) {
        for (const auto& c : f.controls())
            if (c->widget() && c->widget()->hasFocus()) return c->name();
        return {};
    }
    static void press(ui::Form& f, Qt::Key key) {
        QTest::keyClick(f.hWnd()->windowHandle(), key);
        settle();
    }
    // The design's tab order, and the first element in it that is visible and enabled now.
    static QString firstTakingFocus(ui::Form& f) {
        std::vector<const ui::Control*> order;
        for (const auto& c : f.controls())
            if (c->widget() && c->kind() != ui::Kind::Frame) order.push_back(c.get());
        std::stable_sort(order.begin(), order.end(),
                         [](auto* a, auto* b) { return a->design().tabIndex < b->design().tabIndex; });
        for (const ui::Control* c : order)
            if (c->visible() && c->enabled()) return c->name();
        return {};
    }
};

TEST_F(Focus, TabFollowsTabIndexThroughPictureBoxesAndSkipsWhatCannotTakeFocus) {
    ui::Form& f = active("PruebaFoco");
    QStringList visited{focused(f)};
    for (int i = 0; i < 4; ++i) {
        press(f, Qt::Key_Tab);
        visited << focused(f);
    }
    // Hidden, disabled, the frame and the disabled text box never get focus; after the last, Tab starts over.
    EXPECT_EQ(visited, (QStringList{"PicA", "PicB", "CmdFin", "OptUno", "PicA"}));
    press(f, Qt::Key_Backtab);
    EXPECT_EQ(focused(f), "OptUno");
}

TEST_F(Focus, AWindowShownAgainStartsOverButOneBroughtToTheFrontKeepsItsFocus) {
    ui::Form& f = active("PruebaFoco");
    press(f, Qt::Key_Tab);
    ASSERT_EQ(focused(f), "PicB");
    f.Show(); // already shown: only to the front
    EXPECT_EQ(focused(f), "PicB");
    f.UnloadMe();
    settle();
    f.el("PicA").setVisible(false); // loaded hidden; a handler hides the first of the tab order before the show
    active("PruebaFoco");
    EXPECT_EQ(focused(f), "PicB");
}

// A freshly opened menu window is not closed by the space bar: focus starts on its first button that works, and
// Space presses that one.
TEST_F(Focus, MenuWindowsStartAtTheirFirstButtonAndSpacePressesIt) {
    for (const char* name : {"MenuVentanaPpalVostremi", "MenuMemorice"}) {
        ui::Form& menu = active(name);
        const QString first = firstTakingFocus(menu);
        ASSERT_FALSE(first.isEmpty()) << name;
        EXPECT_NE(first, "CmdSalir") << name;
        EXPECT_EQ(focused(menu), first) << name;

        heard();
        press(menu, Qt::Key_Space);
        EXPECT_TRUE(menu.isShown()) << name;
        EXPECT_EQ(heard(), Sounds{"ClickPen.wav"}) << name; // the button opened its window
        int shownNow = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) shownNow += w->isVisible() ? 1 : 0;
        EXPECT_GE(shownNow, 2) << name;
        forms().reset();
        settle();
    }
}

// On a memory board the first of the tab order is a card (a picture box): Space there does nothing (no sound, and
// the turn count keeps what it shows: no card is turned and the board does not restart), and Tab goes on to the
// next card.
TEST_F(Focus, OnABoardSpaceOnACardDoesNothing) {
    ui::Form& board = active("MemoriceAnimales1al3");
    const QString first = focused(board);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(board.el(first).kind(), ui::Kind::PictureBox);
    EXPECT_EQ(first, firstTakingFocus(board));
    board.el("TxtCantidad").setText(QStringLiteral(" 3"));
    heard();
    press(board, Qt::Key_Space);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(board.el("TxtCantidad").text(), " 3");
    EXPECT_TRUE(board.isShown());
    press(board, Qt::Key_Tab);
    EXPECT_EQ(board.el(focused(board)).kind(), ui::Kind::PictureBox);
}

TEST_F(Focus, SpaceOnAFocusedButtonPressesItAndAClickGivesAPictureBoxFocus) {
    ui::Form& f = active("PruebaFoco");
    int clicks = 0;
    f.on("CmdFin", ui::Event::Click, [&clicks] { ++clicks; });
    f.on("PicB", ui::Event::Click, [&clicks] { clicks += 100; });
    press(f, Qt::Key_Space); // on PicA
    EXPECT_EQ(clicks, 0);
    clickAt(f, centreOf(f, "PicB"));
    EXPECT_EQ(clicks, 100);
    EXPECT_EQ(focused(f), "PicB");
    press(f, Qt::Key_Tab);
    press(f, Qt::Key_Space);
    EXPECT_EQ(clicks, 101);
}

// Enlarged or maximised, the client area is the window's BackColor right to its edges, and every element keeps
// its place from the top-left corner.
TEST_F(Focus, AnEnlargedWindowShowsItsBackColorEverywhere) {
    ui::Form& f = active("PruebaFoco");
    ui::FormWindow* window = f.hWnd();
    const QSize design(300, 200);
    EXPECT_EQ(window->canvas()->size(), design);
    const QPoint picA = inWindow(f, centreOf(f, "PicA"));
    const QColor yellow(255, 255, 0), blue(0, 0, 255);

    const auto check = [&](const char* how) {
        settle();
        const QImage image = window->grab().toImage();
        const QPoint corner = window->canvas()->mapTo(window, QPoint());
        const QSize client = window->canvas()->size();
        EXPECT_GT(client.width(), design.width()) << how;
        EXPECT_GT(client.height(), design.height()) << how;
        for (const QPoint at : {QPoint(design.width() + 20, 10), QPoint(10, design.height() + 20),
                                QPoint(client.width() - 1, client.height() - 1), QPoint(client.width() - 1, 0)})
            EXPECT_EQ(image.pixelColor(corner + at), yellow) << how << " at " << at.x() << "," << at.y();
        EXPECT_EQ(image.pixelColor(picA), blue) << how; // PicA, where it was
        EXPECT_EQ(f.el("PicA").widget()->geometry(), ui::pixelRect(f.el("PicA"))) << how;
    };
    window->resize(window->size() + QSize(200, 150));
    check("enlarged");
    window->showMaximized();
    check("maximised");
}

} // namespace
