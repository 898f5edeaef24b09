// SPDX-License-Identifier: GPL-2.0-or-later
#include "games/listening/ListeningWindows.h"

namespace listening {

void registerWindows() {}

} // namespace listening
