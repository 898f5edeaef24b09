// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Shell.h"

#include "shell/InfoWindows.h"
#include "shell/MenuProyecto.h"
#include "shell/PictureButtonWindows.h"

#include <vector>

namespace shell {

namespace {
// One shell engine: its declaration and the factory that builds its window.
struct Engine {
    ui::EngineDeclaration declaration;
    ui::Forms::EngineFactory make;
};

// Built once. registerWindows and engines() both read it, so the names engines() returns are the
// ones that get registered.
const std::vector<Engine>& shellEngines() {
    static const std::vector<Engine> table{
        {MenuProyecto::declaration(), [](const QString&) { return std::make_unique<MenuProyecto>(); }},
        {PictureButtonWindow::declaration(),
         [](const QString& name) { return std::make_unique<PictureButtonWindow>(name); }},
        {InfoWindow::declaration(), [](const QString& name) { return std::make_unique<InfoWindow>(name); }},
        {InfoWindow::aboutDeclaration(), [](const QString& name) { return std::make_unique<InfoWindow>(name); }},
    };
    return table;
}
} // namespace

void registerWindows() {
    for (const Engine& e : shellEngines()) ui::Forms::instance().addEngine(e.declaration, e.make);
}

// The names come out in table order.
QStringList engines() {
    QStringList out;
    for (const Engine& e : shellEngines()) out << e.declaration.name;
    return out;
}

} // namespace shell
