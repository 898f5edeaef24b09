// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/ShapesWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace visual {

using kit::play;
using ui::Event;

const ui::EngineDeclaration& shapesDeclaration() {
    static const ui::EngineDeclaration declaration = [] {
        ui::EngineDeclaration d{QStringLiteral("Shapes"), {}};
        d.elements = QStringList{QStringLiteral("ShpFigura"), QStringLiteral("CmdActivarSonido")};
        for (const FigureOption& o : figureOptions()) d.elements << o.option << o.image;
        return d;
    }();
    return declaration;
}

const std::array<FigureOption, 13>& figureOptions() {
    using F = FigureOption;
    auto kind = [](const char* option, int k, const char* image, const char* word) {
        return F{QString::fromUtf8(option), F::Kind, k, 0, {}, QString::fromUtf8(image), QString::fromUtf8(word)};
    };
    auto colour = [](const char* option, ui::OleColor c, const char* image, const char* word) {
        return F{QString::fromUtf8(option), F::Colour, 0, c, {}, QString::fromUtf8(image), QString::fromUtf8(word)};
    };
    auto box = [](const char* option, QRect r, const char* image, const char* word) {
        return F{QString::fromUtf8(option), F::Box, 0, 0, r, QString::fromUtf8(image), QString::fromUtf8(word)};
    };
    // Green and purple give the figure a brighter colour than their buttons show.
    static const std::array<FigureOption, 13> options{{
        kind("Option1", 0, "ImgRectangulo", "Rectangulo.wav"),
        kind("Option2", 1, "ImgCuadrado", "Cuadrado.wav"),
        kind("Option3", 3, "ImgCirculo", "Circulo.wav"),
        kind("Option4", 2, "ImgElipse", "Elipse.wav"),
        colour("Option5", 0x00FF0000, "ImgAzul", "Azul.wav"),
        colour("Option6", 0x0000FF00, "ImgVerde", "Verde.wav"),
        colour("Option7", 0x000000FF, "ImgRojo", "Rojo.wav"),
        colour("Option8", 0x0000FFFF, "ImgAmarillo", "Amarillo.wav"),
        colour("Option9", 0x00808080, "ImgGris", "Gris.wav"),
        colour("Option10", 0x00FF00FF, "ImgMorado", "Morado.wav"),
        box("Option11", QRect(3100, 940, 7000, 5000), "ImgGrande", "Grande.wav"),
        box("Option12", QRect(5400, 2800, 2000, 1400), "ImgPequeño", "Pequeño.wav"),
        box("Option13", QRect(4400, 2200, 4200, 2300), "ImgMediano", "Mediano.wav"),
    }};
    return options;
}

ShapesWindow::ShapesWindow(const QString& name) : Form(name) {
    kit::bindGameButtons(*this);
    for (const FigureOption& o : figureOptions()) {
        on(o.option, Event::Click, [this, &o] { Option_Click(o); });
        on(o.image, Event::Click, [this, &o] { Image_Click(o); });
    }
    on("CmdActivarSonido", Event::Click, [this] { CmdActivarSonido_Click(); });
}

void ShapesWindow::Form_Load() {
    el("CmdActivarSonido").setBackColor(kit::kSwitchOff);
    SonidoNombres = false;
    ui::Control& figure = el("ShpFigura");
    figure.setShape(0);
    figure.setWidth(4200);
    figure.setHeight(2355);
    figure.setTop(2550);
    figure.setLeft(4440);
    figure.setBackColor(0x00FFFFFF);
}

void ShapesWindow::Option_Click(const FigureOption& o) {
    ui::Control& figure = el("ShpFigura");
    switch (o.feature) {
    case FigureOption::Kind:
        figure.setShape(o.kind);
        play(QStringLiteral("ClickPop.wav"));
        break;
    case FigureOption::Colour:
        figure.setBackColor(o.colour);
        play(QStringLiteral("ClickPen.wav"));
        break;
    case FigureOption::Box:
        figure.setWidth(o.box.width());
        figure.setHeight(o.box.height());
        figure.setTop(o.box.top());
        figure.setLeft(o.box.left());
        play(QStringLiteral("Grup.wav"));
        break;
    }
    if (SonidoNombres) Image_Click(o);
}

void ShapesWindow::Image_Click(const FigureOption& o) { play(o.word); }

void ShapesWindow::CmdActivarSonido_Click() {
    el("CmdActivarSonido").setBackColor(kit::kSwitchOn);
    play(kit::kSoundClick);
    SonidoNombres = true;
}

} // namespace visual
