// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/visual/SortingWindow.h"

#include "games/kit/DragToSlot.h"
#include "games/kit/GameButtons.h"

namespace visual {

using namespace kit;
using ui::Event;

namespace {
// The fields of the Engine block, the words of Check, and the elements the code names.
const QString kBackPieces = QStringLiteral("BackPieces");
// The names of the Engine fields, shared by the declaration and by sortingLevel so that both read
// the same keys.
const QString kBackSlots = QStringLiteral("BackSlots");
const QString kFrontPieces = QStringLiteral("FrontPieces");
const QString kFrontSlots = QStringLiteral("FrontSlots");
const QString kShortStrokes = QStringLiteral("ShortStrokes");
const QString kLongStrokes = QStringLiteral("LongStrokes");
const QString kEndSound = QStringLiteral("EndSound");
const QString kCheck = QStringLiteral("Check");
// The two words Check accepts, also used to pick the SortingCheck in sortingLevel.
const QString kBeforeRightSound = QStringLiteral("BeforeRightSound");
const QString kAfterRightSound = QStringLiteral("AfterRightSound");
// The two row speakers are named in the code itself rather than in the Engine block, so the
// declaration lists them as elements.
const QString kFrontSpeaker = QStringLiteral("ImgAdelante");
const QString kBackSpeaker = QStringLiteral("ImgAtras");
} // namespace

// Built once, on the first call, and returned by reference. The check runs the same reading as the
// window's constructor, so a design that constructor would refuse is refused when it is checked.
const ui::EngineDeclaration& sortingDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Sorting"),
        .fields =
            {
                {kBackPieces, FieldType::Elements, true, {}},
                {kBackSlots, FieldType::Elements, true, {}},
                {kFrontPieces, FieldType::Elements, true, {}},
                {kFrontSlots, FieldType::Elements, true, {}},
                {kShortStrokes, FieldType::Elements, true, {}},
                {kLongStrokes, FieldType::Elements, true, {}},
                {kEndSound, FieldType::Sound, true, {}},
                {kCheck, FieldType::Word, true, {kBeforeRightSound, kAfterRightSound}},
            },
        // Slot k's tick: its short stroke and its long one.
        .parallel = {{kShortStrokes, kLongStrokes}},
        .elements = {kFrontSpeaker, kBackSpeaker},
        .check = [](const ui::WindowDesign& design) { sortingLevel(design); },
    };
    return declaration;
}

// Copies every list as the design gives it; the only cross-check is the stroke count against the
// slots.
SortingLevel sortingLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    SortingLevel l;
    l.window = design.name;
    l.backPieces = data.list(kBackPieces);
    l.backSlots = data.list(kBackSlots);
    l.frontPieces = data.list(kFrontPieces);
    l.frontSlots = data.list(kFrontSlots);
    l.shortStrokes = data.list(kShortStrokes);
    l.longStrokes = data.list(kLongStrokes);
    l.endSound = data.text(kEndSound);
    // Any text other than BeforeRightSound gives AfterRightSound.
    l.check = data.text(kCheck) == kBeforeRightSound ? SortingCheck::BeforeRightSound : SortingCheck::AfterRightSound;
    // Slot k shows stroke k of each list: the back slots, then the front ones.
    const qsizetype slotCount = l.targets().size();
    if (l.shortStrokes.size() != slotCount)
        ui::refuseLevel(
            design, QStringLiteral("%1 must give one stroke to each of the %2 slots").arg(kShortStrokes).arg(slotCount),
            kShortStrokes);
    return l;
}

// level_ is read from the design before the body runs and never changes after. Each drop handler
// captures its own k, so slot k, target k and stroke k stay the same index.
SortingWindow::SortingWindow(const QString& name) : Form(name), level_(sortingLevel(design())) {
    const QStringList targets = level_.targets();
    for (int k = 0; k < targets.size(); ++k)
        onDrop(targets[k], [this, k](ui::Control& source) { SlotDragDrop(k, source); });
    // The speaker beside each row label says the label's word.
    on(kFrontSpeaker, Event::Click, [] { play(QStringLiteral("Adelante.wav")); });
    // Both speakers can be clicked at any time; they leave the slots and ticks alone.
    on(kBackSpeaker, Event::Click, [] { play(QStringLiteral("Atras.wav")); });
    // "Revolver" stays hidden for good and has no handler.
    bindGameButtons(*this);
}

// Walks ShortStrokes and indexes LongStrokes with the same k, so it needs both lists to be the
// same length.
void SortingWindow::Form_Load() {
    for (int k = 0; k < level_.shortStrokes.size(); ++k) {
        el(level_.shortStrokes[k]).setVisible(false);
        el(level_.longStrokes[k]).setVisible(false);
    }
    // Runs after the ticks are hidden, so a restart shows empty slots with no ticks.
    clearPictures(*this, level_.targets());
}

// k below the back-slot count means an "Atrás" slot. With five back slots, k 0 to 4 are back slots
// and k 5 to 9 are front slots.
void SortingWindow::SlotDragDrop(int k, ui::Control& source) {
    const bool back = k < level_.backSlots.size();
    std::vector<const ui::Control*> accepted;
    // The accepted pieces are collected in list order, the order in which the drop compares them.
    for (const QString& piece : back ? level_.backPieces : level_.frontPieces) accepted.push_back(&el(piece));
    switch (judgeDrop(source, accepted)) {
    case Drop::Ignored: return;
    // A wrong drop changes nothing in the slot or its tick.
    case Drop::Wrong: play(kSoundWrong); return;
    case Drop::Right: break;
    }
    // A slot that already holds a piece just takes the new one, and its tick is shown again.
    takePicture(el(level_.targets()[k]), source);
    el(level_.shortStrokes[k]).setVisible(true);
    el(level_.longStrokes[k]).setVisible(true);
    // With BeforeRightSound, the completing drop is heard as the end sound first and the right
    // sound after it.
    if (level_.check == SortingCheck::BeforeRightSound) {
        VerificarTermino();
        play(kSoundRight);
    } else {
        play(kSoundRight);
        VerificarTermino();
    }
}

// Only the short strokes are checked. Once all are shown, every later right drop, even into a
// filled slot, plays the end sound again.
void SortingWindow::VerificarTermino() {
    for (const QString& stroke : level_.shortStrokes)
        if (!el(stroke).visible()) return;
    play(level_.endSound);
}

} // namespace visual
