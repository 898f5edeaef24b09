// SPDX-License-Identifier: GPL-2.0-or-later
// Picture values: a reference to a picture object, or the empty picture. Compared by identity only: two objects
// made from one file are two pictures, though they share their decoded pixels.
#pragma once

#include <QImage>
#include <memory>

namespace ui {

struct PictureFile;

class Picture {
public:
    Picture() = default; // the empty picture
    // A new object showing the picture file at `path`, of `size` pixels as its design states (the design checks hold
    // every design to its files' sizes); the empty picture when there is no such file. The file's pixels are decoded
    // when first asked for, once for all the objects made from it and from any file stored with the same bytes, and
    // kept while one of those objects lives.
    static Picture load(const QString& path, QSize size);

    bool isEmpty() const { return !object_; }
    const QImage* image() const; // the pixels, decoded on first use; nullptr for the empty picture
    QSize size() const;          // the size the design states, known without decoding the pixels
    // The picture scaled to `size` as a stretched element shows it. Every element that shows these pixels at that
    // size shares one copy, which lives while one of them holds it; at the picture's own size it is the pixels.
    std::shared_ptr<const QImage> scaledTo(QSize size) const;
    // The picture's handle: 0 for the empty picture, else a number that is the object's own.
    quintptr handle() const { return reinterpret_cast<quintptr>(object_.get()); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.handle() == b.handle(); }

private:
    // An object of its own: its address is the picture's identity.
    struct Object {
        std::shared_ptr<PictureFile> file;
    };
    std::shared_ptr<const Object> object_;
};

// The picture load without a file name.
inline Picture LoadPicture() { return Picture(); }

} // namespace ui
