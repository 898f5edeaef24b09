// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/DesignReader.h"

#include "ui/EngineDeclaration.h"

#include <QSet>
#include <algorithm>
#include <functional>

namespace ui {

namespace {

// Defaults that differ from the plain ElementDesign initialisers.
void applyKindDefaults(ElementDesign& e) {
    // These defaults are applied before any field of the element is read, so a BorderStyle or
    // colour the design gives for the element overrides them.
    switch (e.kind) {
    case Kind::PictureBox: e.borderStyle = 1; break;
    case Kind::TextBox:
        e.backColor = 0x80000005;
        e.foreColor = 0x80000008;
        e.borderStyle = 1;
        break;
    case Kind::Shape:
        e.backColor = 0x80000005;
        e.backStyle = 0;
        e.borderStyle = 1;
        break;
    case Kind::Line: e.borderStyle = 1; break;
    default: break;
    }
}

// Keeps the source name and the current line so that every refusal points at a line. The checks
// that run after reading move lineNo back to the line of the offending field before they call
// fail.
struct Parser {
    QString source;
    int lineNo = 0;

    [[noreturn]] void fail(const QString& what) const {
        // Produces a message such as "design:12: bad name: a-b", which is the source, then the
        // line, then the reason.
        throw DesignError(QStringLiteral("%1:%2: %3").arg(source).arg(lineNo).arg(what).toStdString());
    }

    // Splits a value at commas that lie outside quoted text; quotes stay on the parts.
    QStringList split(const QString& value) const {
        QStringList parts;
        QString cur;
        bool quoted = false;
        // A quote flips the quoted state and stays in the part. For example, `"A, B", 3` splits
        // into `"A, B"` and `3`. A doubled quote flips the state twice, so it leaves it unchanged.
        for (QChar c : value) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) {
                parts << cur.trimmed();
                cur.clear();
            } else {
                cur += c;
            }
        }
        // An odd number of quotes leaves the state open at the end of the value.
        if (quoted) fail("unterminated text");
        // The last part is always appended, even when it is empty. "1,2," therefore gives three
        // parts, and numbers() would then refuse the empty third part.
        parts << cur.trimmed();
        return parts;
    }

    QString text(const QString& v) const {
        if (v.size() < 2 || !v.startsWith('"') || !v.endsWith('"')) fail("expected a quoted text: " + v);
        QString inner = v.mid(1, v.size() - 2);
        // A quote inside a text is written twice.
        for (int i = 0; i < inner.size(); ++i) {
            if (inner[i] == '"') {
                if (i + 1 >= inner.size() || inner[i + 1] != '"') fail("lone quote inside a text");
                inner.remove(i, 1);
            }
        }
        return inner;
    }

    long long integer(const QString& v) const {
        bool ok = false;
        long long n = 0;
        // A leading "&H" (in either case) switches to hexadecimal. For example, "&H8000000F" gives
        // 2147483663, and "12" is read as decimal twelve.
        if (v.startsWith("&H", Qt::CaseInsensitive))
            n = v.mid(2).toLongLong(&ok, 16);
        else
            n = v.toLongLong(&ok, 10);
        if (!ok) fail("expected a whole number: " + v);
        return n;
    }

    int number(const QString& v) const { return static_cast<int>(integer(v)); }

    OleColor color(const QString& v) const {
        // Only the hexadecimal form is accepted here. The range check then limits the value to 32
        // bits, so "&H100000000" is refused.
        if (!v.startsWith("&H", Qt::CaseInsensitive)) fail("a colour is written &H00BBGGRR: " + v);
        long long n = integer(v);
        if (n < 0 || n > 0xFFFFFFFFLL) fail("colour out of range: " + v);
        return static_cast<OleColor>(n);
    }

    // The comparison is case-sensitive, so "true" fails. fail never returns, so no value is needed
    // after it.
    bool flag(const QString& v) const {
        if (v == "True") return true;
        if (v == "False") return false;
        fail("expected True or False: " + v);
    }

