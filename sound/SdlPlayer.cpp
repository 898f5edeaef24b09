// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/SdlPlayer.h"

#include "sound/Clip.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstring>
#include <pthread.h>

namespace sound {
namespace {

// ALSA reports a missing or busy device on stderr through this handler; the program stays silent instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void ignoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

// A device that stops consuming (lost in the middle of a sound) must not hang the program: past the sound's
// own length plus this margin the rest is dropped.
constexpr auto kStallMargin = std::chrono::milliseconds(2000);
// After prepare, the device waits this long for the first sound before it is closed again.
constexpr auto kPreparedHold = std::chrono::milliseconds(5000);

std::chrono::nanoseconds durationOf(std::int64_t frames) {
    return std::chrono::nanoseconds(frames * 1'000'000'000 / SdlPlayer::kFrequency);
}

} // namespace

// One sound handed to the device, and how far the device has taken it.
struct SdlPlayer::Queued {
    Clip clip;
    std::uint32_t position = 0; // bytes taken
    bool started = false;
    Clock::time_point firstTaken{}; // the buffer that took its first frames
    std::uint32_t offset = 0;       // bytes of that buffer before them
    bool done() const { return position == clip.length(); }
};

SdlPlayer::SdlPlayer() = default;

SdlPlayer::~SdlPlayer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join(); // the worker closes what is open
        return;
    }
    std::lock_guard lock(mutex_);
    if (state_ == State::Open) closeLocked();
}

void SdlPlayer::feed(void* player, std::uint8_t* out, int length) {
    auto& p = *static_cast<SdlPlayer*>(player);
    const std::uint32_t size = std::uint32_t(length);
    std::uint32_t written = 0;
    bool startedOne = false;
    {
        std::lock_guard lock(p.feedMutex_);
        const Clock::time_point now = Clock::now();
        for (const auto& q : p.queue_) {
            if (written == size) break;
            const std::uint32_t left = q->clip.length() - q->position;
            if (left == 0) continue;
            if (!q->started) {
                q->started = startedOne = true;
                q->firstTaken = now;
                q->offset = written;
            }
            const std::uint32_t given = std::min(size - written, left);
            std::memcpy(out + written, q->clip.data() + q->position, given);
            q->position += given;
            written += given;
        }
        p.takenBytes_ += written;
    }
    std::memset(out + written, 0, size - written); // signed 16-bit silence
    if (startedOne) p.fed_.notify_all();
}

std::int64_t SdlPlayer::pendingBytes() const {
    std::lock_guard lock(feedMutex_);
    std::int64_t pending = 0;
    for (const auto& q : queue_) pending += q->clip.length() - q->position;
    return pending;
}

std::int64_t SdlPlayer::framesTaken() const {
    std::lock_guard lock(feedMutex_);
    return takenBytes_ / kBytesPerFrame;
}

bool SdlPlayer::openLocked() {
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
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kFrames;
    want.callback = &SdlPlayer::feed;
    want.userdata = this;
    // No allowed changes: SDL converts to the real device format itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // Leaving the subsystem can wait for a driver's device-watching thread (ALSA's sleeps 100 ms at a time):
        // the player's thread does it, and no sound will ever need SDL again.
        quitAfterFailure_ = true;
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    realTimeDriver_ = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::Open;
    ++opened_;
    return true;
}

