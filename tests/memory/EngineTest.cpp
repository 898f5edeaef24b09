// SPDX-License-Identifier: GPL-2.0-or-later
// The memory-board engine: turns, pair timers, turn-back, end, restart, the letter-case switch and the ways a
// board may depart from the engine.
#include "games/kit/GameButtons.h"
#include "tests/memory/BoardFixture.h"

#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using memory::MemoryBoard;
using memory_tests::BoardTest;

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Transitions, on MemoriceAnimales1al3: cards 1 Loro1, 2 Loro2, 3 Pajaro1, 4 Pajaro2, 5 Perro1, 6 Perro2; match
// timers 800 ms, mismatch timers 1000 ms; turn-back order Perro1, Perro2, Loro1, Loro2, Pajaro1, Pajaro2.

struct Step {
    const char* action;  // "3": a click in card 3's cell; "+800": the clock moves on 800 ms
    const char* heard;   // the sounds of this step
    const char* cards;   // afterwards, card by card: C covered, U up, F found
    const char* counter; // TxtCantidad
    int parar;
    int cuenta;
    const char* running; // the pair timers running
    bool message = false;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"PairFoundByTheMatchTimerOfTheCardTurnedSecond",
     {{"1", "Gups.wav", "UCCCCC", " 1", 0, 1, ""},
      {"2", "Gups.wav", "UUCCCC", " 2", 1, 0, "Timer3"},
      {"3", "", "UUCCCC", " 2", 1, 0, "Timer3"}, // ignored while the pair is shown
      {"+799", "", "UUCCCC", " 2", 1, 0, "Timer3"},
      {"+1", "Pingg.wav", "FFCCCC", " 2", 0, 0, ""},
      {"3", "Gups.wav", "FFUCCC", " 3", 0, 1, ""}}},
    {"PairTurnedTheOtherWayRoundUsesTheOtherCardsTimer",
     {{"2", "Gups.wav", "CUCCCC", " 1", 0, 1, ""},
      {"1", "Gups.wav", "UUCCCC", " 2", 1, 0, "Timer1"},
      {"+800", "Pingg.wav", "FFCCCC", " 2", 0, 0, ""}}},
    {"DifferentCardsAreBothTurnedBack",
     {{"6", "Gups.wav", "CCCCCU", " 1", 0, 1, ""},
      {"1", "Gups.wav", "UCCCCU", " 2", 1, 0, "Timer2"},
      {"4", "", "UCCCCU", " 2", 1, 0, "Timer2"},
      {"+999", "", "UCCCCU", " 2", 1, 0, "Timer2"},
      {"+1", "Clic.wav", "CCCCCC", " 2", 0, 0, ""},
      {"6", "Gups.wav", "CCCCCU", " 3", 0, 1, ""}}}, // a first card again
    {"TheFirstCardIsTurnedBackWhereverItComesInTheOrder",
     {{"4", "Gups.wav", "CCCUCC", " 1", 0, 1, ""},
      {"5", "Gups.wav", "CCCUUC", " 2", 1, 0, "Timer10"},
      {"+1000", "Clic.wav", "CCCCCC", " 2", 0, 0, ""}}},
    {"AFaceUpAndAnEmptyCellTakeNoClicks",
     {{"1", "Gups.wav", "UCCCCC", " 1", 0, 1, ""},
      {"1", "", "UCCCCC", " 1", 0, 1, ""},
      {"2", "Gups.wav", "UUCCCC", " 2", 1, 0, "Timer3"},
      {"+800", "Pingg.wav", "FFCCCC", " 2", 0, 0, ""},
      {"1", "", "FFCCCC", " 2", 0, 0, ""}}},
    {"TheLastPairEndsTheBoard",
     {{"1", "Gups.wav", "UCCCCC", " 1", 0, 1, ""},
      {"2", "Gups.wav", "UUCCCC", " 2", 1, 0, "Timer3"},
      {"+800", "Pingg.wav", "FFCCCC", " 2", 0, 0, ""},
      {"4", "Gups.wav", "FFCUCC", " 3", 0, 1, ""},
      {"3", "Gups.wav", "FFUUCC", " 4", 1, 0, "Timer5"},
      {"+800", "Pingg.wav", "FFFFCC", " 4", 0, 0, ""},
      {"5", "Gups.wav", "FFFFUC", " 5", 0, 1, ""},
      {"6", "Gups.wav", "FFFFUU", " 6", 1, 0, "Timer11"},
      {"+800", "Pingg.wav MuyBien.wav", "FFFFFF", " 6", 0, 0, "", true},
      {"6", "", "FFFFFF", " 6", 0, 0, "", true},
      {"+5000", "", "FFFFFF", " 6", 0, 0, "", true}}},
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class Transitions : public BoardTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Transitions, FollowTheEngine) {
    MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.action);
        const QString action = QString::fromLatin1(step.action);
        if (action.startsWith('+'))
            wait(action.mid(1).toInt());
        else
            clickCard(board, action.toInt());
        EXPECT_EQ(heard().join(' '), step.heard);
        EXPECT_EQ(cards(board), step.cards);
        EXPECT_EQ(board.el("TxtCantidad").text(), step.counter);
        EXPECT_EQ(board.Parar, step.parar);
        EXPECT_EQ(board.Cuenta, step.cuenta);
        EXPECT_EQ(running(board).join(' '), step.running);
        EXPECT_EQ(board.el("LblMje").visible(), step.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Memory, Transitions, ::testing::ValuesIn(kScenarios),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------------------------

class Engine : public BoardTest {};

TEST_F(Engine, ALoadShowsAFreshBoard) {
    MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
    EXPECT_EQ(cards(board), "CCCCCC");
    EXPECT_EQ(board.el("TxtCantidad").text(), "0");
    EXPECT_FALSE(board.el("LblMje").visible());
    EXPECT_TRUE(running(board).isEmpty());
    EXPECT_TRUE(heard().isEmpty());
}

TEST_F(Engine, TheTurnBackCoversOnlyTheFirstFaceUpInTheBoardsOrder) {
    MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
    // Order Perro1, Perro2, Loro1, Loro2, Pajaro1, Pajaro2: of Loro1, Perro2 and Pajaro2, Perro2 comes first.
    for (const char* face : {"ImgLoro1", "ImgPerro2", "ImgPajaro2"}) board.el(face).setVisible(true);
    for (const char* cover : {"PicTapaLoro1", "PicTapaPerro2", "PicTapaPajaro2"}) board.el(cover).setVisible(false);
    board.TaparImagenVisible();
    EXPECT_EQ(cards(board), "UCCUCC");
    board.TaparImagenVisible();
    EXPECT_EQ(cards(board), "CCCUCC");
    board.TaparImagenVisible();
    board.TaparImagenVisible(); // nothing left face up: no change
    EXPECT_EQ(cards(board), "CCCCCC");
}

// A restart in the middle of a turn stops its pair timer, whatever the board: the timer never fires on the
// fresh board.
TEST_F(Engine, RestartStopsAPendingPairTimerOnEveryBoard) {
    for (const memory::BoardLevel& level : memory_tests::boards()) {
        SCOPED_TRACE(level.window.toStdString());
        MemoryBoard& board = shown<MemoryBoard>(level.window);
        const QString fresh(level.cardCount(), 'C');
        for (int second : {2, 3}) { // card 2 pairs with card 1, card 3 does not
            clickCard(board, 1);
            clickCard(board, second);
            ASSERT_EQ(running(board).size(), 1);
            EXPECT_EQ(running(board).front(), second == 2 ? level.matchTimer(2) : level.mismatchTimer(3));
            clickButton(board, "CmdVolver");
            EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav ClickVolver.wav");
            EXPECT_EQ(cards(board), fresh);
            EXPECT_EQ(board.el("TxtCantidad").text(), "0");
            EXPECT_EQ(board.Parar, 0);
            EXPECT_EQ(board.Cuenta, 0);
            EXPECT_TRUE(running(board).isEmpty());
            wait(5000);
            EXPECT_TRUE(heard().isEmpty());
            EXPECT_EQ(cards(board), fresh);
        }
        clickButton(board, "CmdSalir");
    }
}

TEST_F(Engine, RestartWithOneCardUpOrAfterTheEnd) {
    MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
    clickCard(board, 5);
    clickButton(board, "CmdVolver");
    EXPECT_EQ(cards(board), "CCCCCC");
    clickCard(board, 1); // a first card, not compared with the card turned before the restart
    EXPECT_EQ(board.Cuenta, 1);
    EXPECT_EQ(board.Img1, "Loro");
    EXPECT_EQ(board.el("TxtCantidad").text(), " 1");

    for (int c : {2, 3, 4, 5, 6}) {
        clickCard(board, c);
        if (c % 2 == 0) wait(800);
    }
    ASSERT_TRUE(board.el("LblMje").visible());
    heard();
    clickButton(board, "CmdVolver");
    EXPECT_EQ(heard().join(' '), "ClickVolver.wav");
    EXPECT_FALSE(board.el("LblMje").visible());
    EXPECT_EQ(cards(board), "CCCCCC");
    EXPECT_EQ(board.el("TxtCantidad").text(), "0");
}

TEST_F(Engine, ClosingWhileAPairIsShownLeavesNoLateSound) {
    MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
    clickCard(board, 1);
    clickCard(board, 2);
    clickButton(board, "CmdSalir");
    EXPECT_FALSE(board.isLoaded());
    EXPECT_EQ(board.Parar, 1); // the variables live on; the load routine resets them
    wait(5000);
    EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav ClickSalir.wav");
    shown<MemoryBoard>("MemoriceAnimales1al3");
    EXPECT_EQ(board.Parar, 0);
    EXPECT_EQ(cards(board), "CCCCCC");
    wait(5000);
    EXPECT_TRUE(heard().isEmpty());
}

// With a dozen boards open, the face a click turns up is on screen before its sound starts, and the boards that did
// not change are not drawn again meanwhile.
TEST_F(Engine, WithManyBoardsOpenAFaceIsOnScreenBeforeItsSoundAndOnlyItsBoardIsDrawn) {
    const QStringList names = ui::designsOfEngine(QStringLiteral("Memory")).mid(0, 12);
    for (const QString& name : names) shown<MemoryBoard>(name);
    MemoryBoard& board = shown<MemoryBoard>(names[5]); // from the middle of the stack to the front
    ui::FormWindow* w = board.hWnd();
    const QRect face = ui::pixelRect(board.el(board.level().face(1)));
    const QRect card(inWindow(board, face.topLeft()), face.size());
    const auto onScreen = [&] { return testing_support::screenImageOf(w).copy(card); };

    struct PaintsElsewhere : QObject {
        QWidget* window = nullptr;
        int count = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && static_cast<QWidget*>(o)->window() != window) ++count;
            return false;
        }
    } elsewhere;
    elsewhere.window = w;
    const QImage covered = onScreen();
    QImage during;
    int paintsElsewhereBeforeTheSound = -1;
    sound.during = [&](const QString&) {
        during = onScreen();
        paintsElsewhereBeforeTheSound = elsewhere.count;
    };
    QCoreApplication::instance()->installEventFilter(&elsewhere);
    clickCard(board, 1);
    QCoreApplication::instance()->removeEventFilter(&elsewhere);
    sound.during = nullptr;
    EXPECT_EQ(heard(), Sounds{"Gups.wav"});
    EXPECT_EQ(cards(board).left(2), "UC");
    EXPECT_FALSE(during == covered) << "the cover was still on screen while the sound played";
    EXPECT_TRUE(during == onScreen()) << "the face was not on screen while the sound played";
    EXPECT_EQ(paintsElsewhereBeforeTheSound, 0);
}

