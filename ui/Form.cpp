// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Form.h"

#include "ui/Clock.h"
#include "ui/DesignStore.h"
#include "ui/ElementPainting.h"
#include "ui/ElementWidgets.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

namespace {
// The memory closed windows freed goes back to the system: the allocator keeps freed memory for its own reuse, and a
// long session would otherwise hold as much as it ever had open. Memory given back has to be taken again, page by
// page, by the next window that needs it; so it is given back once no window has closed for a second, and only when
// the windows closed meanwhile freed a few megabytes or more (the most the heap held when a window had been built,
// less what it holds now).
#ifdef __GLIBC__
constexpr std::size_t kWorthGivingBack = 4 << 20;
constexpr int kQuietMs = 1000;
std::size_t heapInUse() { return mallinfo2().uordblks; }
std::size_t& heapPeak() {
    static std::size_t peak = 0;
    return peak;
}
#endif

void noteWindowBuilt() {
#ifdef __GLIBC__
    heapPeak() = std::max(heapPeak(), heapInUse());
#endif
}

void giveBackMemoryOfClosedWindows() {
#ifdef __GLIBC__
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return; // the program is ending
    static QPointer<QTimer> quiet;
    if (!quiet) {
        quiet = new QTimer(app);
        quiet->setSingleShot(true);
        quiet->setInterval(kQuietMs);
        QObject::connect(quiet, &QTimer::timeout, [] {
            const std::size_t now = heapInUse();
            if (heapPeak() > now + kWorthGivingBack) malloc_trim(0);
            heapPeak() = now;
        });
    }
    quiet->start();
#endif
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Control

Control::Control(Form& form, const ElementDesign& d)
    : form_(form), design_(d), visible_(d.visible), enabled_(d.enabled), caption_(d.caption), text_(d.text),
      backColor_(d.backColor), foreColor_(d.foreColor), fillColor_(d.fillColor), borderColor_(d.borderColor),
      shape_(d.shape), left_(d.left), top_(d.top), width_(d.width), height_(d.height), interval_(d.interval) {
    if (d.picture) picture_ = Picture::load(picturePath(form.name(), *d.picture), d.picture->size());
    if (d.kind == Kind::Line) { // a line's box, for redrawing
        left_ = std::min(d.x1, d.x2), top_ = std::min(d.y1, d.y2);
        width_ = std::abs(d.x2 - d.x1), height_ = std::abs(d.y2 - d.y1);
    }
    fitToPicture();
}

Control::~Control() {
    if (timer_) timer_->kill();
}

int Control::toUnit(int twips) const { return form_.pixelUnits() ? twipsToPixels(twips) : twips; }
int Control::fromUnit(int v) const { return form_.pixelUnits() ? pixelsToTwips(v) : v; }

int Control::left() const { return toUnit(left_); }
int Control::top() const { return toUnit(top_); }
int Control::width() const { return toUnit(width_); }
int Control::height() const { return toUnit(height_); }
void Control::setLeft(int v) { left_ = fromUnit(v), changed(); }
void Control::setTop(int v) { top_ = fromUnit(v), changed(); }
void Control::setWidth(int v) { width_ = fromUnit(v), changed(); }
void Control::setHeight(int v) { height_ = fromUnit(v), changed(); }
void Control::move(int l, int t) { left_ = fromUnit(l), top_ = fromUnit(t), changed(); }

void Control::setVisible(bool on) {
    visible_ = on;
    if (!on) stretched_.reset(); // scaled again when shown
    changed();
}
void Control::setEnabled(bool on) {
    const bool wasEnabled = std::exchange(enabled_, on);
    if (kind() == Kind::Timer && !(on && wasEnabled)) restartTimer();
    changed();
}
void Control::enableAfter(int firstTickMs) {
    enabled_ = true;
    if (kind() == Kind::Timer) restartTimer(firstTickMs);
    changed();
}
void Control::setPicture(const Picture& p) {
    const bool samePicture = p == picture_;
    const QRect box(left_, top_, width_, height_);
    picture_ = p;
    if (!samePicture) stretched_.reset();
    fitToPicture();
    if (samePicture && box == QRect(left_, top_, width_, height_)) return; // nothing to draw anew
    changed();
}
const QImage* Control::stretchedPicture(QSize size) const {
    if (!stretched_ || stretched_->size() != size) stretched_ = picture_.scaledTo(size);
    return stretched_.get();
}
void Control::setCaption(const QString& c) { caption_ = c, changed(); }
void Control::setText(const QString& t) {
    if (text_ == t) return;
    text_ = t;
    changed();
}
void Control::setBackColor(OleColor c) { backColor_ = c, changed(); }
void Control::setFillColor(OleColor c) { fillColor_ = c, changed(); }
void Control::setBorderColor(OleColor c) { borderColor_ = c, changed(); }
void Control::setShape(int s) { shape_ = s, changed(); }
void Control::setInterval(int ms) {
    interval_ = ms;
    if (kind() == Kind::Timer) restartTimer();
}

void Control::restartTimer(int firstMs) {
    if (timer_) timer_->configure(enabled_, interval_, firstMs);
}

void Control::fitToPicture() {
    const bool fits = (kind() == Kind::Image && !design_.stretch) || (kind() == Kind::PictureBox && design_.autoSize);
    if (!fits || picture_.isEmpty()) return;
    const int border = design_.hasBorder() ? 2 * kBorderPixels : 0;
    width_ = pixelsToTwips(picture_.size().width() + border);
    height_ = pixelsToTwips(picture_.size().height() + border);
}

bool Control::live() const { return owner_ && form_.isCurrentWindow(owner_); }

bool Control::takesClicks() const {
    switch (kind()) {
    case Kind::Timer:
    case Kind::Line:
    case Kind::Shape:
    case Kind::Menu: return false;
    default: return visible_ && enabled_;
    }
}

void Control::changed() {
    if (action_) {
        action_->setText(caption_);
        action_->setEnabled(enabled_);
        action_->setVisible(visible_);
        return;
    }
    if (widget_) {
        widget_->setGeometry(pixelRect(*this));
        widget_->setVisible(visible_);
        switch (kind()) {
        case Kind::CommandButton: {
            auto* b = static_cast<ButtonWidget*>(widget_);
            if (b->text() != caption_) b->setText(caption_);
            b->setEnabled(enabled_);
            break;
        }
        case Kind::TextBox: static_cast<TextBoxWidget*>(widget_)->refresh(); break;
        case Kind::OptionButton:
            static_cast<OptionWidget*>(widget_)->refresh();
            widget_->setEnabled(enabled_);
            break;
        case Kind::Frame:
            static_cast<FrameWidget*>(widget_)->refresh();
            widget_->setEnabled(enabled_);
            break;
        default: widget_->setEnabled(enabled_); break;
        }
        widget_->update();
        return;
    }
    if (kind() == Kind::Timer || !owner_) return;
    // A graphical element is drawn by the client area: where it was and where it is now are drawn anew.
    const QRect now = paintedRect(*this);
    Canvas* canvas = owner_->canvas();
    canvas->update(drawn_);
    canvas->update(now);
    drawn_ = now;
}

// ---------------------------------------------------------------------------------------------------------------
// Form

Form::Form(QString name) : name_(std::move(name)) {}

Form::~Form() { destroyWindow(); }

const WindowDesign& Form::design() const { return designOf(name_); }

void Form::load() {
    if (window_) return; // also while the window is being built: element uses then find it loaded
    const WindowDesign& d = design();
    window_ = new FormWindow(*this, d);
    if (d.icon) {
        const Picture icon = Picture::load(picturePath(name_, *d.icon), d.icon->size());
        if (const QImage* img = icon.image()) window_->setWindowIcon(QIcon(QPixmap::fromImage(*img)));
    }
    Canvas* canvas = window_->canvas();
    for (const ElementDesign& ed : d.elements) {
        controls_.push_back(std::make_unique<Control>(*this, ed));
        controls_.back()->owner_ = window_;
        controls_.back()->drawn_ = paintedRect(*controls_.back());
        byName_[ed.name.toLower()] = controls_.back().get();
    }
    // Windowed elements: the one listed first lies in front, so they are created back to front.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& c = **it;
        switch (c.kind()) {
        case Kind::PictureBox: c.widget_ = new PictureBoxWidget(c, canvas); break;
        case Kind::CommandButton: c.widget_ = new ButtonWidget(c, canvas); break;
        case Kind::TextBox: c.widget_ = new TextBoxWidget(c, canvas); break;
        case Kind::OptionButton: c.widget_ = new OptionWidget(c, canvas); break;
        case Kind::Frame: c.widget_ = new FrameWidget(c, canvas); break;
        case Kind::Timer: {
            const QString timerName = c.name();
            c.timer_ = new TimerCore([this, timerName] { dispatch(timerName, Event::Timer); }, window_);
            break;
        }
        default: break;
        }
        if (c.widget_) c.changed();
    }
    // Keyboard focus follows TabIndex, through every windowed element (picture boxes too).
    const std::vector<Control*> tabbed = tabOrder();
    for (size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1]->widget_, tabbed[i]->widget_);
    window_->buildMenus();
    window_->adjustSize();
    // Timers enabled in the design count from now; none can tick before the running handler returns.
    for (const auto& c : controls_)
        if (c->timer_) c->restartTimer();
    Form_Load();
    noteWindowBuilt();
}

