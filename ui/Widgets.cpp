// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Widgets.h"

#include "ui/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <map>

namespace ui {

namespace {

// An element with no font of its own takes its form's design font.
QFont fontOf(const Control& c) { return toQFont(c.design().font.value_or(c.form().design().font)); }

// Alignment 1 is right and 2 is centre; 0 and any other value give left.
int textFlags(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// BorderStyle of a line or a shape: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
Qt::PenStyle penStyle(int borderStyle) {
    // Indexed by BorderStyle, so style 6 draws the same pen as style 1. Any value outside 0 to 6
    // gives a solid line.
    static const Qt::PenStyle styles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    return borderStyle >= 0 && borderStyle <= 6 ? styles[borderStyle] : Qt::SolidLine;
}

// Relative luminance and contrast ratio of two colours, as the usual accessibility guidelines define them.
double luminance(const QColor& c) {
    // Each channel is linearised before it is weighted. Pure white has luminance 1 and black has
    // 0, so their contrast is (1 + 0.05) / (0 + 0.05) = 21.
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The larger luminance is always the numerator, so the ratio is the same in either order and never
// below 1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The platform's disabled text colour, moved toward black (toward white on a dark ground) just far enough to be
// read on `back`: a contrast of at least 4.5:1, which the platform's light grey does not reach on the pale
// grounds of our counters.
QColor readableDisabledText(const QColor& grey, const QColor& back) {
    constexpr double kReadable = 4.5;
    // A back brighter than 0.18 moves the text toward black; a darker one moves it toward white.
    const QColor target = luminance(back) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    QColor c = grey;
    // Up to 20 steps of 5% each along the straight line from the grey to the target. The loop
    // stops at the first colour that reaches 4.5:1, so the result stays as near the platform's
    // grey as it can. A grey that already reads is returned unchanged, and step 20 (t = 1) returns
    // the target itself.
    for (int step = 1; step <= 20 && contrast(c, back) < kReadable; ++step) {
        const double t = step / 20.0;
        c = QColor::fromRgbF(grey.redF() + (target.redF() - grey.redF()) * t,
                             grey.greenF() + (target.greenF() - grey.greenF()) * t,
                             grey.blueF() + (target.blueF() - grey.blueF()) * t);
    }
    return c;
}

// The outline that follows the pointer during a drag; it lies over everything and takes no input.
class DragOverlay : public QWidget {
public:
    // A child of the canvas, which beginDrag stretches over the whole canvas. Mouse events pass
    // through it to the widgets beneath.
    explicit DragOverlay(Canvas* canvas) : QWidget(canvas), canvas_(canvas) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const DragState* d = canvas_->drag();
        // With no drag in progress, nothing is drawn.
        if (!d) return;
        QPainter p(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A black dotted rectangle with a white one just inside it, so the outline shows on light
        // and dark grounds alike.
        p.drawRect(d->outline.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(d->outline.adjusted(1, 1, -2, -2));
    }

private:
    Canvas* canvas_;
};

} // namespace

// Each twip value is rounded to whole pixels on its own. A left of 1500 and a width of 1000 twips
// give x 100 and width 67 (1000 / 15 ≈ 66.7).
QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.leftTwips()), twipsToPixels(c.topTwips()), twipsToPixels(c.widthTwips()),
                 twipsToPixels(c.heightTwips()));
}

QRect paintedRect(const Control& c) {
    const ElementDesign& d = c.design();
    // End points are in twips and are divided down to pixels. With pen 3 the rectangle reaches 2.5
    // pixels past them: 1.5 for half the pen and 1 for smoothing. toAlignedRect then widens it to
    // whole pixels.
    if (c.kind() == Kind::Line) { // drawn from its end points, with round caps as wide as the pen
        const qreal reach = std::max(1, d.borderWidth) / 2.0 + 1;
        const QRectF ends = QRectF(QPointF(d.x1, d.y1) / kTwipsPerPixel, QPointF(d.x2, d.y2) / kTwipsPerPixel);
        return ends.normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    }
    // Canvas::paintEvent uses this to skip elements outside the repainted region, so it must cover
    // every pixel paintGraphical can touch.
    return pixelRect(c).adjusted(-1, -1, 1, 1); // one pixel more for the smoothed edges of the round shapes
}

namespace {
// Two rings one pixel wide, the outer and the inner, each with a colour for its top and left sides and one for its
// bottom and right sides.
void drawEdge(QPainter& p, const QRect& r, QPalette::ColorRole outerTopLeft, QPalette::ColorRole outerBottomRight,
              QPalette::ColorRole innerTopLeft, QPalette::ColorRole innerBottomRight) {
    // The top and left lines stop one pixel short of the far corners, which the bottom-right
    // colour then draws. The inner ring repeats this one pixel in.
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

// Dark over light on the outer ring and the deepest shadow just inside, so the rectangle looks
// pressed in.
void drawSunkenEdge(QPainter& p, const QRect& r) {
    drawEdge(p, r, QPalette::Dark, QPalette::Light, QPalette::Shadow, QPalette::Midlight);
}

// The same two rings with the light colours on top and left, so the rectangle looks raised.
void drawRaisedEdge(QPainter& p, const QRect& r) {
    drawEdge(p, r, QPalette::Light, QPalette::Shadow, QPalette::Midlight, QPalette::Dark);
}

// Without a border the content uses the full rectangle; with one it loses kBorderPixels on each
// side.
QRect insideBorder(const ElementDesign& d, const QRect& r) {
    return d.hasBorder() ? r.adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels) : r;
}

// Draws one windowless element onto the canvas painter. The Image case restores its clip, and the
// Shape case turns antialiasing off again, so the next element starts without either.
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
        // The border is drawn last, over any picture pixels that reach the edge.
        if (d.hasBorder()) drawSunkenEdge(p, r);
        break;
    }
    case Kind::Label: {
        // With BackStyle 0 the canvas shows through behind the caption.
        if (d.backStyle != 0) p.fillRect(r, resolveColor(c.backColor()));
        if (d.hasBorder()) drawSunkenEdge(p, r);
        p.setFont(fontOf(c));
        p.setPen(resolveColor(c.foreColor()));
        // The caption is drawn top-aligned and word-wrapped inside the border. TextShowMnemonic
        // hides an ampersand and underlines the letter after it.
        p.drawText(insideBorder(d, r), textFlags(d.alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   c.caption());
        break;
    }
    case Kind::Line: {
        // A border width below 1 is drawn as 1 pixel.
        QPen pen(resolveColor(c.borderColor()), std::max(1, d.borderWidth), penStyle(d.borderStyle));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // The end points stay fractional, so rounding the twips does not shift the line.
        p.drawLine(QPointF(d.x1 / double(kTwipsPerPixel), d.y1 / double(kTwipsPerPixel)),
                   QPointF(d.x2 / double(kTwipsPerPixel), d.y2 / double(kTwipsPerPixel)));
        break;
    }
    case Kind::Shape: {
        QRectF box = r;
        const int shape = c.shape();
        // For example, a 100 × 60 box with shape 3 becomes a 60 × 60 circle around the box's
        // centre. Other shapes fill the whole rectangle.
        if (shape == 1 || shape == 3 || shape == 5) { // square, circle, rounded square: centred, side = the shorter
            const qreal side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        const int bw = std::max(1, d.borderWidth);
        // The box shrinks by half the pen width, so the stroke, which is centred on the outline,
        // stays inside the element. A 4-pixel pen moves each side in by 2.
        if (d.borderStyle != 0) box.adjust(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        // The same outline serves the back fill, the pattern fill and the border, so all three
        // line up.
        auto outline = [&](QPainter& q) {
            if (shape == 2 || shape == 3)
                q.drawEllipse(box);
            else if (shape == 4 || shape == 5)
                q.drawRoundedRect(box, box.width() / 8, box.height() / 8);
            else
                q.drawRect(box);
        };
        // Shapes numbered 2 and up are smoothed; 0 and 1 keep crisp pixel edges.
        p.setRenderHint(QPainter::Antialiasing, shape >= 2);
        p.setPen(Qt::NoPen);
        // BackStyle 1 lays the back colour under the pattern; otherwise the canvas shows between
        // the pattern's lines.
        if (d.backStyle == 1) {
            p.setBrush(resolveColor(c.backColor()));
            outline(p);
        }
        // FillStyle 0 fills solid with the fill colour. Style 1, and any value not listed, draws
        // no fill.
        static const std::map<int, Qt::BrushStyle> fills = {
            {0, Qt::SolidPattern}, {2, Qt::HorPattern},   {3, Qt::VerPattern},      {4, Qt::BDiagPattern},
            {5, Qt::FDiagPattern}, {6, Qt::CrossPattern}, {7, Qt::DiagCrossPattern}};
        if (fills.count(d.fillStyle)) {
            p.setBrush(QBrush(resolveColor(c.fillColor()), fills.at(d.fillStyle)));
            outline(p);
        }
        // The border is drawn last and with no brush, so it outlines the fills without covering
        // them.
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

// ---------------------------------------------------------------------------------------------------------------

FormWindow::FormWindow(Form& form, const WindowDesign& design) : form_(form) {
    // Close, title and system menu are always on, and minimise and maximise only as the design
    // asks. CustomizeWindowHint turns off the default title-bar hints, so only the ones listed
    // here apply.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(design.caption);
    canvas_ = new Canvas(form, this);
    // The client area opens at its design size and grows with the window, painting its BackColor to the edges;
    // the elements keep their places from its top-left corner.
    canvas_->setMinimumSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    setCentralWidget(canvas_);
    setFont(toQFont(design.font));
}

FormWindow::~FormWindow() {
    // Every widget that can reach an element goes first; the elements after them.
    delete takeCentralWidget();
    delete menuWidget();
    // The retired elements are freed only here, after the canvas and the menu bar that could reach
    // them are gone.
    retired_.clear();
}

// Replaces any earlier retired set, which is freed at once. The new set lives until the window is
// destroyed.
void FormWindow::retire(std::vector<std::unique_ptr<Control>> controls) { retired_ = std::move(controls); }

// Menus are built in design order, so a parent must come before its children. When a parent has
// not been seen yet, menuOf yields nullptr and the child lands on the bar. Names are matched
// without regard to case.
void FormWindow::buildMenus() {
    std::map<QString, QMenu*> menuOf; // lower-case element name -> its drop-down
    // Calling menuBar() creates a bar, so a form with no menu elements returns before that call.
    if (std::none_of(form_.controls().begin(), form_.controls().end(),
                     [](const auto& c) { return c->kind() == Kind::Menu; }))
        return;
    // A menu element becomes a drop-down only when some other menu element names it as its parent;
    // otherwise it becomes an item.
    std::map<QString, bool> hasChildren;
    for (const auto& c : form_.controls())
        if (c->kind() == Kind::Menu && !c->design().parent.isEmpty()) hasChildren[c->design().parent.toLower()] = true;
    QMenuBar* bar = menuBar();
    for (const auto& c : form_.controls()) {
        if (c->kind() != Kind::Menu) continue;
        const QString key = c->name().toLower();
        const QString parentKey = c->design().parent.toLower();
        QMenu* parentMenu = parentKey.isEmpty() ? nullptr : menuOf[parentKey];
        const QString caption = c->caption();
        QAction* action = nullptr;
        if (hasChildren.count(key)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            menuOf[key] = menu;
            action = menu->menuAction();
        } else if (caption == QLatin1String("-") && parentMenu) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : bar->addAction(caption);
            FormWindow* w = this;
            const QString name = c->name();
            // The slot captures the window and the element's name, not the element itself. It
            // ignores triggers once the window is no longer the current one.
            QObject::connect(action, &QAction::triggered, action, [w, name] {
                if (w->isCurrent()) w->form().dispatch(name, Event::Click);
            });
        }
        action->setEnabled(c->enabled());
        action->setVisible(c->visible());
        c->action_ = action;
    }
}

// findChildren searches recursively, so nested drop-downs are included.
QList<QMenu*> FormWindow::menus() const { return findChildren<QMenu*>(); }

void FormWindow::closeEvent(QCloseEvent* e) {
    // The window never closes itself. Closing is left to the form, which is told only while this
    // window is its current one.
    e->ignore();
    if (isCurrent()) form_.closedByUser(); // a close request queued for a window that has closed already is void
}

// ---------------------------------------------------------------------------------------------------------------

Canvas::Canvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    // The overlay starts hidden; only beginDrag shows it.
    overlay_ = new DragOverlay(this);
    overlay_->hide();
}

// The window opens at the design client size; the canvas can still grow beyond it.
QSize Canvas::sizeHint() const { return minimumSize(); }

// Timers and menus have no area, and lines and shapes take no clicks. When a visible button and a
// label both contain the point, the button is returned in the first pass.
Control* Canvas::elementAt(QPoint pos) const {
    // Windowed elements lie in front of graphical ones; within a layer the earlier element is in front.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : form_.controls()) {
            const Kind k = c->kind();
            if (k == Kind::Timer || k == Kind::Menu || k == Kind::Line || k == Kind::Shape) continue;
            // Pass 0 looks only at windowed elements and pass 1 at the rest; hidden elements are
            // skipped in both.
            if (isWindowed(k) != (pass == 0) || !c->visible()) continue;
            if (pixelRect(*c).contains(pos)) return c.get();
        }
    }
    return nullptr;
}

void Canvas::beginDrag(Control& source, QPoint posInCanvas) {
    const QRect r = pixelRect(source);
    // The grab offset keeps the outline where it was picked up. Grabbing 10 pixels into an element
    // leaves the outline's left edge at the pointer's x minus 10.
    drag_ = DragState{source.name(), posInCanvas - r.topLeft(), r};
    // The overlay is sized to the canvas as it is now and raised above every windowed element.
    overlay_->setGeometry(rect());
    overlay_->raise();
    overlay_->show();
    overlay_->update();
}

void Canvas::moveDrag(QPoint posInCanvas) {
    if (!drag_) return;
    // Only the outline moves; the element itself stays put during the drag.
    drag_->outline.moveTopLeft(posInCanvas - drag_->grabOffset);
    overlay_->update();
}

void Canvas::endDrag(QPoint posInCanvas) {
    if (!drag_) return;
    const QString source = drag_->source;
    // The drag state and the overlay are cleared first, so every early return below still ends the
    // drag. The source is looked up again by name.
    drag_.reset();
    overlay_->hide();
    if (!form_.isCurrentWindow(window())) return;
    if (!rect().contains(posInCanvas)) return; // released outside the window
    Control* target = elementAt(posInCanvas);
    if (!target || !target->takesClicks()) return;
    Control* src = form_.find(source);
    if (!src) return;
    form_.dispatchDrop(target->name(), *src);
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The form's back colour fills the whole canvas, including the area beyond the design size
    // when the window grows.
    p.fillRect(rect(), resolveColor(form_.design().backColor));
    const auto& controls = form_.controls();
    // Painting runs in reverse order, so the earliest element ends up on top, which matches the
    // front-to-back order elementAt uses.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = **it;
        // Windowed elements paint in their own widgets. paintedRect skips elements outside the
        // damaged region.
        if (isWindowed(c.kind()) || !c.visible() || !e->region().intersects(paintedRect(c))) continue;
        paintGraphical(p, c);
    }
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    // Cleared on every press, so an ignored press cannot leave an older name to match on release.
    pressed_.clear();
    if (!form_.isCurrentWindow(window())) return;
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    if (Control* c = elementAt(e->position().toPoint()); c && c->takesClicks()) pressed_ = c->name();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    // A Click needs the release over the same element the press found. Pressing one label and
    // releasing on another gives none.
    const QString pressed = std::exchange(pressed_, QString());
    if (pressed.isEmpty() || !form_.isCurrentWindow(window())) return;
    Control* c = elementAt(e->position().toPoint());
    if (c && c->takesClicks() && c->name() == pressed) form_.dispatch(pressed, Event::Click);
}