// A child taps a chain button, then a card or a button of the same board while the click sound still plays: the
// board has closed by the time the taps are taken from the queue. They belong to no open window and are dropped;
// nothing the old window's widgets can reach has been freed meanwhile.
TEST_F(Engine, TapsQueuedWhileTheBoardClosesAreDropped) {
    struct Case {
        const char* closer;
        const char* tapped;
    };
    for (const Case& c : {Case{"CmdAvanzar", "PicTapaLoro1"}, Case{"CmdSalir", "PicTapaPerro2"},
                          Case{"CmdAvanzar", "CmdVolver"}, Case{"CmdSalir", "LblTitulo"}}) {
        MemoryBoard& board = shown<MemoryBoard>("MemoriceAnimales1al3");
        ui::FormWindow* w = board.hWnd();
        QWindow* handle = w->windowHandle();
        const QPoint at = inWindow(board, centreOf(board, c.tapped));
        bool tapped = false;
        sound.during = [&](const QString&) {
            if (std::exchange(tapped, true)) return;
            for (auto buttons : {Qt::MouseButtons(Qt::LeftButton), Qt::MouseButtons()})
                QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    handle, QPointF(at), QPointF(handle->mapToGlobal(at)), buttons, Qt::LeftButton,
                    buttons ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        };
        // As in the program's own loop, the queued input comes before the closed window's deferred deletion.
        QTest::mouseClick(board.el(c.closer).widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        settle();
        sound.during = nullptr;
        EXPECT_FALSE(board.isLoaded()) << c.closer << " then " << c.tapped;
        EXPECT_EQ(heard().size(), 1u) << c.closer << " then " << c.tapped; // the closing click alone
        forms().byName("MemoriceAnimalesI1al3").UnloadMe();
        settle();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Every board played as a child would: one failed turn for each mismatch period of the board, a restart, then every
// pair found in card order, each removed when its second card's match period has run.

TEST_F(Engine, EveryBoardFailsAndFindsItsPairsOnItsOwnPeriodsAndEnds) {
    for (const memory::BoardLevel& level : memory_tests::boards()) {
        SCOPED_TRACE(level.window.toStdString());
        MemoryBoard& board = shown<MemoryBoard>(level.window);
        const int n = level.cardCount();
        const ui::WindowDesign& design = board.design();
        auto period = [&](const QString& timer) { return design.find(timer)->interval; };
        const QString fresh(n, 'C');

        // A failed turn whose second card is the first card with each distinct mismatch period.
        QSet<int> periods;
        for (int second = 2; second <= n; ++second) {
            const int ms = period(level.mismatchTimer(second));
            if (periods.contains(ms)) continue;
            periods.insert(ms);
            const int first = level.key(1) != level.key(second) ? 1 : 3;
            clickCard(board, first);
            clickCard(board, second);
            EXPECT_EQ(running(board), QStringList{level.mismatchTimer(second)});
            wait(ms - 1);
            EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav") << second;
            wait(1);
            EXPECT_EQ(heard().join(' '), "Clic.wav") << second;
            EXPECT_EQ(cards(board), fresh);
            EXPECT_EQ(board.Parar, 0);
        }
        clickButton(board, "CmdVolver");
        EXPECT_EQ(heard().join(' '), "ClickVolver.wav");

        for (int c = 1; c < n; c += 2) {
            clickCard(board, c);
            clickCard(board, c + 1);
            const int ms = period(level.matchTimer(c + 1));
            wait(ms - 1);
            EXPECT_EQ(cards(board).mid(c - 1, 2), "UU") << c;
            wait(1);
            EXPECT_EQ(cards(board).mid(c - 1, 2), "FF") << c;
            Sounds expected{"Gups.wav", "Gups.wav", "Pingg.wav"};
            if (c + 1 == n) expected << testing_support::spelledInSonido(level.endSound);
            EXPECT_EQ(heard(), expected) << c;
        }
        EXPECT_EQ(cards(board), QString(n, 'F'));
        EXPECT_EQ(board.el("TxtCantidad").text(), QStringLiteral(" %1").arg(n));
        EXPECT_TRUE(board.el("LblMje").visible());
        EXPECT_EQ(board.el("LblMje").caption(), n <= 12 ? "Muy Bien" : "Excelente");
        EXPECT_TRUE(running(board).isEmpty());
        clickButton(board, "CmdSalir");
    }
}

// The card turned second decides how long a turn stays up: its own match or mismatch period, where a board's cards
// differ (the swapped "Durazno" and "Kiwi" cards of the 24-card boards, the last pair of the four-pair boards) or
// where the whole board waits longer.
TEST_F(Engine, TheCardTurnedSecondDecidesThePeriod) {
    struct Turn {
        const char* window;
        int first, second;
        int ms;
        const char* sound;
    };
    const Turn turns[] = {
        {"MemoriceFrutas1al12", 5, 23, 600, "Clic.wav"},   // an apple, then a kiwi
        {"MemoriceFrutas1al12", 23, 5, 800, "Clic.wav"},   // a kiwi, then an apple
        {"MemoriceFrutas1al12", 21, 22, 800, "Pingg.wav"}, // the peaches
        {"MemoriceFrutas1al12", 2, 1, 600, "Pingg.wav"},   // the strawberries
        {"MemoriceNumeros1al12", 3, 24, 600, "Clic.wav"},    {"MemoriceNumeros1al12", 24, 23, 800, "Pingg.wav"},
        {"MemoriceNumeros1al10", 1, 3, 1000, "Clic.wav"},    {"MemoriceNumeros1al10", 4, 3, 1000, "Pingg.wav"},
        {"MemoriceTransportes1al4", 1, 7, 800, "Clic.wav"},  {"MemoriceTransportes1al4", 7, 1, 1000, "Clic.wav"},
        {"MemoriceTransportes1al4", 8, 7, 500, "Pingg.wav"}, {"MemoriceTransportes1al6", 3, 4, 1000, "Pingg.wav"},
        {"MemoriceAnimales1al6", 1, 3, 800, "Clic.wav"},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.window) + " " + std::to_string(t.first) + " then " + std::to_string(t.second));
        MemoryBoard& board = shown<MemoryBoard>(t.window);
        clickCard(board, t.first);
        clickCard(board, t.second);
        wait(t.ms - 1);
        EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav");
        wait(1);
        EXPECT_EQ(heard().join(' '), t.sound);
        EXPECT_EQ(board.Parar, 0);
        clickButton(board, "CmdSalir");
    }
}

// Every item of the "Memorice" menu and every picture button of MenuMemorice is enabled and opens its board: the
// menu with its title literal and the subtitle, the button with the board's design caption.
TEST_F(Engine, EveryWayIntoTheMemoryGameOpensItsBoard) {
    int items = 0, buttons = 0;
    for (const char* menu : {"MenuProyecto", "MenuMemorice"}) {
        ui::Form& form = shown(menu);
        for (const auto& e : ui::designOf(menu).elements) {
            if (!e.opens.startsWith("Memorice")) continue;
            SCOPED_TRACE(e.name.toStdString());
            form.dispatch(e.name, ui::Event::Click);
            settle();
            ui::Form& board = forms().byName(e.opens);
            EXPECT_TRUE(board.isShown());
            EXPECT_TRUE(ui::designsOfEngine("Memory").contains(e.opens));
            if (e.kind == ui::Kind::Menu) {
                ++items;
                EXPECT_EQ(board.caption(), e.title + "Aprender  en  Forma  Entretenida ");
            } else {
                ++buttons;
                EXPECT_EQ(board.caption(), ui::designOf(e.opens).caption);
            }
            board.UnloadMe();
            settle();
        }
    }
    EXPECT_EQ(items, 38);
    EXPECT_EQ(buttons, 7);
}

// ---------------------------------------------------------------------------------------------------------------
// The letter-case switch of the vowel boards. Cards 1 and 2 are the A, cards 3 and 4 the E.

class LetterCase : public BoardTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Which holder each face shows, card by card: M capital, m small letter, ? another picture.
    static QString letters(MemoryBoard& board) {
        QString out;
        for (int c = 1; c <= board.level().cardCount(); ++c) {
            const ui::Picture& face = board.el(board.level().face(c)).picture();
            QChar mark = '?';
            for (const memory::LetterHolders& h : board.level().letters)
                if (h.key == board.level().key(c))
                    mark = face == board.el(h.upper).picture() ? 'M' : face == board.el(h.lower).picture() ? 'm' : '?';
            out += mark;
        }
        return out;
    }
    static QString rest(MemoryBoard& board, const char* first, QChar fill) {
        const QString head = QString::fromLatin1(first);
        return head + QString(board.level().cardCount() - head.size(), fill);
    }
};

