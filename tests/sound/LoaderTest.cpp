// SPDX-License-Identifier: GPL-2.0-or-later
// How a sound file loads as a clip: huge sounds are refused from their header alone, without their data being read;
// long but sane ones, every encoding SDL decodes and the chunk layouts it reads still load whole. Large files are
// sparse: a header, then nothing but a size.
#include "sound/Clip.h"
#include "sound/SdlPlayer.h"
#include "tests/sound/SoundFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace soundtest;

// The extensible header around an old format tag.
QByteArray extensibleFmt(std::uint16_t tag, int channels, int rate, int bits) {
    const QByteArray guid = le16(tag) + QByteArray::fromHex("000000001000800000aa00389b71");
    return fmt(Extensible, channels, rate, channels * bits / 8, bits, le16(std::uint32_t(bits)) + le32(0) + guid);
}

// A data chunk header claiming `length` bytes, the bytes themselves to follow (or to be left to a sparse file).
QByteArray dataHeader(std::uint32_t length) { return "data" + le32(length); }

// The frames the file loads to, in the device format; 0 when it cannot be played.
std::int64_t framesOf(const QString& path) {
    sound::Clip clip;
    return clip.load(QFile::encodeName(path)) ? clip.frames() : 0;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class SoundLoader : public ::testing::Test {
protected:
    // Writes `head` and makes the file `size` bytes long without writing the rest (zeros, and a hole on disk).
    QString sparse(const QString& name, const QByteArray& head, qint64 size) {
        const QString path = dir.path() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size))
            << name.toStdString();
        return path;
    }
    QString write(const QString& name, const QByteArray& bytes) { return sparse(name, bytes, bytes.size()); }

    QTemporaryDir dir;
};

// First in this file, so that the peak memory of the process is still that of its start.
TEST_F(SoundLoader, HugeSoundsAreRefusedFromTheirHeaderAlone) {
    constexpr qint64 MB = 1000 * 1000;
    struct Case {
        const char* name;
        QByteArray format;
        qint64 size;
    };
    const Case cases[] = {
        {"u8-22050.wav", pcmFmt(1, 22050, 8), 270 * MB},     // 3 h 24 min
        {"u8-11025.wav", pcmFmt(1, 11025, 8), 140 * MB},     // 3 h 32 min
        {"s16-44100.wav", pcmFmt(1, 44100, 16), 560 * MB},   // 1 h 46 min
        {"s16-stereo.wav", pcmFmt(2, 44100, 16), 1000 * MB}, // 1 h 34 min
        // 100 MB that decode to 400 MB: 7 hours
        {"ima-8000.wav", fmt(ImaAdpcm, 1, 8000, 256, 4, le16(505)), 100 * MB},
        // Three minutes, but 1.1 GB of samples
        {"float-192k-8ch.wav", extensibleFmt(Float, 8, 192000, 32), 1106 * MB},
    };
    const long before = peakRssKb();
    sound::SdlPlayer player;
    for (const Case& c : cases) {
        const QString path = sparse(c.name, riff(c.format + dataHeader(std::uint32_t(c.size))), c.size);
        EXPECT_EQ(framesOf(path), 0) << c.name;
        player.playFile(QFile::encodeName(path));
    }
    EXPECT_EQ(player.devicesOpened(), 0); // refused before the device was asked for
    EXPECT_LT(peakRssKb() - before, 8 * 1024) << "kB more at the peak";
}

// Five minutes is the bound: a sound just below it loads whole, resampled to the device's rate (in the format that
// needs the most memory to convert), and one just above it is refused like the huge ones.
TEST_F(SoundLoader, LongSoundsLoadWhole) {
    struct Case {
        const char* name;
        int rate, channels, bits;
        int seconds;
        std::int64_t frames; // in the device format
    };
    const Case cases[] = {
        {"30s.wav", 22050, 1, 16, 30, 30 * 44100},
        {"4min59s.wav", 4000, 1, 8, 299, 299 * 44100},
        {"5min01s.wav", 4000, 1, 8, 301, 0},
    };
    for (const Case& c : cases) {
        const std::uint32_t bytes = std::uint32_t(c.rate * c.channels * c.bits / 8 * c.seconds);
        const QByteArray head = riff(pcmFmt(c.channels, c.rate, c.bits) + dataHeader(bytes));
        EXPECT_NEAR(double(framesOf(sparse(c.name, head, head.size() + bytes))), double(c.frames), 64) << c.name;
    }
}

