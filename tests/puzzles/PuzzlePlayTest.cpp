// SPDX-License-Identifier: GPL-2.0-or-later
// Playing the puzzles: drops judged by picture identity with their sounds, completion, restart, "Revolver", the
// guide, the level chains, and the drag itself with the mouse.
#include "tests/puzzles/PuzzleFixture.h"

#include <stdexcept>

using namespace puzzle_tests;
using kit::Place;

namespace {

Place placeOf(const ui::Control& c) { return {c.left(), c.top()}; }

// Where the load routine leaves each piece: its design place, but for the two pieces of the six-piece dog whose
// design places are each other's home.
Place homeOf(ui::Form& f, const QString& piece) {
    if (f.name() == "RompecabezasPerro6P" && piece == "Pic2") return {240, 4800};
    if (f.name() == "RompecabezasPerro6P" && piece == "Pic6") return {10080, 4800};
    const ui::ElementDesign& d = f.el(piece).design();
    return {d.left, d.top};
}

// Every piece against its own slot and against another slot, in every window: the sounds in order, the end
// sound after the last right drop, then the restart, and the move along the chain.
TEST_F(Puzzles, EveryPieceFitsItsOwnSlotAloneAndTheLastOneEndsThePuzzle) {
    for (const Expected& x : puzzleWindows()) {
        SCOPED_TRACE(x.window.toStdString());
        puzzles::PuzzleWindow& f = shown<puzzles::PuzzleWindow>(x.window);
        EXPECT_EQ(f.caption(), x.caption);
        const int n = x.count;
        Sounds expected;

        // Another piece on each empty slot: refused, nothing moves or changes.
        for (int k = 1; k <= n; ++k) {
            const QString other = piece(x, k % n + 1);
            const Place before = placeOf(f.el(other));
            f.dispatchDrop(slot(x, k), f.el(other));
            expected << "Oou.wav";
            EXPECT_TRUE(f.el(slot(x, k)).picture().isEmpty()) << k;
            EXPECT_TRUE(f.el(other).visible()) << k;
            EXPECT_EQ(placeOf(f.el(other)), before) << k;
        }
        // Each piece on its own slot, then the next piece on that filled slot.
        for (int k = 1; k <= n; ++k) {
            bool shownDuringSound = false;
            sound.during = [&](const QString& file) {
                if (file == "Gups.wav") shownDuringSound = f.el(piece(x, k)).visible();
            };
            f.dispatchDrop(slot(x, k), f.el(piece(x, k)));
            sound.during = nullptr;
            expected << "Gups.wav";
            if (k == n) expected << spelledInSonido(x.endSound);
            EXPECT_TRUE(shownDuringSound) << k; // the piece goes once its sound has ended
            EXPECT_FALSE(f.el(piece(x, k)).visible()) << k;
            EXPECT_EQ(f.el(slot(x, k)).picture(), f.el(piece(x, k)).picture()) << k;
            if (k < n) {
                f.dispatchDrop(slot(x, k), f.el(piece(x, k + 1)));
                expected << "Oou.wav";
                EXPECT_EQ(f.el(slot(x, k)).picture(), f.el(piece(x, k)).picture()) << k;
                EXPECT_TRUE(f.el(piece(x, k + 1)).visible()) << k;
            }
        }
        EXPECT_EQ(heard(), expected);

        // A dropped element that is not a picture box is not judged; only a window that checks after every drop
        // then hears its end sound again.
        f.dispatchDrop(slot(x, 1), f.el(x.count == 15 ? "Puzzle" : "Label3"));
        EXPECT_EQ(heard(), x.checkAfterEveryDrop ? Sounds{spelledInSonido(x.endSound)} : Sounds{});

        // Restart after completion: guide shown, every piece shown at home, every slot empty.
        if (!x.guide.isEmpty()) f.el(x.guide).setVisible(false);
        f.dispatch("CmdVolver", ui::Event::Click);
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        if (!x.guide.isEmpty()) {
            EXPECT_TRUE(f.el(x.guide).visible());
        }
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(f.el(piece(x, k)).visible()) << k;
            EXPECT_TRUE(f.el(slot(x, k)).picture().isEmpty()) << k;
            EXPECT_EQ(placeOf(f.el(piece(x, k))), homeOf(f, piece(x, k))) << k;
        }

        // The chain: hidden or absent level buttons have no handler; "Avanzar" shows the next level and closes this.
        EXPECT_EQ(f.hasHandler("CmdAvanzar", ui::Event::Click), !x.next.isEmpty());
        EXPECT_EQ(f.hasHandler("CmdRetroceder", ui::Event::Click), !x.previous.isEmpty());
        for (const char* button : {"CmdAvanzar", "CmdRetroceder"}) {
            const ui::ElementDesign* d = f.design().find(button);
            const bool used = std::string(button) == "CmdAvanzar" ? !x.next.isEmpty() : !x.previous.isEmpty();
            if (d) {
                EXPECT_EQ(d->visible, used) << button;
            } else {
                EXPECT_FALSE(used) << button;
            }
        }
        if (!x.next.isEmpty()) {
            f.dispatch("CmdAvanzar", ui::Event::Click);
            settle();
            EXPECT_FALSE(f.isLoaded());
            EXPECT_TRUE(forms().byName(x.next).isShown());
            forms().byName(x.next).UnloadMe();
            EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        } else {
            f.UnloadMe();
        }
        settle();
    }
}

