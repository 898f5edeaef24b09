// SPDX-License-Identifier: GPL-2.0-or-later
// The sorting and spot-the-difference windows, run with every sound they play, the fake clock and real mouse input.
#pragma once

#include "app/Application.h"
#include "games/visual/DifferenceWindow.h"
#include "games/visual/SortingWindow.h"
#include "tests/support/Fixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

namespace visual_tests {

using Sounds = std::vector<QString>;

class VisualGames : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        // Both spellings of the level I end sounds, so that the one a window asks for is the one heard.
        for (const char* name :
             {"Gups.wav", "Oou.wav", "ClickVolver.wav", "ClickSalir.wav", "ClickPen.wav", "bieen.wav", "Bieen.wav",
              "MuyBien.wav", "Excelente.wav", "QueBien.wav", "Adelante.wav", "Atras.wav"})
            addSound(name);
    }

    template <class W> W& shown(const QString& name) {
        W& f = forms().get<W>(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        return f;
    }
    // Takes the sounds heard so far.
    Sounds heard() { return std::exchange(sound.played, {}); }
};

} // namespace visual_tests
