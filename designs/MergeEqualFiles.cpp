// SPDX-License-Identifier: GPL-2.0-or-later
// Build tool: stores the contents of equal files once in a binary resource file written by rcc.
//
//   vostremi_merge_equal_files <in.rcc> <out.rcc>
//
// The resource file is a header, the file contents (each a 4-byte big-endian length and the bytes, compressed or
// not), the names, and the tree of entries. Each file entry points at its contents by offset, so entries whose stored
// contents are equal (same bytes, same compression) can point at one copy; the names and the tree keep their bytes,
// only the file entries' offsets and the header's section offsets change. Anything unexpected in the layout stops
// the build rather than writing a file the program could not read.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kDirectory = 0x02;
constexpr std::uint16_t kCompression = 0x01 | 0x04; // zlib, zstd

std::uint32_t read32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}
std::uint16_t read16(const std::string& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) << 8 | std::uint8_t(b[at + 1]));
}
void write32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
}

int fail(const char* what) {
    std::fprintf(stderr, "vostremi_merge_equal_files: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: vostremi_merge_equal_files <in.rcc> <out.rcc>");
    std::ifstream in(argv[1], std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in || b.size() < 20 || b.compare(0, 4, "qres") != 0) return fail("not a binary resource file");
    const std::uint32_t version = read32(b, 4);
    if (version < 1 || version > 3) return fail("unknown resource file version");
    const std::size_t header = version >= 3 ? 24 : 20;
    const std::size_t nodeSize = version >= 2 ? 22 : 14;
    const std::uint32_t tree = read32(b, 8), data = read32(b, 12), names = read32(b, 16);
    if (!(header <= data && data <= names && names <= tree && tree <= b.size()) || (b.size() - tree) % nodeSize)
        return fail("sections not laid out as header, contents, names, tree");

    // The contents of every file entry, in the order they are stored.
    std::map<std::uint32_t, std::vector<std::size_t>> entriesAt; // offset of contents -> its file entries
    for (std::size_t node = tree; node < b.size(); node += nodeSize)
        if (!(read16(b, node + 4) & kDirectory)) entriesAt[read32(b, node + 10)].push_back(node);

    std::string out = b.substr(0, data);
    std::map<std::string, std::uint32_t> stored; // compression flag and contents -> new offset
    std::string contents;
    std::vector<std::pair<std::size_t, std::uint32_t>> moved; // file entry -> new offset
    for (const auto& [offset, entries] : entriesAt) {
        const std::size_t at = std::size_t(data) + offset;
        if (at + 4 > names || at + 4 + read32(b, at) > names) return fail("file contents outside their section");
        const std::size_t length = 4 + read32(b, at);
        for (std::size_t node : entries)
            if ((read16(b, node + 4) & kCompression) != (read16(b, entries.front() + 4) & kCompression))
                return fail("one stored copy with two compressions");
        std::string key = char(read16(b, entries.front() + 4) & kCompression) + b.substr(at, length);
        auto [it, added] = stored.emplace(std::move(key), std::uint32_t(contents.size()));
        if (added) contents += b.substr(at, length);
        for (std::size_t node : entries) moved.emplace_back(node, it->second);
    }
    out += contents;
    const std::uint32_t newNames = std::uint32_t(out.size());
    out += b.substr(names, tree - names);
    const std::uint32_t newTree = std::uint32_t(out.size());
    out += b.substr(tree);
    write32(out, 8, newTree);
    write32(out, 16, newNames);
    for (const auto& [node, offset] : moved) write32(out, node - tree + newTree + 10, offset);

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return file ? 0 : fail("cannot write the output file");
}
