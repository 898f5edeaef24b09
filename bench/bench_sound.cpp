// SPDX-License-Identifier: GPL-2.0-or-later
// Sound benchmark: how long a synchronous sound blocks beyond its own length, the silence heard between two sounds
// played back to back, and how much later a window shows after a click sound than after a silent click.
//
//   bench_sound block  [reps]   SDL_AUDIODRIVER=dummy: block minus length over sounds of several lengths, each
//                               after an idle pause and each right after another sound
//   bench_sound gap    [sounds] SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=<file>: sounds of two levels back to back;
//                               the recording gives the silence between each two, to the frame
//   bench_sound window [reps]   SDL_AUDIODRIVER=dummy, any Qt platform: the start button of the main window
//                               (a click sound, then the picture-button window), time from the click to the new
//                               window's first exposure, with the click sound and without it
//
// Each mode prints "name=value" lines in milliseconds; bench/sound.sh runs all three.
#include "app/Application.h"
#include "sound/SdlPlayer.h"
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"
#include "ui/Form.h"
#include "ui/FormWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Summary {
    double median, p95, min, max;
};

Summary summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto rank = [&v](double q) { return v[std::size_t(std::ceil(q * double(v.size()))) - 1]; };
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, rank(0.95), v.front(), v.back()};
}

void print(const char* name, const std::vector<double>& values) {
    const Summary s = summarise(values);
    std::printf("%s n=%zu median=%.2f p95=%.2f min=%.2f max=%.2f\n", name, values.size(), s.median, s.p95, s.min,
                s.max);
}

double millisecondsOf(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Block minus length of sounds of several lengths, in two runs: after an idle pause (a child's next click) and
// straight after another sound (a handler that plays two).
int blockMode(int reps) {
    QTemporaryDir root;
    const int framesOf[] = {2205, 5292, 13230, 33075, 66150}; // 50, 120, 300, 750 and 1500 ms
    for (int frames : framesOf)
        soundtest::writeFile(root.path() + QStringLiteral("/Sonido/S%1.wav").arg(frames),
                             soundtest::pcmWav(kRate, 2, frames, 3000));
    soundtest::writeFile(root.path() + QStringLiteral("/Sonido/Mono.wav"), soundtest::pcmWav(22050, 1, 2580, 3000));
    sound::setProgramFolder(root.path());

    const auto play = [](const QString& name) {
        QElapsedTimer timer;
        timer.start();
        ReproducirSonidoRel(QStringLiteral("\\Sonido\\") + name);
        return millisecondsOf(timer);
    };
    play(QStringLiteral("S2205.wav")); // opens the device: not measured

    std::vector<double> idle, running;
    for (int rep = 0; rep < reps; ++rep) {
        for (int frames : framesOf) {
            const double length = frames * 1000.0 / kRate;
            const QString name = QStringLiteral("S%1.wav").arg(frames);
            QThread::msleep(400);
            idle.push_back(play(name) - length);
            running.push_back(play(name) - length);
        }
        QThread::msleep(400);
        idle.push_back(play(QStringLiteral("Mono.wav")) - 2580 * 1000.0 / 22050);
    }
    print("block_minus_length_after_idle_ms", idle);
    print("block_minus_length_after_a_sound_ms", running);
    std::vector<double> all = idle;
    all.insert(all.end(), running.begin(), running.end());
    print("block_minus_length_all_ms", all);
    return 0;
}

// Sounds of 100 ms at two levels, played back to back through the disk driver; the silence between each two is
// counted in the recording.
int gapMode(int sounds) {
    const QByteArray recording = qgetenv("SDL_DISKAUDIOFILE");
    if (qgetenv("SDL_AUDIODRIVER") != "disk" || recording.isEmpty()) {
        std::fprintf(stderr, "gap: needs SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE\n");
        return 2;
    }
    QTemporaryDir root;
    const QString high = root.path() + QStringLiteral("/Alto.wav");
    const QString low = root.path() + QStringLiteral("/Bajo.wav");
    soundtest::writeFile(high, soundtest::pcmWav(kRate, 2, 4410, 6000));
    soundtest::writeFile(low, soundtest::pcmWav(kRate, 2, 4410, -6000));
    std::vector<double> blocks;
    {
        sound::SdlPlayer player;
        for (int i = 0; i < sounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            player.playFile(QFile::encodeName(i % 2 ? low : high));
            blocks.push_back(millisecondsOf(timer) - 100.0);
        }
    } // closing the device closes the recording

    QFile file(QString::fromLocal8Bit(recording));
    if (!file.open(QIODevice::ReadOnly)) return 2;
    const QByteArray bytes = file.readAll();
    std::vector<double> gaps;
    int previous = 0; // level of the last sound frame seen: +1, -1, or 0 before the first
    long silence = 0;
    for (long i = 0; i + 4 <= bytes.size(); i += 4) {
        std::int16_t left;
        std::memcpy(&left, bytes.constData() + i, 2);
        const int level = left > 3000 ? 1 : left < -3000 ? -1 : 0;
        if (level == 0) {
            ++silence;
            continue;
        }
        if (previous != 0 && level != previous) gaps.push_back(silence * 1000.0 / kRate);
        previous = level, silence = 0;
    }
    print("gap_between_back_to_back_sounds_ms", gaps);
    print("block_minus_length_back_to_back_ms", blocks);
    return 0;
}

// Watches for the first exposure of one window.
class ExposeWatch : public QObject {
public:
    QWidget* target = nullptr; // its native window exists only once it is shown
    double exposedAt = -1;
    QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && exposedAt < 0 && watched == target->windowHandle() &&
            target->windowHandle()->isExposed())
            exposedAt = millisecondsOf(*clock);
        return false;
    }
};

