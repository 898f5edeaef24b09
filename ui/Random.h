// SPDX-License-Identifier: GPL-2.0-or-later
// The program's one pseudo-random generator, shared by every window. It starts from the same fixed state at every
// program start and is never reseeded, so the draws come in the same sequence after every start.
#pragma once

namespace ui {

// The next value, uniform in [0, 1).
double Rnd();
// A whole number from 1 to n: the integer part of n times the next value, plus 1; never above n.
int draw(int n);

// For tests: back to the start state, and a value that the next Rnd() returns instead of its own (once).
void resetRandom();
void setNextRandom(double value);

} // namespace ui
