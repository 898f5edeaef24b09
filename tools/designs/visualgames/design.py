# SPDX-License-Identifier: GPL-2.0-or-later
"""A window's design as the circles, painting and shapes generators give it: its Window fields, its Engine block and
its elements front to back (option buttons before the frames drawn behind them; the transparent captionless labels
that take the clicks of shapes and lines before those shapes and lines), written as designs/<Window>/<Window>.form;
and the timer element they build alike.
"""

from __future__ import annotations

import unicodedata
from dataclasses import dataclass

from formwriter import Element, design


def nfc(text: str) -> str:
    return unicodedata.normalize("NFC", text)


@dataclass
class Design:
    window: str
    comment: str
    window_fields: list[tuple[str, str]]
    engine: str
    engine_fields: list[tuple[str, str]]
    elements: list[Element]

    @property
    def path(self) -> str:
        return f"designs/{self.window}/{self.window}.form"

    def text(self) -> str:
        out = design(self.comment, "visual")
        out.add(Element("Window", self.window, self.window_fields), Element("Engine", self.engine, self.engine_fields),
                *self.elements)
        return nfc(out.text())


def timer(name: str, interval: int, enabled: bool) -> Element:
    return Element("Timer", name, [("Interval", str(interval)), ("Enabled", "True" if enabled else "False")])
