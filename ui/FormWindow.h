// SPDX-License-Identifier: GPL-2.0-or-later
// The native side of a loaded window: the top-level window with its menu bar, and its client area, which draws the
// graphical elements, routes their clicks and carries the hand-written automatic drag.
#pragma once

#include "ui/Form.h"

#include <QMainWindow>
#include <QWidget>
#include <optional>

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

} // namespace ui
