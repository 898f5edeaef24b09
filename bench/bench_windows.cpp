// SPDX-License-Identifier: GPL-2.0-or-later
// Many-windows benchmark: what a long session with many game windows left open costs.
//
//   bench_windows click   [reps] [open...]  the "Memorice" button of the picture-button window, timed from the
//                                           click to the first frame of "Menú Memorice", with `open` windows
//                                           shown (default 2 19 20 30: the main and picture-button windows, then
//                                           game windows up to that count)
//   bench_windows memory  [games]           resident memory with the main and picture-button windows, with `games`
//                                           game windows opened on top (default 17), and after closing them again
//   bench_windows circles [ticks]           the frames the circle game draws per tick of its clock (default 20)
//   bench_windows board   [reps]            the time a 24-card memory board takes to draw its whole window, with
//                                           every card covered and with every face up (default 50)
//
// The sounds are silent and take no time (a player that returns at once), but each is still preceded by what the
// program does before a sound blocks. The game windows are taken from every game engine in turn, in a fixed order.
// Each mode prints "name=value" lines; bench/windows.sh runs them under a private Xvfb.
#include "app/Application.h"
#include "games/visual/CirclesWindow.h"
#include "shell/Shell.h"
#include "sound/modPlay.h"
#include "ui/DesignStore.h"
#include "ui/Form.h"
#include "ui/FormWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace {

class SilentSound : public sound::Backend {
public:
    void playFile(const QByteArray&) override {}
};

double megabytes(long kilobytes) { return kilobytes / 1024.0; }

long statusField(const char* field) { // a "kB" line of /proc/self/status
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

void printMemory(const char* when) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s: rss_mb=%.1f anon_mb=%.1f file_mb=%.1f shmem_mb=%.1f heap_in_use_mb=%.1f heap_free_mb=%.1f\n", when,
                megabytes(statusField("VmRSS")), megabytes(statusField("RssAnon")), megabytes(statusField("RssFile")),
                megabytes(statusField("RssShmem")), (heap.uordblks + heap.hblkhd) / 1048576.0,
                heap.fordblks / 1048576.0);
    std::fflush(stdout);
}

// Runs the event loop for `ms`, deferred deletions included.
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

ui::Form& form(const char* name) { return ui::Forms::instance().byName(QString::fromLatin1(name)); }

// The game windows, one of each engine in turn (engines and windows in name order).
QStringList gameWindows() {
    const QStringList shell = shell::engines();
    std::map<QString, QStringList> byEngine;
    for (const auto& [name, engine] : ui::enginesOfDesigns())
        if (!shell.contains(engine)) byEngine[engine] << name;
    QStringList out;
    for (int i = 0;; ++i) {
        const qsizetype before = out.size();
        for (const auto& [engine, windows] : byEngine)
            if (i < windows.size()) out << windows[i];
        if (out.size() == before) return out;
    }
}

// The program as a user meets it: a program folder whose Sonido folder holds every sound (silent), the main window,
// then its start button (the picture-button window).
class Session {
public:
    Session() {
        QDir().mkpath(folder_.path() + QStringLiteral("/Sonido"));
        const QDir real(QStringLiteral(VOSTREMI_SOURCE_DIR "/Sonido"));
        for (const QString& name : real.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
            QFile f(folder_.path() + QStringLiteral("/Sonido/") + name);
            f.open(QIODevice::WriteOnly);
        }
        sound::setBackend(&silent_);
        app::initRuntime();
        sound::setProgramFolder(folder_.path());
        ui::Forms::instance().setQuit([] {});
        app::start();
        settle(300);
        form("MenuProyecto").dispatch(QStringLiteral("CmdComenzar1"), ui::Event::Click);
        settle(500);
    }

    // Shows game windows until `open` windows are shown in all.
    void openUpTo(int open) {
        static const QStringList games = gameWindows();
        while (shown() < open && next_ < games.size()) {
            ui::Forms::instance().byName(games[next_++]).Show();
            settle(30);
        }
    }
    void closeGames() {
        static const QStringList games = gameWindows();
        for (int i = 0; i < next_; ++i) ui::Forms::instance().byName(games[i]).UnloadMe();
        next_ = 0;
    }
    static int shown() {
        int n = 0;
        for (ui::Form* f : ui::Forms::instance().loaded()) n += f->isShown();
        return n;
    }

private:
    QTemporaryDir folder_;
    SilentSound silent_;
    int next_ = 0;
};

// The time at which a window has drawn its first frame after its first exposure.
class FirstFrame : public QObject {
public:
    QWidget* target = nullptr;
    double at = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || at >= 0 || !target || watched != target->windowHandle() ||
            !target->windowHandle()->isExposed())
            return false;
        watched->event(event); // the frame drawn for the exposure
        at = clock.nsecsElapsed() / 1e6;
        return true;
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::size_t(std::ceil(q * double(v.size()))) - 1];
}

