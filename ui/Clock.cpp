// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

namespace ui {

namespace {

const QEvent::Type kTickEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A tick carries the run of the timer it belongs to: one that was stopped and started again meanwhile drops it.
struct TickEvent : QEvent {
    explicit TickEvent(unsigned timerRun) : QEvent(kTickEvent), run(timerRun) {}
    unsigned run;
};

class RealClock : public Clock {
public:
    void start(TimerCore* timer, int, int firstMs) override {
        timer->basicTimer().start(firstMs, Qt::PreciseTimer, timer); // the timer switches to its interval itself
    }
    void stop(TimerCore* timer) override { timer->basicTimer().stop(); }
};

RealClock realClock;
Clock* currentClock = &realClock;

} // namespace

Clock& clock() { return *currentClock; }
void setClock(Clock* c) { currentClock = c ? c : &realClock; }

TimerCore::TimerCore(std::function<void()> onTick, QObject* parent) : QObject(parent), onTick_(std::move(onTick)) {}

TimerCore::~TimerCore() { kill(); }

void TimerCore::configure(bool enabled, int intervalMs, int firstMs) {
    if (dead_) return;
    if (running_) clock().stop(this);
    running_ = enabled && intervalMs > 0;
    ++run_;
    pending_ = false;
    interval_ = intervalMs;
    if (firstMs < 0) firstMs = intervalMs;
    firstPeriod_ = firstMs != intervalMs;
    if (running_) clock().start(this, intervalMs, firstMs);
}

void TimerCore::due() {
    if (!running_ || pending_ || dead_) return;
    pending_ = true;
    QCoreApplication::postEvent(this, new TickEvent(run_), Qt::LowEventPriority);
}

void TimerCore::kill() {
    if (running_) clock().stop(this);
    running_ = false;
    dead_ = true;
}

bool TimerCore::event(QEvent* e) {
    if (e->type() == kTickEvent) {
        if (static_cast<TickEvent*>(e)->run != run_) return true; // due before a stop and a new start
        pending_ = false;
        if (running_ && !dead_ && onTick_) onTick_();
        return true;
    }
    return QObject::event(e);
}

void TimerCore::timerEvent(QTimerEvent* e) {
    if (e->timerId() != basic_.timerId()) return;
    if (firstPeriod_) { // a first period of its own is over: the interval from now on
        firstPeriod_ = false;
        basic_.start(interval_, Qt::PreciseTimer, this);
    }
    due();
}

} // namespace ui
