// SPDX-License-Identifier: GPL-2.0-or-later
// Which platform the program asks Qt for, from the session's environment.
#include "app/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(Platform, AnXServerAtHandIsPreferredUnlessTheUserChose) {
    struct Case {
        const char* chosen;
        const char* display;
        const char* wayland;
        const char* expected;
    };
    const Case cases[] = {
        {"", ":0", "", "xcb"},                  // an X desktop: what Qt would take anyway
        {"", ":0", "wayland-0", "xcb;wayland"}, // a Wayland desktop with Xwayland
        {"", "", "wayland-0", ""},              // Wayland alone: Qt's own choice
        {"", "", "", ""},                       // no display at all: Qt says so itself
        {"wayland", ":0", "wayland-0", ""},     // the user's choice stands
        {"offscreen", ":0", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::platformFor(c.chosen, c.display, c.wayland), QByteArray(c.expected))
            << "QT_QPA_PLATFORM=" << c.chosen << " DISPLAY=" << c.display << " WAYLAND_DISPLAY=" << c.wayland;
}

} // namespace
