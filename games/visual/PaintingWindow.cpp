// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/PaintingWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace visual {

using kit::play;
using ui::Event;

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kParts = QStringLiteral("Parts");
const QString kProperties = QStringLiteral("Properties");
const QString kClickAreas = QStringLiteral("ClickAreas");
const QString kPaintedTogether = QStringLiteral("PaintedTogether");
const QString kShownOnTimer1 = QStringLiteral("ShownOnTimer1");
const QString kShownOnTimer2 = QStringLiteral("ShownOnTimer2");
const QString kFlashing = QStringLiteral("Flashing");
const QString kFlashColour1 = QStringLiteral("FlashColour1");
const QString kFlashColour2 = QStringLiteral("FlashColour2");
const QString kOptions = QStringLiteral("Options");
const QString kColours = QStringLiteral("Colours");
const QString kIcons = QStringLiteral("Icons");
const QString kNames = QStringLiteral("Names");
// The switch for spoken names: CmdSonido_Click lights it and the load routine puts it out.
const QString kNamesSwitch = QStringLiteral("CmdSonido");
const QString kTimer1 = QStringLiteral("Timer1");
const QString kTimer2 = QStringLiteral("Timer2");

// The words of Properties.
const std::pair<QString, PaintProperty> kPaintProperties[] = {
    {QStringLiteral("BackColor"), PaintProperty::BackColor},
    {QStringLiteral("FillColor"), PaintProperty::FillColor},
    {QStringLiteral("BorderColor"), PaintProperty::BorderColor},
};

// A palette colour from 0 up to this value is accepted; any value with a bit of its top byte set
// is refused.
constexpr ui::OleColor kPlainColours = 0x00FFFFFF; // &H00BBGGRR; above it lie the system colours
} // namespace

// Built once and returned by reference. paintingLevel reads properties[i] and clickAreas[i] at
// each part's place i, and colours[k], icons[k] and names[k] at each option's place k, relying on
// the parallel groups below.
const ui::EngineDeclaration& paintingDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Painting"),
        .fields =
            {
                {kParts, FieldType::Elements, true, {}},
                {kProperties, FieldType::Words, true, {}},
                {kClickAreas, FieldType::Elements, true, {}},
                {kPaintedTogether, FieldType::Elements, false, {}},
                {kShownOnTimer1, FieldType::Elements, false, {}},
                {kShownOnTimer2, FieldType::Elements, false, {}},
                {kFlashing, FieldType::Elements, false, {}},
                {kFlashColour1, FieldType::Number, false, {}},
                {kFlashColour2, FieldType::Number, false, {}},
                {kOptions, FieldType::Elements, true, {}},
                {kColours, FieldType::Numbers, true, {}},
                {kIcons, FieldType::Elements, true, {}},
                {kNames, FieldType::Sounds, true, {}},
            },
        // Each part: its property and its click area. Each option of the palette: its colour, its loudspeaker and
        // the word it speaks.
        .parallel = {{kParts, kProperties, kClickAreas}, {kOptions, kColours, kIcons, kNames}},
        // The flashing elements take the two colours in turn.
        .together = {{kFlashing, kFlashColour1, kFlashColour2}},
        .elements = {kNamesSwitch, kTimer1, kTimer2},
        .check = [](const ui::WindowDesign& design) { paintingLevel(design); },
    };
    return declaration;
}

