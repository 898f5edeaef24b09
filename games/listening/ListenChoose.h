// SPDX-License-Identifier: GPL-2.0-or-later
// The listen-and-choose game: "Sonido" plays one sound drawn at random from the level's table, and the child
// clicks the picture the sound belongs to. A right choice shows that picture's right marks and plays Gups.wav, a
// wrong one its wrong marks and Oou.wav; marks add up until the next clearing. No score, no end. Every level runs
// this one engine on the level data of its design's Engine block:
//
//     Engine ListenChoose
//         Sounds     = "Rana.wav", "Chancho.wav", ...      (the sound of number k; the draw gives 1 to their count)
//         Accepted   = ImgRana, ImgChancho, ...            (the one picture that accepts number k)
//         Pictures   = ImgRana, ImgPato, ImgGallo, ImgChancho
//         RightMarks = Lin1BRana, ..., Lin4BRana, Lin1BPato, ...   (picture after picture, as many each, in the
//         WrongMarks = Lin1Rana, Lin2Rana, Lin1Pato, ...             order they are shown)
//         KeepNumber = True             (the load routine only hides the marks: the number outlives a restart
//                                        and a close; left out: the load routine is the clearing)
//         Icons      = ImgPAguila, ... (speaker icons, each speaking the name of the same place in Names)
//         Names      = "PAguila.wav", ...
#pragma once

#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace listening {

struct ChoiceLevel {
    QString window;
    QStringList sounds;             // number k plays sounds[k - 1]
    QStringList accepted;           // number k is accepted by accepted[k - 1] alone
    QStringList pictures;           // the choice pictures, in the order of their marks
    std::vector<QStringList> right; // right marks of pictures[i], in showing order
    std::vector<QStringList> wrong; // wrong marks of pictures[i], in showing order
    bool keepNumber = false;
    QStringList icons;
    QStringList names;

    int count() const { return static_cast<int>(sounds.size()); } // N
    // Whether `picture` accepts the number; 0 and anything outside 1..N are accepted by none.
    bool accepts(const QString& picture, int number) const;
};

const ui::EngineDeclaration& choiceDeclaration();
// The level data of a design; throws ui::DesignError when its marks do not divide among the pictures, or it accepts
// a sound with no picture of the level. (The reader has refused lists that run in parallel but differ in length, and
// Icons without Names or Names without Icons.)
ChoiceLevel choiceLevel(const ui::WindowDesign& design);

class ListenChooseWindow : public ui::Form {
public:
    explicit ListenChooseWindow(const QString& name);

    // The load routine, and the restart: the clearing.
    void Form_Load() override;
    // The clearing: every mark hidden and, unless the level keeps it, NumeroSonido back to 0. No sound.
    void LimpiarMarcas();
    // The draw: the click, the clearing, a number from 1 to N, its sound, and only then the number stored.
    void CmdSonido_Click();
    // The judge of pictures[i].
    void Picture_Click(int i);

    const ChoiceLevel& level() const { return level_; }

    std::int16_t NumeroSonido = 0; // the number of the sound played last; 0: none drawn

private:
    const ChoiceLevel level_;
};

} // namespace listening
