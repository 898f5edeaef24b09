// SPDX-License-Identifier: GPL-2.0-or-later
// The memory game: a board of cards lying face down, two for each key. A turn shows two cards; the second card's
// pair timer then removes a found pair or turns both cards back. Every board runs this one engine on the level
// data of its own window's design (its Engine block), beside the places, sizes and pictures of its cards and the
// periods of its timers.
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace memory {

// The elements a board's code names, besides its cards and their timers.
inline const QString kMessage = QStringLiteral("LblMje");             // shown at the end
inline const QString kCounter = QStringLiteral("TxtCantidad");        // the cards turned
inline const QString kLetterCase = QStringLiteral("CmdCambiarMinus"); // the switch to small letters

// The two hidden picture holders of one letter: the faces of the letter's cards take their picture from them.
struct LetterHolders {
    QString key;
    QString upper;
    QString lower;
};

// What a board's engine reads from the level data of its design.
struct BoardLevel {
    QString window;
    // The keys in card order: cards 2k-1 and 2k (k = 1..N) carry keys[k-1], with copy numbers 1 and 2. Card c's
    // cover is "PicTapa" + key + copy, its face "Img" + key + copy, its match timer Timer(2c-1) and its mismatch
    // timer Timer(2c).
    QStringList keys;
    // The faces in the order TaparImagenVisible looks at them.
    QStringList turnBack;
    // Played after LblMje is shown, when no cover is left.
    QString endSound = QStringLiteral("MuyBien.wav");
    // The board carries CmdCambiarMinus (shown or hidden). The load routine paints it off and its click paints it
    // on; with letter holders they also hand the faces the capital or the small letters.
    bool letterCaseButton = false;
    std::vector<LetterHolders> letters;
    // When card 2 is the second card of a turn and completes its pair, its cover click runs VerificarTermino right
    // after starting the match timer, before Cuenta returns to 0.
    bool endCheckOnCard2 = false;

    // What the names of a card's elements start with.
    inline static const QString kCover = QStringLiteral("PicTapa");
    inline static const QString kFace = QStringLiteral("Img");
    inline static const QString kTimer = QStringLiteral("Timer");

    int cardCount() const { return 2 * static_cast<int>(keys.size()); }
    QString key(int c) const { return keys.value((c - 1) / 2); } // c = 1..2N
    int copy(int c) const { return c % 2 == 1 ? 1 : 2; }
    QString cover(int c) const { return kCover + key(c) + QString::number(copy(c)); }
    QString face(int c) const { return kFace + key(c) + QString::number(copy(c)); }
    static QString coverOf(const QString& face) { return kCover + face.mid(kFace.size()); }
    QString matchTimer(int c) const { return kTimer + QString::number(2 * c - 1); }
    QString mismatchTimer(int c) const { return kTimer + QString::number(2 * c); }
    int twin(int c) const { return c % 2 == 1 ? c + 1 : c - 1; }
};

class MemoryBoard : public ui::Form {
public:
    // The board of the window `name`, on the level data of its design.
    explicit MemoryBoard(const QString& name);

    // The load routine, and the restart: every pair timer stopped, the variables reset, capitals on the faces,
    // the message hidden, the counter at "0" and every card covered.
    void Form_Load() override;

    // Turns back the first face-up card in the board's turn-back order.
    void TaparImagenVisible();
    // The end check: when no cover is left, the end message and the end sound.
    void VerificarTermino();

    const BoardLevel& level() const { return level_; }

    // The board variables.
    long Cuenta = 0;        // cards turned in the current turn
    long Cantidad = 0;      // cards turned since the last load
    std::int16_t Parar = 0; // 1 while cover clicks are ignored
    QString Img1;           // key of the first card of the turn
    QString Img2;           // key of the second card of the turn

private:
    void PicTapa_Click(int c);
    void MatchTimer_Timer(int c);
    void MismatchTimer_Timer(int c);
    void CmdCambiarMinus_Click();
    void showLetters(bool lower);

    BoardLevel level_;
};

} // namespace memory