// A piece whose picture looks exactly like the expected one but is another picture object is refused; one that
// shows the very object is taken.
TEST_F(Puzzles, JudgementIsByPictureIdentityNotByLook) {
    puzzles::PuzzleWindow& f = puzzle("RompecabezasCaracol4P");
    const ui::ElementDesign& d = f.el("Pic1").design();
    f.el("Pic2").setPicture(ui::Picture::load(ui::picturePath(f.name(), *d.picture), d.picture->size()));
    ASSERT_EQ(*f.el("Pic2").picture().image(), *f.el("Pic1").picture().image());
    f.dispatchDrop("Pic11", f.el("Pic2"));
    EXPECT_TRUE(f.el("Pic11").picture().isEmpty());
    EXPECT_TRUE(f.el("Pic2").visible());
    EXPECT_EQ(heard(), Sounds{"Oou.wav"});

    EXPECT_EQ(kit::judgeDrop(f.el("Pic2"), {&f.el("Pic1")}), kit::Drop::Wrong);
    EXPECT_EQ(kit::judgeDrop(f.el("Pic1"), {&f.el("Pic2"), &f.el("Pic1")}), kit::Drop::Right);
    EXPECT_EQ(kit::judgeDrop(f.el("Label3"), {&f.el("Pic1")}), kit::Drop::Ignored);
    f.el("Pic2").setPicture(f.el("Pic1").picture()); // shared, not copied
    EXPECT_EQ(kit::judgeDrop(f.el("Pic2"), {&f.el("Pic1")}), kit::Drop::Right);
}

// Moving pieces takes one place per piece: with a place short, none of them moves.
TEST_F(Puzzles, MovingPiecesToTooFewPlacesMovesNone) {
    puzzles::PuzzleWindow& f = puzzle("RompecabezasCaracol4P");
    const Place home{f.el("Pic1").left(), f.el("Pic1").top()};
    const std::vector<Place> one{Place{120, 240}};
    EXPECT_THROW(kit::moveAll(f, QStringList{QStringLiteral("Pic1"), QStringLiteral("Pic2")}, one),
                 std::invalid_argument);
    EXPECT_EQ((Place{f.el("Pic1").left(), f.el("Pic1").top()}), home);
    kit::moveAll(f, QStringList{QStringLiteral("Pic1")}, one);
    EXPECT_EQ((Place{f.el("Pic1").left(), f.el("Pic1").top()}), (Place{120, 240}));
}

