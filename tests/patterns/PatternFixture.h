// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern-series windows as their designs give them, and the fixture that runs them.
#pragma once

#include "games/patterns/PatternWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/FormWindow.h"

#include <QTest>
#include <QWindow>

namespace pattern_tests {

using testing_support::spelledInSonido;

// Every pattern window of the program, in name order.
inline QStringList patternWindows() { return ui::designsOfEngine(QStringLiteral("Pattern")); }

// A gap's tick: its first and its second stroke.
inline QString firstStroke(int k) { return patterns::kFirstStrokes.value(k); }
inline QString secondStroke(int k) { return patterns::kSecondStrokes.value(k); }

class Patterns : public testing_support::ProgramTest {
protected:
    patterns::PatternWindow& pattern(const QString& name) { return forms().get<patterns::PatternWindow>(name); }
};

} // namespace pattern_tests
