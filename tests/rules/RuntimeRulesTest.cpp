// SPDX-License-Identifier: GPL-2.0-or-later
// The Python tools restate rules of the runtime: which elements have a border, which are windowed and which take
// clicks (the play-through), twips as pixels and the size of an element sized to its picture (the design generators
// and the play-through), the size each element that may hold a picture is shown at and which elements a click on an
// element could land on instead (the play-through), the sunken edge round a bordered element (drawn into the
// spot-the-difference pictures) and the design colours (the play-through). tests/rules/runtime_rules.py prints what
// the Python says for a table of cases; each answer is held here to what the runtime does, and one that differs names
// its rule and its case.
#include "tests/support/Fixture.h"
#include "ui/DesignReader.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// One line of runtime_rules.py: the Python that answers, the case and the answer, each as its words.
struct Answer {
    QString rule;
    QStringList of;
    QStringList says;

    std::string where() const { return (rule + " for " + of.join(' ')).toStdString(); }
    int number(qsizetype i) const { return of.at(i).toInt(); }
    int said(qsizetype i) const { return says.at(i).toInt(); }
};

const std::vector<Answer>& pythonAnswers() {
    static const std::vector<Answer> answers = [] {
        std::vector<Answer> out;
        QProcess python;
        python.start(QStringLiteral(VOSTREMI_PYTHON),
                     {qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + "/tests/rules/runtime_rules.py"});
        const bool ran =
            python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
        EXPECT_TRUE(ran) << "runtime_rules.py failed: " << python.readAllStandardError().toStdString();
        if (!ran) return out;
        for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList columns = line.split('\t');
            EXPECT_EQ(columns.size(), 3) << line.toStdString();
            if (columns.size() == 3)
                out.push_back(
                    {columns[0], columns[1].split(' ', Qt::SkipEmptyParts), columns[2].split(' ', Qt::SkipEmptyParts)});
        }
        return out;
    }();
    return answers;
}

std::vector<Answer> answersOf(const QString& rule) {
    std::vector<Answer> out;
    for (const Answer& a : pythonAnswers())
        if (a.rule == rule) out.push_back(a);
    EXPECT_FALSE(out.empty()) << "runtime_rules.py says nothing for " << rule.toStdString();
    return out;
}

QString hex(QRgb rgb) { return QColor(rgb).name().toUpper(); }
std::string sizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// The design reader's defaults and ElementDesign::hasBorder, on a design of one element of a kind, with BorderStyle
// absent or given ("Image BorderStyle=2"); a BorderStyle that the reader refuses for a kind is no case. Every kind the
// runtime knows is asked for, as are WINDOWED and isWindowed.
TEST(RuntimeRules, BordersAndWindowedKindsAsTheRuntimeHasThem) {
    QSet<QString> askedBare;
    for (const Answer& a : answersOf("forms.has_border")) {
        const QString& kind = a.of.at(0);
        const bool bare = a.of.size() == 1;
        QString text = "Window W\n    ClientSize = 3000, 2000\n" + kind + " E\n";
        if (!bare) text += "    BorderStyle = " + a.of.at(1).section('=', 1) + "\n";
        try {
            const ui::WindowDesign d = ui::parseDesign(text);
            EXPECT_EQ(d.elements.at(0).hasBorder(), a.said(0) == 1) << a.where();
            if (bare) askedBare << kind;
        } catch (const ui::DesignError& e) {
            const bool refusedField = std::string(e.what()).find("unknown field BorderStyle") != std::string::npos;
            EXPECT_TRUE(!bare && refusedField) << a.where() << ": the reader refuses it: " << e.what();
        }
    }
    for (int k = 0; k <= int(ui::Kind::Menu); ++k)
        EXPECT_TRUE(askedBare.contains(ui::kindName(ui::Kind(k))))
            << "forms.has_border is not asked for a " << ui::kindName(ui::Kind(k)).toStdString();
    for (const Answer& a : answersOf("gamewindow.WINDOWED")) {
        const std::optional<ui::Kind> kind = ui::kindNamed(a.of.at(0));
        ASSERT_TRUE(kind) << a.where() << ": no kind of the runtime";
        EXPECT_EQ(ui::isWindowed(*kind), a.said(0) == 1) << a.where();
    }
}

