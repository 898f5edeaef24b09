// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/PaintingWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace visual {

using kit::play;
using ui::Event;

const ui::EngineDeclaration& paintingDeclaration() {
    using ui::FieldType;
    static const QStringList elements = [] {
        QStringList out{QStringLiteral("CmdSonido"), QStringLiteral("Timer1"), QStringLiteral("Timer2")};
        for (const PaletteColour& c : palette()) out << c.option << c.image;
        return out;
    }();
    static const ui::EngineDeclaration declaration{
        QStringLiteral("Painting"),
        {
            {QStringLiteral("Parts"), FieldType::Elements, true, {}},
            {QStringLiteral("Properties"), FieldType::Words, true, {}},
            {QStringLiteral("ClickAreas"), FieldType::Elements, true, {}},
            {QStringLiteral("PaintedTogether"), FieldType::Elements, false, {}},
            {QStringLiteral("ShownOnTimer1"), FieldType::Elements, false, {}},
            {QStringLiteral("ShownOnTimer2"), FieldType::Elements, false, {}},
            {QStringLiteral("Flashing"), FieldType::Elements, false, {}},
            {QStringLiteral("FlashColour1"), FieldType::Number, false, {}},
            {QStringLiteral("FlashColour2"), FieldType::Number, false, {}},
        },
        elements,
        [](const ui::WindowDesign& design) { paintingLevel(design); }};
    return declaration;
}

PaintingLevel paintingLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    const QStringList parts = data.list(QStringLiteral("Parts"));
    const QStringList properties = data.list(QStringLiteral("Properties"));
    const QStringList clickAreas = data.list(QStringLiteral("ClickAreas"));
    const QStringList together = data.list(QStringLiteral("PaintedTogether"));
    for (const QString& field : {QStringLiteral("Properties"), QStringLiteral("ClickAreas")})
        if (data.list(field).size() != parts.size())
            ui::refuseLevel(design, QStringLiteral("Parts, Properties and ClickAreas differ in length"), field);
    const QString pairs = QStringLiteral("PaintedTogether");
    if (together.size() % 2 != 0) ui::refuseLevel(design, QStringLiteral("PaintedTogether lists pairs"), pairs);
    for (int k = 0; k < together.size(); k += 2)
        if (!parts.contains(together[k], Qt::CaseInsensitive))
            ui::refuseLevel(
                design, QStringLiteral("PaintedTogether pairs a part with an element: %1 is no part").arg(together[k]),
                pairs);
    // The flashing elements take the two colours in turn; the one goes with the other.
    const bool flashing = data.has(QStringLiteral("Flashing"));
    for (const QString& field : {QStringLiteral("FlashColour1"), QStringLiteral("FlashColour2")})
        if (data.has(field) != flashing)
            ui::refuseLevel(design, QStringLiteral("Flashing, FlashColour1 and FlashColour2 are given together"),
                            flashing ? QStringLiteral("Flashing") : field);
    PaintingLevel l;
    l.window = design.name;
    for (int i = 0; i < parts.size(); ++i) {
        PaintingPart p;
        p.element = parts[i];
        if (properties[i] == QLatin1String("BackColor"))
            p.property = PaintProperty::BackColor;
        else if (properties[i] == QLatin1String("FillColor"))
            p.property = PaintProperty::FillColor;
        else if (properties[i] == QLatin1String("BorderColor"))
            p.property = PaintProperty::BorderColor;
        else
            ui::refuseLevel(design,
                            QStringLiteral("a part is painted through BackColor, FillColor or BorderColor: ") +
                                properties[i],
                            QStringLiteral("Properties"));
        p.clickArea = clickAreas[i];
        for (int k = 0; k < together.size(); k += 2)
            if (together[k].compare(p.element, Qt::CaseInsensitive) == 0) p.companion = together[k + 1];
        l.parts.push_back(p);
    }
    l.shownOnTimer1 = data.list(QStringLiteral("ShownOnTimer1"));
    l.shownOnTimer2 = data.list(QStringLiteral("ShownOnTimer2"));
    l.flashing = data.list(QStringLiteral("Flashing"));
    l.flashColour1 = static_cast<ui::OleColor>(data.number(QStringLiteral("FlashColour1")));
    l.flashColour2 = static_cast<ui::OleColor>(data.number(QStringLiteral("FlashColour2")));
    return l;
}

