// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/ListenChoose.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Random.h"

namespace listening {

using kit::play;
using ui::Event;

bool ChoiceLevel::accepts(const QString& picture, int number) const {
    return number >= 1 && number <= count() && accepted[number - 1].compare(picture, Qt::CaseInsensitive) == 0;
}

const ui::EngineDeclaration& choiceDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{QStringLiteral("ListenChoose"),
                                                   {
                                                       {QStringLiteral("Sounds"), FieldType::Sounds, true, {}},
                                                       {QStringLiteral("Accepted"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("Pictures"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("RightMarks"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("WrongMarks"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("KeepNumber"), FieldType::Flag, false, {}},
                                                       {QStringLiteral("Icons"), FieldType::Elements, false, {}},
                                                       {QStringLiteral("Names"), FieldType::Sounds, false, {}},
                                                   },
                                                   {QStringLiteral("CmdSonido")},
                                                   [](const ui::WindowDesign& design) { choiceLevel(design); }};
    return declaration;
}

namespace {

// Cuts a list into `groups` runs of equal length.
std::vector<QStringList> grouped(const ui::WindowDesign& design, const QStringList& list, qsizetype groups,
                                 const QString& field) {
    if (groups == 0 || list.size() % groups != 0)
        ui::refuseLevel(design, QStringLiteral("%1 must give each picture as many marks").arg(field), field);
    std::vector<QStringList> out;
    const qsizetype each = list.size() / groups;
    for (qsizetype g = 0; g < groups; ++g) out.push_back(list.mid(g * each, each));
    return out;
}

} // namespace

ChoiceLevel choiceLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    ChoiceLevel l;
    l.window = design.name;
    l.sounds = data.list(QStringLiteral("Sounds"));
    l.accepted = data.list(QStringLiteral("Accepted"));
    l.pictures = data.list(QStringLiteral("Pictures"));
    l.right = grouped(design, data.list(QStringLiteral("RightMarks")), l.pictures.size(), QStringLiteral("RightMarks"));
    l.wrong = grouped(design, data.list(QStringLiteral("WrongMarks")), l.pictures.size(), QStringLiteral("WrongMarks"));
    l.keepNumber = data.flag(QStringLiteral("KeepNumber"));
    l.icons = data.list(QStringLiteral("Icons"));
    l.names = data.list(QStringLiteral("Names"));
    if (l.accepted.size() != l.sounds.size())
        ui::refuseLevel(design, QStringLiteral("Accepted must name a picture per sound"), QStringLiteral("Accepted"));
    for (const QString& picture : l.accepted)
        if (!l.pictures.contains(picture, Qt::CaseInsensitive))
            ui::refuseLevel(design, QStringLiteral("Accepted names %1, which is not one of the Pictures").arg(picture),
                            QStringLiteral("Accepted"));
    if (l.icons.size() != l.names.size())
        ui::refuseLevel(design, QStringLiteral("Icons and Names must pair up"), QStringLiteral("Names"));
    return l;
}

ListenChooseWindow::ListenChooseWindow(const QString& name) : Form(name), level_(choiceLevel(design())) {
    kit::bindGameButtons(*this);
    on(QStringLiteral("CmdSonido"), Event::Click, [this] { CmdSonido_Click(); });
    for (int i = 0; i < level_.pictures.size(); ++i)
        on(level_.pictures[i], Event::Click, [this, i] { Picture_Click(i); });
    for (int i = 0; i < level_.icons.size(); ++i)
        on(level_.icons[i], Event::Click, [name = level_.names[i]] { play(name); });
}

void ListenChooseWindow::Form_Load() { LimpiarMarcas(); }

void ListenChooseWindow::LimpiarMarcas() {
    if (!level_.keepNumber) NumeroSonido = 0;
    for (const std::vector<QStringList>* marks : {&level_.right, &level_.wrong})
        for (const QStringList& lines : *marks)
            for (const QString& line : lines) el(line).setVisible(false);
}

void ListenChooseWindow::CmdSonido_Click() {
    play(kit::kSoundClick);
    LimpiarMarcas();
    const int c = ui::draw(level_.count());
    play(level_.sounds[c - 1]);
    NumeroSonido = static_cast<std::int16_t>(c);
}

void ListenChooseWindow::Picture_Click(int i) {
    const bool right = level_.accepts(level_.pictures[i], NumeroSonido);
    for (const QString& line : right ? level_.right[i] : level_.wrong[i]) el(line).setVisible(true);
    play(right ? QStringLiteral("Gups.wav") : QStringLiteral("Oou.wav"));
}

} // namespace listening
