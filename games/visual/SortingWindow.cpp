// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/SortingWindow.h"

#include "games/kit/DragToSlot.h"
#include "games/kit/GameButtons.h"

namespace visual {

using namespace kit;
using ui::Event;

const ui::EngineDeclaration& sortingDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        QStringLiteral("Sorting"),
        {
            {QStringLiteral("BackPieces"), FieldType::Elements, true, {}},
            {QStringLiteral("BackSlots"), FieldType::Elements, true, {}},
            {QStringLiteral("FrontPieces"), FieldType::Elements, true, {}},
            {QStringLiteral("FrontSlots"), FieldType::Elements, true, {}},
            {QStringLiteral("ShortStrokes"), FieldType::Elements, true, {}},
            {QStringLiteral("LongStrokes"), FieldType::Elements, true, {}},
            {QStringLiteral("EndSound"), FieldType::Sound, true, {}},
            {QStringLiteral("Check"),
             FieldType::Word,
             true,
             {QStringLiteral("BeforeRightSound"), QStringLiteral("AfterRightSound")}},
        },
        {QStringLiteral("ImgAdelante"), QStringLiteral("ImgAtras")},
        [](const ui::WindowDesign& design) { sortingLevel(design); }};
    return declaration;
}

SortingLevel sortingLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    SortingLevel l;
    l.window = design.name;
    l.backPieces = data.list(QStringLiteral("BackPieces"));
    l.backSlots = data.list(QStringLiteral("BackSlots"));
    l.frontPieces = data.list(QStringLiteral("FrontPieces"));
    l.frontSlots = data.list(QStringLiteral("FrontSlots"));
    l.shortStrokes = data.list(QStringLiteral("ShortStrokes"));
    l.longStrokes = data.list(QStringLiteral("LongStrokes"));
    l.endSound = data.text(QStringLiteral("EndSound"));
    l.check = data.text(QStringLiteral("Check")) == QLatin1String("BeforeRightSound") ? SortingCheck::BeforeRightSound
                                                                                      : SortingCheck::AfterRightSound;
    // Slot k shows stroke k of each list.
    const qsizetype slotCount = l.targets().size();
    for (const QString& field : {QStringLiteral("ShortStrokes"), QStringLiteral("LongStrokes")})
        if (data.list(field).size() != slotCount)
            ui::refuseLevel(design,
                            QStringLiteral("%1 must give one stroke to each of the %2 slots").arg(field).arg(slotCount),
                            field);
    return l;
}

SortingWindow::SortingWindow(const QString& name) : Form(name), level_(sortingLevel(design())) {
    const QStringList targets = level_.targets();
    for (int k = 0; k < targets.size(); ++k)
        onDrop(targets[k], [this, k](ui::Control& source) { SlotDragDrop(k, source); });
    // The speaker beside each row label says the label's word.
    on(QStringLiteral("ImgAdelante"), Event::Click, [] { play(QStringLiteral("Adelante.wav")); });
    on(QStringLiteral("ImgAtras"), Event::Click, [] { play(QStringLiteral("Atras.wav")); });
    // "Revolver" stays hidden for good and has no handler.
    bindGameButtons(*this);
}

void SortingWindow::Form_Load() {
    for (int k = 0; k < level_.shortStrokes.size(); ++k) {
        el(level_.shortStrokes[k]).setVisible(false);
        el(level_.longStrokes[k]).setVisible(false);
    }
    clearPictures(*this, level_.targets());
}

void SortingWindow::SlotDragDrop(int k, ui::Control& source) {
    const bool back = k < level_.backSlots.size();
    std::vector<const ui::Control*> accepted;
    for (const QString& piece : back ? level_.backPieces : level_.frontPieces) accepted.push_back(&el(piece));
    switch (judgeDrop(source, accepted)) {
    case Drop::Ignored: return;
    case Drop::Wrong: play(kSoundWrong); return;
    case Drop::Right: break;
    }
    takePicture(el(level_.targets()[k]), source);
    el(level_.shortStrokes[k]).setVisible(true);
    el(level_.longStrokes[k]).setVisible(true);
    if (level_.check == SortingCheck::BeforeRightSound) {
        VerificarTermino();
        play(kSoundRight);
    } else {
        play(kSoundRight);
        VerificarTermino();
    }
}

void SortingWindow::VerificarTermino() {
    for (const QString& stroke : level_.shortStrokes)
        if (!el(stroke).visible()) return;
    play(level_.endSound);
}

} // namespace visual