// ---------------------------------------------------------------------------------------------------------------

PictureBoxWidget::PictureBoxWidget(Control& control, Canvas* canvas)
    : QWidget(canvas), control_(control), canvas_(canvas) {
    // Mouse events stop here and do not reach the canvas, which would otherwise hit-test them
    // again.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus); // a windowed element: in the tab order, and a click gives it focus
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The back colour goes under everything; the picture is drawn unscaled from the top-left
    // corner inside the border.
    p.fillRect(rect(), resolveColor(control_.backColor()));
    const QRect inside = insideBorder(control_.design(), rect());
    if (const QImage* img = control_.picture().image()) {
        p.setClipRect(inside);
        p.drawImage(inside.topLeft(), *img);
        p.setClipping(false);
    }
    if (control_.design().hasBorder()) drawSunkenEdge(p, rect());
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* e) {
    // Cleared before the live check, so a press that is ignored leaves no button behind.
    pressedButton_ = Qt::NoButton;
    if (!control_.live()) return;
    pressedButton_ = e->button();
    if (e->button() == Qt::LeftButton && control_.design().dragMode == 1) {
        pressedButton_ = Qt::NoButton; // a draggable box starts a drag and gets no Click
        // The point is mapped into canvas coordinates, where the outline and the drop hit test
        // work.
        canvas_->beginDrag(control_, mapTo(canvas_, e->position().toPoint()));
    }
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* e) {
    if (canvas_->dragging()) canvas_->moveDrag(mapTo(canvas_, e->position().toPoint()));
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* e) {
    // A left release during a drag ends it through the canvas, and no Click follows.
    if (canvas_->dragging() && e->button() == Qt::LeftButton) {
        canvas_->endDrag(mapTo(canvas_, e->position().toPoint()));
        return;
    }
    const Qt::MouseButton pressed = std::exchange(pressedButton_, Qt::NoButton);
    // A Click needs the same left or right button for press and release, a live element and a
    // release inside the box.
    if (pressed != e->button() || (pressed != Qt::LeftButton && pressed != Qt::RightButton)) return;
    if (!control_.live()) return;
    if (rect().contains(e->position().toPoint())) control_.form().dispatch(control_.name(), Event::Click);
}

