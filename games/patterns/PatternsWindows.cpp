// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/patterns/PatternsWindows.h"

namespace patterns {

void registerWindows() {}

} // namespace patterns
