// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/ShapesWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace visual {

using kit::play;
using ui::Event;

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kKindOptions = QStringLiteral("KindOptions");
const QString kKinds = QStringLiteral("Kinds");
const QString kColourOptions = QStringLiteral("ColourOptions");
const QString kColours = QStringLiteral("Colours");
const QString kBoxOptions = QStringLiteral("BoxOptions");
const QString kBoxes = QStringLiteral("Boxes");
const QString kIcons = QStringLiteral("Icons");
const QString kNames = QStringLiteral("Names");
// The one shape that every option changes and that the load routine resets from its design.
const QString kFigure = QStringLiteral("ShpFigura");
const QString kNamesSwitch = QStringLiteral("CmdActivarSonido");

constexpr int kBoxNumbers = 4; // Left, Top, Width, Height
} // namespace

// Built once and returned by reference. Boxes stays out of the parallel groups because it holds
// four numbers per box option. Icons pairs with Names rather than with one option list;
// shapesLevel checks both counts.
const ui::EngineDeclaration& shapesDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Shapes"),
        .fields =
            {
                {kKindOptions, FieldType::Elements, true, {}},
                {kKinds, FieldType::Numbers, true, {}},
                {kColourOptions, FieldType::Elements, true, {}},
                {kColours, FieldType::Numbers, true, {}},
                {kBoxOptions, FieldType::Elements, true, {}},
                {kBoxes, FieldType::Numbers, true, {}},
                {kIcons, FieldType::Elements, true, {}},
                {kNames, FieldType::Sounds, true, {}},
            },
        // Each kind option its kind, each colour option its colour; each loudspeaker its word. (A box option has
        // four numbers of Boxes, and the loudspeakers follow every option in turn: the level routine checks both.)
        .parallel = {{kKindOptions, kKinds}, {kColourOptions, kColours}, {kIcons, kNames}},
        .elements = {kFigure, kNamesSwitch},
        .check = [](const ui::WindowDesign& design) { shapesLevel(design); },
    };
    return declaration;
}

// Builds one FigureOption per option, kinds first, then colours, then boxes, and hands out icons
// and words in that same order.
ShapesLevel shapesLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    ShapesLevel l;
    l.window = design.name;
    // Each feature: its options, and the numbers that give each of them its value.
    const struct {
        FigureOption::Feature feature;
        const QString& options;
        const QString& values;
        int numbersEach;
    } features[] = {{FigureOption::Kind, kKindOptions, kKinds, 1},
                    {FigureOption::Colour, kColourOptions, kColours, 1},
                    {FigureOption::Box, kBoxOptions, kBoxes, kBoxNumbers}};
    // A kind or a colour option has one number of its list (the reader holds the two lists in parallel); a box option
    // has four in a row: Left, Top, Width, Height.
    if (qsizetype(data.numbers(kBoxes).size()) != kBoxNumbers * data.list(kBoxOptions).size())
        ui::refuseLevel(
            design, QStringLiteral("%1 must give each of %2 its %3 numbers").arg(kBoxes, kBoxOptions).arg(kBoxNumbers),
            kBoxes);
    for (const auto& f : features) {
        const QStringList options = data.list(f.options);
        const std::vector<long long> values = data.numbers(f.values);
        for (qsizetype k = 0; k < options.size(); ++k) {
            // The scan covers the options of every feature read so far, without case, so "OptRojo"
            // as a kind and "optrojo" as a colour is refused.
            for (const FigureOption& o : l.options)
                if (o.option.compare(options[k], Qt::CaseInsensitive) == 0)
                    ui::refuseLevel(design,
                                    QStringLiteral("an option changes one feature: %1 is named twice").arg(options[k]),
                                    f.options);
            FigureOption o;
            o.option = options[k];
            o.feature = f.feature;
            // v points at the option's first number: the third box option (k = 2) reads values[8]
            // to values[11].
            const long long* v = &values[k * f.numbersEach];
            switch (f.feature) {
            case FigureOption::Kind: o.kind = static_cast<int>(v[0]); break;
            case FigureOption::Colour: o.colour = static_cast<ui::OleColor>(v[0]); break;
            case FigureOption::Box:
                // QRect takes left, top, width and height, the order of the four Boxes numbers.
                o.box = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                              static_cast<int>(v[3]));
                break;
            }
            l.options.push_back(o);
        }
    }
    // The loudspeakers and their words, one per option.
    const QStringList icons = data.list(kIcons);
    const QStringList names = data.list(kNames);
    // Two kinds, three colours and one box make six options, so Icons must name six loudspeakers.
    if (icons.size() != qsizetype(l.options.size()))
        ui::refuseLevel(
            design, QStringLiteral("%1 and %2 must give each option its loudspeaker and its word").arg(kIcons, kNames),
            kIcons);
    // Icon k goes to the k-th option in build order, so Icons lists the kinds' loudspeakers first,
    // then the colours', then the boxes'.
    for (size_t k = 0; k < l.options.size(); ++k) {
        l.options[k].image = icons[qsizetype(k)];
        l.options[k].word = names[qsizetype(k)];
    }
    return l;
}

// The handlers capture references into level_.options, which is const and never resized after
// construction.
ShapesWindow::ShapesWindow(const QString& name) : Form(name), level_(shapesLevel(design())) {
    kit::bindGameButtons(*this);
    for (const FigureOption& o : level_.options) {
        on(o.option, Event::Click, [this, &o] { Option_Click(o); });
        on(o.image, Event::Click, [this, &o] { Image_Click(o); });
    }
    on(kNamesSwitch, Event::Click, [this] { CmdActivarSonido_Click(); });
}

// Puts the figure back to its design shape, size, place and back colour, with names switched off.
void ShapesWindow::Form_Load() {
    el(kNamesSwitch).setBackColor(kit::kSwitchOff);
    SonidoNombres = false;
    const ui::ElementDesign& start = *design().find(kFigure);
    ui::Control& figure = el(kFigure);
    figure.setShape(start.shape);
    figure.setWidth(start.width);
    figure.setHeight(start.height);
    figure.setTop(start.top);
    figure.setLeft(start.left);
    figure.setBackColor(start.backColor);
}

// Each feature changes only its own properties of the figure and plays its own sound; a box option
// moves and resizes the figure but keeps its shape and colour. With names on, the option's word
// follows.
void ShapesWindow::Option_Click(const FigureOption& o) {
    ui::Control& figure = el(kFigure);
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

// Names can only be switched on here; only the load routine switches them off.
void ShapesWindow::CmdActivarSonido_Click() {
    el(kNamesSwitch).setBackColor(kit::kSwitchOn);
    play(kit::kSoundClick);
    SonidoNombres = true;
}

} // namespace visual
