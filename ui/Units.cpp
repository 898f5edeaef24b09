// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Units.h"

#include <QApplication>
#include <QPalette>

namespace ui {

// A value whose top byte is 0x80 is a system colour chosen by its low byte; any other value is
// read as 0x00BBGGRR. Some system indices give fixed greys rather than palette roles, and an index
// not listed falls back to the palette's Window colour.
QColor resolveColor(OleColor color) {
    if ((color & 0xFF000000u) == 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (color & 0xFFu) {
        case 0x00: return QColor(200, 200, 200);           // scroll bar
        case 0x05: return pal.color(QPalette::Base);       // window background
        case 0x06: return QColor(100, 100, 100);           // window frame
        case 0x07: return pal.color(QPalette::WindowText); // menu text
        case 0x08: return pal.color(QPalette::Text);       // window text
        case 0x09: return pal.color(QPalette::WindowText); // caption text
        case 0x0A: return QColor(180, 180, 180);           // active border
        case 0x0B: return QColor(244, 247, 252);           // inactive border
        case 0x0F: return pal.color(QPalette::Button);     // button face
        case 0x10: return pal.color(QPalette::Dark);       // button shadow
        case 0x12: return pal.color(QPalette::ButtonText); // button text
        case 0x14: return pal.color(QPalette::Light);      // 3D highlight
        case 0x15: return pal.color(QPalette::Shadow);     // 3D dark shadow
        case 0x16: return pal.color(QPalette::Midlight);   // 3D light
        default: return pal.color(QPalette::Window);
        }
    }
    // Red comes from the low byte: 0x000080FF gives QColor(255, 128, 0). The top byte plays no
    // part here.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont toQFont(const FontSpec& spec) {
    QFont f(spec.face);
    // Points become pixels at a fixed 96 dots per inch: 8 points gives 8 × 96 / 72 ≈ 10.67,
    // rounded to 11 pixels. A size that rounds to 0 becomes 1, so the pixel size stays positive.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * 96.0 / 72.0))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

// Each face gets a list of substitutes that Qt tries in order when the face itself is not
// installed.
void installFontSubstitutions() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace ui
