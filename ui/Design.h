// SPDX-License-Identifier: GPL-2.0-or-later
// Window designs: the fixed data every window is built from, read from the embedded ".form" files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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
};

// The level data of a window, read by the engine that runs it. An engine declares the fields it takes; the reader
// checks every field of an Engine block against that declaration.
enum class FieldType {
    Text,     // "quoted text"
    Sound,    // "File.wav": a bare file name in the Sonido folder
    Sounds,   // sounds, separated by commas: "Rana.wav", "Pato.wav"
    Number,   // a whole number
    Numbers,  // whole numbers, separated by commas: 100, 170, 240
    Flag,     // True or False
    Word,     // one of the words the declaration lists
    Words,    // bare words, separated by commas: Loro, Pajaro, Perro
    Element,  // the name of an element of this window
    Elements, // names of elements of this window, separated by commas
    Places,   // Left Top pairs in twips, separated by commas: 120 4920, 10080 4920
};

struct FieldDeclaration {
    QString name;
    FieldType type = FieldType::Text;
    bool required = false;
    QStringList words; // Word: the words allowed
};

struct WindowDesign;

struct EngineDeclaration {
    QString name;
    std::vector<FieldDeclaration> fields;
    // The elements the engine's code names in every window it runs: a design that lacks one is refused.
    QStringList elements = {};
    // What the field types cannot say: that the level data fits together (lists that run in parallel, the elements
    // it implies). Runs when a design that names the engine is read, after its fields are checked, and refuses
    // through refuseLevel. Engines pass the routine that builds their level from the design, so that what is
    // checked is what the engine reads.
    std::function<void(const WindowDesign&)> check = {};

    const FieldDeclaration* field(const QString& name) const; // nullptr when the engine does not declare it
};

// Engines declare their fields before any design that names them is read.
void declareEngine(const EngineDeclaration& declaration);
const EngineDeclaration* engineDeclaration(const QString& name);

struct FieldValue {
    FieldType type = FieldType::Text;
    int line = 0;
    QString text; // Text, Sound, Word, Element
    long long number = 0;
    bool flag = false;
    QStringList list;               // Words, Elements, Sounds
    std::vector<long long> numbers; // Numbers
    std::vector<std::pair<int, int>> places;
};

// The Engine block of a design: which engine runs the window and the level data it reads.
struct EngineBlock {
    QString name; // empty: the design names no engine
    int line = 0;
    std::map<QString, FieldValue> fields;

    // Each reader throws DesignError for a field the engine does not declare, or declares with a type that the
    // reader does not read: a misspelt name is an error, never an absent field.
    bool has(const QString& field) const;
    // Each returns the field's value, or `fallback` when the design leaves it out.
    QString text(const QString& field, const QString& fallback = QString()) const;
    long long number(const QString& field, long long fallback = 0) const;
    bool flag(const QString& field, bool fallback = false) const;
    QStringList list(const QString& field) const;
    std::vector<long long> numbers(const QString& field) const;
    std::vector<std::pair<int, int>> places(const QString& field) const;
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

// An engine finds that the level data of `design` does not fit together (two lists of unequal length, say): the
// error names the design's file and the line of `field`, or of the Engine block when the design leaves the field out
// or none is named.
[[noreturn]] void refuseLevel(const WindowDesign& design, const QString& what, const QString& field = QString());

// Parses the text of a design. Throws DesignError, naming the line, on any unknown kind or field, a malformed
// value, a second element of the same name (letter case ignored), an Engine block that breaks its engine's
// declaration, a level field naming an element the window lacks, a window that lacks an element its engine names,
// or level data that its engine's check refuses.
WindowDesign parseDesign(const QString& text, const QString& sourceName = QString());

// The embedded designs: ":/designs/<Name>/<Name>.form" and its pictures beside it. Tests add folders of their
// own designs, searched after the embedded ones.
void addDesignRoot(const QString& folder);
QString designFolder(const QString& windowName);
// Parsed once, then kept; throws DesignError, also when a chain, menu item or picture button names a window
// that has no design.
const WindowDesign& designOf(const QString& windowName);
bool designExists(const QString& windowName);
QStringList embeddedDesignNames(); // the program's own designs only
// The index of the program's own designs by engine, embedded with them and read once: each design that names an
// engine, with the engine it names, in name order.
const std::map<QString, QString>& enginesOfDesigns();
// The program's own designs that name `engine`, in name order, from that index.
QStringList designsOfEngine(const QString& engine);
QString picturePath(const QString& windowName, const PictureRef& ref);    // the picture file beside the design
QByteArray pictureData(const QString& windowName, const PictureRef& ref); // empty if missing

} // namespace ui
