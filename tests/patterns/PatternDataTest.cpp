// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of the pattern series, as rules that hold for every window: the screen all eighteen share, the
// ticks over their gaps, places that each series fills once, and a row that repeats. Rows typed straight from the
// levels as they are meant to be catch a slip that the rules let through.
#include "tests/patterns/PatternFixture.h"

#include <map>

using namespace pattern_tests;
using kit::Place;

namespace {

using testing_support::element;

// The theme and level a window's name gives: the name ending in VI is level 1, the one ending in I level 6.
struct Named {
    QString theme;
    int level = 0;
};
// Takes the remainder after the "IdentificarPatrones" prefix and tries each theme in turn. The
// text left after the theme must be exactly one numeral key: for "IdentificarPatronesFrutasIV" the
// rest is "FrutasIV", giving theme Frutas and "IV", so level 4. The lookup is exact, so "VI" is
// never read as "V" or as "I".
Named namedBy(const QString& window) {
    static const std::map<QString, int> levels{{"VI", 1}, {"II", 2}, {"III", 3}, {"IV", 4}, {"V", 5}, {"I", 6}};
    const QString rest = window.mid(QStringLiteral("IdentificarPatrones").size());
    for (const char* theme : {"Figuras", "Frutas", "Numeros"}) {
        if (!rest.startsWith(QLatin1String(theme))) continue;
        const auto it = levels.find(rest.mid(static_cast<int>(strlen(theme))));
        if (it != levels.end()) return {QString::fromLatin1(theme), it->second};
    }
    // A name with no known theme, or with a numeral outside the map, gives an empty theme and
    // level 0, which the level and theme assertions then reject.
    return {};
}
// The inverse of namedBy for levels 1 to 6. Index 0 of the numerals is unused, and level 1 maps
// back to "VI": windowOf("Frutas", 1) is "IdentificarPatronesFrutasVI".
QString windowOf(const QString& theme, int level) {
    static const char* numerals[] = {"", "VI", "II", "III", "IV", "V", "I"};
    return QStringLiteral("IdentificarPatrones") + theme + QLatin1String(numerals[level]);
}

// Adds nothing to ProgramData; it only gives the tests below their own fixture name.
class PatternData : public testing_support::ProgramData {};

TEST_F(PatternData, EveryWindowHasTheCommonScreen) {
    const QStringList windows = patternWindows();
    // Three themes times six levels.
    ASSERT_EQ(windows.size(), 18);
    for (const QString& name : windows) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const patterns::PatternLevel l = patterns::patternLevel(d);
        const Named n = namedBy(name);
        ASSERT_EQ(l.theme, n.theme);
        ASSERT_EQ(l.level, n.level);
        EXPECT_TRUE(ui::Forms::instance().known(name));
        EXPECT_EQ(QSize(d.clientWidth, d.clientHeight), QSize(11445, 8880));
        EXPECT_EQ(d.backColor, 0x00C0C0FFu);
        // The windows chain within one theme: FrutasIII leads on to FrutasIV and back to FrutasII,
        // level 6 has no next and level 1 no previous.
        EXPECT_EQ(d.next, n.level < 6 ? windowOf(n.theme, n.level + 1) : QString());
        EXPECT_EQ(d.previous, n.level > 1 ? windowOf(n.theme, n.level - 1) : QString());

        const ui::ElementDesign& title = element(d, "Label3");
        EXPECT_EQ(title.caption, "Identificar Patrones");
        // Only the Numeros title is 5 units narrower and 5 shorter than the other themes' titles.
        EXPECT_EQ(QRect(title.left, title.top, title.width, title.height),
                  n.theme == "Numeros" ? QRect(2040, 240, 7450, 730) : QRect(2040, 240, 7455, 735));

        // Options and model cells: draggable boxes sized to their 63 x 86 pictures.
        QStringList draggable = patterns::kOptions + patterns::kModelCells;
        // Level 1 also checks its extra cell with the same rules as the options and the model
        // cells.
        if (n.level == 1) draggable << "Pic10";
        for (const QString& box : draggable) {
            const ui::ElementDesign& e = element(d, box);
            EXPECT_EQ(e.kind, ui::Kind::PictureBox) << box.toStdString();
            // Options sit on the upper row at top 1200, and model cells on the lower row at top
            // 4080, the same top as the gaps.
            EXPECT_EQ(e.top, patterns::kOptions.contains(box) ? 1200 : 4080) << box.toStdString();
            EXPECT_EQ(QSize(e.width, e.height), QSize(1005, 1350)) << box.toStdString();
            EXPECT_TRUE(e.autoSize && e.dragMode == 1) << box.toStdString();
            ASSERT_TRUE(e.picture.has_value()) << box.toStdString();
            EXPECT_EQ(e.picture->format, "GIF");
            EXPECT_EQ(QSize(e.picture->width, e.picture->height), QSize(63, 86)) << box.toStdString();
        }
        // Model cells 1 to 4 stand 1200 apart: 1080, 2280, 3480, 4680.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(element(d, patterns::kModelCells[k]).left, 1080 + 1200 * k);
        // The extra cell of level 1: hidden over cell 3, in front of the model cell there.
        EXPECT_EQ(l.extraCell, n.level == 1 ? "Pic10" : "");
        // Pic10 exists in the design only at level 1, matching the extra cell the engine reports.
        EXPECT_EQ(d.find("Pic10") != nullptr, n.level == 1);
        if (n.level == 1) {
            const ui::ElementDesign& extra = element(d, "Pic10");
            EXPECT_FALSE(extra.visible);
            // 3480 is 1080 + 1200 * 2, the left of the third model cell, so the extra cell covers
            // it exactly.
            EXPECT_EQ(Place({extra.left, extra.top}), Place({3480, 4080}));
            // Compares addresses within the design's element list. An element earlier in that list
            // lies in front, the same order the row check below relies on when it takes the first
            // match for a cell.
            EXPECT_LT(&extra, &element(d, "Pic8")) << "Pic10 must lie in front of Pic8";
        }

        // Gaps, and the tick over each: two hidden dark-blue strokes of 10 pixels.
        const int shift = name == "IdentificarPatronesFrutasIV" ? -120 : 0;
        // Gaps start at 5880 and step by 1200, so they sit at 5880, 7080, 8280 and 9480. The
        // strokes follow the gap's left, moved 120 to the left only in FrutasIV.
        for (int k = 0; k < 4; ++k) {
            const ui::ElementDesign& gap = element(d, patterns::kGaps[k]);
            const int left = 5880 + 1200 * k;
            EXPECT_EQ(QRect(gap.left, gap.top, gap.width, gap.height), QRect(left, 4080, 1020, 1335));
            EXPECT_EQ(gap.backColor, 0x00C0C0FFu);
            EXPECT_FALSE(gap.picture.has_value());
            EXPECT_EQ(gap.dragMode, 0);
            const int l0 = left + shift;
            // Both strokes end at (l0 + 480, 3840), so they meet in a tick. The first rises to the
            // left to (l0 + 240, 3720) and the second rises further to the right to (l0 + 720,
            // 3120).
            const struct {
                QString name;
                QRect points;
            } strokes[] = {{firstStroke(k), QRect(QPoint(l0 + 240, 3720), QPoint(l0 + 480, 3840))},
                           {secondStroke(k), QRect(QPoint(l0 + 720, 3120), QPoint(l0 + 480, 3840))}};
            for (const auto& s : strokes) {
                const ui::ElementDesign& line = element(d, s.name);
                EXPECT_EQ(line.kind, ui::Kind::Line);
                // A QRect made from two points keeps them in the order given, so this compares x1,
                // y1, x2 and y2 exactly. That holds even for the second stroke, whose first point
                // lies right of its second.
                EXPECT_EQ(QRect(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2)), s.points) << s.name.toStdString();
                EXPECT_EQ(line.borderColor, 0x00C00000u);
                EXPECT_EQ(line.borderWidth, 10);
                EXPECT_FALSE(line.visible);
            }
        }

