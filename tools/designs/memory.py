#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the memory boards and their picture manifest from compact level data.

The data and the writing live in the modules of tools/designs/memoryboards/: each board's level data (cells, face
sizes and pictures, timer periods, colours, chain buttons, letter-case holders) in levels.py, the layout of each
size of board in layouts.py, the model and the writing of a design in board.py, and the catalogue of the pictures
the boards show in pictures.py. This script writes designs/<Window>/<Window>.form of every board and, from the
catalogue and the format and size each board shows a picture at, tools/pictures/manifests/memory.tsv. The build
never runs it; its output is committed.

    python3 tools/designs/memory.py           # write every file whose text changed
    python3 tools/designs/memory.py --check   # write nothing; exit 1 if a committed file differs
    python3 tools/pictures/generate.py Memorice   # then the pictures
"""

from __future__ import annotations

import sys

from formwriter import manifest, run
from memoryboards.board import render
from memoryboards.levels import BOARDS
from memoryboards.pictures import MANIFEST_NOTES, manifest_rows

MANIFEST = "tools/pictures/manifests/memory.tsv"


def build() -> dict[str, str]:
    files = {f"designs/{board.window}/{board.window}.form": render(board) for board in BOARDS}
    files[MANIFEST] = manifest("the memory boards", "memory", manifest_rows(BOARDS), MANIFEST_NOTES)
    return files


def main(argv: list[str]) -> int:
    return run(__doc__, build, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
