// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of the joining windows, as rules that hold for every one of them: partners, highlights, pair lines,
// speaker icons, stacking and sounds. A few rows typed straight from the windows as they are meant to be catch a slip
// in the source data; the ways in are enabled.
#include "tests/joining/JoiningFixture.h"
#include "ui/DesignReader.h"

#include <QRect>
#include <QSet>
#include <algorithm>

using namespace joining_tests;

namespace {

// Adds nothing to JoiningTest, which supplies forms(), window() and item(). The tests can
// therefore check a design's element against the control a running window made from it.
class JoiningData : public JoiningTest {};

using testing_support::element;

// Returns the element's index in the design's element list, or -1 when the design has no such
// name. The stacking checks below read a lower index as nearer the front: a highlight must come
// after its item to lie behind it, and a speaker icon before its item to lie in front.
int order(const ui::WindowDesign& d, const QString& name) {
    for (size_t k = 0; k < d.elements.size(); ++k)
        if (d.elements[k].name == name) return static_cast<int>(k);
    return -1;
}

// QRect's right() is left + width - 1, so distance() below adds the width itself: a point exactly
// on the far edge then counts as on the rectangle.
QRect rectOf(const ui::ElementDesign& e) { return QRect(e.left, e.top, e.width, e.height); }

// How far a point lies from a rectangle, in twips (0 inside or on its edge).
int distance(QPoint p, const QRect& r) {
    // Gap along x, or zero when x lies within the span. For left 100 and width 200: x = 50 gives
    // max(50, 0, -250) = 50, x = 300 gives 0, and x = 350 gives 50.
    const int dx = std::max({r.left() - p.x(), 0, p.x() - (r.left() + r.width())});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - (r.top() + r.height())});
    // The larger of the two gaps, not their diagonal: a point 100 twips right of and 100 below a
    // rectangle is 100 away.
    return std::max(dx, dy);
}

