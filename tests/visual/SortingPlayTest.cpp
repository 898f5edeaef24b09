// SPDX-License-Identifier: GPL-2.0-or-later
// Playing front-and-back sorting in its three levels: every piece against every slot of both rows, the order of the
// right-drop and end sounds, completion with two pieces, drops that are not judged, the restart, the speakers, and
// real drags pressed where two pieces overlap.
#include "games/visual/SortingWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QRect>
#include <QTest>
#include <optional>

using testing_support::ProgramTest;
using visual::SortingWindow;

namespace {

// The three levels as they are meant to be: the end sound heard and whether it comes before the right drop's own
// sound.
struct Level {
    const char* window;
    const char* endSound;
    bool endFirst;
};
const Level kLevels[] = {
    {"AdelanteAtras", "Bieen.wav", true},
    {"AdelanteAtrasII", "MuyBien.wav", false},
    {"AdelanteAtrasIII", "Excelente.wav", false},
};

class Sorting : public ProgramTest {
protected:
    // The sounds of a right drop on a complete board.
    static Sounds rightOnComplete(const Level& l) {
        return l.endFirst ? Sounds{l.endSound, "Gups.wav"} : Sounds{"Gups.wav", l.endSound};
    }
    static int shownStrokes(SortingWindow& f) {
        int n = 0;
        for (const QString& s : f.level().shortStrokes + f.level().longStrokes) n += f.el(s).visible() ? 1 : 0;
        return n;
    }
    static int filledSlots(SortingWindow& f) {
        int n = 0;
        for (const QString& s : f.level().targets()) n += f.el(s).picture().isEmpty() ? 0 : 1;
        return n;
    }
};

TEST_F(Sorting, EveryPieceIsRightOnItsRowAndWrongOnTheOtherAndTwoPiecesCompleteTheBoard) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.window);
        SortingWindow& f = shown<SortingWindow>(l.window);
        const visual::SortingLevel& x = f.level();
        ASSERT_EQ(x.targets().size(), 10);
        EXPECT_EQ(shownStrokes(f), 0);
        EXPECT_EQ(filledSlots(f), 0);

        // Every piece on every slot of the other row: refused, nothing changes.
        for (const auto& [pieces, targets] :
             {std::pair{x.backPieces, x.frontSlots}, std::pair{x.frontPieces, x.backSlots}})
            for (const QString& p : pieces)
                for (const QString& s : targets) {
                    f.dispatchDrop(s, f.el(p));
                    EXPECT_EQ(heard(), Sounds{"Oou.wav"}) << p.toStdString() << " on " << s.toStdString();
                }
        EXPECT_EQ(shownStrokes(f), 0);
        EXPECT_EQ(filledSlots(f), 0);

        // One back piece fills the back row and one front piece the front row; the tenth tick ends the level.
        for (int k = 0; k < 10; ++k) {
            const bool back = k < 5;
            const QString& piece = back ? x.backPieces[0] : x.frontPieces[0];
            const QString slot = x.targets()[k];
            if (k == 9) { // with nine ticks shown, a refused drop still only refuses
                f.dispatchDrop(slot, f.el(x.backPieces[1]));
                EXPECT_EQ(heard(), Sounds{"Oou.wav"});
            }
            // The tick is on screen while the right sound plays.
            bool tickedDuringSound = false;
            sound.during = [&](const QString& file) {
                if (file == "Gups.wav") tickedDuringSound = f.el(x.longStrokes[k]).visible();
            };
            f.dispatchDrop(slot, f.el(piece));
            sound.during = nullptr;
            EXPECT_TRUE(tickedDuringSound) << k;
            EXPECT_EQ(heard(), k == 9 ? rightOnComplete(l) : Sounds{"Gups.wav"}) << k;
            EXPECT_EQ(f.el(slot).picture(), f.el(piece).picture()) << k;
            EXPECT_TRUE(f.el(x.shortStrokes[k]).visible() && f.el(x.longStrokes[k]).visible()) << k;
        }

        // On the complete board every piece is right on every slot of its row, again and again, and the slot shows the
        // last one; a wrong piece leaves the slot as it was.
        for (const auto& [pieces, targets] :
             {std::pair{x.backPieces, x.backSlots}, std::pair{x.frontPieces, x.frontSlots}})
            for (const QString& p : pieces)
                for (const QString& s : targets) {
                    f.dispatchDrop(s, f.el(p));
                    EXPECT_EQ(heard(), rightOnComplete(l)) << p.toStdString() << " on " << s.toStdString();
                    EXPECT_EQ(f.el(s).picture(), f.el(p).picture());
                }
        f.dispatchDrop(x.backSlots[0], f.el(x.frontPieces[0]));
        EXPECT_EQ(heard(), Sounds{"Oou.wav"});
        EXPECT_EQ(f.el(x.backSlots[0]).picture(), f.el(x.backPieces.last()).picture());

        // What is not a picture box is not judged.
        for (const char* other : {"Label1", "ImgAdelante", "CmdVolver"}) f.dispatchDrop(x.backSlots[2], f.el(other));
        EXPECT_TRUE(heard().empty());

        // The speakers only speak.
        clickAt(f, centreOf(f, "ImgAdelante"));
        clickAt(f, centreOf(f, "ImgAtras"));
        EXPECT_EQ(heard(), (Sounds{"Adelante.wav", "Atras.wav"}));
        EXPECT_EQ(shownStrokes(f), 20);

        // The restart hides every tick and empties every slot; no piece moves or hides.
        QTest::mouseClick(f.el("CmdVolver").widget(), Qt::LeftButton);
        settle();
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        EXPECT_EQ(shownStrokes(f), 0);
        EXPECT_EQ(filledSlots(f), 0);
        for (const QString& p : x.backPieces + x.frontPieces) {
            EXPECT_TRUE(f.el(p).visible());
            EXPECT_EQ(QPoint(f.el(p).left(), f.el(p).top()), QPoint(f.el(p).design().left, f.el(p).design().top));
        }
        f.UnloadMe();
        settle();
    }
}

