# SPDX-License-Identifier: GPL-2.0-or-later
"""One open game window as the players see it: its design, where it lies on the screen, the places of its elements,
clicks and drags on them, screenshots and waits for what the screen should show."""

from __future__ import annotations

import time
import wave
from pathlib import Path

from forms import Design, Element, px, rgb
from xsession import Session, Shot, Window, alike, near

# Kinds the canvas's hit test passes over, and kinds that take no clicks at all; both held to the runtime by
# tests/rules.
NOT_HIT = {"Line", "Shape", "Timer", "Menu"}
WINDOWED = {"PictureBox", "CommandButton", "TextBox", "OptionButton", "Frame"}

CHILD_PAUSE = 0.35  # seconds a child looks at the screen between two actions
SOUND_GAP = 0.06  # what the player adds to each sound (device open, one buffer)


class Failure(Exception):
    """The window did not do what it should: the message says what was waited for."""


class Sounds:
    """The length of each sound of the Sonido folder beside the program, by name without regard to letter case."""

    def __init__(self, folder: Path):
        self.length: dict[str, float] = {}
        for f in folder.glob("*"):
            try:
                with wave.open(str(f)) as w:
                    self.length[f.name.lower()] = w.getnframes() / w.getframerate()
            except (wave.Error, EOFError, OSError):
                self.length[f.name.lower()] = 0.0

    def of(self, *names: str) -> float:
        return sum(self.length.get(n.lower(), 0.0) + SOUND_GAP for n in names)