        // The buttons; a level button exists only where it leads somewhere.
        const struct {
            const char* name;
            const char* caption;
            QPoint at;
            ui::OleColor back;
            bool present;
        } buttons[] = {
            {"SerieII", "Serie 2", {240, 8160}, 0x00FFC0FF, true},
            {"CmdRetroceder", "Retroceder al Anterior", {1560, 8160}, 0x00FF80FF, n.level > 1},
            {"CmdAvanzar", "Avanzar al Siguiente", {2880, 8160}, 0x00FF80FF, n.level < 6},
            {"CmdVolver", "Volver a Comenzar", {9960, 7560}, 0x00FFC0FF, true},
            {"CmdSalir", "Salir", {9960, 8160}, 0x00FFC0FF, true},
        };
        for (const auto& b : buttons) {
            const ui::ElementDesign* e = d.find(b.name);
            // Fails this window at once when a button's presence differs from the level rule. An
            // absent button that is meant to be absent is skipped.
            ASSERT_EQ(e != nullptr, b.present) << b.name;
            if (!e) continue;
            EXPECT_EQ(e->kind, ui::Kind::CommandButton);
            EXPECT_EQ(e->caption, b.caption);
            // Every button, present or not by level, is 1215 by 495 at its fixed place.
            EXPECT_EQ(QRect(e->left, e->top, e->width, e->height), QRect(b.at, QSize(1215, 495))) << b.name;
            EXPECT_EQ(e->backColor, b.back) << b.name;
            EXPECT_TRUE(e->visible) << b.name;
        }
    }
}

