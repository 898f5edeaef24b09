// SPDX-License-Identifier: GPL-2.0-or-later
// One WAV file loaded whole and converted to the device format, ready to be played.
#pragma once

#include <QByteArray>
#include <SDL.h>

#include <cstdint>

namespace sound {

// A sound is played whole or not at all, so it is loaded and converted in memory before it plays. Only a regular
// file is read, and the file's header (sound/WavHeader.h) decides before its data is read: a sound longer than five
// minutes, or one that would need more than 256 MiB to load and convert, is refused, and so is a rate or a channel
// count no sound card plays. Frees what it holds when it goes out of scope, so it is never copied.
class Clip {
public:
    Clip() = default;
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // `file` is the file's name as the file system holds it. False, with nothing to play, when it cannot be played.
    bool load(const QByteArray& file);

    // The sound in the device format (SdlPlayer::kFrequency, kFormat, kChannels), whole frames of it.
    const Uint8* data() const { return data_; }
    Uint32 length() const { return length_; } // bytes
    std::int64_t frames() const;

private:
    Uint8* wav_ = nullptr;
    Uint32 wavLength_ = 0;
    Uint8* converted_ = nullptr;
    const Uint8* data_ = nullptr;
    Uint32 length_ = 0;
};

} // namespace sound