class GameWindow:
    def __init__(self, session: Session, design: Design, window: Window, sounds: Sounds):
        self.session = session
        self.d = design
        self.w = window
        self.sounds = sounds
        self.moved: dict[str, tuple[int, int]] = {}  # element -> (left, top) in twips where the program moved it
        self.checks: list[str] = []  # how the ends were checked, for the report

    # --- places ----------------------------------------------------------------------------------------------------
    def box(self, name: str, margin: int = 3) -> tuple[int, int, int, int]:
        """The element's box on the screen, shrunk by `margin` pixels on each side."""
        e = self.d.el(name)
        if "Points" in e.fields:  # a line: the box around its two ends
            x1, y1, x2, y2 = e.points
            return (self.w.x + px(min(x1, x2)) - 4, self.w.y + px(min(y1, y2)) - 4, px(abs(x2 - x1)) + 8,
                    px(abs(y2 - y1)) + 8)
        left, top = self.moved.get(e.name, e.place[:2])
        w, h = e.size
        return (self.w.x + px(left) + margin, self.w.y + px(top) + margin, max(1, w - 2 * margin),
                max(1, h - 2 * margin))

    def centre(self, name: str) -> tuple[int, int]:
        e = self.d.el(name)
        if "Points" in e.fields:
            cx, cy = e.centre
            return self.w.x + cx, self.w.y + cy
        x, y, w, h = self.box(name, 0)
        return x + w // 2, y + h // 2

    def in_front(self, name: str) -> list[Element]:
        """The elements shown in the design that a click on `name` could land on instead: for a windowed element the
        windowed ones listed before it, for a graphical one every windowed one and the graphical ones before it. Held to
        the runtime's hit order by tests/rules."""
        target = self.d.el(name)
        out = []
        before = True
        for e in self.d.elements.values():
            if e is target:
                before = False
                continue
            if e.kind in NOT_HIT or "Place" not in e.fields or not e.visible:
                continue
            if e.kind in WINDOWED and (before or target.kind not in WINDOWED):
                out.append(e)
            elif before and target.kind not in WINDOWED and e.kind not in WINDOWED:
                out.append(e)
        return out

    def point(self, name: str, hidden: set[str] = frozenset()) -> tuple[int, int]:
        """A point of the element that no element in front of it covers (its centre when that is free), skipping
        elements named in `hidden` (known to be hidden now)."""
        x, y, w, h = self.box(name, 4)
        # A margin around each cover keeps the point clear of its edge.
        covers = [self.box(e.name, -4) for e in self.in_front(name) if e.name not in hidden]

        def free(px_: int, py_: int) -> bool:
            return not any(bx <= px_ < bx + bw and by <= py_ < by + bh for bx, by, bw, bh in covers)

        cx, cy = x + w // 2, y + h // 2
        if free(cx, cy):
            return cx, cy
        best = None
        for fy in (0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9):
            for fx in (0.5, 0.35, 0.65, 0.2, 0.8, 0.1, 0.9):
                p = (x + int(w * fx), y + int(h * fy))
                if free(*p):
                    best = p
                    break
            if best:
                break
        if best is None:
            raise Failure(f"{name} has no point that other elements leave free")
        return best

    # --- input -----------------------------------------------------------------------------------------------------
    def click(self, name: str, hidden: set[str] = frozenset()) -> None:
        self.session.click(*self.point(name, hidden))

    def clicks(self, names: list[str], hidden: set[str] = frozenset()) -> None:
        """Clicks made one right after the other: those after the first reach the program while it still plays the
        sound of an earlier one, and wait in its queue."""
        self.session.clicks([self.point(n, hidden) for n in names])

    def drag(self, source: str, target: str, hidden: set[str] = frozenset()) -> None:
        self.session.drag(self.point(source, hidden), self.point(target, hidden))

    def drags(self, pairs: list[tuple[str, str]], hidden: set[str] = frozenset()) -> None:
        for source, target in pairs:
            self.session.drag(self.point(source, hidden), self.point(target, hidden), steps=2)

    def pause(self, *sounds: str) -> None:
        """A child's pause: the sounds of the last action, then a moment's look."""
        time.sleep(self.sounds.of(*sounds) + CHILD_PAUSE)

    # --- the screen ------------------------------------------------------------------------------------------------
    def shot(self) -> Shot:
        return self.session.shot()

    def wait(self, what: str, test, timeout: float = 15.0) -> Shot:
        """Screenshots until test(shot) holds; Failure naming `what` after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while True:
            if not self.session.alive():
                raise Failure(f"the program is gone (status {self.session.exit_status()}) while waiting: {what}")
            s = self.shot()
            if test(s):
                return s
            if time.monotonic() > deadline:
                raise Failure(f"not seen within {timeout:g} s: {what}")
            time.sleep(0.15)

    def colour_share(self, s: Shot, name: str, colour: int, margin: int = 3) -> float:
        return s.share(self.box(name, margin), rgb(colour))

    def wait_hidden(self, what: str, name: str, margin: int = 3) -> Shot:
        """Waits until an element drawn in its BackColor (an end banner, a score) is gone: under a tenth of its box,
        less margin, still shows that colour."""
        colour = self.d.el(name).colour("BackColor")
        return self.wait(what, lambda s: self.colour_share(s, name, colour, margin) < 0.1)

    def line_shown(self, s: Shot, name: str) -> bool:
        """A line shows in its border colour at its middle."""
        e = self.d.el(name)
        colour = e.colour("BorderColor")
        return near(s.pixel(*self.centre(name)), rgb(colour if colour is not None else 0), 40)

    def looks(self, s: Shot, name: str, sample: list, at_least: float = 0.8) -> bool:
        return alike(s.region(self.box(name)), sample) >= at_least

    def changed(self, s: Shot, before: Shot, names: list[str]) -> bool:
        """Some of the elements look different from before: more than one sampled pixel in 200 of one of them
        (the frames of an animation can differ in small details only)."""
        return any(alike(self.sample(s, n), self.sample(before, n)) < 0.995 for n in names)

    def still(self, names: list[str], what: str, period: float = 1.0) -> None:
        """The elements keep their look over `period` seconds: an animation is stopped."""
        first = self.shot()
        time.sleep(period)
        if self.changed(self.shot(), first, names):
            raise Failure(f"{what} still changing")

    def sample(self, s: Shot, name: str) -> list:
        return s.region(self.box(name))

    def back(self) -> tuple[int, int, int]:
        return rgb(self.d.back_colour)
