// SPDX-License-Identifier: GPL-2.0-or-later
// The designs of the circle game and the palette windows: rules that hold for every painting window (parts and
// their click areas, the palette, options before their frames) and rows typed from the windows as they are meant
// to be, so that a slip in the generator's data still fails. Last, the ways in from the main window.
#include "games/visual/CirclesWindow.h"
#include "games/visual/PaintingWindow.h"
#include "games/visual/ShapesWindow.h"
#include "tests/visual/PaintingFixture.h"
#include "ui/DesignStore.h"

#include <QAction>
#include <tuple>

using namespace painting_tests;

namespace {

using testing_support::element;

// Gives an element's bounding rectangle in design units. A line is placed by its two endpoints,
// which may run in either direction, so min and max order them into top-left and bottom-right
// corners. A line from (5040, 3240) to (4000, 3000) gives the same box as one drawn from (4000,
// 3000) to (5040, 3240).
QRect box(const ui::ElementDesign& e) {
    if (e.kind == ui::Kind::Line)
        return QRect(QPoint(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                     QPoint(std::max(e.x1, e.x2), std::max(e.y1, e.y2)));
    // Every other kind is placed by left, top, width and height, which map straight onto a QRect.
    return QRect(e.left, e.top, e.width, e.height);
}

// Collects the names of the designs driven by the Painting engine. The first test below pins this
// list, so a new painting window has to be added there before the rules are checked on it.
QStringList paintingWindows() { return ui::designsOfEngine(QStringLiteral("Painting")); }

// Has an empty body: everything comes from ProgramData, and the name only groups these checks.
class PaletteData : public testing_support::ProgramData {};

// For each part of each painting window, checks four things: its unpainted colour, the property it
// is painted through, where its clicks land and its companion. It then checks the window's two
// timers and its palette.
TEST_F(PaletteData, PartsAreUnpaintedInASystemColourAndTakeTheirClicksWhereTheyLie) {
    EXPECT_EQ(paintingWindows(), (QStringList{"PintaCamion", "PintaRobot"}));
    for (const QString& name : paintingWindows()) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        // The level's parts and palette are derived from the design by paintingLevel, and the
        // checks below compare them against the raw element data.
        const visual::PaintingLevel l = visual::paintingLevel(d);
        for (const visual::PaintingPart& part : l.parts) {
            SCOPED_TRACE(part.element.toStdString());
            const ui::ElementDesign& e = element(d, part.element);
            // The unpainted colour is whichever of the element's three colours the part is painted
            // through. AFewRowsAsGiven repeats the same three-way pick.
            const ui::OleColor unpainted = part.property == visual::PaintProperty::FillColor     ? e.fillColor
                                           : part.property == visual::PaintProperty::BorderColor ? e.borderColor
                                                                                                 : e.backColor;
            // OLE colours at or above 0x80000000 name system colours, such as 0x8000000F. Palette
            // colours are plain &H00BBGGRR values, so a part that has not been painted never
            // compares equal to any painted colour.
            EXPECT_GE(unpainted, 0x80000000u); // no palette colour can equal it
            // Each kind allows one property, or two for shapes: buttons are painted through
            // BackColor, lines through BorderColor, and shapes through FillColor or BackColor.
            switch (e.kind) {
            case ui::Kind::CommandButton: EXPECT_EQ(part.property, visual::PaintProperty::BackColor); break;
            case ui::Kind::Line: EXPECT_EQ(part.property, visual::PaintProperty::BorderColor); break;
            case ui::Kind::Shape:
                // A shape shows the colour it is painted with: a solid fill, or an opaque back without one.
                if (part.property == visual::PaintProperty::FillColor)
                    EXPECT_EQ(e.fillStyle, 0);
                else
                    EXPECT_TRUE(e.backStyle == 1 && e.fillStyle == 1);
                break;
            // An element of any other kind fails here, but the loop still runs the click-area
            // checks for the same part.
            default: ADD_FAILURE() << "a part is a button, a line or a shape";
            }
            // A part that takes its own clicks must be a button. `continue` skips the label
            // checks, which only concern shapes and lines clicked through a separate label.
            if (part.clickArea == part.element) {
                EXPECT_EQ(e.kind, ui::Kind::CommandButton);
                continue;
            }
            // Shapes and lines take no clicks: a transparent label without a caption lies over the part's middle,
            // in front of it.
            const ui::ElementDesign& a = element(d, part.clickArea);
            EXPECT_EQ(a.kind, ui::Kind::Label);
            EXPECT_EQ(a.backStyle, 0);
            EXPECT_TRUE(a.caption.isEmpty());
            // The centre of the part's box must fall inside the label's box, so a click on the
            // middle of the part reaches the label.
            EXPECT_TRUE(box(a).contains(box(e).center()));
            // The address comparison orders the two elements within the design's element list.
            // Being earlier in the list is what "in front" means in these tests.
            EXPECT_LT(&a, &e);
            // A companion, named by PaintedTogether in the design text, must be the same kind as
            // its part: a line goes with a line, such as LinBrazo with Lin1Brazo in the reader
            // test.
            if (!part.companion.isEmpty()) {
                EXPECT_EQ(element(d, part.companion).kind, e.kind);
            }
        }
        // Both timers are checked as designed, enabled with a 750 interval. Their stopped state at
        // run time is not looked at here.
        for (const char* timer : {"Timer1", "Timer2"}) {
            EXPECT_EQ(element(d, timer).interval, 750);
            EXPECT_TRUE(element(d, timer).enabled); // the load routine stops them
        }
        // The palette: eight graphical options inside their frame, each with the one loudspeaker beside it.
        const ui::ElementDesign& frame = element(d, "Frame1");
        // Exactly eight colours, checked before the per-colour loop so that a short palette shows
        // as a count mismatch.
        EXPECT_EQ(l.palette.size(), 8u);
        for (const visual::PaletteColour& c : l.palette) {
            SCOPED_TRACE(c.option.toStdString());
            const ui::ElementDesign& o = element(d, c.option);
            // Style 1 is the graphical style of an option button.
            EXPECT_EQ(o.style, 1);
            EXPECT_TRUE(box(frame).contains(box(o)));
            const ui::ElementDesign& speaker = element(d, c.image);
            EXPECT_EQ(speaker.picture->file, "Altavoz.ico");
            EXPECT_TRUE(speaker.stretch);
            // Each loudspeaker sits 120 units below the top of its option: an option at top 1000
            // has its speaker at 1120.
            EXPECT_EQ(speaker.top, o.top + 120);
        }
    }
}

// In each of the three windows, every option button must come before the first frame in the
// element list, so that the options lie in front of the frame rather than hidden behind it.
TEST_F(PaletteData, OptionButtonsLieInFrontOfTheFramesBehindThem) {
    for (const char* name : {"PintaCamion", "PintaRobot", "Figuras"}) {
        const ui::WindowDesign& d = ui::designOf(QString::fromLatin1(name));
        bool frameSeen = false;
        int options = 0;
        for (const auto& e : d.elements) {
            // Once set, frameSeen stays set, so any option after the first frame of any kind
            // fails, naming the window and the option.
            if (e.kind == ui::Kind::Frame) frameSeen = true;
            if (e.kind != ui::Kind::OptionButton) continue;
            ++options;
            EXPECT_FALSE(frameSeen) << name << " " << e.name.toStdString();
        }
        // The count catches options missing from a design, which the order check alone would not
        // notice: 13 in Figuras and 8 in each painting window.
        EXPECT_EQ(options, std::string(name) == "Figuras" ? 13 : 8);
    }
}

// Rows typed from the windows as they are meant to be.
TEST_F(PaletteData, AFewRowsAsGiven) {
    // One part as typed by hand: its element, the element that takes its clicks, and its unpainted
    // system colour.
    struct PartRow {
        const char* element;
        const char* clicked;
        ui::OleColor unpainted;
    };
    // The captions end in a space, and that space is compared exactly.
    const struct {
        const char* window;
        const char* caption;
        std::vector<PartRow> parts;
    } windows[] = {
        {"PintaCamion",
         "Pintar Camión ",
         {{"CmdAcoplado", "CmdAcoplado", 0x8000000B},
          {"CmdCabina", "CmdCabina", 0x8000000B},
          {"ShpRuedaDer", "LblRuedaDer", 0x8000000B},
          {"ShpRuedaIzq", "LblRuedaIzq", 0x8000000B}}},
        {"PintaRobot",
         "Pintar Robot ",
         {{"CmdCabeza", "CmdCabeza", 0x8000000F},
          {"CmdCuerpo", "CmdCuerpo", 0x8000000F},
          {"CmdPiernaDer", "CmdPiernaDer", 0x8000000F},
          {"CmdPiernaIzq", "CmdPiernaIzq", 0x8000000F},
          {"LinBrazoDer", "LblBrazoDer", 0x80000006},
          {"LinBrazoIzq", "LblBrazoIzq", 0x80000006},
          {"ShpAntenaIzq", "LblAntenaIzq", 0x80000000},
          {"ShpAntenaDer", "LblAntenaDer", 0x80000000}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const ui::WindowDesign& d = ui::designOf(QString::fromLatin1(w.window));
        EXPECT_EQ(d.caption, QString::fromUtf8(w.caption));
        const visual::PaintingLevel l = visual::paintingLevel(d);
        // ASSERT rather than EXPECT, because the indexed loop below would otherwise read past the
        // end of l.parts.
        ASSERT_EQ(l.parts.size(), w.parts.size());
        for (size_t i = 0; i < w.parts.size(); ++i) {
            EXPECT_EQ(l.parts[i].element, w.parts[i].element);
            EXPECT_EQ(l.parts[i].clickArea, w.parts[i].clicked);
            const ui::ElementDesign& e = element(d, w.parts[i].element);
            // Compares the colour of the property the part is painted through with the typed
            // value. For example, the robot's arms are lines, so their BorderColor is 0x80000006.
            EXPECT_EQ(l.parts[i].property == visual::PaintProperty::FillColor     ? e.fillColor
                      : l.parts[i].property == visual::PaintProperty::BorderColor ? e.borderColor
                                                                                  : e.backColor,
                      w.parts[i].unpainted)
                << w.parts[i].element;
        }
    }
    const ui::WindowDesign& truck = ui::designOf("PintaCamion");
    const ui::WindowDesign& robot = ui::designOf("PintaRobot");
    // The next and previous links tie the truck and the robot together, in step with the Avanzar
    // and Retroceder buttons whose captions follow.
    EXPECT_EQ(truck.next, "PintaRobot");
    EXPECT_EQ(robot.previous, "PintaCamion");
    EXPECT_EQ(element(truck, "CmdAvanzar").caption, "&Avanzar al siguiente");
    EXPECT_EQ(element(robot, "CmdRetroceder").caption, "Retroceder al Anterior");
    // Single coordinates and widths typed from the design, so that a generator slip in a number
    // still fails.
    EXPECT_EQ(element(truck, "Line8").y1, 5100);
    EXPECT_EQ(element(truck, "Line8").y2, 5520);
    EXPECT_EQ(element(truck, "Line8").borderWidth, 8);
    EXPECT_EQ(element(robot, "Lin1BrazoIzq").x2, 5040);
    EXPECT_EQ(element(robot, "Lin1BrazoIzq").y2, 3240);
    EXPECT_FALSE(element(robot, "Lin1BrazoIzq").visible);
    // The caption is compared character for character, including its run of spaces.
    EXPECT_EQ(element(robot, "CmdCabeza").caption, "0     0");
    // The palette of both windows: what each option chooses and what its loudspeaker says, and the buttons' own
    // colours.
    const struct {
        const char* option;
        ui::OleColor colour;
        const char* image;
        const char* name;
    } palette[] = {
        {"OptRojo", 0x000000FF, "ImgRojo", "Rojo.wav"},
        {"OptAzul", 0x00FF0000, "ImgAzul", "Azul.wav"},
        {"OpVerde", 0x0000FF00, "ImgVerde", "Verde.wav"},
        {"OptAmarillo", 0x0000FFFF, "ImgAmarillo", "Amarillo.wav"},
        {"OptGris", 0x00808080, "ImgGris", "Gris.wav"},
        {"OptMorado", 0x00C000C0, "ImgMorado", "Morado.wav"},
        {"OptSalmon", 0x000080FF, "ImgNaranja", "Naranja.wav"},
        {"OptBlanco", 0x00FFFFFF, "ImgBlanco", "Blanco.wav"},
    };
    // Both windows must carry the same eight entries in the same order. Option, image and sound
    // names are compared exactly as they stand.
    for (const ui::WindowDesign* d : {&truck, &robot}) {
        const std::vector<visual::PaletteColour> got = visual::paintingLevel(*d).palette;
        ASSERT_EQ(got.size(), std::size(palette));
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].option, palette[i].option) << d->name.toStdString();
            EXPECT_EQ(got[i].colour, palette[i].colour) << palette[i].option;
            EXPECT_EQ(got[i].image, palette[i].image) << palette[i].option;
            EXPECT_EQ(got[i].name, palette[i].name) << palette[i].option;
        }
    }
    // A button's own back colour need not match the colour it chooses. OptAzul chooses 0x00FF0000
    // but is drawn in 0x00FF8080, and OptGris differs between the two windows, so each window is
    // checked on its own.
    EXPECT_EQ(element(truck, "OptAzul").backColor, 0x00FF8080u);
    EXPECT_EQ(element(truck, "OptAmarillo").backColor, 0x0080FFFFu);
    EXPECT_EQ(element(truck, "OptGris").backColor, 0x00808080u);
    EXPECT_EQ(element(robot, "OptGris").backColor, 0x00404040u);

