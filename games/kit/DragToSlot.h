// SPDX-License-Identifier: GPL-2.0-or-later
// The drag-to-slot rule: the child drags picture boxes (pieces, options) onto drop targets (slots, gaps), and each
// drop is judged by picture identity and answered by a sound. Every drag-and-drop family builds its windows from the
// drop rule and the steps below, in the order each of them needs.
//
// Dragging itself is the runtime's: a press on a visible picture box with DragMode 1 starts a drag that never
// moves the box, never leaves its window, and ends on the front-most element under the pointer (so where two
// targets overlap, the one listed first in the design takes the drop); only an element with a DragDrop handler
// reacts.
#pragma once

#include "games/kit/Sounds.h"
#include "ui/Form.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace kit {

// How a drop was judged.
enum class Drop {
    Ignored, // the dragged element is not a picture box: no sound, no change
    Right,   // it shows the very picture object of an expected element
    Wrong,   // any other picture box, however alike its picture looks
};

// The drop rule. `expected` are the elements whose picture the target accepts: its own piece (puzzles), the option
// of the active series (pattern series), or any member of an accept set (sorting games). Pictures match only when
// they are one object; two design pictures never do, whatever they show, and the rule does not ask which window
// the source belongs to.
Drop judgeDrop(const ui::Control& source, std::initializer_list<const ui::Control*> expected);
Drop judgeDrop(const ui::Control& source, const std::vector<const ui::Control*>& expected);

// The first step of every right drop: the target shows the source's picture, shared, not copied.
void takePicture(ui::Control& target, const ui::Control& source);

// The sounds of a right and a wrong drop.
inline const QString kSoundRight = QStringLiteral("Gups.wav");
inline const QString kSoundWrong = QStringLiteral("Oou.wav");

// A place of an element: Left and Top in twips.
struct Place {
    int left = 0;
    int top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// Steps of load routines, "Revolver" and end checks, each applied in the order of the names given.
void showAll(ui::Form& form, const QStringList& elements);
void clearPictures(ui::Form& form, const QStringList& targets); // each gets the empty picture
// Left, then Top; `places` gives one place per element (std::invalid_argument otherwise, before anything moves).
void moveAll(ui::Form& form, const QStringList& elements, const std::vector<Place>& places);
// Looks at the elements in order and stops at the first visible one: true when none is.
bool noneVisible(ui::Form& form, const QStringList& elements);

} // namespace kit
