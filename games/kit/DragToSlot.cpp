// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/kit/DragToSlot.h"

#include <stdexcept>

namespace kit {

Drop judgeDrop(const ui::Control& source, const std::vector<const ui::Control*>& expected) {
    // A source that is not a picture box is ignored before any expected element is looked at.
    if (source.kind() != ui::Kind::PictureBox) return Drop::Ignored;
    // Null entries are skipped. An empty list, or a list with no match, judges the drop Wrong.
    for (const ui::Control* e : expected)
        if (e && e->picture() == source.picture()) return Drop::Right;
    return Drop::Wrong;
}

Drop judgeDrop(const ui::Control& source, std::initializer_list<const ui::Control*> expected) {
    // Copies the list and applies the same rule.
    return judgeDrop(source, std::vector<const ui::Control*>(expected));
}

// The target gets the source's picture object itself, so a later judgeDrop against the target
// matches the source.
void takePicture(ui::Control& target, const ui::Control& source) { target.setPicture(source.picture()); }

void showAll(ui::Form& form, const QStringList& elements) {
    for (const QString& name : elements) form.el(name).setVisible(true);
}

void clearPictures(ui::Form& form, const QStringList& targets) {
    for (const QString& name : targets) form.el(name).setPicture(ui::LoadPicture());
}

void moveAll(ui::Form& form, const QStringList& elements, const std::vector<Place>& places) {
    // Checked before the loop, so a size mismatch moves nothing.
    if (static_cast<size_t>(elements.size()) != places.size())
        throw std::invalid_argument(
            QStringLiteral("%1 elements to move to %2 places").arg(elements.size()).arg(places.size()).toStdString());
    for (int i = 0; i < elements.size(); ++i) {
        ui::Control& c = form.el(elements[i]);
        c.setLeft(places[i].left);
        c.setTop(places[i].top);
    }
}

bool noneVisible(ui::Form& form, const QStringList& elements) {
    // An empty list gives true.
    for (const QString& name : elements)
        if (form.el(name).visible()) return false;
    return true;
}

} // namespace kit
