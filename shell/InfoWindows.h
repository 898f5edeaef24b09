// SPDX-License-Identifier: GPL-2.0-or-later
// The three small windows of the help menu: Objetivo, Agradecimiento and Acercade. Each has one "Aceptar" button
// that closes it with the exit click.
#pragma once

#include "ui/Form.h"

namespace shell {

class InfoWindow : public ui::Form {
public:
    explicit InfoWindow(const QString& name);

    // The engine that runs the three: no level data, and the element its code names.
    static ui::EngineDeclaration declaration();

private:
    void CmdAceptar_Click();
};

} // namespace shell