    QList<int> numbers(const QString& v, int count) const {
        const QStringList parts = split(v);
        // Uses the same comma splitting, so "120, 240" counts as two numbers. A missing or extra
        // part fails before any number is read.
        if (parts.size() != count) fail(QStringLiteral("expected %1 numbers: %2").arg(count).arg(v));
        QList<int> out;
        for (const QString& p : parts) out << number(p);
        return out;
    }

    FontSpec font(const QString& v) const {
        const QStringList parts = split(v);
        // The expected form is `"Arial", 10, bold`: a quoted face, a decimal size above zero, then
        // any of bold, italic and underline.
        if (parts.size() < 2) fail("a font is \"Face\", size[, bold][, italic][, underline]: " + v);
        FontSpec f;
        f.face = text(parts[0]);
        bool ok = false;
        f.points = parts[1].toDouble(&ok);
        if (!ok || f.points <= 0) fail("bad font size: " + parts[1]);
        for (int i = 2; i < parts.size(); ++i) {
            if (parts[i] == "bold")
                f.bold = true;
            else if (parts[i] == "italic")
                f.italic = true;
            else if (parts[i] == "underline")
                f.underline = true;
            else
                fail("unknown font flag: " + parts[i]);
        }
        return f;
    }

    // "file.gif GIF 150x150"
    PictureRef picture(const QString& v) const {
        // The value splits on spaces, so a file name that contains a space gives more than three
        // parts and is refused.
        const QStringList parts = v.split(' ', Qt::SkipEmptyParts);
        if (parts.size() != 3) fail("a picture is: file FORMAT WIDTHxHEIGHT: " + v);
        PictureRef p;
        p.file = parts[0];
        p.format = parts[1];
        static const QSet<QString> formats = {"GIF", "JPEG", "BMP", "ICO"};
        if (!formats.contains(p.format)) fail("unknown picture format: " + p.format);
        const QStringList size = parts[2].split('x');
        if (size.size() != 2) fail("bad picture size: " + parts[2]);
        p.width = number(size[0]);
        p.height = number(size[1]);
        // The file must be a bare name with no separator and no leading dot. Both "../x.gif" and
        // ".x.gif" are refused.
        if (p.file.contains('/') || p.file.contains('\\') || p.file.startsWith('.'))
            fail("a picture lies beside its design: " + p.file);
        return p;
    }

    // A window or element name: letters, digits and underscores.
    QString name(const QString& v) const {
        if (v.isEmpty()) fail("expected a name");
        // QChar::isLetterOrNumber also accepts letters outside ASCII.
        for (QChar c : v)
            if (!(c.isLetterOrNumber() || c == '_')) fail("bad name: " + v);
        return v;
    }

    QString windowName(WindowDesign& w, const QString& v) const {
        // Every window a design names is recorded with the line it appears on. The name is
        // returned as given.
        w.windowReferences.emplace_back(name(v), lineNo);
        return v;
    }

