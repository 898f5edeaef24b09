// SPDX-License-Identifier: GPL-2.0-or-later
// The level data of a window, read by the engine that runs it. An engine declares the fields it takes; the reader
// checks every field of an Engine block against that declaration, and the engine reads the block through it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ui {

struct WindowDesign;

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

struct EngineDeclaration {
    QString name;
    std::vector<FieldDeclaration> fields = {};
    // Lists that run in parallel: in each group, value k of every field belongs to the same thing (item k's partner,
    // its highlight and its line, say). The reader refuses a design in which the fields of a group that it gives
    // differ in length; a field it leaves out is not compared. Each field of a group is a declared list (Sounds,
    // Numbers, Words, Elements or Places).
    std::vector<QStringList> parallel = {};
    // Fields given together: a design gives every field of a group or none of them. The reader refuses one that gives
    // some, at the line of the first it gives.
    std::vector<QStringList> together = {};
    // The elements the engine's code names in every window it runs: a design that lacks one is refused.
    QStringList elements = {};
    // What the declaration cannot say: that the level data fits together in other ways (a partner that names its
    // item back, a list as long as two others together, the elements it implies). Runs when a design that names the
    // engine is read, after its fields, their parallel lengths and the fields given together are checked, and refuses
    // through refuseLevel. Engines pass the routine that builds their level from the design, so that what is
    // checked is what the engine reads.
    std::function<void(const WindowDesign&)> check = {};

    const FieldDeclaration* field(const QString& name) const; // nullptr when the engine does not declare it
};

// Engines declare their fields before any design that names them is read. Throws std::logic_error for a parallel
// group that names a field the engine does not declare as a list, a group given together that names a field it does
// not declare, or a group of fewer than two fields.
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

    // How many values a list gives (Sounds, Numbers, Words, Elements, Places); 1 for a single value.
    qsizetype count() const;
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

// An engine finds that the level data of `design` does not fit together (two lists of unequal length, say): the
// error names the design's file and the line of `field`, or of the Engine block when the design leaves the field out
// or none is named.
[[noreturn]] void refuseLevel(const WindowDesign& design, const QString& what, const QString& field = QString());

} // namespace ui
