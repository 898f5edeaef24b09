// SPDX-License-Identifier: GPL-2.0-or-later
// Playing the listen-and-choose windows: every number of every level with its sound, its one accepting picture and
// the marks that add up; the clearing before a draw; a click before any draw; the restart; and the number that the
// animals-by-ear window keeps across a restart and a close.
#include "games/listening/ListenChoose.h"
#include "tests/listening/ListeningFixture.h"

#include <QApplication>

using namespace listening_tests;
using listening::ListenChooseWindow;

namespace {

class Choice : public Listening {
protected:
    ListenChooseWindow& level(const QString& name) { return shown<ListenChooseWindow>(name); }
    // The next draw of a window whose draw gives 1 to n comes out as k.
    static void nextDraw(int k, int n) { ui::setNextRandom((k - 0.5) / n); }
    void draw(ListenChooseWindow& w, int k) {
        nextDraw(k, w.level().count());
        click(w, "CmdSonido");
    }
    // One letter per picture: R its right marks shown, W its wrong marks shown, - none, ? anything else.
    static QString marks(ListenChooseWindow& w) {
        const listening::ChoiceLevel& l = w.level();
        const auto shown = [&w](const QStringList& lines) {
            int n = 0;
            for (const QString& line : lines) n += w.el(line).visible() ? 1 : 0;
            return n;
        };
        QString out;
        for (size_t i = 0; i < l.right.size(); ++i) {
            const int r = shown(l.right[i]), wr = shown(l.wrong[i]);
            const bool allR = r == l.right[i].size(), allW = wr == l.wrong[i].size();
            out += r == 0 && wr == 0 ? '-' : (allR && wr == 0 ? 'R' : (allW && r == 0 ? 'W' : '?'));
        }
        return out;
    }
    static QString none(ListenChooseWindow& w) { return QString(w.level().pictures.size(), '-'); }
};

TEST_F(Choice, EveryNumberPlaysItsSoundAndOnlyItsPictureAcceptsIt) {
    const QStringList windows = windowsOf("ListenChoose");
    ASSERT_EQ(windows.size(), 7);
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        ListenChooseWindow& w = level(name);
        const listening::ChoiceLevel& l = w.level();
        EXPECT_EQ(marks(w), none(w));
        for (int k = 1; k <= l.count(); ++k) {
            SCOPED_TRACE(k);
            draw(w, k);
            EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", spelledInSonido(l.sounds[k - 1])}));
            EXPECT_EQ(w.NumeroSonido, k);
            EXPECT_EQ(marks(w), none(w)); // the draw cleared what the last number left
            // Every picture in turn: one box or tick, a cross on each of the others, all shown together.
            QString expected = none(w);
            for (int i = 0; i < l.pictures.size(); ++i) {
                const bool right = l.accepted[k - 1] == l.pictures[i];
                click(w, l.pictures[i]);
                EXPECT_EQ(heard(), Sounds{right ? "Gups.wav" : "Oou.wav"}) << l.pictures[i].toStdString();
                expected[i] = right ? 'R' : 'W';
            }
            EXPECT_EQ(marks(w), expected);
            EXPECT_EQ(expected.count('R'), 1);
            EXPECT_EQ(w.NumeroSonido, k); // the judge never changes the number
        }
        w.UnloadMe();
    }
}

TEST_F(Choice, BeforeAnyDrawEveryPictureIsWrongAndADrawClearsTheMarksBeforeItsSound) {
    for (const char* name : {"ImagenSegunSonido", "CantidaddeSonido2", "SonidoAnimalesporAudicion"}) {
        SCOPED_TRACE(name);
        ListenChooseWindow& w = level(name);
        const listening::ChoiceLevel& l = w.level();
        const bool keeps = l.keepNumber;
        click(w, l.pictures[0]);
        click(w, l.pictures[1]);
        click(w, l.pictures[0]); // again: the same cross, the same sound
        EXPECT_EQ(heard(), (Sounds{"Oou.wav", "Oou.wav", "Oou.wav"}));
        EXPECT_EQ(marks(w), "WW" + QString(l.pictures.size() - 2, '-'));

        // The first number, its right picture, then a second draw: its click is heard with the marks still up,
        // the animal sound with every mark gone and the number not yet stored.
        draw(w, 2);
        click(w, l.accepted[1]);
        QStringList marksDuring;
        std::vector<int> numberDuring;
        sound.during = [&](const QString&) {
            marksDuring << marks(w);
            numberDuring.push_back(w.NumeroSonido);
        };
        draw(w, 1);
        sound.during = nullptr;
        ASSERT_EQ(marksDuring.size(), 2);
        EXPECT_NE(marksDuring[0], none(w));
        EXPECT_EQ(marksDuring[1], none(w));
        EXPECT_EQ(numberDuring, (std::vector<int>{2, keeps ? 2 : 0}));
        EXPECT_EQ(w.NumeroSonido, 1);
        w.UnloadMe();
    }
}

