// SPDX-License-Identifier: GPL-2.0-or-later
// Window designs: the fixed data every window is built from. The reader makes them from a design's text
// (ui/DesignReader.h); the store holds the program's own (ui/DesignStore.h).
#pragma once

#include "ui/EngineDeclaration.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ui {

// 0x00BBGGRR, or 0x800000nn for the system colour nn.
using OleColor = std::uint32_t;

enum class Kind { PictureBox, Image, Label, CommandButton, TextBox, Timer, Line, Shape, OptionButton, Frame, Menu };

QString kindName(Kind kind);
std::optional<Kind> kindNamed(const QString& name); // none for a name that is no kind
bool isWindowed(Kind kind); // has a native window of its own and lies in front of the graphical kinds

struct FontSpec {
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A picture held by a design: the file beside the design, with the format and pixel size the design states.
struct PictureRef {
    QString file;   // file name inside the window's design folder
    QString format; // GIF, JPEG, BMP or ICO
    int width = 0;
    int height = 0;
    QSize size() const { return QSize(width, height); }
};

struct ElementDesign {
    QString name;
    Kind kind = Kind::Label;
    int line = 0; // line of the design file, for messages

    int left = 0, top = 0, width = 0, height = 0; // twips
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;           // Line end points, twips
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;

    QString caption;
    QString text;
    OleColor backColor = 0x8000000F;
    OleColor foreColor = 0x80000012;
    OleColor fillColor = 0x00000000;
    OleColor borderColor = 0x80000008;
    std::optional<FontSpec> font; // none: the window's font
    std::optional<PictureRef> picture;

    bool autoSize = false;
    bool stretch = false;
    int borderStyle = 0;
    int dragMode = 0;
    int alignment = 0;
    int backStyle = 1;
    int fillStyle = 1;
    int shape = 0;
    int borderWidth = 1;
    // OptionButton: 0 a selection mark beside the caption; 1 a push button that stays down while selected.
    int style = 0;
    int interval = 0;
    QString parent; // Menu: the menu element this item lies under; empty on the bar
    QString opens;  // Menu, CommandButton: the window a game-menu item or a picture button opens
    QString title;  // Menu: the title literal a game-menu item gives the window it opens

    // The sunken border of an image, a label, a picture box or a text box: an image or a label has one with
    // BorderStyle 1 only, a picture box or a text box with any BorderStyle but 0. (The BorderStyle of a line or a
    // shape is the style of its outline.)
    bool hasBorder() const;
};

struct WindowDesign {
    QString name;
    QString caption;
    int clientWidth = 0, clientHeight = 0; // twips
    OleColor backColor = 0x8000000F;
    bool pixelUnits = false; // ScaleMode: handlers read and write pixels instead of twips
    bool minButton = true;
    bool maxButton = true;
    std::optional<PictureRef> icon;
    FontSpec font;
    // The chain of levels: the windows CmdAvanzar and CmdRetroceder open. Empty: the window has no such button,
    // or has it hidden.
    QString next;
    QString previous;
    EngineBlock engine;
    std::vector<ElementDesign> elements; // front to back within each layer
    // Every window this design names (chain, menu items, picture buttons), with its line, for the checks.
    std::vector<std::pair<QString, int>> windowReferences;

    const ElementDesign* find(const QString& name) const; // letter case ignored
};

struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ui
