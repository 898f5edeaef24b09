// SPDX-License-Identifier: GPL-2.0-or-later
// The window model: a window is its design, its load routine, its handlers and its own variables. Every window
// exists once; it is loaded on first use, shown, restarted by calling its load routine, and closed from inside.
#pragma once

#include "ui/Design.h"
#include "ui/EngineDeclaration.h"
#include "ui/Picture.h"

#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;
class QAction;

namespace ui {

class Form;
class FormWindow;
class TimerCore;

enum class Event { Click, Timer, DragDrop };

// One element of a loaded window. It lives until its window closes; handlers look elements up by name each time
// (Form::el) and never keep one across events.
class Control {
public:
    Control(Form& form, const ElementDesign& design);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const ElementDesign& design() const { return design_; }
    const QString& name() const { return design_.name; }
    Kind kind() const { return design_.kind; }

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    // A timer that runs already keeps running as it was when enabled again: same phase, a due tick still due.
    void setEnabled(bool on);
    // Timers: enabled, the first tick `firstTickMs` from now rather than one Interval, then one every Interval.
    void enableAfter(int firstTickMs);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // The picture as a stretched image shows it at `size` (its place less any border): scaled once, and held while
    // the element shows it, so that every part of the element is drawn from the same pixels.
    const QImage* stretchedPicture(QSize size) const;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QString& text() const { return text_; }
    void setText(const QString& text);

    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor c);
    OleColor foreColor() const { return foreColor_; }
    OleColor fillColor() const { return fillColor_; }
    void setFillColor(OleColor c);
    OleColor borderColor() const { return borderColor_; }
    void setBorderColor(OleColor c);
    int shape() const { return shape_; }
    void setShape(int shape);

    // Geometry in the window's unit (twips, or pixels in a pixel window).
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top);

    int interval() const { return interval_; }
    void setInterval(int ms);

    // Geometry in twips, as drawn and hit-tested.
    int leftTwips() const { return left_; }
    int topTwips() const { return top_; }
    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }

    bool takesClicks() const; // visible, enabled, and of a kind that can be clicked or dropped on
    // False once the window this element belongs to has closed (the element is kept until its widget is gone,
    // but input that reaches it afterwards is dropped).
    bool live() const;
    QWidget* widget() const { return widget_; }
    QAction* action() const { return action_; }

private:
    friend class Form;
    friend class FormWindow;
    void changed(); // redraw after a property change
    // An image without Stretch, and a picture box with AutoSize, take their picture's size and their border.
    void fitToPicture();
    int toUnit(int twips) const;
    int fromUnit(int v) const;
    void restartTimer(int firstMs = -1);

    Form& form_;
    const ElementDesign& design_;
    FormWindow* owner_ = nullptr; // the native window this element was built for
    bool visible_;
    bool enabled_;
    Picture picture_;
    QString caption_;
    QString text_;
    OleColor backColor_, foreColor_, fillColor_, borderColor_;
    int shape_;
    int left_, top_, width_, height_;
    int interval_;
    QWidget* widget_ = nullptr;  // windowed kinds
    QAction* action_ = nullptr;  // menu items
    TimerCore* timer_ = nullptr; // timers
    QRect drawn_;                // graphical kinds: the client-area pixels their drawing last covered
    mutable std::shared_ptr<const QImage> stretched_; // stretched images: the copy of the picture they draw
};

class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    const WindowDesign& design() const;

    // --- operations on the window (any window's code may use them) ---
    void Show();
    void setCaption(const QString& caption);
    QString caption();
    int ScaleHeight();
    FormWindow* hWnd(); // the native window; loads the window

    // --- used by the window's own handlers and load routine ---
    void UnloadMe();                  // close this window; the last step of a handler
    Control& el(const QString& name); // loads the window if needed
    virtual void Form_Load() {}       // the load routine; handlers may call it again as an ordinary routine

    bool isLoaded() const { return window_ != nullptr; }
    bool isShown() const;
    bool pixelUnits() const { return design().pixelUnits; }

    // Handlers: element name + event. A DragDrop handler receives the dragged element.
    using Handler = std::function<void()>;
    using DropHandler = std::function<void(Control& source)>;
    void on(const QString& element, Event event, Handler handler);
    void onDrop(const QString& element, DropHandler handler);
    // What the window binds, for the tests and the design checks (only the window knows its handlers).
    bool hasHandler(const QString& element, Event event) const;
    std::vector<std::pair<QString, Event>> bindings() const;

    // Called by the runtime when an event reaches an element.
    void dispatch(const QString& element, Event event);
    void dispatchDrop(const QString& target, Control& source);
    // True while `window` is this form's open native window. Input that reaches a window after it closed (queued
    // while a sound played, say) belongs to no open window and is dropped.
    bool isCurrentWindow(const QWidget* window) const;

    // The elements of the loaded window, in design order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const QString& name) const; // nullptr when not loaded or unknown

    void closedByUser(); // the title-bar close box

private:
    friend class Forms;
    void load();
    void destroyWindow();
    std::vector<Control*> tabOrder() const; // the windowed elements by TabIndex
    void focusFirstInTabOrder();            // a window that is shown starts there

    QString name_;
    FormWindow* window_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<QString, Control*> byName_; // lower-case names
    std::map<std::pair<QString, Event>, Handler> handlers_;
    std::map<QString, DropHandler> dropHandlers_;
};

// The single instance of every window, created at first reference and kept for the whole run.
class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    static Forms& instance();

    void add(const QString& name, Factory factory); // register a window kind
    // Registers an engine: declares the level fields its designs may give, and registers every design of the
    // program that names it, each window made by `make(windowName)`.
    using EngineFactory = std::function<std::unique_ptr<Form>(const QString& window)>;
    void addEngine(const EngineDeclaration& declaration, EngineFactory make);
    // The windows registered, for the tests and the design checks (only the registry knows them).
    bool known(const QString& name) const;
    QStringList names() const;
    Form& byName(const QString& name);
    template <class T> T& get(const QString& name) { return static_cast<T&>(byName(name)); }

    // End: every window disappears at once, no further handler runs, the program ends.
    void End();
    // Every loaded window destroyed, shown or hidden (its widgets deleted once control returns to the event loop, or
    // by a flush of deferred deletes); the program ends only if something else ends it.
    void unloadAll();
    // Called when a window closes; when no shown window is left, ends the program as End does.
    void windowClosed();
    // What ending the program does; tests replace it.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    std::vector<Form*> loaded() const;

    // Forget every window instance, so that each test starts from none (tests only; only the registry holds them).
    void reset();

private:
    void quit();

    std::map<QString, Factory> factories_;
    std::map<QString, std::unique_ptr<Form>> instances_;
    std::function<void()> quit_;
};

// Draws now what has changed in the shown windows since they were last drawn, without taking input or timer ticks
// from the queue.
void flushScreen();

// What happens when a handler fails (an element name its window lacks, say): the handler stops there and the
// hook gets the message. By default the message goes to stderr and the program goes on; tests record it.
void setHandlerErrorHook(std::function<void(const QString&)> hook);

} // namespace ui
