// SPDX-License-Identifier: GPL-2.0-or-later
// The rising balloons: ten balloons rise up the window, each by its own step at every tick of Timer1, and one
// that reaches the top re-enters at the bottom. A click pops a balloon: it disappears, says its colour when the
// colour names are on, and the score goes up; the tenth pop shows the banner. The window measures in pixels. Its
// balloons are the level data of the design:
//
//     Engine Balloons
//         Balloons  = GloboRojo, GloboAzul, ...   (the balloon table)
//         Columns   = 100, 170, ...               (each balloon's left edge, pixels)
//         Steps     = 12, 16, ...                 (how far each rises at a tick, pixels)
//         Colours   = "Rojo.wav", "Azul.wav", ... (each balloon's colour name)
//         TickOrder = GloboRojo, GloboVerde, ...  (the order a tick moves them in)
//         StartTop  = 500                         (where the load routine puts every balloon's top, pixels)
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace listening {

struct BalloonLevel {
    QStringList balloons;
    std::vector<int> columns;
    std::vector<int> steps;
    QStringList colours;
    QStringList tickOrder;
    int startTop = 0;

    int count() const { return static_cast<int>(balloons.size()); }
    int indexOf(const QString& balloon) const;
};

const ui::EngineDeclaration& balloonDeclaration();
// The level data of a design; throws ui::DesignError for fewer balloons than the pops that win, or a tick order that
// does not name each balloon once. (The reader has refused a table whose columns differ in length.)
BalloonLevel balloonLevel(const ui::WindowDesign& design);

// The new top of a balloon at a tick: (top - step + h) mod h, the remainder with the sign of the dividend. A
// balloon whose top is below its step re-enters at the bottom instead of leaving through the top. With no client
// height (h <= 0) the balloon stays where it is.
int risen(int top, int step, int h);

constexpr int kWinningScore = 10;

class BalloonWindow : public ui::Form {
public:
    explicit BalloonWindow(const QString& name);

    // The load routine, and the restart: names off, score 0 and not shown, banner hidden, every balloon shown at
    // its column and the start top, then one tick run at once.
    void Form_Load() override;
    void Timer1_Timer();
    void Balloon_Click(int i);
    void GloboReventado();
    void CmdSonidoColores_Click();

    const BalloonLevel& level() const { return level_; }

    int Puntaje = 0;     // balloons popped since the load routine last ran
    bool Sonido = false; // a pop also says the balloon's colour

private:
    const BalloonLevel level_;
};

} // namespace listening
