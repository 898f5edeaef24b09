// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the joining tests: the program's windows with the program's own Sonido folder (every file, as it is
// spelled there, so that the spellings the windows use must resolve), real clicks, and the state of a window read
// back from what it shows.
#pragma once

#include "app/Application.h"
#include "games/joining/JoiningWindow.h"
#include "tests/support/Fixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"

#include <QDir>
#include <QTest>
#include <utility>
#include <vector>

namespace joining_tests {

// Every joining window of the program, in name order.
inline std::vector<joining::JoiningLevel> joiningWindows() {
    std::vector<joining::JoiningLevel> out;
    for (const QString& name : ui::designsOfEngine(QStringLiteral("Joining")))
        out.push_back(joining::joiningLevel(ui::designOf(name)));
    return out;
}

// The sound files of the program's Sonido folder.
inline QStringList sonido() {
    return QDir(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + QStringLiteral("/Sonido"))
        .entryList({QStringLiteral("*.wav")}, QDir::Files);
}

// A name as the Sonido folder spells it (the player ignores letter case); empty when no file has that name.
inline QString spelledInSonido(const QString& name) {
    for (const QString& file : sonido())
        if (file.compare(name, Qt::CaseInsensitive) == 0) return file;
    return {};
}

class JoiningTest : public testing_support::RuntimeTest {
protected:
    using Sounds = std::vector<QString>;

    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        addEverySound();
    }

    joining::JoiningWindow& window(const QString& name) { return forms().get<joining::JoiningWindow>(name); }
    joining::JoiningWindow& shown(const QString& name) {
        joining::JoiningWindow& f = window(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        settle();
        heard();
        return f;
    }
    // The sounds heard since the last call, as the Sonido folder spells them.
    Sounds heard() { return std::exchange(sound.played, {}); }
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

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
