// SPDX-License-Identifier: GPL-2.0-or-later
// The three small windows of the help menu: Objetivo, Agradecimiento and Acercade. Each has one "Aceptar" button
// that closes it with the exit click; the about window also shows the subtitle that the main window gives it.
#pragma once

#include "ui/Form.h"

namespace shell {

class InfoWindow : public ui::Form {
public:
    explicit InfoWindow(const QString& name);

    // The engine that runs Objetivo and Agradecimiento: no level data, and the element its code names.
    static ui::EngineDeclaration declaration();
    // The engine that runs Acercade: the same, and the label of the subtitle.
    static ui::EngineDeclaration aboutDeclaration();

    // The about window's subtitle label (loads the window).
    void setSubtitle(const QString& subtitle);

private:
    void CmdAceptar_Click();
};

} // namespace shell
