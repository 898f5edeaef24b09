// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/ElementWidgets.h"

#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ui {

// The widget is a child of the canvas. WA_NoMousePropagation keeps its unhandled mouse events from
// reaching the canvas beneath it.
PictureBoxWidget::PictureBoxWidget(Control& control, Canvas* canvas)
    : QWidget(canvas), control_(control), canvas_(canvas) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus); // a windowed element: in the tab order, and a click gives it focus
}

// The whole box is filled with the back colour. The picture is drawn at its natural size, clipped
// inside the border, and then the sunken edge is drawn over it.
void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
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
    // The pending button is cleared first, so a press on an element that is not live leaves no
    // Click waiting for the release.
    pressedButton_ = Qt::NoButton;
    if (!control_.live()) return;
    pressedButton_ = e->button();
    if (e->button() == Qt::LeftButton && control_.design().dragMode == 1) {
        pressedButton_ = Qt::NoButton; // a draggable box starts a drag and gets no Click
        // The drag point is passed in canvas coordinates, which the canvas uses for every step of
        // the drag.
        canvas_->beginDrag(control_, mapTo(canvas_, e->position().toPoint()));
    }
}

// Moves are passed on only while the canvas is dragging.
void PictureBoxWidget::mouseMoveEvent(QMouseEvent* e) {
    if (canvas_->dragging()) canvas_->moveDrag(mapTo(canvas_, e->position().toPoint()));
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (canvas_->dragging() && e->button() == Qt::LeftButton) {
        canvas_->endDrag(mapTo(canvas_, e->position().toPoint()));
        return;
    }
    // A Click needs a press and release of the same button, left or right. The element must be
    // live at both, and the release must fall inside the box. Taking the value with exchange
    // clears it, so one press gives at most one Click.
    const Qt::MouseButton pressed = std::exchange(pressedButton_, Qt::NoButton);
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
        const QPoint at((r.width() - picture->width()) / 2 + shift, (r.height() - picture->height()) / 2 + shift);
        // The picture is clipped two pixels in from each side, the width of the edges drawn over
        // it afterwards.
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
    if (b.hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(&b);
        // The focus rectangle lies four pixels inside the edges, clear of both two-pixel rings.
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
    // The click is dispatched only while the control is live, so a click that arrives after the
    // window stops running is dropped.
    connect(this, &QPushButton::clicked, this, [c] {
        if (c->live()) c->form().dispatch(c->name(), Event::Click);
    });
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = isDown();
    // While the button is down, two flat dark frames are drawn instead of the raised edge.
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
    setAlignment(Qt::Alignment(textFlags(control.design().alignment)) | Qt::AlignVCenter);
    setFrame(control.design().hasBorder());
    Control* c = &control;
    // User edits go straight back to the control. textEdited is not emitted for setText, so
    // refresh does not feed its own text back.
    connect(this, &QLineEdit::textEdited, this, [c](const QString& t) { c->setText(t); });
    refresh();
}

// Call refresh after the control's colours, text or enabled state change. The text is set only
// when it differs, because setText would move the cursor to the end and clear the undo history
// while the user types.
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
    if (text() != control_.text()) setText(control_.text());
    setEnabled(control_.enabled());
}

// ---------------------------------------------------------------------------------------------------------------

OptionWidget::OptionWidget(Control& control, QWidget* parent) : QRadioButton(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    // Qt groups auto-exclusive buttons by parent widget. Here exclusivity is kept by hand across
    // the whole window, so options that lie over different frames still form one group.
    setAutoExclusive(false);
    setAutoFillBackground(true);
    setFont(fontOf(control));
    Control* c = &control;
    connect(this, &QRadioButton::clicked, this, [this, c] {
        // wasChecked_ is set in nextCheckState, which runs before clicked is emitted. It tells a
        // click on the option already selected apart from a new choice.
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
    pal.setColor(backgroundRole(), resolveColor(control_.backColor())); // a button fills with its Button role
    pal.setColor(QPalette::Window, resolveColor(control_.backColor()));
    pal.setColor(QPalette::WindowText, resolveColor(control_.foreColor()));
    pal.setColor(QPalette::ButtonText, resolveColor(control_.foreColor()));
    setPalette(pal);
    setText(control_.caption());
}

// A click never unchecks the option. The state before the click is recorded for the clicked
// handler.
void OptionWidget::nextCheckState() {
    wasChecked_ = isChecked();
    setChecked(true);
}

// The whole widget is the hit area, so a click anywhere on it counts, not only on the indicator
// and caption.
bool OptionWidget::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionWidget::paintEvent(QPaintEvent* e) {
    // Any style other than 1 keeps the platform's own radio button drawing.
    if (control_.design().style != 1) {
        QRadioButton::paintEvent(e);
        return;
    }
    // Graphical style: a push button filled with the back colour, down while it is the selected option.
    QPainter p(this);
    // The face shows as down both while the option is selected and while it is being pressed. Its
    // caption uses the element's fore colour rather than the platform's button text.
    const bool down = isChecked() || isDown();
    paintPushFace(p, *this, control_.backColor(), nullptr, resolveColor(control_.foreColor()), down,
                  [&](const QRect& r) { down ? drawSunkenEdge(p, r) : drawRaisedEdge(p, r); });
}

// ---------------------------------------------------------------------------------------------------------------

FrameWidget::FrameWidget(Control& control, QWidget* parent) : QGroupBox(parent), control_(control) {
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
    setFont(fontOf(control));
    refresh();
}

// The back and fore colours and the caption are re-read from the control, for use after any of
// them changes.
void FrameWidget::refresh() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, resolveColor(control_.backColor()));
    pal.setColor(QPalette::WindowText, resolveColor(control_.foreColor()));
    setPalette(pal);
    setTitle(control_.caption());
}

} // namespace ui
