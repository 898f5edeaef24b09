// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/DesignStore.h"

#include "ui/DesignReader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <memory>

namespace ui {

namespace {
// The folders searched for designs, in search order. The embedded resource folder is created first
// and addDesignRoot only appends, so it always stays at the front. designFolder falls back to it,
// and the engine index and embeddedDesignNames read only from it.
QStringList& designRoots() {
    static QStringList roots{QStringLiteral(":/designs")};
    return roots;
}
} // namespace

void addDesignRoot(const QString& folder) { designRoots().append(folder); }

// This returns the first root that holds "<Name>/<Name>.form". When no root does, it returns the
// folder under the embedded root, so a later open of the design fails there. For example, "Main"
// with no test roots gives ":/designs/Main".
QString designFolder(const QString& windowName) {
    for (const QString& root : designRoots()) {
        const QString folder = root + '/' + windowName;
        if (QFile::exists(folder + '/' + windowName + ".form")) return folder;
    }
    return designRoots().front() + '/' + windowName;
}

// Entries are never removed, so each returned reference stays valid for the program's life. A
// design that fails any check below is not cached, so the next call reads and checks it again.
const WindowDesign& designOf(const QString& windowName) {
    static std::map<QString, std::unique_ptr<WindowDesign>> cache;
    auto it = cache.find(windowName);
    if (it != cache.end()) return *it->second;
    const QString path = designFolder(windowName) + '/' + windowName + ".form";
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DesignError(("no design for window " + windowName).toStdString());
    auto design = std::make_unique<WindowDesign>(parseDesign(QString::fromUtf8(f.readAll()), windowName + ".form"));
    // The window name inside the file must match the name it was looked up by. Otherwise the cache
    // would hold, under this name, a design for another window.
    if (design->name != windowName)
        throw DesignError(("design " + path + " names its window " + design->name).toStdString());
    // Only the existence of each referenced window's file is checked, not its content. Two designs
    // that name each other therefore do not make designOf recurse.
    for (const auto& [target, line] : design->windowReferences)
        if (!designExists(target))
            throw DesignError(
                QStringLiteral("%1.form:%2: no window named %3").arg(windowName).arg(line).arg(target).toStdString());
    return *cache.emplace(windowName, std::move(design)).first->second;
}

bool designExists(const QString& windowName) {
    return QFile::exists(designFolder(windowName) + '/' + windowName + ".form");
}

const std::map<QString, QString>& enginesOfDesigns() {
    // From the index written when the designs were packed, "<Window> <Engine>" a line: the designs are stored
    // compressed, and reading each of them at start would cost more than the rest of the start-up's reading.
    static const std::map<QString, QString> engines = [] {
        std::map<QString, QString> out;
        // The index is read only from the embedded root. If the file is missing, the map stays
        // empty. A line with no space, or one that starts with a space, is skipped. Everything
        // after the first space is the engine, so "Main Chess" maps Main to Chess.
        QFile index(designRoots().front() + QStringLiteral("/engines"));
        if (index.open(QIODevice::ReadOnly))
            for (const QByteArray& line : index.readAll().split('\n'))
                if (const qsizetype blank = line.indexOf(' '); blank > 0)
                    out[QString::fromUtf8(line.left(blank))] = QString::fromUtf8(line.mid(blank + 1));
        return out;
    }();
    return engines;
}

// This is a linear scan of the index, so windows come out in the map's key order.
QStringList designsOfEngine(const QString& engine) {
    QStringList out;
    for (const auto& [window, named] : enginesOfDesigns())
        if (named == engine) out << window;
    return out;
}

// Only subfolders of the embedded root that hold a form file of their own name are listed. Design
// roots added later are never listed.
QStringList embeddedDesignNames() {
    QStringList names;
    const QString root = designRoots().front();
    for (const QString& dir : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(root + '/' + dir + '/' + dir + ".form")) names << dir;
    return names;
}

QString picturePath(const QString& windowName, const PictureRef& ref) {
    return designFolder(windowName) + '/' + ref.file;
}

} // namespace ui
