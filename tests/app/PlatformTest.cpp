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
        bool xAnswers;
        const char* expected;
    };
    const Case cases[] = {
        {"", ":0", "", true, "xcb"},                  // an X desktop: what Qt would take anyway
        {"", ":0", "", false, "xcb"},                 // X alone, unreachable: Qt says so itself
        {"", ":0", "wayland-0", true, "xcb;wayland"}, // a Wayland desktop with Xwayland
        {"", ":0", "wayland-0", false, "wayland"},    // its X server refuses us: Wayland at once, and silently
        {"", "", "wayland-0", true, ""},              // Wayland alone: Qt's own choice
        {"", "", "", true, ""},                       // no display at all: Qt says so itself
        {"wayland", ":0", "wayland-0", true, ""},     // the user's choice stands
        {"offscreen", ":0", "", true, ""},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const auto answers = [&](const QByteArray& display) {
            ++asked;
            EXPECT_EQ(display, QByteArray(c.display));
            return c.xAnswers;
        };
        const std::string what = std::string("QT_QPA_PLATFORM=") + c.chosen + " DISPLAY=" + c.display +
                                 " WAYLAND_DISPLAY=" + c.wayland + (c.xAnswers ? "" : ", X refuses");
        EXPECT_EQ(app::platformFor(c.chosen, c.display, c.wayland, answers), QByteArray(c.expected)) << what;
        // The X server is asked only where Wayland is the other choice: on an X desktop start-up costs nothing more.
        EXPECT_EQ(asked, *c.display && *c.wayland && !*c.chosen ? 1 : 0) << what;
    }
}

TEST(Platform, AnXDisplayWithoutAServerDoesNotAnswer) {
    EXPECT_FALSE(app::xServerAnswers(":4093")); // no X server takes a display this high here
}

} // namespace