// "Revolver" with some pieces placed, twice: every piece, placed or not, goes to its fixed place; nothing else
// changes; the restart brings them home.
TEST_F(Puzzles, RevolverTwiceWithPiecesPlacedGivesTheSameLayoutAsOnce) {
    // A few places as the windows give them.
    const struct {
        const char* window;
        const char* piece;
        Place place;
    } spots[] = {
        {"RompecabezasElefante4P", "Pic4", {120, 4920}},   {"RompecabezasElefante4P", "Pic1", {120, 1800}},
        {"RompecabezasCaracol9P", "Pic4", {240, 1200}},    {"RompecabezasElefante9P", "Pic4", {240, 1200}},
        {"RompecabezasElefante12P", "Pic5", {5880, 7800}}, {"RompecabezasElefante12P", "Pic1", {9120, 1080}},
        {"RompecabezasPerro6P", "Pic5", {240, 4800}},      {"RompecabezasPerro6P", "Pic3", {10080, 4800}},
        {"RompecabezasLeon6P", "Pic1", {260, 1320}},       {"RompecabezasPerro9P", "Pic6", {9960, 1200}},
    };
    for (const Expected& x : puzzleWindows()) {
        SCOPED_TRACE(x.window.toStdString());
        puzzles::PuzzleWindow& f = puzzle(x.window);
        if (!f.el("CmdRevolver").visible()) {
            EXPECT_FALSE(f.hasHandler("CmdRevolver", ui::Event::Click));
            f.UnloadMe();
            continue;
        }
        const int n = x.count;
        for (int k = 1; k <= n / 2; ++k) f.dispatchDrop(slot(x, k), f.el(piece(x, k)));
        heard();
        std::vector<Place> after[2];
        for (auto& places : after) {
            f.dispatch("CmdRevolver", ui::Event::Click);
            for (int k = 1; k <= n; ++k) places.push_back(placeOf(f.el(piece(x, k))));
        }
        EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
        EXPECT_EQ(after[0], after[1]);
        EXPECT_EQ(after[0], f.level().revolver);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(f.el(piece(x, k)).visible(), k > n / 2) << k;
            EXPECT_EQ(f.el(slot(x, k)).picture().isEmpty(), k > n / 2) << k;
        }
        EXPECT_TRUE(f.el(x.guide).visible());
        for (const auto& s : spots) {
            if (f.name() != s.window) continue;
            EXPECT_EQ(placeOf(f.el(s.piece)), s.place) << s.piece;
        }
        f.dispatch("CmdVolver", ui::Event::Click);
        for (int k = 1; k <= n; ++k) EXPECT_EQ(placeOf(f.el(piece(x, k))), homeOf(f, piece(x, k))) << k;
        f.UnloadMe();
    }
}

// "Ocultar" hides the guide with its click, a second time only clicks; a click on the guide itself hides it
// silently where the window says so; only the restart shows it again.
TEST_F(Puzzles, TheGuideHidesUntilTheRestart) {
    for (const Expected& x : puzzleWindows()) {
        if (x.guide.isEmpty()) continue;
        SCOPED_TRACE(x.window.toStdString());
        puzzles::PuzzleWindow& f = shown<puzzles::PuzzleWindow>(x.window);
        EXPECT_EQ(f.el("CmdOcultar").caption(), x.ocultar);
        QTest::mouseClick(f.el(x.guide).widget(), Qt::LeftButton);
        settle();
        EXPECT_EQ(f.el(x.guide).visible(), !x.guideClickHides);
        EXPECT_TRUE(heard().empty());
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(f.el("CmdOcultar").widget(), Qt::LeftButton);
            settle();
            EXPECT_FALSE(f.el(x.guide).visible());
        }
        EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
        f.dispatch("CmdRevolver", ui::Event::Click);
        EXPECT_FALSE(f.el(x.guide).visible());
        f.dispatch("CmdVolver", ui::Event::Click);
        EXPECT_TRUE(f.el(x.guide).visible());
        heard();
        f.UnloadMe();
        settle();
    }
}

// Real drags with the mouse: a piece onto its slot and onto a wrong one; released on the background, the title,
// another piece, the guide or a button it does nothing; where two slots overlap, the one in front takes the drop.
TEST_F(Puzzles, MouseDragsReachOnlyTheSlots) {
    puzzles::PuzzleWindow& f = shown<puzzles::PuzzleWindow>("RompecabezasElefante4P");
    const struct {
        const char* where;
        QPoint at;
    } nowhere[] = {
        {"background", {20, 20}},
        {"title", centreOf(f, "Label3")},
        {"another piece", centreOf(f, "Pic2")},
        {"the guide", centreOf(f, "Picture1")},
        {"a button", centreOf(f, "CmdRevolver")},
        {"outside the window", {f.hWnd()->canvas()->width() + 30, 100}},
    };
    for (const auto& n : nowhere) {
        drag(f, "Pic3", n.at);
        EXPECT_TRUE(heard().empty()) << n.where;
        EXPECT_TRUE(f.el("Pic3").visible()) << n.where;
        EXPECT_EQ(placeOf(f.el("Pic3")), (Place{10080, 1800})) << n.where;
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(f.el(QStringLiteral("Pic1%1").arg(k)).picture().isEmpty());
        EXPECT_FALSE(f.hWnd()->canvas()->dragging());
    }

    // Pic13 and Pic11 share a strip of 40 twips; Pic11 lies in front of it in this design.
    const QRect left = ui::pixelRect(f.el("Pic13")), right = ui::pixelRect(f.el("Pic11"));
    const QPoint strip(right.left() + 1, right.center().y());
    ASSERT_TRUE(left.contains(strip));
    drag(f, "Pic3", strip);
    EXPECT_EQ(heard(), Sounds{"Oou.wav"});
    drag(f, "Pic1", strip);
    EXPECT_EQ(heard(), Sounds{"Gups.wav"});
    EXPECT_EQ(f.el("Pic11").picture(), f.el("Pic1").picture());
    EXPECT_FALSE(f.el("Pic1").visible());

    drag(f, "Pic3", centreOf(f, "Pic13"));
    drag(f, "Pic4", centreOf(f, "Pic12"));
    drag(f, "Pic4", centreOf(f, "Pic14"));
    drag(f, "Pic2", centreOf(f, "Pic12"));
    EXPECT_EQ(heard(), (Sounds{"Gups.wav", "Oou.wav", "Gups.wav", "Gups.wav", "Biennn.wav"}));
}