TEST_P(LetterCase, SwitchesEveryFaceToSmallLettersAtAnyMomentAndALoadBringsTheCapitalsBack) {
    MemoryBoard& board = shown<MemoryBoard>(GetParam());
    const int n = board.level().cardCount();
    EXPECT_EQ(letters(board), QString(n, 'M'));
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOff);

    // With one card up: its letter changes in place and the turn goes on.
    clickCard(board, 1);
    heard();
    clickButton(board, "CmdCambiarMinus");
    EXPECT_EQ(heard().join(' '), "ClickVolver.wav");
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOn);
    EXPECT_EQ(letters(board), QString(n, 'm'));
    EXPECT_EQ(cards(board), rest(board, "U", 'C'));
    EXPECT_EQ(board.Cuenta, 1);
    EXPECT_EQ(board.Parar, 0);

    // With a pair shown: nothing else changes; pairs are still judged by their keys.
    clickCard(board, 2);
    heard();
    clickButton(board, "CmdCambiarMinus");
    EXPECT_EQ(heard().join(' '), "ClickVolver.wav");
    EXPECT_EQ(letters(board), QString(n, 'm'));
    EXPECT_EQ(cards(board), rest(board, "UU", 'C'));
    EXPECT_EQ(board.el("TxtCantidad").text(), " 2");
    EXPECT_EQ(board.Parar, 1);
    EXPECT_EQ(running(board).join(' '), "Timer3");
    wait(board.design().find("Timer3")->interval);
    EXPECT_EQ(heard().join(' '), "Pingg.wav");
    EXPECT_EQ(cards(board), rest(board, "FF", 'C'));

    clickCard(board, 4);
    clickCard(board, 3);
    EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav");
    EXPECT_EQ(running(board).join(' '), "Timer5");

    clickButton(board, "CmdVolver");
    EXPECT_EQ(letters(board), QString(n, 'M'));
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOff);
    EXPECT_EQ(cards(board), QString(n, 'C'));
    EXPECT_TRUE(running(board).isEmpty());
}

