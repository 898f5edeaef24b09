// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/SoundExplorer.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace listening {

using kit::play;
using ui::Event;

const ui::EngineDeclaration& explorerDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        QStringLiteral("SoundExplorer"),
        {
            {QStringLiteral("Pictures"), FieldType::Elements, true, {}},
            {QStringLiteral("BigPictures"), FieldType::Elements, true, {}},
            {QStringLiteral("Labels"), FieldType::Elements, true, {}},
            {QStringLiteral("Icons"), FieldType::Elements, true, {}},
            {QStringLiteral("Cries"), FieldType::Sounds, true, {}},
            {QStringLiteral("Names"), FieldType::Sounds, true, {}},
            {QStringLiteral("NameBeforeMessage"), FieldType::Element, false, {}},
        },
        {QStringLiteral("CmdActivarSonido"), QStringLiteral("LblMensaje")},
        [](const ui::WindowDesign& design) { explorerLevel(design); }};
    return declaration;
}

ExplorerLevel explorerLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    ExplorerLevel l;
    l.pictures = data.list(QStringLiteral("Pictures"));
    l.bigPictures = data.list(QStringLiteral("BigPictures"));
    l.labels = data.list(QStringLiteral("Labels"));
    l.icons = data.list(QStringLiteral("Icons"));
    l.cries = data.list(QStringLiteral("Cries"));
    l.names = data.list(QStringLiteral("Names"));
    l.nameBeforeMessage = data.text(QStringLiteral("NameBeforeMessage"));
    for (const QString& field : {QStringLiteral("BigPictures"), QStringLiteral("Labels"), QStringLiteral("Icons"),
                                 QStringLiteral("Cries"), QStringLiteral("Names")})
        if (data.list(field).size() != l.pictures.size())
            ui::refuseLevel(design,
                            QStringLiteral("every animal needs a picture, a big picture, a label, an icon, a cry and a "
                                           "name: %1 has %2 for %3 Pictures")
                                .arg(field)
                                .arg(data.list(field).size())
                                .arg(l.pictures.size()),
                            field);
    if (!l.nameBeforeMessage.isEmpty() && !l.pictures.contains(l.nameBeforeMessage, Qt::CaseInsensitive))
        ui::refuseLevel(design, QStringLiteral("NameBeforeMessage must be one of the Pictures"),
                        QStringLiteral("NameBeforeMessage"));
    return l;
}

SoundExplorer::SoundExplorer(const QString& name) : Form(name), level_(explorerLevel(design())) {
    kit::GameButtons buttons;
    buttons.beforeRestartLoad = [this] {
        el(QStringLiteral("CmdActivarSonido")).setBackColor(kit::kSwitchOff);
        SonidoNombres = false;
    };
    kit::bindGameButtons(*this, buttons);
    on(QStringLiteral("CmdActivarSonido"), Event::Click, [this] { CmdActivarSonido_Click(); });
    for (int i = 0; i < level_.count(); ++i) {
        on(level_.pictures[i], Event::Click, [this, i] { Small_Click(i); });
        on(level_.bigPictures[i], Event::Click, [this, i] { Big_Click(i); });
        on(level_.labels[i], Event::Click, [this, i] { Icon_Click(i); });
        on(level_.icons[i], Event::Click, [this, i] { Icon_Click(i); });
    }
}

void SoundExplorer::Form_Load() {
    SonidoNombres = false;
    OcultarGrandes();
    el(QStringLiteral("LblMensaje")).setVisible(false);
}

void SoundExplorer::OcultarGrandes() {
    for (const QString& big : level_.bigPictures) el(big).setVisible(false);
}

void SoundExplorer::Small_Click(int i) {
    OcultarGrandes();
    el(level_.bigPictures[i]).setVisible(true);
    play(level_.cries[i]);
    const bool nameFirst = level_.pictures[i].compare(level_.nameBeforeMessage, Qt::CaseInsensitive) == 0;
    if (nameFirst && SonidoNombres) Icon_Click(i);
    el(QStringLiteral("LblMensaje")).setVisible(true);
    if (!nameFirst && SonidoNombres) Icon_Click(i);
}

void SoundExplorer::Big_Click(int i) {
    el(level_.bigPictures[i]).setVisible(false);
    el(QStringLiteral("LblMensaje")).setVisible(false);
}

void SoundExplorer::Icon_Click(int i) { play(level_.names[i]); }

void SoundExplorer::CmdActivarSonido_Click() {
    el(QStringLiteral("CmdActivarSonido")).setBackColor(kit::kSwitchOn);
    SonidoNombres = true;
}

} // namespace listening
