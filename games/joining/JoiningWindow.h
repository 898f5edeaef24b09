// SPDX-License-Identifier: GPL-2.0-or-later
// A joining window: the child picks an item, then its partner, and the line of the pair, drawn in the design and
// hidden at the start, is shown. Every window of the family runs this one engine on the level data of its design;
// an item may be a word (label), a picture (image) or a colour button.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace joining {

// One clickable item and the three elements its pick works on.
struct Item {
    QString element;
    QString partner;   // the other item of its pair
    QString highlight; // the frame shown behind it once it is picked
    QString line;      // the pair line: shown means joined
};

// A speaker icon and the word it says.
struct Speaker {
    QString icon;
    QString sound;
};

// What a joining window's engine reads from the Engine block of its design. The item lists run in parallel: row k
// of Items, Partners, Highlights and Lines is item k's data.
//
//     Engine Joining
//         Items      = LblGato, LblLapiz, ..., ImgGato, ImgLapiz, ...
//         Partners   = ImgGato, ImgLapiz, ..., LblGato, LblLapiz, ...
//         Highlights = Shape1, Shape2, ..., Shape12, Shape9, ...
//         Lines      = LinGato, LinLapiz, ..., LinGato, LinLapiz, ...
//         Speakers   = ImgSonGato, ImgSonLapiz, ...
//         Words      = "PGato.wav", "Lapiz.wav", ...   (speaker k says word k)
//         EndSound   = "MuyBien.wav"
//         Tick       = Line1, Line2                     (left out: nothing shows after the end sound)
struct JoiningLevel {
    QString window;
    std::vector<Item> items;
    QStringList lines; // every pair line once, in the order of the items
    std::vector<Speaker> speakers;
    QString endSound;
    QStringList tick;
};

const ui::EngineDeclaration& joiningDeclaration();
// Reads the level data of a design; throws ui::DesignError when an item is named twice or its partner does not name
// it back on the same line. (The reader has refused lists that do not run in parallel.)
JoiningLevel joiningLevel(const ui::WindowDesign& design);

// The sounds of the pick rule and of the exit button, spelled as these windows spell them.
inline const QString kSoundPick = QStringLiteral("Grup.wav");
inline const QString kSoundWrong = QStringLiteral("Oou.wav");
inline const QString kSoundJoin = QStringLiteral("clickpen.wav");
inline const QString kSoundExit = QStringLiteral("clickSalir.wav");

class JoiningWindow : public ui::Form {
public:
    explicit JoiningWindow(const QString& name);

    // The load routine, and the restart: no pick waiting, nothing picked, every highlight, pair line and tick
    // stroke hidden. No sound; the caption and the items stay as they are.
    void Form_Load() override;

    // A click on item k (0-based, in the order of the level data): the pick rule.
    void Pick(int k);
    // The end check: when every pair line shows, the end sound, then the tick.
    void VerificarTermino();

    const JoiningLevel& level() const { return level_; }

private:
    bool elegido(const QString& item) const;

    const JoiningLevel level_;
    std::map<QString, int> row_; // lower-case item name -> its row

    // The engine state.
    bool libre_ = true;         // no pick is waiting for its partner
    bool pendiente_ = false;    // a first pick is waiting for its partner
    std::vector<bool> elegido_; // per item: picked, as a first pick or as the partner that joined its pair
};

} // namespace joining