// ---------------------------------------------------------------------------------------------------------------

namespace {
// The face of a push button, a command button's or a graphical option button's: its back colour, its picture and
// its caption centred (one pixel down and to the right while it is down; the caption in the platform's disabled
// colour while it is disabled), the edges `drawEdges` draws around its rectangle, and the focus rectangle.
template <class Edges>
void paintPushFace(QPainter& p, const QAbstractButton& b, OleColor back, const QImage* picture, const QColor& caption,
                   bool down, Edges drawEdges) {
    const QRect r = b.rect();
    p.fillRect(r, resolveColor(back));
    const int shift = down ? 1 : 0;
    if (picture) {
        // The picture is centred: a 40-pixel-wide picture in a 60-pixel-wide button starts at x
        // 10, or 11 while the button is down. A larger picture is clipped two pixels inside the
        // edges.
        const QPoint at((r.width() - picture->width()) / 2 + shift, (r.height() - picture->height()) / 2 + shift);
        p.setClipRect(r.adjusted(2, 2, -2, -2));
        p.drawImage(at, *picture);
        p.setClipping(false);
    }
    if (!b.text().isEmpty()) {
        p.setFont(b.font());
        p.setPen(b.isEnabled() ? caption : b.palette().color(QPalette::Disabled, QPalette::ButtonText));
        p.drawText(r.adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b.text());
    }
    drawEdges(r);
    // The focus rectangle comes from the current style and sits four pixels inside the edges.
    if (b.hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(&b);
        opt.rect = r.adjusted(4, 4, -4, -4);
        b.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, &b);
    }
}
} // namespace

