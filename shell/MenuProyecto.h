// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: start-up, the coloured menu bar, the start button, help and "Finalizar".
#pragma once

#include "ui/Form.h"

#include <vector>

namespace shell {

class MenuProyecto : public ui::Form {
public:
    MenuProyecto();
    void Form_Load() override;

    // The engine that runs the main window: no level data, and the elements its code names.
    static ui::EngineDeclaration declaration();

    // The subtitle, appended to the captions that the game menu sets and shown in the about window.
    QString Nombre;

private:
    // An element whose click the code handles, and its handler.
    struct Click {
        QString element;
        void (MenuProyecto::*handler)();
    };
    static const std::vector<Click>& clicks();

    void AbrirJuego(const QString& target, const QString& title); // the three steps of every game item
    void SonidoBienvenida();
    void CmdComenzar1_Click();
    void MnuFinalizar_Click();
    void MnuObjetivo_Click();
    void MnuAgradecimiento_Click();
    void MnuAcercade_Click();
};

} // namespace shell
