// SPDX-License-Identifier: GPL-2.0-or-later
// Playing Circulos on the fake clock, with the draws fixed through the random hook: which circle a draw lights,
// scoring clicks, the clock's periods, the end and its rating.
#include "games/visual/CirclesWindow.h"
#include "tests/visual/PaintingFixture.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <map>

using namespace painting_tests;
using visual::CirclesWindow;

namespace {

class Circles : public Palettes {
protected:
    CirclesWindow& game() { return shown<CirclesWindow>("Circulos"); }

    // The circles that show the lit picture object.
    static std::vector<int> lit(CirclesWindow& f) {
        std::vector<int> out;
        for (int k = 1; k <= CirclesWindow::kCircles; ++k)
            if (f.el(CirclesWindow::circle(k)).picture() == f.el("PicCircColor").picture()) out.push_back(k);
        return out;
    }
    static bool allUnlit(CirclesWindow& f) {
        for (int k = 1; k <= CirclesWindow::kCircles; ++k)
            if (!(f.el(CirclesWindow::circle(k)).picture() == f.el("PicCircNormal").picture())) return false;
        return true;
    }
    // The next draw gives `d` (1 to 50).
    static void nextDraw(int d) { ui::setNextRandom((d - 0.5) / 50.0); }
    // One tick of the running clock, with the draw it makes.
    void tick(CirclesWindow& f, int d) {
        nextDraw(d);
        wait(f.el("Timer1").interval());
    }
    void start(CirclesWindow& f) {
        click(f, "CmdComenzar");
        heard();
    }
    // A game in which circle 1 is lit at every tick and clicked at the first `hits` ticks; the sounds of the end.
    Sounds playTo31(CirclesWindow& f, int hits) {
        start(f);
        for (int t = 1; t <= CirclesWindow::kTicks; ++t) {
            tick(f, 1);
            if (t <= hits) click(f, CirclesWindow::circle(1));
        }
        heard();
        wait(2000);
        return heard();
    }
};

TEST_F(Circles, AnOddDrawLightsOneCircleAndAnEvenOneNone) {
    CirclesWindow& f = game();
    EXPECT_TRUE(allUnlit(f));
    EXPECT_EQ(f.el("TxtTiempo").text(), " ");
    start(f);
    const struct {
        int draw;
        std::vector<int> lit;
    } ticks[] = {{1, {1}}, {2, {}}, {17, {9}}, {18, {}}, {49, {25}}, {50, {}}, {9, {5}}};
    int t = 0;
    for (const auto& x : ticks) {
        SCOPED_TRACE(x.draw);
        tick(f, x.draw);
        ++t;
        EXPECT_EQ(lit(f), x.lit); // the circle lit by the tick before is out again
        EXPECT_EQ(f.Azar, x.draw);
        EXPECT_EQ(f.el("TxtTiempo").text(), ui::counterText(t));
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    }
    // The grid: circle 9 is in the second row, fourth column.
    EXPECT_EQ(f.el("PicCirc9").left(), 6000);
    EXPECT_EQ(f.el("PicCirc9").top(), 3000);
}

TEST_F(Circles, EveryClickOnTheLitCircleScoresAndItStaysLitForItsTick) {
    CirclesWindow& f = game();
    start(f);
    tick(f, 25); // circle 13
    heard();
    for (int i = 0; i < 3; ++i) click(f, "PicCirc13");
    click(f, "PicCirc12");
    click(f, "PicCirc14");
    EXPECT_EQ(heard(), (Sounds{"Gups.wav", "Gups.wav", "Gups.wav"}));
    EXPECT_EQ(f.el("TxtPuntaje").text(), " 3");
    EXPECT_EQ(f.Aciertos, 3);
    EXPECT_EQ(lit(f), std::vector<int>{13});
    tick(f, 2); // nothing lit
    click(f, "PicCirc13");
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_EQ(f.el("TxtPuntaje").text(), " 3");
}

// Before "Comenzar", after the end and after "Volver" no circle is lit, so no click scores; "Volver" stops the
// clock until the next "Comenzar".
TEST_F(Circles, ClicksScoreNothingOutsideAGame) {
    CirclesWindow& f = game();
    auto clickAll = [&] {
        for (int k = 1; k <= CirclesWindow::kCircles; ++k) click(f, CirclesWindow::circle(k));
    };
    clickAll();
    EXPECT_TRUE(heard().empty());
    wait(10000);
    EXPECT_TRUE(heard().empty()); // the clock is stopped at the start

    start(f);
    tick(f, 1);
    click(f, "CmdVolver");
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
    EXPECT_TRUE(allUnlit(f));
    EXPECT_EQ(f.el("TxtTiempo").text(), " ");
    clickAll();
    wait(10000);
    EXPECT_TRUE(heard().empty());

    playTo31(f, 0);
    clickAll();
    wait(10000);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(allUnlit(f));
}

TEST_F(Circles, TheThirtyFirstTickEndsTheGameWithoutADraw) {
    CirclesWindow& f = game();
    start(f);
    for (int t = 1; t < CirclesWindow::kTicks; ++t) tick(f, 2);
    tick(f, 41); // the 30th tick lights circle 21
    click(f, "PicCirc21");
    EXPECT_EQ(f.el("TxtTiempo").text(), " 30");
    EXPECT_FALSE(f.el("LblPuntajeFinal").visible());
    heard();
    nextDraw(7);
    wait(2000);
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "IntentaOtraVez.wav"}));
    EXPECT_TRUE(allUnlit(f));
    EXPECT_EQ(f.el("TxtTiempo").text(), " 30");
    EXPECT_TRUE(f.el("LblPuntajeFinal").visible());
    EXPECT_TRUE(f.el("TxtPuntajeFinal").visible());
    EXPECT_EQ(f.el("TxtPuntajeFinal").text(), " 1");
    EXPECT_FALSE(f.el("Timer1").enabled());
    EXPECT_DOUBLE_EQ(ui::Rnd(), 6.5 / 50.0); // the draw set up for the 31st tick was never made
}

