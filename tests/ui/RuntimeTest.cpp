// SPDX-License-Identifier: GPL-2.0-or-later
// The window runtime through real widgets on the offscreen platform: life cycle, clicks, drags, timers, pictures,
// colours and what a sound does to the event loop.
#include "tests/support/Fixture.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace testing_support;
using ui::Control;
using ui::Event;

namespace {

class Prueba : public ui::Form {
public:
    Prueba() : Form(QStringLiteral("Prueba")) {
        on("LblA", Event::Click, [this] {
            log << "LblA.Click";
            if (onLabel) onLabel();
        });
        for (const char* n : {"PicPieza", "PicMeta", "ImgA", "ImgB", "ImgC", "LblFondo", "Option1", "Option2",
                              "Option3", "LblOculta"}) {
            const QString name = QString::fromLatin1(n);
            on(name, Event::Click, [this, name] { log << name + ".Click"; });
        }
        on("CmdBoton", Event::Click, [this] {
            log << "CmdBoton.Click";
            if (beforeSound) beforeSound();
            ReproducirSonidoRel(QStringLiteral("\\Sonido\\Largo.wav"));
        });
        onDrop("PicMeta", [this](Control& source) { log << "PicMeta.DragDrop(" + source.name() + ")"; });
        on("Timer1", Event::Timer, [this] {
            log << "Timer1";
            if (oneShot) el("Timer1").setEnabled(false);
        });
        on("Timer2", Event::Timer, [this] { log << "Timer2"; });
    }
    void Form_Load() override {
        ++loads;
        el("Timer2").setEnabled(false);
        el("TxtCuenta").setText(ui::counterText(0));
    }
    int loads = 0;
    int variable = 0;
    bool oneShot = false;
    std::function<void()> beforeSound;
    std::function<void()> onLabel;
    QStringList log;
};

class Otra : public ui::Form {
public:
    Otra() : Form(QStringLiteral("PruebaOtra")) {
        onDrop("PicMeta", [this](Control& source) { log << "Otra.DragDrop(" + source.name() + ")"; });
    }
    QStringList log;
};

class Runtime : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        forms().add("Prueba", [] { return std::make_unique<Prueba>(); });
        forms().add("PruebaOtra", [] { return std::make_unique<Otra>(); });
        forms().add("PruebaPixeles", [] { return std::make_unique<ui::Form>(QStringLiteral("PruebaPixeles")); });
    }
    Prueba& prueba() { return forms().get<Prueba>("Prueba"); }
    Prueba& shown() { return RuntimeTest::shown<Prueba>("Prueba"); }
    static QWindow* handle(ui::Form& f) { return f.hWnd()->windowHandle(); }
};

TEST_F(Runtime, CaptionLoadsHiddenAndShowOnlyRaisesAnOpenWindow) {
    Prueba& f = prueba();
    EXPECT_FALSE(f.isLoaded());
    f.setCaption("Título - ");
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(f.isShown());
    EXPECT_EQ(f.loads, 1);
    f.Show();
    f.Show();
    EXPECT_TRUE(f.isShown());
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.caption(), "Título - ");
}

TEST_F(Runtime, ClosedWindowComesBackAsDesignedWhileItsVariablesStay) {
    Prueba& f = shown();
    f.el("LblA").setVisible(false);
    f.el("LblA").setCaption("B");
    f.el("Timer1").setEnabled(true);
    f.setCaption("cambiado");
    f.variable = 7;
    f.UnloadMe();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.el("LblA").caption(), "A"); // using an element loads the window again, hidden
    EXPECT_FALSE(f.isShown());
    EXPECT_TRUE(f.el("LblA").visible());
    EXPECT_FALSE(f.el("Timer1").enabled());
    EXPECT_EQ(f.caption(), "Prueba");
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.variable, 7);
}

TEST_F(Runtime, RestartByCallingTheLoadRoutineChangesOnlyWhatItSets) {
    Prueba& f = shown();
    ui::FormWindow* window = f.hWnd();
    f.el("LblA").setCaption("B");
    f.el("TxtCuenta").setText(ui::counterText(5));
    f.el("Timer1").setEnabled(true);
    f.Form_Load();
    EXPECT_EQ(f.hWnd(), window);
    EXPECT_EQ(f.el("LblA").caption(), "B");
    EXPECT_EQ(f.el("TxtCuenta").text(), " 0");
    wait(200);
    EXPECT_EQ(f.log, QStringList{"Timer1"});
}

