// SPDX-License-Identifier: GPL-2.0-or-later
// What a WAV file's header says about the sound in it, read without reading the sound.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace sound {

// The samples SDL_LoadWAV_RW would hand back for a file: their format, channels and rate, and at most how many bytes
// of them. The bytes are an upper bound (exact for PCM, µ-law and A-law, within a few per cent for ADPCM), taken
// from the data chunk as far as the file really holds it, whatever the chunk's size field claims.
struct WavShape {
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    std::uint64_t bytes = 0;

    std::uint64_t frames() const { return bytes / (std::uint64_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8)); }
};

// Walks the chunks of the file from the start of `rw` as SDL's loader does (the first "fmt " and the first "data"
// chunk, "fmt " first; a missing RIFF header is tolerated, the RIFF size is not trusted) and returns `rw` to its
// start. Nothing when the file is no WAV file in an encoding that SDL decodes: PCM of 8, 16, 24 or 32 bits, 32-bit
// float, µ-law, A-law, IMA and MS ADPCM, plain or in an extensible header. Reads a few hundred bytes at most.
std::optional<WavShape> readWavShape(SDL_RWops* rw);

} // namespace sound
