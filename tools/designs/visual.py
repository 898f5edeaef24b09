#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the visual family (sorting, differences, circles, painting, shapes) from compact level data.

The data and the writing of each game live in a module of tools/designs/visualgames/ named for it (sorting.py,
differences.py, circles.py, painting.py, shapes.py), and what the palette windows share in palettewindows.py; this
script gathers them, writes every file they give and the picture rows of tools/pictures/manifests/visual.tsv, in the
order of PARTS. The build never runs it; its output is committed.

    python3 tools/designs/visual.py           # write every file whose text changed
    python3 tools/designs/visual.py --check   # write nothing; exit 1 if a committed file differs
"""

from __future__ import annotations

import sys

from formwriter import manifest, run
from visualgames import circles, differences, painting, palettewindows, shapes, sorting

PARTS = [sorting, differences, circles, painting, shapes, palettewindows]
MANIFEST = "tools/pictures/manifests/visual.tsv"


def build() -> dict[str, str]:
    texts: dict[str, str] = {}
    rows: list[str] = []
    for part in PARTS:
        texts.update(part.files())
        rows += part.manifest_rows()
    texts[MANIFEST] = manifest("the visual family", "visual", rows)
    return texts


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
