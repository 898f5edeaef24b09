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

from visual import palettes, sorting  # noqa: E402

PARTS = [sorting, palettes]
MANIFEST = "tools/pictures/manifests/visual.tsv"
MANIFEST_HEAD = ("# SPDX-License-Identifier: GPL-2.0-or-later\n"
                 "#\n"
                 "# The pictures of the visual family, made by tools/pictures/generate.py (see its README).\n"
                 "# Written by tools/designs/visual.py from its level data: change the data there and run it again.\n"
                 "#\n"
                 "output\tformat\twidth\theight\trecipe\tground\toptions\tsubject\n")


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if a committed file differs")
    args = parser.parse_args(argv)
    files: dict[str, str] = {}
    rows: list[str] = []
    for part in PARTS:
        files.update(part.files())
        rows += part.manifest_rows()
    if rows:
        files[MANIFEST] = MANIFEST_HEAD + "\n".join(rows) + "\n"
    differ = 0
    for relative, text in sorted(files.items()):
        path = REPO / relative
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        differ += 1
        if args.check:
            print(f"differs   {relative}")
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote     {relative}")
    print(f"{len(files)} files, {differ} {'differ' if args.check else 'written'}")
    return 1 if args.check and differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
