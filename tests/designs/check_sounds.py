#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every sound the program names resolves in the Sonido folder.

The names come from the designs (quoted "*.wav" values: level data such as EndSound) and from the program's own
sources (string literals ending in .wav). A name resolves when a file of the Sonido folder has the same name,
letter case ignored, both in Unicode normal form C, as the player matches them. Exit 1 naming every sound that
does not resolve, with where it is named.

    python3 tests/designs/check_sounds.py            # the check
    python3 tests/designs/check_sounds.py --names    # every name as the program writes it, one a line, each
                                                     # spelling once (tests/sound/SonidoFolderTest.cpp)
"""

import re
import sys
import unicodedata
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
SOURCES = ["app", "shell", "games"]  # the runtime and the player name no sound of their own
QUOTED_WAV = re.compile(r'"([^"\\\\/]*\.wav)"', re.IGNORECASE)


def key(name: str) -> str:
    return unicodedata.normalize("NFC", name).casefold()


def named_sounds() -> list[tuple[str, str]]:
    """Every sound name the program writes, as written, with where: "file:line"."""
    named = []
    for form in sorted((REPO / "designs").glob("*/*.form")):
        for number, line in enumerate(form.read_text(encoding="utf-8").splitlines(), 1):
            named += [(m.group(1), f"{form.relative_to(REPO)}:{number}") for m in QUOTED_WAV.finditer(line)]
    for folder in SOURCES:
        for source in sorted((REPO / folder).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                named += [(m.group(1), f"{source.relative_to(REPO)}:{number}") for m in QUOTED_WAV.finditer(line)]
    return named


def main(argv: list[str]) -> int:
    named = named_sounds()
    if argv == ["--names"]:
        print("\n".join(sorted({name for name, _ in named})))
        return 0
    if argv:
        print("usage: check_sounds.py [--names]", file=sys.stderr)
        return 2
    available = {key(p.name) for p in (REPO / "Sonido").iterdir() if p.is_file()}
    missing = [(name, where) for name, where in named if key(name) not in available]
    for name, where in missing:
        print(f"{where}: no sound {name} in Sonido", file=sys.stderr)
    print(f"{len(named)} sound names checked, {len({key(n) for n, _ in named})} distinct, {len(missing)} missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
