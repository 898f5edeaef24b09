// SPDX-License-Identifier: GPL-2.0-or-later
// The picture-button window and the eight category windows: picture buttons that open games or categories with
// the opening click, leaving the target's caption as it is, and "Salir". Each button opens the window its design
// names.
#pragma once

#include "ui/Form.h"

namespace shell {

class PictureButtonWindow : public ui::Form {
public:
    explicit PictureButtonWindow(const QString& name);

    // The engine that runs them: no level data, and the element its code names besides the buttons that open.
    static ui::EngineDeclaration declaration();
};

} // namespace shell
