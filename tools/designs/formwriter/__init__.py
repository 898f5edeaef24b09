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