// A piece of one open puzzle can never be dropped in another: the drag ends in its own window. Handed to the other
// window's slot all the same, it is refused, and a finished window that checks after every drop ends again.
TEST_F(Puzzles, APieceOfOnePuzzleIsNeverTakenByAnother) {
    puzzles::PuzzleWindow& lion = shown<puzzles::PuzzleWindow>("RompecabezasLeon4P");
    puzzles::PuzzleWindow& snail = shown<puzzles::PuzzleWindow>("RompecabezasCaracol4P");
    // Put the lion's slot where the pointer is released, beside the snail window.
    const QRect snailFrame = snail.hWnd()->frameGeometry();
    lion.hWnd()->move(snailFrame.right() + 40, snailFrame.top());
    settle();
    const QPoint target = lion.hWnd()->canvas()->mapToGlobal(centreOf(lion, "Pic11"));
    const QPoint released = snail.hWnd()->canvas()->mapFromGlobal(target);
    ASSERT_FALSE(snail.hWnd()->canvas()->rect().contains(released));
    drag(snail, "Pic1", released);
    // The same gesture as the other window would see it, released over its slot.
    QWindow* sw = snail.hWnd()->windowHandle();
    QTest::mousePress(sw, Qt::LeftButton, {}, inWindow(snail, centreOf(snail, "Pic1")));
    QTest::mouseMove(sw, inWindow(snail, released));
    QTest::mouseRelease(lion.hWnd()->windowHandle(), Qt::LeftButton, {}, inWindow(lion, centreOf(lion, "Pic11")));
    settle();
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(lion.el("Pic11").picture().isEmpty());
    EXPECT_TRUE(snail.el("Pic1").visible());
    EXPECT_TRUE(snail.el("Pic11").picture().isEmpty());

    lion.dispatchDrop("Pic11", snail.el("Pic1"));
    EXPECT_EQ(heard(), Sounds{"Oou.wav"});
    for (int k = 1; k <= 4; ++k)
        lion.dispatchDrop(QStringLiteral("Pic1%1").arg(k), lion.el(QStringLiteral("Pic%1").arg(k)));
    heard();
    lion.dispatchDrop("Pic12", snail.el("Pic2"));
    EXPECT_EQ(heard(), (Sounds{"Oou.wav", "Biennn.wav"}));
    EXPECT_EQ(lion.el("Pic12").picture(), lion.el("Pic2").picture());
}

// The size game, dragged with the mouse: each rectangle is refused by the box of the next size and taken by its own,
// which hides it; the end sound comes once, after the last rectangle's sound. The game menu and the button window
// open it.
TEST_F(Puzzles, TheSizeGameTakesEachRectangleInItsOwnBoxAndEndsOnce) {
    const QString name = QString::fromUtf8("DiferenciaDeTamaños");
    puzzles::PuzzleWindow& f = shown<puzzles::PuzzleWindow>(name);
    Sounds expected;
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const QString piece = QStringLiteral("Pic%1").arg(k), own = QStringLiteral("Pic1%1").arg(k);
        drag(f, piece, centreOf(f, QStringLiteral("Pic1%1").arg(k % 10 + 1)));
        EXPECT_TRUE(f.el(piece).visible());
        drag(f, piece, centreOf(f, own));
        EXPECT_FALSE(f.el(piece).visible());
        EXPECT_EQ(f.el(own).picture(), f.el(piece).picture());
        expected += Sounds{"Oou.wav", "Gups.wav"};
    }
    expected << "Bieen.wav";
    EXPECT_EQ(heard(), expected);
    // A filled box refuses every other piece, and a refusal never ends the game again.
    f.dispatchDrop("Pic13", f.el("Pic2"));
    f.dispatchDrop("Pic13", f.el("Pic4"));
    EXPECT_EQ(heard(), (Sounds{"Oou.wav", "Oou.wav"}));
}

} // namespace