    // The circle grid and its pictures.
    const ui::WindowDesign& circles = ui::designOf("Circulos");
    // One top per row of the five-by-five grid of circles.
    const int tops[] = {1640, 3000, 4320, 5640, 6960};
    // Circles are numbered from 1 row by row. For k = 7 the column is (7-1)%5 = 1, giving a left
    // of 2040 + 1320 = 3360, and the row is (7-1)/5 = 1, giving a top of 3000.
    for (int k = 1; k <= 25; ++k) {
        const ui::ElementDesign& c = element(circles, visual::CirclesWindow::circle(k));
        EXPECT_EQ(c.left, 2040 + 1320 * ((k - 1) % 5)) << k;
        EXPECT_EQ(c.top, tops[(k - 1) / 5]) << k;
        // Every circle starts with the same picture file as the hidden PicCircNormal.
        EXPECT_EQ(c.picture->file, element(circles, "PicCircNormal").picture->file);
    }
    // The three hidden source pictures each hold a 74 by 77 image.
    for (const char* p : {"PicCircColor", "PicCircNormal", "Picture1"}) {
        EXPECT_EQ(QSize(element(circles, p).picture->width, element(circles, p).picture->height), QSize(74, 77));
        EXPECT_FALSE(element(circles, p).visible);
    }
    EXPECT_EQ(element(circles, "Timer1").interval, 2000);
    EXPECT_EQ(element(circles, "CmdVolver").caption, "Volver");