// The rating, with every score reached by real clicks; 17 is rated like the scores above it.
TEST_F(Circles, TheFinalScoreIsRatedByBands) {
    const struct {
        int hits;
        const char* finalText;
        const char* sound;
    } rows[] = {
        {0, " ", "IntentaOtraVez.wav"}, {8, " 8", "IntentaOtraVez.wav"}, {9, " 9", "Bieen.wav"},
        {12, " 12", "Bieen.wav"},       {13, " 13", "MuyBien.wav"},      {16, " 16", "MuyBien.wav"},
        {17, " 17", "Excelente.wav"},   {18, " 18", "Excelente.wav"},
    };
    CirclesWindow& f = game();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hits);
        EXPECT_EQ(playTo31(f, r.hits), (Sounds{"ClickVolver.wav", QString::fromLatin1(r.sound)}));
        EXPECT_EQ(f.el("TxtPuntajeFinal").text(), QString::fromLatin1(r.finalText));
        EXPECT_EQ(f.el("TxtPuntaje").text(), QString::fromLatin1(r.finalText));
    }
}

// The score box is an ordinary text box; whatever it holds at the end is read by its leading number.
TEST_F(Circles, TheScoreIsReadAsTheNumberItsTextStartsWith) {
    const std::pair<const char*, double> texts[] = {{"", 0},       {"   ", 0}, {" 12", 12},     {"\t7 puntos", 7},
                                                    {"abc 20", 0}, {"-3", -3}, {" 12.5", 12.5}, {".5", 0.5},
                                                    {"+18", 18},   {"diez", 0}};
    for (const auto& [text, value] : texts)
        EXPECT_DOUBLE_EQ(visual::leadingNumber(QString::fromLatin1(text)), value) << text;
    EXPECT_EQ(visual::ratingSound(12.5), "MuyBien.wav");
    EXPECT_EQ(visual::ratingSound(16.5), "Excelente.wav");
}

