// SPDX-License-Identifier: GPL-2.0-or-later
// Lets test failures show texts as text (and lists of them as lists of texts).
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
