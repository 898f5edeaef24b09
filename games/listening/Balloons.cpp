// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/Balloons.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Units.h"

namespace listening {

using kit::play;
using ui::Event;

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kBalloons = QStringLiteral("Balloons");
const QString kColumns = QStringLiteral("Columns");
const QString kSteps = QStringLiteral("Steps");
const QString kColours = QStringLiteral("Colours");
const QString kTickOrder = QStringLiteral("TickOrder");
const QString kStartTop = QStringLiteral("StartTop");
// These are elements the code reaches by name rather than through an Engine field; the declaration
// lists them as its elements.
const QString kSoundSwitch = QStringLiteral("CmdSonidoColores");
const QString kClock = QStringLiteral("Timer1");
const QString kWinner = QStringLiteral("LblGanador");
const QString kScore = QStringLiteral("LblResultado");
} // namespace

// A case-insensitive linear search that gives the first matching row, or -1.
int BalloonLevel::indexOf(const QString& balloon) const {
    for (int i = 0; i < count(); ++i)
        if (balloons[i].compare(balloon, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const ui::EngineDeclaration& balloonDeclaration() {
    using ui::FieldType;
    // Built once. The check runs the full reading and drops its result.
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Balloons"),
        .fields =
            {
                {kBalloons, FieldType::Elements, true, {}},
                {kColumns, FieldType::Numbers, true, {}},
                {kSteps, FieldType::Numbers, true, {}},
                {kColours, FieldType::Sounds, true, {}},
                {kTickOrder, FieldType::Elements, true, {}},
                {kStartTop, FieldType::Number, true, {}},
            },
        // The balloon table: each balloon's column, step and colour.
        .parallel = {{kBalloons, kColumns, kSteps, kColours}},
        .elements = {kSoundSwitch, kClock, kWinner, kScore},
        .check = [](const ui::WindowDesign& design) { balloonLevel(design); },
    };
    return declaration;
}

BalloonLevel balloonLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    BalloonLevel l;
    l.balloons = data.list(kBalloons);
    // Columns and steps are read as numbers and narrowed to int. The parallel group has already
    // made each list as long as Balloons.
    for (long long v : data.numbers(kColumns)) l.columns.push_back(static_cast<int>(v));
    for (long long v : data.numbers(kSteps)) l.steps.push_back(static_cast<int>(v));
    l.colours = data.list(kColours);
    l.tickOrder = data.list(kTickOrder);
    l.startTop = static_cast<int>(data.number(kStartTop));
    // With fewer balloons than the winning score, the level could never be won.
    if (l.count() < kWinningScore)
        ui::refuseLevel(design,
                        QStringLiteral("%1 must name at least %2, the pops that win").arg(kBalloons).arg(kWinningScore),
                        kBalloons);
    // A balloon the tick order leaves out would never rise.
    std::vector<bool> ticked(l.balloons.size(), false);
    // The loop refuses an unknown name or a repeat, so the size check after it proves that every
    // balloon is named. With balloons A, B, C, the order A, A, B fails here at the second A. The
    // order A, C passes here but fails the count, 2 against 3.
    for (const QString& b : l.tickOrder) {
        const int i = l.indexOf(b);
        if (i < 0 || ticked[i])
            ui::refuseLevel(design, QStringLiteral("%1 must name each balloon once: %2").arg(kTickOrder, b),
                            kTickOrder);
        ticked[i] = true;
    }
    if (l.tickOrder.size() != l.count())
        ui::refuseLevel(design, QStringLiteral("%1 must name each balloon once").arg(kTickOrder), kTickOrder);
    return l;
}

// Moves up by step and wraps at h. With h = 3000, top 1000 and step 150 gives 850, while top 100
// gives (100 - 150 + 3000) % 3000 = 2950, back near the bottom. A non-positive h leaves the top
// unchanged.
int risen(int top, int step, int h) {
    if (h <= 0) return top;
    return (top - step + h) % h;
}

BalloonWindow::BalloonWindow(const QString& name) : Form(name), level_(balloonLevel(design())) {
    kit::GameButtons buttons;
    // The restart paints the colour switch off before its click sound. Sonido itself is cleared by
    // the reload.
    buttons.beforeRestartSound = [this] { el(kSoundSwitch).setBackColor(kit::kSwitchOff); };
    kit::bindGameButtons(*this, buttons);
    on(kSoundSwitch, Event::Click, [this] { CmdSonidoColores_Click(); });
    on(kClock, Event::Timer, [this] { Timer1_Timer(); });
    for (int i = 0; i < level_.count(); ++i) on(level_.balloons[i], Event::Click, [this, i] { Balloon_Click(i); });
}

void BalloonWindow::Form_Load() {
    Sonido = false;
    Puntaje = 0;
    el(kWinner).setVisible(false);
    el(kScore).setCaption(QString());
    for (const QString& b : level_.balloons) el(b).setVisible(true);
    // Every balloon starts in its own column at StartTop. The tick that follows at once moves each
    // one up a step.
    for (int i = 0; i < level_.count(); ++i) el(level_.balloons[i]).move(level_.columns[i], level_.startTop);
    Timer1_Timer();
}

void BalloonWindow::Timer1_Timer() {
    // The design's client height, however far the window has been enlarged: a balloon re-enters at the bottom of
    // the area the design gives.
    const int h = ScaleHeight();
    // Moves the balloons in the tick order, hidden ones too, each keeping its column.
    for (const QString& b : level_.tickOrder) {
        const int i = level_.indexOf(b);
        ui::Control& balloon = el(b);
        balloon.move(level_.columns[i], risen(balloon.top(), level_.steps[i], h));
    }
}

void BalloonWindow::Balloon_Click(int i) {
    el(level_.balloons[i]).setVisible(false);
    // The colour word plays only while the switch is on, and before the pop sound.
    if (Sonido) play(level_.colours[i]);
    GloboReventado();
}

void BalloonWindow::GloboReventado() {
    play(QStringLiteral("Plop.wav"));
    Puntaje = Puntaje + 1;
    el(kScore).setCaption(ui::plainText(Puntaje));
    // The test is equality, so the winner shows and the praise plays once, when the score is
    // reached, and not on later pops.
    if (Puntaje == kWinningScore) {
        el(kWinner).setVisible(true);
        play(QStringLiteral("Excelente.wav"));
    }
}

void BalloonWindow::CmdSonidoColores_Click() {
    // Sonido stays on until the next load or restart.
    el(kSoundSwitch).setBackColor(kit::kSwitchOn);
    play(kit::kSoundClick);
    Sonido = true;
}

} // namespace listening
