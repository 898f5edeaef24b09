// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/ElementPainting.h"

#include "ui/Units.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>

namespace ui {

namespace {

// BorderStyle of a line or a shape: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
Qt::PenStyle penStyle(int borderStyle) {
    // Style 6, "inside solid", draws as a plain solid line. Any value outside 0 to 6 also falls
    // back to solid.
    static const Qt::PenStyle styles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    return borderStyle >= 0 && borderStyle <= 6 ? styles[borderStyle] : Qt::SolidLine;
}

// Relative luminance and contrast ratio of two colours, as the usual accessibility guidelines define them.
double luminance(const QColor& c) {
    // Each channel is first turned from its gamma-encoded value in 0 to 1 into linear light.
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The ratio runs from 1, for equal luminance, to 21: black on white gives (1 + 0.05) / (0 + 0.05)
// = 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two rings one pixel wide, the outer and the inner, each with a colour for its top and left sides and one for its
// bottom and right sides.
void drawEdge(QPainter& p, const QRect& r, QPalette::ColorRole outerTopLeft, QPalette::ColorRole outerBottomRight,
              QPalette::ColorRole innerTopLeft, QPalette::ColorRole innerBottomRight) {
    // Colours come from the application palette, not the palette of the widget being painted. The
    // outer top and left lines stop one pixel short, and the bottom and right lines cover those
    // corners. For a rectangle at (0,0) that is 10 wide, x1 is 9, and the top line runs from 0 to
    // 8.
    const QPalette pal = QApplication::palette();
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    p.setPen(pal.color(outerTopLeft));
    p.drawLine(x0, y0, x1 - 1, y0);
    p.drawLine(x0, y0, x0, y1 - 1);
    p.setPen(pal.color(outerBottomRight));
    p.drawLine(x0, y1, x1, y1);
    p.drawLine(x1, y0, x1, y1);
    p.setPen(pal.color(innerTopLeft));
    p.drawLine(x0 + 1, y0 + 1, x1 - 2, y0 + 1);
    p.drawLine(x0 + 1, y0 + 1, x0 + 1, y1 - 2);
    p.setPen(pal.color(innerBottomRight));
    p.drawLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
    p.drawLine(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
}

} // namespace

QFont fontOf(const Control& c) { return toQFont(c.design().font.value_or(c.form().design().font)); }

// Any value other than 1 or 2, including a negative or unknown one, gives left alignment.
int textFlags(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Grounds brighter than 0.18 luminance pull the grey toward black, and darker ones toward white.
// The grey moves in steps of 5% and stops at the first step that reaches 4.5:1. A grey that is
// already readable comes back unchanged. If no earlier step is enough, step 20 gives the target
// colour itself.
QColor readableDisabledText(const QColor& grey, const QColor& back) {
    constexpr double kReadable = 4.5;
    const QColor target = luminance(back) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    QColor c = grey;
    for (int step = 1; step <= 20 && contrast(c, back) < kReadable; ++step) {
        const double t = step / 20.0;
        c = QColor::fromRgbF(grey.redF() + (target.redF() - grey.redF()) * t,
                             grey.greenF() + (target.greenF() - grey.greenF()) * t,
                             grey.blueF() + (target.blueF() - grey.blueF()) * t);
    }
    return c;
}

// Each edge and size is converted on its own, so the pixel width does not depend on how the left
// edge rounded.
QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.leftTwips()), twipsToPixels(c.topTwips()), twipsToPixels(c.widthTwips()),
                 twipsToPixels(c.heightTwips()));
}

QRect paintedRect(const Control& c) {
    const ElementDesign& d = c.design();
    // For a line, the element's rectangle is ignored and the end points decide its bounds. With a
    // border width of 3, the bounds reach 2.5 pixels past each end point. toAlignedRect then
    // rounds outward, so the antialiased caps are covered.
    if (c.kind() == Kind::Line) { // drawn from its end points, with round caps as wide as the pen
        const qreal reach = std::max(1, d.borderWidth) / 2.0 + 1;
        const QRectF ends = QRectF(QPointF(d.x1, d.y1) / kTwipsPerPixel, QPointF(d.x2, d.y2) / kTwipsPerPixel);
        return ends.normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    }
    return pixelRect(c).adjusted(-1, -1, 1, 1); // one pixel more for the smoothed edges of the round shapes
}

void drawSunkenEdge(QPainter& p, const QRect& r) {
    drawEdge(p, r, QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Midlight);
}

void drawRaisedEdge(QPainter& p, const QRect& r) {
    drawEdge(p, r, QPalette::Light, QPalette::Shadow, QPalette::Midlight, QPalette::Dark);
}

QRect insideBorder(const ElementDesign& d, const QRect& r) {
    return d.hasBorder() ? r.adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels) : r;
}

