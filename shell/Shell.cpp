// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Shell.h"

#include "shell/InfoWindows.h"
#include "shell/MenuProyecto.h"
#include "shell/PictureButtonWindows.h"

namespace shell {

void registerWindows() {
    auto& forms = ui::Forms::instance();
    forms.addEngine(MenuProyecto::declaration(), [](const QString&) { return std::make_unique<MenuProyecto>(); });
    forms.addEngine(InfoWindow::declaration(), [](const QString& name) { return std::make_unique<InfoWindow>(name); });
    forms.addEngine({QStringLiteral("PictureButtons"), {}},
                    [](const QString& name) { return std::make_unique<PictureButtonWindow>(name); });
}

} // namespace shell
