// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/joining/JoiningWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace joining {

using kit::play;
using ui::Event;

namespace {
// The fields of the Engine block.
const QString kItems = QStringLiteral("Items");
const QString kPartners = QStringLiteral("Partners");
const QString kHighlights = QStringLiteral("Highlights");
const QString kLines = QStringLiteral("Lines");
const QString kSpeakers = QStringLiteral("Speakers");
const QString kWords = QStringLiteral("Words");
const QString kEndSound = QStringLiteral("EndSound");
// Tick is the one field declared with false; every other field here is declared with true.
const QString kTick = QStringLiteral("Tick");
} // namespace

const ui::EngineDeclaration& joiningDeclaration() {
    using ui::FieldType;
    // Built once, on the first call. The parallel groups tie row k of the four item lists
    // together, and speaker k to word k. The check runs the full reading and drops its result, so
    // a design must meet the same rules the window applies.
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Joining"),
        .fields =
            {
                {kItems, FieldType::Elements, true, {}},
                {kPartners, FieldType::Elements, true, {}},
                {kHighlights, FieldType::Elements, true, {}},
                {kLines, FieldType::Elements, true, {}},
                {kSpeakers, FieldType::Elements, true, {}},
                {kWords, FieldType::Sounds, true, {}},
                {kEndSound, FieldType::Sound, true, {}},
                {kTick, FieldType::Elements, false, {}},
            },
        .parallel = {{kItems, kPartners, kHighlights, kLines}, {kSpeakers, kWords}},
        .check = [](const ui::WindowDesign& design) { joiningLevel(design); },
    };
    return declaration;
}

JoiningLevel joiningLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    const QStringList items = data.list(kItems);
    const QStringList partners = data.list(kPartners);
    const QStringList highlights = data.list(kHighlights);
    const QStringList lines = data.list(kLines);
    const QStringList speakers = data.list(kSpeakers);
    const QStringList words = data.list(kWords);
    // Two items join when each is the other's partner; their pair line is one.
    const auto row = [&items](const QString& item) {
        for (int k = 0; k < items.size(); ++k)
            if (items[k].compare(item, Qt::CaseInsensitive) == 0) return k;
        return -1;
    };
    // A name whose first row is an earlier one is a duplicate: with Items LblGato, lblgato,
    // row("lblgato") is 0 at k = 1, so the level is refused.
    for (int k = 0; k < items.size(); ++k)
        if (row(items[k]) != k)
            ui::refuseLevel(design, QStringLiteral("%1 names %2 twice").arg(kItems, items[k]), kItems);
    // Indexing Partners and Lines by these rows stays in range only because lists that do not run
    // in parallel were refused. With Items LblGato, ImgGato, Partners ImgGato, LblGato and Lines
    // LinGato twice, k = 0 finds j = 1, which names LblGato back on LinGato. A partner that is
    // unknown, is the item itself or does not name it back is refused.
    for (int k = 0; k < items.size(); ++k) {
        const int j = row(partners[k]);
        if (j < 0 || j == k || partners[j].compare(items[k], Qt::CaseInsensitive) != 0 ||
            lines[j].compare(lines[k], Qt::CaseInsensitive) != 0)
            ui::refuseLevel(
                design,
                QStringLiteral("the partner of %1 must be an item whose partner is %1, on the same line").arg(items[k]),
                kPartners);
    }
    JoiningLevel l;
    l.window = design.name;
    for (int k = 0; k < items.size(); ++k) {
        l.items.push_back({items[k], partners[k], highlights[k], lines[k]});
        // Each pair line is listed once, in the order its first item appears.
        if (!l.lines.contains(lines[k])) l.lines << lines[k];
    }
    for (int k = 0; k < speakers.size(); ++k) l.speakers.push_back({speakers[k], words[k]});
    l.endSound = data.text(kEndSound);
    l.tick = data.list(kTick);
    return l;
}

// The level is read and checked before any handler is bound. elegido_ is sized from level_, so
// level_ must stay declared above it.
JoiningWindow::JoiningWindow(const QString& name)
    : Form(name), level_(joiningLevel(design())), elegido_(level_.items.size(), false) {
    for (int k = 0; k < static_cast<int>(level_.items.size()); ++k) {
        // Keyed by lower case, so elegido() finds partners without regard to case, just as
        // joiningLevel matched them.
        row_[level_.items[k].element.toLower()] = k;
        on(level_.items[k].element, Event::Click, [this, k] { Pick(k); });
    }
    for (const Speaker& s : level_.speakers) on(s.icon, Event::Click, [sound = s.sound] { play(sound); });
    kit::GameButtons buttons;
    buttons.exitSound = kSoundExit;
    kit::bindGameButtons(*this, buttons);
}

void JoiningWindow::Form_Load() {
    // With nothing picked and no pick waiting, the next click is a first pick.
    libre_ = true;
    pendiente_ = false;
    elegido_.assign(level_.items.size(), false);
    for (const Item& item : level_.items) el(item.highlight).setVisible(false);
    for (const QString& line : level_.lines) el(line).setVisible(false);
    for (const QString& stroke : level_.tick) el(stroke).setVisible(false);
}

bool JoiningWindow::elegido(const QString& item) const {
    const auto it = row_.find(item.toLower());
    return it != row_.end() && elegido_[it->second];
}

// Each step tests the state as the steps before it left it.
void JoiningWindow::Pick(int k) {
    // Trace with partners A and B: a click on A passes steps 1 and 3 and waits. A click on B
    // passes step 1, since A is picked, then step 4, which shows the line and frees the pick. A
    // click on C while A waits fails step 1, sounds wrong at step 2 and leaves A waiting. A second
    // click on A stays silent.
    const Item& x = level_.items[k];
    // 0. A joined pair takes no more clicks.
    if (el(x.line).visible()) return;
    // 1. An accepted pick: the first of a pair, or the partner of the waiting pick.
    if (elegido(x.partner) || libre_) {
        play(kSoundPick);
        el(x.highlight).setVisible(true);
        elegido_[k] = true;
    }
    // 2. A second pick that is not the partner (the waiting pick itself was picked already and stays silent).
    if (!elegido_[k]) play(kSoundWrong);
    // 3. The first pick waits for its partner.
    if (libre_) {
        libre_ = false;
        pendiente_ = true;
        elegido_[k] = true;
    }
    // 4. The partner of the waiting pick joins the pair.
    if (elegido(x.partner) && pendiente_) {
        el(x.line).setVisible(true);
        play(kSoundJoin);
        // Runs before libre_ is set again, so the end sound and the tick follow the join sound at
        // once.
        VerificarTermino();
        pendiente_ = false;
        libre_ = true;
    }
}

void JoiningWindow::VerificarTermino() {
    // Stops at the first hidden pair line. Only when every line shows does the end sound play, and
    // then the tick strokes appear.
    for (const QString& line : level_.lines)
        if (!el(line).visible()) return;
    play(level_.endSound);
    for (const QString& stroke : level_.tick) el(stroke).setVisible(true);
}

} // namespace joining
