// SPDX-License-Identifier: GPL-2.0-or-later
// Timers of the windows, and the clock that drives them.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>

namespace ui {

class TimerCore;

// The source of time for every window timer. The real clock runs on the event loop; tests install one they move by
// hand (tests/support/FakeClock.h).
class Clock {
public:
    virtual ~Clock() = default;
    // The first period falls due `firstMs` from now, the following ones every `intervalMs` after it.
    virtual void start(TimerCore* timer, int intervalMs, int firstMs) = 0;
    virtual void stop(TimerCore* timer) = 0;
};

Clock& clock();
// The one way in for the tests' clock: every timer asks clock(). nullptr restores the real clock.
void setClock(Clock* clock);

// One window timer. A period that falls due while a handler (or a sound) holds the event loop is not counted up:
// at most one tick waits, posted with low priority so that input queued meanwhile is handled first.
class TimerCore : public QObject {
public:
    explicit TimerCore(std::function<void()> onTick, QObject* parent = nullptr);
    ~TimerCore() override;

    // Enabled with a positive interval runs the timer, its first tick one interval from now (or `firstMs` from now
    // when given), then one every interval; anything else stops it.
    void configure(bool enabled, int intervalMs, int firstMs = -1);
    void due();  // a period has passed
    void kill(); // the window is closing: no further tick, not even a pending one

    // Used by the real clock.
    QBasicTimer& basicTimer() { return basic_; }

protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    std::function<void()> onTick_;
    QBasicTimer basic_;
    bool running_ = false;
    bool pending_ = false;
    int interval_ = 0;
    bool firstPeriod_ = false; // the real clock's first period is still running
    bool dead_ = false;
    unsigned run_ = 0; // counts starts and stops, so that a tick of an earlier run is dropped
};

} // namespace ui