int clickMode(int reps, std::vector<int> counts) {
    Session session;
    std::sort(counts.begin(), counts.end());
    ui::Form& buttons = form("MenuVentanaPpalVostremi");
    ui::Form& memorice = form("MenuMemorice");
    FirstFrame watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    for (int open : counts) {
        session.openUpTo(open);
        std::vector<double> ms;
        for (int rep = 0; rep < reps + 1; ++rep) { // the first round is not counted
            buttons.Show();                        // in front, as a child would bring it before clicking
            settle(150);
            QWidget* button = buttons.el(QStringLiteral("BtnMemorice")).widget();
            watch.target = nullptr;
            watch.at = -1;
            watch.clock.start();
            QTest::mouseClick(button, Qt::LeftButton);
            watch.target = memorice.hWnd();
            while (watch.at < 0 && watch.clock.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (rep > 0) ms.push_back(watch.at);
            memorice.UnloadMe();
            settle(150);
        }
        std::printf("open=%d shown=%d click_to_frame_ms_median=%.2f p90=%.2f min=%.2f\n", open, Session::shown(),
                    median(ms), percentile(ms, 0.9), *std::min_element(ms.begin(), ms.end()));
        std::fflush(stdout);
    }
    return 0;
}

int memoryMode(int games) {
    Session session;
    settle(500);
    printMemory("start");
    session.openUpTo(2 + games);
    settle(500);
    std::printf("game_windows=%d\n", Session::shown() - 2);
    printMemory("open");
    session.closeGames();
    settle(1500); // the memory is given back once no window has closed for a second
    printMemory("closed");
    return 0;
}

// Frames as the window system gets them: each delivery of a window's update request that paints something is one
// frame; its area is the union of what its widgets painted.
class FrameCounter : public QObject {
public:
    ui::FormWindow* window = nullptr;
    int frames = 0, fullFrames = 0;
    double pixels = 0;

    void close() {
        if (open_) {
            ++frames;
            pixels += area(current_);
            const QRect client(window->canvas()->mapTo(window, QPoint()), window->canvas()->size());
            if ((QRegion(client) - current_).isEmpty()) ++fullFrames;
        }
        open_ = false;
        current_ = QRegion();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!window) return false;
        if (event->type() == QEvent::UpdateRequest && watched == window) close();
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->window() == window) {
                open_ = true;
                current_ += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(window, QPoint()));
            }
        }
        return false;
    }

private:
    static double area(const QRegion& r) {
        double a = 0;
        for (const QRect& rect : r) a += double(rect.width()) * rect.height();
        return a;
    }
    bool open_ = false;
    QRegion current_;
};

int circlesMode(int ticks) {
    Session session;
    auto& game = static_cast<visual::CirclesWindow&>(form("Circulos"));
    game.Show();
    settle(500);
    game.dispatch(QStringLiteral("CmdComenzar"), ui::Event::Click);
    game.el(QStringLiteral("Timer1")).setInterval(150);
    settle(400); // the first ticks, not counted
    FrameCounter counter;
    counter.window = game.hWnd();
    QCoreApplication::instance()->installEventFilter(&counter);
    const int first = game.Tiempo;
    ticks = std::min(ticks, visual::CirclesWindow::kTicks - first - 1);
    while (game.Tiempo < first + ticks) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle(50); // the last tick's own frame
    counter.close();
    QCoreApplication::instance()->removeEventFilter(&counter);
    const QSize client = game.hWnd()->canvas()->size();
    std::printf("ticks=%d frames_per_tick=%.2f full_window_frames_per_tick=%.2f pixels_per_tick=%.0f "
                "client_pixels=%d\n",
                ticks, double(counter.frames) / ticks, double(counter.fullFrames) / ticks, counter.pixels / ticks,
                client.width() * client.height());
    return 0;
}

// Times `reps` full-window draws of `window` (each into the window's backing store and out to the screen).
void timeFullDraws(const char* what, QWidget* window, int reps) {
    std::vector<double> ms;
    for (int rep = 0; rep < reps; ++rep) {
        QElapsedTimer t;
        t.start();
        window->repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("%s: full_draw_ms_median=%.3f p90=%.3f min=%.3f\n", what, median(ms), percentile(ms, 0.9),
                *std::min_element(ms.begin(), ms.end()));
    std::fflush(stdout);
}

int boardMode(int reps) {
    Session session;
    ui::Form& board = form("MemoriceFrutas1al12");
    board.Show();
    settle(500);
    QWidget* window = board.hWnd();
    timeFullDraws("covered", window, reps);
    int faces = 0;
    for (const auto& c : board.controls())
        if (c->kind() == ui::Kind::Image) c->setVisible(true), ++faces;
    QElapsedTimer first;
    first.start();
    window->repaint(); // the faces' first draw: each picture is decoded and scaled here, where that is done lazily
    std::printf("faces=%d first_draw_with_faces_ms=%.3f\n", faces, first.nsecsElapsed() / 1e6);
    timeFullDraws("faces_up", window, reps);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::vector<int> numbers;
    for (int i = 2; i < argc; ++i) numbers.push_back(std::max(0, std::atoi(argv[i])));
    if (mode == QLatin1String("click")) {
        const int reps = numbers.empty() ? 20 : std::max(1, numbers[0]);
        std::vector<int> counts(numbers.size() > 1 ? numbers.begin() + 1 : numbers.end(), numbers.end());
        if (counts.empty()) counts = {2, 19, 20, 30};
        return clickMode(reps, counts);
    }
    if (mode == QLatin1String("memory")) return memoryMode(numbers.empty() ? 17 : numbers[0]);
    if (mode == QLatin1String("circles")) return circlesMode(numbers.empty() ? 20 : std::max(1, numbers[0]));
    if (mode == QLatin1String("board")) return boardMode(numbers.empty() ? 50 : std::max(1, numbers[0]));
    std::fprintf(stderr,
                 "usage: bench_windows click [reps] [open...] | memory [games] | circles [ticks] | board [reps]\n");
    return 2;
}
