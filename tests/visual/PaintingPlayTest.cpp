// SPDX-License-Identifier: GPL-2.0-or-later
// Playing the painting windows, the truck and the robot in one table: parts painted by real clicks in any order and
// colours, the end sound and the two-timer animation, the restart, the spoken-names switch, the colour kept across
// closing, and the chain between the two windows.
#include "games/kit/GameButtons.h"
#include "games/visual/PaintingWindow.h"
#include "tests/visual/PaintingFixture.h"

using namespace painting_tests;
using visual::PaintingPart;
using visual::PaintingWindow;

namespace {

const char* const kWindows[] = {"PintaCamion", "PintaRobot"};

class Painting : public Palettes {
protected:
    PaintingWindow& window(const char* name) { return shown<PaintingWindow>(QString::fromLatin1(name)); }

    static void clickPart(PaintingWindow& f, const PaintingPart& part) { click(f, part.clickArea); }
    static void choose(PaintingWindow& f, const visual::PaletteColour& c) { click(f, c.option); }
    static bool allUnpainted(PaintingWindow& f) {
        for (const PaintingPart& part : f.level().parts)
            if (f.colourOf(part) != f.unpainted(part)) return false;
        return true;
    }
    // 0: resting (as the load routine leaves it), 1: as Timer1 leaves it, 2: as Timer2 leaves it; -1: none of them.
    static int animationState(PaintingWindow& f) {
        const visual::PaintingLevel& l = f.level();
        auto all = [&](const QStringList& names, bool visible) {
            for (const QString& n : names)
                if (f.el(n).visible() != visible) return false;
            return true;
        };
        auto flashing = [&](ui::OleColor c) {
            for (const QString& n : l.flashing)
                if (f.el(n).backColor() != c) return false;
            return true;
        };
        if (all(l.shownOnTimer1, true) && all(l.shownOnTimer2, false) && flashing(l.flashColour1)) return 1;
        if (!all(l.shownOnTimer1, false) || !all(l.shownOnTimer2, true)) return -1;
        if (!l.flashing.isEmpty() && flashing(l.flashColour2)) return 2;
        return l.flashing.isEmpty() ? 2 : 0; // without flashing parts the resting state and Timer2's are one
    }
    // Paints every part with the colour chosen now, the last part last; the sounds of the last click.
    Sounds complete(PaintingWindow& f) {
        for (const PaintingPart& part : f.level().parts) clickPart(f, part);
        Sounds all = heard();
        return Sounds(all.end() - 2, all.end());
    }
};

// Black before any colour is chosen, parts in reverse order, the first part clicked again and again; then mixed
// colours in order: each time the last distinct part completes the vehicle.
TEST_F(Painting, PartsInAnyOrderAndColoursCompleteOnTheLastDistinctPart) {
    for (const char* name : kWindows) {
        SCOPED_TRACE(name);
        PaintingWindow& f = window(name);
        const auto& parts = f.level().parts;
        EXPECT_TRUE(allUnpainted(f));
        for (int i = 0; i < 3; ++i) clickPart(f, parts.back());
        EXPECT_EQ(heard(), Sounds(3, "ClickPen.wav"));
        for (size_t i = parts.size() - 1; i > 0; --i) {
            clickPart(f, parts[i - 1]);
            EXPECT_EQ(f.colourOf(parts[i - 1]), 0x00000000u);
            EXPECT_EQ(heard(), (i > 1 ? Sounds{"ClickPen.wav"} : Sounds{"ClickPen.wav", "Bieen.wav"})) << i;
            EXPECT_EQ(f.el("Timer1").enabled(), i == 1);
        }
        EXPECT_EQ(f.colourOf(parts.back()), 0x00000000u);

        click(f, "CmdVolver");
        EXPECT_TRUE(allUnpainted(f));
        heard();
        for (size_t i = 0; i < parts.size(); ++i) {
            const visual::PaletteColour& c = f.level().palette[(i * 3) % f.level().palette.size()];
            choose(f, c);
            clickPart(f, parts[i]);
            EXPECT_EQ(f.colourOf(parts[i]), c.colour);
            if (!parts[i].companion.isEmpty()) {
                EXPECT_EQ(f.el(parts[i].companion).borderColor(), c.colour);
            }
            const Sounds expected = i + 1 == parts.size() ? Sounds{"ClickPen.wav", "ClickPen.wav", "Bieen.wav"}
                                                          : Sounds{"ClickPen.wav", "ClickPen.wav"};
            EXPECT_EQ(heard(), expected) << i;
        }
        EXPECT_TRUE(f.el("Timer1").enabled());
        EXPECT_TRUE(f.el("Timer2").enabled());
        f.UnloadMe();
        settle();
    }
}

// Timer1 ticks one period after the completion, Timer2 half a period after each tick of Timer1; later completions
// play the end sound again and leave that phase alone; the restart stops both in the resting state.
TEST_F(Painting, TheAnimationAlternatesHalfAPeriodApartUntilTheRestart) {
    for (const char* name : kWindows) {
        SCOPED_TRACE(name);
        PaintingWindow& f = window(name);
        EXPECT_EQ(animationState(f), f.level().flashing.isEmpty() ? 2 : 0);
        EXPECT_EQ(complete(f), (Sounds{"ClickPen.wav", "Bieen.wav"}));
        const struct {
            int ms;    // after the step before
            int state; // after it
        } steps[] = {{749, -2}, {1, 1}, {374, 1}, {1, 2}, {375, 1}, {375, 2}};
        int before = animationState(f);
        for (const auto& s : steps) {
            wait(s.ms);
            EXPECT_EQ(animationState(f), s.state == -2 ? before : s.state) << s.ms;
            before = animationState(f);
        }
        clickPart(f, f.level().parts.front()); // in Timer2's state, 0 ms into its half period
        EXPECT_EQ(heard(), (Sounds{"ClickPen.wav", "Bieen.wav"}));
        wait(375);
        EXPECT_EQ(animationState(f), 1);
        wait(375);
        EXPECT_EQ(animationState(f), 2);
        wait(375);
        EXPECT_EQ(animationState(f), 1);

        click(f, "CmdVolver"); // while Timer1's state shows
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        EXPECT_TRUE(allUnpainted(f));
        EXPECT_EQ(animationState(f), f.level().flashing.isEmpty() ? 2 : 0);
        EXPECT_FALSE(f.el("Timer1").enabled());
        EXPECT_FALSE(f.el("Timer2").enabled());
        wait(5000);
        EXPECT_TRUE(allUnpainted(f));
        EXPECT_TRUE(heard().empty());
        f.UnloadMe();
        settle();
    }
}

// Restarting before Timer2's first tick drops that start too.
TEST_F(Painting, ARestartBeforeTheSecondTimerStartsDropsItsStart) {
    PaintingWindow& f = window("PintaRobot");
    complete(f);
    wait(750);
    EXPECT_EQ(animationState(f), 1);
    click(f, "CmdVolver");
    wait(10000);
    EXPECT_EQ(animationState(f), 0);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
}

TEST_F(Painting, TheNamesSwitchSpeaksEachChosenColourUntilTheRestart) {
    for (const char* name : kWindows) {
        SCOPED_TRACE(name);
        PaintingWindow& f = window(name);
        const visual::PaletteColour& orange = f.level().palette[6];
        ASSERT_EQ(orange.option, "OptSalmon");
        choose(f, orange);
        click(f, orange.image);
        EXPECT_EQ(heard(), (Sounds{"ClickPen.wav", "Naranja.wav"})); // the speaker speaks with the switch off
        EXPECT_EQ(f.el("CmdSonido").backColor(), kit::kSwitchOff);
        click(f, "CmdSonido");
        click(f, "CmdSonido");
        EXPECT_EQ(f.el("CmdSonido").backColor(), kit::kSwitchOn);
        EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
        for (const visual::PaletteColour& c : f.level().palette) {
            choose(f, c);
            EXPECT_EQ(heard(), (Sounds{"ClickPen.wav", c.name})) << c.option.toStdString();
            EXPECT_EQ(f.ColorElegido, c.colour);
            EXPECT_EQ(selectedOptions(f), QStringList{c.option});
        }
        click(f, "OptBlanco"); // the selected option: nothing runs
        EXPECT_TRUE(heard().empty());
        click(f, "CmdVolver");
        EXPECT_EQ(f.el("CmdSonido").backColor(), kit::kSwitchOff);
        EXPECT_EQ(selectedOptions(f), QStringList{"OptBlanco"}); // the restart leaves the choice as it is
        choose(f, f.level().palette[0]);
        EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickPen.wav"}));
        f.UnloadMe();
        settle();
    }
}

TEST_F(Painting, AReopenedWindowPaintsWithTheColourChosenBeforeAndShowsNoOptionSelected) {
    for (const char* name : kWindows) {
        SCOPED_TRACE(name);
        PaintingWindow& f = window(name);
        EXPECT_TRUE(selectedOptions(f).isEmpty());
        click(f, "OpVerde");
        click(f, "CmdSonido");
        clickPart(f, f.level().parts[1]);
        click(f, "CmdSalir");
        EXPECT_FALSE(f.isLoaded());
        heard();

        window(name);
        EXPECT_TRUE(selectedOptions(f).isEmpty());
        EXPECT_TRUE(allUnpainted(f));
        EXPECT_FALSE(f.SonidoBotones);
        clickPart(f, f.level().parts[0]);
        EXPECT_EQ(f.colourOf(f.level().parts[0]), 0x0000FF00u);
        EXPECT_EQ(heard(), Sounds{"ClickPen.wav"});
        f.UnloadMe();
        settle();
    }
}

// The robot's arms wave in the colour they were painted; painting an antenna while it flashes shows the colour until
// the next tick.
TEST_F(Painting, APaintedArmKeepsItsColourRaisedAndTheFlashOverwritesTheAntennas) {
    PaintingWindow& f = window("PintaRobot");
    click(f, "OptAmarillo");
    complete(f);
    wait(750);
    EXPECT_EQ(animationState(f), 1);
    EXPECT_EQ(f.el("Lin1BrazoDer").borderColor(), 0x0000FFFFu);
    EXPECT_EQ(f.el("Lin1BrazoIzq").borderColor(), 0x0000FFFFu);
    click(f, "OptAzul");
    click(f, "LblBrazoIzq"); // at the point where the resting arm hangs, whichever arm shows
    click(f, "LblAntenaDer");
    EXPECT_EQ(f.el("LinBrazoIzq").borderColor(), 0x00FF0000u);
    EXPECT_EQ(f.el("Lin1BrazoIzq").borderColor(), 0x00FF0000u);
    EXPECT_EQ(f.el("ShpAntenaDer").backColor(), 0x00FF0000u);
    EXPECT_EQ(heard(), (Sounds{"ClickPen.wav", "ClickPen.wav", "Bieen.wav", "ClickPen.wav", "Bieen.wav"}));
    wait(375);
    EXPECT_EQ(animationState(f), 2);
    EXPECT_EQ(f.el("ShpAntenaDer").backColor(), 0x00FF00FFu);
    EXPECT_EQ(f.el("LinBrazoIzq").borderColor(), 0x00FF0000u);

    // The restart leaves the raised lines the colour they had.
    click(f, "CmdVolver");
    EXPECT_EQ(f.el("LinBrazoIzq").borderColor(), 0x80000006u);
    EXPECT_EQ(f.el("Lin1BrazoIzq").borderColor(), 0x00FF0000u);
    EXPECT_FALSE(f.el("Lin1BrazoIzq").visible());
}

TEST_F(Painting, TheTwoWindowsLeadToEachOtherAndNothingElseTakesAClick) {
    PaintingWindow& truck = window("PintaCamion");
    // The lamp, the title, the frame, the road, and the left wheel's right edge, which its click area leaves out.
    for (const char* element : {"Command1", "Label1", "Frame1", "Line1"}) click(truck, element, {2, 2});
    click(truck, "ShpRuedaIzq", {52, 28});
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(allUnpainted(truck));
    EXPECT_EQ(truck.el("CmdAvanzar").caption(), "&Avanzar al siguiente");
    click(truck, "CmdAvanzar");
    settle();
    EXPECT_FALSE(truck.isLoaded());
    auto& robot = forms().get<PaintingWindow>("PintaRobot");
    EXPECT_TRUE(robot.isShown());
    EXPECT_EQ(robot.caption(), "Pintar Robot ");
    click(robot, "CmdRetroceder");
    settle();
    EXPECT_FALSE(robot.isLoaded());
    EXPECT_TRUE(truck.isShown());
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
}

} // namespace