void Form::destroyWindow() {
    if (!window_) return;
    for (const auto& c : controls_)
        if (c->timer_) c->timer_->kill();
    FormWindow* w = window_;
    window_ = nullptr;
    byName_.clear();
    // The widgets are deleted later (the window may be closing from inside one of its own handlers, and input
    // for it may still wait in the queue); the elements they draw go with them, never before.
    w->retire(std::move(controls_));
    controls_.clear();
    w->hide();
    w->deleteLater();
    giveBackMemoryOfClosedWindows();
}

void Form::Show() {
    load();
    if (!window_) return;
    if (!window_->isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred on the screen; a window larger than the screen starts at its top or left edge instead, so
            // that its title bar and its top-left corner, where the menu bar is, can be reached.
            const QRect avail = screen->availableGeometry();
            const QSize size = window_->sizeHint().expandedTo(window_->minimumSizeHint());
            const QPoint centred = avail.center() - QPoint(size.width() / 2, size.height() / 2);
            window_->move(std::max(centred.x(), avail.left()), std::max(centred.y(), avail.top()));
        }
        window_->show();
        focusFirstInTabOrder();
    }
    window_->raise();
    window_->activateWindow();
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> tabbed;
    for (const auto& c : controls_)
        if (c->widget_) tabbed.push_back(c.get());
    // Elements the design gives no TabIndex follow the numbered ones, in design order.
    const auto key = [](const Control* c) {
        const int i = c->design().tabIndex;
        return i < 0 ? std::numeric_limits<int>::max() : i;
    };
    std::stable_sort(tabbed.begin(), tabbed.end(), [&](Control* a, Control* b) { return key(a) < key(b); });
    return tabbed;
}

