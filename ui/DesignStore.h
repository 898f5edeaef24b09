// SPDX-License-Identifier: GPL-2.0-or-later
// The designs of the program, embedded in it with their pictures and an index of them by engine.
#pragma once

#include "ui/Design.h"

#include <QString>
#include <QStringList>
#include <map>

namespace ui {

// The embedded designs: ":/designs/<Name>/<Name>.form" and its pictures beside it. Tests add folders of their
// own designs, searched after the embedded ones.
void addDesignRoot(const QString& folder);
QString designFolder(const QString& windowName);
// Parsed once, then kept; throws DesignError, also when a chain, menu item or picture button names a window
// that has no design.
const WindowDesign& designOf(const QString& windowName);
bool designExists(const QString& windowName);
// The program's own designs only. Only the tests and the bench list them all, but where the designs are stored is
// this file's to know.
QStringList embeddedDesignNames();
// The index of the program's own designs by engine, embedded with them and read once: each design that names an
// engine, with the engine it names, in name order.
const std::map<QString, QString>& enginesOfDesigns();
// The program's own designs that name `engine`, in name order, from that index.
QStringList designsOfEngine(const QString& engine);
QString picturePath(const QString& windowName, const PictureRef& ref); // the picture file beside the design

} // namespace ui
