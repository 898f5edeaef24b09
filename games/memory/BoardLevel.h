// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of a memory board, as its design gives it in its Engine block:
//
//     Engine Memory
//         Keys          = Loro, Pajaro, Perro
//         TurnBack      = ImgPerro1, ImgPerro2, ImgLoro1, ImgLoro2, ImgPajaro1, ImgPajaro2
//         EndSound      = "MuyBien.wav"                (left out: MuyBien.wav)
//         Capitals      = ImgAMay, ImgEMay, ImgIMay    (letter holders, one per key, with SmallLetters)
//         SmallLetters  = ImgAMin, ImgEMin, ImgIMin
//         EndCheckOnCard2 = True
//
// A board carries the letter-case switch when its design has CmdCambiarMinus.
#pragma once

#include "games/memory/MemoryBoard.h"
#include "ui/Design.h"
#include "ui/EngineDeclaration.h"

namespace memory {

const ui::EngineDeclaration& boardDeclaration();
BoardLevel boardLevel(const ui::WindowDesign& design);

} // namespace memory