// A tenth of a second at the device's rate, in each encoding SDL decodes, loads to its frames exactly.
TEST_F(SoundLoader, EveryEncodingLoads) {
    // The standard coefficient pairs of MS ADPCM.
    QByteArray msExtension = le16(500) + le16(7);
    for (int c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
        msExtension += le16(std::uint16_t(c));
    struct Case {
        const char* name;
        QByteArray format;
        int dataBytes;
        std::int64_t frames;
    };
    const Case cases[] = {
        {"u8.wav", pcmFmt(1, 44100, 8), 4410, 4410},
        {"s16-stereo.wav", pcmFmt(2, 44100, 16), 4410 * 4, 4410},
        {"s24.wav", pcmFmt(1, 44100, 24), 4410 * 3, 4410},
        {"s32-stereo.wav", pcmFmt(2, 44100, 32), 4410 * 8, 4410},
        {"float.wav", fmt(Float, 1, 44100, 4, 32), 4410 * 4, 4410},
        {"mulaw.wav", fmt(MuLaw, 1, 44100, 1, 8), 4410, 4410},
        {"alaw.wav", fmt(ALaw, 1, 44100, 1, 8), 4410, 4410},
        {"ima.wav", fmt(ImaAdpcm, 1, 44100, 256, 4, le16(505)), 10 * 256, 5050},      // 505 frames a block
        {"msadpcm.wav", fmt(MsAdpcm, 1, 44100, 256, 4, msExtension), 10 * 256, 5000}, // 500 frames a block
        {"ext-s16.wav", extensibleFmt(Pcm, 2, 44100, 16), 4410 * 4, 4410},
        {"ext-float.wav", extensibleFmt(Float, 1, 44100, 32), 4410 * 4, 4410},
    };
    for (const Case& c : cases) {
        const QString path = write(c.name, riff(c.format + chunk("data", QByteArray(c.dataBytes, '\0'))));
        EXPECT_EQ(framesOf(path), c.frames) << c.name;
    }
}

// The header is walked as SDL walks it: other chunks anywhere (a huge one too: the bound is the sound's, not the
// file's), sizes that lie about the file, no RIFF header. A "fmt " after the data is refused, as SDL refuses it.
TEST_F(SoundLoader, ChunkLayoutsLoadAsSdlReadsThem) {
    const QByteArray format = pcmFmt(1, 44100, 16);
    const QByteArray samples(4410 * 2, '\0');
    const QByteArray data = chunk("data", samples);
    const QByteArray list = chunk("LIST", "INFOISFT" + le32(5) + QByteArray("Sox\0\0", 5)); // odd: padded
    QByteArray riffZero = riff(format + data);
    riffZero.replace(4, 4, le32(0));
    QByteArray riffTooLong = riff(format + data);
    riffTooLong.replace(4, 4, le32(0x7fffffff));

    struct Case {
        const char* name;
        QByteArray bytes;
        std::int64_t frames;
    };
    const Case cases[] = {
        {"list-first.wav", riff(list + format + list + data), 4410},
        {"riff-zero.wav", riffZero, 4410},
        {"riff-too-long.wav", riffTooLong, 4410},
        {"data-too-long.wav", riff(format + dataHeader(0xfffffff0) + samples), 4410},
        {"no-riff.wav", "WAVE" + format + data, 4410},
        {"fmt-after-data.wav", riff(data + format), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(framesOf(write(c.name, c.bytes)), c.frames) << c.name;

    // 600 MB of another chunk before a short sound.
    QByteArray head = riff(format) + "junk" + le32(600'000'000);
    head.replace(4, 4, le32(std::uint32_t(head.size() - 8 + 600'000'000 + data.size())));
    const QString path = sparse("junk-first.wav", head, head.size() + 600'000'000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(data);
    file.close();
    EXPECT_EQ(framesOf(path), 4410);
}

} // namespace
