// SPDX-License-Identifier: GPL-2.0-or-later
// A count in a disabled text box (the turns of a memory board, the differences found) is there to be read: its
// grey text stands out from the box's ground by a contrast of at least 4.5:1, measured on the box as drawn.
#include "tests/support/ProgramFixture.h"
#include "ui/DesignStore.h"
#include "ui/FormWindow.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

using namespace testing_support;

namespace {

// Relative luminance in the sRGB sense: each 8-bit channel is made linear, then weighted, so white
// gives 1.0 and black 0.0.
double luminance(QRgb c) {
    const auto channel = [](int v8) {
        const double v = v8 / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance always goes on top, so argument order does not matter; white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour met most often among the pixels that `where` picks.
template <class Pick> QRgb commonest(const QImage& image, Pick where) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (where(x, y)) ++count[image.pixel(x, y)];
    // No pixel was picked, so 0 is returned; RGB32 pixels carry alpha 0xFF, so no real colour
    // equals 0.
    if (count.empty()) return 0;
    // On a tie the first maximum wins, which is the smallest QRgb because the map is ordered.
    return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

class DisabledText : public ProgramTest {};

TEST_F(DisabledText, EveryDisabledCountIsReadableOnItsBox) {
    int boxes = 0;
    bool memory = false, differences = false;
    for (const QString& name : ui::embeddedDesignNames()) {
        const ui::WindowDesign& design = ui::designOf(name);
        for (const ui::ElementDesign& e : design.elements) {
            if (e.kind != ui::Kind::TextBox || e.enabled) continue;
            SCOPED_TRACE((name + '.' + e.name).toStdString());
            ui::Form& form = shown(name);
            ui::Control& box = form.el(e.name);
            // The same box is grabbed blank and then with a count, so the pixels that change
            // between the two grabs are the text alone.
            box.setText(QString());
            settle();
            const QImage empty = box.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            box.setText(QStringLiteral(" 88"));
            settle();
            const QImage count = box.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(empty.size(), count.size());

            const auto differs = [&](int x, int y) { return empty.pixel(x, y) != count.pixel(x, y); };
            // The ground is the commonest colour of the whole blank box, border included.
            const QRgb ground = commonest(empty, [](int, int) { return true; });
            const QRgb text = commonest(count, differs);
            // 0 here can only mean that no pixel changed, because of the alpha noted in commonest.
            ASSERT_NE(commonest(count, differs), 0u) << "the count draws nothing";
            EXPECT_GE(contrast(text, ground), 4.5)
                << "text " << QColor(text).name().toStdString() << " on " << QColor(ground).name().toStdString();
            ++boxes;
            // Both flags make sure the named memory-board count and a differences window were
            // among the boxes checked.
            memory |= e.name == QLatin1String("TxtCantidad") && name.startsWith(QLatin1String("Memorice"));
            differences |= name.startsWith(QLatin1String("BuscarDiferencias"));
            // Unloading each window before the next box keeps windows from piling up.
            form.UnloadMe();
            settle();
        }
    }
    EXPECT_TRUE(memory);
    EXPECT_TRUE(differences);
    EXPECT_GE(boxes, 40);
}

} // namespace
