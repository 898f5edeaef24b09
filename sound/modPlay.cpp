// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/modPlay.h"

#include "sound/SdlPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sound {
namespace {

QByteArray& folderOverride() {
    static QByteArray folder;
    return folder;
}

Backend*& installedBackend() {
    static Backend* backend = nullptr;
    return backend;
}

SdlPlayer& sdlPlayer() {
    static SdlPlayer player;
    return player;
}

std::function<void()>& beforePlayHook() {
    static std::function<void()> hook;
    return hook;
}

QByteArray withoutTrailingSeparator(QByteArray folder) {
    while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\'))) folder.chop(1);
    return folder;
}

QByteArray childPath(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

enum class Kind { File, Folder };

// Whether `path` (links followed) is a regular file or a folder, as asked. Looking does not open it, so a FIFO
// or a device costs nothing.
bool isKind(const QByteArray& path, Kind kind) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return false;
    return kind == Kind::Folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// The entry `name` of `folder`, of the kind asked for: the exact name if it exists, else the first name (in sorted
// order) equal to it without regard to letter case, both compared in normal form C. Entry names are kept as the
// file system holds them.
QByteArray findEntry(const QByteArray& folder, const QString& name, Kind kind) {
    const QByteArray exact = childPath(folder, QFile::encodeName(name));
    if (isKind(exact, kind)) return exact;

    const QString wanted = name.normalized(QString::NormalizationForm_C);
    std::vector<std::pair<QString, QByteArray>> matches;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray bytes(entry->d_name);
            if (bytes == "." || bytes == "..") continue;
            const QString text = QFile::decodeName(bytes).normalized(QString::NormalizationForm_C);
            if (QString::compare(text, wanted, Qt::CaseInsensitive) == 0) matches.emplace_back(text, bytes);
        }
        ::closedir(dir);
    }
    std::sort(matches.begin(), matches.end());
    for (const auto& [text, bytes] : matches)
        if (const QByteArray path = childPath(folder, bytes); isKind(path, kind)) return path;
    return {};
}

// Follows the parts of `rest` (separated by backslashes or slashes) down from the folder `root`: every part but
// the last must name a folder, the last a regular file. A "." or ".." part matches nothing.
QByteArray resolveParts(const QByteArray& root, const QString& rest) {
    QString unified = rest;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    QByteArray current = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == u"." || part == u"..") return {};
        current = findEntry(current, part, i + 1 < parts.size() ? Kind::Folder : Kind::File);
        if (current.isEmpty()) return {};
    }
    return current;
}

// The folder of the running program, from the kernel's own link, byte for byte.
QByteArray realProgramFolder() {
    QByteArray link(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", link.data(), std::size_t(link.size()));
    if (length > 0 && length < link.size()) {
        link.truncate(length);
        const qsizetype slash = link.lastIndexOf('/');
        if (slash > 0) return link.left(slash);
        if (slash == 0) return QByteArray("/");
    }
    if (QCoreApplication::instance()) return QFile::encodeName(QCoreApplication::applicationDirPath());
    return {};
}

} // namespace

QByteArray programFolderBytes() {
    if (!folderOverride().isEmpty()) return folderOverride();
    static const QByteArray real = withoutTrailingSeparator(realProgramFolder());
    return real;
}

QString programFolder() { return QFile::decodeName(programFolderBytes()); }

void setProgramFolder(const QString& folder) { folderOverride() = withoutTrailingSeparator(QFile::encodeName(folder)); }

void setProgramFolderBytes(const QByteArray& folder) { folderOverride() = withoutTrailingSeparator(folder); }

QByteArray resolveFile(const QString& fullPath) {
    // The program folder is taken as it is, backslashes and all, and opened under its own bytes; only what follows
    // it is split.
    const QString folder = programFolder();
    if (!folder.isEmpty() && fullPath.startsWith(folder)) {
        const QString rest = fullPath.mid(folder.size());
        if (folder.endsWith(u'/') || rest.isEmpty() || rest.front() == u'\\' || rest.front() == u'/')
            return resolveParts(programFolderBytes(), rest);
    }
    if (fullPath.startsWith(u'/') || fullPath.startsWith(u'\\')) return resolveParts(QByteArray("/"), fullPath);
    return resolveParts(QFile::encodeName(QDir::currentPath()), fullPath);
}

void setBackend(Backend* backend) { installedBackend() = backend; }

Backend& backend() {
    if (Backend* installed = installedBackend()) return *installed;
    return sdlPlayer();
}

void setBeforePlayHook(std::function<void()> hook) { beforePlayHook() = std::move(hook); }

void prepare() {
    if (installedBackend()) return;
    if (!findEntry(programFolderBytes(), QStringLiteral("Sonido"), Kind::Folder).isEmpty()) sdlPlayer().prepare();
}

} // namespace sound

void ReproducirSonido(QString& ruta) {
    const QByteArray file = sound::resolveFile(ruta);
    if (file.isEmpty()) return;
    if (const auto& hook = sound::beforePlayHook()) hook();
    sound::backend().playFile(file);
}

void ReproducirSonidoRel(const QString& literal) {
    QString ruta = sound::programFolder() + literal;
    ReproducirSonido(ruta);
}
