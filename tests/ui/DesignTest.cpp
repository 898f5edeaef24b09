// SPDX-License-Identifier: GPL-2.0-or-later
// The design reader: what it accepts, and every kind of mistake it must refuse.
#include "ui/DesignReader.h"
#include "ui/DesignStore.h"
#include "ui/EngineDeclaration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

const char* kHead = "Window W\n    ClientSize = 3000, 2000\n";

TEST(DesignReader, ReadsWindowsElementsAndTheirValues) {
    // A comment line and a blank line between blocks are accepted; each field line belongs to the
    // Window or element line above it.
    const ui::WindowDesign w = ui::parseDesign(QString::fromUtf8("# comment\n"
                                                                 "Window MenuX\n"
                                                                 "    Caption    = \"Menú  \"\"X\"\" \"\n"
                                                                 "    ClientSize = 10260, 7830\n"
                                                                 "    BackColor  = &H00FFF1FF\n"
                                                                 "    MaxButton  = False\n"
                                                                 "    ScaleMode  = Pixels\n"
                                                                 "\n"
                                                                 "Label Label1\n"
                                                                 "    Place = 1, 2, 3, 4\n"
                                                                 "    Font  = \"Arial\", 27.75, bold, underline\n"
                                                                 "Menu MnuEsp\n"
                                                                 "    Caption = \"\"\n"
                                                                 "Menu MnuHijo\n"
                                                                 "    Parent = MnuEsp\n"
                                                                 "PictureBox PicTapa\n"
                                                                 "    Picture = tapa.gif GIF 150x155\n"
                                                                 "Timer Timer1\n"));
    EXPECT_EQ(w.name, "MenuX");
    // Inside a quoted text a doubled quote stands for one quote, and the spaces inside the quotes,
    // trailing ones too, are kept.
    EXPECT_EQ(w.caption, "Menú  \"X\" ");
    // &H00FFF1FF is read as hexadecimal, giving 0x00FFF1FF.
    EXPECT_EQ(w.backColor, 0x00FFF1FFu);
    EXPECT_FALSE(w.maxButton);
    EXPECT_TRUE(w.pixelUnits);
    // Five elements in design order: Label1, MnuEsp, MnuHijo, PicTapa and Timer1, so elements[3]
    // is the picture box and elements[4] the timer.
    ASSERT_EQ(w.elements.size(), 5u);
    const ui::ElementDesign& label = w.elements[0];
    EXPECT_EQ(label.top, 2);
    EXPECT_EQ(label.font->points, 27.75);
    EXPECT_TRUE(label.font->bold && label.font->underline && !label.font->italic);
    EXPECT_EQ(w.elements[3].picture->height, 155);
    EXPECT_EQ(w.elements[3].borderStyle, 1); // a picture box has its sunken border unless told otherwise
    EXPECT_TRUE(w.elements[4].enabled);      // and a timer is enabled
    // Element names are found whatever their letter case.
    EXPECT_EQ(w.find("pictapa"), &w.elements[3]);
}

