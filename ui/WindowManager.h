// SPDX-License-Identifier: GPL-2.0-or-later
// What our windows tell the desktop's window manager. A sound holds the program until it ends, and a window manager
// that pings a window meanwhile (to see whether its program still answers) finds no answer, marks the window as not
// responding and offers to end the program. The program is busy on purpose, so our windows do not take part in the
// ping: they still take the close box, whose request waits its turn behind the sounds queued before it.
#pragma once

namespace ui {

// From now on, every top-level window the program creates leaves the window manager's ping out of the protocols it
// offers. Nothing happens on a platform without such a window manager (offscreen, say).
void declineWindowManagerPings();

} // namespace ui