TEST_P(LetterCase, AfterTheEndOnlyTheButtonChangesVisibly) {
    MemoryBoard& board = shown<MemoryBoard>(GetParam());
    const int n = board.level().cardCount();
    for (int c = 1; c <= n; ++c) {
        clickCard(board, c);
        if (c % 2 == 0) wait(board.design().find(board.level().matchTimer(c))->interval);
    }
    ASSERT_TRUE(board.el("LblMje").visible());
    clickButton(board, "CmdCambiarMinus");
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOn);
    EXPECT_EQ(cards(board), QString(n, 'F'));
    EXPECT_TRUE(board.el("LblMje").visible());
    EXPECT_EQ(board.el("TxtCantidad").text(), QStringLiteral(" %1").arg(n));
    EXPECT_FALSE(board.el("CmdAvanzar").visible());
}

INSTANTIATE_TEST_SUITE_P(Memory, LetterCase,
                         ::testing::Values("MemoriceVocales1al3", "MemoriceVocales1al4", "MemoriceVocales1al5"));

// The four-pair vowel board designs its faces with the small letters and opens with the capitals all the same; its
// one unstretched face keeps the letter picture's own size in both cases.
TEST_F(Engine, TheFourPairVowelsOpenWithCapitalsAndTheirUnstretchedFaceKeepsItsSize) {
    const ui::WindowDesign& design = ui::designOf("MemoriceVocales1al4");
    EXPECT_EQ(design.find("ImgA1")->picture->file, design.find("ImgAMin")->picture->file);
    MemoryBoard& board = shown<MemoryBoard>("MemoriceVocales1al4");
    for (const char* face : {"ImgA1", "ImgE2", "ImgI2", "ImgO1"})
        EXPECT_EQ(board.el(face).picture(), board.el(QString(face).chopped(1) + "May").picture()) << face;
    auto size = [&] { return QSize(board.el("ImgI2").widthTwips(), board.el("ImgI2").heightTwips()); };
    EXPECT_EQ(size(), QSize(2265, 2325));
    clickCard(board, 6); // ImgI2
    EXPECT_EQ(size(), QSize(2265, 2325));
    clickButton(board, "CmdCambiarMinus");
    EXPECT_EQ(board.el("ImgI2").picture(), board.el("ImgIMin").picture());
    EXPECT_EQ(size(), QSize(2265, 2325));
    EXPECT_EQ(board.el("ImgA1").widthTwips(), 2355);
}