const std::array<PaletteColour, 8>& palette() {
    // The blue and yellow buttons are lighter than the colours they choose; the orange one is called "Salmon".
    static const std::array<PaletteColour, 8> colours{{
        {QStringLiteral("OptRojo"), QStringLiteral("ImgRojo"), 0x000000FF, QStringLiteral("Rojo.wav")},
        {QStringLiteral("OptAzul"), QStringLiteral("ImgAzul"), 0x00FF0000, QStringLiteral("Azul.wav")},
        {QStringLiteral("OpVerde"), QStringLiteral("ImgVerde"), 0x0000FF00, QStringLiteral("Verde.wav")},
        {QStringLiteral("OptAmarillo"), QStringLiteral("ImgAmarillo"), 0x0000FFFF, QStringLiteral("Amarillo.wav")},
        {QStringLiteral("OptGris"), QStringLiteral("ImgGris"), 0x00808080, QStringLiteral("Gris.wav")},
        {QStringLiteral("OptMorado"), QStringLiteral("ImgMorado"), 0x00C000C0, QStringLiteral("Morado.wav")},
        {QStringLiteral("OptSalmon"), QStringLiteral("ImgNaranja"), 0x000080FF, QStringLiteral("Naranja.wav")},
        {QStringLiteral("OptBlanco"), QStringLiteral("ImgBlanco"), 0x00FFFFFF, QStringLiteral("Blanco.wav")},
    }};
    return colours;
}

PaintingWindow::PaintingWindow(const QString& name) : Form(name), level_(paintingLevel(design())) {
    kit::bindGameButtons(*this);
    for (const PaletteColour& c : palette()) {
        on(c.option, Event::Click, [this, &c] { Option_Click(c); });
        on(c.image, Event::Click, [this, &c] { Image_Click(c); });
    }
    on("CmdSonido", Event::Click, [this] { CmdSonido_Click(); });
    for (const PaintingPart& part : level_.parts) on(part.clickArea, Event::Click, [this, &part] { Part_Click(part); });
    on("Timer1", Event::Timer, [this] { Timer1_Timer(); });
    on("Timer2", Event::Timer, [this] { Timer2_Timer(); });
}

ui::OleColor PaintingWindow::unpainted(const PaintingPart& part) const {
    const ui::ElementDesign* d = design().find(part.element);
    switch (part.property) {
    case PaintProperty::FillColor: return d->fillColor;
    case PaintProperty::BorderColor: return d->borderColor;
    default: return d->backColor;
    }
}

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

void PaintingWindow::Form_Load() {
    el("CmdSonido").setBackColor(kit::kSwitchOff);
    SonidoBotones = false;
    for (const QString& e : level_.shownOnTimer2) el(e).setVisible(true);
    for (const QString& e : level_.shownOnTimer1) el(e).setVisible(false);
    for (const PaintingPart& part : level_.parts) paint(part.element, part.property, unpainted(part));
    // Stopping both also drops the second timer's start while it is still to come.
    el("Timer1").setEnabled(false);
    el("Timer2").setEnabled(false);
}

void PaintingWindow::Option_Click(const PaletteColour& c) {
    ColorElegido = c.colour;
    play(QStringLiteral("ClickPen.wav"));
    if (SonidoBotones) Image_Click(c);
}

void PaintingWindow::Image_Click(const PaletteColour& c) { play(c.name); }

void PaintingWindow::CmdSonido_Click() {
    el("CmdSonido").setBackColor(kit::kSwitchOn);
    SonidoBotones = true;
    play(kit::kSoundClick);
}

void PaintingWindow::Part_Click(const PaintingPart& part) {
    paint(part.element, part.property, ColorElegido);
    if (!part.companion.isEmpty()) paint(part.companion, part.property, ColorElegido);
    play(QStringLiteral("ClickPen.wav"));
    VerificarTermino();
}

void PaintingWindow::VerificarTermino() {
    for (const PaintingPart& part : level_.parts)
        if (colourOf(part) == unpainted(part)) return;
    play(QStringLiteral("Bieen.wav"));
    // Two timers of one period started together would tick back to back, and the state the first one shows would
    // never reach the screen. So Timer2 starts half a period after Timer1; once both run, a later completion
    // leaves them as they are.
    ui::Control& timer2 = el("Timer2");
    const bool running = timer2.enabled();
    el("Timer1").setEnabled(true);
    if (!running) timer2.enableAfter(timer2.interval() + timer2.interval() / 2);
}

void PaintingWindow::showAnimationState(const QStringList& shown, const QStringList& hidden, ui::OleColor flash) {
    for (const QString& e : hidden) el(e).setVisible(false);
    for (const QString& e : shown) el(e).setVisible(true);
    for (const QString& e : level_.flashing) el(e).setBackColor(flash);
}

void PaintingWindow::Timer1_Timer() {
    showAnimationState(level_.shownOnTimer1, level_.shownOnTimer2, level_.flashColour1);
}

void PaintingWindow::Timer2_Timer() {
    showAnimationState(level_.shownOnTimer2, level_.shownOnTimer1, level_.flashColour2);
}

} // namespace visual