// In each series the options stand in the four option places and the model cells in the four cells of the row,
// once each; the row of eight (what each cell shows, then the four answers) repeats a group of 2, 3 or 4.
TEST_F(PatternData, EachSeriesFillsItsPlacesOnceAndItsRowRepeats) {
    for (const QString& name : patternWindows()) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const patterns::PatternLevel l = patterns::patternLevel(d);
        // places[series][i] is where moved[i] goes in that series, so both tables must have one
        // place per moved element.
        ASSERT_EQ(l.places[0].size(), static_cast<size_t>(l.moved.size()));
        ASSERT_EQ(l.places[1].size(), static_cast<size_t>(l.moved.size()));

        // A model cell shows the picture of the option whose file it names.
        std::map<QString, QString> optionOfFile;
        // Maps each option's picture file back to the option. Two options sharing one file would
        // leave fewer than 4 entries, which the next line catches.
        for (const QString& o : patterns::kOptions) optionOfFile[element(d, o).picture->file] = o;
        ASSERT_EQ(optionOfFile.size(), 4u) << "two options show one file";

        for (int series = 0; series < 2; ++series) {
            // Numbers the series 1 and 2 in failure messages.
            SCOPED_TRACE(series + 1);
            // Starts from the design positions of every option and model cell. Each moved element
            // then takes its place for this series, so elements not moved keep their design place.
            std::map<QString, Place> at;
            for (const QString& e : patterns::kOptions + patterns::kModelCells)
                at[e] = {element(d, e).left, element(d, e).top};
            for (int i = 0; i < l.moved.size(); ++i) {
                const Place p = l.places[series][i];
                // A series only slides elements sideways; the top it gives must equal the
                // element's top in the design.
                EXPECT_EQ(p.top, element(d, l.moved[i]).top) << "a Top never changes";
                at[l.moved[i]] = p;
            }
            std::vector<int> options, cells;
            for (const QString& o : patterns::kOptions) options.push_back(at[o].left);
            for (const QString& c : patterns::kModelCells) cells.push_back(at[c].left);
            // Sorting leaves the order free but demands each place once. Two elements on one place
            // would show up as a repeated value and a missing one.
            std::sort(options.begin(), options.end());
            std::sort(cells.begin(), cells.end());
            EXPECT_EQ(options, (std::vector<int>{3480, 4680, 5880, 7080}));
            EXPECT_EQ(cells, (std::vector<int>{1080, 2280, 3480, 4680}));

            // The row: at each cell the front-most visible model cell, then the answers.
            QStringList row;
            // For each cell, walks the elements in design order and takes the first model cell
            // standing at that cell's left, which is the front-most one. In series 2 the extra
            // cell also counts, at its own design left, since no series moves it.
            for (int k = 0; k < 4; ++k) {
                QString shows;
                for (const ui::ElementDesign& e : d.elements) {
                    const bool extra = e.name == l.extraCell;
                    if (!extra && !patterns::kModelCells.contains(e.name)) continue;
                    if (extra && series == 0) continue; // hidden in series 1
                    const int left = extra ? e.left : at[e.name].left;
                    if (left != 1080 + 1200 * k) continue;
                    // A file that no option shows inserts and returns an empty name, so the check
                    // below reports the cell as showing no option.
                    shows = optionOfFile[e.picture->file];
                    break;
                }
                EXPECT_FALSE(shows.isEmpty()) << "cell " << k + 1 << " shows no option";
                row << shows;
            }
            ASSERT_EQ(l.answers[series].size(), 4);
            for (const QString& a : l.answers[series]) EXPECT_TRUE(patterns::kOptions.contains(a)) << a.toStdString();
            row << l.answers[series];
            // Finds the smallest shift at which the row of eight matches itself. A B A B A B A B
            // gives 2, A B C A B C A B gives 3, and a row with no repeat ends at 8. A row of one
            // picture throughout gives 1, which the check also refuses.
            int period = 1;
            while (period < 8) {
                bool repeats = true;
                for (int i = 0; i + period < 8; ++i) repeats = repeats && row[i] == row[i + period];
                if (repeats) break;
                ++period;
            }
            EXPECT_TRUE(period >= 2 && period <= 4) << row.join(' ').toStdString();
        }
    }
}

