// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/puzzles/PuzzleWindow.h"

#include "games/kit/GameButtons.h"

namespace puzzles {

using namespace kit;
using ui::Event;

const ui::EngineDeclaration& puzzleDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        QStringLiteral("Puzzle"),
        {
            {QStringLiteral("Pieces"), FieldType::Elements, true, {}},
            {QStringLiteral("Slots"), FieldType::Elements, true, {}},
            {QStringLiteral("Guide"), FieldType::Element, false, {}},
            {QStringLiteral("GuideClickHides"), FieldType::Flag, false, {}},
            {QStringLiteral("ReturnHome"), FieldType::Flag, false, {}},
            {QStringLiteral("Home"), FieldType::Places, false, {}},
            {QStringLiteral("Revolver"), FieldType::Places, false, {}},
            {QStringLiteral("EndSound"), FieldType::Sound, true, {}},
            {QStringLiteral("Check"),
             FieldType::Word,
             false,
             {QStringLiteral("AfterEveryDrop"), QStringLiteral("AfterRightDrop")}},
        },
        {},
        [](const ui::WindowDesign& design) { puzzleLevel(design); }};
    return declaration;
}

PuzzleLevel puzzleLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    const auto places = [](const std::vector<std::pair<int, int>>& pairs) {
        std::vector<Place> out;
        for (const auto& [left, top] : pairs) out.push_back({left, top});
        return out;
    };
    const auto refuse = [&design](const QString& what, const QString& field) { ui::refuseLevel(design, what, field); };
    PuzzleLevel l;
    l.window = design.name;
    l.pieces = data.list(QStringLiteral("Pieces"));
    l.targets = data.list(QStringLiteral("Slots"));
    if (l.targets.size() != l.pieces.size()) refuse(QStringLiteral("Slots must give each piece its slot"), "Slots");
    l.guide = data.text(QStringLiteral("Guide"));
    l.guideClickHides = data.flag(QStringLiteral("GuideClickHides"));
    if (l.guide.isEmpty() && data.has(QStringLiteral("GuideClickHides")))
        refuse(QStringLiteral("GuideClickHides needs a Guide"), "GuideClickHides");
    if (!l.guide.isEmpty() && !design.find(QStringLiteral("CmdOcultar")))
        refuse(QStringLiteral("a guide needs its button CmdOcultar"), "Guide");
    const bool returnHome = data.flag(QStringLiteral("ReturnHome"));
    if (data.has(QStringLiteral("Home"))) {
        if (!returnHome) refuse(QStringLiteral("Home is read only with ReturnHome = True"), "Home");
        l.home = places(data.places(QStringLiteral("Home")));
        if (l.home.size() != static_cast<size_t>(l.pieces.size()))
            refuse(QStringLiteral("Home must give each piece its place"), "Home");
    } else if (returnHome) {
        for (const QString& piece : l.pieces) l.home.push_back({design.find(piece)->left, design.find(piece)->top});
    }
    l.revolver = places(data.places(QStringLiteral("Revolver")));
    if (data.has(QStringLiteral("Revolver"))) {
        if (l.revolver.size() != static_cast<size_t>(l.pieces.size()))
            refuse(QStringLiteral("Revolver must give each piece a place"), "Revolver");
        if (!design.find(QStringLiteral("CmdRevolver")))
            refuse(QStringLiteral("Revolver needs its button CmdRevolver"), "Revolver");
    }
    l.endSound = data.text(QStringLiteral("EndSound"));
    l.check = data.text(QStringLiteral("Check")) == QLatin1String("AfterRightDrop") ? EndCheck::AfterRightDrop
                                                                                    : EndCheck::AfterEveryDrop;
    return l;
}

PuzzleWindow::PuzzleWindow(const QString& name) : Form(name), level_(puzzleLevel(design())) {
    for (int k = 0; k < level_.targets.size(); ++k)
        onDrop(level_.targets[k], [this, k](ui::Control& source) { SlotDragDrop(k, source); });
    if (!level_.revolver.empty()) on("CmdRevolver", Event::Click, [this] { CmdRevolver_Click(); });
    if (!level_.guide.isEmpty()) {
        on("CmdOcultar", Event::Click, [this] { CmdOcultar_Click(); });
        if (level_.guideClickHides) on(level_.guide, Event::Click, [this] { Picture1_Click(); });
    }
    bindGameButtons(*this);
}

void PuzzleWindow::Form_Load() {
    if (!level_.guide.isEmpty()) el(level_.guide).setVisible(true);
    showAll(*this, level_.pieces);
    clearPictures(*this, level_.targets);
    if (!level_.home.empty()) moveAll(*this, level_.pieces, level_.home);
}

void PuzzleWindow::SlotDragDrop(int k, ui::Control& source) {
    const Drop drop = judgeDrop(source, {&el(level_.pieces[k])});
    if (drop == Drop::Right) {
        takePicture(el(level_.targets[k]), source);
        play(kSoundRight);
        el(level_.pieces[k]).setVisible(false); // only once the sound has ended
    } else if (drop == Drop::Wrong) {
        play(kSoundWrong);
    }
    if (drop == Drop::Right || level_.check == EndCheck::AfterEveryDrop) VerificarTermino();
}

void PuzzleWindow::VerificarTermino() {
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

void PuzzleWindow::Picture1_Click() { el(level_.guide).setVisible(false); }

} // namespace puzzles
