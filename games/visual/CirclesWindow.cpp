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

namespace {
// The elements the code names, besides the circles.
const QString kClock = QStringLiteral("Timer1");
const QString kStart = QStringLiteral("CmdComenzar");
const QString kFaster = QStringLiteral("CmdRapido");
const QString kSlower = QStringLiteral("CmdLento");
const QString kScore = QStringLiteral("TxtPuntaje");
const QString kTime = QStringLiteral("TxtTiempo");
const QString kFinalScore = QStringLiteral("TxtPuntajeFinal");
const QString kFinalLabel = QStringLiteral("LblPuntajeFinal");
const QString kUnlit = QStringLiteral("PicCircNormal"); // the picture objects of an unlit and a lit circle
const QString kLit = QStringLiteral("PicCircColor");
} // namespace

const ui::EngineDeclaration& circlesDeclaration() {
    // Built once, by a lambda that runs immediately. Its element list adds each circle's name,
    // from circle(1) to circle(kCircles), to the fixed controls.
    static const ui::EngineDeclaration declaration = [] {
        ui::EngineDeclaration d{.name = QStringLiteral("Circles")};
        d.elements =
            QStringList{kClock, kStart, kFaster, kSlower, kScore, kTime, kFinalScore, kFinalLabel, kUnlit, kLit};
        for (int k = 1; k <= CirclesWindow::kCircles; ++k) d.elements << CirclesWindow::circle(k);
        return d;
    }();
    return declaration;
}

// Reads the number at the start of the text, allowing leading spaces or tabs and a sign. For
// example, " 15 pts" gives 15 and ".5x" gives 0.5, while " " or "abc" gives 0.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

// Score bands: up to 8, then 9 to 12, then 13 to 16, then anything above. For example, a score of
// 12 plays Bieen.wav.
QString ratingSound(double score) {
    if (score <= 8) return QStringLiteral("IntentaOtraVez.wav");
    if (score <= 12) return QStringLiteral("Bieen.wav");
    if (score <= 16) return QStringLiteral("MuyBien.wav");
    return QStringLiteral("Excelente.wav"); // 17 included: every score is rated
}

CirclesWindow::CirclesWindow(const QString& name) : Form(name) {
    kit::bindGameButtons(*this); // "Volver": the click, then the load routine, which stops the clock
    on(kStart, Event::Click, [this] { CmdComenzar_Click(); });
    on(kFaster, Event::Click, [this] { CmdRapido_Click(); });
    on(kSlower, Event::Click, [this] { CmdLento_Click(); });
    on(kClock, Event::Timer, [this] { Timer1_Timer(); });
    // Circle handlers get 1-based numbers, matching circle(k).
    for (int k = 1; k <= kCircles; ++k) on(circle(k), Event::Click, [this, k] { PicCirc_Click(k); });
}

void CirclesWindow::Form_Load() {
    el(kClock).setEnabled(false);
    // The interval is set back to kPeriod on every load, so a speed chosen earlier doesn't carry
    // over.
    el(kClock).setInterval(kPeriod);
    el(kFinalLabel).setVisible(false);
    el(kFinalScore).setVisible(false);
    // A single space rather than an empty text. With no hits, the score still reads as 0 at the
    // end.
    el(kFinalScore).setText(QStringLiteral(" "));
    el(kScore).setText(QStringLiteral(" "));
    el(kTime).setText(QStringLiteral(" "));
    Aciertos = 0;
    Tiempo = 0;
    ApagarCirculos();
}

void CirclesWindow::CmdComenzar_Click() {
    play(kit::kSoundClick);
    // Starting reuses the full reset: the score, the time and the circles are cleared before the
    // clock runs.
    Form_Load();
    el(kClock).setEnabled(true);
}

// A new period while the clock runs counts from now.
void CirclesWindow::CmdRapido_Click() {
    play(kit::kSoundClick);
    el(kClock).setInterval(kFast);
}

void CirclesWindow::CmdLento_Click() {
    play(kit::kSoundClick);
    el(kClock).setInterval(kSlow);
}

void CirclesWindow::Timer1_Timer() {
    play(kit::kSoundClick);
    // Every tick first unlights all circles, so a lit circle stays lit for one period at most.
    ApagarCirculos();
    Tiempo = static_cast<std::int16_t>(Tiempo + 1);
    // The game ends on the tick after the kTicks-th one; that tick lights nothing and shows the
    // final score.
    if (Tiempo > kTicks) {
        el(kClock).setEnabled(false);
        el(kFinalLabel).setVisible(true);
        el(kFinalScore).setVisible(true);
        const QString score = el(kScore).text();
        el(kFinalScore).setText(score);
        // The rating comes from the score field's text. If nothing was scored, " " parses to 0 and
        // plays IntentaOtraVez.wav.
        play(ratingSound(leadingNumber(score)));
        return;
    }
    el(kTime).setText(ui::counterText(Tiempo));
    Azar = static_cast<float>(ui::draw(50));
    // For example, a draw of 7 lights circle 4, while a draw of 8 leaves circle 4 unlit.
    const int drawn = static_cast<int>(Azar);
    // An odd draw lights circle (Azar + 1) / 2; an even one gives circle Azar / 2 the unlit picture it has already.
    if (drawn % 2 == 1)
        el(circle((drawn + 1) / 2)).setPicture(el(kLit).picture());
    else
        el(circle(drawn / 2)).setPicture(el(kUnlit).picture());
}

void CirclesWindow::PicCirc_Click(int k) {
    // A click scores only while the circle shows the lit picture object's picture.
    if (el(circle(k)).picture() == el(kLit).picture()) SumarPunto();
}

// All circles are given the picture of the unlit picture object.
void CirclesWindow::ApagarCirculos() {
    const ui::Picture unlit = el(kUnlit).picture();
    for (int k = 1; k <= kCircles; ++k) el(circle(k)).setPicture(unlit);
}

void CirclesWindow::SumarPunto() {
    // The counter is shown through counterText, and leadingNumber reads that text back at the end
    // of the game.
    Aciertos = Aciertos + 1;
    el(kScore).setText(ui::counterText(Aciertos));
    play(QStringLiteral("Gups.wav"));
}

} // namespace visual