    // "File.wav": the bare name of a WAV file in the Sonido folder.
    QString sound(const QString& v) const {
        const QString name = text(v);
        // The extension test ignores case, so "Gups.WAV" passes. The empty text "" is refused.
        if (name.isEmpty() || name.contains('/') || name.contains('\\') ||
            !name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            fail("a sound is the bare name of a WAV file: " + v);
        return name;
    }

    QStringList commaList(const QString& v) const {
        QStringList out;
        // Empty parts are dropped, so "a,,b" gives two entries and a trailing comma is harmless.
        for (const QString& part : split(v))
            if (!part.isEmpty()) out << part;
        return out;
    }

    void engineField(WindowDesign& w, const QString& key, const QString& v) const {
        // The engine declaration is dereferenced without a null test. engineField is only reached
        // while inEngine is set, and parseDesign sets it only after engineDeclaration found the
        // engine.
        const FieldDeclaration* field = engineDeclaration(w.engine.name)->field(key);
        if (!field) fail(QStringLiteral("unknown field %1 for the engine %2").arg(key, w.engine.name));
        // Each engine field may appear once. The second occurrence is refused at its own line.
        if (w.engine.fields.count(key)) fail("field given twice: " + key);
        FieldValue value;
        value.type = field->type;
        // The line is stored with the value so that the parallel, together and element checks can
        // point back at it after the whole design is read.
        value.line = lineNo;
        switch (field->type) {
        case FieldType::Text: value.text = text(v); break;
        case FieldType::Sound: value.text = sound(v); break;
        case FieldType::Sounds:
            for (const QString& part : commaList(v)) value.list << sound(part);
            if (value.list.isEmpty()) fail("expected at least one sound: " + key);
            break;
        case FieldType::Number: value.number = integer(v); break;
        case FieldType::Numbers:
            for (const QString& part : commaList(v)) value.numbers.push_back(integer(part));
            if (value.numbers.empty()) fail("expected at least one number: " + key);
            break;
        case FieldType::Flag: value.flag = flag(v); break;
        case FieldType::Word:
            // The value must match one of the declared words exactly, with case counted.
            if (!field->words.contains(v))
                fail(QStringLiteral("%1 is one of %2: %3").arg(key, field->words.join(", "), v));
            value.text = v;
            break;
        case FieldType::Words:
        case FieldType::Element:
        case FieldType::Elements:
            // Here the names are only checked for their letters. Whether an Element or Elements
            // value names a real element is checked after reading, because elements may be
            // declared after the engine block.
            for (const QString& word : commaList(v)) value.list << name(word);
            if (value.list.isEmpty()) fail("expected at least one name: " + key);
            if (field->type == FieldType::Element) {
                if (value.list.size() != 1) fail("expected one element: " + v);
                // A single element is kept both in the list and in text.
                value.text = value.list.front();
            }
            break;
        case FieldType::Places:
            for (const QString& pair : commaList(v)) {
                // Places are comma-separated pairs, each made of two space-separated numbers. "120
                // 240, 360 480" gives two places, and "120,240" fails because each part holds only
                // one number.
                const QStringList xy = pair.split(' ', Qt::SkipEmptyParts);
                if (xy.size() != 2) fail("a place is Left Top: " + pair);
                value.places.emplace_back(number(xy[0]), number(xy[1]));
            }
            if (value.places.empty()) fail("expected at least one place: " + key);
            break;
        }
        w.engine.fields.emplace(key, value);
    }

    void windowField(WindowDesign& w, const QString& key, const QString& v) const {
        if (key == "Caption")
            w.caption = text(v);
        else if (key == "Next")
            w.next = windowName(w, v);
        else if (key == "Previous")
            w.previous = windowName(w, v);
        else if (key == "ClientSize") {
            // ClientSize is width and height in twips. parseDesign refuses the design later if
            // either of them is not above zero.
            const auto n = numbers(v, 2);
            w.clientWidth = n[0];
            w.clientHeight = n[1];
        } else if (key == "BackColor")
            w.backColor = color(v);
        else if (key == "ScaleMode") {
            // Only the exact words Pixels and Twips are accepted.
            if (v == "Pixels")
                w.pixelUnits = true;
            else if (v == "Twips")
                w.pixelUnits = false;
            else
                fail("ScaleMode is Twips or Pixels: " + v);
        } else if (key == "MinButton")
            w.minButton = flag(v);
        else if (key == "MaxButton")
            w.maxButton = flag(v);
        else if (key == "Icon")
            w.icon = picture(v);
        else if (key == "Font")
            w.font = font(v);
        else
            fail("unknown window field: " + key);
    }

    void elementField(WindowDesign& w, ElementDesign& e, const QString& key, const QString& v) const;
};

// A field of an element: its name, the kinds that take it, and how its value is read into the element.
struct ElementField {
    // The key exactly as written in a design; the lookup is case-sensitive.
    QString name;
    std::vector<Kind> kinds;
    // Receives the window as well as the element, so a reader such as Opens can record a window
    // reference.
    std::function<void(const Parser&, WindowDesign&, ElementDesign&, const QString& value)> read;
};

// A field read by one of the parser's readers into one member of the element.
template <class Member, class Value>
ElementField member(const char* name, std::vector<Kind> kinds, Member ElementDesign::*target,
                    Value (Parser::*reader)(const QString&) const) {
    // For example, member("Text", {TextBox}, &E::text, &P::text) reads the value through
    // Parser::text into e.text. The reader's result is assigned to the member, so font() and
    // picture() fill the optional font and picture.
    return {QString::fromLatin1(name), std::move(kinds),
            [target, reader](const Parser& p, WindowDesign&, ElementDesign& e, const QString& v) {
                e.*target = (p.*reader)(v);
            }};
}

// The fields a design may give for an element, each with the kinds that take it; anything else is an error.
const std::vector<ElementField>& elementFields() {
    using enum Kind;
    using E = ElementDesign;
    using P = Parser;
    // Built once on first use. Lookup goes by name, so the order of entries does not matter.
    static const std::vector<ElementField> fields = {
        {"Place",
         {PictureBox, Image, Label, CommandButton, TextBox, Shape, OptionButton, Frame},
         [](const Parser& p, WindowDesign&, ElementDesign& e, const QString& v) {
             // The four numbers are, in order, Left, Top, Width and Height, all in twips.
             const auto n = p.numbers(v, 4);
             e.left = n[0], e.top = n[1], e.width = n[2], e.height = n[3];
         }},
        {"Points",
         {Line},
         [](const Parser& p, WindowDesign&, ElementDesign& e, const QString& v) {
             const auto n = p.numbers(v, 4);
             e.x1 = n[0], e.y1 = n[1], e.x2 = n[2], e.y2 = n[3];
         }},
        member("Visible", {PictureBox, Image, Label, CommandButton, TextBox, Line, Shape, OptionButton, Frame},
               &E::visible, &P::flag),
        member("Enabled", {PictureBox, Image, Label, CommandButton, TextBox, Timer, OptionButton, Frame}, &E::enabled,
               &P::flag),
        member("TabIndex", {PictureBox, CommandButton, TextBox, OptionButton, Frame}, &E::tabIndex, &P::number),
        member("Caption", {Label, CommandButton, OptionButton, Frame, Menu}, &E::caption, &P::text),
        member("Text", {TextBox}, &E::text, &P::text),
        member("BackColor", {PictureBox, Label, CommandButton, TextBox, Shape, OptionButton, Frame}, &E::backColor,
               &P::color),
        member("ForeColor", {Label, TextBox, OptionButton, Frame}, &E::foreColor, &P::color),
        member("FillColor", {Shape}, &E::fillColor, &P::color),
        member("BorderColor", {Line, Shape}, &E::borderColor, &P::color),
        member("Font", {Label, CommandButton, TextBox, OptionButton, Frame}, &E::font, &P::font),
        member("Picture", {PictureBox, Image, CommandButton}, &E::picture, &P::picture),
        member("AutoSize", {PictureBox}, &E::autoSize, &P::flag),
        member("Stretch", {Image}, &E::stretch, &P::flag),
        member("BorderStyle", {PictureBox, Image, Label, Line, Shape}, &E::borderStyle, &P::number),
        member("DragMode", {PictureBox}, &E::dragMode, &P::number),
        member("Alignment", {Label, TextBox}, &E::alignment, &P::number),
        member("BackStyle", {Label, Shape}, &E::backStyle, &P::number),
        member("FillStyle", {Shape}, &E::fillStyle, &P::number),
        member("Shape", {Shape}, &E::shape, &P::number),
        member("BorderWidth", {Line, Shape}, &E::borderWidth, &P::number),
        {"Style",
         {OptionButton},
         [](const Parser& p, WindowDesign&, ElementDesign& e, const QString& v) {
             e.style = p.number(v);
             // Style is read first and then refused unless it is 0 or 1.
             if (e.style != 0 && e.style != 1) p.fail("Style is 0 (standard) or 1 (graphical): " + v);
         }},
        member("Interval", {Timer}, &E::interval, &P::number),
        {"Parent", {Menu}, [](const Parser&, WindowDesign&, ElementDesign& e, const QString& v) { e.parent = v; }},
        {"Opens",
         {CommandButton, Menu},
         [](const Parser& p, WindowDesign& w, ElementDesign& e, const QString& v) { e.opens = p.windowName(w, v); }},
        member("Title", {Menu}, &E::title, &P::text),
    };
    return fields;
}

void Parser::elementField(WindowDesign& w, ElementDesign& e, const QString& key, const QString& v) const {
    const std::vector<ElementField>& fields = elementFields();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const ElementField& f) { return f.name == key; });
    // An unknown key and a key the kind does not take are refused with the same message. For
    // example, Interval on a Label gives "unknown field Interval for a Label".
    if (field == fields.end() || std::find(field->kinds.begin(), field->kinds.end(), e.kind) == field->kinds.end())
        fail(QStringLiteral("unknown field %1 for a %2").arg(key, kindName(e.kind)));
    field->read(*this, w, e, v);
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& names) {
    // No names give "", one name gives that name, and A, B, C gives "A, B and C".
    if (names.size() < 2) return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.back();
}

