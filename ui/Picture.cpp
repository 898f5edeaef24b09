// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <map>

namespace ui {

// One stored picture file, shared by every picture object made from it.
struct PictureFile {
    QString path; // where its bytes are read from when its pixels are first needed
    QSize size;
    std::shared_ptr<const QImage> pixels; // once decoded; a null image when the bytes could not be decoded
    std::map<std::pair<int, int>, std::weak_ptr<const QImage>> scaled; // the copies elements hold, by size
};

namespace {

// Pixels in the form drawn fastest: a picture without transparency is copied when drawn, one with it is blended.
QImage readImage(QIODevice* device) {
    QImageReader reader(device);
    const QImage image = reader.read();
    if (image.isNull()) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage decodeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? readImage(&file) : QImage();
}

// Where a file's bytes are stored: the embedded data holds equal files once, so the place of those bytes names every
// file that has them; a file on disk is named by its path. Empty when there is no such file.
QString storageOf(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.data())
        return QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(resource.data()));
    const QFileInfo file(path);
    return file.isFile() ? file.absoluteFilePath() : QString();
}

// The picture files that picture objects show now. An entry goes when the last object showing it does, so that
// the memory of a closed window's pictures is freed with it.
std::map<QString, std::weak_ptr<PictureFile>>& files() {
    static std::map<QString, std::weak_ptr<PictureFile>> open;
    return open;
}

// The picture drawn into a rectangle of `size` without smoothing, exactly as a painter draws it there in one go.
QImage scaledAsDrawn(const QImage& source, QSize size) {
    QImage out(size, source.format());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(), size), source);
    return out;
}

} // namespace

Picture Picture::load(const QString& path, QSize size) {
    auto& open = files();
    const QString storage = storageOf(path);
    if (storage.isEmpty()) return Picture();
    std::shared_ptr<PictureFile> file = open[storage].lock();
    if (!file) {
        std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
        file = std::make_shared<PictureFile>();
        file->path = path;
        file->size = size;
        open[storage] = file;
    }
    Picture p;
    p.object_ = std::make_shared<const Object>(Object{std::move(file)});
    return p;
}

const QImage* Picture::image() const {
    if (!object_) return nullptr;
    PictureFile& file = *object_->file;
    if (!file.pixels) file.pixels = std::make_shared<const QImage>(decodeFile(file.path));
    return file.pixels->isNull() ? nullptr : file.pixels.get();
}

QSize Picture::size() const { return object_ ? object_->file->size : QSize(); }

std::shared_ptr<const QImage> Picture::scaledTo(QSize size) const {
    const QImage* pixels = image();
    if (!pixels || size.isEmpty()) return nullptr;
    PictureFile& file = *object_->file;
    if (size == pixels->size()) return file.pixels;
    std::erase_if(file.scaled, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<const QImage>& kept = file.scaled[{size.width(), size.height()}];
    std::shared_ptr<const QImage> copy = kept.lock();
    if (!copy) {
        copy = std::make_shared<const QImage>(scaledAsDrawn(*pixels, size));
        kept = copy;
    }
    return copy;
}

} // namespace ui
