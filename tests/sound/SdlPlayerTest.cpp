// SPDX-License-Identifier: GPL-2.0-or-later
// The SDL player on SDL's dummy driver, which consumes audio in real time: a sound blocks for its length and
// a bad file costs nothing. The cases run in this order in one process, so the first one sees SDL untouched.
#include "sound/modPlay.h"
#include "tests/sound/SoundFiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
        {"Rate1.wav", soundtest::pcmWav(1, 1, 37, 1000), 0.0},            // claims 37 s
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
