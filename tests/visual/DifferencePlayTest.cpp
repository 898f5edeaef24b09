// SPDX-License-Identifier: GPL-2.0-or-later
// Playing spot the difference in its four levels with real clicks: the seven finds in any order with their marks and
// the counter, clicks that find nothing, the end with its sound, two turns of the animation on the fake clock, the
// restart in the middle of the animation, and the chain of levels.
#include "games/visual/DifferenceWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QRect>
#include <QTest>

using testing_support::ProgramTest;
using visual::DifferenceLevel;
using visual::DifferenceWindow;

namespace {

// The levels as they are meant to be: the end sound, the animation's period and its frames in cycle order, and
// whether the right picture stays under the frames.
struct Level {
    const char* window;
    const char* endSound;
    int period;
    const char* right;
    QStringList frames;
    bool keep;
};
const Level kLevels[] = {
    {"BuscarDiferenciasI", "Bieen.wav", 400, "Image3", {"Image2"}, false},
    {"BuscarDiferenciasII", "MuyBien.wav", 200, "Image2", {"Image3", "Image4", "Image5", "Image6", "Image7"}, false},
    {"BuscarDiferenciasIII", "Excelente.wav", 200, "Image2", {"Image3", "Image4", "Image5", "Image6"}, false},
    {"BuscarDiferenciasIV", "QueBien.wav", 200, "Image2", {"Image3", "Image4", "Image5", "Image6", "Image7"}, true},
};

class Differences : public ProgramTest {
protected:
    // The pictures of the right side that are shown, in cycle order (the right picture first).
    static QStringList showing(DifferenceWindow& f, const Level& l) {
        QStringList out;
        for (const QString& e : QStringList{l.right} + l.frames)
            if (f.el(e).visible()) out << e;
        return out;
    }
    static int marksShown(DifferenceWindow& f) {
        int n = 0;
        for (const QString& s : f.level().hotSpots)
            n += int(f.el(DifferenceLevel::firstMark(s)).visible()) +
                 int(f.el(DifferenceLevel::secondMark(s)).visible());
        return n;
    }
    // Where a click reaches the hot spot: its centre (level III's PicCara lies partly under PicOjo, not there).
    static QPoint spotPoint(DifferenceWindow& f, const QString& spot) { return centreOf(f, spot); }
    // Finds the hot spots of `order` (indices in the level's order), `found` of them having been found before; the
    // seventh find ends the game.
    void findAll(DifferenceWindow& f, const Level& l, const std::vector<int>& order, size_t found = 0) {
        for (size_t i = found; i < found + order.size(); ++i) {
            const QString spot = f.level().hotSpots[order[i - found]];
            clickAt(f, spotPoint(f, spot));
            EXPECT_FALSE(f.el(spot).visible()) << spot.toStdString();
            EXPECT_EQ(f.el("TxtDiferencias").text(), QStringLiteral(" %1").arg(i + 1)); // " 1" to " 7"
            EXPECT_EQ(f.T, long(i) + 1);
            EXPECT_EQ(heard(), i + 1 < 7 ? Sounds{"Gups.wav"} : (Sounds{"Gups.wav", l.endSound}));
            if (i + 1 < 7) {
                EXPECT_TRUE(f.el(DifferenceLevel::firstMark(spot)).visible());
                EXPECT_TRUE(f.el(DifferenceLevel::secondMark(spot)).visible());
                EXPECT_EQ(marksShown(f), 2 * int(i + 1));
            }
        }
    }
};

TEST_F(Differences, SevenFindsInAnyOrderEndTheGameAndStartTheAnimation) {
    const std::vector<int> orders[] = {
        {6, 5, 4, 3, 2, 1, 0}, {2, 0, 6, 4, 1, 5, 3}, {3, 6, 0, 5, 2, 4, 1}, {1, 3, 5, 0, 2, 4, 6}};
    int n = 0;
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.window);
        DifferenceWindow& f = shown<DifferenceWindow>(l.window);
        ASSERT_EQ(f.level().hotSpots.size(), 7);
        EXPECT_EQ(f.level().endSound, QString::fromLatin1(l.endSound));
        EXPECT_EQ(f.level().rightPicture, QString::fromLatin1(l.right));
        EXPECT_EQ(f.level().frames, l.frames);
        EXPECT_EQ(f.level().keepRightPicture, l.keep);
        EXPECT_EQ(f.el("Timer1").interval(), l.period);
        EXPECT_FALSE(f.el("Timer1").enabled()); // the reset stopped it before the window was shown
        EXPECT_EQ(f.el("TxtDiferencias").text(), QString());
        EXPECT_EQ(showing(f, l), QStringList{l.right});
        EXPECT_EQ(marksShown(f), 0);
        EXPECT_FALSE(f.el("Line1").visible() || f.el("Line2").visible());

        // Clicks on the left picture and on the right picture away from the hot spots find nothing.
        clickAt(f, centreOf(f, "Image1"));
        const QRect right = ui::pixelRect(f.el(l.right));
        clickAt(f, right.bottomRight() - QPoint(4, 4));
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(f.T, 0);

        // Six finds, then a second click where a found hot spot was counts nothing.
        const std::vector<int>& order = orders[n++];
        findAll(f, l, std::vector<int>(order.begin(), order.begin() + 6));
        clickAt(f, spotPoint(f, f.level().hotSpots[order[0]]));
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(f.T, 6);
        EXPECT_EQ(f.el("TxtDiferencias").text(), " 6");
        EXPECT_FALSE(f.el("Timer1").enabled());

