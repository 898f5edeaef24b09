// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Random.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace ui {

namespace {

// xorshift64* (Vigna): a 64-bit state, multiplied on output; the top 53 bits make the fraction. Written out here
// so that the sequence does not depend on a library's distributions.
constexpr std::uint64_t kStart = 0x9E3779B97F4A7C15ULL;

struct Generator {
    std::uint64_t state = kStart;
    std::optional<double> next;
};

Generator& generator() {
    static Generator g;
    return g;
}

} // namespace

double Rnd() {
    Generator& g = generator();
    if (g.next) {
        const double v = *g.next;
        g.next.reset();
        return v;
    }
    g.state ^= g.state >> 12;
    g.state ^= g.state << 25;
    g.state ^= g.state >> 27;
    const std::uint64_t out = g.state * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(out >> 11) * 0x1.0p-53;
}

int draw(int n) {
    if (n < 1) return 0;
    const int k = static_cast<int>(std::floor(Rnd() * n + 1));
    return k > n ? n : (k < 1 ? 1 : k); // rounding can carry a value just under 1 to n + 1
}

void resetRandom() { generator() = Generator{}; }

void setNextRandom(double value) { generator().next = value; }

} // namespace ui
