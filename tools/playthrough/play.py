#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays every game window of the real program to its end, as a child would, on a private X server with SDL's
real-time dummy sound driver, and reports per window: reached, ended (and how that was seen), time and surprises.

    python3 tools/playthrough/play.py build/vostremi [--only WINDOW ...] [--fast] [--display N]

See README.md beside this file. Exit status 0 when every window played reached its end; a game window whose engine
has no player is named at the start and in the summary, and fails a run of every window."""

from __future__ import annotations

import argparse
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from forms import Design, read_designs, unquote  # noqa: E402
from gamewindow import Failure, GameWindow, Sounds  # noqa: E402
from players import PLAYERS  # noqa: E402
from xsession import Session, Window, near  # noqa: E402

MAIN = "MenuProyecto"
BUTTONS = "MenuVentanaPpalVostremi"
NOMBRE = "Aprender  en  Forma  Entretenida"  # the subtitle the main window adds to captions
MAIN_TITLE = "Menú Vostremi - " + NOMBRE + " "
SETTLE = 1.0  # seconds to wait for windows that should not appear
# The engines of the main window, the picture-button and category windows and the help windows, as shell::engines()
# names them (design_tests holds the two equal): every other design is a game window, to be played by the player of
# its engine (players.PLAYERS).
SHELL_ENGINES = {"MainWindow", "PictureButtons", "Information", "About"}


@dataclass
class Result:
    window: str
    family: str
    reached: str = ""  # how, or empty when it was not reached
    ends: list[str] = field(default_factory=list)  # one line per pass that ended
    seconds: float = 0.0
    surprises: list[str] = field(default_factory=list)
    failed: str = ""

    @property
    def ok(self) -> bool:
        return bool(self.reached) and not self.failed


class Driver:
    def __init__(self, session: Session, designs: dict[str, Design], sounds: Sounds, fast_only: bool,
                 by_menu: bool = False):
        self.s = session
        self.by_menu = by_menu
        self.designs = designs
        self.sounds = sounds
        self.fast_only = fast_only
        self.stack: list[tuple[str, Window]] = []  # the menu windows open, the main window first
        self.games = {n for n, d in designs.items() if d.engine in PLAYERS}
        self.parent: dict[str, tuple[str, str]] = {}  # window -> (button window, button element) that opens it
        self.heads: list[str] = []
        order = [BUTTONS]
        for menu in order:
            for e in designs[menu].elements.values():
                if e.kind == "CommandButton" and e.opens and e.opens not in self.parent:
                    self.parent[e.opens] = (menu, e.name)
                    if designs[e.opens].engine == "PictureButtons":
                        order.append(e.opens)
                    elif e.opens in self.games:
                        self.heads.append(e.opens)

    def tours(self) -> list[list[str]]:
        """What is played in one go: by the picture buttons, each chain from the level its button opens; by the
        menu bar, each window from its own item, in the menu's order."""
        if self.by_menu:
            items = [e.opens for e in self.designs[MAIN].elements.values() if e.kind == "Menu" and e.opens]
            return [[n] for n in dict.fromkeys(items) if n in self.games]
        out = []
        for head in self.heads:
            chain = [head]
            while self.designs[chain[-1]].next and self.designs[chain[-1]].next not in chain:
                chain.append(self.designs[chain[-1]].next)
            out.append(chain)
        return out

    # --- the program and its menu windows -----------------------------------------------------------------------
    def start(self) -> None:
        self.s.start_program()
        main = self.s.wait_window(MAIN_TITLE, set(), 30)
        if main is None:
            raise Failure(f'the main window "{MAIN_TITLE}" did not show within 30 s')
        self.stack = [(MAIN, main)]

    def view(self, name: str, w: Window) -> GameWindow:
        if name == MAIN:  # its client area lies below the menu bar
            bar = w.height - self.designs[MAIN].client_size[1]
            w = Window(w.id, w.title, w.x, w.y + bar, w.width, w.height - bar)
        return GameWindow(self.s, self.designs[name], w, self.sounds)

    def ids(self) -> set[int]:
        return {w.id for _, w in self.stack}

    def open_from(self, name: str, w: Window, button: str, target: str) -> Window:
        """Clicks `button` of the window and waits for `target` to show with its design caption."""
        before = {x.id for x in self.s.windows()}
        self.view(name, w).click(button)
        opened = self.s.wait_window(self.designs[target].caption, before, 10)
        if opened is None:
            raise Failure(f"{button} of {name} did not open {target} within 10 s{self.gone()}")
        return opened

    def gone(self) -> str:
        return "" if self.s.alive() else f" (the program is gone, status {self.s.exit_status()})"

    def close_menu(self) -> None:
        name, w = self.stack.pop()
        self.view(name, w).click("CmdSalir")
        if not self.s.wait_gone(w.id, 5):
            raise Failure(f'"Salir" did not close {name}{self.gone()}')

    def reach(self, head: str) -> Window:
        """Opens `head` through the picture buttons: "¡¡COMENZAR!!", the button window, a category window."""
        path = [head]
        while path[-1] in self.parent:
            path.append(self.parent[path[-1]][0])
        path.append(MAIN)
        path.reverse()  # MenuProyecto, MenuVentanaPpalVostremi, [category], head
        if not self.s.alive():
            self.start()
        while [n for n, _ in self.stack] != path[: len(self.stack)]:
            self.close_menu()
        for k in range(len(self.stack), len(path)):
            name, w = self.stack[-1]
            button = "CmdComenzar1" if name == MAIN else self.parent[path[k]][1]
            opened = self.open_from(name, w, button, path[k])
            if k < len(path) - 1:
                self.stack.append((path[k], opened))
            else:
                return opened
        raise AssertionError("unreachable")

    def reach_by_menu(self, target: str) -> tuple[Window, str]:
        """Opens `target` through the main window's menu bar, as its game-menu item does: the window shows under
        the item's title literal followed by the subtitle. Returns the window and the way it took."""
        menu = self.designs[MAIN]
        item = next(e for e in menu.elements.values() if e.kind == "Menu" and e.opens == target)
        path = [item]
        while path[-1].fields.get("Parent"):
            path.append(menu.el(path[-1].fields["Parent"]))
        path.reverse()  # the bar's item, the drop-downs' items, the game's item
        if not self.s.alive():
            self.start()
        while len(self.stack) > 1:
            self.close_menu()
        _, w = self.stack[0]
        bar = w.height - menu.client_size[1]
        words = self.bar_words(w, bar)
        bar_items = [e for e in menu.elements.values() if e.kind == "Menu" and not e.fields.get("Parent")]
        before = {x.id for x in self.s.windows(popups=True)}
        windows = {x.id for x in self.s.windows()}
        self.s.click(words[bar_items.index(path[0])], w.y + bar // 2)
        for parent, chosen in zip(path, path[1:]):
            popup = self.wait_popup(before)
            before.add(popup.id)
            rows = self.menu_rows(popup)
            items = [e for e in menu.elements.values()
                     if e.kind == "Menu" and e.fields.get("Parent") == parent.name and e.caption != "-"]
            if len(rows) != len(items):
                raise Failure(f"the drop-down of {parent.caption} shows {len(rows)} items, not {len(items)}")
            windows = {x.id for x in self.s.windows()}
            self.s.click(popup.x + 40, rows[items.index(chosen)])
        title = unquote(item.fields.get("Title", "")) + NOMBRE + " "
        opened = self.s.wait_window(title, windows, 10)
        if opened is None:
            raise Failure(f'the menu item {item.caption} did not open {target} as "{title}"{self.gone()}')
        return opened, "menu bar: " + " > ".join(e.caption for e in path)

    def wait_popup(self, before: set[int]) -> Window:
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            fresh = [x for x in self.s.windows(popups=True) if x.id not in before]
            if fresh:
                time.sleep(0.3)  # drawn
                return fresh[0]
            time.sleep(0.1)
        raise Failure(f"no drop-down opened{self.gone()}")

    def menu_rows(self, popup: Window) -> list[int]:
        """The middle (screen y) of each item of a drop-down, top to bottom: rows of dark caption text; the
        separators between groups are lines of a lighter grey and hold no such text."""
        shot = self.s.shot()
        inked = [y for y in range(popup.y + 2, popup.y + popup.height - 2)
                 if any(sum(shot.pixel(x, y)) < 300 for x in range(popup.x + 10, popup.x + min(popup.width, 140)))]
        rows: list[list[int]] = []
        for y in inked:
            if rows and y - rows[-1][-1] <= 3:
                rows[-1].append(y)
            else:
                rows.append([y])
        return [(r[0] + r[-1]) // 2 for r in rows if len(r) >= 5]

    def bar_words(self, w: Window, bar: int) -> list[int]:
        """The middle (screen x) of each caption on the main window's menu bar."""
        shot = self.s.shot()
        y = w.y + bar // 2
        ground = shot.pixel(w.x + w.width - 3, y)
        words: list[list[int]] = []
        for x in range(w.x, w.x + w.width):
            if not near(shot.pixel(x, y), ground, 40):
                if words and x - words[-1][-1] <= 12:
                    words[-1].append(x)
                else:
                    words.append([x])
        return [(r[0] + r[-1]) // 2 for r in words]

    def unexpected(self, current: Window | None) -> list[str]:
        """Windows shown that should not be, menu windows gone that should be there, and what the program wrote."""
        expected = self.ids() | ({current.id} if current else set())
        out = [f"the program wrote: {line}" for line in self.s.new_output()]
        for w in self.s.windows():
            if w.id not in expected:
                out.append(f'unexpected window "{w.title}"')
        for name, w in self.stack:
            if not any(x.id == w.id for x in self.s.windows()):
                out.append(f"{name} is no longer shown")
        return out

    def finish(self) -> str:
        """Back to the main window by "Salir", then "Finalizar" on its menu bar: the program must end with
        status 0. Returns what went wrong, or an empty text."""
        try:
            if not self.s.alive():
                self.start()
            while len(self.stack) > 1:
                self.close_menu()
            _, w = self.stack[0]
            bar = w.height - self.designs[MAIN].client_size[1]
            words = self.bar_words(w, bar)
            if len(words) != 3:
                return f"the menu bar shows {len(words)} captions, not Vostremi, Ayuda and Finalizar"
            self.s.click(words[2], w.y + bar // 2)
            deadline = time.monotonic() + 10
            while self.s.alive() and time.monotonic() < deadline:
                time.sleep(0.1)
            if self.s.alive():
                return '"Finalizar" did not end the program within 10 s'
            status = self.s.exit_status()
            return "" if status == 0 else f'"Finalizar" ended the program with status {status}'
        except Failure as e:
            return str(e)

    # --- a game window ------------------------------------------------------------------------------------------
    def play(self, name: str, w: Window, r: Result) -> None:
        player = PLAYERS[self.designs[name].engine]
        g = GameWindow(self.s, self.designs[name], w, self.sounds)
        self.s.park()
        player.fresh(g)  # the window opens at its start, like after a restart
        if self.fast_only:
            r.ends.append("fast: " + player.play(g, fast=True))
        else:
            r.ends.append("child's pace: " + player.play(g, fast=False))
            g.click("CmdVolver")
            g.pause("ClickVolver.wav")
            player.fresh(g)
            r.ends.append("fast, after the restart: " + player.play(g, fast=True))
        self.s.park()

    def leave(self, name: str, w: Window, target: str | None, twice: bool) -> Window | None:
        """Leaves the window: along the chain to `target` ("Avanzar al siguiente"), or by "Salir" when it is None,
        with a double tap when `twice`. Returns the window reached along the chain."""
        g = GameWindow(self.s, self.designs[name], w, self.sounds)
        button = "CmdSalir" if target is None else "CmdAvanzar"
        before = {x.id for x in self.s.windows()}
        if twice:
            self.s.double_click(*g.point(button))
        else:
            g.click(button)
        if not self.s.wait_gone(w.id, 20):
            raise Failure(f"{button} did not close {name} within 20 s{self.gone()}")
        opened = None
        if target is not None:
            opened = self.s.wait_window(self.designs[target].caption, before, 10)
            if opened is None:
                raise Failure(f"{button} of {name} did not open {target}{self.gone()}")
        time.sleep(SETTLE)
        return opened

    def tour(self, chain: list[str], wanted: set[str], results: dict[str, Result]) -> None:
        """Reaches the head of a chain by the picture buttons, then plays along it with "Avanzar al siguiente"."""
        last = max(i for i, n in enumerate(chain) if n in wanted)
        chain = chain[: last + 1]
        r = results.get(chain[0])
        current: Window | None = None
        name = chain[0]
        try:
            started = time.monotonic()
            if self.by_menu:
                current, how = self.reach_by_menu(chain[0])
            else:
                current = self.reach(chain[0])
                how = "picture buttons: " + " > ".join(n for n, _ in self.stack[1:]) + f" > {chain[0]}"
            for k, name in enumerate(chain):
                r = results.get(name)
                played = r is not None
                if played:
                    r.reached = how
                    r.surprises += self.unexpected(current)
                    try:
                        self.play(name, current, r)
                    except Failure as e:
                        if not self.s.alive():
                            raise
                        # The window failed but the program runs: the chain goes on from the next level.
                        self.s.screenshot(self.s.log_dir / f"{name}-failed.png")
                        r.failed = str(e)
                        played = False
                    finally:
                        r.seconds = time.monotonic() - started
                nxt = chain[k + 1] if k + 1 < len(chain) else None
                current = self.leave(name, current, nxt, twice=played)
                if r is not None:
                    r.seconds = time.monotonic() - started
                    r.surprises += self.unexpected(current)
                started = time.monotonic()
                how = f'"Avanzar al siguiente" of {name}'
        except Failure as e:
            self.s.screenshot(self.s.log_dir / f"{name}-failed.png")
            if r is not None and r.window == name:
                r.failed = r.failed or str(e)
            else:
                for n in chain:
                    if n in results and not results[n].reached:
                        results[n].failed = f"not reached: {e}"
                        break
            # The rest of the chain is not reached; the program starts afresh for the next chain.
            self.s.stop_program()
            self.stack = []


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", type=Path, help="the vostremi executable, with the folder Sonido beside it")
    ap.add_argument("--only", nargs="+", metavar="WINDOW", help="play only these windows (design names)")
    ap.add_argument("--fast", action="store_true", help="play each window once, fast, instead of at a child's pace "
                    "first and fast after the restart")
    ap.add_argument("--menu", action="store_true", help="open each window through its item of the main window's "
                    "menu bar instead of the picture buttons and the chains")
    ap.add_argument("--display", type=int, help="the X display number to use (default: the first free from :70)")
    ap.add_argument("--logs", type=Path, help="where the program's output and the screenshots of failures go "
                    "(default: playthrough-logs beside the program)")
    args = ap.parse_args()

    program = args.program.resolve()
    if not program.is_file():
        print(f"no program at {program}", file=sys.stderr)
        return 2
    if not (program.parent / "Sonido").is_dir():
        print(f"no folder Sonido beside {program}", file=sys.stderr)
        return 2
    designs = read_designs(HERE.parent.parent / "designs")
    games = [n for n, d in designs.items() if d.engine not in SHELL_ENGINES]
    unplayable = without_player(designs, games)
    playable = [n for n in games if designs[n].engine in PLAYERS]
    wanted = set(args.only or playable)
    unknown = wanted - set(games)
    if unknown:
        print(f"not a game window: {', '.join(sorted(unknown))}", file=sys.stderr)
        return 2
    say_unplayable(unplayable)
    if wanted - set(playable):
        print(f"no player for: {', '.join(sorted(wanted - set(playable)))}", file=sys.stderr)
        return 2

    args.logs = args.logs or program.parent / "playthrough-logs"
    args.logs.mkdir(parents=True, exist_ok=True)
    displays = range(args.display, args.display + 1) if args.display is not None else range(70, 90)
    session = Session(program, displays, args.logs.resolve())
    driver = Driver(session, designs, Sounds(program.parent / "Sonido"), args.fast, args.menu)
    results = {n: Result(n, PLAYERS[designs[n].engine].family) for n in sorted(wanted)}
    started = time.monotonic()
    try:
        session.start_xvfb()
        done: set[str] = set()
        for chain in driver.tours():
            head = chain[0]
            if head in done or not wanted & set(chain):
                continue
            done.update(chain)
            driver.tour(chain, wanted, results)
            for n in chain:
                if n in results:
                    report_line(results[n])
        if session.alive():
            leftovers = driver.unexpected(None)
            if leftovers:
                print("after the last window: " + "; ".join(leftovers))
        ending = driver.finish()
        print(f"FAIL  Finalizar: {ending}" if ending else '\nPASS  "Finalizar" ends the program with status 0')
    finally:
        session.close()
    failed = summary(results, time.monotonic() - started)
    say_unplayable(unplayable)
    # A full run stands for every game window: one it cannot play fails it.
    return failed or (1 if ending or (unplayable and not args.only) else 0)


def without_player(designs: dict[str, Design], games: list[str]) -> dict[str, list[str]]:
    """The game windows whose engine has no player, by engine."""
    out: dict[str, list[str]] = {}
    for n in sorted(games):
        if designs[n].engine not in PLAYERS:
            out.setdefault(designs[n].engine or "(none)", []).append(n)
    return out


def say_unplayable(unplayable: dict[str, list[str]]) -> None:
    """Names the game windows that are not played for want of a player."""
    for engine, windows in sorted(unplayable.items()):
        print(f"NOT PLAYED  no player for the engine {engine} in tools/playthrough/players.py: "
              f"{', '.join(windows)}", flush=True)


def report_line(r: Result) -> None:
    status = "PASS" if r.ok else "FAIL"
    print(f"{status}  {r.window} ({r.family}, {r.seconds:.1f} s)", flush=True)
    print(f"      reached: {r.reached or 'no'}")
    for e in r.ends:
        print(f"      ended:   {e}")
    if r.failed:
        print(f"      failed:  {r.failed}")
    for s in r.surprises:
        print(f"      surprise: {s}")


def summary(results: dict[str, Result], seconds: float) -> int:
    print("\nfamily                        windows  ended   time")
    families: dict[str, list[Result]] = {}
    for r in results.values():
        families.setdefault(r.family, []).append(r)
    for family, rs in sorted(families.items()):
        print(f"{family:<30}{len(rs):>7}{sum(r.ok for r in rs):>7}{sum(r.seconds for r in rs):>7.0f} s")
    failed = [r.window for r in results.values() if not r.ok]
    surprised = [r.window for r in results.values() if r.surprises]
    print(f"\n{len(results)} windows, {len(results) - len(failed)} ended, {len(failed)} failed, "
          f"{len(surprised)} with surprises; {seconds / 60:.1f} min")
    if failed:
        print("failed: " + ", ".join(failed))
    return 1 if failed or surprised else 0


if __name__ == "__main__":
    sys.exit(main())
