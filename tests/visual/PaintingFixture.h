// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the tests of the circle game and the palette windows: real clicks where the child would click, and the
// options read back as they show.
#pragma once

#include "tests/support/ProgramFixture.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Random.h"
#include "ui/Units.h"

#include <QRadioButton>

namespace painting_tests {

class Palettes : public testing_support::ProgramTest {
protected:
    // A real left click at a point of an element's rectangle (its centre by default): it reaches whatever lies in
    // front there, as the child's click would.
    static void click(ui::Form& f, const QString& element, QPoint offset = {-1, -1}) {
        const QRect r = ui::pixelRect(f.el(element));
        clickAt(f, offset.x() < 0 ? r.center() : r.topLeft() + offset);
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
