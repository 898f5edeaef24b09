// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Picture.h"

#include <QBuffer>
#include <QImageReader>

namespace ui {

Picture Picture::decode(const QByteArray& fileData) {
    QBuffer buffer;
    buffer.setData(fileData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    Picture p;
    if (!image.isNull())
        p.object_ = std::make_shared<const PictureObject>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return p;
}

} // namespace ui
