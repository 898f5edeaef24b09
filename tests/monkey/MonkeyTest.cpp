// SPDX-License-Identifier: GPL-2.0-or-later
// A child at the mouse, at random: the real program's windows driven by seeded random input through the window
// system's own queue. Clicks on elements and on bare places, bursts of clicks, drags onto elements and out of the
// window, menu choices, close requests, keys, time passing, and input made while a sound plays (queued, handled
// when the sound has ended). The run fails on a crash, on a handler that fails, or on a program that stops
// answering.
//
// The run depends on its seed alone, never on how fast the machine is: time is the test's clock, which moves only
// when an action lets time pass or a sound plays (for the sound's length), and input carries its time on that clock
// (two clicks are a double click by it). It ends with a digest of its record (each action, the windows shown after
// it and the sounds heard): the same seed gives the same digest, however busy the machine.
//
//   VOSTREMI_MONKEY_ACTIONS  how many actions (default 3000)
//   VOSTREMI_MONKEY_SEED     the seed (default 1); a failure names the seed and the action
//   VOSTREMI_MONKEY_TRACE    a file to write the run's record to, an action a line
#include "sound/WavHeader.h"
#include "tests/support/ProgramFixture.h"
#include "ui/Clock.h"
#include "ui/ElementPainting.h"
#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QShortcutEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

using namespace testing_support;
using Async = QWindowSystemInterface::AsynchronousDelivery;

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// Aborts the run, naming the action under way, when the program stops answering for `limit`.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void beat(std::string action) {
        {
            std::lock_guard lock(mutex_);
            action_ = std::move(action);
        }
        ++beats_;
    }

private:
    void watch() {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = beats_;
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > limit_) {
                std::lock_guard lock(mutex_);
                std::fprintf(stderr, "the program stopped answering during: %s\n", action_.c_str());
                std::abort();
            }
        }
    }
    std::chrono::seconds limit_;
    std::atomic<long> beats_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string action_;
    std::thread thread_;
};

// A button's access key (Alt and its underlined letter) presses the button, which clicks a moment later; Qt times that
// moment on the machine's clock (QAbstractButton::animateClick), so whether the click came before the next action or
// the window closed first would depend on the machine's speed. Here the moment is a window timer's, on the test's
// clock: the button is pressed at once and clicked 100 ms later, if it is still there and enabled.
class AccessKeysOnTheTestsClock : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        auto* button = qobject_cast<QAbstractButton*>(target);
        if (e->type() != QEvent::Shortcut || !button || static_cast<QShortcutEvent*>(e)->isAmbiguous()) return false;
        const QString animating = QStringLiteral("accessKeyClick");
        if (!button->isEnabled() || button->findChild<QObject*>(animating, Qt::FindDirectChildrenOnly)) return true;
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) button->setFocus();
        button->setDown(true);
        // The timer is the button's child: it goes with the button, and while it runs the button is animating.
        auto self = std::make_shared<ui::TimerCore*>();
        auto* timer = new ui::TimerCore(
            [self, button] {
                (*self)->configure(false, 0);
                (*self)->deleteLater();
                button->setDown(false);
                button->click();
            },
            button);
        *self = timer;
        timer->setObjectName(animating);
        timer->configure(true, 100);
        return true;
    }
};

