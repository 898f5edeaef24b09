// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/BoardLevel.h"

#include <algorithm>

namespace memory {

namespace {
// The fields of the Engine block.
const QString kKeys = QStringLiteral("Keys");
const QString kTurnBack = QStringLiteral("TurnBack");
const QString kEndSound = QStringLiteral("EndSound");
const QString kCapitals = QStringLiteral("Capitals");
const QString kSmallLetters = QStringLiteral("SmallLetters");
const QString kEndCheckOnCard2 = QStringLiteral("EndCheckOnCard2");
} // namespace

// Built once, on the first call. Capitals and SmallLetters run parallel to Keys and come together,
// so each key has both letter holders or no key has any.
const ui::EngineDeclaration& boardDeclaration() {
    using ui::FieldType;
    static const ui::EngineDeclaration declaration{
        .name = QStringLiteral("Memory"),
        .fields =
            {
                {kKeys, FieldType::Words, true, {}},
                {kTurnBack, FieldType::Elements, true, {}},
                {kEndSound, FieldType::Sound, false, {}},
                {kCapitals, FieldType::Elements, false, {}},
                {kSmallLetters, FieldType::Elements, false, {}},
                {kEndCheckOnCard2, FieldType::Flag, false, {}},
            },
        // Each key's letter, as a capital and as a small letter.
        .parallel = {{kKeys, kCapitals, kSmallLetters}},
        .together = {{kCapitals, kSmallLetters}},
        .elements = {kMessage, kCounter},
        .check = [](const ui::WindowDesign& design) { boardLevel(design); },
    };
    return declaration;
}

BoardLevel boardLevel(const ui::WindowDesign& design) {
    const ui::EngineBlock& data = design.engine;
    BoardLevel b;
    b.window = design.name;
    b.keys = data.list(kKeys);
    b.turnBack = data.list(kTurnBack);
    // EndSound falls back to the default already in BoardLevel, MuyBien.wav.
    b.endSound = data.text(kEndSound, b.endSound);
    // The letter-case switch is carried by every board whose design has the element, whether or
    // not it gives letters.
    b.letterCaseButton = design.find(kLetterCase) != nullptr;
    // Element names ignore letter case.
    const auto count = [](const QStringList& list, const QString& name) {
        // Counts entries equal to name, ignoring case, the same way element names are matched.
        return std::count_if(list.begin(), list.end(),
                             [&name](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
    };
    // Every card has its cover, its face and its two pair timers; a key lies on two cards only.
    for (const QString& key : b.keys)
        if (count(b.keys, key) != 1)
            ui::refuseLevel(design, QStringLiteral("%1 names %2 twice").arg(kKeys, key), kKeys);
    // Example with the key Loro first: card 1 needs PicTapaLoro1, ImgLoro1, Timer1 and Timer2, and
    // card 2 needs PicTapaLoro2, ImgLoro2, Timer3 and Timer4.
    for (int c = 1; c <= b.cardCount(); ++c)
        for (const QString& element : {b.cover(c), b.face(c), b.matchTimer(c), b.mismatchTimer(c)})
            if (!design.find(element))
                ui::refuseLevel(
                    design, QStringLiteral("card %1 (%2) needs the element %3").arg(c).arg(b.key(c), element), kKeys);
    // The turn-back looks at every face, once: a face it missed would stay up after a mismatch.
    for (int c = 1; c <= b.cardCount(); ++c)
        if (count(b.turnBack, b.face(c)) != 1)
            ui::refuseLevel(design, QStringLiteral("%1 must name %2 once").arg(kTurnBack, b.face(c)), kTurnBack);
    // Each face already appears exactly once, so a size equal to the card count means TurnBack
    // names nothing but faces.
    if (b.turnBack.size() != b.cardCount())
        ui::refuseLevel(design, QStringLiteral("%1 names only the faces of the cards").arg(kTurnBack), kTurnBack);
    const QStringList capitals = data.list(kCapitals);
    const QStringList small = data.list(kSmallLetters);
    // Letters need the switch, because only its click hands the small letters to the faces. The
    // parallel rule makes capitals[k] and small[k] valid for every key k.
    if (data.has(kCapitals)) {
        if (!b.letterCaseButton)
            ui::refuseLevel(design, QStringLiteral("the letters need the letter-case switch %1").arg(kLetterCase),
                            kCapitals);
        for (int k = 0; k < b.keys.size(); ++k) b.letters.push_back({b.keys[k], capitals[k], small[k]});
    }
    // Left out means false, so the end is checked only after the match timer.
    b.endCheckOnCard2 = data.flag(kEndCheckOnCard2);
    return b;
}

} // namespace memory
