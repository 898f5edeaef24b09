// SPDX-License-Identifier: GPL-2.0-or-later
// The design reader: what it accepts, and every kind of mistake it must refuse.
#include "ui/Design.h"

#include <gtest/gtest.h>

namespace {

const char* kHead = "Window W\n    ClientSize = 3000, 2000\n";

TEST(DesignReader, ReadsWindowsElementsAndTheirValues) {
    const ui::WindowDesign w = ui::parseDesign(QString::fromUtf8(
        "# comment\n"
        "Window MenuX\n"
        "    Caption    = \"Menú  \"\"X\"\" \"\n"
        "    ClientSize = 10260, 7830\n"
        "    BackColor  = &H00FFF1FF\n"
        "    MaxButton  = False\n"
        "    ScaleMode  = Pixels\n"
        "\n"
        "Label Label1\n"
        "    Place = 1, 2, 3, 4\n"
        "    Font  = \"Arial\", 27.75, bold, underline\n"
        "Menu MnuEsp(8)\n"
        "    Caption = \"\"\n"
        "Menu MnuHijo\n"
        "    Parent = MnuEsp\n"
        "PictureBox PicTapa\n"
        "    Picture = tapa.gif GIF 150x155\n"
        "Timer Timer1\n"));
    EXPECT_EQ(w.name, "MenuX");
    EXPECT_EQ(w.caption, "Menú  \"X\" ");
    EXPECT_EQ(w.backColor, 0x00FFF1FFu);
    EXPECT_FALSE(w.maxButton);
    EXPECT_TRUE(w.pixelUnits);
    ASSERT_EQ(w.elements.size(), 5u);
    const ui::ElementDesign& label = w.elements[0];
    EXPECT_EQ(label.top, 2);
    EXPECT_EQ(label.font->points, 27.75);
    EXPECT_TRUE(label.font->bold && label.font->underline && !label.font->italic);
    EXPECT_EQ(w.elements[1].index, 8);
    EXPECT_EQ(w.elements[3].picture->height, 155);
    EXPECT_EQ(w.elements[3].borderStyle, 1); // a picture box has its sunken border unless told otherwise
    EXPECT_TRUE(w.elements[4].enabled);      // and a timer is enabled
    EXPECT_EQ(w.find("pictapa"), &w.elements[3]);
}

TEST(DesignReader, RefusesMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Label A\n    Colour = &H0\n", "unknown field Colour"},
        {"Timer T\n    Caption = \"x\"\n", "unknown field Caption for a Timer"},
        {"Label A\nLabel a\n", "duplicate element name"},
        {"Button B\n", "unknown element kind"},
        {"Label A\n    BackColor = 255\n", "colour is written"},
        {"Label A\n    Caption = \"open\n", "expected a quoted text"},
        {"Label A\n    Place = 1, 2, 3\n", "expected 4 numbers"},
        {"Label A\n    Visible = yes\n", "True or False"},
        {"Image I\n    Picture = a.png PNG 1x1\n", "unknown picture format"},
        {"Image I\n    Picture = ../a.gif GIF 1x1\n", "beside its design"},
        {"Label A\n    Font = \"Arial\", 12, heavy\n", "unknown font flag"},
        {"Menu M\n    Parent = Nadie\n", "menu parent"},
    };
    for (const auto& [body, message] : cases) {
        try {
            ui::parseDesign(QString::fromUtf8(kHead) + QString::fromUtf8(body), "w.form");
            ADD_FAILURE() << "accepted: " << body;
        } catch (const ui::DesignError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("w.form:"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ui::parseDesign("Label A\n"), ui::DesignError);          // no window first
    EXPECT_THROW(ui::parseDesign("Window W\n"), ui::DesignError);         // no client size
}

} // namespace