TEST_F(Runtime, ProgramEndsWhenItsLastShownWindowCloses) {
    Prueba& f = shown();
    forms().byName("PruebaOtra").setCaption("cargada, oculta");
    ui::Form& pixels = forms().byName("PruebaPixeles");
    pixels.Show();
    f.UnloadMe();
    EXPECT_EQ(quits, 0);
    pixels.hWnd()->close(); // the close box
    EXPECT_FALSE(pixels.isLoaded());
    EXPECT_EQ(quits, 1); // the hidden window does not keep the program alive
    EXPECT_TRUE(forms().loaded().empty()) << "the hidden window outlives the program";
    forms().End();
    EXPECT_EQ(quits, 2);
    EXPECT_TRUE(forms().loaded().empty());
}

TEST_F(Runtime, ClickGoesToTheFrontMostElementThatTakesClicks) {
    struct Case {
        QPoint press, release;
        Qt::MouseButton button;
        QStringList expected;
    } cases[] = {
        {{50, 20}, {50, 20}, Qt::LeftButton, {"CmdBoton.Click"}}, // a button lies in front of the labels
        {{50, 20}, {50, 20}, Qt::RightButton, {}},                // and takes only the left button
        {{5, 5}, {5, 5}, Qt::LeftButton, {"LblFondo.Click"}},     // a hidden label in front takes nothing
        {{5, 5}, {5, 5}, Qt::RightButton, {"LblFondo.Click"}},    // labels take the right button too
        {{170, 20}, {170, 20}, Qt::LeftButton, {"LblA.Click"}},   // through the line and the shape over it
        {{195, 45}, {195, 45}, Qt::RightButton, {"ImgA.Click"}},
        {{240, 100}, {240, 100}, Qt::RightButton, {"PicMeta.Click"}},
        {{310, 20}, {310, 20}, Qt::LeftButton, {}},   // a disabled text box
        {{170, 20}, {195, 45}, Qt::LeftButton, {}},   // pressed on one element, released on another
        {{390, 290}, {390, 290}, Qt::LeftButton, {}}, // the bare window
    };
    Prueba& f = shown();
    for (const Case& c : cases) {
        f.log.clear();
        QTest::mousePress(handle(f), c.button, {}, inWindow(f, c.press));
        QTest::mouseRelease(handle(f), c.button, {}, inWindow(f, c.release));
        settle();
        EXPECT_EQ(f.log, c.expected) << c.press.x() << "," << c.press.y() << " button " << c.button;
    }
}

TEST_F(Runtime, OptionButtonsFormOneGroupWhateverFrameTheyLieOver) {
    Prueba& f = shown();
    auto option = [&](const char* n) { return static_cast<QRadioButton*>(f.el(n).widget()); };
    auto click = [&](const char* n) {
        QTest::mouseClick(handle(f), Qt::LeftButton, {}, inWindow(f, ui::pixelRect(f.el(n)).topLeft() + QPoint(8, 8)));
        settle();
    };
    click("Option1");
    click("Option2");
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option2")->isChecked());
    click("Option3");
    click("Option3");
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_TRUE(option("Option3")->isChecked());
    EXPECT_EQ(f.log, (QStringList{"Option1.Click", "Option2.Click", "Option3.Click"}));
}

TEST_F(Runtime, DragDeliversItsSourceOnlyToADropTargetOfItsWindow) {
    struct Case {
        QPoint release; // client-area pixels
        QStringList expected;
    } cases[] = {
        {{240, 100}, {"PicMeta.DragDrop(PicPieza)"}},
        {{390, 290}, {}}, // the window's background
        {{110, 90}, {}},  // another piece
        {{170, 20}, {}},  // a label without a drop handler
        {{700, 100}, {}}, // outside the window
    };
    Prueba& f = shown();
    Otra& otra = forms().get<Otra>("PruebaOtra");
    otra.Show();
    f.Show();
    for (const Case& c : cases) {
        f.log.clear();
        QTest::mousePress(handle(f), Qt::LeftButton, {}, inWindow(f, {30, 80}));
        QTest::mouseMove(handle(f), inWindow(f, {150, 150}));
        const ui::DragState* drag = f.hWnd()->canvas()->drag();
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->outline, QRect(130, 130, 60, 60)); // the outline follows the pointer
        QTest::mouseRelease(handle(f), Qt::LeftButton, {}, inWindow(f, c.release));
        settle();
        EXPECT_EQ(f.log, c.expected) << c.release.x() << "," << c.release.y();
        EXPECT_FALSE(f.hWnd()->canvas()->dragging());
        EXPECT_EQ(f.el("PicPieza").leftTwips(), 150); // nothing moves by itself
    }
    EXPECT_TRUE(otra.log.isEmpty());
}

