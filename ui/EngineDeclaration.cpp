// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/EngineDeclaration.h"

#include "ui/Design.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {
// The registry keyed by engine name is a function-local static, so it is built on first use
// whatever order static initialisers run in.
std::map<QString, EngineDeclaration>& engineDeclarations() {
    static std::map<QString, EngineDeclaration> declarations;
    return declarations;
}

// These are the types a parallel group may name. Sound, Word and Element hold one value each and
// are refused there.
bool isList(FieldType type) {
    return type == FieldType::Sounds || type == FieldType::Numbers || type == FieldType::Words ||
           type == FieldType::Elements || type == FieldType::Places;
}
} // namespace

// This gives the length that parallel groups compare: a Numbers field of 100, 170, 240 gives 3.
// Text, Number, Flag and every other single-value type give 1.
qsizetype FieldValue::count() const {
    switch (type) {
    case FieldType::Sounds:
    case FieldType::Words:
    case FieldType::Elements: return list.size();
    case FieldType::Numbers: return qsizetype(numbers.size());
    case FieldType::Places: return qsizetype(places.size());
    default: return 1;
    }
}

// Group sizes are checked first, then parallel fields, then fields given together. The declaration
// is stored only after every check passes, so a refused one leaves the registry unchanged.
void declareEngine(const EngineDeclaration& declaration) {
    const auto refuse = [&declaration](const QString& what) {
        throw std::logic_error(QStringLiteral("the engine %1 %2").arg(declaration.name, what).toStdString());
    };
    for (const auto* groups : {&declaration.parallel, &declaration.together})
        for (const QStringList& group : *groups)
            if (group.size() < 2) refuse(QStringLiteral("declares a group of fewer than two fields"));
    // A parallel field must be declared and be a list type. A name declared as Number is refused
    // just like an undeclared one.
    for (const QStringList& group : declaration.parallel)
        for (const QString& name : group)
            if (const FieldDeclaration* f = declaration.field(name); !f || !isList(f->type))
                refuse(QStringLiteral("runs %1 in parallel, which it does not declare as a list").arg(name));
    for (const QStringList& group : declaration.together)
        for (const QString& name : group)
            if (!declaration.field(name))
                refuse(QStringLiteral("gives %1 together with others, which it does not declare").arg(name));
    // Declaring a name again replaces the earlier declaration in place.
    engineDeclarations()[declaration.name] = declaration;
}

// This is a linear search in declaration order, so the first field with a matching name wins.
const FieldDeclaration* EngineDeclaration::field(const QString& fieldName) const {
    for (const FieldDeclaration& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const EngineDeclaration* engineDeclaration(const QString& name) {
    auto it = engineDeclarations().find(name);
    // The pointer refers into the map node, which stays in place when other engines are declared
    // later.
    return it == engineDeclarations().end() ? nullptr : &it->second;
}

namespace {

// These names appear only in error messages. The trailing return covers a value outside the enum.
QString typeName(FieldType type) {
    switch (type) {
    case FieldType::Text: return QStringLiteral("Text");
    case FieldType::Sound: return QStringLiteral("Sound");
    case FieldType::Sounds: return QStringLiteral("Sounds");
    case FieldType::Number: return QStringLiteral("Number");
    case FieldType::Numbers: return QStringLiteral("Numbers");
    case FieldType::Flag: return QStringLiteral("Flag");
    case FieldType::Word: return QStringLiteral("Word");
    case FieldType::Words: return QStringLiteral("Words");
    case FieldType::Element: return QStringLiteral("Element");
    case FieldType::Elements: return QStringLiteral("Elements");
    case FieldType::Places: return QStringLiteral("Places");
    }
    return {};
}

// The value of `field` in `block`, or nullptr when the design leaves it out. Throws when the engine does not declare
// the field, or declares it with a type that `reader` does not read (`readable` empty: any type).
const FieldValue* valueOf(const EngineBlock& block, const QString& field, std::initializer_list<FieldType> readable,
                          const char* reader) {
    // A block that names no engine, or an unknown one, finds no declaration. Every read of it then
    // throws, and an empty name is shown as "(none)".
    const EngineDeclaration* engine = engineDeclaration(block.name);
    const FieldDeclaration* declared = engine ? engine->field(field) : nullptr;
    if (!declared)
        throw DesignError(QStringLiteral("the engine %1 declares no field %2")
                              .arg(block.name.isEmpty() ? QStringLiteral("(none)") : block.name, field)
                              .toStdString());
    // For example, number("Speed") on a field declared Text throws "the field Speed of the engine
    // … is of type Text, which number() does not read".
    if (readable.size() > 0 && std::find(readable.begin(), readable.end(), declared->type) == readable.end())
        throw DesignError(QStringLiteral("the field %1 of the engine %2 is of type %3, which %4() does not read")
                              .arg(field, block.name, typeName(declared->type), QLatin1String(reader))
                              .toStdString());
    // A declared field that the design omits gives nullptr, which each reader turns into its
    // fallback or an empty list.
    auto it = block.fields.find(field);
    return it == block.fields.end() ? nullptr : &it->second;
}

} // namespace

// An empty type list accepts any declared type. An undeclared name still throws rather than
// answering false.
bool EngineBlock::has(const QString& field) const { return valueOf(*this, field, {}, "has") != nullptr; }

QString EngineBlock::text(const QString& field, const QString& fallback) const {
    const FieldValue* v =
        valueOf(*this, field, {FieldType::Text, FieldType::Sound, FieldType::Word, FieldType::Element}, "text");
    return v ? v->text : fallback;
}

long long EngineBlock::number(const QString& field, long long fallback) const {
    const FieldValue* v = valueOf(*this, field, {FieldType::Number}, "number");
    return v ? v->number : fallback;
}

bool EngineBlock::flag(const QString& field, bool fallback) const {
    const FieldValue* v = valueOf(*this, field, {FieldType::Flag}, "flag");
    return v ? v->flag : fallback;
}

QStringList EngineBlock::list(const QString& field) const {
    // Numbers and Places have their own readers, so they are refused here.
    const FieldValue* v = valueOf(*this, field, {FieldType::Sounds, FieldType::Words, FieldType::Elements}, "list");
    return v ? v->list : QStringList();
}

std::vector<long long> EngineBlock::numbers(const QString& field) const {
    const FieldValue* v = valueOf(*this, field, {FieldType::Numbers}, "numbers");
    return v ? v->numbers : std::vector<long long>();
}

std::vector<std::pair<int, int>> EngineBlock::places(const QString& field) const {
    const FieldValue* v = valueOf(*this, field, {FieldType::Places}, "places");
    return v ? v->places : std::vector<std::pair<int, int>>();
}

void refuseLevel(const WindowDesign& design, const QString& what, const QString& field) {
    auto it = field.isEmpty() ? design.engine.fields.end() : design.engine.fields.find(field);
    const int line = it == design.engine.fields.end() ? design.engine.line : it->second.line;
    throw DesignError(QStringLiteral("%1.form:%2: %3").arg(design.name).arg(line).arg(what).toStdString());
}

} // namespace ui