// The fields of a parallel group that the design gives are as long as each other: the first that differs from the
// first given is refused at its line.
void checkParallel(Parser& p, const EngineBlock& block, const QStringList& group) {
    // Fields of the group that the design does not give are skipped. With X holding 5, Y absent
    // and Z holding 4, the refusal falls on Z's line: "X, Y and Z run in parallel … X has 5, Z has
    // 4".
    const FieldValue* first = nullptr;
    QString firstName;
    for (const QString& name : group) {
        const auto it = block.fields.find(name);
        if (it == block.fields.end()) continue;
        if (!first) {
            first = &it->second;
            firstName = name;
        } else if (it->second.count() != first->count()) {
            // Points the message at the differing field rather than at the engine header.
            p.lineNo = it->second.line;
            p.fail(QStringLiteral("%1 run in parallel and must be as long as each other: %2 has %3, %4 has %5")
                       .arg(listed(group), firstName)
                       .arg(first->count())
                       .arg(name)
                       .arg(it->second.count()));
        }
    }
}

// The design gives every field of a group given together, or none: one that gives some is refused at the first.
void checkTogether(Parser& p, const EngineBlock& block, const QStringList& group) {
    const auto given = [&block](const QString& name) { return block.fields.count(name) > 0; };
    const auto first = std::find_if(group.begin(), group.end(), given);
    // The check passes when no field of the group is given, and also when all of them are.
    if (first == group.end() || std::all_of(group.begin(), group.end(), given)) return;
    // The refusal is reported at the first given field in group order, not in file order.
    p.lineNo = block.fields.at(*first).line;
    p.fail(QStringLiteral("%1 are given together").arg(listed(group)));
}

} // namespace

