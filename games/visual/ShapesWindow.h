// SPDX-License-Identifier: GPL-2.0-or-later
// Shapes, colours and sizes: one figure in the middle of the window and option buttons that change its kind, its
// colour or its box, each with its own click sound, and speak their word while the spoken names are on. A
// loudspeaker beside each option speaks the word at any time. No goal, no end, no score.
#pragma once

#include "ui/Form.h"

#include <QRect>
#include <QString>
#include <vector>

namespace visual {

struct FigureOption {
    enum Feature { Kind, Colour, Box };
    QString option;
    Feature feature = Kind;
    int kind = 0;            // Kind: the figure's Shape (0 rectangle, 1 square, 2 ellipse, 3 circle)
    ui::OleColor colour = 0; // Colour: what the figure takes (not always the button's own colour)
    QRect box;               // Box: Left, Top, Width, Height in twips
    QString image;           // the loudspeaker that speaks the word
    QString word;            // the word's sound
};

// What a shapes window's engine reads from the Engine block of its design:
//
//     Engine Shapes
//         KindOptions   = Option1, Option2, ...                    (each gives the figure the kind of the same place
//         Kinds         = 0, 1, ...                                 in Kinds)
//         ColourOptions = Option5, Option6, ...                    (each gives it a colour of Colours)
//         Colours       = &H00FF0000, &H0000FF00, ...
//         BoxOptions    = Option11, ...                            (each gives it a box: four numbers of Boxes,
//         Boxes         = 3100, 940, 7000, 5000, ...                Left, Top, Width and Height)
//         Icons         = ImgRectangulo, ..., ImgAzul, ...         (one per option, kinds, colours, then boxes: the
//         Names         = "Rectangulo.wav", ..., "Azul.wav", ...    loudspeaker beside it, and the word they speak)
//
// The figure starts, and the load routine puts it back, as the design draws it.
struct ShapesLevel {
    QString window;
    std::vector<FigureOption> options; // kinds, colours, then boxes
};

const ui::EngineDeclaration& shapesDeclaration();
// Throws ui::DesignError when the lists do not fit together.
ShapesLevel shapesLevel(const ui::WindowDesign& design);

class ShapesWindow : public ui::Form {
public:
    explicit ShapesWindow(const QString& name);

    // The load routine, and the restart: names off, the figure as the design draws it. The options stay as they
    // are.
    void Form_Load() override;

    void Option_Click(const FigureOption& o);
    void Image_Click(const FigureOption& o);
    void CmdActivarSonido_Click();

    const ShapesLevel& level() const { return level_; }

    bool SonidoNombres = false; // while True, every option also speaks its word

private:
    const ShapesLevel level_;
};

} // namespace visual
