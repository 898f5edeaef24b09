// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/joining/JoiningWindows.h"

namespace joining {

void registerWindows() {}

} // namespace joining