TEST(RuntimeRules, TwipsPixelsAndColoursAsTheRuntimeHasThem) {
    for (const Answer& a : answersOf("formwriter.px"))
        EXPECT_EQ(ui::twipsToPixels(a.number(0)), a.said(0)) << a.where();
    for (const Answer& a : answersOf("formwriter.twips"))
        EXPECT_EQ(ui::pixelsToTwips(a.number(0)), a.said(0)) << a.where();
    for (const Answer& a : answersOf("forms.rgb")) {
        const QColor c = ui::resolveColor(a.of.at(0).toUInt(nullptr, 16));
        EXPECT_EQ(QList<int>({c.red(), c.green(), c.blue()}), QList<int>({a.said(0), a.said(1), a.said(2)}))
            << a.where();
    }
    // A window whose design gives no BackColor.
    for (const Answer& a : answersOf("forms.back_colour"))
        EXPECT_EQ(ui::parseDesign("Window W\n    ClientSize = 3000, 2000\n").backColor,
                  a.says.at(0).toUInt(nullptr, 16))
            << a.where();
}

// A window of its own, shown as the program shows its windows: a bordered stretched image of each size the Python
// draws the sunken edge for, an image and a picture box sized to each picture of the natural-size cases (with and
// without their border), one element of every kind, a hidden element of each case of forms.Element.size
// ("Talla1", ...), and the Python's group of overlapping elements beside the edges.
class RuntimeRulesWindow : public RuntimeTest {
protected:
    static constexpr const char* kWindow = "PruebaReglas";
    static constexpr ui::OleColor kGround = 0x00408020; // a colour the edge never has
    static constexpr QPoint kGroup{1400, 10};           // the top left corner of the overlapping elements

    void SetUp() override {
        RuntimeTest::SetUp();
        static const std::unique_ptr<QTemporaryDir> root = writeDesign();
        forms().add(kWindow, [] { return std::make_unique<ui::Form>(QString::fromLatin1(kWindow)); });
    }

    static QString place(int left, int top, int width, int height) {
        return QStringLiteral("    Place = %1, %2, %3, %4\n")
            .arg(ui::pixelsToTwips(left))
            .arg(ui::pixelsToTwips(top))
            .arg(ui::pixelsToTwips(width))
            .arg(ui::pixelsToTwips(height));
    }
    // A field of a case ("BorderStyle=1") as a design line.
    static QString field(const QString& word) {
        return "    " + word.section('=', 0, 0) + " = " + word.section('=', 1) + "\n";
    }