        // The seventh: the marks go, the right picture goes (stays in level IV), the animation starts.
        bool rightShownDuringEndSound = true;
        sound.during = [&](const QString& file) {
            if (file == QLatin1String(l.endSound)) rightShownDuringEndSound = f.el(l.right).visible();
        };
        findAll(f, l, {order[6]}, 6);
        sound.during = nullptr;
        EXPECT_EQ(rightShownDuringEndSound, l.keep);
        EXPECT_EQ(f.T, 7);
        EXPECT_EQ(marksShown(f), 0);
        EXPECT_TRUE(f.el("Timer1").enabled());
        EXPECT_EQ(showing(f, l), l.keep ? QStringList{l.right} : QStringList{});

        // Two turns of the cycle: the frames one by one, then the right picture alone, one element per period.
        const int k = int(l.frames.size());
        for (int turn = 0; turn < 2; ++turn) {
            for (int step = 0; step <= k; ++step) {
                SCOPED_TRACE(turn * 10 + step);
                wait(l.period - 1);
                EXPECT_EQ(f.Muestra, step + 1) << "a step before its period has passed";
                wait(1);
                QStringList expected;
                if (step < k) {
                    if (l.keep) expected << l.right;
                    expected << l.frames[step];
                } else {
                    expected << l.right;
                }
                EXPECT_EQ(showing(f, l), expected);
                EXPECT_EQ(f.Muestra, step < k ? step + 2 : 1);
            }
        }
        EXPECT_TRUE(heard().empty());
        EXPECT_EQ(f.el("TxtDiferencias").text(), " 7");
        for (const QString& s : f.level().hotSpots) EXPECT_FALSE(f.el(s).visible());
        f.UnloadMe();
        settle();
    }
}

// "Volver a Comenzar" in the middle of the animation stops it and brings every hot spot back; the next game's
// animation starts again from its first frame.
TEST_F(Differences, TheRestartStopsTheAnimationAndTheNextEndStartsItAfresh) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.window);
        DifferenceWindow& f = shown<DifferenceWindow>(l.window);
        for (int k = 0; k < 7; ++k) f.HotSpotClick(k);
        wait(l.period);
        wait(l.period); // the second frame, or level I's right picture again
        heard();
        QTest::mouseClick(f.el("CmdVolver").widget(), Qt::LeftButton);
        settle();
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        EXPECT_EQ(f.T, 0);
        EXPECT_EQ(f.Muestra, 1);
        EXPECT_FALSE(f.el("Timer1").enabled());
        EXPECT_EQ(showing(f, l), QStringList{l.right});
        EXPECT_EQ(f.el("TxtDiferencias").text(), QString());
        EXPECT_EQ(marksShown(f), 0);
        for (const QString& s : f.level().hotSpots) EXPECT_TRUE(f.el(s).visible());
        wait(5 * l.period);
        EXPECT_EQ(showing(f, l), QStringList{l.right});

        // A restart in the middle of a game brings back what was found.
        f.HotSpotClick(2);
        f.HotSpotClick(5);
        f.dispatch("CmdVolver", ui::Event::Click);
        EXPECT_EQ(f.T, 0);
        EXPECT_TRUE(f.el(f.level().hotSpots[2]).visible() && f.el(f.level().hotSpots[5]).visible());
        EXPECT_EQ(marksShown(f), 0);

        for (int k = 0; k < 7; ++k) f.HotSpotClick(k);
        wait(l.period);
        QStringList first;
        if (l.keep) first << l.right;
        first << l.frames[0];
        EXPECT_EQ(showing(f, l), first);
        heard();
        f.UnloadMe();
        settle();
    }
}

// The chain runs I, II, III, IV and back; level I has no "Retroceder" and level IV no "Avanzar".
TEST_F(Differences, TheLevelsChainFromOneToFour) {
    const char* chain[] = {"BuscarDiferenciasI", "BuscarDiferenciasII", "BuscarDiferenciasIII", "BuscarDiferenciasIV"};
    EXPECT_EQ(forms().byName(chain[0]).design().find("CmdRetroceder"), nullptr);
    EXPECT_EQ(forms().byName(chain[3]).design().find("CmdAvanzar"), nullptr);
    DifferenceWindow* f = &shown<DifferenceWindow>(chain[0]);
    for (int i = 1; i < 4; ++i) {
        QTest::mouseClick(f->el("CmdAvanzar").widget(), Qt::LeftButton);
        settle();
        EXPECT_FALSE(f->isLoaded());
        f = &forms().get<DifferenceWindow>(chain[i]);
        EXPECT_TRUE(f->isShown());
        EXPECT_EQ(f->caption(), QStringLiteral("Buscar las Diferencias ") + QString(chain[i]).mid(17));
    }
    for (int i = 2; i >= 0; --i) {
        QTest::mouseClick(f->el("CmdRetroceder").widget(), Qt::LeftButton);
        settle();
        f = &forms().get<DifferenceWindow>(chain[i]);
        EXPECT_TRUE(f->isShown());
    }
    EXPECT_EQ(heard(), Sounds(6, QStringLiteral("ClickVolver.wav")));
}

} // namespace
