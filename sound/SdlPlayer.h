// SPDX-License-Identifier: GPL-2.0-or-later
// Plays WAV files synchronously through one SDL audio device.
#pragma once

#include "sound/modPlay.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace sound {

// Every call loads its file anew as a Clip, in the device format, and hands it to the device behind whatever the
// device has not yet taken (so sounds never overlap and never cut one another), then returns when the sound has
// been heard: its length, counted from the moment the device took its first frame, plus what the device itself
// still holds by then. The sound's own length is the clock, not the pace at which a device takes buffers, which
// for SDL's dummy and disk drivers drifts with the machine's load. Nothing is ever printed.
//
// A sound that finds the device closed opens the audio subsystem and the device on the caller's thread, unless
// prepare() has opened them beforehand on a thread of the player's own. That thread closes them again once no sound
// has followed for kLingerMs: a program that is not playing keeps no audio thread awake. Two sounds of one handler
// share the device. When the device cannot be opened, this and every later call returns at once.
// A process that never plays a sound (and never calls prepare) never touches SDL audio.
//
// A file that does not load (sound/Clip.h) is not played: the call returns at once, before the device is asked for,
// and a sound too long or too large to load costs no more than reading its header.
class SdlPlayer : public Backend {
public:
    SdlPlayer();
    ~SdlPlayer() override;
    SdlPlayer(const SdlPlayer&) = delete;
    SdlPlayer& operator=(const SdlPlayer&) = delete;

    void playFile(const QByteArray& file) override;

    // Opens the audio subsystem and the device on the player's thread, so that a sound asked for soon afterwards
    // finds them ready; a device that cannot be opened costs the caller nothing.
    void prepare();

    // The device format: 44100 Hz, signed 16-bit, stereo, buffers of 441 frames. A buffer of exactly 10 ms keeps
    // SDL's dummy and disk drivers, which wait whole milliseconds per buffer, in step with the sound's own clock (at
    // 512 frames they would run 5 % fast); real devices take any size and SDL rebuffers for those that do not.
    static constexpr int kFrequency = 44100;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerFrame = kChannels * SDL_AUDIO_BITSIZE(kFormat) / 8;
    static constexpr int kFrames = 441;
    // How long the device stays open after a sound, waiting for the next sound of the same handler.
    static constexpr int kLingerMs = 150;

    // What the device did with the last sound, in milliseconds from the call (tests and benchmarks).
    struct Timing {
        std::int64_t frames = 0; // frames of the sound, in the device format
        double started = -1;     // the sound's first frame began in the device's stream
        double heardUntil = -1;  // its last frame was heard (and the call was to return)
        double returned = -1;
    };
    Timing lastTiming() const;
    bool deviceOpen() const;
    int devicesOpened() const; // how many times a device was opened

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Closed, Open, Failed };
    struct Queued;

    static void feed(void* player, std::uint8_t* out, int length);
    bool openLocked();
    void closeLocked();
    void startWorker();
    void work();
    std::int64_t framesTaken() const;
    std::int64_t pendingBytes() const; // of sound the device has not yet taken

    // Guards the state, the device and every SDL call; the worker holds it while it opens or closes.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    State state_ = State::Closed;
    std::uint32_t device_ = 0;
    bool realTimeDriver_ = false; // dummy and disk: a buffer is consumed in the time after it is taken
    int opened_ = 0;
    bool playing_ = false;
    bool prepareAsked_ = false;
    bool quitAfterFailure_ = false;
    bool stopping_ = false;
    Clock::time_point closeAt_{};
    std::int64_t takenAtLastLook_ = -1;
    std::thread worker_;

    // What the device's callback reads, oldest first; guarded by feedMutex_ alone, never held while calling SDL.
    mutable std::mutex feedMutex_;
    std::condition_variable fed_;
    std::deque<std::unique_ptr<Queued>> queue_;
    std::int64_t takenBytes_ = 0; // every byte of sound the device has taken
    Timing timing_;
};

} // namespace sound
