// SPDX-License-Identifier: GPL-2.0-or-later
// The program's random draw: the same sequence after every start, values spread evenly, never above N.
#include "ui/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(RandomDraw, TheSameSequenceAfterEveryStart) {
    ui::resetRandom();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(ui::draw(8));
    ui::resetRandom();
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(ui::draw(8));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, std::vector<int>(20, first.front())); // it does move
}

TEST(RandomDraw, EveryValueComesAboutEquallyOften) {
    ui::resetRandom();
    const int n = 23, draws = 230000;
    std::vector<int> seen(n + 1, 0);
    for (int i = 0; i < draws; ++i) {
        const int k = ui::draw(n);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, n);
        ++seen[k];
    }
    for (int k = 1; k <= n; ++k) EXPECT_NEAR(seen[k], draws / n, draws / n / 10) << k; // within 10 %
    for (int i = 0; i < 1000; ++i) {
        const double r = ui::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(RandomDraw, AFixedValueGoesToItsNumberAndNeverAboveN) {
    struct Case {
        double value;
        int n;
        int drawn;
    };
    for (const Case& c : {Case{0.0, 8, 1}, Case{0.124, 8, 1}, Case{0.125, 8, 2}, Case{0.5, 23, 12},
                          Case{0.9999999999999999, 50, 50}, Case{0.98, 50, 50}}) {
        ui::setNextRandom(c.value);
        EXPECT_EQ(ui::draw(c.n), c.drawn) << c.value << " of " << c.n;
    }
    ui::resetRandom();
    const double first = ui::Rnd();
    ui::resetRandom();
    ui::setNextRandom(0.25);
    EXPECT_EQ(ui::Rnd(), 0.25);  // the fixed value, once
    EXPECT_EQ(ui::Rnd(), first); // then the sequence goes on where it was
}

} // namespace