ButtonWidget::ButtonWidget(Control& control, QWidget* parent) : QPushButton(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFont(fontOf(control));
    setText(control.caption());
    Control* c = &control;
    // The slot holds a pointer to the element and dispatches only while the element is live.
    connect(this, &QPushButton::clicked, this, [c] {
        if (c->live()) c->form().dispatch(c->name(), Event::Click);
    });
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = isDown();
    // While the button is down, two plain rectangles replace the raised rings: shadow outside,
    // dark inside.
    const auto edges = [&](const QRect& r) {
        if (down) {
            p.setPen(palette().color(QPalette::Shadow));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(r.adjusted(1, 1, -2, -2));
        } else {
            drawRaisedEdge(p, r);
        }
    };
    paintPushFace(p, *this, control_.backColor(), control_.picture().image(), palette().color(QPalette::ButtonText),
                  down, edges);
}

// ---------------------------------------------------------------------------------------------------------------

TextBoxWidget::TextBoxWidget(Control& control, QWidget* parent) : QLineEdit(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFont(fontOf(control));
    // The horizontal alignment comes from the design; the text is always centred vertically.
    setAlignment(Qt::Alignment(textFlags(control.design().alignment)) | Qt::AlignVCenter);
    setFrame(control.design().hasBorder());
    Control* c = &control;
    // textEdited fires only on the user's edits, not when refresh calls setText, so the element's
    // text is not written back to itself.
    connect(this, &QLineEdit::textEdited, this, [c](const QString& t) { c->setText(t); });
    refresh();
}