// The start button of the main window: a click sound, then the picture-button window.
int windowMode(int reps) {
    QTemporaryDir withSound, silent;
    QDir().mkpath(withSound.path() + QStringLiteral("/Sonido"));
    QDir().mkpath(silent.path() + QStringLiteral("/Sonido"));
    const QString source = QStringLiteral(VOSTREMI_SOURCE_DIR "/Sonido/ClickPen.wav");
    if (!QFile::copy(source, withSound.path() + QStringLiteral("/Sonido/ClickPen.wav"))) return 2;
    const QByteArray clickPen = [&source] {
        QFile f(source);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // 16-bit mono PCM at 22050 Hz: the data chunk is what follows the 44-byte header.
    const double clickMs = (clickPen.size() - 44) / 2 * 1000.0 / 22050;

    app::initRuntime();
    sound::setProgramFolder(silent.path()); // no welcome sound
    ui::Form& main = ui::Forms::instance().byName(QStringLiteral("MenuProyecto"));
    main.Show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ExposeWatch watch;
    QElapsedTimer clock;
    watch.clock = &clock;
    QCoreApplication::instance()->installEventFilter(&watch);
    ui::Form& buttons = ui::Forms::instance().byName(QStringLiteral("MenuVentanaPpalVostremi"));
    std::vector<double> withClick, withoutClick;
    for (int rep = 0; rep < 2 * reps; ++rep) {
        const bool sounding = rep % 2 == 0;
        sound::setProgramFolder(sounding ? withSound.path() : silent.path());
        buttons.hWnd(); // the window is loaded (hidden) beforehand, so that only showing it is timed
        watch.target = buttons.hWnd();
        watch.exposedAt = -1;
        clock.start();
        main.dispatch(QStringLiteral("CmdComenzar1"), ui::Event::Click);
        while (watch.exposedAt < 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        (sounding ? withClick : withoutClick).push_back(watch.exposedAt - (sounding ? clickMs : 0.0));
        buttons.UnloadMe();
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::printf("click_sound_ms=%.2f\n", clickMs);
    print("window_after_click_sound_minus_its_length_ms", withClick);
    print("window_after_silent_click_ms", withoutClick);
    std::printf("window_delay_due_to_sound_ms(median difference)=%.2f\n",
                summarise(withClick).median - summarise(withoutClick).median);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::Forms::instance().setQuit([] {});
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 0;
    if (mode == QLatin1String("block")) return blockMode(count ? count : 10);
    if (mode == QLatin1String("gap")) return gapMode(count ? count : 40);
    if (mode == QLatin1String("window")) return windowMode(count ? count : 20);
    std::fprintf(stderr, "usage: bench_sound block|gap|window [count]\n");
    return 2;
}
