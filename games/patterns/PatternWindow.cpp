// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/patterns/PatternWindow.h"

#include "games/kit/GameButtons.h"
#include "games/kit/Sounds.h"

namespace patterns {

using namespace kit;
using ui::Event;

const ui::EngineDeclaration& patternDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        QStringLiteral("Pattern"),
        {
            {QStringLiteral("Theme"),
             FieldType::Word,
             true,
             {QStringLiteral("Figuras"), QStringLiteral("Frutas"), QStringLiteral("Numeros")}},
            {QStringLiteral("Level"), FieldType::Number, true, {}},
            {QStringLiteral("Answers1"), FieldType::Elements, true, {}},
            {QStringLiteral("Answers2"), FieldType::Elements, true, {}},
            {QStringLiteral("Moved"), FieldType::Elements, true, {}},
            {QStringLiteral("Series2"), FieldType::Places, true, {}},
            {QStringLiteral("ExtraCell"), FieldType::Element, false, {}},
            {QStringLiteral("EndSound"), FieldType::Sound, true, {}},
        },
        kOptions + kModelCells + kGaps + kFirstStrokes + kSecondStrokes + QStringList{QStringLiteral("SerieII")},
        [](const ui::WindowDesign& design) { patternLevel(design); }};
    return declaration;
}

PatternLevel patternLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    PatternLevel l;
    l.window = design.name;
    l.theme = data.text(QStringLiteral("Theme"));
    l.level = static_cast<int>(data.number(QStringLiteral("Level")));
    l.answers[0] = data.list(QStringLiteral("Answers1"));
    l.answers[1] = data.list(QStringLiteral("Answers2"));
    l.moved = data.list(QStringLiteral("Moved"));
    for (const QString& element : l.moved)
        if (const ui::ElementDesign* e = design.find(element)) l.places[0].push_back({e->left, e->top});
    for (const auto& [left, top] : data.places(QStringLiteral("Series2"))) l.places[1].push_back({left, top});
    l.extraCell = data.text(QStringLiteral("ExtraCell"));
    l.endSound = data.text(QStringLiteral("EndSound"));
    for (int series = 0; series < 2; ++series) {
        const QString field = QStringLiteral("Answers%1").arg(series + 1);
        if (l.answers[series].size() != kGaps.size())
            ui::refuseLevel(design,
                            QStringLiteral("%1 must give each of the %2 gaps its option").arg(field).arg(kGaps.size()),
                            field);
        for (const QString& answer : l.answers[series])
            if (!kOptions.contains(answer, Qt::CaseInsensitive))
                ui::refuseLevel(design, QStringLiteral("%1 names %2, which is not an option").arg(field, answer),
                                field);
    }
    if (l.places[1].size() != l.places[0].size())
        ui::refuseLevel(design, QStringLiteral("Series2 must give each element of Moved its place"),
                        QStringLiteral("Series2"));
    return l;
}

PatternWindow::PatternWindow(const QString& name) : Form(name), level_(patternLevel(design())) {
    for (int k = 0; k < kGaps.size(); ++k) onDrop(kGaps[k], [this, k](ui::Control& source) { GapDragDrop(k, source); });
    on("SerieII", Event::Click, [this] { SerieII_Click(); });
    bindGameButtons(*this);
}

void PatternWindow::hideTicks() {
    for (int k = 0; k < kGaps.size(); ++k) {
        el(kFirstStrokes[k]).setVisible(false);
        el(kSecondStrokes[k]).setVisible(false);
    }
}

void PatternWindow::Form_Load() {
    CambioSerie = false;
    el("SerieII").setBackColor(kSwitchOff); // "Serie 2" is a switch: off in series 1
    hideTicks();
    showAll(*this, kOptions);
    showAll(*this, kModelCells);
    clearPictures(*this, kGaps);
    if (!level_.extraCell.isEmpty()) el(level_.extraCell).setVisible(false);
    moveAll(*this, level_.moved, level_.places[0]);
}

void PatternWindow::GapDragDrop(int k, ui::Control& source) {
    const QString& answer = level_.answers[CambioSerie ? 1 : 0][k];
    const Drop drop = judgeDrop(source, {&el(answer)});
    if (drop == Drop::Right) {
        takePicture(el(kGaps[k]), source);
        el(kFirstStrokes[k]).setVisible(true);
        el(kSecondStrokes[k]).setVisible(true);
        play(kSoundRight);
        VerificarTermino();
    } else if (drop == Drop::Wrong) {
        play(kSoundWrong);
    }
}

void PatternWindow::VerificarTermino() {
    for (const QString& stroke : kFirstStrokes)
        if (!el(stroke).visible()) return;
    play(level_.endSound);
}

void PatternWindow::SerieII_Click() {
    play(kSoundClick);
    el("SerieII").setBackColor(kSwitchOn);
    CambioSerie = true;
    if (!level_.extraCell.isEmpty()) el(level_.extraCell).setVisible(true);
    moveAll(*this, level_.moved, level_.places[1]);
    clearPictures(*this, kGaps);
    hideTicks();
}

} // namespace patterns