    // The shapes palette: a few options and their speakers.
    const ui::WindowDesign& figures = ui::designOf("Figuras");
    // The shapes level is derived from the Figuras design in the same way paintingLevel derives a
    // painting level.
    const visual::ShapesLevel shapes = visual::shapesLevel(figures);
    ASSERT_EQ(shapes.options.size(), 13u);
    EXPECT_EQ(figures.caption, QString::fromUtf8("Figuras de Colores y Tamaños "));
    EXPECT_EQ(element(figures, "Option6").backColor, 0x0000C000u);
    // Index 5 is Option6, the sixth option. It is drawn in 0x0000C000 but chooses 0x0000FF00.
    EXPECT_EQ(shapes.options[5].option, "Option6");
    EXPECT_EQ(shapes.options[5].colour, 0x0000FF00u);
    // box gives QRect(left, top, width, height), so these are the element's stored placement
    // values.
    EXPECT_EQ(box(element(figures, "Option12")), QRect(480, 5160, 1455, 495));
    EXPECT_EQ(element(figures, "Option12").caption, QString::fromUtf8("Pequeño"));
    EXPECT_EQ(box(element(figures, QString::fromUtf8("ImgPequeño"))), QRect(2280, 5280, 350, 350));
    EXPECT_EQ(shapes.options[11].option, "Option12");
    EXPECT_EQ(shapes.options[11].image, QString::fromUtf8("ImgPequeño"));
    EXPECT_EQ(shapes.options[11].word, QString::fromUtf8("Pequeño.wav"));
    EXPECT_EQ(box(element(figures, "ImgMorado")), QRect(9120, 7560, 350, 350));
}

