// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern-series windows as their designs give them, and a fixture that runs them with every sound they play.
#pragma once

#include "app/Application.h"
#include "games/patterns/PatternWindow.h"
#include "tests/support/Fixture.h"
#include "ui/DesignStore.h"
#include "ui/FormWindow.h"

#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

namespace pattern_tests {

// Every pattern window of the program, in name order.
inline QStringList patternWindows() { return ui::designsOfEngine(QStringLiteral("Pattern")); }

// A gap's tick: its first and its second stroke.
inline QString firstStroke(int k) { return patterns::kFirstStrokes.value(k); }
inline QString secondStroke(int k) { return patterns::kSecondStrokes.value(k); }

class Patterns : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        for (const char* name : {"Gups.wav", "Oou.wav", "ClickVolver.wav", "ClickSalir.wav", "ClickPen.wav",
                                 "Bieen.wav", "MuyBien.wav", "Excelente.wav", "VaritaMagica.wav"})
            addSound(name);
    }

    patterns::PatternWindow& pattern(const QString& name) { return forms().get<patterns::PatternWindow>(name); }
    patterns::PatternWindow& shown(const QString& name) {
        patterns::PatternWindow& f = pattern(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        return f;
    }
    // Takes the sounds heard so far.
    std::vector<QString> heard() { return std::exchange(sound.played, {}); }
};

} // namespace pattern_tests