// ---------------------------------------------------------------------------------------------------------------
// Departures from the common course of a board, each on a board of the program and on a board of the tests
// (PruebaMemorice: cards 1 Uva1, 2 Uva2, 3 Piña1, 4 Piña2; match 600 ms, mismatch 800 ms; "Excelente" at the end; a
// hidden letter-case button without letter pictures; card 2 checks the end early).

class OnBothBoards : public BoardTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        static bool rootAdded = false;
        if (!rootAdded) {
            ui::addDesignRoot(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QStringLiteral("/tests/memory/designs"));
            rootAdded = true;
        }
        forms().add("PruebaMemorice", [] { return std::make_unique<MemoryBoard>("PruebaMemorice"); });
    }
};

// The large boards, and the board of the tests, also check the end when the click on card 2 completes its pair:
// when that pair is the last, the end comes at once, with both faces up, and again when its match timer removes
// them. Card 2 completing a pair that is not the last, or card 1 turned second, ends nothing early. On both boards
// every pair goes 600 ms after its second card.
class EndCheckOnCardTwo : public OnBothBoards {};

TEST_P(EndCheckOnCardTwo, CardTwoCompletingTheLastPairEndsTheBoardBeforeAndAfterItsMatchTimer) {
    MemoryBoard& board = shown<MemoryBoard>(GetParam());
    const int n = board.level().cardCount();
    clickCard(board, 1);
    clickCard(board, 2); // not the last pair: the early check finds covers left
    EXPECT_EQ(heard().join(' '), "Gups.wav Gups.wav");
    EXPECT_FALSE(board.el("LblMje").visible());
    wait(600);
    EXPECT_EQ(heard().join(' '), "Pingg.wav");
    // The other pairs end the board as usual, on the match timer of the last.
    Sounds rest;
    for (int c = 3; c < n; c += 2) {
        clickCard(board, c);
        clickCard(board, c + 1);
        wait(600);
        rest += Sounds{"Gups.wav", "Gups.wav", "Pingg.wav"};
    }
    EXPECT_EQ(heard(), rest + Sounds{"Excelente.wav"});
    EXPECT_EQ(cards(board), QString(n, 'F'));

    for (bool cardTwoSecond : {true, false}) {
        SCOPED_TRACE(cardTwoSecond);
        clickButton(board, "CmdVolver");
        for (int c = 3; c < n; c += 2) {
            clickCard(board, c);
            clickCard(board, c + 1);
            wait(600);
        }
        heard();
        clickCard(board, cardTwoSecond ? 1 : 2);
        clickCard(board, cardTwoSecond ? 2 : 1);
        EXPECT_EQ(heard().join(' '), cardTwoSecond ? "Gups.wav Gups.wav Excelente.wav" : "Gups.wav Gups.wav");
        EXPECT_EQ(board.el("LblMje").visible(), cardTwoSecond);
        EXPECT_EQ(cards(board), "UU" + QString(n - 2, 'F'));
        EXPECT_EQ(board.Cuenta, 0);
        EXPECT_EQ(board.Parar, 1);
        wait(600);
        EXPECT_EQ(heard().join(' '), "Pingg.wav Excelente.wav");
        EXPECT_TRUE(board.el("LblMje").visible());
        EXPECT_EQ(cards(board), QString(n, 'F'));
        EXPECT_EQ(board.el("TxtCantidad").text(), QStringLiteral(" %1").arg(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Memory, EndCheckOnCardTwo, ::testing::Values("MemoriceAnimales1al8", "PruebaMemorice"));

// A board without letters may carry the switch hidden (the five-pair boards do): designed on, painted off by every
// load, and its click, which no child can reach, only plays and recolours.
class HiddenSwitch : public OnBothBoards {};

TEST_P(HiddenSwitch, IsPaintedOffByEveryLoadAndItsClickOnlyRecolours) {
    EXPECT_EQ(ui::designOf(GetParam()).find("CmdCambiarMinus")->backColor, kit::kSwitchOn);
    MemoryBoard& board = shown<MemoryBoard>(GetParam());
    EXPECT_FALSE(board.el("CmdCambiarMinus").visible());
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOff);
    std::vector<ui::Picture> faces;
    for (int c = 1; c <= board.level().cardCount(); ++c) faces.push_back(board.el(board.level().face(c)).picture());
    board.dispatch("CmdCambiarMinus", ui::Event::Click);
    EXPECT_EQ(heard().join(' '), "ClickVolver.wav");
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOn);
    EXPECT_FALSE(board.el("CmdCambiarMinus").visible());
    for (int c = 1; c <= board.level().cardCount(); ++c)
        EXPECT_EQ(board.el(board.level().face(c)).picture(), faces[c - 1]) << c;
    clickButton(board, "CmdVolver");
    EXPECT_EQ(board.el("CmdCambiarMinus").backColor(), kit::kSwitchOff);
}

INSTANTIATE_TEST_SUITE_P(Memory, HiddenSwitch, ::testing::Values("MemoriceFrutas1al5", "PruebaMemorice"));

} // namespace