// Level data that does not fit together is refused when the design is read, naming the line at fault: a door
// painted through its back colour, an arm (a line, clicked through a label) that takes a raised arm with it, an
// antenna that flashes, and a palette of two colours.
TEST_F(PaletteData, TheReaderRefusesPaintingsThatDoNotFitTogether) {
    // The good text is accepted by the reader. The line numbers in messages count its lines from
    // 1: the Engine line is 3, Parts 4, ClickAreas 6, PaintedTogether 7, Flashing 8, Colours 12,
    // Icons 13 and Names 14.
    QString good =
        QStringLiteral("Window Prueba\n"
                       "    ClientSize = 3000, 3000\n"
                       "Engine Painting\n"
                       "    Parts           = CmdPuerta, LinBrazo\n"
                       "    Properties      = BackColor, BorderColor\n"
                       "    ClickAreas      = CmdPuerta, LblBrazo\n"
                       "    PaintedTogether = LinBrazo, Lin1Brazo\n"
                       "    Flashing        = ShpAntena\n"
                       "    FlashColour1    = &H0000FFFF\n"
                       "    FlashColour2    = &H00FF00FF\n"
                       "    Options         = OptRojo, OptAzul\n"
                       "    Colours         = &H000000FF, &H00FF0000\n"
                       "    Icons           = ImgRojo, ImgAzul\n"
                       "    Names           = \"Rojo.wav\", \"Azul.wav\"\n"
                       "CommandButton CmdPuerta\nLine LinBrazo\nLine Lin1Brazo\nLabel LblBrazo\nShape ShpAntena\n"
                       "CommandButton CmdSonido\nTimer Timer1\nTimer Timer2\n"
                       "OptionButton OptRojo\nOptionButton OptAzul\nImage ImgRojo\nImage ImgAzul\n");
    testing_support::expectRefusals(
        good,
        {
            {"ClickAreas      = CmdPuerta, LblBrazo", "ClickAreas = CmdPuerta",
             "Prueba.form:6: Parts, Properties and ClickAreas run in parallel and must be as long as each other: "
             "Parts has 2, ClickAreas has 1"},
            {"BackColor, BorderColor", "ForeColor, BorderColor",
             "Prueba.form:5: a part is painted through BackColor, FillColor or BorderColor: ForeColor"},
            {"LinBrazo, Lin1Brazo", "LinBrazo, Lin1Brazo, CmdPuerta", "Prueba.form:7: PaintedTogether lists pairs"},
            {"PaintedTogether = LinBrazo, Lin1Brazo", "PaintedTogether = Lin1Brazo, LinBrazo",
             "Prueba.form:7: PaintedTogether pairs a part with an element: Lin1Brazo is no part"},
            {"    FlashColour2    = &H00FF00FF\n", "",
             "Prueba.form:8: Flashing, FlashColour1 and FlashColour2 are given together"},
            {"    Flashing        = ShpAntena\n", "",
             "Prueba.form:8: Flashing, FlashColour1 and FlashColour2 are given together"},
            {"Colours         = &H000000FF, &H00FF0000", "Colours = &H000000FF",
             "Prueba.form:12: Options, Colours, Icons and Names run in parallel and must be as long as each other: "
             "Options has 2, Colours has 1"},
            {"\"Rojo.wav\", \"Azul.wav\"", "\"Rojo.wav\", \"Azul.wav\", \"Verde.wav\"",
             "Prueba.form:14: Options, Colours, Icons and Names run in parallel and must be as long as each other: "
             "Options has 2, Names has 3"},
            {"&H00FF0000\n", "&H8000000F\n", "Prueba.form:12: Colours holds plain colours, &H00BBGGRR: &H8000000F"},
            {"Image ImgAzul", "Image ImgCeleste", "Prueba.form:13: Icons names no element of this window: ImgAzul"},
            {"    Options         = OptRojo, OptAzul\n", "",
             "Prueba.form:3: the engine Painting needs the field Options"},
            {"CommandButton CmdSonido", "CommandButton CmdNombres",
             "Prueba.form:3: the engine Painting needs the element CmdSonido"},
        });
}

