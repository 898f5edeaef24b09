// SPDX-License-Identifier: GPL-2.0-or-later
// The native side of a loaded window: the top-level window, its client area (which draws the graphical elements
// and routes their clicks), the windowed elements, and the hand-written automatic drag.
#pragma once

#include "ui/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QMenu;

namespace ui {

class Canvas;

class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, const WindowDesign& design);
    ~FormWindow() override;
    Form& form() const { return form_; }
    // The window has closed: it keeps the elements its widgets show until it is deleted itself.
    void retire(std::vector<std::unique_ptr<Control>> controls);
    bool isCurrent() const { return form_.isCurrentWindow(this); }
    Canvas* canvas() const { return canvas_; }
    // Builds the menu bar from the window's menu elements (only windows that have them get a bar).
    void buildMenus();
    QList<QMenu*> menus() const; // every drop-down menu, at every level

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Form& form_;
    Canvas* canvas_;
    std::vector<std::unique_ptr<Control>> retired_;
};

// Where a drag stands: the element being dragged and the outline's place.
struct DragState {
    QString source;    // element name
    QPoint grabOffset; // pointer position inside the element when the drag began
    QRect outline;     // in client-area pixels
};

class Canvas : public QWidget {
public:
    Canvas(Form& form, QWidget* parent);

    QSize sizeHint() const override; // the design's client size

    // The front-most visible element under a client-area point, skipping lines and shapes (they never take
    // clicks or drops); nullptr over the bare background.
    Control* elementAt(QPoint pos) const;

    void beginDrag(Control& source, QPoint posInCanvas);
    void moveDrag(QPoint posInCanvas);
    void endDrag(QPoint posInCanvas);
    bool dragging() const { return drag_.has_value(); }
    const DragState* drag() const { return drag_ ? &*drag_ : nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Form& form_;
    QWidget* overlay_;
    std::optional<DragState> drag_;
    QString pressed_; // graphical element under the last press
};

class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(Control& control, Canvas* canvas);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Control& control_;
    Canvas* canvas_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Control& control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Control& control_;
};

class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(Control& control, QWidget* parent);
    void refresh();

private:
    Control& control_;
};

class OptionWidget : public QRadioButton {
public:
    OptionWidget(Control& control, QWidget* parent);
    void refresh();

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override; // the whole rectangle takes the click

private:
    Control& control_;
    bool wasChecked_ = false;
};

class FrameWidget : public QGroupBox {
public:
    FrameWidget(Control& control, QWidget* parent);
    void refresh();

private:
    Control& control_;
};

// Drawing of the graphical kinds on the client area, and the 3D edges shared with the windowed ones.
void paintGraphical(QPainter& p, const Control& c);
void drawSunkenEdge(QPainter& p, const QRect& r);
void drawRaisedEdge(QPainter& p, const QRect& r);
// The sunken edge of an element that has a border (ElementDesign::hasBorder) is this many pixels wide.
constexpr int kBorderPixels = 2;
// The part of `r`, an element's rectangle, that lies inside its border: all of it when the element has none.
QRect insideBorder(const ElementDesign& d, const QRect& r);
QRect pixelRect(const Control& c);
// The client-area pixels that drawing a graphical element may touch.
QRect paintedRect(const Control& c);

} // namespace ui
