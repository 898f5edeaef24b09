// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/MenuPlatform.h"

#include "ui/FormWindow.h"
#include "ui/Units.h"

#include <QMenu>
#include <QMenuBar>

namespace ui::menu {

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

Brush CreateSolidBrush(OleColor color) { return Brush{color, true}; }

MenuHandle GetMenu(WindowHandle window) {
    if (!window) return nullptr;
    return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool SetMenuInfo(MenuHandle menu, const MENUINFO& info) {
    if (!menu || info.cbSize != sizeof(std::uint32_t) * 7) return false;
    if (!(info.fMask & MIM_BACKGROUND) || !info.hbrBack.valid) return true;
    const QColor back = resolveColor(info.hbrBack.color);
    // The drop-downs are children of the bar, so one sheet on the bar reaches every level of them.
    QString sheet = sheetFor(QStringLiteral("QMenuBar"), back);
    if (info.fMask & MIM_APPLYTOSUBMENUS) sheet += sheetFor(QStringLiteral("QMenu"), back);
    menu->setStyleSheet(sheet);
    return true;
}

void DrawMenuBar(WindowHandle window) {
    if (QMenuBar* bar = GetMenu(window)) bar->update();
}

} // namespace ui::menu
