// SPDX-License-Identifier: GPL-2.0-or-later
// The painting game: the child chooses a colour from a palette of option buttons and clicks the parts of a drawn
// vehicle to paint them. When no part keeps its unpainted colour the window plays its end sound and starts its end
// animation, two timers that run until the restart or the window's closing. Every painting window runs this one
// engine on the level data of its design.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace visual {

// The colour property a part is painted through.
enum class PaintProperty { BackColor, FillColor, BorderColor };

// One colour of the palette: an option button that chooses it and a loudspeaker that speaks its name.
struct PaletteColour {
    QString option;
    QString image; // the loudspeaker
    ui::OleColor colour = 0;
    QString name; // the sound of its name
};

struct PaintingPart {
    QString element; // the element painted, and tested by the completion check
    PaintProperty property = PaintProperty::BackColor;
    QString clickArea; // the element clicked: the part itself, or a transparent label over a shape or line
    QString companion; // an element painted with it (the raised line of an arm); empty: none
};

// What a painting window's engine reads from the Engine block of its design:
//
//     Engine Painting
//         Parts           = CmdCabeza, ..., LinBrazoDer, ...       (in the order of the completion check)
//         Properties      = BackColor, ..., BorderColor, ...       (one per part: BackColor, FillColor, BorderColor)
//         ClickAreas      = CmdCabeza, ..., LblBrazoDer, ...       (one per part)
//         PaintedTogether = LinBrazoDer, Lin1BrazoDer, ...         (pairs: a part, then an element painted with it)
//         ShownOnTimer1   = Lin1BrazoDer, Lin1BrazoIzq             (Timer1 hides the Timer2 set and shows these;
//         ShownOnTimer2   = LinBrazoDer, LinBrazoIzq                Timer2 the other way round; the load routine
//                                                                    leaves the Timer2 set shown)
//         Flashing        = ShpAntenaIzq, ShpAntenaDer             (their back colour: FlashColour1 at each tick
//         FlashColour1    = &H0000FFFF                              of Timer1, FlashColour2 at each tick of Timer2)
//         FlashColour2    = &H00FF00FF
//         Options         = OptRojo, OptAzul, ...                  (the palette: option k chooses colour k, and
//         Colours         = &H000000FF, &H00FF0000, ...             its loudspeaker, icon k, speaks name k)
//         Icons           = ImgRojo, ImgAzul, ...
//         Names           = "Rojo.wav", "Azul.wav", ...
//
// A part's unpainted colour is the design value of its property; the load routine writes it back. Unpainted colours
// are system colours (0x800000nn) and palette colours are plain ones (&H00BBGGRR), so every chosen colour counts as
// painted.
struct PaintingLevel {
    QString window;
    std::vector<PaletteColour> palette;
    std::vector<PaintingPart> parts;
    QStringList shownOnTimer1;
    QStringList shownOnTimer2;
    QStringList flashing;
    ui::OleColor flashColour1 = 0;
    ui::OleColor flashColour2 = 0;
};

const ui::EngineDeclaration& paintingDeclaration();
// Throws ui::DesignError when the lists do not fit together.
PaintingLevel paintingLevel(const ui::WindowDesign& design);

class PaintingWindow : public ui::Form {
public:
    explicit PaintingWindow(const QString& name);

    // The load routine, and the restart: names off, every part unpainted, the animation stopped at its resting
    // state. The chosen colour and the selected option stay.
    void Form_Load() override;

    void Option_Click(const PaletteColour& c);
    void Image_Click(const PaletteColour& c);
    void CmdSonido_Click();
    void Part_Click(const PaintingPart& part);
    // The completion check: when no part holds its unpainted colour, the end sound and the animation.
    void VerificarTermino();
    void Timer1_Timer();
    void Timer2_Timer();

    const PaintingLevel& level() const { return level_; }
    ui::OleColor unpainted(const PaintingPart& part) const;
    ui::OleColor colourOf(const PaintingPart& part);

    // The window's variables; they outlive its closing.
    ui::OleColor ColorElegido = 0x00000000; // black until a colour is chosen
    bool SonidoBotones = false;

private:
    void paint(const QString& element, PaintProperty property, ui::OleColor colour);
    void showAnimationState(const QStringList& shown, const QStringList& hidden, ui::OleColor flash);

    const PaintingLevel level_;
};

} // namespace visual
