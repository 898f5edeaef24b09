// SPDX-License-Identifier: GPL-2.0-or-later
// The SDL player on SDL's dummy driver, which consumes audio in real time: a sound blocks for its length and
// a bad file costs nothing. The cases run in this order in one process, so the first one sees SDL untouched.
#include "sound/SdlPlayer.h"
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double secondsToPlay(const QString& literal) {
    QElapsedTimer timer;
    timer.start();
    ReproducirSonidoRel(literal);
    return timer.nsecsElapsed() / 1e9;
}

bool sameHandler(const struct sigaction& a, const struct sigaction& b) {
    return a.sa_handler == b.sa_handler && a.sa_flags == b.sa_flags;
}

class SdlPlayback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = new QTemporaryDir;
        const QString sonido = root->path() + "/Sonido/";
        soundtest::writeFile(sonido + "Medio.wav", soundtest::pcmWav(22050, 1, 11025, 3000));
        soundtest::writeFile(sonido + "Largo.wav", soundtest::pcmWav(44100, 2, 88200, 3000));
        soundtest::writeFile(sonido + "Corto.wav", soundtest::pcmWav(44100, 2, 2205, 3000));
        soundtest::writeFile(sonido + "Impar.wav", soundtest::pcmWav(44100, 1, 5300, 3000));
        soundtest::writeFile(sonido + "Texto.wav", "Esto no es un sonido.\n");
        soundtest::writeFile(sonido + "Vacio.wav", "");
        soundtest::writeFile(sonido + "Silencio.wav", soundtest::pcmWav(44100, 2, 0, 0));
        sigaction(SIGINT, nullptr, &sigintBefore);
        sigaction(SIGTERM, nullptr, &sigtermBefore);
    }
    static void TearDownTestSuite() { delete root; }
    void SetUp() override { sound::setProgramFolder(root->path()); }
    void TearDown() override { sound::setProgramFolder({}); }

    static inline QTemporaryDir* root = nullptr;
    static inline struct sigaction sigintBefore {};
    static inline struct sigaction sigtermBefore {};
};

TEST_F(SdlPlayback, MissingFileLeavesSdlUntouched) {
    EXPECT_LT(secondsToPlay("\\Sonido\\Nada.wav"), 0.05);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlPlayback, BlocksForTheSoundsLength) {
    struct Case {
        const char* literal;
        double seconds;
    };
    for (const Case& c : {Case{"\\Sonido\\medio.wav", 0.5}, Case{"\\Sonido\\LARGO.WAV", 2.0}}) {
        const double took = secondsToPlay(c.literal);
        EXPECT_GE(took, c.seconds - 0.05) << c.literal;
        EXPECT_LT(took, c.seconds + 1.0) << c.literal;
    }
    // SDL took no signal of the program's.
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_TRUE(sameHandler(now, sigintBefore));
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_TRUE(sameHandler(now, sigtermBefore));
}

sound::SdlPlayer& player() { return dynamic_cast<sound::SdlPlayer&>(sound::backend()); }

// The call ends when the sound's frames have been heard, counted from the buffer that took the first of them:
// no buffer more (the dummy driver consumes a buffer in the time after taking it), and never earlier. Measured
// against the frames handed over, so a loaded machine only moves the start, not the verdict.
TEST_F(SdlPlayback, EndsWhenItsFramesHaveBeenHeard) {
    struct Case {
        const char* literal;
        std::int64_t frames; // in the device format
    };
    const Case cases[] = {{"\\Sonido\\Corto.wav", 2205},
                          {"\\Sonido\\Impar.wav", 5300},
                          {"\\Sonido\\Medio.wav", 22050}, // resampled from 22050 Hz mono
                          {"\\Sonido\\Corto.wav", 2205}};
    std::vector<double> late;
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) { // back to back, each but the first on a device still open
            ReproducirSonidoRel(QString::fromLatin1(c.literal));
            const sound::SdlPlayer::Timing t = player().lastTiming();
            EXPECT_EQ(t.frames, c.frames) << c.literal;
            EXPECT_GE(t.started, 0) << c.literal;
            EXPECT_NEAR(t.heardUntil - t.started, c.frames * 1000.0 / sound::SdlPlayer::kFrequency, 0.01) << c.literal;
            EXPECT_GE(t.returned, t.heardUntil) << c.literal;
            late.push_back(t.returned - t.heardUntil);
        }
        QThread::msleep(400); // idle: the next round opens the device anew
    }
    // One buffer more would be 10 ms late; the margin below it is for a busy machine's scheduling.
    std::sort(late.begin(), late.end());
    EXPECT_LT(late[late.size() / 2], 8.0);
}

