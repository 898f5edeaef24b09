// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/FormWindow.h"

#include "ui/ElementPainting.h"
#include "ui/Units.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <map>

namespace ui {

namespace {

// The outline that follows the pointer during a drag; it lies over everything and takes no input.
class DragOverlay : public QWidget {
public:
    explicit DragOverlay(Canvas* canvas) : QWidget(canvas), canvas_(canvas) {
        // Presses and releases pass through the overlay to the canvas beneath, so the drag's
        // release still reaches Canvas::mouseReleaseEvent; with no system background, only the
        // outline covers the elements.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const DragState* d = canvas_->drag();
        if (!d) return;
        QPainter p(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A black dotted rectangle and a white one a pixel inside it keep the outline visible on
        // light and dark backgrounds. The -1 fits a one-pixel pen inside the rectangle: a 100×40
        // outline is drawn as a 99×39 rectangle covering pixels 0..99 by 0..39.
        p.drawRect(d->outline.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(d->outline.adjusted(1, 1, -2, -2));
    }

private:
    Canvas* canvas_;
};

} // namespace

FormWindow::FormWindow(Form& form, const WindowDesign& design) : form_(form) {
    // CustomizeWindowHint means only the hints listed here appear: title, system menu and close
    // box, plus minimise and maximise only when the design asks for them.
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
    retired_.clear();
}

// A later call replaces, and so frees, any elements retired before.
void FormWindow::retire(std::vector<std::unique_ptr<Control>> controls) { retired_ = std::move(controls); }

void FormWindow::buildMenus() {
    std::map<QString, QMenu*> menuOf; // lower-case element name -> its drop-down
    // Returning before menuBar() keeps menu-less windows without a bar, which colourMenus and
    // GetMenu rely on.
    if (std::none_of(form_.controls().begin(), form_.controls().end(),
                     [](const auto& c) { return c->kind() == Kind::Menu; }))
        return;
    // Menu elements named as some element's parent become drop-downs; all others become plain
    // actions or separators.
    std::map<QString, bool> hasChildren;
    for (const auto& c : form_.controls())
        if (c->kind() == Kind::Menu && !c->design().parent.isEmpty()) hasChildren[c->design().parent.toLower()] = true;
    QMenuBar* bar = menuBar();
    for (const auto& c : form_.controls()) {
        if (c->kind() != Kind::Menu) continue;
        const QString key = c->name().toLower();
        const QString parentKey = c->design().parent.toLower();
        // A parent must come earlier in design order. If it has not been seen yet, operator[]
        // yields nullptr and the item goes on the bar itself.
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
            // The handler captures the window and the element's name, not the Control. A trigger
            // that arrives after this window closed fails isCurrent and is dropped.
            QObject::connect(action, &QAction::triggered, action, [w, name] {
                if (w->isCurrent()) w->form().dispatch(name, Event::Click);
            });
        }
        action->setEnabled(c->enabled());
        action->setVisible(c->visible());
        c->action_ = action;
    }
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // Qt never closes the window itself; closedByUser decides what closing does.
    e->ignore();
    if (isCurrent()) form_.closedByUser(); // a close request queued for a window that has closed already is void
}

// ---------------------------------------------------------------------------------------------------------------

Canvas::Canvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    overlay_ = new DragOverlay(this);
    overlay_->hide();
}

// The design's client size, kept as the minimum, is what the window opens at.
QSize Canvas::sizeHint() const { return minimumSize(); }

Control* Canvas::elementAt(QPoint pos) const {
    // Windowed elements lie in front of graphical ones; within a layer the earlier element is in front.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : form_.controls()) {
            const Kind k = c->kind();
            // Timers and menus have no place on the canvas, and lines and shapes never take clicks
            // or drops.
            if (k == Kind::Timer || k == Kind::Menu || k == Kind::Line || k == Kind::Shape) continue;
            if (isWindowed(k) != (pass == 0) || !c->visible()) continue;
            if (pixelRect(*c).contains(pos)) return c.get();
        }
    }
    return nullptr;
}

void Canvas::beginDrag(Control& source, QPoint posInCanvas) {
    const QRect r = pixelRect(source);
    // grabOffset keeps the pointer at the same spot in the outline. For an element at (50,20)
    // grabbed at (60,25), the offset is (10,5), and the pointer at (200,100) puts the outline at
    // (190,95).
    drag_ = DragState{source.name(), posInCanvas - r.topLeft(), r};
    overlay_->setGeometry(rect());
    overlay_->raise();
    overlay_->show();
    overlay_->update();
}

void Canvas::moveDrag(QPoint posInCanvas) {
    if (!drag_) return;
    drag_->outline.moveTopLeft(posInCanvas - drag_->grabOffset);
    overlay_->update();
}

void Canvas::endDrag(QPoint posInCanvas) {
    if (!drag_) return;
    // Copied before reset(), which destroys the DragState holding the name.
    const QString source = drag_->source;
    drag_.reset();
    overlay_->hide();
    // The drag is cleared and the overlay hidden even when the window has closed meanwhile; only
    // the drop is skipped.
    if (!form_.isCurrentWindow(window())) return;
    if (!rect().contains(posInCanvas)) return; // released outside the window
    Control* target = elementAt(posInCanvas);
    if (!target || !target->takesClicks()) return;
    // The source is looked up again by name and may be gone by now.
    Control* src = form_.find(source);
    if (!src) return;
    form_.dispatchDrop(target->name(), *src);
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(rect(), resolveColor(form_.design().backColor));
    const auto& controls = form_.controls();
    // Painting runs back to front, so earlier elements end on top, as elementAt treats them.
    // Elements outside the damaged region are skipped.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = **it;
        if (isWindowed(c.kind()) || !c.visible() || !e->region().intersects(paintedRect(c))) continue;
        paintGraphical(p, c);
    }
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    // Cleared on every press, so a press that starts no click leaves no name behind for the next
    // release.
    pressed_.clear();
    if (!form_.isCurrentWindow(window())) return;
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    if (Control* c = elementAt(e->position().toPoint()); c && c->takesClicks()) pressed_ = c->name();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs press and release on the same element: a press on A and a release on B
    // dispatches nothing.
    const QString pressed = std::exchange(pressed_, QString());
    if (pressed.isEmpty() || !form_.isCurrentWindow(window())) return;
    Control* c = elementAt(e->position().toPoint());
    if (c && c->takesClicks() && c->name() == pressed) form_.dispatch(pressed, Event::Click);
}

} // namespace ui
