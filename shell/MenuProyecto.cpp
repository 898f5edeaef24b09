// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/MenuProyecto.h"

#include "games/kit/Sounds.h"
#include "games/kit/Windows.h"

namespace shell {

using ui::Event;

MenuProyecto::MenuProyecto() : Form(QStringLiteral("MenuProyecto")) {
    on("CmdComenzar1", Event::Click, [this] { CmdComenzar1_Click(); });
    on("MnuFinalizar", Event::Click, [this] { MnuFinalizar_Click(); });
    on("MnuObjetivo", Event::Click, [this] { MnuObjetivo_Click(); });
    on("MnuAgradecimiento", Event::Click, [this] { MnuAgradecimiento_Click(); });
    on("MnuAcercade", Event::Click, [this] { MnuAcercade_Click(); });
    // The game menu: each item opens the window its design names, under the item's title literal.
    for (const ui::ElementDesign& e : design().elements)
        if (e.kind == ui::Kind::Menu && !e.opens.isEmpty())
            on(e.name, Event::Click, [this, target = e.opens, title = e.title] { AbrirJuego(target, title); });
}

void MenuProyecto::AbrirJuego(const QString& target, const QString& title) {
    ui::Form& game = kit::window(target);
    game.setCaption(title + Nombre + QStringLiteral(" "));
    game.Show();
}

void MenuProyecto::Form_Load() {
    ColorearMenu(hWnd(), 0x00FFE1FF, true);
    Nombre = QStringLiteral("Aprender  en  Forma  Entretenida");
    el("LblTituloEstab").setCaption(Nombre);
    setCaption(QStringLiteral("Menú Vostremi - ") + Nombre + QStringLiteral(" "));
    SonidoBienvenida();
}

int MenuProyecto::ColorearMenu(ui::menu::WindowHandle window, ui::OleColor color, bool applyToSubMenus) {
    using namespace ui::menu;
    MENUINFO mi{};
    mi.fMask = applyToSubMenus ? (MIM_BACKGROUND | MIM_APPLYTOSUBMENUS) : MIM_BACKGROUND;
    mi.cbSize = 28;
    mi.hbrBack = CreateSolidBrush(color);
    SetMenuInfo(GetMenu(window), mi);
    DrawMenuBar(window);
    return 0;
}

void MenuProyecto::SonidoBienvenida() { kit::play(QStringLiteral("VaritaMagica.wav")); }

void MenuProyecto::CmdComenzar1_Click() {
    kit::play(kit::kSoundOpen);
    kit::window(QStringLiteral("MenuVentanaPpalVostremi")).Show();
}

void MenuProyecto::MnuFinalizar_Click() {
    kit::play(kit::kSoundExit);
    ui::Forms::instance().End();
}

void MenuProyecto::MnuObjetivo_Click() { kit::window(QStringLiteral("Objetivo")).Show(); }

void MenuProyecto::MnuAgradecimiento_Click() { kit::window(QStringLiteral("Agradecimiento")).Show(); }

void MenuProyecto::MnuAcercade_Click() {
    ui::Form& acercade = kit::window(QStringLiteral("Acercade"));
    acercade.el("LblNombEstablecimiento").setCaption(Nombre);
    acercade.Show();
}

} // namespace shell