TEST_F(Runtime, TicksDueDuringASoundMergeIntoOneAfterTheInputQueuedMeanwhile) {
    addSound("Largo.wav");
    Prueba& f = shown();
    f.el("Timer1").setEnabled(true);
    const QPoint label = f.hWnd()->canvas()->mapToGlobal(QPoint(170, 20));
    QWindow* window = handle(f);
    sound.during = [&](const QString&) {
        clock.advance(3000); // fifteen periods of Timer1 pass while the sound plays
        const QPointF local = window->mapFromGlobal(label);
        for (auto buttons : {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons()})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, local, QPointF(label), buttons, Qt::LeftButton,
                buttons ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        EXPECT_TRUE(f.log.endsWith("CmdBoton.Click")); // nothing runs while the sound plays
    };
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(f, {50, 20}));
    settle();
    EXPECT_EQ(f.log, (QStringList{"CmdBoton.Click", "LblA.Click", "Timer1"}));
    wait(200);
    EXPECT_EQ(f.log.count("Timer1"), 2);
}

TEST_F(Runtime, TimersStopInTheirOwnHandlerDieWithTheirWindowAndObeyTheLoadRoutine) {
    Prueba& f = shown();
    f.oneShot = true;
    f.el("Timer1").setEnabled(true);
    for (int i = 0; i < 5; ++i) {
        wait(200);
    }
    EXPECT_EQ(f.log, QStringList{"Timer1"}); // one-shot; Timer2, enabled in the design, was stopped by the load
    f.oneShot = false;
    f.el("Timer1").setEnabled(true);
    f.el("Timer1").setInterval(50); // a new period from now
    clock.advance(50);
    f.UnloadMe(); // the tick that was due is dropped with the window
    settle();
    wait(1000);
    EXPECT_EQ(f.log, QStringList{"Timer1"});
}

TEST_F(Runtime, ATickDueBeforeATimerIsStoppedAndStartedAgainIsDropped) {
    addSound("Largo.wav");
    Prueba& f = shown();
    f.el("Timer1").setEnabled(true);
    f.onLabel = [&] { // a fresh start: its first tick is one interval away
        f.el("Timer1").setEnabled(false);
        f.el("Timer1").setEnabled(true);
    };
    QWindow* window = handle(f);
    const QPoint label = f.hWnd()->canvas()->mapToGlobal(QPoint(170, 20));
    sound.during = [&](const QString&) {
        clock.advance(200); // Timer1 falls due while the sound plays, and a click on the label waits meanwhile
        const QPointF local = window->mapFromGlobal(label);
        for (auto buttons : {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons()})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, local, QPointF(label), buttons, Qt::LeftButton,
                buttons ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
    };
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(f, {50, 20}));
    settle();
    EXPECT_EQ(f.log, (QStringList{"CmdBoton.Click", "LblA.Click"}));
    wait(200);
    EXPECT_EQ(f.log, (QStringList{"CmdBoton.Click", "LblA.Click", "Timer1"}));
}

TEST_F(Runtime, PicturesCompareByIdentityOnly) {
    Prueba& f = prueba();
    using ui::LoadPicture;
    EXPECT_FALSE(f.el("ImgB").picture() == f.el("ImgC").picture()); // byte-identical files, two objects
    EXPECT_FALSE(f.el("ImgA").picture() == f.el("ImgC").picture()); // one file, two design pictures
    f.el("ImgA").setPicture(f.el("ImgC").picture());
    EXPECT_TRUE(f.el("ImgA").picture() == f.el("ImgC").picture());
    EXPECT_TRUE(f.el("PicMeta").picture() == f.el("PicPieza2").picture()); // both empty
    f.el("ImgC").setPicture(LoadPicture());
    EXPECT_FALSE(f.el("ImgA").picture() == f.el("ImgC").picture());
    EXPECT_TRUE(f.el("ImgC").picture() == LoadPicture());
    EXPECT_EQ(f.el("ImgC").picture().handle(), 0u);
}

