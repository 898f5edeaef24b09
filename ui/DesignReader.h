// SPDX-License-Identifier: GPL-2.0-or-later
// The design reader: a window's design from the text of its ".form" file.
#pragma once

#include "ui/Design.h"

namespace ui {

// Parses the text of a design. Throws DesignError, naming the line, on any unknown kind or field, a malformed
// value, a second element of the same name (letter case ignored), an Engine block that breaks its engine's
// declaration, a level field naming an element the window lacks, a window that lacks an element its engine names,
// or level data that its engine's check refuses.
WindowDesign parseDesign(const QString& text, const QString& sourceName = QString());

} // namespace ui