    static std::unique_ptr<QTemporaryDir> writeDesign() {
        auto root = std::make_unique<QTemporaryDir>();
        QDir(root->path()).mkdir(kWindow);
        const QString folder = root->path() + '/' + kWindow;
        QString text = QStringLiteral("Window %1\n    ClientSize = 30000, 12000\n    BackColor = &H%2\n")
                           .arg(kWindow)
                           .arg(kGround, 8, 16, QLatin1Char('0'));
        int left = 10;
        int n = 0;
        QSet<QString> sizes;
        for (const Answer& a : answersOf("sunkenedge.border_rects")) {
            if (sizes.contains(a.of.join('x'))) continue;
            sizes << a.of.join('x');
            text += QStringLiteral("Image Edge%1\n").arg(a.of.join('x')) + place(left, 10, a.number(0), a.number(1)) +
                    "    Stretch = True\n    BorderStyle = 1\n";
            left += a.number(0) + 10;
        }
        for (const Answer& a : answersOf("formwriter.natural_size")) {
            const QString picture = QStringLiteral("fit%1.bmp").arg(++n);
            QImage(a.number(0), a.number(1), QImage::Format_RGB32).save(folder + '/' + picture, "BMP");
            const QString field = QStringLiteral("    Picture = %1 BMP %2x%3\n    Visible = False\n")
                                      .arg(picture, a.of.at(0), a.of.at(1));
            const bool border = a.number(2) == 1;
            text += QStringLiteral("Image FitImage%1\n").arg(a.of.join('x')) + place(0, 600, 1, 1) + field +
                    (border ? "    BorderStyle = 1\n" : "");
            text += QStringLiteral("PictureBox FitBox%1\n").arg(a.of.join('x')) + place(0, 600, 1, 1) + field +
                    "    AutoSize = True\n" + (border ? "" : "    BorderStyle = 0\n");
        }
        n = 0;
        for (const Answer& a : answersOf("forms.Element.size")) {
            text += a.of.at(0) + QStringLiteral(" Talla%1\n    Visible = False\n").arg(++n);
            for (const QString& word : a.of.mid(1)) {
                const QString value = word.section('=', 1);
                const QStringList size = value.split('x');
                if (word.startsWith("Place=")) {
                    text += QStringLiteral("    Place = 0, 9000, %1, %2\n").arg(size.at(0), size.at(1));
                } else if (word.startsWith("Picture=")) {
                    const QString picture = "talla" + value + ".bmp";
                    QImage(size.at(0).toInt(), size.at(1).toInt(), QImage::Format_RGB32)
                        .save(folder + '/' + picture, "BMP");
                    text += QStringLiteral("    Picture = %1 BMP %2\n").arg(picture, value);
                } else {
                    text += field(word);
                }
            }
        }
        for (const Answer& a : answersOf("gamewindow.GameWindow.in_front")) {
            text += a.of.at(1) + ' ' + a.of.at(0) + '\n' +
                    place(kGroup.x() + a.number(2), kGroup.y() + a.number(3), a.number(4), a.number(5));
            for (const QString& word : a.of.mid(6)) text += field(word);
        }
        left = 10;
        for (const Answer& a : answersOf("gamewindow.NOT_HIT")) {
            text += a.of.at(0) + " Kind" + a.of.at(0) + "\n";
            if (a.of.at(0) == "Line") {
                text += "    Points = 150, 9150, 1500, 9150\n";
            } else if (a.of.at(0) != "Timer" && a.of.at(0) != "Menu") {
                text += place(left, 610, 40, 40);
                left += 50;
            }
        }
        QFile file(folder + '/' + kWindow + ".form");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        ui::addDesignRoot(root->path());
        return root;
    }
};

// Every pixel of each bordered image as the window draws it, against the window's ground with the Python's
// rectangles drawn over it in their order and colours: the colours are the application palette's, as the program
// gets it.
TEST_F(RuntimeRulesWindow, SunkenEdgeAsTheWindowDrawsIt) {
    ui::Form& f = shown(kWindow);
    const QImage window = f.hWnd()->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QString, std::vector<Answer>> bySize;
    for (const Answer& a : answersOf("sunkenedge.border_rects")) bySize[a.of.join('x')].push_back(a);
    for (const auto& [size, rects] : bySize) {
        const QRect r = ui::pixelRect(f.el("Edge" + size));
        ASSERT_EQ(sizeText(r.width(), r.height()), sizeText(rects.front().number(0), rects.front().number(1)))
            << rects.front().where();
        QImage expected(r.size(), QImage::Format_RGB32);
        expected.fill(ui::resolveColor(kGround));
        QPainter p(&expected);
        for (const Answer& a : rects) p.fillRect(QRect(a.said(1), a.said(2), a.said(3), a.said(4)), QColor(a.says[0]));
        p.end();
        const QImage drawn = window.copy(r);
        int differ = 0;
        std::string first;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (drawn.pixel(x, y) != expected.pixel(x, y) && differ++ == 0)
                    first = QStringLiteral("(%1, %2): the runtime draws %3, the Python %4")
                                .arg(x)
                                .arg(y)
                                .arg(hex(drawn.pixel(x, y)), hex(expected.pixel(x, y)))
                                .toStdString();
        EXPECT_EQ(differ, 0) << rects.front().where() << ": " << differ << " pixels differ, the first at " << first;
    }
}

