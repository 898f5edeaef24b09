// SPDX-License-Identifier: GPL-2.0-or-later
// Shapes, colours and sizes: one figure in the middle of the window and thirteen option buttons that change its
// kind, its colour or its box, each with its own click sound, and speak their word while the spoken names are on.
// A loudspeaker beside each option speaks the word at any time. No goal, no end, no score.
#pragma once

#include "ui/Form.h"

#include <QRect>
#include <QString>
#include <array>

namespace visual {

// The design names the engine and gives no level data of its own:
//
//     Engine Shapes
const ui::EngineDeclaration& shapesDeclaration();

struct FigureOption {
    enum Feature { Kind, Colour, Box };
    QString option;
    Feature feature;
    int kind = 0;            // Kind: 0 rectangle, 1 square, 2 ellipse, 3 circle
    ui::OleColor colour = 0; // Colour: what the figure takes (not always the button's own colour)
    QRect box;               // Box: Left, Top, Width, Height in twips
    QString image;           // the loudspeaker that speaks the word
    QString word;            // the word's sound
};
const std::array<FigureOption, 13>& figureOptions();

class ShapesWindow : public ui::Form {
public:
    explicit ShapesWindow(const QString& name);

    // The load routine, and the restart: names off, a white rectangle in the start box. The options stay as they
    // are.
    void Form_Load() override;

    void Option_Click(const FigureOption& o);
    void Image_Click(const FigureOption& o);
    void CmdActivarSonido_Click();

    bool SonidoNombres = false; // while True, every option also speaks its word
};

} // namespace visual
