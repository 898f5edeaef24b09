// SPDX-License-Identifier: GPL-2.0-or-later
// The animal-sound explorer: a click on an animal's small picture brings up its big picture with the message and
// plays its cry, followed by its spoken name once the names switch is on; the name label and the speaker icon
// speak the name alone; a click on the big picture puts it away. No score, no draw, no end. The animals are the
// level data of the design:
//
//     Engine SoundExplorer
//         Pictures    = ImgLeon, ImgChancho, ...          (small pictures)
//         BigPictures = ImgLeonGrande, ImgChanchoGrande, ...
//         Labels      = LblLeon, LblCerdo, ...
//         Icons       = ImgPLeon, ImgPCerdo, ...
//         Cries       = "leon3.wav", "chancho.wav", ...
//         Names       = "PLeon.wav", "PCerdo.wav", ...
//         NameBeforeMessage = ImgAguila   (this small picture speaks its name before the message shows)
//
// Animal i is the i-th entry of every list.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>

namespace listening {

struct ExplorerLevel {
    QStringList pictures;
    QStringList bigPictures;
    QStringList labels;
    QStringList icons;
    QStringList cries;
    QStringList names;
    QString nameBeforeMessage;

    int count() const { return static_cast<int>(pictures.size()); }
};

const ui::EngineDeclaration& explorerDeclaration();
// The level data of a design; throws ui::DesignError when NameBeforeMessage is none of the pictures. (The reader has
// refused lists that differ in length.)
ExplorerLevel explorerLevel(const ui::WindowDesign& design);

class SoundExplorer : public ui::Form {
public:
    explicit SoundExplorer(const QString& name);

    // The load routine: names off, no big picture, no message.
    void Form_Load() override;
    void OcultarGrandes();
    void Small_Click(int i);
    void Big_Click(int i);
    // The speaker icon's click, which the label's click and, with the names on, the small picture's repeat.
    void Icon_Click(int i);
    void CmdActivarSonido_Click();

    const ExplorerLevel& level() const { return level_; }

    bool SonidoNombres = false;

private:
    const ExplorerLevel level_;
};

} // namespace listening