WindowDesign parseDesign(const QString& text, const QString& sourceName) {
    // Only the source name is set at first. An empty source name becomes "design" in messages.
    Parser p{sourceName.isEmpty() ? QStringLiteral("design") : sourceName};
    WindowDesign w;
    bool haveWindow = false;
    bool inEngine = false;
    ElementDesign* current = nullptr;
    // Names are stored lowered, so that "Pic1" and "pic1" count as duplicates, in keeping with
    // WindowDesign::find ignoring case.
    QSet<QString> names;

    // lineNo counts every line, including blank and comment lines, so messages match the file. A
    // trailing '\r' is dropped so that CRLF text reads the same as LF text.
    const QStringList lines = text.split('\n');
    for (const QString& raw : lines) {
        ++p.lineNo;
        QString line = raw;
        if (line.endsWith('\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // A '#' starts a comment only as the first non-blank character of a line.
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;

        // A line starting in column 0 opens the window, the engine or an element. Indented lines
        // are fields of whatever was opened last. A trimmed line that is not empty guarantees that
        // front() exists.
        if (!line.front().isSpace()) {
            // "Kind Name" starts a window or an element.
            const QStringList head = trimmed.split(' ', Qt::SkipEmptyParts);
            if (head.size() != 2) p.fail("expected: Kind Name");
            const QString name = p.name(head[1]);
            if (head[0] == "Window") {
                // The Window header must come first and may come only once.
                if (haveWindow) p.fail("a design holds one window");
                haveWindow = true;
                w.name = name;
                current = nullptr;
                continue;
            }
            if (!haveWindow) p.fail("the design must start with its Window");
            if (head[0] == "Engine") {
                // A design names at most one engine. Its fields follow until the next header, and
                // its header line is kept for the later refusals.
                if (!w.engine.name.isEmpty()) p.fail("a design names one engine");
                if (!engineDeclaration(name)) p.fail("unknown engine: " + name);
                w.engine.name = name;
                w.engine.line = p.lineNo;
                inEngine = true;
                current = nullptr;
                continue;
            }
            // Any element header ends the engine block.
            inEngine = false;
            const std::optional<Kind> kind = kindNamed(head[0]);
            if (!kind) p.fail("unknown element kind: " + head[0]);
            if (names.contains(name.toLower())) p.fail("duplicate element name: " + name);
            names.insert(name.toLower());
            ElementDesign e;
            e.name = name;
            e.kind = *kind;
            e.line = p.lineNo;
            applyKindDefaults(e);
            // push_back may move the vector's storage. current is re-pointed to back() after each
            // push, and only the newest element is ever current, so it stays valid.
            w.elements.push_back(e);
            current = &w.elements.back();
            continue;
        }

        const int eq = trimmed.indexOf('=');
        // Refuses a field line that has no '=' or has nothing before it.
        if (eq <= 0) p.fail("expected: Field = value");
        const QString key = trimmed.left(eq).trimmed();
        const QString value = trimmed.mid(eq + 1).trimmed();
        if (!haveWindow) p.fail("the design must start with its Window");
        // A field goes to the open element, otherwise to the engine while its block is open,
        // otherwise to the window.
        if (current)
            p.elementField(w, *current, key, value);
        else if (inEngine)
            p.engineField(w, key, value);
        else
            p.windowField(w, key, value);
    }
    if (!haveWindow) p.fail("no Window in the design");
    p.lineNo = 0;
    if (w.clientWidth <= 0 || w.clientHeight <= 0) p.fail("the window needs a ClientSize");
    if (!w.engine.name.isEmpty()) {
        // Each declared field is checked. A missing required field is refused at the engine
        // header, a missing optional one is skipped, and each name in an Element or Elements value
        // must find an element, ignoring case.
        for (const FieldDeclaration& f : engineDeclaration(w.engine.name)->fields) {
            auto it = w.engine.fields.find(f.name);
            if (it == w.engine.fields.end()) {
                p.lineNo = w.engine.line;
                if (f.required) p.fail(QStringLiteral("the engine %1 needs the field %2").arg(w.engine.name, f.name));
                continue;
            }
            if (f.type != FieldType::Element && f.type != FieldType::Elements) continue;
            for (const QString& element : it->second.list) {
                if (w.find(element)) continue;
                p.lineNo = it->second.line;
                p.fail(QStringLiteral("%1 names no element of this window: %2").arg(f.name, element));
            }
        }
    }
    for (const auto& e : w.elements) {
        // Parents are checked only now, because a menu may name a parent declared below it. An
        // item with no parent lies on the bar.
        if (e.kind == Kind::Menu && !e.parent.isEmpty()) {
            const ElementDesign* parent = w.find(e.parent);
            if (!parent || parent->kind != Kind::Menu) {
                p.lineNo = e.line;
                p.fail("menu parent is not a menu of this window: " + e.parent);
            }
        }
    }
    // Last, what the engine needs of the window as a whole: the elements its code names, and level data that fits
    // together. Both are refused here, before any window is built from the design.
    if (!w.engine.name.isEmpty()) {
        // The order is: elements the engine needs, then equal lengths, then groups given together,
        // then the engine's own check, if it has one, on the finished design.
        const EngineDeclaration& engine = *engineDeclaration(w.engine.name);
        p.lineNo = w.engine.line;
        for (const QString& element : engine.elements)
            if (!w.find(element))
                p.fail(QStringLiteral("the engine %1 needs the element %2").arg(engine.name, element));
        for (const QStringList& group : engine.parallel) checkParallel(p, w.engine, group);
        for (const QStringList& group : engine.together) checkTogether(p, w.engine, group);
        if (engine.check) engine.check(w);
    }
    return w;
}

} // namespace ui
