// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/kit/Windows.h"

namespace kit {

ui::Form& window(const QString& name) { return ui::Forms::instance().byName(name); }

} // namespace kit
