// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzleWindow.h"

#include "games/kit/GameButtons.h"

namespace puzzles {

using namespace kit;
using ui::Event;

namespace {
// The fields of the Engine block, the words of Check, and the elements the code names.
const QString kPieces = QStringLiteral("Pieces");
const QString kSlots = QStringLiteral("Slots");
const QString kGuide = QStringLiteral("Guide");
const QString kGuideClickHides = QStringLiteral("GuideClickHides");
const QString kReturnHome = QStringLiteral("ReturnHome");
const QString kHome = QStringLiteral("Home");
const QString kRevolver = QStringLiteral("Revolver");
const QString kEndSound = QStringLiteral("EndSound");
const QString kCheck = QStringLiteral("Check");
const QString kAfterEveryDrop = QStringLiteral("AfterEveryDrop");
const QString kAfterRightDrop = QStringLiteral("AfterRightDrop");
const QString kHideGuide = QStringLiteral("CmdOcultar");
const QString kShuffle = QStringLiteral("CmdRevolver");
} // namespace

const ui::EngineDeclaration& puzzleDeclaration() {
    using ui::FieldType;
    // Built once, on the first call. The parallel group makes Pieces, Slots, Home and Revolver
    // line up index by index. Its check runs puzzleLevel, so a faulty design is refused before any
    // window is made from it.
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Puzzle"),
        .fields =
            {
                {kPieces, FieldType::Elements, true, {}},
                {kSlots, FieldType::Elements, true, {}},
                {kGuide, FieldType::Element, false, {}},
                {kGuideClickHides, FieldType::Flag, false, {}},
                {kReturnHome, FieldType::Flag, false, {}},
                {kHome, FieldType::Places, false, {}},
                {kRevolver, FieldType::Places, false, {}},
                {kEndSound, FieldType::Sound, true, {}},
                {kCheck, FieldType::Word, false, {kAfterEveryDrop, kAfterRightDrop}},
            },
        // Each piece: its slot, its home and where "Revolver" puts it.
        .parallel = {{kPieces, kSlots, kHome, kRevolver}},
        .check = [](const ui::WindowDesign& design) { puzzleLevel(design); },
    };
    return declaration;
}

PuzzleLevel puzzleLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    // Turns the pairs read from the block into kit::Place values, keeping their order.
    const auto places = [](const std::vector<std::pair<int, int>>& pairs) {
        std::vector<Place> out;
        for (const auto& [left, top] : pairs) out.push_back({left, top});
        return out;
    };
    PuzzleLevel l;
    l.window = design.name;
    l.pieces = data.list(kPieces);
    l.targets = data.list(kSlots);
    l.guide = data.text(kGuide);
    l.guideClickHides = data.flag(kGuideClickHides);
    // Only the field's presence is tested here, so "GuideClickHides = False" without a Guide is
    // refused too.
    if (l.guide.isEmpty() && data.has(kGuideClickHides))
        ui::refuseLevel(design, QStringLiteral("%1 needs a %2").arg(kGuideClickHides, kGuide), kGuideClickHides);
    // A guide is only allowed when the design has the CmdOcultar button that hides it.
    if (!l.guide.isEmpty() && !design.find(kHideGuide))
        ui::refuseLevel(design, QStringLiteral("a guide needs its button %1").arg(kHideGuide), kGuide);
    const bool returnHome = data.flag(kReturnHome);
    // Home is accepted only together with ReturnHome = True.
    if (data.has(kHome)) {
        if (!returnHome)
            ui::refuseLevel(design, QStringLiteral("%1 is read only with %2 = True").arg(kHome, kReturnHome), kHome);
        l.home = places(data.places(kHome));
    } else if (returnHome) {
        // With ReturnHome but no Home, each piece's home is the place it has in the design.
        for (const QString& piece : l.pieces) l.home.push_back({design.find(piece)->left, design.find(piece)->top});
    }
    // Revolver places are read whether or not the field is present. The constructor binds the
    // shuffle button only when this list is non-empty.
    l.revolver = places(data.places(kRevolver));
    if (data.has(kRevolver)) {
        if (!design.find(kShuffle))
            ui::refuseLevel(design, QStringLiteral("%1 needs its button %2").arg(kRevolver, kShuffle), kRevolver);
    }
    l.endSound = data.text(kEndSound);
    // Any value other than AfterRightDrop, including no value at all, gives AfterEveryDrop.
    l.check = data.text(kCheck) == kAfterRightDrop ? EndCheck::AfterRightDrop : EndCheck::AfterEveryDrop;
    return l;
}

PuzzleWindow::PuzzleWindow(const QString& name) : Form(name), level_(puzzleLevel(design())) {
    // Slot k's handler carries its index, which also chooses the piece it accepts.
    for (int k = 0; k < level_.targets.size(); ++k)
        onDrop(level_.targets[k], [this, k](ui::Control& source) { SlotDragDrop(k, source); });
    // The shuffle button gets a handler only when the level has Revolver places.
    if (!level_.revolver.empty()) on(kShuffle, Event::Click, [this] { CmdRevolver_Click(); });
    if (!level_.guide.isEmpty()) {
        on(kHideGuide, Event::Click, [this] { CmdOcultar_Click(); });
        // The guide is made clickable only when GuideClickHides is set, and never when there is no
        // guide.
        if (level_.guideClickHides) on(level_.guide, Event::Click, [this] { Picture1_Click(); });
    }
    bindGameButtons(*this);
}

void PuzzleWindow::Form_Load() {
    if (!level_.guide.isEmpty()) el(level_.guide).setVisible(true);
    showAll(*this, level_.pieces);
    clearPictures(*this, level_.targets);
    // Without home places the pieces stay wherever they were, so a restart doesn't bring back
    // pieces moved by "Revolver".
    if (!level_.home.empty()) moveAll(*this, level_.pieces, level_.home);
}

void PuzzleWindow::SlotDragDrop(int k, ui::Control& source) {
    // Slot k accepts piece k alone.
    const Drop drop = judgeDrop(source, {&el(level_.pieces[k])});
    if (drop == Drop::Right) {
        takePicture(el(level_.targets[k]), source);
        play(kSoundRight);
        // Hiding the piece is what marks it as placed, and VerificarTermino counts on this.
        el(level_.pieces[k]).setVisible(false); // only once the sound has ended
    } else if (drop == Drop::Wrong) {
        play(kSoundWrong);
    }
    // For example, with AfterRightDrop a wrong drop runs no check, while with AfterEveryDrop every
    // drop does.
    if (drop == Drop::Right || level_.check == EndCheck::AfterEveryDrop) VerificarTermino();
}

void PuzzleWindow::VerificarTermino() {
    // The puzzle is finished once every piece has been hidden by a right drop.
    if (noneVisible(*this, level_.pieces)) play(level_.endSound);
}

void PuzzleWindow::CmdRevolver_Click() {
    play(kSoundClick);
    moveAll(*this, level_.pieces, level_.revolver); // absolute places: hidden pieces move too
}

void PuzzleWindow::CmdOcultar_Click() {
    play(kSoundClick);
    el(level_.guide).setVisible(false);
}

// Unlike CmdOcultar_Click, this hides the guide without a click sound.
void PuzzleWindow::Picture1_Click() { el(level_.guide).setVisible(false); }

} // namespace puzzles