// Turns the Engine block into parts and a palette. It refuses the design when PaintedTogether is
// not in pairs, a pair starts with no part, a property word is unknown or a colour is not plain.
PaintingLevel paintingLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    PaintingLevel l;
    l.window = design.name;
    const QStringList parts = data.list(kParts);
    const QStringList properties = data.list(kProperties);
    const QStringList clickAreas = data.list(kClickAreas);
    const QStringList together = data.list(kPaintedTogether);
    // An odd count would leave the last part with no companion at together[k + 1].
    if (together.size() % 2 != 0)
        ui::refuseLevel(design, QStringLiteral("%1 lists pairs").arg(kPaintedTogether), kPaintedTogether);
    // Only the first of each pair must be a part; the second can be any element, such as a line
    // painted along with an arm.
    for (int k = 0; k < together.size(); k += 2)
        if (!parts.contains(together[k], Qt::CaseInsensitive))
            ui::refuseLevel(
                design,
                QStringLiteral("%1 pairs a part with an element: %2 is no part").arg(kPaintedTogether, together[k]),
                kPaintedTogether);
    for (int i = 0; i < parts.size(); ++i) {
        PaintingPart p;
        p.element = parts[i];
        // Property words match with case, unlike element names: "FillColor" is found, "fillcolor"
        // is refused.
        const auto property = std::find_if(std::begin(kPaintProperties), std::end(kPaintProperties),
                                           [&](const auto& word) { return word.first == properties[i]; });
        if (property == std::end(kPaintProperties))
            ui::refuseLevel(design,
                            QStringLiteral("a part is painted through %1, %2 or %3: %4")
                                .arg(kPaintProperties[0].first, kPaintProperties[1].first, kPaintProperties[2].first,
                                     properties[i]),
                            kProperties);
        p.property = property->second;
        p.clickArea = clickAreas[i];
        // A part named by two pairs keeps the later pair's companion, since each match overwrites
        // it.
        for (int k = 0; k < together.size(); k += 2)
            if (together[k].compare(p.element, Qt::CaseInsensitive) == 0) p.companion = together[k + 1];
        l.parts.push_back(p);
    }
    // The palette, of plain colours, which no unpainted colour equals.
    const QStringList options = data.list(kOptions);
    const std::vector<long long> colours = data.numbers(kColours);
    const QStringList icons = data.list(kIcons);
    const QStringList names = data.list(kNames);
    for (qsizetype k = 0; k < options.size(); ++k) {
        // 255 passes as &H000000FF; the refusal prints the value as eight upper-case hex digits
        // after &H.
        if (colours[k] < 0 || colours[k] > kPlainColours)
            ui::refuseLevel(
                design,
                QStringLiteral("%1 holds plain colours, &H00BBGGRR: %2")
                    .arg(kColours, QStringLiteral("&H%1").arg(colours[k], 8, 16, QLatin1Char('0')).toUpper()),
                kColours);
        l.palette.push_back({options[k], icons[k], static_cast<ui::OleColor>(colours[k]), names[k]});
    }
    l.shownOnTimer1 = data.list(kShownOnTimer1);
    l.shownOnTimer2 = data.list(kShownOnTimer2);
    l.flashing = data.list(kFlashing);
    // The flash colours are taken as given, with no range check like the palette's.
    l.flashColour1 = static_cast<ui::OleColor>(data.number(kFlashColour1));
    l.flashColour2 = static_cast<ui::OleColor>(data.number(kFlashColour2));
    return l;
}

// The handlers capture references to entries of level_.palette and level_.parts. level_ is const,
// so its vectors are never resized and each reference keeps pointing at the same entry.
PaintingWindow::PaintingWindow(const QString& name) : Form(name), level_(paintingLevel(design())) {
    kit::bindGameButtons(*this);
    for (const PaletteColour& c : level_.palette) {
        on(c.option, Event::Click, [this, &c] { Option_Click(c); });
        on(c.image, Event::Click, [this, &c] { Image_Click(c); });
    }
    on(kNamesSwitch, Event::Click, [this] { CmdSonido_Click(); });
    for (const PaintingPart& part : level_.parts) on(part.clickArea, Event::Click, [this, &part] { Part_Click(part); });
    on(kTimer1, Event::Timer, [this] { Timer1_Timer(); });
    on(kTimer2, Event::Timer, [this] { Timer2_Timer(); });
}

// Reads the design's value of the part's property, not the control's, so it stays the same while
// painting. The load routine writes it back and the completion check compares against it.
ui::OleColor PaintingWindow::unpainted(const PaintingPart& part) const {
    const ui::ElementDesign* d = design().find(part.element);
    switch (part.property) {
    case PaintProperty::FillColor: return d->fillColor;
    case PaintProperty::BorderColor: return d->borderColor;
    default: return d->backColor;
    }
}

// Reads the live control through the same property switch, so the completion check sees what the
// clicks painted.
ui::OleColor PaintingWindow::colourOf(const PaintingPart& part) {
    ui::Control& c = el(part.element);
    switch (part.property) {
    case PaintProperty::FillColor: return c.fillColor();
    case PaintProperty::BorderColor: return c.borderColor();
    default: return c.backColor();
    }
}

