// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the joining tests: what one click on an element plays, and the state of a window read back from what it
// shows.
#pragma once

#include "games/joining/JoiningWindow.h"
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QTest>
#include <vector>

namespace joining_tests {

// Every joining window of the program, in name order.
inline std::vector<joining::JoiningLevel> joiningWindows() {
    std::vector<joining::JoiningLevel> out;
    for (const QString& name : ui::designsOfEngine(QStringLiteral("Joining")))
        out.push_back(joining::joiningLevel(ui::designOf(name)));
    return out;
}

using testing_support::spelledInSonido;

class JoiningTest : public testing_support::ProgramTest {
protected:
    joining::JoiningWindow& window(const QString& name) { return forms().get<joining::JoiningWindow>(name); }
    // What one click on an element plays.
    Sounds click(ui::Form& f, const QString& element) {
        heard();
        f.dispatch(element, ui::Event::Click);
        return heard();
    }

    // The elements of `names` that are shown.
    static QStringList visible(ui::Form& f, const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            if (f.el(n).visible()) out << n;
        return out;
    }
    static QStringList highlights(const joining::JoiningLevel& l) {
        QStringList out;
        for (const joining::Item& i : l.items) out << i.highlight;
        return out;
    }
    static const joining::Item& item(const joining::JoiningLevel& l, const QString& element) {
        for (const joining::Item& i : l.items)
            if (i.element == element) return i;
        throw std::runtime_error("no such item");
    }
};

// The sounds of the program as the Sonido folder spells them.
inline const QString kPick = QStringLiteral("Grup.wav");
inline const QString kWrong = QStringLiteral("Oou.wav");
inline const QString kJoin = QStringLiteral("ClickPen.wav");   // "clickpen.wav" in these windows
inline const QString kExit = QStringLiteral("ClickSalir.wav"); // "clickSalir.wav" in these windows
inline const QString kRestart = QStringLiteral("ClickVolver.wav");

} // namespace joining_tests