// A picture file is decoded once for every element that shows it, each element keeping a picture of its own; the
// pixels live while anything shows them, and a file nothing shows any more is decoded anew.
TEST_F(Runtime, ElementsShowingOneFileShareItsPixelsWhileAnythingShowsThem) {
    const auto pixels = [this](const char* element) { return prueba().el(element).picture().image()->cacheKey(); };
    EXPECT_EQ(pixels("ImgA"), pixels("ImgC"));
    EXPECT_EQ(pixels("ImgA"), pixels("PicPieza"));
    EXPECT_NE(pixels("ImgA"), pixels("ImgB")); // another file
    const qint64 first = pixels("ImgA");
    ui::Picture kept = prueba().el("ImgA").picture();
    for (bool keep : {true, false}) {
        if (!keep) kept = ui::LoadPicture();
        prueba().UnloadMe();
        settle();
        EXPECT_EQ(pixels("ImgC") == first, keep);
    }
}

// A stretched picture is drawn from one copy scaled to its element's size, shared by every element that shows the
// same pixels at that size and given up once none of them shows it; at the picture's own size no copy is made.
TEST_F(Runtime, StretchedPicturesShareOneScaledCopyWhileShown) {
    Prueba& f = shown();
    ui::Control& stretched = f.el("ImgA");
    const ui::Picture other = f.el("ImgC").picture(); // the same file, another picture object
    const QSize size = ui::pixelRect(stretched).size();
    const QImage* drawn = stretched.stretchedPicture(size);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size(), size);
    std::weak_ptr<const QImage> copy = other.scaledTo(size);
    EXPECT_EQ(copy.lock().get(), drawn);
    EXPECT_EQ(other.scaledTo(other.size()).get(), other.image());
    stretched.setVisible(false);
    EXPECT_TRUE(copy.expired());
    stretched.setVisible(true);
    EXPECT_EQ(stretched.stretchedPicture(size)->size(), size);
}

TEST_F(Runtime, ColoursReadBackAsStoredAndAreResolvedWhenDrawn) {
    Prueba& f = shown();
    QWidget* canvas = f.hWnd()->canvas();
    EXPECT_EQ(f.el("LblFondo").backColor(), 0x8000000Fu);
    EXPECT_EQ(pixelOf(canvas, {5, 5}), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(pixelOf(canvas, {125, 35}), QColor(255, 0, 0)); // 0x000000FF is red
    EXPECT_EQ(pixelOf(f.el("PicMeta").widget(), {40, 60}), QColor(0, 255, 0));
    EXPECT_EQ(pixelOf(f.el("PicPieza").widget(), {12, 12}), QColor(255, 255, 0)); // its picture, at the top left
    f.el("LblA").setBackColor(0x00FF0000);
    EXPECT_EQ(pixelOf(canvas, {125, 35}), QColor(0, 0, 255));
}

TEST_F(Runtime, WhatAHandlerChangedBeforeASoundIsOnScreenWhileItPlays) {
    addSound("Largo.wav");
    Prueba& f = shown();
    QColor during;
    f.beforeSound = [&] { f.el("LblA").setBackColor(0x00FF0000); };
    sound.during = [&](const QString&) { during = screenPixelOf(f.hWnd(), inWindow(f, {125, 35})); };
    QTest::mouseClick(handle(f), Qt::LeftButton, {}, inWindow(f, {50, 20}));
    EXPECT_EQ(heard(), Sounds{"Largo.wav"});
    EXPECT_EQ(during, QColor(0, 0, 255));
}

TEST_F(Runtime, APixelWindowMovesAndMeasuresInPixels) {
    ui::Form& f = forms().byName("PruebaPixeles");
    f.el("ImgGlobo").move(100, 500);
    EXPECT_EQ(f.el("ImgGlobo").leftTwips(), 1500);
    EXPECT_EQ(f.el("ImgGlobo").topTwips(), 7500);
    EXPECT_EQ(f.el("ImgGlobo").left(), 100);
    EXPECT_EQ(f.ScaleHeight(), 600);
}

TEST(Text, CountersHaveALeadingBlankAndPlainNumbersDoNot) {
    const std::pair<long long, const char*> counters[] = {{0, " 0"}, {7, " 7"}, {10, " 10"}, {-3, "-3"}};
    for (const auto& [n, text] : counters) EXPECT_EQ(ui::counterText(n), text);
    EXPECT_EQ(ui::plainText(7), "7");
}

} // namespace
