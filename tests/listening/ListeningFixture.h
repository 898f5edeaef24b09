// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the listening tests: real clicks on elements, as the child makes them.
#pragma once

#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Random.h"

#include <QStringList>
#include <QTest>
#include <QWindow>

namespace listening_tests {

using testing_support::spelledInSonido;

// The windows of the program whose design names `engine`, in name order.
inline QStringList windowsOf(const char* engine) { return ui::designsOfEngine(QString::fromLatin1(engine)); }

class Listening : public testing_support::ProgramTest {
protected:
    // A real click on an element: on its own widget, or in the middle of a graphical element, where it reaches
    // whatever lies in front there.
    static void click(ui::Form& f, const QString& element) {
        ui::Control& c = f.el(element);
        if (c.widget()) {
            QTest::mouseClick(c.widget(), Qt::LeftButton);
            settle();
        } else {
            clickAt(f, centreOf(f, element));
        }
    }
};

} // namespace listening_tests
