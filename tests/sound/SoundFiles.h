// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers of the sound tests: files made on the fly in a temporary program folder.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <ostream>
#include <vector>

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace soundtest {

// Writes `bytes` to `path`, making its folders.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 16-bit PCM WAV file holding `frames` frames of the constant sample `level` on every channel.
inline QByteArray pcmWav(int rate, int channels, int frames, std::int16_t level) {
    QByteArray out;
    const auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&out](std::uint16_t v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    const std::uint32_t dataBytes = std::uint32_t(frames) * std::uint32_t(channels) * 2;
    out.append("RIFF");
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * channels * 2));
    u16(std::uint16_t(channels * 2));
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (std::uint32_t i = 0; i < dataBytes / 2; ++i) u16(std::uint16_t(level));
    return out;
}

} // namespace soundtest
