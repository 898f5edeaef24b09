// SPDX-License-Identifier: GPL-2.0-or-later
// Design units: twips (15 to a pixel at 96 dots per inch), points, and colours 0x00BBGGRR.
#pragma once

#include "ui/Design.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cmath>

namespace ui {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Resolves a colour for drawing; system colours 0x800000nn are looked up now, in the current palette.
QColor resolveColor(OleColor color);

// A design font as drawn: the point size becomes pixels at 96 dots per inch, so text stays inside the boxes
// whatever the desktop's font resolution; "MS Sans Serif" and "Arial" go to metric-compatible free faces.
QFont toQFont(const FontSpec& spec);
void installFontSubstitutions();

// Counter text: a number that is not negative gets one blank before it (" 5", " 12", "-3").
inline QString counterText(long long n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }
// Plain text of a whole number: the bare digits ("5").
inline QString plainText(long long n) { return QString::number(n); }

} // namespace ui