void Form::focusFirstInTabOrder() {
    for (Control* c : tabOrder()) {
        QWidget* w = c->widget_;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::setCaption(const QString& caption) {
    load();
    if (window_) window_->setWindowTitle(caption);
}

QString Form::caption() {
    load();
    return window_ ? window_->windowTitle() : QString();
}

int Form::ScaleHeight() {
    const int twips = design().clientHeight;
    return pixelUnits() ? twipsToPixels(twips) : twips;
}

FormWindow* Form::hWnd() {
    load();
    return window_;
}

bool Form::isShown() const { return window_ && window_->isVisible(); }

void Form::UnloadMe() {
    if (!window_) return;
    destroyWindow();
    Forms::instance().windowClosed();
}

void Form::closedByUser() { UnloadMe(); }

Control& Form::el(const QString& name) {
    load();
    auto it = byName_.find(name.toLower());
    if (it == byName_.end()) throw DesignError(("window " + name_ + " has no element " + name).toStdString());
    return *it->second;
}

Control* Form::find(const QString& name) const {
    auto it = byName_.find(name.toLower());
    return it == byName_.end() ? nullptr : it->second;
}

void Form::on(const QString& element, Event event, Handler handler) {
    handlers_[{element.toLower(), event}] = std::move(handler);
}

void Form::onDrop(const QString& element, DropHandler handler) {
    dropHandlers_[element.toLower()] = std::move(handler);
}

bool Form::hasHandler(const QString& element, Event event) const {
    if (event == Event::DragDrop) return dropHandlers_.count(element.toLower()) > 0;
    return handlers_.count({element.toLower(), event}) > 0;
}

std::vector<std::pair<QString, Event>> Form::bindings() const {
    std::vector<std::pair<QString, Event>> out;
    for (const auto& [key, h] : handlers_) out.push_back(key);
    for (const auto& [key, h] : dropHandlers_) out.emplace_back(key, Event::DragDrop);
    return out;
}

namespace {
std::function<void(const QString&)>& handlerErrorHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// Runs one handler; a failure stops that handler only.
template <class F> void guarded(const QString& what, F&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        const QString message = what + QStringLiteral(": ") + QString::fromUtf8(e.what());
        if (const auto& hook = handlerErrorHook())
            hook(message);
        else
            qWarning("%s", qPrintable(message));
    }
}
} // namespace

void setHandlerErrorHook(std::function<void(const QString&)> hook) { handlerErrorHook() = std::move(hook); }

void Form::dispatch(const QString& element, Event event) {
    auto it = handlers_.find({element.toLower(), event});
    if (it == handlers_.end()) return;
    Handler h = it->second; // the handler may close this window; keep it alive while it runs
    guarded(name_ + '.' + element, h);
}

void Form::dispatchDrop(const QString& target, Control& source) {
    auto it = dropHandlers_.find(target.toLower());
    if (it == dropHandlers_.end()) return;
    DropHandler h = it->second;
    guarded(name_ + '.' + target + QStringLiteral(" drop"), [&] { h(source); });
}

bool Form::isCurrentWindow(const QWidget* window) const { return window && window == window_; }

// ---------------------------------------------------------------------------------------------------------------
// Forms

Forms& Forms::instance() {
    static Forms forms;
    return forms;
}

void Forms::add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

void Forms::addEngine(const EngineDeclaration& declaration, EngineFactory make) {
    declareEngine(declaration);
    for (const QString& window : designsOfEngine(declaration.name))
        add(window, [make, window] { return make(window); });
}

bool Forms::known(const QString& name) const { return factories_.count(name) > 0; }

QStringList Forms::names() const {
    QStringList out;
    for (const auto& [name, f] : factories_) out << name;
    return out;
}

Form& Forms::byName(const QString& name) {
    auto it = instances_.find(name);
    if (it != instances_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw DesignError(("no window named " + name).toStdString());
    return *instances_.emplace(name, f->second()).first->second;
}

std::vector<Form*> Forms::loaded() const {
    std::vector<Form*> out;
    for (const auto& [name, form] : instances_)
        if (form->isLoaded()) out.push_back(form.get());
    return out;
}

void Forms::quit() {
    if (quit_)
        quit_();
    else
        QCoreApplication::exit(0);
}

void Forms::End() {
    unloadAll();
    quit();
}

void Forms::unloadAll() {
    for (Form* f : loaded()) f->destroyWindow();
}

void Forms::windowClosed() {
    for (Form* f : loaded())
        if (f->isShown()) return;
    // A window loaded and never shown (its handler failed between loading and showing it) goes now too: the
    // registry outlives the application, and no window may.
    End();
}

void Forms::reset() {
    unloadAll();
    instances_.clear();
}

void flushScreen() {
    // Every window with something to draw has asked for an update, and those requests wait in the queue: delivering
    // them alone draws what changed, in whichever window changed it, and leaves input and timers queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace ui
