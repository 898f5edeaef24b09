#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the designs of the visual family (sorting, spot the difference, circles, palettes) from compact level data.

The data and the writing of each game live in a module of tools/designs/visual/; this script gathers them, writes
every file they give and the picture rows of tools/pictures/manifests/visual.tsv. The build never runs it; its
output is committed.

    python3 tools/designs/visual.py           # write every file whose text changed
    python3 tools/designs/visual.py --check   # write nothing; exit 1 if a committed file differs
"""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))

from formwriter import Files, manifest  # noqa: E402
from visual import palettes, sorting  # noqa: E402

PARTS = [sorting, palettes]
MANIFEST = "tools/pictures/manifests/visual.tsv"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if a committed file differs")
    args = parser.parse_args(argv)
    files = Files(REPO, args.check)
    texts: dict[str, str] = {}
    rows: list[str] = []
    for part in PARTS:
        texts.update(part.files())
        rows += part.manifest_rows()
    if rows:
        texts[MANIFEST] = manifest("the visual family", "visual", rows)
    for relative, text in sorted(texts.items()):
        files.write(relative, text)
    return files.status()

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
