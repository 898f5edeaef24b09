// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/Balloons.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Units.h"

namespace listening {

using kit::play;
using ui::Event;

int BalloonLevel::indexOf(const QString& balloon) const {
    for (int i = 0; i < count(); ++i)
        if (balloons[i].compare(balloon, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const ui::EngineDeclaration& balloonDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{QStringLiteral("Balloons"),
                                                   {
                                                       {QStringLiteral("Balloons"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("Columns"), FieldType::Numbers, true, {}},
                                                       {QStringLiteral("Steps"), FieldType::Numbers, true, {}},
                                                       {QStringLiteral("Colours"), FieldType::Sounds, true, {}},
                                                       {QStringLiteral("TickOrder"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("StartTop"), FieldType::Number, true, {}},
                                                   },
                                                   {QStringLiteral("CmdSonidoColores"), QStringLiteral("Timer1"),
                                                    QStringLiteral("LblGanador"), QStringLiteral("LblResultado")},
                                                   [](const ui::WindowDesign& design) { balloonLevel(design); }};
    return declaration;
}

BalloonLevel balloonLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    BalloonLevel l;
    l.balloons = data.list(QStringLiteral("Balloons"));
    for (long long v : data.numbers(QStringLiteral("Columns"))) l.columns.push_back(static_cast<int>(v));
    for (long long v : data.numbers(QStringLiteral("Steps"))) l.steps.push_back(static_cast<int>(v));
    l.colours = data.list(QStringLiteral("Colours"));
    l.tickOrder = data.list(QStringLiteral("TickOrder"));
    l.startTop = static_cast<int>(data.number(QStringLiteral("StartTop")));
    const auto refuse = [&design](const QString& what, const QString& field) { ui::refuseLevel(design, what, field); };
    if (l.count() < kWinningScore)
        refuse(QStringLiteral("Balloons must name at least %1, the pops that win").arg(kWinningScore), "Balloons");
    if (l.columns.size() != static_cast<size_t>(l.count()))
        refuse(QStringLiteral("Columns must give each balloon its column"), "Columns");
    if (l.steps.size() != static_cast<size_t>(l.count()))
        refuse(QStringLiteral("Steps must give each balloon its step"), "Steps");
    if (l.colours.size() != l.count()) refuse(QStringLiteral("Colours must give each balloon its colour"), "Colours");
    // A balloon the tick order leaves out would never rise.
    std::vector<bool> ticked(l.balloons.size(), false);
    for (const QString& b : l.tickOrder) {
        const int i = l.indexOf(b);
        if (i < 0 || ticked[i]) refuse(QStringLiteral("TickOrder must name each balloon once: %1").arg(b), "TickOrder");
        ticked[i] = true;
    }
    if (l.tickOrder.size() != l.count()) refuse(QStringLiteral("TickOrder must name each balloon once"), "TickOrder");
    return l;
}

int risen(int top, int step, int h) {
    if (h <= 0) return top;
    return (top - step + h) % h;
}

BalloonWindow::BalloonWindow(const QString& name) : Form(name), level_(balloonLevel(design())) {
    kit::GameButtons buttons;
    buttons.beforeRestartSound = [this] { el(QStringLiteral("CmdSonidoColores")).setBackColor(kit::kSwitchOff); };
    kit::bindGameButtons(*this, buttons);
    on(QStringLiteral("CmdSonidoColores"), Event::Click, [this] { CmdSonidoColores_Click(); });
    on(QStringLiteral("Timer1"), Event::Timer, [this] { Timer1_Timer(); });
    for (int i = 0; i < level_.count(); ++i) on(level_.balloons[i], Event::Click, [this, i] { Balloon_Click(i); });
}

void BalloonWindow::Form_Load() {
    Sonido = false;
    Puntaje = 0;
    el(QStringLiteral("LblGanador")).setVisible(false);
    el(QStringLiteral("LblResultado")).setCaption(QString());
    for (const QString& b : level_.balloons) el(b).setVisible(true);
    for (int i = 0; i < level_.count(); ++i) el(level_.balloons[i]).move(level_.columns[i], level_.startTop);
    Timer1_Timer();
}

void BalloonWindow::Timer1_Timer() {
    // The design's client height, however far the window has been enlarged: a balloon re-enters at the bottom of
    // the area the design gives.
    const int h = ScaleHeight();
    for (const QString& b : level_.tickOrder) {
        const int i = level_.indexOf(b);
        ui::Control& balloon = el(b);
        balloon.move(level_.columns[i], risen(balloon.top(), level_.steps[i], h));
    }
}

void BalloonWindow::Balloon_Click(int i) {
    el(level_.balloons[i]).setVisible(false);
    if (Sonido) play(level_.colours[i]);
    GloboReventado();
}

void BalloonWindow::GloboReventado() {
    play(QStringLiteral("Plop.wav"));
    Puntaje = Puntaje + 1;
    el(QStringLiteral("LblResultado")).setCaption(ui::plainText(Puntaje));
    if (Puntaje == kWinningScore) {
        el(QStringLiteral("LblGanador")).setVisible(true);
        play(QStringLiteral("Excelente.wav"));
    }
}

void BalloonWindow::CmdSonidoColores_Click() {
    el(QStringLiteral("CmdSonidoColores")).setBackColor(kit::kSwitchOn);
    play(kit::kSoundClick);
    Sonido = true;
}

} // namespace listening
