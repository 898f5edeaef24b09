// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of the listen-and-choose windows, as rules that hold for every one of them (each number goes to
// one picture, one sound per picture, marks hidden, in front of and close to their pictures), rows typed from the
// levels as they are meant to be, and the level-data reader refusing data that cannot be played.
#include "games/listening/ListenChoose.h"
#include "tests/listening/ListeningFixture.h"
#include "ui/DesignReader.h"

#include <QRect>
#include <map>

using namespace listening_tests;

namespace {

// Fixture for the checks on the listen-and-choose level data.
class ChoiceData : public testing_support::ProgramData {};

using testing_support::element;

// The numbers `picture` accepts, ascending.
std::vector<int> numbersOf(const listening::ChoiceLevel& l, const QString& picture) {
    // Tries every number from 1 to count, so numbers outside that range are never listed. A
    // picture that accepts none gives an empty vector.
    std::vector<int> out;
    for (int k = 1; k <= l.count(); ++k)
        if (l.accepts(picture, k)) out.push_back(k);
    return out;
}

// Finds an element's position in the design's element list by name, ignoring case, or returns -1
// when no element has that name.
int designIndex(const ui::WindowDesign& d, const QString& name) {
    for (size_t i = 0; i < d.elements.size(); ++i)
        if (d.elements[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

TEST_F(ChoiceData, EveryNumberGoesToOnePictureAndEveryMarkLiesHiddenOverItsPicture) {
    for (const QString& name : windowsOf("ListenChoose")) {
        SCOPED_TRACE(name.toStdString());
        const ui::WindowDesign& d = ui::designOf(name);
        const listening::ChoiceLevel l = listening::choiceLevel(d);
        ASSERT_GT(l.count(), 0);
        // emplace keeps the first file found for a picture. Comparing its result with each later
        // file checks that every number of that picture sounds the same file.
        std::map<QString, QString> soundOf; // one sound file per picture, as the player finds it
        int numbers = 0;
        for (int p = 0; p < l.pictures.size(); ++p) {
            const QString& picture = l.pictures[p];
            SCOPED_TRACE(picture.toStdString());
            const ui::ElementDesign& img = element(d, picture);
            EXPECT_EQ(img.kind, ui::Kind::Image);
            EXPECT_TRUE(img.visible && img.stretch && img.picture);
            EXPECT_EQ(img.borderStyle, 1);
            const std::vector<int> accepted = numbersOf(l, picture);
            EXPECT_FALSE(accepted.empty());
            numbers += static_cast<int>(accepted.size());
            for (int k : accepted) {
                // Numbers start at 1 while sounds is indexed from 0: number 1 plays sounds[0].
                const QString file = spelledInSonido(l.sounds[k - 1]);
                EXPECT_EQ(soundOf.emplace(picture, file).first->second, file) << k;
            }
            // The marks: hidden lines in front of every picture, none further than 150 twips from their own.
            const QRect near = QRect(img.left, img.top, img.width, img.height).adjusted(-150, -150, 150, 150);
            for (const QStringList* marks : {&l.right[p], &l.wrong[p]}) {
                for (const QString& line : *marks) {
                    const ui::ElementDesign& m = element(d, line);
                    EXPECT_EQ(m.kind, ui::Kind::Line) << line.toStdString();
                    EXPECT_FALSE(m.visible) << line.toStdString();
                    EXPECT_TRUE(near.contains(m.x1, m.y1) && near.contains(m.x2, m.y2)) << line.toStdString();
                    for (const QString& other : l.pictures)
                        EXPECT_LT(designIndex(d, line), designIndex(d, other)) << line.toStdString();
                }
            }
            // A line cannot be both a right mark and a wrong mark of the same picture.
            for (const QString& line : l.right[p]) EXPECT_FALSE(l.wrong[p].contains(line));
        }
        EXPECT_EQ(numbers, l.count()); // every number accepted once, and 0 by nobody
        // Number 0 lies outside 1 to count and is refused.
        EXPECT_FALSE(l.accepts(l.pictures[0], 0));
        // Two pictures never share a sound.
        std::map<QString, int> users;
        // Counts the pictures that use each sound file; a count above one means two pictures share
        // that file.
        for (const auto& [picture, file] : soundOf) ++users[file];
        for (const auto& [file, n] : users) EXPECT_EQ(n, 1) << file.toStdString();
    }
}

// Rows typed from the levels as they are meant to be.
struct Picture {
    // numbers are the ones the picture accepts, in ascending order to match numbersOf. sound is
    // spelled as spelledInSonido returns it.
    const char* name;
    std::vector<int> numbers;
    const char* sound;
};
// n is the level's count of numbers. next and previous name the neighbouring windows, or are empty
// where the chain ends.
struct Golden {
    const char* window;
    const char* caption;
    int n;
    std::vector<Picture> pictures;
    const char* next;
    const char* previous;
};

TEST_F(ChoiceData, TheLevelsAsGiven) {
    const Golden rows[] = {
        {"ImagenSegunSonido",
         "Elegir Imagen según Sonido I ",
         8,
         {{"ImgRana", {1, 5}, "Rana.wav"},
          {"ImgChancho", {2, 6}, "Chancho.wav"},
          {"ImgPato", {3, 7}, "Pato.wav"},
          {"ImgGallo", {4, 8}, "Gallo.wav"}},
         "ImagenSegunSonido2",
         ""},
        {"ImagenSegunSonido2",
         "Elegir Imagen según Sonido II  ",
         8,
         {{"ImgChimpance", {1, 5}, "Chimpance.wav"},
          {"ImgGato", {2, 6}, "Gato.wav"},
          {"ImgElefante", {3, 7}, "Elefante.wav"},
          {"ImgCaballo", {4, 8}, "Caballo.wav"}},
         "ImagenSegunSonido3",
         "ImagenSegunSonido"},
        {"ImagenSegunSonido3",
         "Elegir Imagen según Sonido III ",
         12,
         {{"ImgLeon", {1, 5, 9}, "Leon3.wav"},
          {"ImgLobo", {2, 4, 6, 11}, "Lobo2.wav"},
          {"ImgVaca", {3, 7, 12}, "Vaca.wav"},
          {"ImgPajaro", {8, 10}, "Pajaro.wav"}},
         "",
         "ImagenSegunSonido2"},
        {"CantidaddeSonido1",
         "Diferenciar Cantidad de Sonido I  ",
         16,
         {{"ImgPoco", {1, 5, 7, 9, 13, 15}, "Arpa1.wav"},
          {"ImgMucho", {2, 3, 4, 6, 8, 10, 11, 12, 14, 16}, "Arpa3.wav"}},
         "CantidaddeSonido2",
         ""},
        {"CantidaddeSonido2",
         "Diferenciar Cantidad de Sonido II  ",
         16,
         {{"ImgPoco", {1, 5, 7, 9, 13, 15}, "Tambor.wav"},
          {"ImgMucho", {2, 3, 4, 6, 8, 10, 11, 12, 14, 16}, "Tambores.wav"}},
         "CantidaddeSonido3",
         "CantidaddeSonido1"},
        {"CantidaddeSonido3",
         "Diferenciar Cantidad de Sonido III  ",
         16,
         {{"ImgPoco", {1, 5, 7, 9, 13, 15}, "Ringin.wav"},
          {"ImgMucho", {2, 3, 4, 6, 8, 10, 11, 12, 14, 16}, "Ringin2.wav"}},
         "",
         "CantidaddeSonido2"},
        {"SonidoAnimalesporAudicion",
         "Identificar Animales por Audición  ",
         23,
         {{"ImgAguila", {1}, "Aguila.wav"},
          {"ImgCaballo", {3, 21}, "Caballo.wav"},
          {"ImgMono", {6}, "Mono2.wav"},
          {"ImgLoro", {13, 22}, "Loro.wav"},
          {"ImgGaviota", {14, 23}, "Gaviotas.wav"},
          {"ImgPerro", {17}, "ZPerro.wav"},
          {"ImgVaca", {20}, "Vaca.wav"}},
         "",
         ""},
    };
    for (const Golden& r : rows) {
        SCOPED_TRACE(r.window);
        const ui::WindowDesign& d = ui::designOf(r.window);
        const listening::ChoiceLevel l = listening::choiceLevel(d);
        // Captions are compared as UTF-8 so the accented letters match, and their trailing spaces
        // are part of the expected text.
        EXPECT_EQ(d.caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(l.count(), r.n);
        for (const Picture& p : r.pictures) {
            EXPECT_EQ(numbersOf(l, p.name), p.numbers) << p.name;
            for (int k : p.numbers) EXPECT_EQ(spelledInSonido(l.sounds[k - 1]), p.sound) << k;
        }
        EXPECT_EQ(d.next, QString::fromLatin1(r.next));
        EXPECT_EQ(d.previous, QString::fromLatin1(r.previous));
        // Only the animals-by-ear window sets keepNumber. The same flag decides whether the
        // minimise and maximise buttons are expected and which caption CmdVolver carries.
        const bool animalsByEar = l.keepNumber;
        EXPECT_EQ(d.minButton, animalsByEar);
        EXPECT_EQ(d.maxButton, animalsByEar);
        EXPECT_EQ(element(d, "CmdVolver").caption, animalsByEar ? "Volver a Comenzar" : "Volver a Ejecutar");
        // The first level has no way back and the last no way on.
        EXPECT_EQ(d.find("CmdRetroceder") != nullptr, *r.previous != '\0');
        EXPECT_EQ(d.find("CmdAvanzar") != nullptr, *r.next != '\0');
        if (!animalsByEar) { // "Sonido" first in the focus order
            for (const auto& e : d.elements)
                if (e.kind == ui::Kind::CommandButton && e.name != "CmdSonido") {
                    EXPECT_GT(e.tabIndex, 0) << e.name.toStdString();
                }
            EXPECT_EQ(element(d, "CmdSonido").tabIndex, 0);
        }
    }
    // The animals-by-ear window spells its sounds as its table does, and keeps the number it drew.
    const listening::ChoiceLevel ear = listening::choiceLevel(ui::designOf("SonidoAnimalesporAudicion"));
    // The level keeps its table's own spelling, such as "caballo.wav" for number 3. The golden row
    // above still expects "Caballo.wav" for both 3 and 21, through spelledInSonido.
    EXPECT_EQ(ear.sounds,
              (QStringList{"Aguila.wav",   "buho.wav",     "caballo.wav", "cabrito.wav", "chancho.wav", "Mono2.wav",
                           "Elefante.wav", "foca.wav",     "Gallo.wav",   "gato.wav",    "leon3.wav",   "lobo2.wav",
                           "loro.wav",     "Gaviotas.wav", "Pato.wav",    "oveja.wav",   "ZPerro.wav",  "pajaro.wav",
                           "Rana.wav",     "Vaca.wav",     "Caballo.wav", "Loro.wav",    "Gaviotas.wav"}));
    EXPECT_TRUE(ear.keepNumber);
    EXPECT_EQ(ear.right[0], (QStringList{"LinAguila1", "LinAguila2"}));
    EXPECT_EQ(ear.wrong[3], (QStringList{"LinCabra3", "LinCabra4"})); // the goat's marks are the Cabra lines
    // Right marks as each level shows them: the box, then (amount of sound) the tick.
    const listening::ChoiceLevel amount = listening::choiceLevel(ui::designOf("CantidaddeSonido2"));
    EXPECT_EQ(amount.right[1],
              (QStringList{"Lin1BMucho", "Lin2BMucho", "Lin3BMucho", "Lin4BMucho", "Lin3Mucho", "Lin4Mucho"}));
    EXPECT_EQ(amount.wrong[1], (QStringList{"Lin1Mucho", "Lin2Mucho"}));
    // Level II has its pictures the other way round: "Mucho" in the right place.
    EXPECT_EQ(element(ui::designOf("CantidaddeSonido2"), "ImgMucho").left, 6240);
    EXPECT_EQ(element(ui::designOf("CantidaddeSonido3"), "ImgPoco").left, 6240);
}

TEST_F(ChoiceData, TheReaderRefusesLevelsThatCannotBePlayed) {
    const QString good = QStringLiteral(
        "Window Prueba\n    ClientSize = 3000, 3000\n"
        "Engine ListenChoose\n"
        "    Sounds     = \"A.wav\", \"B.wav\", \"a.wav\"\n"
        "    Accepted   = ImgA, ImgB, ImgA\n"
        "    Pictures   = ImgA, ImgB\n"
        "    RightMarks = L1, L2\n"
        "    WrongMarks = L2, L1\n"
        "    Icons      = ImgA\n"
        "    Names      = \"PA.wav\"\n"
        "CommandButton CmdSonido\n"
        "Image ImgA\n    Place = 0, 0, 100, 100\nImage ImgB\n    Place = 200, 0, 100, 100\n"
        "Line L1\n    Points = 0, 0, 1, 1\nLine L2\n    Points = 0, 0, 1, 1\nLine L3\n    Points = 0, 0, 1, 1\n");
    const listening::ChoiceLevel l = listening::choiceLevel(ui::parseDesign(good));
    // ImgA sits at the first and third places of Accepted, so it accepts numbers 1 and 3.
    EXPECT_EQ(numbersOf(l, "ImgA"), (std::vector<int>{1, 3}));
    // right[1] holds ImgB's marks: the second entry of RightMarks.
    EXPECT_EQ(l.right[1], QStringList{"L2"});
    // keepNumber stays false when the design does not set it.
    EXPECT_FALSE(l.keepNumber);
    // Each entry gives a piece of the good design, its replacement and the refusal expected. The
    // cases are three right marks for two pictures, an accepted name that is not a picture, a
    // shortened Accepted, a sound with a folder, an unquoted sound, two Names for one Icon, Names
    // left out, and the required CmdSonido renamed.
    testing_support::expectRefusals(
        good, {
                  {"RightMarks = L1, L2", "RightMarks = L1, L2, L3",
                   "Prueba.form:7: RightMarks must give each picture as many marks"},
                  {"Accepted   = ImgA, ImgB, ImgA", "Accepted = ImgA, ImgB, L3",
                   "Prueba.form:5: Accepted names L3, which is not one of the Pictures"},
                  {"Accepted   = ImgA, ImgB, ImgA", "Accepted = ImgA, ImgB",
                   "Prueba.form:5: Sounds and Accepted run in parallel and must be as long as each other: Sounds has "
                   "3, Accepted has 2"},
                  {"\"B.wav\"", "\"x/B.wav\"", "Prueba.form:4: a sound is the bare name of a WAV file"},
                  {"\"B.wav\"", "B.wav", "Prueba.form:4: expected a quoted text"},
                  {"\"PA.wav\"", "\"PA.wav\", \"PB.wav\"",
                   "Prueba.form:10: Icons and Names run in parallel and must be as long as each other"},
                  {"    Names      = \"PA.wav\"\n", "", "Prueba.form:9: Icons and Names are given together"},
                  {"CommandButton CmdSonido", "CommandButton CmdOtro",
                   "Prueba.form:3: the engine ListenChoose needs the element CmdSonido"},
              });
}

} // namespace
