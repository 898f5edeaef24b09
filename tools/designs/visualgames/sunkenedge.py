# SPDX-License-Identifier: GPL-2.0-or-later
"""The sunken edge the runtime draws round an element that has a border (ui/ElementPainting.cpp, drawSunkenEdge), as
rectangles and colours that a drawing can carry: the patch drawings of spot the difference show the right picture's
border as the window shows it. tests/rules holds both to the runtime's own drawing.
"""

from __future__ import annotations

# The colours of the application palette's roles that the edge is drawn in (Qt's Fusion palette).
BORDER = {"dark": "#9F9F9F", "light": "#FFFFFF", "shadow": "#767676", "midlight": "#CACACA"}


def border_rects(w: int, h: int) -> list[tuple[str, tuple[int, int, int, int]]]:
    """The edge of an element of w x h pixels: (colour, rectangle as x, y, width, height relative to the element), in
    drawing order, a later rectangle over an earlier one."""
    x1, y1 = w - 1, h - 1
    return [
        (BORDER["dark"], (0, 0, x1, 1)), (BORDER["dark"], (0, 0, 1, y1)),
        (BORDER["light"], (0, y1, w, 1)), (BORDER["light"], (x1, 0, 1, h)),
        (BORDER["shadow"], (1, 1, x1 - 2, 1)), (BORDER["shadow"], (1, 1, 1, y1 - 2)),
        (BORDER["midlight"], (1, y1 - 1, x1 - 1, 1)), (BORDER["midlight"], (x1 - 1, 1, 1, y1 - 1)),
    ]