TEST_F(Choice, RestartClearsTheMarksSilentlyAndForgetsTheNumberWhereTheLevelDoes) {
    struct Case {
        const char* window;
        int drawn;
        bool keeps;
    };
    for (const Case& c : {Case{"ImagenSegunSonido3", 11, false}, Case{"CantidaddeSonido1", 16, false},
                          Case{"SonidoAnimalesporAudicion", 21, true}}) {
        SCOPED_TRACE(c.window);
        ListenChooseWindow& w = level(c.window);
        const listening::ChoiceLevel& l = w.level();
        const QString accepting = l.accepted[c.drawn - 1];
        draw(w, c.drawn);
        click(w, accepting);
        click(w, l.pictures[l.pictures[0] == accepting ? 1 : 0]);
        heard();
        click(w, "CmdVolver");
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"}); // no new sound is drawn
        EXPECT_EQ(marks(w), none(w));
        EXPECT_EQ(w.NumeroSonido, c.keeps ? c.drawn : 0);
        click(w, accepting);
        EXPECT_EQ(heard(), Sounds{c.keeps ? "Gups.wav" : "Oou.wav"});

        // Closed and opened again: the marks as designed, the number as the level keeps it.
        click(w, "CmdSalir");
        EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"});
        EXPECT_FALSE(w.isLoaded());
        ListenChooseWindow& again = level(c.window);
        EXPECT_EQ(&again, &w);
        EXPECT_EQ(marks(w), none(w));
        EXPECT_EQ(w.NumeroSonido, c.keeps ? c.drawn : 0);
        click(w, accepting);
        EXPECT_EQ(heard(), Sounds{c.keeps ? "Gups.wav" : "Oou.wav"});
        w.UnloadMe();
    }
}

TEST_F(Choice, TheIconsOfTheAnimalsByEarSpeakTheNamesAndChangeNothing) {
    ListenChooseWindow& w = level("SonidoAnimalesporAudicion");
    const listening::ChoiceLevel& l = w.level();
    ASSERT_EQ(l.icons.size(), 20);
    draw(w, 5);
    click(w, "ImgChancho");
    heard();
    const QString before = marks(w);
    QStringList spoken;
    for (const QString& icon : l.icons) {
        click(w, icon);
        spoken += heard();
    }
    EXPECT_EQ(spoken, spelledInSonido(l.names));
    EXPECT_EQ(spoken.first(), "PAguila.wav");
    EXPECT_EQ(spoken[5], "PChimpance.wav");
    EXPECT_EQ(marks(w), before);
    EXPECT_EQ(w.NumeroSonido, 5);
}

TEST_F(Choice, SonidoHasTheFocusAndTheLevelButtonsMoveAlongTheChain) {
    ListenChooseWindow& first = level("CantidaddeSonido1");
    EXPECT_EQ(QApplication::focusWidget(), first.el("CmdSonido").widget());
    click(first, "CmdAvanzar");
    ListenChooseWindow& second = forms().get<ListenChooseWindow>("CantidaddeSonido2");
    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(second.isShown());
    EXPECT_EQ(second.caption(), "Diferenciar Cantidad de Sonido II  ");
    click(second, "CmdRetroceder");
    EXPECT_TRUE(first.isShown());
    EXPECT_FALSE(second.isLoaded());
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickVolver.wav"}));
    EXPECT_FALSE(first.hasHandler("CmdRetroceder", ui::Event::Click));
    EXPECT_FALSE(forms().byName("ImagenSegunSonido3").hasHandler("CmdAvanzar", ui::Event::Click));
}

} // namespace
