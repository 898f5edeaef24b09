// SPDX-License-Identifier: GPL-2.0-or-later
// Picture values: a reference to a picture object, or the empty picture. Compared by identity only: two objects
// made from one file are two pictures, though they share their decoded pixels.
#pragma once

#include <QImage>
#include <memory>

namespace ui {

class PictureObject {
public:
    explicit PictureObject(std::shared_ptr<const QImage> pixels) : pixels_(std::move(pixels)) {}
    const QImage& image() const { return *pixels_; }

private:
    std::shared_ptr<const QImage> pixels_;
};

class Picture {
public:
    Picture() = default;                               // the empty picture
    static Picture decode(const QByteArray& fileData); // a new object; the empty picture if it cannot be read
    // A new object showing the picture file at `path` (the empty picture if it cannot be read). The file is decoded
    // once for all the objects made from it, and from any file stored with the same bytes, while one of them lives.
    static Picture load(const QString& path);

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
