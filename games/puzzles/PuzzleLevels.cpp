// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of the seventeen puzzles. Their designs (designs/Rompecabezas*/) are written by
// tools/designs/puzzles.py; the places below repeat the design places of the pieces where the load routine writes
// them again.
#include "games/puzzles/PuzzleWindow.h"

namespace puzzles {

namespace {

QStringList numbered(const QString& prefix, int count) {
    QStringList out;
    for (int k = 1; k <= count; ++k) out << prefix + QString::number(k);
    return out;
}

// Home places of the animal puzzles, piece 1 first, and their "Revolver" places: the same places shared out anew.
const std::vector<Place> kHome4 = {{120, 4920}, {10080, 4920}, {10080, 1800}, {120, 1800}};
const std::vector<Place> kRevolver4 = {{120, 1800}, {10080, 1800}, {10080, 4920}, {120, 4920}};

const std::vector<Place> kHome6 = {{3960, 7320}, {10080, 4440}, {10080, 1320}, {260, 1320}, {240, 4440}, {6360, 7320}};
const std::vector<Place> kRevolver6 = {{260, 1320},  {3960, 7320}, {10080, 4440},
                                       {240, 4440},  {6360, 7320}, {10080, 1320}};
const std::vector<Place> kHome6Dog = {{3960, 7440}, {240, 4800}, {10080, 1800}, {240, 1800}, {6480, 7440}, {10080, 4800}};
const std::vector<Place> kRevolver6Dog = {{240, 1800},  {3960, 7440}, {10080, 4800},
                                          {6480, 7440}, {240, 4800},  {10080, 1800}};

const std::vector<Place> kHome9 = {{2640, 7800},  {240, 3480},  {7680, 7800},  {240, 1200}, {5160, 7800},
                                   {10080, 5760}, {240, 5760},  {10080, 3480}, {10080, 1200}};
const std::vector<Place> kRevolver9 = {{240, 3480},   {7680, 7800},  {240, 5760},  {240, 1200},  {10080, 5760},
                                       {10080, 1200}, {2640, 7800},  {5160, 7800}, {10080, 3480}};
const std::vector<Place> kHome9Dog = {{2640, 7600}, {240, 3480}, {7680, 7600}, {240, 1200}, {5160, 7600},
                                      {9960, 5760}, {240, 5760}, {9960, 3480}, {9960, 1200}};
const std::vector<Place> kRevolver9Dog = {{240, 3480},  {7680, 7600}, {240, 5760},  {240, 1200}, {9960, 5760},
                                          {9960, 1200}, {2640, 7600}, {5160, 7600}, {9960, 3480}};

const std::vector<Place> kHome12 = {{5880, 7800}, {7320, 3240},  {7320, 5520},  {9120, 1080},
                                    {9120, 3270}, {9120, 5520},  {4080, 7800},  {10920, 3240},
                                    {10920, 5520}, {7300, 1080}, {10920, 1000}, {7680, 7800}};
const std::vector<Place> kRevolver12 = {{9120, 1080},  {10920, 3240}, {10920, 5520}, {10920, 1000},
                                        {5880, 7800},  {4080, 7800},  {7300, 1080},  {7680, 7800},
                                        {9120, 5520},  {7320, 3240},  {9120, 3270},  {7320, 5520}};

// The end sounds by size.
const QString kBiennn = QStringLiteral("Biennn.wav");
const QString kMuyBien = QStringLiteral("MuyBien.wav");

// One animal puzzle of 4, 6 or 9 pieces: pieces Pic1.., slots Pic11.., guide Picture1, checked after every drop.
PuzzleLevel animal(const char* window, int size, const char* next, const char* previous, bool guideClickHides,
                   const std::vector<Place>& home, const std::vector<Place>& revolver) {
    PuzzleLevel l;
    l.window = QString::fromLatin1(window);
    l.pieces = numbered(QStringLiteral("Pic"), size);
    l.targets = numbered(QStringLiteral("Pic1"), size);
    l.guide = QStringLiteral("Picture1");
    l.guideClickHides = guideClickHides;
    l.home = home;
    l.revolver = revolver;
    l.endSound = size == 9 ? kMuyBien : kBiennn;
    l.next = QString::fromLatin1(next);
    l.previous = QString::fromLatin1(previous);
    return l;
}

std::vector<PuzzleLevel> makeLevels() {
    std::vector<PuzzleLevel> levels = {
        // The chains of each size: snail, elephant, lion, bird, dog.
        animal("RompecabezasCaracol4P", 4, "RompecabezasElefante4P", "", false, kHome4, kRevolver4),
        animal("RompecabezasElefante4P", 4, "RompecabezasLeon4P", "RompecabezasCaracol4P", false, kHome4, kRevolver4),
        animal("RompecabezasLeon4P", 4, "RompecabezasPajaro4P", "RompecabezasElefante4P", false, kHome4, kRevolver4),
        animal("RompecabezasPajaro4P", 4, "RompecabezasPerro4P", "RompecabezasLeon4P", false, kHome4, kRevolver4),
        animal("RompecabezasPerro4P", 4, "", "RompecabezasPajaro4P", false, kHome4, kRevolver4),

        animal("RompecabezasCaracol6P", 6, "RompecabezasElefante6P", "", false, kHome6, kRevolver6),
        animal("RompecabezasElefante6P", 6, "RompecabezasLeon6P", "RompecabezasCaracol6P", false, kHome6, kRevolver6),
        animal("RompecabezasLeon6P", 6, "RompecabezasPajaro6P", "RompecabezasElefante6P", false, kHome6, kRevolver6),
        animal("RompecabezasPajaro6P", 6, "RompecabezasPerro6P", "RompecabezasLeon6P", false, kHome6, kRevolver6),
        animal("RompecabezasPerro6P", 6, "", "RompecabezasPajaro6P", false, kHome6Dog, kRevolver6Dog),

        animal("RompecabezasCaracol9P", 9, "RompecabezasElefante9P", "", true, kHome9, kRevolver9),
        animal("RompecabezasElefante9P", 9, "RompecabezasLeon9P", "RompecabezasCaracol9P", true, kHome9, kRevolver9),
        animal("RompecabezasLeon9P", 9, "RompecabezasPajaro9P", "RompecabezasElefante9P", true, kHome9, kRevolver9),
        animal("RompecabezasPajaro9P", 9, "RompecabezasPerro9P", "RompecabezasLeon9P", true, kHome9, kRevolver9),
        animal("RompecabezasPerro9P", 9, "", "RompecabezasPajaro9P", false, kHome9Dog, kRevolver9Dog),
    };

    // The elephant of 12 pieces stands alone, its two level buttons hidden.
    PuzzleLevel twelve;
    twelve.window = QStringLiteral("RompecabezasElefante12P");
    twelve.pieces = numbered(QStringLiteral("Pic"), 12);
    twelve.targets = numbered(QStringLiteral("PicR"), 12);
    twelve.guide = QStringLiteral("PicMuestra");
    twelve.home = kHome12;
    twelve.revolver = kRevolver12;
    twelve.endSound = QStringLiteral("Excelente.wav");
    levels.push_back(twelve);

    // The figures: no guide, no places of their own (the pieces stay at their design places), "Revolver" hidden for
    // good, checked only after a right drop, no chain.
    PuzzleLevel figures;
    figures.window = QStringLiteral("RompecabezasDeFiguras");
    figures.pieces = numbered(QStringLiteral("PicC"), 15);
    figures.targets = numbered(QStringLiteral("PicR"), 15);
    figures.endSound = kMuyBien;
    figures.check = EndCheck::AfterRightDrop;
    levels.push_back(figures);
    return levels;
}

} // namespace

const std::vector<PuzzleLevel>& puzzleLevels() {
    static const std::vector<PuzzleLevel> levels = makeLevels();
    return levels;
}

} // namespace puzzles
