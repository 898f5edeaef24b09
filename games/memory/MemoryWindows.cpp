// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/memory/MemoryWindows.h"

namespace memory {

void registerWindows() {}

} // namespace memory