TEST_F(JoiningData, PartnersHighlightsLinesAndSpeakersFitTogether) {
    // The five joining windows in name order, read as level data from their designs.
    const auto windows = joiningWindows();
    ASSERT_EQ(windows.size(), 5u);
    for (const joining::JoiningLevel& l : windows) {
        SCOPED_TRACE(l.window.toStdString());
        const ui::WindowDesign& d = ui::designOf(l.window);
        EXPECT_TRUE(forms().known(l.window));
        // The window caption ends in exactly one trailing space.
        EXPECT_TRUE(d.caption.endsWith(' ') && !d.caption.endsWith("  "));
        const int n = static_cast<int>(l.items.size());
        // Only the card levels have tick strokes; they hold 10 items, and the word levels hold 16.
        const bool cards = !l.tick.isEmpty();
        ASSERT_EQ(n, cards ? 10 : 16);
        // Two partners share one pair line, so there are half as many lines as items.
        EXPECT_EQ(l.lines.size(), n / 2);
        // seen and shapes catch an element or a highlight named twice among the items.
        QSet<QString> seen, shapes;
        for (int k = 0; k < n; ++k) {
            const joining::Item& x = l.items[k];
            SCOPED_TRACE(x.element.toStdString());
            EXPECT_FALSE(seen.contains(x.element));
            seen.insert(x.element);
            EXPECT_FALSE(shapes.contains(x.highlight));
            shapes.insert(x.highlight);
            // One partner, in the other column (row of cards), naming this item back, on the same pair line.
            const auto partner = std::find_if(l.items.begin(), l.items.end(),
                                              [&](const joining::Item& i) { return i.element == x.partner; });
            ASSERT_NE(partner, l.items.end());
            EXPECT_EQ(partner->partner, x.element);
            EXPECT_EQ(partner->line, x.line);
            // Items are listed one column first, then the other, and a partner sits in the other
            // half. With n = 16, item k = 3 is in the first half (3 < 8), so its partner's index
            // must be 8 or more.
            EXPECT_NE((partner - l.items.begin()) < n / 2, k < n / 2);
            const ui::ElementDesign& item = element(d, x.element);
            const ui::ElementDesign& other = element(d, x.partner);
            if (cards) {
                EXPECT_EQ(item.kind, ui::Kind::Image);
                // Cards sit in two rows: the first half at top 1320 twips, the second at 6480.
                EXPECT_EQ(item.top, k < n / 2 ? 1320 : 6480);
                EXPECT_GT(std::abs(item.left - other.left), 1000) << "a partner in the same column";
            } else {
                EXPECT_EQ(item.kind, k < n / 2                   ? ui::Kind::Label
                                     : l.window == "UnirColores" ? ui::Kind::CommandButton
                                                                 : ui::Kind::Image);
            }
            if (item.kind == ui::Kind::CommandButton) {
                EXPECT_TRUE(item.caption.isEmpty());
            }
            if (item.kind == ui::Kind::Image) {
                ASSERT_TRUE(item.picture.has_value());
                EXPECT_EQ(item.borderStyle, 1);
                // The control built for a non-stretched image must take exactly the design's width
                // and height in twips, not the size of its picture.
                if (!item.stretch) { // shown at its own size inside the border: the design gives the size it takes
                    const ui::Control& shown = window(l.window).el(x.element);
                    EXPECT_EQ(QSize(shown.widthTwips(), shown.heightTwips()), QSize(item.width, item.height));
                }
            }
            // Its highlight: a hidden rectangle behind it that covers it.
            const ui::ElementDesign& h = element(d, x.highlight);
            EXPECT_EQ(h.kind, ui::Kind::Shape);
            EXPECT_FALSE(h.visible);
            EXPECT_EQ(h.shape, 0);
            // Containment is checked both ways with QRect: the highlight's rectangle must hold the
            // item's whole rectangle.
            EXPECT_TRUE(rectOf(h).contains(rectOf(item))) << x.highlight.toStdString();
            EXPECT_GT(order(d, x.highlight), order(d, x.element));
            // Its pair line: hidden, one end within 150 twips of this item and the other within 150 of its partner.
            const ui::ElementDesign& line = element(d, x.line);
            EXPECT_EQ(line.kind, ui::Kind::Line);
            EXPECT_FALSE(line.visible);
            const QPoint p1(line.x1, line.y1), p2(line.x2, line.y2);
            // A pair line may be drawn from either end. straight measures p1 against the item and
            // p2 against the partner, crossed measures the swapped pairing, and the better of the
            // two must be within 150 twips.
            const int straight = std::max(distance(p1, rectOf(item)), distance(p2, rectOf(other)));
            const int crossed = std::max(distance(p2, rectOf(item)), distance(p1, rectOf(other)));
            EXPECT_LE(std::min(straight, crossed), 150) << x.line.toStdString();
        }
        // A speaker icon for each word or card, in front of that item's lower-right corner.
        ASSERT_EQ(l.speakers.size(), static_cast<size_t>(cards ? n : n / 2));
        for (size_t k = 0; k < l.speakers.size(); ++k) {
            const ui::ElementDesign& icon = element(d, l.speakers[k].icon);
            const ui::ElementDesign& item = element(d, l.items[k].element);
            SCOPED_TRACE(icon.name.toStdString());
            EXPECT_EQ(icon.kind, ui::Kind::Image);
            EXPECT_TRUE(icon.stretch);
            ASSERT_TRUE(icon.picture.has_value());
            EXPECT_EQ(icon.picture->format, "ICO");
            EXPECT_EQ(QSize(icon.picture->width, icon.picture->height), QSize(32, 32));
            const QRect r = rectOf(item);
            // The point just past the item's lower-right corner (left + width, top + height) must
            // fall inside the icon.
            EXPECT_TRUE(rectOf(icon).contains(QPoint(r.left() + r.width(), r.top() + r.height())));
            EXPECT_LT(order(d, icon.name), order(d, item.name));
        }
        // Stacking: the pair lines behind every picture and icon (but the few that lie in front of the cards), the
        // tick in front of the cards and behind the icons.
        int lastIcon = -1, firstPicture = 1 << 20;
        for (const joining::Speaker& s : l.speakers) lastIcon = std::max(lastIcon, order(d, s.icon));
        for (const joining::Item& x : l.items)
            if (element(d, x.element).kind == ui::Kind::Image)
                firstPicture = std::min(firstPicture, order(d, x.element));
        for (const QString& line : l.lines) {
            // These three pair lines are the only ones placed in front of the pictures; every
            // other line must come after the first picture in the list.
            const bool inFront = line == "LinAbajoArriba" || line == "LinBonitoFeo" || line == "LinDesnudoVestido";
            EXPECT_GT(order(d, line), lastIcon) << line.toStdString();
            // A level whose items include no image has no pictures for the lines to lie behind, so
            // this check is skipped.
            if (firstPicture < (1 << 20)) {
                EXPECT_EQ(order(d, line) < firstPicture, inFront) << line.toStdString();
            }
        }
        // Tick strokes lie in front of every picture, behind every icon, and start hidden.
        for (const QString& stroke : l.tick) {
            EXPECT_GT(order(d, stroke), lastIcon);
            EXPECT_LT(order(d, stroke), firstPicture);
            EXPECT_FALSE(element(d, stroke).visible);
        }
        // Every sound the window names is in the Sonido folder.
        for (const joining::Speaker& s : l.speakers)
            EXPECT_FALSE(spelledInSonido(s.sound).isEmpty()) << s.sound.toStdString();
        EXPECT_FALSE(spelledInSonido(l.endSound).isEmpty());
    }
    // The pick, wrong, join and exit sounds shared by the joining windows must be found in the
    // folder too.
    for (const QString& s : {joining::kSoundPick, joining::kSoundWrong, joining::kSoundJoin, joining::kSoundExit})
        EXPECT_FALSE(spelledInSonido(s).isEmpty()) << s.toStdString();
}

