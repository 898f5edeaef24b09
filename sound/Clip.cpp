// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/Clip.h"

#include "sound/SdlPlayer.h"
#include "sound/WavHeader.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sound {
namespace {

// A header may claim anything: one corrupt byte of the rate makes a short file last for minutes, and the player
// blocks for as long as the sound lasts. A format outside what sound cards play is taken for an unreadable file.
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;

bool playableRateAndChannels(int rate, int channels) {
    return rate >= kMinRate && rate <= kMaxRate && channels >= 1 && channels <= kMaxChannels;
}

bool playableFormat(const SDL_AudioSpec& spec) {
    return playableRateAndChannels(spec.freq, spec.channels) && SDL_AUDIO_BITSIZE(spec.format) != 0;
}

// SDL_BuildAudioCVT's answer for sound of this format: below 0 when it cannot be converted, 0 when it is already
// in the device format.
int buildConversion(SDL_AudioCVT& cvt, SDL_AudioFormat format, int channels, int rate) {
    return SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, SdlPlayer::kFormat, SdlPlayer::kChannels,
                             SdlPlayer::kFrequency);
}

// The program's own sounds last a few seconds; the bounds are for a file that is not one of them. SDL converts in a
// buffer of the decoded length times its len_mult, which grows with the steps of the conversion: five minutes of
// 8-bit mono at 4000 Hz take 232 MB that way, the same at 44100 Hz stereo 53 MB; only rates and channel counts far
// above those meet the memory bound first. (Past 2 GiB SDL's conversion overflows its int counts.)
constexpr double kLongestSoundSeconds = 5 * 60;
constexpr std::uint64_t kMostMemory = std::uint64_t(256) << 20;

bool withinBounds(const WavShape& shape) {
    if (!playableRateAndChannels(shape.rate, shape.channels)) return false;
    if (double(shape.frames()) / shape.rate > kLongestSoundSeconds) return false;
    SDL_AudioCVT cvt;
    const int built = buildConversion(cvt, shape.format, shape.channels, shape.rate);
    if (built < 0) return false;
    // The decoded samples, and beside them the buffer they are converted in.
    const std::uint64_t decoded = shape.bytes;
    return decoded + (built ? decoded * std::uint64_t(cvt.len_mult) : 0) <= kMostMemory;
}

// Opens a regular file for reading; anything else (a FIFO, a device, a folder), even one put in the file's place
// after it was found, is refused without waiting for it.
SDL_RWops* openRegularFile(const QByteArray& file) {
    const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* stream = fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) std::fclose(stream);
    return rw;
}

} // namespace

Clip::~Clip() {
    SDL_free(converted_);
    if (wav_) SDL_FreeWAV(wav_);
}

bool Clip::load(const QByteArray& file) {
    SDL_RWops* rw = openRegularFile(file);
    if (!rw) return false;
    if (const std::optional<WavShape> shape = readWavShape(rw); !shape || !withinBounds(*shape)) {
        SDL_RWclose(rw);
        return false;
    }
    SDL_AudioSpec spec;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &wav_, &wavLength_)) return false;
    if (!playableFormat(spec) || wavLength_ == 0) return false;
    SDL_AudioCVT cvt;
    const int built = buildConversion(cvt, spec.format, spec.channels, spec.freq);
    if (built < 0) return false;
    if (built == 0) {
        data_ = wav_;
        length_ = wavLength_;
    } else {
        cvt.len = int(wavLength_);
        converted_ = static_cast<Uint8*>(SDL_malloc(std::size_t(cvt.len) * std::size_t(cvt.len_mult)));
        if (!converted_) return false;
        std::memcpy(converted_, wav_, wavLength_);
        cvt.buf = converted_;
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        data_ = converted_;
        length_ = Uint32(cvt.len_cvt);
    }
    length_ -= length_ % SdlPlayer::kBytesPerFrame;
    return true;
}

std::int64_t Clip::frames() const { return length_ / SdlPlayer::kBytesPerFrame; }

} // namespace sound