// Drawing uses client-area coordinates from pixelRect, so the painter must be the client area's
// own, not one local to a widget.
void paintGraphical(QPainter& p, const Control& c) {
    const ElementDesign& d = c.design();
    const QRect r = pixelRect(c);
    switch (c.kind()) {
    case Kind::Image: {
        const QRect inside = insideBorder(d, r);
        if (d.stretch) {
            // Drawn from a copy scaled once to the element's size: a picture scaled anew for each part of it that is
            // redrawn would sample its rows with other rounding than when drawn whole, and leave seams.
            if (const QImage* img = c.stretchedPicture(inside.size())) p.drawImage(inside.topLeft(), *img);
        } else if (const QImage* img = c.picture().image()) {
            p.save();
            p.setClipRect(inside);
            p.drawImage(inside.topLeft(), *img);
            p.restore();
        }
        if (d.hasBorder()) drawSunkenEdge(p, r);
        break;
    }
    case Kind::Label: {
        // With BackStyle 0, the back is not filled, so whatever lies beneath shows through.
        if (d.backStyle != 0) p.fillRect(r, resolveColor(c.backColor()));
        if (d.hasBorder()) drawSunkenEdge(p, r);
        p.setFont(fontOf(c));
        p.setPen(resolveColor(c.foreColor()));
        // An "&" in the caption is shown as an underline under the next letter rather than
        // printed.
        p.drawText(insideBorder(d, r), textFlags(d.alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   c.caption());
        break;
    }
    case Kind::Line: {
        QPen pen(resolveColor(c.borderColor()), std::max(1, d.borderWidth), penStyle(d.borderStyle));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // The end points are in twips, divided here into fractional pixels so that short lines
        // keep their slope.
        p.drawLine(QPointF(d.x1 / double(kTwipsPerPixel), d.y1 / double(kTwipsPerPixel)),
                   QPointF(d.x2 / double(kTwipsPerPixel), d.y2 / double(kTwipsPerPixel)));
        break;
    }
    case Kind::Shape: {
        QRectF box = r;
        const int shape = c.shape();
        // The shape codes are: 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square, and
        // anything else a rectangle. For a 100 by 60 element, a circle gets a centred box 60
        // pixels on each side.
        if (shape == 1 || shape == 3 || shape == 5) { // square, circle, rounded square: centred, side = the shorter
            const qreal side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        const int bw = std::max(1, d.borderWidth);
        // The box is inset by half the pen width, so the stroke stays inside the element. A width
        // of 4 insets it by 2 pixels on each side.
        if (d.borderStyle != 0) box.adjust(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        // The outline is drawn in up to three passes: the back colour, then the fill pattern, then
        // the border on top.
        auto outline = [&](QPainter& q) {
            if (shape == 2 || shape == 3)
                q.drawEllipse(box);
            else if (shape == 4 || shape == 5)
                q.drawRoundedRect(box, box.width() / 8, box.height() / 8);
            else
                q.drawRect(box);
        };
        // Only the round shapes are antialiased. The hint is switched off again at the end,
        // because the same painter goes on to draw other elements.
        p.setRenderHint(QPainter::Antialiasing, shape >= 2);
        p.setPen(Qt::NoPen);
        if (d.backStyle == 1) {
            p.setBrush(resolveColor(c.backColor()));
            outline(p);
        }
        // FillStyle 1, or any value missing from this map, skips the fill pass. FillStyle 0 covers
        // the back with the fill colour.
        static const std::map<int, Qt::BrushStyle> fills = {
            {0, Qt::SolidPattern}, {2, Qt::HorPattern},   {3, Qt::VerPattern},      {4, Qt::BDiagPattern},
            {5, Qt::FDiagPattern}, {6, Qt::CrossPattern}, {7, Qt::DiagCrossPattern}};
        if (fills.count(d.fillStyle)) {
            p.setBrush(QBrush(resolveColor(c.fillColor()), fills.at(d.fillStyle)));
            outline(p);
        }
        if (d.borderStyle != 0) {
            p.setPen(QPen(resolveColor(c.borderColor()), bw, penStyle(d.borderStyle)));
            p.setBrush(Qt::NoBrush);
            outline(p);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    default: break;
    }
}

} // namespace ui