void TextBoxWidget::refresh() {
    QPalette pal = palette();
    const QColor back = resolveColor(control_.backColor());
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Active, QPalette::Text, resolveColor(control_.foreColor()));
    pal.setColor(QPalette::Inactive, QPalette::Text, resolveColor(control_.foreColor()));
    // A disabled box keeps the platform's disabled look, grey text, in a grey dark enough to be read.
    pal.setColor(QPalette::Disabled, QPalette::Text,
                 readableDisabledText(QApplication::palette().color(QPalette::Disabled, QPalette::Text), back));
    setPalette(pal);
    // The text is set only when it differs, so the cursor and selection survive while the user
    // types.
    if (text() != control_.text()) setText(control_.text());
    setEnabled(control_.enabled());
}

// ---------------------------------------------------------------------------------------------------------------

OptionWidget::OptionWidget(Control& control, QWidget* parent) : QRadioButton(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    // Exclusivity is handled by the clicked slot across the whole form, not by Qt's grouping by
    // parent widget.
    setAutoExclusive(false);
    setAutoFillBackground(true);
    setFont(fontOf(control));
    Control* c = &control;
    connect(this, &QRadioButton::clicked, this, [this, c] {
        // wasChecked_ is recorded in nextCheckState, just before the click checks this option.
        if (wasChecked_ || !c->live()) return; // clicking the selected option changes nothing
        // One group per window, whatever frame the options lie over.
        for (const auto& other : c->form().controls())
            if (other.get() != c && other->kind() == Kind::OptionButton)
                if (auto* w = static_cast<OptionWidget*>(other->widget())) w->setChecked(false);
        c->form().dispatch(c->name(), Event::Click);
    });
    refresh();
}

