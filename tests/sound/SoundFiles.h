// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers of the sound tests: files made on the fly in a temporary program folder, and the path rule's answer as text.
#pragma once

#include "sound/modPlay.h"
#include "tests/support/Printing.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <vector>

namespace soundtest {

// The file a sound path resolves to, as text (empty when none): what the player would open.
inline QString resolvePath(const QString& fullPath) { return QFile::decodeName(sound::resolveFile(fullPath)); }

// Writes `bytes` to `path`, making its folders.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// WAV files byte by byte: little-endian fields, RIFF chunks, the "fmt " chunk of a format tag.
inline QByteArray le16(std::uint32_t v) {
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff)};
    return QByteArray(bytes, 2);
}
inline QByteArray le32(std::uint32_t v) { return le16(v & 0xffff) + le16(v >> 16); }

inline QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out = QByteArray(id) + le32(std::uint32_t(body.size())) + body;
    if (body.size() % 2) out.append('\0'); // chunks are padded to an even length
    return out;
}

enum Tag : std::uint16_t { Pcm = 1, MsAdpcm = 2, Float = 3, ALaw = 6, MuLaw = 7, ImaAdpcm = 0x11, Extensible = 0xFFFE };

inline QByteArray fmt(std::uint16_t tag, int channels, int rate, int blockAlign, int bits,
                      const QByteArray& extension = {}) {
    QByteArray body = le16(tag) + le16(std::uint32_t(channels)) + le32(std::uint32_t(rate)) +
                      le32(std::uint32_t(rate * blockAlign)) + le16(std::uint32_t(blockAlign)) +
                      le16(std::uint32_t(bits));
    if (!extension.isNull()) body += le16(std::uint32_t(extension.size())) + extension;
    return chunk("fmt ", body);
}

inline QByteArray pcmFmt(int channels, int rate, int bits) {
    return fmt(Pcm, channels, rate, channels * bits / 8, bits);
}

inline QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// A 16-bit PCM WAV file holding `frames` frames of the constant sample `level` on every channel.
inline QByteArray pcmWav(int rate, int channels, int frames, std::int16_t level) {
    const QByteArray samples = le16(std::uint16_t(level)).repeated(qsizetype(frames) * channels);
    return riff(pcmFmt(channels, rate, 16) + chunk("data", samples));
}

} // namespace soundtest
