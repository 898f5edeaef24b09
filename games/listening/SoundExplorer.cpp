// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/SoundExplorer.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace listening {

using kit::play;
using ui::Event;

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kPictures = QStringLiteral("Pictures");
const QString kBigPictures = QStringLiteral("BigPictures");
const QString kLabels = QStringLiteral("Labels");
const QString kIcons = QStringLiteral("Icons");
const QString kCries = QStringLiteral("Cries");
const QString kNames = QStringLiteral("Names");
const QString kNameBeforeMessage = QStringLiteral("NameBeforeMessage");
// The names switch and the message label, the two elements this code names beyond the animal
// lists.
const QString kNamesSwitch = QStringLiteral("CmdActivarSonido");
const QString kMessage = QStringLiteral("LblMensaje");
} // namespace

// Built once, on the first call. One parallel group covers all six lists, so index i is valid in
// every list for each animal. The check runs explorerLevel only for its refusals.
const ui::EngineDeclaration& explorerDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("SoundExplorer"),
        .fields =
            {
                {kPictures, FieldType::Elements, true, {}},
                {kBigPictures, FieldType::Elements, true, {}},
                {kLabels, FieldType::Elements, true, {}},
                {kIcons, FieldType::Elements, true, {}},
                {kCries, FieldType::Sounds, true, {}},
                {kNames, FieldType::Sounds, true, {}},
                {kNameBeforeMessage, FieldType::Element, false, {}},
            },
        // Every animal has a picture, a big picture, a label, an icon, a cry and a name.
        .parallel = {{kPictures, kBigPictures, kLabels, kIcons, kCries, kNames}},
        .elements = {kNamesSwitch, kMessage},
        .check = [](const ui::WindowDesign& design) { explorerLevel(design); },
    };
    return declaration;
}

ExplorerLevel explorerLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    ExplorerLevel l;
    l.pictures = data.list(kPictures);
    l.bigPictures = data.list(kBigPictures);
    l.labels = data.list(kLabels);
    l.icons = data.list(kIcons);
    l.cries = data.list(kCries);
    l.names = data.list(kNames);
    l.nameBeforeMessage = data.text(kNameBeforeMessage);
    // NameBeforeMessage is optional. When it is given, it must match one of the small pictures,
    // ignoring case.
    if (!l.nameBeforeMessage.isEmpty() && !l.pictures.contains(l.nameBeforeMessage, Qt::CaseInsensitive))
        ui::refuseLevel(design, QStringLiteral("%1 must be one of the %2").arg(kNameBeforeMessage, kPictures),
                        kNameBeforeMessage);
    return l;
}

SoundExplorer::SoundExplorer(const QString& name) : Form(name), level_(explorerLevel(design())) {
    kit::GameButtons buttons;
    // The restart hook paints the switch off and turns the names off before the load routine runs.
    // Form_Load itself only clears the flag.
    buttons.beforeRestartLoad = [this] {
        el(kNamesSwitch).setBackColor(kit::kSwitchOff);
        SonidoNombres = false;
    };
    kit::bindGameButtons(*this, buttons);
    on(kNamesSwitch, Event::Click, [this] { CmdActivarSonido_Click(); });
    for (int i = 0; i < level_.count(); ++i) {
        on(level_.pictures[i], Event::Click, [this, i] { Small_Click(i); });
        on(level_.bigPictures[i], Event::Click, [this, i] { Big_Click(i); });
        // The label and the speaker icon share one handler: both speak the name alone.
        on(level_.labels[i], Event::Click, [this, i] { Icon_Click(i); });
        on(level_.icons[i], Event::Click, [this, i] { Icon_Click(i); });
    }
}

void SoundExplorer::Form_Load() {
    SonidoNombres = false;
    // Form_Load hides every big picture and the message, but leaves the switch's colour to the
    // restart hook.
    OcultarGrandes();
    el(kMessage).setVisible(false);
}

void SoundExplorer::OcultarGrandes() {
    for (const QString& big : level_.bigPictures) el(big).setVisible(false);
}

void SoundExplorer::Small_Click(int i) {
    // Hiding all big pictures first keeps at most one on show.
    OcultarGrandes();
    el(level_.bigPictures[i]).setVisible(true);
    play(level_.cries[i]);
    // Only the picture matching NameBeforeMessage, ignoring case, speaks its name before the
    // message is shown; every other picture speaks it after. Example, names on, ImgAguila: cry,
    // name, message. Any other picture: cry, message, name.
    const bool nameFirst = level_.pictures[i].compare(level_.nameBeforeMessage, Qt::CaseInsensitive) == 0;
    if (nameFirst && SonidoNombres) Icon_Click(i);
    el(kMessage).setVisible(true);
    if (!nameFirst && SonidoNombres) Icon_Click(i);
}

void SoundExplorer::Big_Click(int i) {
    // Puts away only the clicked big picture together with the message.
    el(level_.bigPictures[i]).setVisible(false);
    el(kMessage).setVisible(false);
}

void SoundExplorer::Icon_Click(int i) { play(level_.names[i]); }

// The switch only turns on here; only the restart hook turns it back off.
void SoundExplorer::CmdActivarSonido_Click() {
    el(kNamesSwitch).setBackColor(kit::kSwitchOn);
    SonidoNombres = true;
}

} // namespace listening
