// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/CirclesWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Random.h"
#include "ui/Units.h"

#include <QRegularExpression>

namespace visual {

using kit::play;
using ui::Event;

const ui::EngineDeclaration& circlesDeclaration() {
    static const ui::EngineDeclaration declaration = [] {
        ui::EngineDeclaration d{QStringLiteral("Circles"), {}};
        d.elements = QStringList{"Timer1",    "CmdComenzar",     "CmdRapido",       "CmdLento",      "TxtPuntaje",
                                 "TxtTiempo", "TxtPuntajeFinal", "LblPuntajeFinal", "PicCircNormal", "PicCircColor"};
        for (int k = 1; k <= CirclesWindow::kCircles; ++k) d.elements << CirclesWindow::circle(k);
        return d;
    }();
    return declaration;
}

double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QString ratingSound(double score) {
    if (score <= 8) return QStringLiteral("IntentaOtraVez.wav");
    if (score <= 12) return QStringLiteral("Bieen.wav");
    if (score <= 16) return QStringLiteral("MuyBien.wav");
    return QStringLiteral("Excelente.wav"); // 17 included: every score is rated
}

CirclesWindow::CirclesWindow(const QString& name) : Form(name) {
    kit::bindGameButtons(*this); // "Volver": the click, then the load routine, which stops the clock
    on("CmdComenzar", Event::Click, [this] { CmdComenzar_Click(); });
    on("CmdRapido", Event::Click, [this] { CmdRapido_Click(); });
    on("CmdLento", Event::Click, [this] { CmdLento_Click(); });
    on("Timer1", Event::Timer, [this] { Timer1_Timer(); });
    for (int k = 1; k <= kCircles; ++k) on(circle(k), Event::Click, [this, k] { PicCirc_Click(k); });
}

void CirclesWindow::Form_Load() {
    el("Timer1").setEnabled(false);
    el("Timer1").setInterval(kPeriod);
    el("LblPuntajeFinal").setVisible(false);
    el("TxtPuntajeFinal").setVisible(false);
    el("TxtPuntajeFinal").setText(QStringLiteral(" "));
    el("TxtPuntaje").setText(QStringLiteral(" "));
    el("TxtTiempo").setText(QStringLiteral(" "));
    Aciertos = 0;
    Tiempo = 0;
    ApagarCirculos();
}

void CirclesWindow::CmdComenzar_Click() {
    play(kit::kSoundClick);
    Form_Load();
    el("Timer1").setEnabled(true);
}

// A new period while the clock runs counts from now.
void CirclesWindow::CmdRapido_Click() {
    play(kit::kSoundClick);
    el("Timer1").setInterval(kFast);
}

void CirclesWindow::CmdLento_Click() {
    play(kit::kSoundClick);
    el("Timer1").setInterval(kSlow);
}

void CirclesWindow::Timer1_Timer() {
    play(kit::kSoundClick);
    ApagarCirculos();
    Tiempo = static_cast<std::int16_t>(Tiempo + 1);
    if (Tiempo > kTicks) {
        el("Timer1").setEnabled(false);
        el("LblPuntajeFinal").setVisible(true);
        el("TxtPuntajeFinal").setVisible(true);
        const QString score = el("TxtPuntaje").text();
        el("TxtPuntajeFinal").setText(score);
        play(ratingSound(leadingNumber(score)));
        return;
    }
    el("TxtTiempo").setText(ui::counterText(Tiempo));
    Azar = static_cast<float>(ui::draw(50));
    const int drawn = static_cast<int>(Azar);
    // An odd draw lights circle (Azar + 1) / 2; an even one gives circle Azar / 2 the unlit picture it has already.
    if (drawn % 2 == 1)
        el(circle((drawn + 1) / 2)).setPicture(el("PicCircColor").picture());
    else
        el(circle(drawn / 2)).setPicture(el("PicCircNormal").picture());
}

void CirclesWindow::PicCirc_Click(int k) {
    if (el(circle(k)).picture() == el("PicCircColor").picture()) SumarPunto();
}

void CirclesWindow::ApagarCirculos() {
    const ui::Picture unlit = el("PicCircNormal").picture();
    for (int k = 1; k <= kCircles; ++k) el(circle(k)).setPicture(unlit);
}

void CirclesWindow::SumarPunto() {
    Aciertos = Aciertos + 1;
    el("TxtPuntaje").setText(ui::counterText(Aciertos));
    play(QStringLiteral("Gups.wav"));
}

} // namespace visual
