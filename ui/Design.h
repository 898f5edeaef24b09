// SPDX-License-Identifier: GPL-2.0-or-later
// Window designs: the fixed data every window is built from, read from the embedded ".form" files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ui {

// 0x00BBGGRR, or 0x800000nn for the system colour nn.
using OleColor = std::uint32_t;

enum class Kind { PictureBox, Image, Label, CommandButton, TextBox, Timer, Line, Shape, OptionButton, Frame, Menu };

QString kindName(Kind kind);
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
};

struct ElementDesign {
    QString name;
    Kind kind = Kind::Label;
    int index = -1; // member number of an element array; -1 for a single element
    int line = 0;   // line of the design file, for messages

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
    int interval = 0;
    QString parent; // Menu: the menu element this item lies under; empty on the bar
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
    std::vector<ElementDesign> elements; // front to back within each layer

    const ElementDesign* find(const QString& name) const; // letter case ignored
};

struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the text of a design. Throws DesignError, naming the line, on any unknown kind or field, a malformed
// value, or a second element of the same name (letter case ignored).
WindowDesign parseDesign(const QString& text, const QString& sourceName = QString());

// The embedded designs: ":/designs/<Name>/<Name>.form" and its pictures beside it. Tests add folders of their
// own designs, searched after the embedded ones.
void addDesignRoot(const QString& folder);
QString designFolder(const QString& windowName);
const WindowDesign& designOf(const QString& windowName); // parsed once, then kept; throws DesignError
QStringList embeddedDesignNames(); // the program's own designs only
QByteArray pictureData(const QString& windowName, const PictureRef& ref); // empty if missing

} // namespace ui
