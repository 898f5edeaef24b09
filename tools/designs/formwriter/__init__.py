# SPDX-License-Identifier: GPL-2.0-or-later
"""Writing the text of a design (.form): blocks of aligned fields and the value forms the design reader takes.

Shared by the generators of tools/designs/; each generator keeps its own level data and layout.
"""

from __future__ import annotations


class Out:
    """A design being written, block after block."""

    def __init__(self):
        self.lines: list[str] = []

    def block(self, head: str, fields: list[tuple[str, str]]):
        """One block: its head ("Window Name", "Label Label1", ...) and its fields, their equals signs aligned."""
        if self.lines:
            self.lines.append("")
        self.lines.append(head)
        width = max((len(k) for k, _ in fields), default=0)
        for k, v in fields:
            self.lines.append(f"    {k.ljust(width)} = {v}")

    def text(self) -> str:
        return "\n".join(self.lines) + "\n"


def quoted(text: str) -> str:
    """A text value: in double quotes, a quote inside written twice."""
    return '"' + text.replace('"', '""') + '"'


def place(*values: int) -> str:
    """Left, Top, Width, Height (or any list of whole numbers) as the reader takes them."""
    return ", ".join(str(v) for v in values)


def names(items) -> str:
    """Element names (or bare words) separated by commas."""
    return ", ".join(items)


def manifest(what: str, generator: str, rows: list[str], notes: tuple[str, ...] = ()) -> str:
    """The text of a picture manifest that a generator writes: its head, then its rows."""
    head = ["# SPDX-License-Identifier: GPL-2.0-or-later", "#",
            f"# The pictures of {what}, made by tools/pictures/generate.py (see its README).",
            f"# Written by tools/designs/{generator}.py from its level data: change the data there and run it again."]
    head += [f"# {note}" for note in notes]
    head += ["#", "\t".join(["output", "format", "width", "height", "recipe", "ground", "options", "subject"])]
    return "\n".join(head + rows) + "\n"


class Files:
    """Writes a generator's files, each only where its text changed. With check, writes nothing and notes every
    committed file that differs from what the generator makes."""

    def __init__(self, repo, check: bool):
        self.repo = repo
        self.check = check
        self.differ = 0

    def write(self, path, text: str) -> None:
        path = self.repo / path  # a path relative to the repository, or an absolute one inside it
        shown = path.relative_to(self.repo)
        if path.exists() and path.read_text(encoding="utf-8") == text:
            print(f"unchanged {shown}")
            return
        self.differ += 1
        if self.check:
            print(f"differs   {shown}")
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote     {shown}")

    def status(self) -> int:
        """The exit status: 1 when a check found a difference."""
        return 1 if self.check and self.differ else 0
