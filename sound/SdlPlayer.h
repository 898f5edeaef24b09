// SPDX-License-Identifier: GPL-2.0-or-later
// Plays WAV files synchronously through one SDL audio device.
#pragma once

#include "sound/modPlay.h"

#include <cstdint>

namespace sound {

// The audio subsystem and the device are opened at the first playFile and kept until the player is destroyed;
// a process that never plays a sound never touches SDL audio. When they cannot be opened, every later call
// returns at once. Every call loads its file anew, converts it to the device format, queues it and waits
// until the device has played all of it. Nothing is ever printed.
class SdlPlayer : public Backend {
  public:
    SdlPlayer() = default;
    ~SdlPlayer() override;
    SdlPlayer(const SdlPlayer&) = delete;
    SdlPlayer& operator=(const SdlPlayer&) = delete;

    void playFile(const QString& path) override;

    // The device format: 44100 Hz, signed 16-bit, stereo, 1024-frame buffers.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kFrames = 1024;

  private:
    enum class State { Closed, Open, Failed };

    bool ensureOpen();

    State state_ = State::Closed;
    std::uint32_t device_ = 0;
};

} // namespace sound
