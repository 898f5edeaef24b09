// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Shell.h"

#include "shell/InfoWindows.h"
#include "shell/MenuProyecto.h"
#include "shell/PictureButtonWindows.h"

namespace shell {

void registerWindows() {
    auto& forms = ui::Forms::instance();
    forms.add("MenuProyecto", [] { return std::make_unique<MenuProyecto>(); });
    for (const char* name : {"Objetivo", "Agradecimiento", "Acercade"})
        forms.add(name, [name] { return std::make_unique<InfoWindow>(QString::fromLatin1(name)); });
    for (const char* name : {"MenuVentanaPpalVostremi", "MenuRompecabezas", "MenuIdentificarPatrones",
                             "MenuBuscarDiferencias", "MenuMemorice", "MenuImagenSegunSonido", "MenuUnirOpuestos",
                             "MenuAdelanteAtras", "MenuCantidadSonido"})
        forms.add(name, [name] { return std::make_unique<PictureButtonWindow>(QString::fromLatin1(name)); });
}

} // namespace shell
