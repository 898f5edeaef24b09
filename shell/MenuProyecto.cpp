// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/MenuProyecto.h"

#include "games/kit/Sounds.h"
#include "games/kit/Windows.h"
#include "shell/InfoWindows.h"
#include "ui/MenuColour.h"

namespace shell {

using ui::Event;

namespace {
// Form_Load writes Nombre into this label.
const QString kTitleLabel = QStringLiteral("LblTituloEstab"); // where the load routine shows the subtitle
} // namespace

// This one table feeds both declaration() and the constructor, so every element given a handler is
// also declared.
const std::vector<MenuProyecto::Click>& MenuProyecto::clicks() {
    static const std::vector<Click> table{
        {QStringLiteral("CmdComenzar1"), &MenuProyecto::CmdComenzar1_Click},
        {QStringLiteral("MnuFinalizar"), &MenuProyecto::MnuFinalizar_Click},
        {QStringLiteral("MnuObjetivo"), &MenuProyecto::MnuObjetivo_Click},
        {QStringLiteral("MnuAgradecimiento"), &MenuProyecto::MnuAgradecimiento_Click},
        {QStringLiteral("MnuAcercade"), &MenuProyecto::MnuAcercade_Click},
    };
    return table;
}

// The five click elements, then the title label. Game menu items are not declared because the
// constructor finds them in the design.
ui::EngineDeclaration MenuProyecto::declaration() {
    ui::EngineDeclaration d{.name = QStringLiteral("MainWindow")};
    for (const Click& c : clicks()) d.elements << c.element;
    d.elements << kTitleLabel;
    return d;
}

MenuProyecto::MenuProyecto() : Form(QStringLiteral("MenuProyecto")) {
    // The member pointer is captured by value and called on this window.
    for (const Click& c : clicks()) on(c.element, Event::Click, [this, handler = c.handler] { (this->*handler)(); });
    // The game menu: each item opens the window its design names, under the item's title literal.
    for (const ui::ElementDesign& e : design().elements)
        if (e.kind == ui::Kind::Menu && !e.opens.isEmpty())
            on(e.name, Event::Click, [this, target = e.opens, title = e.title] { AbrirJuego(target, title); });
}

// Nombre is read at click time. For example, a title of "Colores - " gives "Colores - Aprender  en
// Forma  Entretenida ", and before Form_Load has run it gives "Colores -  ".
void MenuProyecto::AbrirJuego(const QString& target, const QString& title) {
    ui::Form& game = kit::window(target);
    game.setCaption(title + Nombre + QStringLiteral(" "));
    game.Show();
}

// Nombre is set before the label and the caption that use it.
void MenuProyecto::Form_Load() {
    ui::colourMenus(*hWnd(), 0x00FFE1FF);
    Nombre = QStringLiteral("Aprender  en  Forma  Entretenida");
    el(kTitleLabel).setCaption(Nombre);
    setCaption(QStringLiteral("Menú Vostremi - ") + Nombre + QStringLiteral(" "));
    SonidoBienvenida();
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

// The reference dynamic_cast throws std::bad_cast if Acercade is not run by an InfoWindow. The
// subtitle is set before Show, so the window opens with the current Nombre.
void MenuProyecto::MnuAcercade_Click() {
    auto& acercade = dynamic_cast<InfoWindow&>(kit::window(QStringLiteral("Acercade")));
    acercade.setSubtitle(Nombre);
    acercade.Show();
}

} // namespace shell
