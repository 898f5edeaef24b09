// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/BoardLevel.h"

namespace memory {

const ui::EngineDeclaration& engineDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{QStringLiteral("Memory"),
                                                   {
                                                       {QStringLiteral("Keys"), FieldType::Words, true, {}},
                                                       {QStringLiteral("TurnBack"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("EndSound"), FieldType::Sound, false, {}},
                                                       {QStringLiteral("Capitals"), FieldType::Elements, false, {}},
                                                       {QStringLiteral("SmallLetters"), FieldType::Elements, false, {}},
                                                       {QStringLiteral("EndCheckOnCard2"), FieldType::Flag, false, {}},
                                                   }};
    return declaration;
}

BoardLevel boardLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    BoardLevel b;
    b.window = design.name;
    b.keys = data.list(QStringLiteral("Keys"));
    b.turnBack = data.list(QStringLiteral("TurnBack"));
    b.endSound = data.text(QStringLiteral("EndSound"), b.endSound);
    b.letterCaseButton = design.find(QStringLiteral("CmdCambiarMinus")) != nullptr;
    const QStringList capitals = data.list(QStringLiteral("Capitals"));
    const QStringList small = data.list(QStringLiteral("SmallLetters"));
    for (int k = 0; k < capitals.size() && k < small.size() && k < b.keys.size(); ++k)
        b.letters.push_back({b.keys[k], capitals[k], small[k]});
    b.endCheckOnCard2 = data.flag(QStringLiteral("EndCheckOnCard2"));
    return b;
}

} // namespace memory