// Every sound call reaches the player (the fixture gives the program every sound), and input can wait on it.
class Monkey : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        qApp->installEventFilter(&accessKeys);
        ui::setHandlerErrorHook([this](const QString& message) { errors << message; });
        sound.during = [this](const QString& name) {
            whileASoundPlays();
            clock.advance(lengthOf(name));
        };
    }
    void TearDown() override {
        sound.during = nullptr;
        ui::setHandlerErrorHook(nullptr);
        ProgramTest::TearDown();
        qApp->removeEventFilter(&accessKeys);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    std::vector<ui::Form*> shownWindows() {
        std::vector<ui::Form*> out;
        for (ui::Form* f : forms().loaded())
            if (f->isShown()) out.push_back(f);
        return out;
    }

    // A point of the client area, in window coordinates: on a random element (visible or not), or anywhere.
    QPoint somewhere(ui::Form& f) {
        ui::FormWindow* w = f.hWnd();
        std::vector<ui::Control*> placed;
        for (const auto& c : f.controls())
            if (c->kind() != ui::Kind::Timer && c->kind() != ui::Kind::Menu) placed.push_back(c.get());
        QPoint at;
        if (!placed.empty() && chance(0.8)) {
            const QRect r = ui::pixelRect(*placed[pick(int(placed.size()))]);
            at = r.topLeft() + QPoint(pick(std::max(1, r.width())), pick(std::max(1, r.height())));
        } else {
            const QSize s = w->canvas()->size();
            at = QPoint(pick(s.width()), pick(s.height()));
        }
        return inWindow(f, at);
    }

    // The time of the next input event on the test's clock: events of one action follow each other a millisecond apart.
    ulong inputTime() {
        lastInput = std::max<ulong>(lastInput + 1, ulong(clock.now()));
        return lastInput;
    }

    // A sound's length in milliseconds, from its file in the program's Sonido folder.
    int lengthOf(const QString& name) {
        auto [it, added] = lengths.try_emplace(name, 0);
        if (!added) return it->second;
        const QByteArray path = QFile::encodeName(qEnvironmentVariable("VOSTREMI_SOURCE_DIR") + "/Sonido/" + name);
        if (SDL_RWops* rw = SDL_RWFromFile(path.constData(), "rb")) {
            if (const auto shape = sound::readWavShape(rw); shape && shape->rate > 0)
                it->second = int(shape->frames() * 1000 / std::uint64_t(shape->rate));
            SDL_RWclose(rw);
        }
        return it->second;
    }

    void mouse(QWindow* handle, QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type) {
        QWindowSystemInterface::handleMouseEvent<Async>(handle, inputTime(), QPointF(at),
                                                        QPointF(handle->mapToGlobal(at)), buttons, button, type);
    }

    void queueClick(ui::Form& f) {
        QWindow* handle = f.hWnd()->windowHandle();
        const QPoint at = somewhere(f);
        const Qt::MouseButton button = chance(0.85) ? Qt::LeftButton : Qt::RightButton;
        mouse(handle, at, button, button, QEvent::MouseButtonPress);
        mouse(handle, at, Qt::NoButton, button, QEvent::MouseButtonRelease);
    }

    void queueDrag(ui::Form& f) {
        QWindow* handle = f.hWnd()->windowHandle();
        ui::FormWindow* w = f.hWnd();
        std::vector<ui::Control*> draggable;
        for (const auto& c : f.controls())
            if (c->kind() == ui::Kind::PictureBox && c->design().dragMode == 1 && c->visible())
                draggable.push_back(c.get());
        const QPoint from = draggable.empty()
                                ? somewhere(f)
                                : inWindow(f, ui::pixelRect(*draggable[pick(int(draggable.size()))]).center());
        QPoint to = chance(0.15) ? QPoint(-40 - pick(200), w->height() + pick(200)) : somewhere(f);
        mouse(handle, from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        for (int step = 1; step <= 3; ++step)
            mouse(handle, from + (to - from) * step / 3, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
        mouse(handle, to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }

    void queueKey(ui::Form& f) {
        static const int keys[] = {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_S, Qt::Key_A};
        const int key = keys[pick(int(std::size(keys)))];
        const Qt::KeyboardModifiers mods = chance(0.2) ? Qt::AltModifier : Qt::NoModifier;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QWindow* handle = f.hWnd()->windowHandle();
        QWindowSystemInterface::handleKeyEvent<Async>(handle, inputTime(), QEvent::KeyPress, key, mods, text);
        QWindowSystemInterface::handleKeyEvent<Async>(handle, inputTime(), QEvent::KeyRelease, key, mods, text);
    }

    void queueClose(ui::Form& f) { QWindowSystemInterface::handleCloseEvent<Async>(f.hWnd()->windowHandle()); }

    // A menu choice of the main window, as its drop-downs would make it.
    bool chooseMenu(ui::Form& f) {
        std::vector<QAction*> items;
        for (const auto& c : f.controls())
            if (c->kind() == ui::Kind::Menu && c->action() && !c->action()->menu() && !c->action()->isSeparator() &&
                c->action()->isEnabled() && c->action()->isVisible())
                items.push_back(c->action());
        if (items.empty()) return false;
        items[pick(int(items.size()))]->trigger();
        return true;
    }

    // A child keeps clicking while a sound plays: the input waits in the queue.
    void whileASoundPlays() {
        if (!chance(0.3)) return;
        const auto shown = shownWindows();
        if (shown.empty()) return;
        for (int i = 1 + pick(3); i > 0; --i) {
            ui::Form& f = *shown[pick(int(shown.size()))];
            const int what = pick(10);
            if (what < 7)
                queueClick(f);
            else if (what < 8)
                queueDrag(f);
            else if (what < 9)
                queueKey(f);
            else
                queueClose(f);
        }
    }

    // The program's own loop takes queued input before the deferred deletions of a handler that has returned.
    void run() {
        QCoreApplication::processEvents();
        settle();
    }

    // What an action met: the windows shown after it and the sounds heard during it, one line of the run's record.
    void record(const std::string& action) {
        QStringList shown;
        for (ui::Form* f : shownWindows()) shown << f->name();
        const QByteArray line = QByteArray::fromStdString(action) + " | shown " + shown.join(',').toUtf8() +
                                " | heard " + heard().join(',').toUtf8() + '\n';
        digest.addData(line);
        if (trace.isOpen()) trace.write(line);
    }

    AccessKeysOnTheTestsClock accessKeys;
    std::mt19937 rng;
    ulong lastInput = 0;
    std::map<QString, int> lengths;
    QStringList errors;
    QCryptographicHash digest{QCryptographicHash::Sha256};
    QFile trace;
};

TEST_F(Monkey, RandomInputNeverCrashesHangsOrFails) {
    const int actions = envNumber("VOSTREMI_MONKEY_ACTIONS", 3000);
    const unsigned seed = unsigned(envNumber("VOSTREMI_MONKEY_SEED", 1));
    rng.seed(seed);
    if (const QString path = qEnvironmentVariable("VOSTREMI_MONKEY_TRACE"); !path.isEmpty()) {
        trace.setFileName(path);
        ASSERT_TRUE(trace.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    }
    Watchdog watchdog(std::chrono::seconds(60));
    const long rssStart = residentKiB();
    QSet<QString> visited;
    int starts = 0;

    for (int n = 0; n < actions; ++n) {
        if (shownWindows().empty()) { // the program ended (Finalizar, or its last window closed): start it anew
            forms().reset();
            settle();
            app::start();
            ++starts;
            run();
        }
        const auto shown = shownWindows();
        ASSERT_FALSE(shown.empty());
        ui::Form& f = *shown[pick(int(shown.size()))];
        visited.insert(f.name());
        const int what = pick(100);
        std::string action;
        if (what < 50) {
            action = "click";
            queueClick(f);
        } else if (what < 60) {
            action = "burst";
            for (int i = 2 + pick(5); i > 0; --i) queueClick(f);
        } else if (what < 72) {
            action = "drag";
            queueDrag(f);
        } else if (what < 80) {
            action = "menu";
            if (!chooseMenu(f)) queueClick(f);
        } else if (what < 84) {
            action = "close";
            queueClose(f);
        } else if (what < 90) {
            action = "key";
            queueKey(f);
        } else {
            action = "time";
            clock.advance(pick(3000));
        }
        action = "action " + std::to_string(n) + " (" + action + ") on " + f.name().toStdString() + ", seed " +
                 std::to_string(seed);
        watchdog.beat(action);
        run();
        ASSERT_TRUE(errors.isEmpty()) << action << ": " << errors.join('\n').toStdString();
        record(action);
    }
    const long rssEnd = residentKiB();
    std::printf("monkey: %d actions, seed %u, %d program starts, %lld windows visited, digest %s, RSS %ld KiB at "
                "start, %ld KiB at end\n",
                actions, seed, starts + 1, static_cast<long long>(visited.size()),
                digest.result().toHex().left(16).constData(), rssStart, rssEnd);
}

} // namespace
