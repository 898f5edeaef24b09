// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: start-up, the coloured menu bar, the start button, help and "Finalizar".
#pragma once

#include "ui/Form.h"
#include "ui/MenuPlatform.h"

namespace shell {

class MenuProyecto : public ui::Form {
public:
    MenuProyecto();
    void Form_Load() override;

    // The subtitle, appended to the captions that the game menu sets and shown in the about window.
    QString Nombre;

private:
    void AbrirJuego(const QString& target, const QString& title); // the three steps of every game item
    int ColorearMenu(ui::menu::WindowHandle hWnd, ui::OleColor color, bool applyToSubMenus);
    void SonidoBienvenida();
    void CmdComenzar1_Click();
    void MnuFinalizar_Click();
    void MnuObjetivo_Click();
    void MnuAgradecimiento_Click();
    void MnuAcercade_Click();
};

} // namespace shell