void SdlPlayer::closeLocked() {
    SDL_CloseAudioDevice(device_);
    {
        std::lock_guard lock(feedMutex_);
        queue_.clear();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    state_ = State::Closed;
}

void SdlPlayer::startWorker() {
    if (!worker_.joinable()) worker_ = std::thread(&SdlPlayer::work, this);
}

void SdlPlayer::work() {
    pthread_setname_np(pthread_self(), "vostremi-sound");
    std::unique_lock lock(mutex_);
    for (;;) {
        if (quitAfterFailure_) {
            quitAfterFailure_ = false;
            lock.unlock(); // the state is Failed for good: nobody else calls SDL any more
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            lock.lock();
        } else if (prepareAsked_) {
            prepareAsked_ = false;
            if (state_ == State::Closed && openLocked()) closeAt_ = Clock::now() + kPreparedHold;
        } else if (stopping_) {
            if (state_ == State::Open) {
                // The program ends right after its last sound (the click of "Finalizar"): a device behind the
                // sound's clock gets to play its end, as long as it keeps taking frames.
                for (std::int64_t pending = pendingBytes(); pending > 0; pending = pendingBytes()) {
                    const std::int64_t taken = framesTaken();
                    std::this_thread::sleep_for(durationOf(pending / kBytesPerFrame + kFrames));
                    if (framesTaken() == taken) break;
                }
                closeLocked();
            }
            return;
        } else if (state_ == State::Open && !playing_) {
            const Clock::time_point now = Clock::now();
            if (now < closeAt_) {
                wake_.wait_until(lock, closeAt_);
                continue;
            }
            // A device behind the sound's own clock is still playing its end: it gets the time that end lasts,
            // for as long as it keeps taking frames.
            const std::int64_t pending = pendingBytes();
            const std::int64_t taken = framesTaken();
            if (pending > 0 && taken != takenAtLastLook_) {
                takenAtLastLook_ = taken;
                closeAt_ = now + durationOf(pending / kBytesPerFrame) + std::chrono::milliseconds(kLingerMs);
                continue;
            }
            closeLocked();
        } else {
            wake_.wait(lock);
        }
    }
}

void SdlPlayer::prepare() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Closed) return;
    prepareAsked_ = true;
    startWorker();
    wake_.notify_all();
}

void SdlPlayer::playFile(const QByteArray& file) {
    const Clock::time_point call = Clock::now();
    const auto sinceCall = [call](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - call).count();
    };
    auto item = std::make_unique<Queued>();
    if (!item->clip.load(file) || item->clip.length() == 0) return;

    std::chrono::nanoseconds deviceLatency{};
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Failed) return;
        if (state_ == State::Closed && !openLocked()) {
            if (quitAfterFailure_) startWorker(), wake_.notify_all();
            return;
        }
        playing_ = true;
        // The dummy and disk drivers take a buffer and then wait for as long as it lasts; a real device still
        // holds one buffer of its own when it takes the next.
        if (!realTimeDriver_) deviceLatency = durationOf(kFrames);
    }

    const std::int64_t frames = item->clip.frames();
    const Queued* mine = item.get();
    bool started = false;
    Clock::time_point start;
    {
        std::unique_lock lock(feedMutex_);
        while (!queue_.empty() && queue_.front()->done()) queue_.pop_front();
        std::int64_t ahead = 0; // a device behind the clock has not yet taken the end of the sound before
        for (const auto& q : queue_) ahead += q->clip.length() - q->position;
        queue_.push_back(std::move(item));
        // Counted from now, when the sound is loaded and the device open: neither a slow disk nor a slow device
        // start is taken for a stalled device.
        const Clock::time_point queued = Clock::now();
        const auto firstBufferDue = queued + durationOf(ahead / kBytesPerFrame + 2 * kFrames) + kStallMargin;
        started = fed_.wait_until(lock, firstBufferDue, [mine] { return mine->started; });
        if (started) {
            // Behind a sound the device has not yet taken in full, this one follows it without a break in the
            // stream, and by the sounds' own clock the one before has been heard: it starts now.
            const Clock::time_point taken = mine->firstTaken + durationOf(mine->offset / kBytesPerFrame);
            start = ahead > 0 ? std::min(queued, taken) : taken;
        } else {
            queue_.clear(); // the device has stopped taking: what waits for it is dropped
        }
    }

    Clock::time_point heardUntil = Clock::now();
    if (started) {
        heardUntil = start + durationOf(frames) + deviceLatency;
        std::this_thread::sleep_until(heardUntil);
    }
    const Clock::time_point returned = Clock::now();
    {
        std::lock_guard lock(feedMutex_);
        timing_ = {frames, started ? sinceCall(start) : -1, started ? sinceCall(heardUntil) : -1, sinceCall(returned)};
    }
    std::lock_guard lock(mutex_);
    playing_ = false;
    closeAt_ = started ? returned + std::chrono::milliseconds(kLingerMs) : returned; // a stalled device goes now
    takenAtLastLook_ = -1;
    startWorker();
    wake_.notify_all();
}

SdlPlayer::Timing SdlPlayer::lastTiming() const {
    std::lock_guard lock(feedMutex_);
    return timing_;
}

bool SdlPlayer::deviceOpen() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Open;
}

int SdlPlayer::devicesOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

} // namespace sound
