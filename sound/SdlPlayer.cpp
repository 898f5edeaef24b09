// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/SdlPlayer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstring>

namespace sound {
namespace {

// ALSA reports a missing or busy device on stderr through this handler; the program stays silent instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void ignoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

constexpr int kBytesPerFrame = SdlPlayer::kChannels * 2;
constexpr Uint64 kBytesPerSecond = Uint64(SdlPlayer::kFrequency) * kBytesPerFrame;
// A device that stops consuming (lost in the middle of a sound) must not hang the program: past the sound's
// own length plus this margin the rest is dropped.
constexpr Uint64 kStallMarginMs = 2000;

// A header may claim anything: one corrupt byte of the rate makes a short file last for minutes, and the player
// blocks for as long as the sound lasts. A format outside what sound cards play is taken for an unreadable file.
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 8;

bool playableFormat(const SDL_AudioSpec& spec) {
    return spec.freq >= kMinRate && spec.freq <= kMaxRate && spec.channels >= 1 && spec.channels <= kMaxChannels &&
           SDL_AUDIO_BITSIZE(spec.format) != 0;
}

// One loaded WAV file in the device format; frees what it holds when it goes out of scope.
class Clip {
  public:
    ~Clip() {
        SDL_free(converted_);
        if (wav_) SDL_FreeWAV(wav_);
    }

    bool load(const QByteArray& file) {
        SDL_AudioSpec spec;
        if (!SDL_LoadWAV(file.constData(), &spec, &wav_, &wavLength_)) return false;
        if (!playableFormat(spec) || wavLength_ == 0) return false;
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                            SdlPlayer::kChannels, SdlPlayer::kFrequency);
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
        length_ -= length_ % kBytesPerFrame;
        return true;
    }

    const Uint8* data() const { return data_; }
    Uint32 length() const { return length_; }

  private:
    Uint8* wav_ = nullptr;
    Uint32 wavLength_ = 0;
    Uint8* converted_ = nullptr;
    const Uint8* data_ = nullptr;
    Uint32 length_ = 0;
};

} // namespace

SdlPlayer::~SdlPlayer() {
    if (state_ != State::Open) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlPlayer::ensureOpen() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Failed;

    snd_lib_error_set_handler(ignoreAlsaError);
    SDL_LogSetOutputFunction(ignoreSdlLog, nullptr);
    // Else SDL makes SIGINT and SIGTERM into quit events that nobody reads: they would no longer end us.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Menú Vostremi");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kFrames;
    // No allowed changes: SDL converts to the real device format itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::Open;
    return true;
}

void SdlPlayer::playFile(const QString& path) {
    if (!ensureOpen()) return;
    Clip clip;
    if (!clip.load(path.toUtf8()) || clip.length() == 0) return;
    if (SDL_QueueAudio(device_, clip.data(), clip.length()) != 0) return;

    const Uint64 lengthMs = clip.length() * Uint64(1000) / kBytesPerSecond;
    const Uint64 deadline = SDL_GetTicks64() + lengthMs + kStallMarginMs;
    while (Uint32 queued = SDL_GetQueuedAudioSize(device_)) {
        if (SDL_GetTicks64() > deadline) {
            SDL_ClearQueuedAudio(device_);
            return;
        }
        SDL_Delay(Uint32(std::clamp<Uint64>(queued * Uint64(1000) / kBytesPerSecond, 1, 5)));
    }
    // The device took the last buffer from the queue and is still playing it.
    SDL_Delay(Uint32(kFrames * 1000 / kFrequency));
}

} // namespace sound
