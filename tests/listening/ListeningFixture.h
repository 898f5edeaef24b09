// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the listening tests: the program's windows with every sound of the Sonido folder, real clicks on
// elements and on points of the client area, and the sounds heard since the last look.
#pragma once

#include "app/Application.h"
#include "tests/support/Fixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Random.h"

#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWindow>

namespace listening_tests {

// The windows of the program whose design names `engine`, in name order.
inline QStringList windowsOf(const char* engine) { return ui::designsOfEngine(QString::fromLatin1(engine)); }

class Listening : public testing_support::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        addEverySound(); // each window's own spelling resolves as it does in the program
        ui::resetRandom();
    }

    template <class T> T& open(const QString& name) {
        T& f = forms().get<T>(name);
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.hWnd()));
        settle();
        sound.played.clear();
        return f;
    }

    static void click(ui::Form& f, const QString& element) {
        ui::Control& c = f.el(element);
        if (c.widget()) {
            QTest::mouseClick(c.widget(), Qt::LeftButton);
            settle();
        } else {
            clickAt(f, ui::pixelRect(c).center());
        }
    }
    void wait(int ms) {
        clock.advance(ms);
        settle();
    }

    // The sounds heard since the last call, in lower case (the player finds a file whatever the case it is
    // named in, and reports the folder's own spelling).
    QStringList heard() {
        QStringList out;
        for (const QString& f : sound.played) out << f.toLower();
        sound.played.clear();
        return out;
    }
};

} // namespace listening_tests
