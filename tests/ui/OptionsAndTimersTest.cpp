// SPDX-License-Identifier: GPL-2.0-or-later
// Option buttons in graphical style (a push button in its back colour that stays down while selected), one group
// per window across frames and styles; timers enabled again while they run, and timers whose first tick comes
// after a delay of its own.
#include "tests/support/Fixture.h"
#include "ui/DesignReader.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QRadioButton>
#include <QTest>
#include <QWindow>

using namespace testing_support;
using ui::Event;

namespace {

class Opciones : public ui::Form {
public:
    Opciones() : Form(QStringLiteral("PruebaOpciones")) {
        for (const char* n : {"OptRojo", "OptAzul", "OptSimple", "Timer1", "Timer2"}) {
            const QString name = QString::fromLatin1(n);
            const Event event = name.startsWith("Timer") ? Event::Timer : Event::Click;
            on(name, event, [this, name] { log << name; });
        }
    }
    QStringList log;
};

class OptionsAndTimers : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        forms().add("PruebaOpciones", [] { return std::make_unique<Opciones>(); });
    }
    Opciones& shown() { return RuntimeTest::shown<Opciones>("PruebaOpciones"); }
    // A left click near the right end of an element: inside it, clear of its caption and its selection mark.
    void click(ui::Form& f, const char* element) {
        const QRect r = ui::pixelRect(f.el(element));
        clickAt(f, QPoint(r.right() - 6, r.center().y()));
    }
    static bool checked(ui::Form& f, const char* element) {
        return static_cast<QRadioButton*>(f.el(element).widget())->isChecked();
    }
};

TEST_F(OptionsAndTimers, OptionsAreFilledWithTheirBackColourAndAGraphicalOneLooksPressedWhileSelected) {
    Opciones& f = shown();
    QWidget* red = f.el("OptRojo").widget();
    QWidget* blue = f.el("OptAzul").widget();
    const QPalette pal = QApplication::palette();
    const QPoint face(red->width() - 8, 8); // clear of the caption and of the edges
    // The colours at the top-left and the bottom-right corner, as 8-bit RGB.
    auto edges = [&](QWidget* w) {
        return std::pair(pixelOf(w, {0, 0}).rgb(), pixelOf(w, {w->width() - 1, w->height() - 1}).rgb());
    };
    const auto raised = std::pair(pal.color(QPalette::Light).rgb(), pal.color(QPalette::Shadow).rgb());
    const auto sunken = std::pair(pal.color(QPalette::Dark).rgb(), pal.color(QPalette::Light).rgb());

    EXPECT_EQ(pixelOf(red, face), QColor(255, 0, 0));
    EXPECT_EQ(pixelOf(blue, face), QColor(0x80, 0x80, 0xFF));
    QWidget* plain = f.el("OptSimple").widget(); // a standard option is filled with its back colour too
    EXPECT_EQ(pixelOf(plain, {plain->width() - 4, plain->height() / 2}), QColor(0xC0, 0xC0, 0xFF));
    // Raised: light at the top left, shadow at the bottom right.
    EXPECT_EQ(edges(red), raised);
    EXPECT_FALSE(checked(f, "OptRojo"));

    click(f, "OptRojo");
    EXPECT_TRUE(checked(f, "OptRojo"));
    EXPECT_EQ(pixelOf(red, face), QColor(255, 0, 0));
    // Down: dark at the top left, light at the bottom right.
    EXPECT_EQ(edges(red), sunken);
    EXPECT_EQ(edges(blue), raised);

    click(f, "OptAzul");
    EXPECT_EQ(edges(red), raised);
    EXPECT_EQ(edges(blue), sunken);
    EXPECT_EQ(f.log, (QStringList{"OptRojo", "OptAzul"}));
}

// The options over Frame1 and the one over Frame2, graphical or not, are one group; clicking the selected one
// runs nothing; a click anywhere in an option's rectangle selects it; focus alone selects nothing.
TEST_F(OptionsAndTimers, OptionsOfEveryStyleAndFrameFormOneGroup) {
    Opciones& f = shown();
    f.el("OptAzul").widget()->setFocus();
    settle();
    EXPECT_FALSE(checked(f, "OptAzul"));
    click(f, "OptSimple");
    click(f, "OptRojo");
    click(f, "OptRojo");
    EXPECT_TRUE(checked(f, "OptRojo"));
    EXPECT_FALSE(checked(f, "OptSimple"));
    click(f, "OptSimple");
    EXPECT_FALSE(checked(f, "OptRojo"));
    EXPECT_TRUE(checked(f, "OptSimple"));
    EXPECT_FALSE(checked(f, "OptAzul"));
    EXPECT_EQ(f.log, (QStringList{"OptSimple", "OptRojo", "OptSimple"}));
}

TEST_F(OptionsAndTimers, EnablingARunningTimerAgainKeepsItsPhaseAndItsDueTick) {
    Opciones& f = shown();
    ui::Control& timer = f.el("Timer1");
    timer.setEnabled(true);
    wait(60);
    timer.setEnabled(true); // changes nothing
    wait(40);
    EXPECT_EQ(f.log, QStringList{"Timer1"}); // at 100, not 160

    clock.advance(100); // due at 200, not yet delivered
    timer.setEnabled(true);
    settle();
    EXPECT_EQ(f.log.size(), 2);

    wait(60);               // 260
    timer.setInterval(100); // a new interval counts from now: the next tick at 360
    wait(90);
    EXPECT_EQ(f.log.size(), 2);
    wait(10);
    EXPECT_EQ(f.log.size(), 3);

    timer.setEnabled(false); // stopped and started again: a fresh period
    timer.setEnabled(true);
    wait(90);
    EXPECT_EQ(f.log.size(), 3);
    wait(10);
    EXPECT_EQ(f.log.size(), 4);
}

TEST_F(OptionsAndTimers, ATimerStartedWithAFirstDelayTicksThenAndEveryIntervalAfter) {
    Opciones& f = shown();
    f.el("Timer1").setEnabled(true); // 100, 200, 300, ...
    f.el("Timer2").enableAfter(150); // 150, 250, 350, ...
    EXPECT_TRUE(f.el("Timer2").enabled());
    for (int i = 0; i < 8; ++i) wait(50);
    EXPECT_EQ(f.log, (QStringList{"Timer1", "Timer2", "Timer1", "Timer2", "Timer1", "Timer2", "Timer1"}));

    // Enabling it again while it runs keeps the phase; stopping it drops the start, pending or not.
    f.log.clear();
    f.el("Timer2").setEnabled(true);
    wait(50); // 450
    EXPECT_EQ(f.log, QStringList{"Timer2"});
    f.el("Timer2").enableAfter(30);
    f.el("Timer2").setEnabled(false);
    f.el("Timer1").setEnabled(false);
    wait(500);
    EXPECT_EQ(f.log, QStringList{"Timer2"});
}

TEST_F(OptionsAndTimers, StyleIsZeroOrOneOnOptionButtonsOnly) {
    const QString head = "Window W\n    ClientSize = 100, 100\n";
    EXPECT_EQ(ui::parseDesign(head + "OptionButton O\n    Style = 1\n").elements.front().style, 1);
    EXPECT_THROW(ui::parseDesign(head + "OptionButton O\n    Style = 2\n", "w.form"), ui::DesignError);
    EXPECT_THROW(ui::parseDesign(head + "CommandButton C\n    Style = 1\n", "w.form"), ui::DesignError);
}

} // namespace