// Rows typed from the levels as they are meant to be, so that a slip in the source data still fails.
TEST_F(PatternData, AFewRowsAsGiven) {
    // Captions are compared exactly, trailing spaces included. The window whose name ends in VI
    // carries a caption ending in I, and the reverse. Captions are read as UTF-8 because of the
    // accented "Números".
    const struct {
        const char* window;
        const char* caption;
        const char* endSound;
    } windows[] = {
        {"IdentificarPatronesFigurasVI", "Identificar Patrones Figuras I", "Excelente.wav"},
        {"IdentificarPatronesFigurasII", "Identificar Patrones Figuras II ", "Bieen.wav"},
        {"IdentificarPatronesFigurasIII", "Identificar Patrones Figuras III ", "MuyBien.wav"},
        {"IdentificarPatronesFigurasIV", "Identificar Patrones Figuras IV ", "MuyBien.wav"},
        {"IdentificarPatronesFigurasV", "Identificar Patrones Figuras V", "Excelente.wav"},
        {"IdentificarPatronesFigurasI", "Identificar Patrones Figuras VI", "Bieen.wav"},
        {"IdentificarPatronesFrutasVI", "Identificar Patrones Frutas I", "Excelente.wav"},
        {"IdentificarPatronesFrutasII", "Identificar Patrones Frutas II", "Bieen.wav"},
        {"IdentificarPatronesFrutasIII", "Identificar Patrones Frutas III ", "Bieen.wav"},
        {"IdentificarPatronesFrutasIV", "Identificar Patrones Frutas IV", "MuyBien.wav"},
        {"IdentificarPatronesFrutasV", "Identificar Patrones Frutas V ", "MuyBien.wav"},
        {"IdentificarPatronesFrutasI", "Identificar Patrones Frutas VI", "Excelente.wav"},
        {"IdentificarPatronesNumerosVI", "Identificar Patrones Números I ", "Excelente.wav"},
        {"IdentificarPatronesNumerosII", "Identificar Patrones Números II", "Bieen.wav"},
        {"IdentificarPatronesNumerosIII", "Identificar Patrones Números III ", "Bieen.wav"},
        {"IdentificarPatronesNumerosIV", "Identificar Patrones Números IV", "MuyBien.wav"},
        {"IdentificarPatronesNumerosV", "Identificar Patrones Números V ", "MuyBien.wav"},
        {"IdentificarPatronesNumerosI", "Identificar Patrones Números VI", "Excelente.wav"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const ui::WindowDesign& d = ui::designOf(QString::fromLatin1(w.window));
        EXPECT_EQ(d.caption, QString::fromUtf8(w.caption));
        EXPECT_EQ(patterns::patternLevel(d).endSound, QString::fromLatin1(w.endSound));
    }

    // The answers of each level, from one theme each.
    const struct {
        const char* window;
        QStringList series1, series2;
    } answers[] = {
        {"IdentificarPatronesNumerosVI", {"Pic1", "Pic4", "Pic4", "Pic1"}, {"Pic1", "Pic1", "Pic4", "Pic1"}},
        {"IdentificarPatronesFigurasII", {"Pic1", "Pic2", "Pic1", "Pic2"}, {"Pic1", "Pic1", "Pic2", "Pic2"}},
        {"IdentificarPatronesFrutasIII", {"Pic4", "Pic3", "Pic4", "Pic4"}, {"Pic3", "Pic4", "Pic4", "Pic4"}},
        {"IdentificarPatronesNumerosIV", {"Pic1", "Pic2", "Pic1", "Pic1"}, {"Pic1", "Pic1", "Pic1", "Pic2"}},
        {"IdentificarPatronesFigurasV", {"Pic1", "Pic3", "Pic4", "Pic1"}, {"Pic4", "Pic4", "Pic3", "Pic1"}},
        {"IdentificarPatronesFrutasI", {"Pic3", "Pic2", "Pic1", "Pic4"}, {"Pic4", "Pic1", "Pic2", "Pic3"}},
    };
    // Each entry checks both series' answers of one level, covering all six levels across the
    // three themes.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.window);
        const patterns::PatternLevel l = patterns::patternLevel(ui::designOf(QString::fromLatin1(a.window)));
        EXPECT_EQ(l.answers[0], a.series1);
        EXPECT_EQ(l.answers[1], a.series2);
    }

    // Where "Serie 2" puts what it moves: level 4 has two tables, the figures keeping their options in place.
    const auto series2 = [](const char* window) {
        // Maps each element that Serie 2 moves to its series-2 left; tops are left out because the
        // previous test fixes them.
        const patterns::PatternLevel l = patterns::patternLevel(ui::designOf(QString::fromLatin1(window)));
        std::map<QString, int> lefts;
        for (int i = 0; i < l.moved.size(); ++i) lefts[l.moved[i]] = l.places[1][i].left;
        return lefts;
    };
    using Lefts = std::map<QString, int>;
    EXPECT_EQ(series2("IdentificarPatronesFigurasIV"),
              (Lefts{{"Pic8", 4680}, {"Pic9", 3480}, {"Pic4", 3480}, {"Pic3", 4680}, {"Pic2", 5880}, {"Pic1", 7080}}));
    EXPECT_EQ(series2("IdentificarPatronesFrutasIV"),
              (Lefts{{"Pic8", 4680}, {"Pic9", 3480}, {"Pic4", 4680}, {"Pic3", 5880}, {"Pic2", 3480}, {"Pic1", 7080}}));
    // Numeros IV shares the Frutas IV table, which differs from Figuras IV only in where its
    // options go.
    EXPECT_EQ(series2("IdentificarPatronesNumerosIV"), series2("IdentificarPatronesFrutasIV"));
    EXPECT_EQ(series2("IdentificarPatronesNumerosI"), (Lefts{{"Pic6", 4680},
                                                             {"Pic7", 3480},
                                                             {"Pic8", 2280},
                                                             {"Pic9", 1080},
                                                             {"Pic4", 7080},
                                                             {"Pic2", 4680},
                                                             {"Pic3", 3480},
                                                             {"Pic1", 5880}}));
    EXPECT_EQ(series2("IdentificarPatronesFrutasVI"),
              (Lefts{{"Pic4", 7080}, {"Pic2", 3480}, {"Pic3", 4680}, {"Pic1", 5880}}));
    // The series-1 places of level 4, which differ from the other levels'.
    const ui::WindowDesign& four = ui::designOf("IdentificarPatronesFigurasIV");
    // In FigurasIV, Pic3 and Pic2 stand at 4680 and 5880 in series 1, the very places Serie 2
    // gives them, so the figures' options stay where they are.
    EXPECT_EQ(element(four, "Pic3").left, 4680);
    EXPECT_EQ(element(four, "Pic2").left, 5880);
}