TEST(DesignReader, ReadsTheChainTheWaysInAndTheLevelData) {
    // Each field is declared with its name, its type, whether the design must give it and, for a
    // Word field, the words it may take (as Orden below); Claves is the one required field here.
    ui::declareEngine({"Lectura",
                       {{"Claves", ui::FieldType::Words, true, {}},
                        {"Piezas", ui::FieldType::Elements, false, {}},
                        {"Final", ui::FieldType::Sound, false, {}},
                        {"Lugares", ui::FieldType::Places, false, {}},
                        {"Veces", ui::FieldType::Number, false, {}},
                        {"Activo", ui::FieldType::Flag, false, {}}}});
    // A Places field lists Left Top pairs separated by commas; a Sound field is a quoted bare file
    // name.
    const ui::WindowDesign w = ui::parseDesign(QString::fromUtf8("Window Nivel2\n"
                                                                 "    ClientSize = 3000, 2000\n"
                                                                 "    Next       = Nivel3\n"
                                                                 "    Previous   = Nivel1\n"
                                                                 "Engine Lectura\n"
                                                                 "    Claves  = Uva, Piña\n"
                                                                 "    Piezas  = pic1, Pic2\n"
                                                                 "    Final   = \"Pequeño.wav\"\n"
                                                                 "    Lugares = 120 4920, 10080 1800\n"
                                                                 "    Veces   = 3\n"
                                                                 "PictureBox Pic1\n"
                                                                 "PictureBox Pic2\n"
                                                                 "Menu MnuJuego\n"
                                                                 "    Opens = Nivel1\n"
                                                                 "    Title = \"Juego - \"\n"
                                                                 "CommandButton BtnJuego\n"
                                                                 "    Opens = Nivel3\n"));
    EXPECT_EQ(w.next, "Nivel3");
    EXPECT_EQ(w.previous, "Nivel1");
    EXPECT_EQ(w.engine.name, "Lectura");
    EXPECT_EQ(w.engine.list("Claves"), (QStringList{"Uva", QString::fromUtf8("Piña")}));
    EXPECT_EQ(w.engine.list("Piezas"), (QStringList{"pic1", "Pic2"}));
    EXPECT_EQ(w.engine.text("Final"), QString::fromUtf8("Pequeño.wav"));
    EXPECT_EQ(w.engine.places("Lugares"), (std::vector<std::pair<int, int>>{{120, 4920}, {10080, 1800}}));
    EXPECT_EQ(w.engine.number("Veces"), 3);
    // Activo is declared but left out, so flag() gives false by default and the fallback when one
    // is passed.
    EXPECT_FALSE(w.engine.flag("Activo"));
    EXPECT_TRUE(w.engine.flag("Activo", true)); // left out: the fallback
    EXPECT_EQ(w.find("MnuJuego")->opens, "Nivel1");
    EXPECT_EQ(w.find("MnuJuego")->title, "Juego - ");
    EXPECT_EQ(w.find("BtnJuego")->opens, "Nivel3");
    // Next, Previous and the two Opens lines count four, although they name only Nivel1 and
    // Nivel3: each mention is a reference of its own.
    EXPECT_EQ(w.windowReferences.size(), 4u);
}

