// SPDX-License-Identifier: GPL-2.0-or-later
// Playing Figuras: thirteen options change the figure's kind, colour and box independently, in one group across
// the three frames; the names switch; the restart; squares and circles drawn centred in their box.
#include "games/kit/GameButtons.h"
#include "games/visual/ShapesWindow.h"
#include "tests/visual/PaintingFixture.h"

using namespace painting_tests;
using visual::ShapesWindow;

namespace {

class Shapes : public Palettes {
protected:
    ShapesWindow& window() { return shown<ShapesWindow>(QString::fromUtf8("Figuras")); }

    struct Figure {
        int kind;
        ui::OleColor colour;
        QRect box;
        friend bool operator==(const Figure&, const Figure&) = default;
    };
    static Figure figure(ShapesWindow& f) {
        const ui::Control& s = f.el("ShpFigura");
        return {s.shape(), s.backColor(), QRect(s.left(), s.top(), s.width(), s.height())};
    }
    static const Figure kStart;
    // The colour drawn at a point of the client area, given in twips.
    static QColor at(ShapesWindow& f, int x, int y) {
        return testing_support::pixelOf(f.hWnd()->canvas(), QPoint(x / 15, y / 15));
    }
};
const Shapes::Figure Shapes::kStart{0, 0x00FFFFFF, QRect(4440, 2550, 4200, 2355)};

// Each option as the window gives it: its click sound and the one feature it changes, the other two kept.
TEST_F(Shapes, EachOptionChangesOneFeatureAndKeepsTheOthers) {
    const struct {
        const char* option;
        const char* sound;
        int kind;            // -1: unchanged
        ui::OleColor colour; // 1: unchanged
        QRect box;           // empty: unchanged
    } rows[] = {
        {"Option2", "ClickPop.wav", 1, 1, {}},
        {"Option11", "Grup.wav", -1, 1, QRect(3100, 940, 7000, 5000)},
        {"Option6", "ClickPen.wav", -1, 0x0000FF00, {}},
        {"Option3", "ClickPop.wav", 3, 1, {}},
        {"Option12", "Grup.wav", -1, 1, QRect(5400, 2800, 2000, 1400)},
        {"Option10", "ClickPen.wav", -1, 0x00FF00FF, {}},
        {"Option4", "ClickPop.wav", 2, 1, {}},
        {"Option13", "Grup.wav", -1, 1, QRect(4400, 2200, 4200, 2300)},
        {"Option5", "ClickPen.wav", -1, 0x00FF0000, {}},
        {"Option1", "ClickPop.wav", 0, 1, {}},
        {"Option7", "ClickPen.wav", -1, 0x000000FF, {}},
        {"Option8", "ClickPen.wav", -1, 0x0000FFFF, {}},
        {"Option9", "ClickPen.wav", -1, 0x00808080, {}},
    };
    ShapesWindow& f = window();
    EXPECT_EQ(figure(f), kStart);
    EXPECT_TRUE(selectedOptions(f).isEmpty());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.option);
        Figure expected = figure(f);
        if (r.kind >= 0) expected.kind = r.kind;
        if (r.colour != 1) expected.colour = r.colour;
        if (!r.box.isEmpty()) expected.box = r.box;
        click(f, QString::fromLatin1(r.option));
        EXPECT_EQ(figure(f), expected);
        EXPECT_EQ(heard(), Sounds{QString::fromLatin1(r.sound)});
        EXPECT_EQ(selectedOptions(f), QStringList{QString::fromLatin1(r.option)}); // one group over three frames
    }
}

// "Cuadrado" with "Grande": a 5000 square centred in the 7000 x 5000 box; "Círculo" with "Pequeño": a circle of 1400
// centred in the 2000 x 1400 box; "Rectángulo" fills its box.
TEST_F(Shapes, SquaresAndCirclesAreDrawnCentredInTheirBox) {
    ShapesWindow& f = window();
    const QColor back(0xC0, 0xC0, 0xFF), green(0, 255, 0), purple(255, 0, 255);
    click(f, "Option6");
    click(f, "Option2");
    click(f, "Option11"); // box 3100..10100 x 940..5940: the square 4100..9100
    EXPECT_EQ(at(f, 3300, 3440), back);
    EXPECT_EQ(at(f, 3900, 3440), back);
    EXPECT_EQ(at(f, 4300, 3440), green);
    EXPECT_EQ(at(f, 8900, 1100), green);
    EXPECT_EQ(at(f, 9300, 3440), back);
    click(f, "Option1"); // the rectangle fills the box
    EXPECT_EQ(at(f, 3300, 3440), green);
    EXPECT_EQ(at(f, 9900, 5800), green);

    click(f, "Option10");
    click(f, "Option3");
    click(f, "Option12"); // box 5400..7400 x 2800..4200: the circle 5700..7100, centre 6400, 3500
    EXPECT_EQ(at(f, 6400, 3500), purple);
    EXPECT_EQ(at(f, 5550, 3500), back);
    EXPECT_EQ(at(f, 5850, 3500), purple);
    EXPECT_EQ(at(f, 6950, 3500), purple);
    EXPECT_EQ(at(f, 7250, 3500), back);
    EXPECT_EQ(at(f, 5800, 2900), back); // the box's corner lies outside the circle
    EXPECT_EQ(at(f, 6400, 2900), purple);
}

TEST_F(Shapes, TheNamesSwitchAndTheRestart) {
    ShapesWindow& f = window();
    click(f, "Option12");
    click(f, QString::fromUtf8("ImgPequeño")); // a speaker speaks with the names off
    EXPECT_EQ(heard(), (Sounds{"Grup.wav", QString::fromUtf8("Pequeño.wav")}));
    click(f, "CmdActivarSonido");
    EXPECT_EQ(f.el("CmdActivarSonido").backColor(), kit::kSwitchOn);
    EXPECT_EQ(heard(), Sounds{"ClickVolver.wav"});
    const struct {
        const char* option;
        const char* sounds[2];
    } rows[] = {{"Option1", {"ClickPop.wav", "Rectangulo.wav"}}, {"Option4", {"ClickPop.wav", "Elipse.wav"}},
                {"Option12", {"Grup.wav", "Pequeño.wav"}},       {"Option13", {"Grup.wav", "Mediano.wav"}},
                {"Option6", {"ClickPen.wav", "Verde.wav"}},      {"Option10", {"ClickPen.wav", "Morado.wav"}}};
    for (const auto& r : rows) {
        click(f, QString::fromLatin1(r.option));
        EXPECT_EQ(heard(), (Sounds{QString::fromUtf8(r.sounds[0]), QString::fromUtf8(r.sounds[1])})) << r.option;
    }
    click(f, "Option10"); // the selected option: nothing runs
    EXPECT_TRUE(heard().empty());

    click(f, "CmdVolver");
    EXPECT_EQ(figure(f), kStart);
    EXPECT_FALSE(f.SonidoNombres);
    EXPECT_EQ(f.el("CmdActivarSonido").backColor(), kit::kSwitchOff);
    EXPECT_EQ(selectedOptions(f), QStringList{"Option10"}); // the restart leaves the options alone
    click(f, "Option2");
    EXPECT_EQ(heard(), (Sounds{"ClickVolver.wav", "ClickPop.wav"}));

    click(f, "Cmdsalir");
    EXPECT_EQ(heard(), Sounds{"ClickSalir.wav"});
    EXPECT_FALSE(f.isLoaded());
    window();
    EXPECT_EQ(figure(f), kStart);
    EXPECT_TRUE(selectedOptions(f).isEmpty());
}

} // namespace
