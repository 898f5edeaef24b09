// SPDX-License-Identifier: GPL-2.0-or-later
// Fixtures for the tests of the program's own windows (header only: a test that includes it links vostremi_app).
#pragma once

#include "app/Application.h"
#include "tests/support/Fixture.h"
#include "ui/Random.h"

#include <gtest/gtest.h>

namespace testing_support {

// Reads the program's designs and level data, without windows: the designs, engines and window registry set up
// once for the suite, as the program does before its first window.
class ProgramData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::initRuntime(); }
};

// Runs the program's own windows on the fake clock and sound, with every file of the program's Sonido folder under
// the folder's own spelling (so that the spelling a window gives must resolve as it does in the program), and the
// draws starting from where they start in the program.
class ProgramTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app::initRuntime();
        addEverySound();
        ui::resetRandom();
    }
};

} // namespace testing_support
