# SPDX-License-Identifier: GPL-2.0-or-later
"""The parts of the visual family's generator (tools/designs/visual.py): one module per game, and one for what the
palette windows share.

Each part module offers:
    files() -> dict[str, str]       the files it writes (designs, drawings), by path relative to the repository
    manifest_rows() -> list[str]    its rows of tools/pictures/manifests/visual.tsv (comments and blank lines too)

The modules that are no part: design.py, how the circles, painting and shapes windows are written; sunkenedge.py,
the runtime's sunken edge as the spot-the-difference drawings carry it.
"""

ART = "tools/pictures/art/visual"  # the family's own drawings
