// SPDX-License-Identifier: GPL-2.0-or-later
// What the SDL player hands to the device, recorded by SDL's disk driver: every sound whole, one right after
// another.
#include "sound/SdlPlayer.h"
#include "tests/sound/SoundFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(SdlOutput, SoundsArePlayedWholeAndInOrder) {
    QTemporaryDir dir;
    const QString recording = dir.path() + "/salida.raw";
    // This process has not opened SDL audio yet: the disk driver replaces the dummy one.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", recording.toLocal8Bit());

    // Two constant levels, so that each sound can be told apart and counted frame by frame. The first one is
    // resampled and widened to stereo by the player, the second one is already in the device format.
    const QString first = dir.path() + "/Primero.wav";
    const QString second = dir.path() + "/Segundo.wav";
    ASSERT_TRUE(soundtest::writeFile(first, soundtest::pcmWav(22050, 1, 6615, 6000)));
    ASSERT_TRUE(soundtest::writeFile(second, soundtest::pcmWav(44100, 2, 8820, -9000)));
    {
        sound::SdlPlayer player;
        player.playFile(QFile::encodeName(first));
        player.playFile(QFile::encodeName(second));
    } // closing the device closes the recording

    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype frames = bytes.size() / 4;
    qsizetype unequalChannels = 0, firstFrames = 0, secondFrames = 0, lastOfFirst = -1, firstOfSecond = -1;
    for (qsizetype i = 0; i < frames; ++i) {
        std::int16_t left, right;
        std::memcpy(&left, bytes.constData() + 4 * i, 2);
        std::memcpy(&right, bytes.constData() + 4 * i + 2, 2);
        if (left != right) ++unequalChannels;
        if (left > 3000) {
            ++firstFrames;
            lastOfFirst = i;
        } else if (left < -4500) {
            ++secondFrames;
            if (firstOfSecond < 0) firstOfSecond = i;
        }
    }
    EXPECT_EQ(unequalChannels, 0);
    EXPECT_NEAR(firstFrames, 13230, 32); // 0.3 s at 44100 Hz
    EXPECT_EQ(secondFrames, 8820);       // 0.2 s
    EXPECT_LT(lastOfFirst, firstOfSecond);
    // Back to back, the silence between them is at most the rest of the last buffer of the first and one buffer
    // more (10 ms each), not a wait of the player's own.
    EXPECT_LT(firstOfSecond - lastOfFirst - 1, 1323); // 30 ms
}

} // namespace
