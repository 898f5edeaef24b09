// SPDX-License-Identifier: GPL-2.0-or-later
// Reaching another window by its name.
#pragma once

#include "ui/Form.h"

namespace kit {

// The single instance of the window; throws if no such window is part of the program.
ui::Form& window(const QString& name);

} // namespace kit
