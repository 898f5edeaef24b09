// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/MenuProyecto.h"

#include "shell/GameButtons.h"
#include "shell/GameMenu.h"
#include "sound/modPlay.h"

namespace shell {

using ui::Event;

MenuProyecto::MenuProyecto() : Form(QStringLiteral("MenuProyecto")) {
    on("CmdComenzar1", Event::Click, [this] { CmdComenzar1_Click(); });
    on("MnuFinalizar", Event::Click, [this] { MnuFinalizar_Click(); });
    on("MnuObjetivo", Event::Click, [this] { MnuObjetivo_Click(); });
    on("MnuAgradecimiento", Event::Click, [this] { MnuAgradecimiento_Click(); });
    on("MnuAcercade", Event::Click, [this] { MnuAcercade_Click(); });
    for (const GameMenuItem& g : kGameMenu) {
        const QString target = QString::fromUtf8(g.target);
        const QString title = QString::fromUtf8(g.title);
        on(QString::fromUtf8(g.item), Event::Click, [this, target, title] { AbrirJuego(target, title); });
    }
}

void MenuProyecto::prepare() {
    // Items whose game is not part of the program yet are shown disabled.
    for (const GameMenuItem& g : kGameMenu)
        if (!ui::Forms::instance().known(QString::fromUtf8(g.target))) el(QString::fromUtf8(g.item)).setEnabled(false);
}

void MenuProyecto::AbrirJuego(const QString& target, const QString& title) {
    ui::Form& game = window(target);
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

void MenuProyecto::SonidoBienvenida() { ReproducirSonidoRel(QStringLiteral("\\Sonido\\VaritaMagica.wav")); }

void MenuProyecto::CmdComenzar1_Click() {
    ReproducirSonidoRel(QStringLiteral("\\Sonido\\ClickPen.wav"));
    window(QStringLiteral("MenuVentanaPpalVostremi")).Show();
}

void MenuProyecto::MnuFinalizar_Click() {
    ReproducirSonidoRel(QStringLiteral("\\Sonido\\ClickSalir.wav"));
    ui::Forms::instance().End();
}

void MenuProyecto::MnuObjetivo_Click() { window(QStringLiteral("Objetivo")).Show(); }

void MenuProyecto::MnuAgradecimiento_Click() { window(QStringLiteral("Agradecimiento")).Show(); }

void MenuProyecto::MnuAcercade_Click() {
    ui::Form& acercade = window(QStringLiteral("Acercade"));
    acercade.el("LblNombEstablecimiento").setCaption(Nombre);
    acercade.Show();
}

} // namespace shell
