// SPDX-License-Identifier: GPL-2.0-or-later
// The rising balloons: the step and its wrap, the start positions, the timer, ten pops with the colour names off
// and on, the banner, the switch, the restart, and real clicks on a balloon's background and where two overlap.
#include "games/kit/GameButtons.h"
#include "games/listening/Balloons.h"
#include "tests/listening/ListeningFixture.h"

using namespace listening_tests;
using listening::BalloonWindow;

namespace {

// risen moves a top up by its step and, when the result would fall below zero, re-enters by adding
// h: top 5, step 12, h 556 gives 5 - 12 + 556 = 549. Top 12 lands exactly on 0 and stays there. A
// height of zero or less leaves the top where it was.
TEST(BalloonStep, RisesByItsStepAndReentersAtTheBottom) {
    struct Case {
        int top, step, h, risen;
    };
    for (const Case& c : {Case{5, 12, 556, 549}, Case{500, 12, 556, 488}, Case{12, 12, 556, 0}, Case{11, 12, 556, 555},
                          Case{0, 22, 556, 534}, Case{555, 10, 556, 545}, Case{300, 16, 700, 284},
                          Case{5, 12, 400, 393}, Case{5, 12, 0, 5}, Case{5, 12, -3, 5}}) {
        EXPECT_EQ(listening::risen(c.top, c.step, c.h), c.risen) << c.top << " " << c.step << " " << c.h;
    }
}

// Fixture for the colour-names balloon window. tops and startTops both follow the level's balloon
// order, so the two vectors compare balloon by balloon.
class Balloons : public Listening {
protected:
    BalloonWindow& game() { return shown<BalloonWindow>("GlobosConSonidoColores"); }
    static std::vector<int> tops(BalloonWindow& w) {
        std::vector<int> out;
        for (const QString& b : w.level().balloons) out.push_back(w.el(b).top());
        return out;
    }
    static std::vector<int> startTops(BalloonWindow& w) {
        std::vector<int> out;
        // The expected opening top is one step above a start of 500: the red balloon, with a step
        // of 12, opens at 488.
        for (int step : w.level().steps) out.push_back(500 - step);
        return out;
    }
    // A real click on the balloon's own blue background, at the top left corner of its picture beside the oval
    // (most of a balloon still lies below the bottom edge).
    void pop(BalloonWindow& w, int i) {
        ui::Control& b = w.el(w.level().balloons[i]);
        clickAt(w, QPoint(b.left() + 4, b.top() + 6));
    }
};

TEST_F(Balloons, OpensWithEveryBalloonOneStepAboveTheStartAndRisesAtEveryTick) {
    BalloonWindow& w = game();
    const listening::BalloonLevel& l = w.level();
    ASSERT_EQ(l.count(), 10);
    EXPECT_EQ(w.ScaleHeight(), 556);
    EXPECT_EQ(tops(w), startTops(w));
    // 488 and 478 are 500 minus steps of 12 and 22.
    EXPECT_EQ(w.el("GloboRojo").top(), 488);
    EXPECT_EQ(w.el("GloboNegro").top(), 478);
    for (int i = 0; i < l.count(); ++i) EXPECT_EQ(w.el(l.balloons[i]).left(), l.columns[i]);
    EXPECT_EQ(w.el("LblResultado").caption(), "");
    EXPECT_FALSE(w.el("LblGanador").visible());
    EXPECT_FALSE(w.Sonido);
    EXPECT_EQ(w.caption(), "Pinchar Globos (Nombre de los Colores)");

    // One tick fits in the 200 ms wait, so each balloon has now risen a second step: the red one
    // stands at 500 - 2 * 12 = 476.
    wait(200);
    std::vector<int> expected;
    for (int i = 0; i < l.count(); ++i) expected.push_back(500 - 2 * l.steps[i]);
    EXPECT_EQ(tops(w), expected);
    // Hidden balloons rise too, and a balloon near the top wraps to the bottom edge.
    w.el("GloboRojo").setVisible(false);
    // At top 5 the red balloon's next step of 12 would go above zero, so the tick wraps it to 5 -
    // 12 + 556 = 549, as in the first step case. Its left is not touched.
    w.el("GloboRojo").move(100, 5);
    wait(200);
    EXPECT_EQ(w.el("GloboRojo").top(), 549);
    EXPECT_EQ(w.el("GloboRojo").left(), 100);
    // Neither the opening nor the ticks make any sound.
    EXPECT_TRUE(heard().isEmpty());
}

TEST_F(Balloons, TenPopsCountUpAndTheLastShowsTheBannerDuringItsSound) {
    // The whole game is played twice: first with the colour names off, then with them switched on
    // before the first pop. game() returns the same window in both passes, and it is unloaded at
    // the end of each.
    for (bool names : {false, true}) {
        SCOPED_TRACE(names);
        BalloonWindow& w = game();
        const listening::BalloonLevel& l = w.level();
        if (names) {
            std::vector<ui::OleColor> colour;
            // Records the switch's back colour each time a sound plays, so the check below shows
            // which colour it had while its own click sounded.
            sound.during = [&](const QString&) { colour.push_back(w.el("CmdSonidoColores").backColor()); };
            QTest::mouseClick(w.el("CmdSonidoColores").widget(), Qt::LeftButton);
            settle();
            sound.during = nullptr;
            EXPECT_EQ(colour, std::vector<ui::OleColor>{kit::kSwitchOn}); // the colour before the click
            // A second press also sounds ClickVolver.wav, yet Sonido stays on and the switch keeps
            // its on colour, so a press does not turn the names back off.
            click(w, "CmdSonidoColores");
            EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
            EXPECT_TRUE(w.Sonido);
            EXPECT_EQ(w.el("CmdSonidoColores").backColor(), kit::kSwitchOn);
        }
        QStringList banner;
        for (int i = 0; i < l.count(); ++i) {
            // Collects every sound heard while the winner banner is up. After ten pops only
            // Excelente.wav may be among them, so the banner appears after the last Plop.wav and
            // before the praise.
            sound.during = [&](const QString& file) {
                if (w.el("LblGanador").visible()) banner << file;
            };
            pop(w, i);
            sound.during = nullptr;
            EXPECT_FALSE(w.el(l.balloons[i]).visible());
            EXPECT_EQ(w.el("LblResultado").caption(), QString::number(i + 1));
            QStringList expected;
            // With names on, the balloon's colour name sounds before the pop. The tenth pop (i ==
            // 9) adds the praise.
            if (names) expected << spelledInSonido(l.colours[i]);
            expected << "Plop.wav";
            if (i == 9) expected << "Excelente.wav";
            EXPECT_EQ(heard(), expected) << i;
        }
        EXPECT_EQ(banner, Sounds{"Excelente.wav"});
        EXPECT_TRUE(w.el("LblGanador").visible());
        EXPECT_EQ(w.Puntaje, 10);
        // Nothing is left to pop; the timer goes on moving the hidden balloons.
        pop(w, 0);
        EXPECT_TRUE(heard().isEmpty());
        const std::vector<int> before = tops(w);
        wait(200);
        EXPECT_NE(tops(w), before);
        w.UnloadMe();
    }
}

TEST_F(Balloons, RestartStartsAgainWithTheNamesOffAndItsColourBackBeforeItsClick) {
    BalloonWindow& w = game();
    click(w, "CmdSonidoColores");
    pop(w, 3);
    pop(w, 4);
    // The wait lets the timer move the balloons away from their start. heard() then drops the
    // sounds collected so far.
    wait(600);
    heard();
    std::vector<ui::OleColor> colour;
    // The switch colour is captured while the restart sound plays, and it is already back to off
    // by then.
    sound.during = [&](const QString&) { colour.push_back(w.el("CmdSonidoColores").backColor()); };
    click(w, "CmdVolver");
    sound.during = nullptr;
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    EXPECT_EQ(colour, std::vector<ui::OleColor>{kit::kSwitchOff});
    EXPECT_FALSE(w.Sonido);
    EXPECT_EQ(w.Puntaje, 0);
    EXPECT_EQ(w.el("LblResultado").caption(), "");
    EXPECT_FALSE(w.el("LblGanador").visible());
    EXPECT_EQ(tops(w), startTops(w));
    for (const QString& b : w.level().balloons) EXPECT_TRUE(w.el(b).visible());
    pop(w, 3);
    EXPECT_EQ(heard(), Sounds{"Plop.wav"});
    EXPECT_EQ(w.el("LblResultado").caption(), "1");

    // Closed and opened again: the same start, the timer running from the new opening.
    click(w, "CmdSalir");
    EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"});
    // The window stays closed for a second before it is shown again. Right after reopening the
    // tops equal the start, and one tick later the red balloon is at 476, so the ticks count from
    // the new opening.
    wait(1000);
    game();
    EXPECT_EQ(tops(w), startTops(w));
    EXPECT_EQ(w.el("CmdSonidoColores").backColor(), kit::kSwitchOff);
    wait(200);
    EXPECT_EQ(w.el("GloboRojo").top(), 476);
}

TEST_F(Balloons, WhereTwoBalloonsOverlapTheEarlierInTheTableTakesTheClick) {
    BalloonWindow& w = game();
    ui::Control& red = w.el("GloboRojo");
    ui::Control& blue = w.el("GloboAzul");
    red.move(100, 200);
    blue.move(170, 200);
    clickAt(w, QPoint(171, 204)); // inside both: red spans 100 to 172, blue 170 to 242
    EXPECT_FALSE(red.visible());
    EXPECT_TRUE(blue.visible());
    // With red hidden, the same point now reaches the blue balloon, so a hidden balloon takes no
    // clicks. The two pops bring the count to 2.
    clickAt(w, QPoint(171, 204));
    EXPECT_FALSE(blue.visible());
    EXPECT_EQ(heard(), (Sounds{"Plop.wav", "Plop.wav"}));
    EXPECT_EQ(w.el("LblResultado").caption(), "2");
}

// Level data that does not fit together is refused when the design is read, naming the line at fault: ten
// balloons, as many as the pops that win.
TEST_F(Balloons, TheReaderRefusesLevelsThatDoNotFitTogether) {
    // Ten balloons G1 to G10, with columns 70 apart, steps 11 to 20 and quoted sound names; all
    // four lists have the same length.
    QStringList balloons, columns, steps, colours;
    for (int i = 1; i <= 10; ++i) {
        balloons << QStringLiteral("G%1").arg(i);
        columns << QString::number(70 * i);
        steps << QString::number(10 + i);
        colours << QStringLiteral("\"C%1.wav\"").arg(i);
    }
    QString good =
        QStringLiteral("Window Prueba\n"
                       "    ClientSize = 3000, 3000\n"
                       "Engine Balloons\n"
                       "    Balloons  = %1\n"
                       "    Columns   = %2\n"
                       "    Steps     = %3\n"
                       "    Colours   = %4\n"
                       "    TickOrder = %1\n"
                       "    StartTop  = 500\n"
                       "CommandButton CmdSonidoColores\nTimer Timer1\nLabel LblGanador\nLabel LblResultado\n")
            .arg(balloons.join(", "), columns.join(", "), steps.join(", "), colours.join(", "));
    // Every balloon also needs its own Image element.
    for (const QString& b : balloons) good += QStringLiteral("Image %1\n").arg(b);
    // The balloon table, and the same without its first balloon.
    const auto table = [](const QStringList& b, const QStringList& c, const QStringList& s, const QStringList& k) {
        return QStringLiteral("    Balloons  = %1\n    Columns   = %2\n    Steps     = %3\n    Colours   = %4\n")
            .arg(b.join(", "), c.join(", "), s.join(", "), k.join(", "));
    };
    // Dropping the first entry from all four lists keeps them parallel, so the count of nine is
    // the only fault.
    const QString nine = table(balloons.mid(1), columns.mid(1), steps.mid(1), colours.mid(1));
    const QString parallel = QStringLiteral(
        "Balloons, Columns, Steps and Colours run in parallel and must be as long as each other: Balloons has 10, ");
    // Each entry gives a piece of the good design, the text that takes its place and the refusal
    // expected. For example, "Columns   = 70, " replaced by "Columns   = " leaves 9 columns, and
    // doubling 11 in Steps gives 11.
    testing_support::expectRefusals(
        good,
        {
            {table(balloons, columns, steps, colours), nine,
             "Prueba.form:4: Balloons must name at least 10, the pops that win"},
            {"Columns   = 70, ", "Columns   = ", "Prueba.form:5: " + parallel + "Columns has 9"},
            {"Steps     = 11, ", "Steps     = 11, 11, ", "Prueba.form:6: " + parallel + "Steps has 11"},
            {"\"C1.wav\", ", "", "Prueba.form:7: " + parallel + "Colours has 9"},
            {"TickOrder = G1, G2,", "TickOrder = G1, G1,", "Prueba.form:8: TickOrder must name each balloon once: G1"},
            {"TickOrder = G1, ", "TickOrder = ", "Prueba.form:8: TickOrder must name each balloon once"},
            {"Timer Timer1", "Timer Reloj", "Prueba.form:3: the engine Balloons needs the element Timer1"},
        });
}

} // namespace
