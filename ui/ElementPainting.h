// SPDX-License-Identifier: GPL-2.0-or-later
// How elements are painted: the graphical kinds, which the client area draws, and what the element widgets draw
// alike (the 3D edges, an element's rectangle, its font and alignment, disabled text that can be read).
#pragma once

#include "ui/Form.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace ui {

QRect pixelRect(const Control& c);
// The client-area pixels that drawing a graphical element may touch.
QRect paintedRect(const Control& c);

// Drawing of the graphical kinds on the client area, and the 3D edges shared with the windowed ones.
void paintGraphical(QPainter& p, const Control& c);
void drawSunkenEdge(QPainter& p, const QRect& r);
void drawRaisedEdge(QPainter& p, const QRect& r);
// The sunken edge of an element that has a border (ElementDesign::hasBorder) is this many pixels wide.
constexpr int kBorderPixels = 2;
// The part of `r`, an element's rectangle, that lies inside its border: all of it when the element has none.
QRect insideBorder(const ElementDesign& d, const QRect& r);

// The element's own font, or its window's.
QFont fontOf(const Control& c);
// Qt's horizontal alignment flag for an Alignment: 0 left, 1 right, 2 centred.
int textFlags(int alignment);
// The platform's disabled text colour, moved toward black (toward white on a dark ground) just far enough to be
// read on `back`: a contrast of at least 4.5:1, which the platform's light grey does not reach on the pale
// grounds of our counters.
QColor readableDisabledText(const QColor& grey, const QColor& back);

} // namespace ui
