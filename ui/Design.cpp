// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/Design.h"

#include <map>

namespace ui {

namespace {

// Built once on first use and shared by kindName and kindNamed. The keys are the exact spellings a
// design uses, and lookup is case-sensitive, so "label" names no kind.
const std::map<QString, Kind>& kindsByName() {
    static const std::map<QString, Kind> kinds = {
        {"PictureBox", Kind::PictureBox},
        {"Image", Kind::Image},
        {"Label", Kind::Label},
        {"CommandButton", Kind::CommandButton},
        {"TextBox", Kind::TextBox},
        {"Timer", Kind::Timer},
        {"Line", Kind::Line},
        {"Shape", Kind::Shape},
        {"OptionButton", Kind::OptionButton},
        {"Frame", Kind::Frame},
        {"Menu", Kind::Menu},
    };
    return kinds;
}

} // namespace

// A linear search, since the table is keyed by name. Each of the eleven Kind values appears once,
// so a declared kind always finds its name.
QString kindName(Kind kind) {
    for (const auto& [name, k] : kindsByName())
        if (k == kind) return name;
    return {};
}

std::optional<Kind> kindNamed(const QString& name) {
    const auto it = kindsByName().find(name);
    if (it == kindsByName().end()) return std::nullopt;
    return it->second;
}

bool isWindowed(Kind kind) {
    return kind == Kind::PictureBox || kind == Kind::CommandButton || kind == Kind::TextBox ||
           kind == Kind::OptionButton || kind == Kind::Frame;
}

// For example, BorderStyle 2 gives a picture box a border but gives a label none.
bool ElementDesign::hasBorder() const {
    if (kind == Kind::Image || kind == Kind::Label) return borderStyle == 1;
    return borderStyle != 0;
}

// Returns the first element in design order whose name matches. parseDesign refuses names that are
// equal once lowered, so at most one element can match.
const ElementDesign* WindowDesign::find(const QString& elementName) const {
    for (const auto& e : elements)
        if (e.name.compare(elementName, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

} // namespace ui