// Level data that does not fit together is refused when the design is read, naming the line at fault.
TEST_F(PatternData, TheReaderRefusesLevelsThatDoNotFitTogether) {
    QString good = QStringLiteral("Window Prueba\n"
                                  "    ClientSize = 3000, 3000\n"
                                  "Engine Pattern\n"
                                  "    Theme    = Frutas\n"
                                  "    Level    = 1\n"
                                  "    Answers1 = Pic1, Pic2, Pic1, Pic2\n"
                                  "    Answers2 = Pic2, Pic1, Pic2, Pic1\n"
                                  "    Moved    = Pic1, Pic2\n"
                                  "    Series2  = 0 0, 1000 0\n"
                                  "    EndSound = \"Bieen.wav\"\n"
                                  "CommandButton SerieII\n");
    // Gives the engine every option, model cell, gap and stroke it looks for, so that only the
    // changed line can cause a refusal.
    for (const QString& name : patterns::kOptions + patterns::kModelCells + patterns::kGaps)
        good += QStringLiteral("PictureBox %1\n").arg(name);
    for (const QString& name : patterns::kFirstStrokes + patterns::kSecondStrokes)
        good += QStringLiteral("Line %1\n").arg(name);
    testing_support::expectRefusals(good, {
                                              {"Answers1 = Pic1, Pic2, Pic1, Pic2", "Answers1 = Pic1, Pic2, Pic1",
                                               "Prueba.form:6: Answers1 must give each of the 4 gaps its option"},
                                              {"Answers2 = Pic2, Pic1, Pic2, Pic1", "Answers2 = Pic2, Pic1, Pic6, Pic1",
                                               "Prueba.form:7: Answers2 names Pic6, which is not an option"},
                                              {"Series2  = 0 0, 1000 0", "Series2 = 0 0",
                                               "Prueba.form:9: Moved and Series2 run in parallel and must be as "
                                               "long as each other: Moved has 2, Series2 has 1"},
                                              {"Moved    = Pic1, Pic2", "Moved = Pic1, Pic2, Pic3",
                                               "Prueba.form:9: Moved and Series2 run in parallel and must be as "
                                               "long as each other: Moved has 3, Series2 has 2"},
                                              {"CommandButton SerieII", "CommandButton Serie2",
                                               "Prueba.form:3: the engine Pattern needs the element SerieII"},
                                          });
}

} // namespace