// The options of the shapes window that do not fit together are refused in the same way: a kind, a colour and a box
// option, and a second kind.
TEST_F(PaletteData, TheReaderRefusesShapeOptionsThatDoNotFitTogether) {
    const QString good = QStringLiteral("Window Prueba\n"
                                        "    ClientSize = 3000, 3000\n"
                                        "Engine Shapes\n"
                                        "    KindOptions   = OptA, OptB\n"
                                        "    Kinds         = 0, 3\n"
                                        "    ColourOptions = OptC\n"
                                        "    Colours       = &H000000FF\n"
                                        "    BoxOptions    = OptD\n"
                                        "    Boxes         = 100, 200, 1000, 500\n"
                                        "    Icons         = ImgA, ImgB, ImgC, ImgD\n"
                                        "    Names         = \"Cuadrado.wav\", \"Circulo.wav\", \"Rojo.wav\", "
                                        "\"Grande.wav\"\n"
                                        "Shape ShpFigura\nCommandButton CmdActivarSonido\n"
                                        "OptionButton OptA\nOptionButton OptB\nOptionButton OptC\nOptionButton OptD\n"
                                        "Image ImgA\nImage ImgB\nImage ImgC\nImage ImgD\n");
    testing_support::expectRefusals(
        good, {
                  {"Kinds         = 0, 3", "Kinds = 0",
                   "Prueba.form:5: KindOptions and Kinds run in parallel and must be as long as each other: "
                   "KindOptions has 2, Kinds has 1"},
                  {"Colours       = &H000000FF", "Colours = &H000000FF, &H0000FF00",
                   "Prueba.form:7: ColourOptions and Colours run in parallel and must be as long as each other: "
                   "ColourOptions has 1, Colours has 2"},
                  {"100, 200, 1000, 500", "100, 200, 1000",
                   "Prueba.form:9: Boxes must give each of BoxOptions its 4 numbers"},
                  {"BoxOptions    = OptD", "BoxOptions = OptA",
                   "Prueba.form:8: an option changes one feature: OptA is named twice"},
                  {"KindOptions   = OptA, OptB", "KindOptions = OptA, OptA",
                   "Prueba.form:4: an option changes one feature: OptA is named twice"},
                  {"ImgA, ImgB, ImgC, ImgD", "ImgA, ImgB, ImgC",
                   "Prueba.form:11: Icons and Names run in parallel and must be as long as each other: Icons has 3, "
                   "Names has 4"},
                  {", ImgD\n    Names         = \"Cuadrado.wav\", \"Circulo.wav\", \"Rojo.wav\", \"Grande.wav\"",
                   "\n    Names         = \"Cuadrado.wav\", \"Circulo.wav\", \"Rojo.wav\"",
                   "Prueba.form:10: Icons and Names must give each option its loudspeaker and its word"},
                  {"Image ImgB", "Image ImgE", "Prueba.form:10: Icons names no element of this window: ImgB"},
              });
}