// Pressing where two pieces overlap drags the one in front: dropped on a slot of its own row, that slot shows its
// picture. A drop anywhere but on a slot does nothing.
TEST_F(Sorting, APressWhereTwoPiecesOverlapDragsTheFrontOne) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.window);
        SortingWindow& f = shown<SortingWindow>(l.window);
        const visual::SortingLevel& x = f.level();
        int overlaps = 0;
        const auto& controls = f.controls();
        for (size_t i = 0; i < controls.size(); ++i) {
            const ui::Control& front = *controls[i];
            if (!(x.backPieces + x.frontPieces).contains(front.name())) continue;
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const ui::Control& behind = *controls[j];
                if (!(x.backPieces + x.frontPieces).contains(behind.name())) continue;
                const QRect shared = ui::pixelRect(front).intersected(ui::pixelRect(behind));
                if (shared.isEmpty()) continue;
                ++overlaps;
                // The point of the shared area nearest its centre that no piece further in front covers.
                std::optional<QPoint> at;
                for (int y = shared.top(); y <= shared.bottom(); ++y)
                    for (int x0 = shared.left(); x0 <= shared.right(); ++x0) {
                        const QPoint p(x0, y);
                        bool covered = false;
                        for (size_t e = 0; e < i; ++e) covered = covered || ui::pixelRect(*controls[e]).contains(p);
                        if (!covered && (!at || (p - shared.center()).manhattanLength() <
                                                    (*at - shared.center()).manhattanLength()))
                            at = p;
                    }
                if (!at) continue; // an overlap that a third piece hides altogether
                const bool back = x.backPieces.contains(front.name());
                const QString slot = (back ? x.backSlots : x.frontSlots)[overlaps % 5];
                drag(f, *at, centreOf(f, slot));
                EXPECT_EQ(f.el(slot).picture(), front.picture())
                    << front.name().toStdString() << " over " << behind.name().toStdString();
                EXPECT_EQ(heard().front(), "Gups.wav");
            }
        }
        EXPECT_EQ(overlaps, l.window == QLatin1String("AdelanteAtrasIII") ? 7 : 6);

        // Released over another piece, a label, a speaker, a button or the background: nothing.
        for (const QPoint to : {centreOf(f, "Pic9"), centreOf(f, "Label3"), centreOf(f, "ImgAtras"),
                                centreOf(f, "CmdSalir"), QPoint(4, f.hWnd()->canvas()->height() - 4)})
            drag(f, centreOf(f, "Pic3"), to);
        EXPECT_TRUE(heard().empty());
        f.UnloadMe();
        settle();
    }
}

// The chain runs I, II, III; "Revolver" is hidden for good and has no handler.
TEST_F(Sorting, TheLevelsChainFromOneToThree) {
    SortingWindow& one = shown<SortingWindow>("AdelanteAtras");
    EXPECT_FALSE(one.el("CmdRevolver").visible());
    EXPECT_FALSE(one.hasHandler("CmdRevolver", ui::Event::Click));
    EXPECT_EQ(one.find("CmdRetroceder"), nullptr);
    QTest::mouseClick(one.el("CmdAvanzar").widget(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(one.isLoaded());
    auto& two = forms().get<SortingWindow>("AdelanteAtrasII");
    EXPECT_TRUE(two.isShown());
    EXPECT_EQ(two.caption(), QString::fromUtf8("Adelante y Atrás II"));
    QTest::mouseClick(two.el("CmdAvanzar").widget(), Qt::LeftButton);
    settle();
    auto& three = forms().get<SortingWindow>("AdelanteAtrasIII");
    EXPECT_TRUE(three.isShown());
    EXPECT_EQ(three.find("CmdAvanzar"), nullptr);
    QTest::mouseClick(three.el("CmdRetroceder").widget(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(three.isLoaded());
    EXPECT_TRUE(forms().byName("AdelanteAtrasII").isShown());
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav", "ClickVolver.wav"}));
}

} // namespace