// Between sounds the device is closed and no audio thread of SDL's is left; the next sound opens it again and
// plays in full. Two sounds in a row share one device.
TEST_F(SdlPlayback, DeviceClosesWhenIdleAndOpensForTheNextSound) {
    const auto sdlAudioThreads = [] {
        int count = 0;
        for (const QString& task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio")) ++count;
        }
        return count;
    };
    const auto closedWithin = [](int ms) {
        QElapsedTimer timer;
        timer.start();
        while (player().deviceOpen() && timer.elapsed() < ms) QThread::msleep(10);
        return !player().deviceOpen();
    };
    ASSERT_TRUE(closedWithin(3000));
    EXPECT_EQ(sdlAudioThreads(), 0);
    const int opened = player().devicesOpened();
    EXPECT_GE(secondsToPlay("\\Sonido\\Corto.wav"), 0.05 - 0.002);
    EXPECT_GE(secondsToPlay("\\Sonido\\Impar.wav"), 0.12 - 0.002);
    EXPECT_EQ(player().devicesOpened(), opened + 1);
    EXPECT_TRUE(player().deviceOpen());
    EXPECT_EQ(sdlAudioThreads(), 1);
    ASSERT_TRUE(closedWithin(3000));
    EXPECT_EQ(sdlAudioThreads(), 0);
    EXPECT_GE(secondsToPlay("\\Sonido\\Corto.wav"), 0.05 - 0.002);
    EXPECT_EQ(player().devicesOpened(), opened + 2);
}

// A FIFO, however it got there, is never opened in a way that waits for a writer; a folder is no sound either.
TEST_F(SdlPlayback, SpecialFilesAreSilentAndNeverWait) {
    const QByteArray fifo = QFile::encodeName(root->path() + "/Sonido/Tubo.wav");
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> returned = false;
    std::thread release([&] { // should the player wait on the FIFO after all, a writer lets it go
        for (int i = 0; i < 300 && !returned; ++i) QThread::msleep(10);
        if (!returned) ::close(::open(fifo.constData(), O_WRONLY | O_NONBLOCK));
    });
    QElapsedTimer timer;
    timer.start();
    player().playFile(fifo);
    returned = true;
    release.join();
    EXPECT_LT(timer.elapsed(), 500);
    timer.start();
    player().playFile(QFile::encodeName(root->path() + "/Sonido"));
    EXPECT_LT(timer.elapsed(), 50);
}

TEST_F(SdlPlayback, BadFilesReturnAtOnce) {
    for (const char* literal :
         {"\\Sonido\\Nada.wav", "\\Sonido\\Texto.wav", "\\Sonido\\Vacio.wav", "\\Sonido\\Silencio.wav"})
        EXPECT_LT(secondsToPlay(literal), 0.05) << literal;
}

// A header that lies about the format must not freeze the program for the length it claims: a rate or a channel
// count no sound card plays makes the file unreadable, hence silent at once. A real sound at a low but valid rate
// still plays for its length, and an empty data chunk that would need converting is silent too.
TEST_F(SdlPlayback, HeadersThatLieAreBounded) {
    struct Case {
        const char* name;
        QByteArray bytes;
        double seconds; // how long the call may block
    };
    const Case cases[] = {
        {"Rate1.wav", soundtest::pcmWav(1, 1, 37, 1000), 0.0},             // claims 37 s
        {"Rate34.wav", soundtest::pcmWav(34, 2, 34 * 60 * 17, 1000), 0.0}, // claims 17 minutes
        {"Rate400k.wav", soundtest::pcmWav(400000, 2, 40000, 1000), 0.0},
        {"NoChannels.wav", soundtest::pcmWav(22050, 0, 2205, 1000), 0.0},
        {"Channels255.wav", soundtest::pcmWav(22050, 255, 220, 1000), 0.0},
        {"EmptyToConvert.wav", soundtest::pcmWav(22050, 1, 0, 0), 0.0},
        {"Valid8k.wav", soundtest::pcmWav(8000, 1, 2000, 1000), 0.25},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(soundtest::writeFile(root->path() + "/Sonido/" + c.name, c.bytes)) << c.name;
    for (const Case& c : cases) {
        const double took = secondsToPlay(QStringLiteral("\\Sonido\\") + c.name);
        EXPECT_GE(took, c.seconds - 0.05) << c.name;
        EXPECT_LT(took, c.seconds + 0.5) << c.name;
    }
}

// Registered on its own with ALSA given an empty configuration, so that no device can open on any machine:
// the player gives up at once, every time, and ALSA prints nothing.
TEST_F(SdlPlayback, NoDeviceIsSilent) {
    if (qgetenv("SDL_AUDIODRIVER") != "alsa") GTEST_SKIP() << "needs SDL_AUDIODRIVER=alsa";
    QTemporaryDir errDir;
    const QByteArray errPath = (errDir.path() + "/stderr.txt").toLocal8Bit();
    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    std::FILE* err = std::fopen(errPath.constData(), "w");
    ASSERT_NE(err, nullptr);
    dup2(fileno(err), STDERR_FILENO);
    const double first = secondsToPlay("\\Sonido\\Medio.wav");
    const double second = secondsToPlay("\\Sonido\\Medio.wav");
    std::fflush(stderr);
    dup2(savedErr, STDERR_FILENO);
    close(savedErr);
    std::fclose(err);

    EXPECT_LT(first, 0.2);
    EXPECT_LT(second, 0.05);
    QFile printed(QString::fromLocal8Bit(errPath));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll().toStdString(), "");
}

} // namespace