// What the code of the circles and of the shapes names of a design's elements: a window that lacks one is refused.
TEST_F(PaletteData, TheReaderRefusesACircleOrShapeWindowThatLacksAnElementOfItsScreen) {
    // Each tuple renames, in a shipped design, one element that the engine's code needs, and gives
    // the refusal expected.
    for (const auto& [window, from, to, message] :
         {std::tuple{"Circulos", "PictureBox PicCirc25", "PictureBox PicCirc26",
                     "the engine Circles needs the element PicCirc25"},
          std::tuple{"Circulos", "Timer Timer1", "Timer Reloj", "the engine Circles needs the element Timer1"},
          std::tuple{"Figuras", "Shape ShpFigura", "Shape ShpForma",
                     "the engine Shapes needs the element ShpFigura"}}) {
        // The message's line number is not fixed here: it is the line of the Engine line in that
        // design's own text, as found by engineLine.
        const QString text = testing_support::designText(window);
        testing_support::expectRefusals(text, {{QString::fromUtf8(from), QString::fromUtf8(to),
                                                QStringLiteral("%1.form:%2: %3")
                                                    .arg(window)
                                                    .arg(testing_support::engineLine(text))
                                                    .arg(QString::fromUtf8(message))}});
    }
}

// A menu item gives its window its title.
TEST_F(Palettes, AMenuItemGivesItsWindowItsTitle) {
    // The program is started so that the main menu form exists. The circles window is then opened
    // by triggering the menu item's QAction, as a menu click would.
    app::start();
    ui::Form& menu = forms().byName("MenuProyecto");
    menu.el("MnuCirculosColor").action()->trigger();
    settle();
    ui::Form& circles = forms().byName("Circulos");
    EXPECT_TRUE(circles.isShown());
    // The title is compared exactly, including its doubled spaces and trailing space.
    EXPECT_EQ(circles.caption(), QString::fromUtf8("Pinchar Círculos - Aprender  en  Forma  Entretenida "));
}

} // namespace