// Rows typed from the windows as they are meant to be.
TEST_F(JoiningData, AFewRowsAsGiven) {
    // Strings typed by hand and compared exactly, so a double space or trailing space in a title
    // is part of the expected value. The title is the caption of Label1.
    struct Row {
        const char* window;
        const char* caption;
        const char* title;
        const char* endSound;
        const char* next;
        const char* previous;
    };
    const Row rows[] = {
        {"UnirElementos", "Unir Palabras con Imágenes ", "Unir Palabras con  Imágenes", "MuyBien.wav", "", ""},
        {"UnirColores", "Unir Palabras con Colores ", "Unir Palabras con Colores", "MuyBien.wav", "", ""},
        {"UnirOpuestos1", "Unir los Opuestos I ", "Unir los Opuestos ", "Bieen.wav", "UnirOpuestos2", ""},
        {"UnirOpuestos2", "Unir los Opuestos II ", "Unir los Opuestos II ", "MuyBien.wav", "UnirOpuestos3",
         "UnirOpuestos1"},
        {"UnirOpuestos3", "Unir los Opuestos III ", "Unir los Opuestos III ", "Excelente.wav", "", "UnirOpuestos2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const ui::WindowDesign& d = ui::designOf(r.window);
        // The captions hold accented letters and are read as UTF-8; the other fields are ASCII and
        // go through Latin-1.
        EXPECT_EQ(d.caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(element(d, "Label1").caption, QString::fromUtf8(r.title));
        EXPECT_EQ(joining::joiningLevel(d).endSound, QString::fromLatin1(r.endSound));
        EXPECT_EQ(d.next, QString::fromLatin1(r.next));
        EXPECT_EQ(d.previous, QString::fromLatin1(r.previous));
        // A level at the end of the chain has no such button at all.
        EXPECT_EQ(d.find("CmdAvanzar") != nullptr, *r.next != 0);
        EXPECT_EQ(d.find("CmdRetroceder") != nullptr, *r.previous != 0);
    }

    const ui::WindowDesign& words = ui::designOf("UnirElementos");
    const joining::JoiningLevel wl = joining::joiningLevel(words);
    // item() throws std::runtime_error when the level has no such element, which ends the test.
    const joining::Item& gato = item(wl, "LblGato");
    EXPECT_EQ(std::tuple(gato.partner, gato.highlight, gato.line),
              std::tuple(QString("ImgGato"), QString("Shape1"), QString("LinGato")));
    EXPECT_EQ(item(wl, "ImgGato").highlight, "Shape12");
    const ui::ElementDesign& cat = element(words, "ImgGato");
    EXPECT_EQ(rectOf(cat), QRect(7440, 4080, 1320, 705));
    EXPECT_EQ(std::tuple(cat.picture->format, cat.picture->width, cat.picture->height),
              std::tuple(QString("BMP"), 84, 43));
    const ui::ElementDesign& linTorta = element(words, "LinTorta");
    // The QRect is built only to compare all four coordinates at once. The corners are kept as
    // given rather than normalised, so the order of the endpoints matters too.
    EXPECT_EQ(QRect(QPoint(linTorta.x1, linTorta.y1), QPoint(linTorta.x2, linTorta.y2)),
              QRect(QPoint(1680, 8280), QPoint(7440, 3480)));
    EXPECT_EQ(std::tuple(linTorta.borderColor, linTorta.borderWidth), std::tuple(0x00C00000u, 5));
    EXPECT_EQ(rectOf(element(words, "Shape10")), QRect(7320, 1920, 1335, 1095));
    EXPECT_EQ(element(words, "Shape10").fillColor, 0x00FFC0FFu);
    EXPECT_EQ(element(words, "Shape10").borderStyle, 0);

    const ui::WindowDesign& colours = ui::designOf("UnirColores");
    const joining::JoiningLevel cl = joining::joiningLevel(colours);
    EXPECT_EQ(std::tuple(item(cl, "LblNegro").highlight, item(cl, "CmdNegro").highlight),
              std::tuple(QString("Shape6"), QString("Shape16")));
    // The colour buttons are told apart only by backColor, since their captions are empty.
    EXPECT_EQ(element(colours, "CmdNegro").backColor, 0x00000000u);
    EXPECT_EQ(element(colours, "CmdBlanco").backColor, 0x00FFFFFFu);
    EXPECT_EQ(element(colours, "CmdNaranjo").backColor, 0x000080FFu);
    EXPECT_EQ(rectOf(element(colours, "Shape16")), QRect(7320, 7800, 1815, 975));
    // Speaker 1 of UnirColores is the icon paired with item 1.
    EXPECT_EQ(cl.speakers[1].icon, "ImgAmarillo");
    EXPECT_EQ(cl.speakers[1].sound, "Amarillo.wav");

    const ui::WindowDesign& one = ui::designOf("UnirOpuestos1");
    EXPECT_EQ(rectOf(element(one, "ImgGordo")), QRect(240, 1320, 1695, 2505));
    EXPECT_TRUE(element(one, "ImgGordo").stretch);
    EXPECT_EQ(rectOf(element(one, "ImgAlto")), QRect(6720, 1320, 1680, 2580));
    EXPECT_EQ(rectOf(element(one, "ImgAbajo")), QRect(8920, 1320, 1635, 2520));
    // Neither of these is stretched, so both also go through the shown-size check of the first
    // test.
    EXPECT_FALSE(element(one, "ImgAlto").stretch || element(one, "ImgAbajo").stretch);
    EXPECT_EQ(element(one, "ImgSonGordo").left, 1680);
    EXPECT_EQ(element(one, "Shape1").left, 120);
    EXPECT_EQ(element(one, "Shape1").borderStyle, 1);
    EXPECT_EQ(element(one, "Shape1").fillColor, 0x00FF80FFu);
    EXPECT_EQ(item(joining::joiningLevel(one), "ImgFrio").partner, "ImgCaliente");
    EXPECT_EQ(element(one, "LinLentoRapido").y1, 6600);
    EXPECT_EQ(std::tuple(element(one, "LinAltoBajo").borderColor, element(one, "LinAltoBajo").borderWidth),
              std::tuple(0x00800080u, 8));
    EXPECT_EQ(rectOf(element(ui::designOf("UnirOpuestos2"), "ImgBonito")), QRect(360, 1320, 1695, 2505));
    EXPECT_EQ(item(joining::joiningLevel(ui::designOf("UnirOpuestos2")), "ImgVacio").highlight, "Shape10");
    // UnirOpuestos3 is a card level, and Line1 is one of its tick strokes.
    const ui::ElementDesign& tick = element(ui::designOf("UnirOpuestos3"), "Line1");
    EXPECT_EQ(std::tuple(tick.x1, tick.y1, tick.x2, tick.y2, tick.borderColor, tick.borderWidth),
              std::tuple(3960, 4920, 5520, 6240, 0x000000FFu, 50));
    const ui::ElementDesign& card = element(ui::designOf("UnirOpuestos3"), "ImgDesnudo");
    // A JPEG picture is recorded with the format name JPEG, not JPG.
    EXPECT_EQ(std::tuple(card.picture->format, card.picture->width, card.picture->height),
              std::tuple(QString("JPEG"), 150, 242));
}

// A list of sounds in level data holds bare WAV file names only.
TEST_F(JoiningData, ASoundListOfLevelDataIsChecked) {
    // A minimal valid Joining design with one word and one speaker; %1 is replaced by the Words
    // list under test.
    const QString design =
        QStringLiteral("Window Prueba\n"
                       "    ClientSize = 1000, 1000\n"
                       "Engine Joining\n"
                       "    Items = Lbl1, Lbl2\n    Partners = Lbl2, Lbl1\n"
                       "    Highlights = Shape1, Shape2\n    Lines = Lin1, Lin1\n"
                       "    Speakers = Img1\n    Words = %1\n    EndSound = \"Bieen.wav\"\n"
                       "Image Img1\nLabel Lbl1\nLabel Lbl2\nLine Lin1\nShape Shape1\nShape Shape2\n");
    // A quoted name is accepted and comes back without its quotes.
    EXPECT_EQ(ui::parseDesign(design.arg("\"Azul.wav\"")).engine.list("Words"), QStringList{"Azul.wav"});
    // Refused in turn: a name without quotes, a second name carrying a folder path (the backslash
    // escaped once for C++ and once for the design), a sound that is not WAV, and an empty name.
    for (const char* bad : {"Azul.wav", "\"Azul.wav\", \"Sonido\\\\Rojo.wav\"", "\"Azul.mp3\"", "\"\""})
        EXPECT_THROW(ui::parseDesign(design.arg(bad)), ui::DesignError) << bad;
}

// Level data that does not fit together is refused when the design is read, naming the line at fault: two pairs,
// each a word and its picture on one line.
TEST_F(JoiningData, TheReaderRefusesLevelsThatDoNotFitTogether) {
    const QString good =
        QStringLiteral("Window Prueba\n"
                       "    ClientSize = 3000, 3000\n"
                       "Engine Joining\n"
                       "    Items      = LblA, LblB, ImgA, ImgB\n"
                       "    Partners   = ImgA, ImgB, LblA, LblB\n"
                       "    Highlights = Shape1, Shape2, Shape3, Shape4\n"
                       "    Lines      = LinA, LinB, LinA, LinB\n"
                       "    Speakers   = ImgSonA\n"
                       "    Words      = \"A.wav\"\n"
                       "    EndSound   = \"Bieen.wav\"\n"
                       "Label LblA\nLabel LblB\nImage ImgA\nImage ImgB\nImage ImgSonA\nLine LinA\nLine LinB\n"
                       "Shape Shape1\nShape Shape2\nShape Shape3\nShape Shape4\n");
    // Each entry gives a piece of the good text, what replaces it and the message the reader must
    // give. In the ImgSonA case, LblB's partner is a speaker icon that is no item at all, hence
    // the refusal.
    testing_support::expectRefusals(
        good,
        {
            {"Shape1, Shape2, Shape3, Shape4", "Shape1, Shape2, Shape3",
             "Prueba.form:6: Items, Partners, Highlights and Lines run in parallel and must be as long as each other: "
             "Items has 4, Highlights has 3"},
            {"\"A.wav\"", "\"A.wav\", \"B.wav\"",
             "Prueba.form:9: Speakers and Words run in parallel and must be as long as each other: Speakers has 1, "
             "Words has 2"},
            {"Items      = LblA, LblB, ImgA, ImgB", "Items = LblA, LblB, ImgA, LblA",
             "Prueba.form:4: Items names LblA twice"},
            {"ImgA, ImgB, LblA, LblB", "ImgA, ImgB, LblB, LblB",
             "Prueba.form:5: the partner of LblA must be an item whose partner is LblA, on the same line"},
            {"ImgA, ImgB, LblA, LblB", "ImgA, ImgSonA, LblA, LblB",
             "Prueba.form:5: the partner of LblB must be an item whose partner is LblB"},
            {"ImgA, ImgB, LblA, LblB", "LblA, ImgB, LblA, LblB",
             "Prueba.form:5: the partner of LblA must be an item whose partner is LblA"},
            {"LinA, LinB, LinA, LinB", "LinA, LinB, LinB, LinB",
             "Prueba.form:5: the partner of LblA must be an item whose partner is LblA, on the same line"},
        });
}

} // namespace