void OptionWidget::refresh() {
    QPalette pal = palette();
    // The back colour is set both on the widget's background role and on Window.
    pal.setColor(backgroundRole(), resolveColor(control_.backColor())); // a button fills with its Button role
    pal.setColor(QPalette::Window, resolveColor(control_.backColor()));
    pal.setColor(QPalette::WindowText, resolveColor(control_.foreColor()));
    pal.setColor(QPalette::ButtonText, resolveColor(control_.foreColor()));
    setPalette(pal);
    setText(control_.caption());
}

// A click only ever checks the option and never unchecks it. It first records whether the option
// was already checked.
void OptionWidget::nextCheckState() {
    wasChecked_ = isChecked();
    setChecked(true);
}

// The whole widget rectangle takes the click, not just the indicator and its label.
bool OptionWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionWidget::paintEvent(QPaintEvent* e) {
    // Style 1 is the graphical option; any other value paints the standard radio button.
    if (control_.design().style != 1) {
        QRadioButton::paintEvent(e);
        return;
    }
    // Graphical style: a push button filled with the back colour, down while it is the selected option.
    QPainter p(this);
    // The face is down while the option is checked or held down. It draws no picture.
    const bool down = isChecked() || isDown();
    paintPushFace(p, *this, control_.backColor(), nullptr, resolveColor(control_.foreColor()), down,
                  [&](const QRect& r) { down ? drawSunkenEdge(p, r) : drawRaisedEdge(p, r); });
}

// ---------------------------------------------------------------------------------------------------------------

FrameWidget::FrameWidget(Control& control, QWidget* parent) : QGroupBox(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    // The frame fills with the Window colour that refresh sets.
    setAutoFillBackground(true);
    setFont(fontOf(control));
    refresh();
}

void FrameWidget::refresh() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, resolveColor(control_.backColor()));
    pal.setColor(QPalette::WindowText, resolveColor(control_.foreColor()));
    setPalette(pal);
    setTitle(control_.caption());
}

} // namespace ui
