// SPDX-License-Identifier: GPL-2.0-or-later
// Circles against the clock: twenty-five circles in a five-by-five grid. After "Comenzar" the clock ticks thirty
// times; each tick puts every circle out and lights at most one, drawn at random; each click on the lit circle
// scores. The thirty-first tick shows the final score and speaks a rating. "Mas Rapido" and "Mas Lento" change
// the clock's period, "Volver" stops the clock and clears the game.
//
// A circle is lit exactly when it holds the very picture object of PicCircColor; every tick and the load routine
// give each circle the picture object of PicCircNormal.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <cstdint>

namespace visual {

// The design names the engine and gives no level data of its own:
//
//     Engine Circles
const ui::EngineDeclaration& circlesDeclaration();

// The number a text starts with, blanks before it allowed ("  12" is 12, "7 puntos" is 7); 0 for a text that is
// empty, blank or starts with no number.
double leadingNumber(const QString& text);
// The spoken rating of a final score: 8 or less, up to 12, up to 16, and above 16.
QString ratingSound(double score);

class CirclesWindow : public ui::Form {
public:
    static constexpr int kCircles = 25;
    static constexpr int kTicks = 30;    // the next tick ends the game
    static constexpr int kPeriod = 2000; // ms, at every start
    static constexpr int kFast = 1000;
    static constexpr int kSlow = 3000;

    explicit CirclesWindow(const QString& name);

    // The load routine, and "Volver": the clock stopped at its usual period, the final score hidden, the score
    // and tick boxes blank, the counts at 0 and every circle out.
    void Form_Load() override;

    void CmdComenzar_Click();
    void CmdRapido_Click();
    void CmdLento_Click();
    void Timer1_Timer();
    void PicCirc_Click(int k); // circle k = 1..25
    void ApagarCirculos();
    void SumarPunto();

    static QString circle(int k) { return QStringLiteral("PicCirc%1").arg(k); }

    // The window's variables; closing the window keeps them.
    long Aciertos = 0;       // points since the last load routine
    std::int16_t Tiempo = 0; // ticks since the last load routine
    float Azar = 0;          // this tick's draw, 1 to 50
};

} // namespace visual
