// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/MenuColour.h"

#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QMenuBar>

namespace ui {

namespace {

QString sheetFor(const QString& widget, const QColor& back) {
    // Selected items need rules of their own, or some styles draw light text on the coloured highlight.
    return QStringLiteral(
               "%1 { background-color: %2; color: black; }"
               "%1::item { background: transparent; color: black; }"
               "%1::item:selected { background-color: palette(highlight); color: palette(highlighted-text); }"
               "%1::item:disabled { color: gray; }")
        .arg(widget, back.name());
}

} // namespace

void colourMenus(FormWindow& window, OleColor color) {
    // Only a window whose design has menus has a bar (QMainWindow::menuBar() would make one).
    QMenuBar* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) return;
    const QColor back = resolveColor(color);
    // The drop-downs are children of the bar, so one sheet on the bar reaches every level of them.
    bar->setStyleSheet(sheetFor(QStringLiteral("QMenuBar"), back) + sheetFor(QStringLiteral("QMenu"), back));
}

} // namespace ui
