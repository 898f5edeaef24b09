// SPDX-License-Identifier: GPL-2.0-or-later
// Playing the joining windows: the pick rule in every situation an item can be clicked in, on one window of each
// kind of item; every window played to its end in a shuffled order; restart, exit and the chain; real clicks.
#include "tests/joining/JoiningFixture.h"

#include <algorithm>
#include <random>

using namespace joining_tests;

namespace {

// The situations of the pick rule, on words with pictures, words with colour buttons and cards. `a` is picked first;
// `b` is its partner; `same` lies in a's column (row of cards) and `other` in the other one, neither a's partner.
TEST_F(JoiningTest, EverySituationOfThePickRule) {
    const struct {
        const char* window;
        const char* a;
        const char* same;
        const char* other;
    } cases[] = {
        {"UnirElementos", "LblGato", "LblLapiz", "ImgPerro"},
        {"UnirColores", "LblRojo", "LblAzul", "CmdNaranjo"},
        {"UnirOpuestos1", "ImgGordo", "ImgLento", "ImgFrio"}, // ImgFrio: the card below ImgGordo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        joining::JoiningWindow& f = shown<joining::JoiningWindow>(c.window);
        const joining::JoiningLevel& l = f.level();
        const joining::Item& a = item(l, c.a);
        const joining::Item& same = item(l, c.same);
        const joining::Item& other = item(l, c.other);
        const joining::Item& b = item(l, a.partner);
        const joining::Speaker& speaker = l.speakers.front();

        // A fresh window shows no highlight, no pair line and no tick.
        EXPECT_EQ(visible(f, highlights(l) + l.lines + l.tick), QStringList());
        // First pick.
        EXPECT_EQ(click(f, a.element), Sounds{kPick});
        EXPECT_EQ(visible(f, highlights(l)), QStringList{a.highlight});
        // The waiting pick again; a wrong second pick in its column and in the other one; a speaker icon.
        EXPECT_EQ(click(f, a.element), Sounds{});
        EXPECT_EQ(click(f, same.element), Sounds{kWrong});
        EXPECT_EQ(click(f, other.element), Sounds{kWrong});
        EXPECT_EQ(click(f, speaker.icon), Sounds{spelledInSonido(speaker.sound)});
        EXPECT_EQ(visible(f, highlights(l) + l.lines), QStringList{a.highlight});
        // The partner joins the pair: its frame shows once the pick has sounded, the line before the join sounds.
        bool framedDuringPick = true, lineDuringJoin = false;
        sound.during = [&](const QString& file) {
            if (file == kPick) framedDuringPick = f.el(b.highlight).visible();
            if (file == kJoin) lineDuringJoin = f.el(a.line).visible() && f.el(b.highlight).visible();
        };
        EXPECT_EQ(click(f, b.element), (Sounds{kPick, kJoin}));
        sound.during = nullptr;
        EXPECT_FALSE(framedDuringPick);
        EXPECT_TRUE(lineDuringJoin);
        EXPECT_EQ(visible(f, highlights(l) + l.lines), (QStringList{a.highlight, b.highlight, a.line}));
        // A joined pair takes no more clicks; the next pick is a first pick again.
        EXPECT_EQ(click(f, a.element), Sounds{});
        EXPECT_EQ(click(f, b.element), Sounds{});
        // The other order: the right-hand item (bottom card) first, then its partner.
        const joining::Item& otherPartner = item(l, other.partner);
        EXPECT_EQ(click(f, other.element), Sounds{kPick});
        EXPECT_EQ(click(f, otherPartner.element), (Sounds{kPick, kJoin}));
        EXPECT_TRUE(f.el(other.line).visible());
        // Restart while a pick waits: everything hidden, and the partner of the old pick is a first pick.
        EXPECT_EQ(click(f, same.element), Sounds{kPick});
        EXPECT_EQ(click(f, "CmdVolver"), Sounds{kRestart});
        EXPECT_EQ(visible(f, highlights(l) + l.lines + l.tick), QStringList());
        EXPECT_EQ(click(f, same.partner), Sounds{kPick});
        EXPECT_EQ(click(f, a.element), Sounds{kWrong});
        EXPECT_EQ(visible(f, highlights(l) + l.lines), QStringList{item(l, same.partner).highlight});
        EXPECT_EQ(f.caption(), f.design().caption); // the restart leaves the caption alone
        f.UnloadMe();
        settle();
    }
}

// Every window played to its end, pairs in a shuffled order and either item first: the last join's sounds in order,
// the tick shown only after the end sound, then nothing more from the items however often they are clicked; the
// speaker icons still speak. A restart and a second game end the same way.
TEST_F(JoiningTest, EveryWindowPlayedToItsEnd) {
    std::mt19937 shuffle(13);
    for (const joining::JoiningLevel& l : joiningWindows()) {
        SCOPED_TRACE(l.window.toStdString());
        joining::JoiningWindow& f = shown<joining::JoiningWindow>(l.window);
        const QString end = spelledInSonido(l.endSound);
        for (int game = 0; game < 2; ++game) {
            std::vector<int> order(l.items.size() / 2); // the pairs, by their item in the left column (top row)
            for (int k = 0; k < static_cast<int>(order.size()); ++k) order[k] = k;
            std::shuffle(order.begin(), order.end(), shuffle);
            bool tickDuringEnd = true;
            sound.during = [&](const QString& file) {
                if (file == end) tickDuringEnd = !visible(f, l.tick).isEmpty();
            };
            for (size_t n = 0; n < order.size(); ++n) {
                const joining::Item& left = l.items[order[n]];
                const joining::Item& first = shuffle() % 2 ? item(l, left.partner) : left;
                EXPECT_EQ(click(f, first.element), Sounds{kPick}) << first.element.toStdString();
                EXPECT_EQ(visible(f, l.tick), QStringList());
                const Sounds join = n + 1 < order.size() ? Sounds{kPick, kJoin} : Sounds{kPick, kJoin, end};
                EXPECT_EQ(click(f, first.partner), join) << first.partner.toStdString();
            }
            sound.during = nullptr;
            EXPECT_FALSE(tickDuringEnd);
            EXPECT_EQ(visible(f, l.tick), l.tick);
            EXPECT_EQ(visible(f, highlights(l)), highlights(l));
            EXPECT_EQ(visible(f, l.lines), l.lines);
            for (int round = 0; round < 2; ++round)
                for (const joining::Item& i : l.items)
                    EXPECT_EQ(click(f, i.element), Sounds{}) << i.element.toStdString();
            for (const joining::Speaker& s : l.speakers) EXPECT_EQ(click(f, s.icon), Sounds{spelledInSonido(s.sound)});
            EXPECT_EQ(click(f, "CmdVolver"), Sounds{kRestart});
            EXPECT_EQ(visible(f, highlights(l) + l.lines + l.tick), QStringList());
        }
        // "Salir" closes the window; opened again it starts fresh.
        const joining::Item& i = l.items.front();
        click(f, i.element);
        EXPECT_EQ(click(f, "CmdSalir"), Sounds{kExit});
        settle();
        EXPECT_FALSE(f.isLoaded());
        shown(l.window);
        EXPECT_EQ(visible(f, highlights(l) + l.lines + l.tick), QStringList());
        EXPECT_EQ(click(f, i.partner), Sounds{kPick});
        f.UnloadMe();
        settle();
    }
}

// The opposites chain: "Avanzar al siguiente" to a level that is open keeps its game and closes this level, which
// starts fresh when it opens again; "Retroceder al Anterior" leads back.
TEST_F(JoiningTest, TheOppositesChainKeepsAnOpenLevelAsItWas) {
    joining::JoiningWindow& two = shown<joining::JoiningWindow>("UnirOpuestos2");
    joining::JoiningWindow& three = shown<joining::JoiningWindow>("UnirOpuestos3");
    click(three, "ImgFeliz");
    click(two, "ImgBonito");
    EXPECT_EQ(click(two, "CmdAvanzar"), Sounds{kRestart});
    settle();
    EXPECT_FALSE(two.isLoaded());
    EXPECT_TRUE(three.isShown());
    EXPECT_EQ(click(three, "ImgInfeliz"), (Sounds{kPick, kJoin})); // ImgFeliz was still waiting
    EXPECT_EQ(click(three, "CmdRetroceder"), Sounds{kRestart});
    settle();
    EXPECT_FALSE(three.isLoaded());
    EXPECT_TRUE(two.isShown());
    EXPECT_EQ(visible(two, highlights(two.level())), QStringList());
    EXPECT_FALSE(window("UnirOpuestos1").isLoaded());
}

// Real clicks with the mouse: the corner of a word or card that its speaker icon covers speaks and does not pick;
// a highlight's margin, the title and the background do nothing; a colour button picks.
TEST_F(JoiningTest, RealClicksReachWhatLiesInFront) {
    joining::JoiningWindow& words = shown<joining::JoiningWindow>("UnirElementos");
    const QRect gato = ui::pixelRect(words.el("LblGato"));
    const QRect icon = ui::pixelRect(words.el("ImgSonGato"));
    const QPoint corner = (gato & icon).center();
    ASSERT_TRUE(gato.contains(corner) && icon.contains(corner));
    clickAt(words, corner);
    EXPECT_EQ(heard(), Sounds{"PGato.wav"});
    EXPECT_FALSE(words.el("Shape1").visible());
    clickAt(words, gato.center());
    EXPECT_EQ(heard(), Sounds{kPick});
    const QRect frame = ui::pixelRect(words.el("Shape1"));
    clickAt(words, {frame.left() + 2, frame.center().y()}); // the frame's margin, left of the word
    clickAt(words, ui::pixelRect(words.el("Label1")).center());
    clickAt(words, {5, 5});
    EXPECT_EQ(heard(), Sounds{});
    clickAt(words, ui::pixelRect(words.el("ImgGato")).center());
    EXPECT_EQ(heard(), (Sounds{kPick, kJoin}));
    EXPECT_TRUE(words.el("LinGato").visible());

    joining::JoiningWindow& colours = shown<joining::JoiningWindow>("UnirColores");
    QTest::mouseClick(colours.el("CmdRojo").widget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(heard(), Sounds{kPick});
    EXPECT_TRUE(colours.el("Shape14").visible());
    QTest::mouseClick(colours.el("CmdNaranjo").widget(), Qt::LeftButton);
    settle();
    EXPECT_EQ(heard(), Sounds{kWrong});
    clickAt(colours, ui::pixelRect(colours.el("LblRojo")).center());
    EXPECT_EQ(heard(), (Sounds{kPick, kJoin}));
    EXPECT_TRUE(colours.el("LinRojo").visible());

    joining::JoiningWindow& cards = shown<joining::JoiningWindow>("UnirOpuestos1");
    const QRect gordo = ui::pixelRect(cards.el("ImgGordo"));
    const QRect speaker = ui::pixelRect(cards.el("ImgSonGordo"));
    clickAt(cards, (gordo & speaker).center());
    EXPECT_EQ(heard(), Sounds{"Gordo.wav"});
    EXPECT_FALSE(cards.el("Shape1").visible());
}

} // namespace
