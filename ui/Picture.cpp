// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <map>

namespace ui {

namespace {

QImage decodeImage(const QByteArray& fileData) {
    QBuffer buffer;
    buffer.setData(fileData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where a file's bytes are stored: the embedded data holds equal files once, so the place of those bytes names every
// file that has them; a file on disk is named by its path.
QString storageOf(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.data())
        return QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(resource.data()));
    return QFileInfo(path).absoluteFilePath();
}

// The decoded pictures that picture objects show now. An entry goes when the last object showing it does, so that
// the memory of a closed window's pictures is freed with it.
std::map<QString, std::weak_ptr<const QImage>>& decoded() {
    static std::map<QString, std::weak_ptr<const QImage>> pictures;
    return pictures;
}

} // namespace

Picture Picture::decode(const QByteArray& fileData) {
    QImage image = decodeImage(fileData);
    Picture p;
    if (!image.isNull())
        p.object_ = std::make_shared<const PictureObject>(std::make_shared<const QImage>(std::move(image)));
    return p;
}

Picture Picture::load(const QString& path) {
    auto& pictures = decoded();
    const QString storage = storageOf(path);
    std::shared_ptr<const QImage> pixels = pictures[storage].lock();
    if (!pixels) {
        std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
        QFile file(path);
        QImage image = file.open(QIODevice::ReadOnly) ? decodeImage(file.readAll()) : QImage();
        if (image.isNull()) return Picture();
        pixels = std::make_shared<const QImage>(std::move(image));
        pictures[storage] = pixels;
    }
    Picture p;
    p.object_ = std::make_shared<const PictureObject>(std::move(pixels));
    return p;
}

} // namespace ui
