// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/ListenChoose.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"
#include "ui/Random.h"

namespace listening {

using kit::play;
using ui::Event;

// Short-circuit order keeps the index in range: a number outside 1..count() fails before
// accepted[number - 1] is read. With 4 sounds, number 3 is accepted only by accepted[2], compared
// ignoring case, and number 0 is accepted by no picture.
bool ChoiceLevel::accepts(const QString& picture, int number) const {
    return number >= 1 && number <= count() && accepted[number - 1].compare(picture, Qt::CaseInsensitive) == 0;
}

namespace {
// The fields of the Engine block, and the elements the code names.
const QString kSounds = QStringLiteral("Sounds");
const QString kAccepted = QStringLiteral("Accepted");
const QString kPictures = QStringLiteral("Pictures");
const QString kRightMarks = QStringLiteral("RightMarks");
const QString kWrongMarks = QStringLiteral("WrongMarks");
const QString kKeepNumber = QStringLiteral("KeepNumber");
const QString kIcons = QStringLiteral("Icons");
const QString kNames = QStringLiteral("Names");
// The draw button; the declaration lists it among the elements this code names.
const QString kDraw = QStringLiteral("CmdSonido");
} // namespace

// Built once, on the first call. The check runs choiceLevel and discards its result, so only its
// refusals count. Parallel lists must match in length, and Icons and Names come together or not at
// all.
const ui::EngineDeclaration& choiceDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("ListenChoose"),
        .fields =
            {
                {kSounds, FieldType::Sounds, true, {}},
                {kAccepted, FieldType::Elements, true, {}},
                {kPictures, FieldType::Elements, true, {}},
                {kRightMarks, FieldType::Elements, true, {}},
                {kWrongMarks, FieldType::Elements, true, {}},
                {kKeepNumber, FieldType::Flag, false, {}},
                {kIcons, FieldType::Elements, false, {}},
                {kNames, FieldType::Sounds, false, {}},
            },
        // A picture per sound; a name per speaker icon.
        .parallel = {{kSounds, kAccepted}, {kIcons, kNames}},
        .together = {{kIcons, kNames}},
        .elements = {kDraw},
        .check = [](const ui::WindowDesign& design) { choiceLevel(design); },
    };
    return declaration;
}

namespace {

// Cuts a list into `groups` runs of equal length.
std::vector<QStringList> grouped(const ui::WindowDesign& design, const QStringList& list, qsizetype groups,
                                 const QString& field) {
    // The zero test comes before the remainder, so the remainder is never taken by zero groups.
    // Example: 8 marks over 4 pictures gives each 2, so picture 0 takes marks 0 to 1 and picture 1
    // takes marks 2 to 3. With 7 marks the level is refused.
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
    l.sounds = data.list(kSounds);
    l.accepted = data.list(kAccepted);
    l.pictures = data.list(kPictures);
    // Grouping by the picture count makes right[i] and wrong[i] line up with pictures[i], the
    // index that Picture_Click receives.
    l.right = grouped(design, data.list(kRightMarks), l.pictures.size(), kRightMarks);
    l.wrong = grouped(design, data.list(kWrongMarks), l.pictures.size(), kWrongMarks);
    l.keepNumber = data.flag(kKeepNumber);
    l.icons = data.list(kIcons);
    l.names = data.list(kNames);
    // An accepted name that is none of the pictures would make that sound impossible to answer
    // rightly, so the level is refused.
    for (const QString& picture : l.accepted)
        if (!l.pictures.contains(picture, Qt::CaseInsensitive))
            ui::refuseLevel(
                design, QStringLiteral("%1 names %2, which is not one of the %3").arg(kAccepted, picture, kPictures),
                kAccepted);
    return l;
}

// level_ is read from the design in the initializer list, so a refused design throws before any
// handler is bound.
ListenChooseWindow::ListenChooseWindow(const QString& name) : Form(name), level_(choiceLevel(design())) {
    kit::bindGameButtons(*this);
    on(kDraw, Event::Click, [this] { CmdSonido_Click(); });
    for (int i = 0; i < level_.pictures.size(); ++i)
        on(level_.pictures[i], Event::Click, [this, i] { Picture_Click(i); });
    for (int i = 0; i < level_.icons.size(); ++i)
        on(level_.icons[i], Event::Click, [name = level_.names[i]] { play(name); });
}

void ListenChooseWindow::Form_Load() { LimpiarMarcas(); }

void ListenChooseWindow::LimpiarMarcas() {
    // With KeepNumber the number outlives every clearing, including the load routine's.
    if (!level_.keepNumber) NumeroSonido = 0;
    // Hides both the right and the wrong marks of every picture, whichever were shown.
    for (const std::vector<QStringList>* marks : {&level_.right, &level_.wrong})
        for (const QStringList& lines : *marks)
            for (const QString& line : lines) el(line).setVisible(false);
}

void ListenChooseWindow::CmdSonido_Click() {
    play(kit::kSoundClick);
    LimpiarMarcas();
    // Example: c = 3 plays sounds[2]. The clearing has already run, so with KeepNumber off the
    // number is 0 until the line below stores 3.
    const int c = ui::draw(level_.count());
    play(level_.sounds[c - 1]);
    NumeroSonido = static_cast<std::int16_t>(c);
}

// With no number drawn, NumeroSonido is 0 and accepts returns false, so any picture shows its
// wrong marks. Marks are only ever shown here, so they add up until the next clearing.
void ListenChooseWindow::Picture_Click(int i) {
    const bool right = level_.accepts(level_.pictures[i], NumeroSonido);
    for (const QString& line : right ? level_.right[i] : level_.wrong[i]) el(line).setVisible(true);
    play(right ? QStringLiteral("Gups.wav") : QStringLiteral("Oou.wav"));
}

} // namespace listening
