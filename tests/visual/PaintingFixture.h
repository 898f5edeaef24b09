// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the tests of the circle game and the palette windows: the program's windows with every sound they
// play, the fake clock, and real clicks where the child would click.
#pragma once

#include "app/Application.h"
#include "tests/support/Fixture.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Random.h"
#include "ui/Units.h"

#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

namespace painting_tests {

using Sounds = std::vector<QString>;

class Palettes : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        ui::resetRandom();
        for (const char* name :
             {"ClickVolver.wav", "ClickSalir.wav", "ClickPen.wav", "ClickPop.wav",   "Grup.wav",
              "Gups.wav",        "Bieen.wav",      "MuyBien.wav",  "Excelente.wav",  "IntentaOtraVez.wav",
              "Rojo.wav",        "Azul.wav",       "Verde.wav",    "Amarillo.wav",   "Gris.wav",
              "Morado.wav",      "Naranja.wav",    "Blanco.wav",   "Rectangulo.wav", "Cuadrado.wav",
              "Circulo.wav",     "Elipse.wav",     "Grande.wav",   "Pequeño.wav",    "Mediano.wav"})
            addSound(QString::fromUtf8(name));
    }
    void TearDown() override {
        ui::resetRandom();
        RuntimeTest::TearDown();
    }

    template <class T> T& shown(const QString& name) {
        T& f = forms().get<T>(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        return f;
    }
    // Takes the sounds heard so far.
    Sounds heard() { return std::exchange(sound.played, {}); }
    void advance(int ms) {
        clock.advance(ms);
        settle();
    }

    // A real left click at a point of an element's rectangle (its centre by default): it reaches whatever lies in
    // front there, as the child's click would.
    static void click(ui::Form& f, const QString& element, QPoint offset = {-1, -1}) {
        const QRect r = ui::pixelRect(f.el(element));
        const QPoint inside = offset.x() < 0 ? r.center() : r.topLeft() + offset;
        QTest::mouseClick(f.hWnd()->windowHandle(), Qt::LeftButton, {}, f.hWnd()->canvas()->mapTo(f.hWnd(), inside));
        settle();
    }
    static bool selected(ui::Form& f, const QString& option) {
        return static_cast<QRadioButton*>(f.el(option).widget())->isChecked();
    }
    // The options of a window that show as selected.
    static QStringList selectedOptions(ui::Form& f) {
        QStringList out;
        for (const auto& c : f.controls())
            if (c->kind() == ui::Kind::OptionButton && selected(f, c->name())) out << c->name();
        return out;
    }
};

} // namespace painting_tests
