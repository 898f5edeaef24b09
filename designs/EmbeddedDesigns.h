// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace designs {
// Makes the embedded designs and pictures readable under ":/designs/". Safe to call more than once.
void registerAll();
} // namespace designs
