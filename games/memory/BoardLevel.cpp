// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/BoardLevel.h"

#include <algorithm>

namespace memory {

const ui::EngineDeclaration& boardDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{QStringLiteral("Memory"),
                                                   {
                                                       {QStringLiteral("Keys"), FieldType::Words, true, {}},
                                                       {QStringLiteral("TurnBack"), FieldType::Elements, true, {}},
                                                       {QStringLiteral("EndSound"), FieldType::Sound, false, {}},
                                                       {QStringLiteral("Capitals"), FieldType::Elements, false, {}},
                                                       {QStringLiteral("SmallLetters"), FieldType::Elements, false, {}},
                                                       {QStringLiteral("EndCheckOnCard2"), FieldType::Flag, false, {}},
                                                   },
                                                   {QStringLiteral("LblMje"), QStringLiteral("TxtCantidad")},
                                                   [](const ui::WindowDesign& design) { boardLevel(design); }};
    return declaration;
}

BoardLevel boardLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    const auto refuse = [&design](const QString& what, const QString& field) { ui::refuseLevel(design, what, field); };
    BoardLevel b;
    b.window = design.name;
    b.keys = data.list(QStringLiteral("Keys"));
    b.turnBack = data.list(QStringLiteral("TurnBack"));
    b.endSound = data.text(QStringLiteral("EndSound"), b.endSound);
    b.letterCaseButton = design.find(QStringLiteral("CmdCambiarMinus")) != nullptr;
    // Element names ignore letter case.
    const auto count = [](const QStringList& list, const QString& name) {
        return std::count_if(list.begin(), list.end(),
                             [&name](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
    };
    // Every card has its cover, its face and its two pair timers; a key lies on two cards only.
    for (const QString& key : b.keys)
        if (count(b.keys, key) != 1) refuse(QStringLiteral("Keys names %1 twice").arg(key), "Keys");
    for (int c = 1; c <= b.cardCount(); ++c)
        for (const QString& element : {b.cover(c), b.face(c), b.matchTimer(c), b.mismatchTimer(c)})
            if (!design.find(element))
                refuse(QStringLiteral("card %1 (%2) needs the element %3").arg(c).arg(b.key(c), element), "Keys");
    // The turn-back looks at every face, once: a face it missed would stay up after a mismatch.
    for (int c = 1; c <= b.cardCount(); ++c)
        if (count(b.turnBack, b.face(c)) != 1)
            refuse(QStringLiteral("TurnBack must name %1 once").arg(b.face(c)), "TurnBack");
    if (b.turnBack.size() != b.cardCount())
        refuse(QStringLiteral("TurnBack names only the faces of the cards"), "TurnBack");
    const QStringList capitals = data.list(QStringLiteral("Capitals"));
    const QStringList small = data.list(QStringLiteral("SmallLetters"));
    if (!capitals.isEmpty() || !small.isEmpty()) {
        for (const QString& field : {QStringLiteral("Capitals"), QStringLiteral("SmallLetters")})
            if (data.list(field).size() != b.keys.size())
                refuse(QStringLiteral("%1 must give each key its letter").arg(field), field);
        if (!b.letterCaseButton)
            refuse(QStringLiteral("the letters need the letter-case switch CmdCambiarMinus"), "Capitals");
        for (int k = 0; k < b.keys.size(); ++k) b.letters.push_back({b.keys[k], capitals[k], small[k]});
    }
    b.endCheckOnCard2 = data.flag(QStringLiteral("EndCheckOnCard2"));
    return b;
}

} // namespace memory