TEST(DesignReader, RefusesMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Label A\n    Colour = &H0\n", "unknown field Colour"},
        {"Timer T\n    Caption = \"x\"\n", "unknown field Caption for a Timer"},
        {"Label A\nLabel a\n", "duplicate element name"},
        {"Button B\n", "unknown element kind"},
        {"Label A\n    BackColor = 255\n", "colour is written"},
        {"Label A\n    Caption = \"open\n", "expected a quoted text"},
        {"Label A\n    Place = 1, 2, 3\n", "expected 4 numbers"},
        {"Label A\n    Visible = yes\n", "True or False"},
        {"Image I\n    Picture = a.png PNG 1x1\n", "unknown picture format"},
        {"Image I\n    Picture = ../a.gif GIF 1x1\n", "beside its design"},
        {"Label A\n    Font = \"Arial\", 12, heavy\n", "unknown font flag"},
        {"Menu M\n    Parent = Nadie\n", "menu parent"},
        {"Menu M\n    Opens = Dos Ventanas\n", "bad name"},
        {"Label A\n    Opens = Otra\n", "unknown field Opens for a Label"},
        // Level data, checked against the engine's declaration.
        {"Engine Nadie\n", "w.form:3: unknown engine: Nadie"},
        {"Engine Prueba\n    Cartas = 3\n", "w.form:4: unknown field Cartas for the engine Prueba"},
        {"Engine Prueba\n    Final = Gups.wav\n", "w.form:4: expected a quoted text"},
        {"Engine Prueba\n    Final = \"\\Sonido\\Gups.wav\"\n", "w.form:4: a sound is the bare name"},
        {"Engine Prueba\n    Veces = tres\n", "w.form:4: expected a whole number"},
        {"Engine Prueba\n    Orden = Primero\n", "w.form:4: Orden is one of Antes, Despues"},
        {"Engine Prueba\n    Piezas = Pic1, Pic2\nPictureBox Pic1\n",
         "w.form:4: Piezas names no element of this window: Pic2"},
        {"Engine Prueba\n    Lugares = 1 2, 3\n", "w.form:4: a place is Left Top"},
        {"Engine Prueba\n    Veces = 1\n    Veces = 2\n", "w.form:5: field given twice"},
        {"Engine Prueba\n    Piezas = Pic1\nPictureBox Pic1\nEngine Prueba\n", "w.form:6: a design names one engine"},
    };
    // The Engine cases are checked against Prueba, declared here before any case is read; Exigente
    // has one required field, for the check after the loop.
    ui::declareEngine({"Prueba",
                       {{"Piezas", ui::FieldType::Elements, false, {}},
                        {"Final", ui::FieldType::Sound, false, {}},
                        {"Veces", ui::FieldType::Number, false, {}},
                        {"Orden", ui::FieldType::Word, false, {"Antes", "Despues"}},
                        {"Lugares", ui::FieldType::Places, false, {}}}});
    ui::declareEngine({"Exigente", {{"Piezas", ui::FieldType::Elements, true, {}}}});
    // Each message must also carry the file name, so no refusal may come without its place in the
    // design.
    for (const auto& [body, message] : cases) {
        try {
            ui::parseDesign(QString::fromUtf8(kHead) + QString::fromUtf8(body), "w.form");
            ADD_FAILURE() << "accepted: " << body;
        } catch (const ui::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("w.form:"), std::string::npos) << e.what();
        }
    }
    try {
        ui::parseDesign(QString::fromUtf8(kHead) + "Engine Exigente\n", "w.form");
        ADD_FAILURE() << "accepted a missing required field";
    } catch (const ui::DesignError& e) {
        EXPECT_NE(std::string(e.what()).find("w.form:3: the engine Exigente needs the field Piezas"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(ui::parseDesign("Label A\n"), ui::DesignError);  // no window first
    EXPECT_THROW(ui::parseDesign("Window W\n"), ui::DesignError); // no client size
}

// An engine names the elements every window of it has, the lists that run in parallel, and checks that its level
// data fits together in other ways; each refuses the design when it is read, naming its file and line.
TEST(DesignReader, RefusesWhatTheEngineCannotRun) {
    // Besides fields, the declaration names lists that run in parallel and elements every window
    // of this engine must have; check adds rules of its own, run when a design is read.
    ui::EngineDeclaration pairs{.name = "Pares",
                                .fields = {{"Piezas", ui::FieldType::Elements, true, {}},
                                           {"Lugares", ui::FieldType::Places, false, {}},
                                           {"Sonidos", ui::FieldType::Sounds, false, {}}},
                                .parallel = {{"Piezas", "Lugares", "Sonidos"}},
                                .elements = {"Marcador"}};
    pairs.check = [](const ui::WindowDesign& d) {
        // refuseLevel is given the field Piezas, so the message points at the line of Piezas
        // rather than at the Engine line.
        if (d.engine.list("Piezas").size() % 2 != 0) ui::refuseLevel(d, "Piezas lists pairs", "Piezas");
    };
    ui::declareEngine(pairs);
    const QString good = QString::fromUtf8(kHead) +
                         "Engine Pares\n    Piezas = A, B\n    Lugares = 1 2, 3 4\n    Sonidos = \"A.wav\", \"B.wav\"\n"
                         "Label A\nLabel B\nLabel Marcador\n";
    EXPECT_EQ(ui::parseDesign(good).engine.list("Piezas"), (QStringList{"A", "B"}));
    // A parallel list the design leaves out is not compared.
    EXPECT_NO_THROW(ui::parseDesign(QString(good).replace("    Lugares = 1 2, 3 4\n", "")));
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Label Marcador\n", "", "W.form:3: the engine Pares needs the element Marcador"},
        {"Piezas = A, B\n    Lugares = 1 2, 3 4\n    Sonidos = \"A.wav\", \"B.wav\"", "Piezas = A",
         "W.form:4: Piezas lists pairs"},
        {"Lugares = 1 2, 3 4", "Lugares = 1 2",
         "W.form:5: Piezas, Lugares and Sonidos run in parallel and must be as long as each other: Piezas has 2, "
         "Lugares has 1"},
        {"\"B.wav\"", "\"B.wav\", \"C.wav\"", "W.form:6: Piezas, Lugares and Sonidos run in parallel"},
        // Lugares left out: Sonidos is compared with Piezas.
        {"    Lugares = 1 2, 3 4\n    Sonidos = \"A.wav\", \"B.wav\"\n", "    Sonidos = \"A.wav\"\n",
         "W.form:5: Piezas, Lugares and Sonidos run in parallel and must be as long as each other: Piezas has 2, "
         "Sonidos has 1"},
    };
    for (const auto& [from, to, message] : cases) {
        try {
            ui::parseDesign(QString(good).replace(from, to), "W.form");
            ADD_FAILURE() << "accepted: " << to;
        } catch (const ui::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // A parallel group is made of two or more lists the engine declares.
    EXPECT_THROW(ui::declareEngine({.name = "Mal", .fields = pairs.fields, .parallel = {{"Piezas", "Lugar"}}}),
                 std::logic_error);
    // Pieza is a single Element, not a list, so it cannot run in parallel with Piezas, although
    // both are declared.
    EXPECT_THROW(ui::declareEngine({.name = "Mal",
                                    .fields = {{"Piezas", ui::FieldType::Elements, true, {}},
                                               {"Pieza", ui::FieldType::Element, false, {}}},
                                    .parallel = {{"Piezas", "Pieza"}}}),
                 std::logic_error);
    // A group of one list is refused too, as is the group above that names Lugar, which pairs does
    // not declare.
    EXPECT_THROW(ui::declareEngine({.name = "Mal", .fields = pairs.fields, .parallel = {{"Piezas"}}}),
                 std::logic_error);
}

// The engine's code reads only the fields it declares, each by its type: a misspelt name is an error, not a field
// the design left out.
TEST(DesignReader, ReadingAFieldTheEngineDoesNotDeclareIsAnError) {
    ui::declareEngine(
        {"Campos", {{"Piezas", ui::FieldType::Elements, false, {}}, {"Veces", ui::FieldType::Number, false, {}}}});
    // Only the engine block of the read design is kept; its reads below still check against the
    // declaration of Campos.
    const ui::EngineBlock data =
        ui::parseDesign(QString::fromUtf8(kHead) + "Engine Campos\n    Piezas = A\nLabel A\n").engine;
    EXPECT_EQ(data.list("Piezas"), QStringList{"A"});
    EXPECT_EQ(data.number("Veces", 4), 4); // declared and left out: the fallback
    const auto fails = [](const std::function<void()>& read, const std::string& message) {
        try {
            read();
            ADD_FAILURE() << "read without an error: " << message;
        } catch (const ui::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    fails([&] { data.list("Pieza"); }, "the engine Campos declares no field Pieza");
    // Field names are matched with their exact case: piezas is refused although Piezas is
    // declared, unlike element names, which find() matches whatever their case.
    fails([&] { data.has("piezas"); }, "the engine Campos declares no field piezas");
    fails([&] { data.number("Vez", 4); }, "the engine Campos declares no field Vez");
    // A declared field read as the wrong type is refused as well: text() on an Elements list,
    // list() on a Number.
    fails([&] { data.text("Piezas"); }, "the field Piezas of the engine Campos is of type Elements");
    fails([&] { data.list("Veces"); }, "the field Veces of the engine Campos is of type Number");
}

// A chain, a menu item or a picture button that names a window without a design is refused when the design is read,
// unless that window is still to come.
TEST(DesignReader, RefusesAWayIntoAWindowThatDoesNotExist) {
    QTemporaryDir root;
    // Each window gets a folder of its own name holding <name>.form; an ASSERT failure here ends
    // only the lambda.
    const auto write = [&](const QString& name, const QString& body) {
        QDir(root.path()).mkdir(name);
        QFile f(root.path() + '/' + name + '/' + name + ".form");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("Window " + name + "\n    ClientSize = 3000, 2000\n" + body).toUtf8());
    };
    write("Lejos", "    Next = Existe\nMenu MnuX\n    Opens = Falta\n");
    write("Existe", "");
    ui::addDesignRoot(root.path());
    try {
        ui::designOf("Lejos");
        ADD_FAILURE() << "accepted a way into a missing window";
    } catch (const ui::DesignError& e) {
        EXPECT_NE(std::string(e.what()).find("Lejos.form:5: no window named Falta"), std::string::npos) << e.what();
    }
    // designExists finds Existe through the root added above.
    EXPECT_TRUE(ui::designExists("Existe"));
}

} // namespace
