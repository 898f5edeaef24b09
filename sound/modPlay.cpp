// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/modPlay.h"

#include "sound/SdlPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace sound {
namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

Backend*& installedBackend() {
    static Backend* backend = nullptr;
    return backend;
}

std::function<void()>& beforePlayHook() {
    static std::function<void()> hook;
    return hook;
}

QString withoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

QString childPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry `name` of `folder`, of the kind asked for: the exact name if it exists, else the first name (in
// sorted order) equal to it without regard to letter case, both compared in normal form C.
QString findEntry(const QString& folder, const QString& name, bool wantFolder) {
    const auto isWanted = [wantFolder](const QFileInfo& info) {
        return wantFolder ? info.isDir() : info.isFile();
    };
    const QString exact = childPath(folder, name);
    if (isWanted(QFileInfo(exact))) return exact;

    const QString wanted = name.normalized(QString::NormalizationForm_C);
    const QDir dir(folder);
    const QDir::Filters filters =
        (wantFolder ? QDir::Dirs : QDir::Files) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList entries = dir.entryList(filters, QDir::Name);
    for (const QString& entry : entries) {
        const QString candidate = entry.normalized(QString::NormalizationForm_C);
        if (QString::compare(candidate, wanted, Qt::CaseInsensitive) == 0) return childPath(folder, entry);
    }
    return {};
}

// Follows the parts of `rest` (separated by backslashes or slashes) down from the folder `root`: every part
// but the last must name a folder, the last a file. A "." or ".." part matches nothing.
QString resolveParts(const QString& root, const QString& rest) {
    QString unified = rest;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    QString current = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == u"." || part == u"..") return {};
        current = findEntry(current, part, i + 1 < parts.size());
        if (current.isEmpty()) return {};
    }
    return current;
}

} // namespace

QString programFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    if (QCoreApplication::instance()) return withoutTrailingSeparator(QCoreApplication::applicationDirPath());
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

void setProgramFolder(const QString& folder) {
    folderOverride() = withoutTrailingSeparator(folder);
}

QString resolvePath(const QString& fullPath) {
    // The program folder is taken as it is, backslashes and all; only what follows it is split.
    const QString folder = programFolder();
    if (!folder.isEmpty() && fullPath.startsWith(folder)) {
        const QString rest = fullPath.mid(folder.size());
        if (folder.endsWith(u'/') || rest.isEmpty() || rest.front() == u'\\' || rest.front() == u'/')
            return resolveParts(folder, rest);
    }
    if (fullPath.startsWith(u'/') || fullPath.startsWith(u'\\'))
        return resolveParts(QStringLiteral("/"), fullPath);
    return resolveParts(QDir::currentPath(), fullPath);
}

void setBackend(Backend* backend) {
    installedBackend() = backend;
}

Backend& backend() {
    if (Backend* installed = installedBackend()) return *installed;
    static SdlPlayer player;
    return player;
}

void setBeforePlayHook(std::function<void()> hook) {
    beforePlayHook() = std::move(hook);
}

} // namespace sound

void ReproducirSonido(QString& ruta) {
    const QString file = sound::resolvePath(ruta);
    if (file.isEmpty()) return;
    if (const auto& hook = sound::beforePlayHook()) hook();
    sound::backend().playFile(file);
}

void ReproducirSonidoRel(const QString& literal) {
    QString ruta = sound::programFolder() + literal;
    ReproducirSonido(ruta);
}