// Control::fitToPicture, on an image without Stretch and a picture box with AutoSize, and the size every element that
// may hold a picture is shown at, fitted or not; and Control::takesClicks of a visible, enabled element of each kind.
TEST_F(RuntimeRulesWindow, SizesAndClicksAsTheElementsHaveThem) {
    ui::Form& f = forms().byName(kWindow);
    for (const Answer& a : answersOf("formwriter.natural_size")) {
        for (const QString& name : {"FitImage" + a.of.join('x'), "FitBox" + a.of.join('x')}) {
            const ui::Control& c = f.el(name);
            EXPECT_EQ(sizeText(c.widthTwips(), c.heightTwips()), sizeText(a.said(0), a.said(1)))
                << a.where() << " (" << name.toStdString() << ")";
        }
    }
    int n = 0;
    for (const Answer& a : answersOf("forms.Element.size")) {
        const QSize shown = ui::pixelRect(f.el(QStringLiteral("Talla%1").arg(++n))).size();
        EXPECT_EQ(sizeText(shown.width(), shown.height()), sizeText(a.said(0), a.said(1))) << a.where();
    }
    for (const Answer& a : answersOf("gamewindow.NOT_HIT"))
        EXPECT_EQ(f.el("Kind" + a.of.at(0)).takesClicks(), a.said(0) == 0) << a.where();
}

// A point where two elements meet (`both`, less 2 pixels at its edges) under as few other elements that take clicks
// as may be, counting those within 2 pixels of it, and of those points the nearest the middle: where no third
// element lies, when there is such a point.
QPoint meeting(ui::Form& f, QRect both, const QStringList& two) {
    QPoint best;
    int fewest = std::numeric_limits<int>::max();
    int nearest = 0;
    for (int y = both.top() + 2; y <= both.bottom() - 2; ++y)
        for (int x = both.left() + 2; x <= both.right() - 2; ++x) {
            const QPoint at(x, y);
            int under = 0;
            for (const auto& c : f.controls())
                if (!two.contains(c->name()) && c->takesClicks() &&
                    ui::pixelRect(*c).adjusted(-2, -2, 2, 2).contains(at))
                    ++under;
            const int distance = (at - both.center()).manhattanLength();
            if (under < fewest || (under == fewest && distance < nearest))
                best = at, fewest = under, nearest = distance;
        }
    return best;
}

// Canvas::elementAt, and the windowed elements' stacking (Form::load), through real clicks: for each element of the
// group that takes clicks and each other element it meets, a click where the two meet runs the Click of the element
// the Python's answers put in front there: of the clicked element and those the Python puts in front of it under the
// point, the one none of the others is in front of.
TEST_F(RuntimeRulesWindow, ClicksReachTheElementInFront) {
    ui::Form& f = shown(kWindow);
    const std::vector<Answer> group = answersOf("gamewindow.GameWindow.in_front");
    const auto names = [](const QStringList& l) { return l.isEmpty() ? "no element" : l.join(", ").toStdString(); };
    std::map<QString, QStringList> inFront;
    QStringList reached;
    for (const Answer& a : group) {
        inFront[a.of.at(0)] = a.says;
        f.on(a.of.at(0), ui::Event::Click, [&reached, name = a.of.at(0)] { reached << name; });
    }
    for (const Answer& a : group) {
        const QString& target = a.of.at(0);
        if (!f.el(target).takesClicks()) continue;
        for (const Answer& b : group) {
            const QString& other = b.of.at(0);
            const QRect both = ui::pixelRect(f.el(target)) & ui::pixelRect(f.el(other));
            if (other == target || both.isEmpty()) continue;
            const QPoint at = meeting(f, both, {target, other});
            QStringList under{target};
            for (const QString& name : a.says)
                if (ui::pixelRect(f.el(name)).contains(at)) under << name;
            QStringList front;
            for (const QString& name : under)
                if (std::none_of(under.begin(), under.end(),
                                 [&](const QString& o) { return inFront[name].contains(o); }))
                    front << name;
            reached.clear();
            clickAt(f, at);
            EXPECT_EQ(reached, front) << a.where() << ": a click at (" << at.x() << ", " << at.y()
                                      << "), where it meets " << other.toStdString() << ", runs the Click of "
                                      << names(reached) << "; the Python's answers put " << names(front)
                                      << " in front there";
        }
    }
}

} // namespace
