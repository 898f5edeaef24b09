// SPDX-License-Identifier: GPL-2.0-or-later
// Playing the pattern series: every drop of every window judged by picture identity with its sounds and ticks,
// the end sound, "Serie 2" and the restart, the level buttons, the drag itself with the mouse, and the ways in
// from the menus.
#include "tests/patterns/PatternFixture.h"

#include "shell/MenuProyecto.h"
#include "ui/Units.h"

using namespace pattern_tests;
using kit::Place;

namespace {

Place placeOf(const ui::Control& c) { return {c.left(), c.top()}; }

// Every draggable element on every gap, in both series of every window: accepted exactly when it is the gap's
// answer option in the active series. A wrong drop changes nothing; a right one fills the gap and shows its tick
// before its sound, and the fourth is followed by the end sound, again at every right drop once the row is full.
TEST_F(Patterns, EachGapTakesItsAnswerOptionAloneInEachSeries) {
    for (const QString& name : patternWindows()) {
        SCOPED_TRACE(name.toStdString());
        patterns::PatternWindow& f = shown<patterns::PatternWindow>(name);
        const patterns::PatternLevel& l = f.level();
        QStringList draggable = patterns::kOptions + patterns::kModelCells;
        if (!l.extraCell.isEmpty()) draggable << l.extraCell;
        for (int series = 0; series < 2; ++series) {
            SCOPED_TRACE(series + 1);
            if (series == 1) f.dispatch("SerieII", ui::Event::Click);
            heard();
            ASSERT_EQ(f.secondSeries(), series == 1);
            std::map<QString, Place> places;
            for (const QString& e : draggable) places[e] = placeOf(f.el(e));

            Sounds expected;
            for (int k = 0; k < 4; ++k) {
                const QString gap = patterns::kGaps[k];
                const QString answer = l.answers[series][k];
                for (const QString& source : draggable) {
                    if (source == answer) continue;
                    f.dispatchDrop(gap, f.el(source));
                    expected << "Oou.wav";
                    EXPECT_TRUE(f.el(gap).picture().isEmpty()) << gap.toStdString() << " " << source.toStdString();
                    EXPECT_FALSE(f.el(firstStroke(k)).visible() || f.el(secondStroke(k)).visible());
                }
                f.dispatchDrop(gap, f.el("Label3")); // not a picture box: not judged at all
            }
            for (int k = 0; k < 4; ++k) {
                const QString answer = l.answers[series][k];
                bool tickDuringSound = false;
                sound.during = [&](const QString& file) {
                    if (file == "Gups.wav")
                        tickDuringSound = f.el(firstStroke(k)).visible() && f.el(secondStroke(k)).visible();
                };
                f.dispatchDrop(patterns::kGaps[k], f.el(answer));
                sound.during = nullptr;
                expected << "Gups.wav";
                if (k == 3) expected << spelledInSonido(l.endSound);
                EXPECT_TRUE(tickDuringSound) << k;
                EXPECT_EQ(f.el(patterns::kGaps[k]).picture(), f.el(answer).picture()) << k;
            }
            // With the row full: a wrong drop on a filled gap leaves it; a right one is heard, then the end again.
            const QString wrong = l.answers[series][0] == "Pic2" ? "Pic3" : "Pic2";
            f.dispatchDrop("Pic11", f.el(wrong));
            f.dispatchDrop("Pic11", f.el(l.answers[series][0]));
            expected += Sounds{"Oou.wav", "Gups.wav", spelledInSonido(l.endSound)};
            EXPECT_EQ(f.el("Pic11").picture(), f.el(l.answers[series][0]).picture());
            EXPECT_EQ(heard(), expected);
            // Nothing that was dragged moved or went away.
            for (const QString& e : draggable) {
                EXPECT_EQ(placeOf(f.el(e)), places[e]) << e.toStdString();
                EXPECT_EQ(f.el(e).visible(), e != l.extraCell || series == 1) << e.toStdString();
            }
        }

        // The level buttons exist where the chain goes on; "Avanzar" shows the next level and closes this one.
        EXPECT_EQ(f.hasHandler("CmdAvanzar", ui::Event::Click), l.level < 6);
        EXPECT_EQ(f.hasHandler("CmdRetroceder", ui::Event::Click), l.level > 1);
        if (l.level < 6) {
            f.dispatch("CmdAvanzar", ui::Event::Click);
            settle();
            EXPECT_FALSE(f.isLoaded());
            ui::Form& next = forms().byName(f.design().next);
            EXPECT_TRUE(next.isShown());
            EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
            next.UnloadMe();
        } else {
            f.UnloadMe();
        }
        settle();
    }
}

// Where a series puts the options and the model cells: the row of options (top 1200) and the model row (top 4080)
// from left to right, as "Pic4 Pic2 Pic3 Pic1"; "Pic8+Pic10" for two cells on one place.
using Places = std::map<QString, Place>;
Places layout(const char* options, const char* model) {
    Places out;
    const auto row = [&out](const char* cells, std::initializer_list<int> lefts, int top) {
        const QStringList names = QString::fromLatin1(cells).split(' ');
        EXPECT_EQ(names.size(), static_cast<qsizetype>(lefts.size())) << cells;
        auto left = lefts.begin();
        for (const QString& place : names) {
            for (const QString& name : place.split('+')) out[name] = {*left, top};
            ++left;
        }
    };
    row(options, {3480, 4680, 5880, 7080}, 1200);
    row(model, {1080, 2280, 3480, 4680}, 4080);
    return out;
}

// "Serie 2" from a half-played series 1, pressed twice, then the restart: in a level-1 window, whose second series
// uncovers its extra cell, and in a level-6 window, which moves every option and model cell.
TEST_F(Patterns, SerieDosAndTheRestartSwitchPlacesAndAnswers) {
    const struct {
        const char* window;
        Places series1, series2;
        int gap;         // a gap whose answer differs between the series
        QString answer1; // its answer in series 1, refused in series 2
        QString answer2; // its answer in series 2, refused in series 1
    } cases[] = {
        {"IdentificarPatronesNumerosVI", layout("Pic4 Pic2 Pic3 Pic1", "Pic6 Pic7 Pic8+Pic10 Pic9"),
         layout("Pic2 Pic3 Pic1 Pic4", "Pic6 Pic7 Pic8+Pic10 Pic9"), 1, "Pic4", "Pic1"},
        {"IdentificarPatronesFrutasI", layout("Pic4 Pic2 Pic3 Pic1", "Pic6 Pic7 Pic8 Pic9"),
         layout("Pic3 Pic2 Pic1 Pic4", "Pic9 Pic8 Pic7 Pic6"), 0, "Pic3", "Pic4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        patterns::PatternWindow& f = shown<patterns::PatternWindow>(QString::fromLatin1(c.window));
        const QString caption = f.caption();
        const QString gap = patterns::kGaps[c.gap];
        const bool extra = !f.level().extraCell.isEmpty();
        const auto expectSeries = [&](int series, const Places& places) {
            EXPECT_EQ(f.secondSeries(), series == 2);
            EXPECT_EQ(f.el("SerieII").backColor(), series == 2 ? 0x00FFC0C0u : 0x00FFC0FFu);
            for (const auto& [e, p] : places) EXPECT_EQ(placeOf(f.el(e)), p) << e.toStdString();
            if (extra) {
                EXPECT_EQ(f.el("Pic10").visible(), series == 2);
            }
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(f.el(patterns::kGaps[k]).picture().isEmpty()) << k;
                EXPECT_FALSE(f.el(firstStroke(k)).visible() || f.el(secondStroke(k)).visible()) << k;
            }
            for (const QString& e : patterns::kOptions + patterns::kModelCells) EXPECT_TRUE(f.el(e).visible());
            EXPECT_EQ(f.caption(), caption);
        };
        // Each series' answer on the gap, then the two answers of the other gaps, so that some ticks show.
        const auto play = [&](int series) {
            const QString right = series == 2 ? c.answer2 : c.answer1;
            const QString wrong = series == 2 ? c.answer1 : c.answer2;
            f.dispatchDrop(gap, f.el(wrong));
            f.dispatchDrop(gap, f.el(right));
            EXPECT_EQ(heard(), (Sounds{"Oou.wav", "Gups.wav"}));
            EXPECT_EQ(f.el(gap).picture(), f.el(right).picture());
            const int other = (c.gap + 1) % 4;
            f.dispatchDrop(patterns::kGaps[other], f.el(f.level().answers[series - 1][other]));
            EXPECT_EQ(heard(), Sounds{"Gups.wav"});
            EXPECT_TRUE(f.el(firstStroke(other)).visible());
        };

        expectSeries(1, c.series1);
        play(1);
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(f.el("SerieII").widget(), Qt::LeftButton);
            settle();
            EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
            expectSeries(2, c.series2);
            play(2);
        }
        QTest::mouseClick(f.el("CmdVolver").widget(), Qt::LeftButton);
        settle();
        EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
        expectSeries(1, c.series1);
        play(1);
        f.UnloadMe();
        settle();
    }
}