TEST_F(Circles, FasterAndSlowerChangeTheRunningClockFromTheClickOn) {
    CirclesWindow& f = game();
    click(f, "CmdLento"); // while waiting: replaced by the usual period at "Comenzar"
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_FALSE(f.el("Timer1").enabled());
    start(f);
    wait(1999);
    EXPECT_TRUE(heard().empty());
    wait(1);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});

    wait(1500);
    click(f, "CmdRapido"); // the next tick one new period after the click
    heard();
    wait(999);
    EXPECT_TRUE(heard().empty());
    wait(1);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    wait(1000);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_EQ(f.el("TxtTiempo").text(), " 3");

    click(f, "CmdLento");
    heard();
    wait(2999);
    EXPECT_TRUE(heard().empty());
    wait(1);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});

    // "Comenzar" in the middle of a game starts afresh: counts blank, the usual period.
    tick(f, 3);
    click(f, "PicCirc2");
    click(f, "CmdRapido");
    click(f, "CmdComenzar");
    EXPECT_EQ(f.el("TxtPuntaje").text(), " ");
    EXPECT_EQ(f.el("TxtTiempo").text(), " ");
    EXPECT_EQ(f.Tiempo, 0);
    EXPECT_EQ(f.Aciertos, 0);
    EXPECT_TRUE(allUnlit(f));
    heard();
    wait(1999);
    EXPECT_TRUE(heard().empty());
    wait(1);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_EQ(f.el("TxtTiempo").text(), " 1");
}

TEST_F(Circles, ClosingStopsTheClockAndReopeningWaits) {
    CirclesWindow& f = game();
    start(f);
    tick(f, 1);
    click(f, "PicCirc1");
    click(f, "CmdSalir");
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "Gups.wav", "ClickSalir.wav"}));
    EXPECT_FALSE(f.isLoaded());
    wait(5000);
    EXPECT_TRUE(heard().empty());
    CirclesWindow& again = game();
    EXPECT_EQ(&again, &f);
    EXPECT_TRUE(allUnlit(f));
    EXPECT_EQ(f.el("TxtPuntaje").text(), " ");
    EXPECT_EQ(f.Aciertos, 0);
    EXPECT_EQ(f.caption(), "Pinchar Circulos");
    wait(5000);
    EXPECT_TRUE(heard().empty());
}

} // namespace

// A tick draws what it changed, once: the circle it puts out, the circle it lights and the tick count; the other
// circles, given the unlit picture they already show, are not drawn again.
TEST_F(Circles, ATickDrawsOnlyWhatItChanged) {
    CirclesWindow& f = game();
    start(f);
    tick(f, 17); // circle 9
    settle();
    struct Paints : QObject {
        ui::FormWindow* window = nullptr;
        std::map<QString, int> byElement; // paint events of the elements' widgets
        QRegion area;                     // everything painted, in client-area pixels
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::Paint || static_cast<QWidget*>(o)->window() != window) return false;
            auto* w = static_cast<QWidget*>(o);
            const QPoint client = w->mapTo(window, QPoint()) - window->canvas()->mapTo(window, QPoint());
            area += static_cast<QPaintEvent*>(e)->region().translated(client);
            for (const auto& c : window->form().controls())
                if (c->widget() == w) ++byElement[c->name()];
            return false;
        }
    } paints;
    paints.window = f.hWnd();
    QCoreApplication::instance()->installEventFilter(&paints);
    tick(f, 49); // circle 25
    QCoreApplication::instance()->removeEventFilter(&paints);
    EXPECT_EQ(lit(f), std::vector<int>{25});
    EXPECT_EQ(paints.byElement, (std::map<QString, int>{{"PicCirc9", 1}, {"PicCirc25", 1}, {"TxtTiempo", 1}}));
    const QRegion changed =
        QRegion(ui::pixelRect(f.el("PicCirc9"))) + ui::pixelRect(f.el("PicCirc25")) + ui::pixelRect(f.el("TxtTiempo"));
    EXPECT_EQ(paints.area, changed);
}
