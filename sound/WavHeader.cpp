// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/WavHeader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sound {
namespace {

constexpr std::uint32_t fourcc(const char (&text)[5]) {
    return std::uint32_t(std::uint8_t(text[0])) | std::uint32_t(std::uint8_t(text[1])) << 8 |
           std::uint32_t(std::uint8_t(text[2])) << 16 | std::uint32_t(std::uint8_t(text[3])) << 24;
}

constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kMsAdpcm = 0x0002;
constexpr std::uint16_t kFloat = 0x0003;
constexpr std::uint16_t kALaw = 0x0006;
constexpr std::uint16_t kMuLaw = 0x0007;
constexpr std::uint16_t kImaAdpcm = 0x0011;
constexpr std::uint16_t kExtensible = 0xFFFE;

// SDL's loader gives up after this many chunks; so does this reader.
constexpr int kChunkLimit = 10000;

std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) { return std::uint32_t(le16(p)) | std::uint32_t(le16(p + 2)) << 16; }

bool readAt(SDL_RWops* rw, Sint64 position, void* into, std::size_t length) {
    return SDL_RWseek(rw, position, RW_SEEK_SET) == position && SDL_RWread(rw, into, 1, length) == length;
}

struct Chunk {
    std::uint32_t id = 0;
    Sint64 position = 0; // of its contents
    std::uint32_t length = 0;
};

std::optional<WavShape> shapeOf(const std::uint8_t* fmt, std::size_t fmtLength, Sint64 dataBytes) {
    if (fmtLength < 16) return {}; // every encoding SDL decodes needs the bits per sample
    std::uint16_t encoding = le16(fmt);
    const int channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const int blockAlign = le16(fmt + 12);
    const int bits = le16(fmt + 14);
    if (encoding == kExtensible) {
        if (fmtLength < 40 || le16(fmt + 16) < 22) return {};
        // The sub-format is the old format tag inside the standard base GUID.
        static constexpr std::array<std::uint8_t, 14> base = {0, 0, 0, 0, 16, 0, 128, 0, 0, 170, 0, 56, 155, 113};
        if (std::memcmp(fmt + 26, base.data(), base.size()) != 0) return {};
        encoding = le16(fmt + 24);
        if (encoding == kMsAdpcm) return {}; // SDL refuses it in this header
    }
    if (channels == 0 || rate == 0 || rate > 0x7FFFFFFF || blockAlign == 0 || bits == 0) return {};

    WavShape shape;
    shape.channels = channels;
    shape.rate = int(rate);
    const auto bytes = std::uint64_t(std::max<Sint64>(dataBytes, 0));
    const std::uint64_t blocks = bytes / std::uint64_t(blockAlign); // whole frames, or ADPCM blocks
    // SDL's decoders count frames in whole blocks of the data and hand back this many bytes.
    switch (encoding) {
    case kPcm:
    case kFloat:
        if (encoding == kFloat ? bits != 32 : bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
        shape.format = encoding == kFloat ? AUDIO_F32LSB
                       : bits == 8        ? AUDIO_U8
                       : bits == 16       ? AUDIO_S16LSB
                                          : AUDIO_S32LSB;
        // 24-bit samples come widened to 32; the others as they are in the file.
        shape.bytes = bits == 24 ? blocks * std::uint64_t(channels) * 4 : blocks * std::uint64_t(blockAlign);
        return shape;
    case kALaw:
    case kMuLaw:
        if (bits != 8) return {};
        shape.format = AUDIO_S16SYS;
        shape.bytes = blocks * std::uint64_t(channels) * 2;
        return shape;
    case kMsAdpcm:
    case kImaAdpcm: {
        if (bits != 4) return {};
        // A block decodes to the frames its header field names, or, where that is 0, to as many as fit (four bits a
        // sample, and a sample or two in the block's header): the larger of the two is taken, checked or not.
        const std::uint64_t named = fmtLength >= 20 ? le16(fmt + 18) : 0;
        const std::uint64_t fit = 2 * std::uint64_t(blockAlign) / std::uint64_t(channels) + 2;
        const std::uint64_t started = (bytes + std::uint64_t(blockAlign) - 1) / std::uint64_t(blockAlign);
        shape.format = AUDIO_S16SYS;
        shape.bytes = started * std::max(named, fit) * std::uint64_t(channels) * 2;
        return shape;
    }
    default: return {};
    }
}

} // namespace

std::optional<WavShape> readWavShape(SDL_RWops* rw) {
    const Sint64 size = SDL_RWsize(rw);
    if (size < 12) return {};

    std::uint8_t head[12];
    if (!readAt(rw, 0, head, sizeof head)) return {};
    Sint64 next; // where the next chunk header lies
    if (le32(head) == fourcc("RIFF") && le32(head + 8) == fourcc("WAVE"))
        next = 12;
    else if (le32(head) == fourcc("WAVE")) // no RIFF header
        next = 4;
    else
        return {};

    // The RIFF size is not trusted: chunks are looked for up to the end of the file. SDL stops at the RIFF size,
    // so at worst a chunk is found here that SDL will not find, and the file then fails to load anyway.
    std::optional<Chunk> fmt, data;
    for (int count = 0; count < kChunkLimit && !(fmt && data); ++count) {
        std::uint8_t header[8];
        if (next + 8 > size || !readAt(rw, next, header, sizeof header)) break;
        const Chunk chunk{le32(header), next + 8, le32(header + 4)};
        if (chunk.id == fourcc("fmt ") && !fmt) {
            if (data) return {}; // SDL refuses a "fmt " after the data
            fmt = chunk;
        } else if (chunk.id == fourcc("data") && !data) {
            data = chunk;
        }
        next = chunk.position + Sint64(chunk.length) + (chunk.length & 1);
    }
    if (!fmt || !data) return {};

    // SDL reads at most 1046 bytes of the "fmt " chunk; the fields used here lie in its first 40.
    std::uint8_t format[40] = {};
    const auto fmtLength = std::size_t(std::min<Sint64>({fmt->length, Sint64(sizeof format), size - fmt->position}));
    if (fmt->length < 14 || fmtLength < 14 || !readAt(rw, fmt->position, format, fmtLength)) return {};
    // A data chunk that claims more than the file holds is decoded as far as the file goes.
    const Sint64 dataBytes = std::min<Sint64>(data->length, size - data->position);

    SDL_RWseek(rw, 0, RW_SEEK_SET);
    return shapeOf(format, fmtLength, dataBytes);
}

} // namespace sound