// Real drags with the mouse in series 2 of level 1: a press on cell 3 takes the extra cell lying in front there;
// released on an option, a model cell, a button or the title, a drag does nothing; released on a gap it is judged.
TEST_F(Patterns, MouseDragsStartAtTheFrontCellAndReachOnlyTheGaps) {
    patterns::PatternWindow& f = shown<patterns::PatternWindow>("IdentificarPatronesFigurasVI");
    QTest::mouseClick(f.el("SerieII").widget(), Qt::LeftButton);
    settle();
    heard();
    ui::Canvas* canvas = f.hWnd()->canvas();
    QWindow* w = f.hWnd()->windowHandle();

    const QPoint cell3 = centreOf(f, "Pic8");
    ASSERT_EQ(cell3, centreOf(f, "Pic10"));
    QTest::mousePress(w, Qt::LeftButton, {}, inWindow(f, cell3));
    QTest::mouseMove(w, inWindow(f, centreOf(f, "Pic11")));
    ASSERT_TRUE(canvas->dragging());
    EXPECT_EQ(canvas->drag()->source, "Pic10");
    QTest::mouseRelease(w, Qt::LeftButton, {}, inWindow(f, centreOf(f, "Pic11")));
    settle();
    // Pic10 shows the circle that Pic11 expects, but as a picture of its own.
    EXPECT_EQ(heard(), Sounds{"Oou.wav"});
    EXPECT_TRUE(f.el("Pic11").picture().isEmpty());

    for (const char* target : {"Pic2", "Pic4", "Pic6", "Pic9", "Pic10", "SerieII", "CmdVolver", "Label3"}) {
        drag(f, centreOf(f, "Pic1"), centreOf(f, target));
        EXPECT_TRUE(heard().empty()) << target;
        EXPECT_FALSE(canvas->dragging()) << target;
        EXPECT_EQ(placeOf(f.el("Pic1")), (Place{5880, 1200})) << target;
        EXPECT_EQ(f.el("SerieII").backColor(), 0x00FFC0C0u) << target;
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(f.el(patterns::kGaps[k]).picture().isEmpty());

    drag(f, centreOf(f, "Pic1"), centreOf(f, "Pic12"));
    EXPECT_EQ(heard(), Sounds{"Gups.wav"});
    EXPECT_EQ(f.el("Pic12").picture(), f.el("Pic1").picture());
    // The tick is drawn in dark blue: the middle of its long stroke.
    const ui::ElementDesign& stroke = f.el("Lin22").design();
    const QPoint middle(ui::twipsToPixels((stroke.x1 + stroke.x2) / 2), ui::twipsToPixels((stroke.y1 + stroke.y2) / 2));
    EXPECT_EQ(testing_support::pixelOf(canvas, middle), QColor(0, 0, 0xC0));
}

// Every item of the game menu opens its window under the item's title, level I being the window named ...VI; the
// three buttons of the category window open the level-1 windows under their design captions.
TEST_F(Patterns, TheMenuItemsAndCategoryButtonsOpenTheirLevels) {
    auto& menu = shown<shell::MenuProyecto>("MenuProyecto");
    int items = 0;
    for (const auto& c : menu.controls()) {
        const ui::ElementDesign& e = c->design();
        if (e.kind != ui::Kind::Menu || !e.opens.startsWith("IdentificarPatrones")) continue;
        SCOPED_TRACE(e.name.toStdString());
        ++items;
        menu.dispatch(e.name, ui::Event::Click);
        auto& game = pattern(e.opens);
        EXPECT_TRUE(game.isShown());
        EXPECT_EQ(game.caption(), e.title + "Aprender  en  Forma  Entretenida ");
        // "Patrones de Figuras I" .. "VI": the level the item names is the window's level.
        static const QStringList numerals{"I", "II", "III", "IV", "V", "VI"};
        EXPECT_EQ(numerals.indexOf(e.caption.section(' ', -1)) + 1, game.level().level);
        EXPECT_TRUE(e.caption.contains(game.level().theme == "Numeros" ? "Números" : game.level().theme));
        game.UnloadMe();
        settle();
    }
    EXPECT_EQ(items, 18);
    EXPECT_TRUE(heard().empty());

    ui::Form& category = shown("MenuIdentificarPatrones");
    for (const char* theme : {"Figuras", "Frutas", "Numeros"}) {
        const QString button = QStringLiteral("BtnIdentificarPatrones") + QLatin1String(theme);
        QTest::mouseClick(category.el(button).widget(), Qt::LeftButton);
        settle();
        auto& game = pattern(QStringLiteral("IdentificarPatrones%1VI").arg(QLatin1String(theme)));
        EXPECT_TRUE(game.isShown());
        EXPECT_EQ(game.level().level, 1);
        EXPECT_EQ(game.caption(), game.design().caption);
    }
    EXPECT_EQ(heard(), (Sounds{"ClickPen.wav", "ClickPen.wav", "ClickPen.wav"}));
}

} // namespace
