// SPDX-License-Identifier: GPL-2.0-or-later
// Picture values: a reference to a decoded picture object, or the empty picture. Compared by identity only.
#pragma once

#include <QImage>
#include <memory>

namespace ui {

class PictureObject {
public:
    explicit PictureObject(QImage image) : image_(std::move(image)) {}
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

class Picture {
public:
    Picture() = default;                               // the empty picture
    static Picture decode(const QByteArray& fileData); // a new object; the empty picture if it cannot be read

    bool isEmpty() const { return !object_; }
    const QImage* image() const { return object_ ? &object_->image() : nullptr; }
    QSize size() const { return object_ ? object_->image().size() : QSize(); }
    // The picture's handle: 0 for the empty picture, else a number that is the object's own.
    quintptr handle() const { return reinterpret_cast<quintptr>(object_.get()); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.handle() == b.handle(); }

private:
    std::shared_ptr<const PictureObject> object_;
};

// The picture load without a file name.
inline Picture LoadPicture() { return Picture(); }

} // namespace ui
