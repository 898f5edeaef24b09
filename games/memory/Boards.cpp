// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/Boards.h"

namespace memory {

namespace {

// The faces of a board in turn-back order, given by their cards ("Perro1 Perro2 Loro1 ...").
QStringList faces(const char* cards) {
    // Example: "Perro1  Perro2" gives ImgPerro1 and ImgPerro2; runs of spaces yield no empty
    // entries.
    QStringList out;
    for (const QString& card : QString::fromUtf8(cards).split(' ', Qt::SkipEmptyParts)) out << "Img" + card;
    return out;
}

// previous and next are the neighbouring board windows in the chain; an empty name marks an end of
// the chain.
BoardLevel board(const char* window, QStringList keys, const char* turnBack, const char* previous,
                 const char* next) {
    BoardLevel b;
    b.window = QString::fromUtf8(window);
    b.keys = std::move(keys);
    b.turnBack = faces(turnBack);
    b.previous = QString::fromUtf8(previous);
    b.next = QString::fromUtf8(next);
    return b;
}

// Each row's previous is the row before it and its next is the row after it, so the eight boards
// form one chain. Only the first row lacks a previous and only the last lacks a next.
std::vector<BoardLevel> makeBoards() {
    const QStringList animals{"Loro", "Pajaro", "Perro"};
    const char* animalOrder = "Perro1 Perro2 Loro1 Loro2 Pajaro1 Pajaro2";
    std::vector<BoardLevel> all = {
        // Three pairs: Animales, I, II, III, Frutas, Números, Transportes, Vocales.
        board("MemoriceAnimales1al3", animals, animalOrder, "", "MemoriceAnimalesI1al3"),
        board("MemoriceAnimalesI1al3", animals, animalOrder, "MemoriceAnimales1al3", "MemoriceAnimalesII1al3"),
        board("MemoriceAnimalesII1al3", animals, animalOrder, "MemoriceAnimalesI1al3", "MemoriceAnimalesIII1al3"),
        board("MemoriceAnimalesIII1al3", animals, animalOrder, "MemoriceAnimalesII1al3", "MemoriceFrutas1al3"),
        board("MemoriceFrutas1al3", animals, animalOrder, "MemoriceAnimalesIII1al3", "MemoriceNumeros1al3"),
        board("MemoriceNumeros1al3", {"Uno", "Dos", "Tres"}, "Tres1 Tres2 Uno1 Uno2 Dos1 Dos2",
              "MemoriceFrutas1al3", "MemoriceTransportes1al3"),
        board("MemoriceTransportes1al3", animals, animalOrder, "MemoriceNumeros1al3", "MemoriceVocales1al3"),
        board("MemoriceVocales1al3", {"A", "E", "I"}, "I1 I2 A1 A2 E1 E2", "MemoriceTransportes1al3", ""),
    };
    // back() is the Vocales board, the only one given the letter-case switch and letter holders.
    BoardLevel& vocales = all.back();
    vocales.letterCaseButton = true;
    vocales.letters = {{"A", "ImgAMay", "ImgAMin"}, {"E", "ImgEMay", "ImgEMin"}, {"I", "ImgIMay", "ImgIMin"}};
    return all;
}

} // namespace

// Built on the first call and shared by every later call.
const std::vector<BoardLevel>& boards() {
    static const std::vector<BoardLevel> all = makeBoards();
    return all;
}

} // namespace memory
