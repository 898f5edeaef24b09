// SPDX-License-Identifier: GPL-2.0-or-later
// The seventeen puzzle windows as they are meant to be, and a fixture that runs them with every sound they play.
#pragma once

#include "app/Application.h"
#include "games/puzzles/PuzzleWindow.h"
#include "tests/support/Fixture.h"
#include "ui/Widgets.h"

#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

namespace puzzle_tests {

struct Expected {
    const char* window;
    const char* caption;   // the design caption, blanks and capitals as designed
    int count;             // pieces
    const char* slot;      // slot k is this followed by k; piece k is "Pic" ("PicC" in the figures) followed by k
    const char* guide;     // nullptr: no guide
    const char* ocultar;   // the guide button's caption
    bool guideClickHides;
    const char* endSound;
    bool checkAfterEveryDrop;
    const char* next;      // nullptr: no CmdAvanzar, or a hidden one
    const char* previous;  // nullptr: no CmdRetroceder, or a hidden one
};

inline const Expected kPuzzles[] = {
    {"RompecabezasCaracol4P", "Rompecabezas de Animales (Caracol 4 piezas)", 4, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, "RompecabezasElefante4P", nullptr},
    {"RompecabezasElefante4P", "Rompecabezas de Animales (4 piezas) ", 4, "Pic1", "Picture1", "Ocultar Guía", false,
     "Biennn.wav", true, "RompecabezasLeon4P", "RompecabezasCaracol4P"},
    {"RompecabezasLeon4P", "Rompecabezas de Animales (Leon 4 piezas)", 4, "Pic1", "Picture1", "Ocultar Guía", false,
     "Biennn.wav", true, "RompecabezasPajaro4P", "RompecabezasElefante4P"},
    {"RompecabezasPajaro4P", "Rompecabezas de Animales (Pajaro 4 piezas) ", 4, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, "RompecabezasPerro4P", "RompecabezasLeon4P"},
    {"RompecabezasPerro4P", "Rompecabezas de Animales (Perro 4 piezas) ", 4, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, nullptr, "RompecabezasPajaro4P"},
    {"RompecabezasCaracol6P", "Rompecabezas de Animales (Caracol 6 piezas) ", 6, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, "RompecabezasElefante6P", nullptr},
    {"RompecabezasElefante6P", "Rompecabezas de Animales (Elefante 6 piezas)", 6, "Pic1", "Picture1",
     "Ocultar Guía", false, "Biennn.wav", true, "RompecabezasLeon6P", "RompecabezasCaracol6P"},
    {"RompecabezasLeon6P", "Rompecabezas de Animales (Leon 6 piezas)", 6, "Pic1", "Picture1", "Ocultar Guía", false,
     "Biennn.wav", true, "RompecabezasPajaro6P", "RompecabezasElefante6P"},
    {"RompecabezasPajaro6P", "Rompecabezas de Animales (Pajaro 6 piezas)", 6, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, "RompecabezasPerro6P", "RompecabezasLeon6P"},
    {"RompecabezasPerro6P", "Rompecabezas de Animales (Perro 6 piezas)", 6, "Pic1", "Picture1", "Ocultar Guía",
     false, "Biennn.wav", true, nullptr, "RompecabezasPajaro6P"},
    {"RompecabezasCaracol9P", "Rompecabezas de Animales (Caracol 9 Piezas) ", 9, "Pic1", "Picture1",
     "Ocultar Muestra", true, "MuyBien.wav", true, "RompecabezasElefante9P", nullptr},
    {"RompecabezasElefante9P", "Rompecabezas de Animales (9 Piezas) ", 9, "Pic1", "Picture1", "Ocultar Muestra",
     true, "MuyBien.wav", true, "RompecabezasLeon9P", "RompecabezasCaracol9P"},
    {"RompecabezasLeon9P", "Rompecabezas de Animales (Leon 9 Piezas)", 9, "Pic1", "Picture1", "Ocultar Muestra",
     true, "MuyBien.wav", true, "RompecabezasPajaro9P", "RompecabezasElefante9P"},
    {"RompecabezasPajaro9P", "Rompecabezas de Animales (Pajaro 9 Piezas)", 9, "Pic1", "Picture1", "Ocultar Muestra",
     true, "MuyBien.wav", true, "RompecabezasPerro9P", "RompecabezasLeon9P"},
    {"RompecabezasPerro9P", "Rompecabezas de Animales (Perro 9 piezas)", 9, "Pic1", "Picture1", "Ocultar Guía",
     false, "MuyBien.wav", true, nullptr, "RompecabezasPajaro9P"},
    {"RompecabezasElefante12P", "Rompecabezas de Animales (Elefante 12 Piezas) ", 12, "PicR", "PicMuestra",
     "Ocultar Muestra", false, "Excelente.wav", true, nullptr, nullptr},
    {"RompecabezasDeFiguras", "Rompecabezas de Figuras ", 15, "PicR", nullptr, nullptr, false, "MuyBien.wav", false,
     nullptr, nullptr},
};

inline QString piece(const Expected& x, int k) {
    return QString::fromLatin1(x.count == 15 ? "PicC" : "Pic") + QString::number(k);
}
inline QString slot(const Expected& x, int k) { return QString::fromLatin1(x.slot) + QString::number(k); }

class Puzzles : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        for (const char* name : {"Gups.wav", "Oou.wav", "ClickVolver.wav", "ClickSalir.wav", "ClickPen.wav",
                                 "Biennn.wav", "MuyBien.wav", "Excelente.wav"})
            addSound(name);
    }

    puzzles::PuzzleWindow& puzzle(const char* name) { return forms().get<puzzles::PuzzleWindow>(name); }
    puzzles::PuzzleWindow& shown(const char* name) {
        puzzles::PuzzleWindow& f = puzzle(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        return f;
    }
    // Takes the sounds heard so far.
    std::vector<QString> heard() { return std::exchange(sound.played, {}); }

    // A real drag with the mouse: pressed on the centre of `from`, released at `to` (client-area pixels).
    static void drag(ui::Form& f, const QString& from, QPoint to) {
        QWindow* w = f.hWnd()->windowHandle();
        const QPoint start = ui::pixelRect(f.el(from)).center();
        QTest::mousePress(w, Qt::LeftButton, {}, inWindow(f, start));
        QTest::mouseMove(w, inWindow(f, (start + to) / 2));
        QTest::mouseMove(w, inWindow(f, to));
        QTest::mouseRelease(w, Qt::LeftButton, {}, inWindow(f, to));
        settle();
    }
    static QPoint centreOf(ui::Form& f, const QString& element) { return ui::pixelRect(f.el(element)).center(); }
    // A point of the client area, in the coordinates of the top-level window.
    static QPoint inWindow(ui::Form& f, QPoint clientPoint) {
        return f.hWnd()->canvas()->mapTo(f.hWnd(), clientPoint);
    }
};

} // namespace puzzle_tests
