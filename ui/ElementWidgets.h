// SPDX-License-Identifier: GPL-2.0-or-later
// The windowed elements: the widgets of picture boxes, command buttons, text boxes, option buttons and frames.
#pragma once

#include "ui/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace ui {

// Declared only so that a picture box can hold a pointer to the canvas that Form::load passes it.
class Canvas;

// Form::load passes the window's canvas both as this widget's parent and as its canvas.
// Control::changed then sets its geometry, visibility and enabled state, and asks it to repaint.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(Control& control, Canvas* canvas);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Form::destroyWindow hands the elements to the window, which keeps them until the widgets are
    // deleted, so this reference stays valid while the widget lives.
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
    // Control::changed calls refresh after each change to the element. The button widget has no
    // refresh because changed sets its caption and enabled state directly.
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

} // namespace ui