void PaintingWindow::paint(const QString& element, PaintProperty property, ui::OleColor colour) {
    ui::Control& c = el(element);
    switch (property) {
    case PaintProperty::FillColor: c.setFillColor(colour); break;
    case PaintProperty::BorderColor: c.setBorderColor(colour); break;
    default: c.setBackColor(colour); break;
    }
}

// The design colours go back on every part and the Timer2 set is left showing, the animation's
// resting state. ColorElegido is left as it was.
void PaintingWindow::Form_Load() {
    el(kNamesSwitch).setBackColor(kit::kSwitchOff);
    SonidoBotones = false;
    for (const QString& e : level_.shownOnTimer2) el(e).setVisible(true);
    for (const QString& e : level_.shownOnTimer1) el(e).setVisible(false);
    for (const PaintingPart& part : level_.parts) paint(part.element, part.property, unpainted(part));
    // Stopping both also drops the second timer's start while it is still to come.
    el(kTimer1).setEnabled(false);
    el(kTimer2).setEnabled(false);
}

// Choosing an option only stores its colour; nothing is painted until a part is clicked. With
// names on, the name follows the pen sound through the loudspeaker's own handler.
void PaintingWindow::Option_Click(const PaletteColour& c) {
    ColorElegido = c.colour;
    play(QStringLiteral("ClickPen.wav"));
    if (SonidoBotones) Image_Click(c);
}

void PaintingWindow::Image_Click(const PaletteColour& c) { play(c.name); }

// Names can only be switched on here; only the load routine switches them off.
void PaintingWindow::CmdSonido_Click() {
    el(kNamesSwitch).setBackColor(kit::kSwitchOn);
    SonidoBotones = true;
    play(kit::kSoundClick);
}

// The companion is painted through the part's own property, so a BorderColor part paints its
// companion's border. A click before any option paints black (0), a plain colour, which also
// counts as painted.
void PaintingWindow::Part_Click(const PaintingPart& part) {
    paint(part.element, part.property, ColorElegido);
    if (!part.companion.isEmpty()) paint(part.companion, part.property, ColorElegido);
    play(QStringLiteral("ClickPen.wav"));
    VerificarTermino();
}

void PaintingWindow::VerificarTermino() {
    // Returns at the first part still holding its design colour, so the end sound and timers
    // follow only when every part differs from it.
    for (const PaintingPart& part : level_.parts)
        if (colourOf(part) == unpainted(part)) return;
    // Once every part is painted, each later part click passes the check again and replays this
    // sound.
    play(QStringLiteral("Bieen.wav"));
    // Two timers of one period started together would tick back to back, and the state the first one shows would
    // never reach the screen. So Timer2 starts half a period after Timer1; once both run, a later completion
    // leaves them as they are.
    ui::Control& timer2 = el(kTimer2);
    const bool running = timer2.enabled();
    el(kTimer1).setEnabled(true);
    // With a 1000 ms interval the delay is 1000 + 500 = 1500 ms. The division truncates, so 1001
    // ms gives 1501.
    if (!running) timer2.enableAfter(timer2.interval() + timer2.interval() / 2);
}

void PaintingWindow::showAnimationState(const QStringList& shown, const QStringList& hidden, ui::OleColor flash) {
    // Hidden elements go first, so an element on both lists ends up shown.
    for (const QString& e : hidden) el(e).setVisible(false);
    for (const QString& e : shown) el(e).setVisible(true);
    for (const QString& e : level_.flashing) el(e).setBackColor(flash);
}

// Shows ShownOnTimer1, hides ShownOnTimer2 and flashes with FlashColour1; Timer2_Timer does the
// reverse with FlashColour2.
void PaintingWindow::Timer1_Timer() {
    showAnimationState(level_.shownOnTimer1, level_.shownOnTimer2, level_.flashColour1);
}

void PaintingWindow::Timer2_Timer() {
    showAnimationState(level_.shownOnTimer2, level_.shownOnTimer1, level_.flashColour2);
}

} // namespace visual
