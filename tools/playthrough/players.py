# SPDX-License-Identifier: GPL-2.0-or-later
"""How each kind of game window is played, one player per engine, from the level data of the window's design.

A player names the family its windows are reported under, and has two steps, each raising Failure when the screen
does not show what it should:
  play(g, fast)  plays the game from a fresh start to its end (or a round of play where the game has no end) and
                 returns how the end was seen. At a child's pace (fast=False) it waits for each answer and its
                 sounds before the next action; fast, it makes the next clicks and drags while the sounds of the
                 previous ones still play, so that they wait in the program's queue.
  fresh(g)       checks the screen after "Volver a Comenzar": the game is back at its start.
The game window `g` (gamewindow.GameWindow) gives places, input and screenshots."""

from __future__ import annotations

import time

from forms import rgb
from gamewindow import Failure, GameWindow
from xsession import alike, near

GONE = 0.85  # share of an element's box that must show what lies beneath it once it is hidden


class Player:
    family = ""  # what its windows are reported under

    def play(self, g: GameWindow, fast: bool) -> str:
        raise NotImplementedError

    def fresh(self, g: GameWindow) -> None:
        pass


# --- memory boards ------------------------------------------------------------------------------------------------
class Memory(Player):
    family = "memory boards"

    def cards(self, g: GameWindow):
        keys = g.d.names("Keys")
        return [(f"PicTapa{k}1", f"PicTapa{k}2") for k in keys]

    def covered(self, g, s, cover) -> bool:
        colour = g.d.el(cover).colour("BackColor")
        return g.colour_share(s, cover, colour) > 0.9

    def gone(self, g, s, cover) -> bool:
        # The window shows where the card was. The end message may lie over that place: the part under it is not
        # looked at (a face can have the message's very colours), and where all of it lies under the message, the
        # message counts as what lies beneath.
        message = g.box("LblMje", -2)
        mx, my, mw, mh = message
        x, y, w, h = g.box(cover)
        if mx <= x and my <= y and x + w <= mx + mw and y + h <= my + mh:
            return s.share(g.box(cover), g.back()) > GONE or \
                g.colour_share(s, "LblMje", g.d.el("LblMje").colour("BackColor"), 6) > 0.3
        return s.share(g.box(cover), g.back(), exclude=message) > GONE

    def fresh(self, g: GameWindow) -> None:
        covers = [c for pair in self.cards(g) for c in pair]
        g.wait("every card covered", lambda s: all(self.covered(g, s, c) for c in covers))

    def play(self, g: GameWindow, fast: bool) -> str:
        pairs = self.cards(g)
        self.fresh(g)
        if g.d.has("CmdCambiarMinus") and g.d.el("CmdCambiarMinus").visible and fast:
            g.click("CmdCambiarMinus")
            g.wait('"Cambiar a Minúsculas" pressed', lambda s: g.colour_share(s, "CmdCambiarMinus", 0x00FFC0C0) > 0.3)
        if not fast:
            # A child's first turn is often a miss: two cards of different pairs, turned back by their timer.
            a, b = pairs[0][0], pairs[1][0]
            g.click(a)
            g.wait(f"{a} turned", lambda s: not self.covered(g, s, a))
            g.pause("Gups.wav")
            g.click(b)
            g.wait(f"{a} and {b} turned back", lambda s: self.covered(g, s, a) and self.covered(g, s, b))
            g.pause("Clic.wav")
        for first, second in pairs:
            if fast:
                g.clicks([first, second])
            else:
                g.click(first)
                g.wait(f"{first} turned", lambda s: not self.covered(g, s, first))
                g.pause("Gups.wav")
                g.click(second)
            g.wait(f"the pair {first}, {second} taken away",
                   lambda s: self.gone(g, s, first) and self.gone(g, s, second))
            if not fast:
                g.pause()
        g.wait('"Muy Bien" shown', lambda s: g.colour_share(s, "LblMje", g.d.el("LblMje").colour("BackColor"), 6) > 0.3)
        return "no card left and the end message shown"


# --- drag-to-slot: puzzles and the size game ------------------------------------------------------------------------
class Puzzle(Player):
    family = "puzzles and the size game"

    def places(self, g: GameWindow, key: str):
        return dict(zip(g.d.names("Pieces"), g.d.places(key)))

    def fresh(self, g: GameWindow) -> None:
        if g.d.flag("ReturnHome"):
            home = self.places(g, "Home") or {p: g.d.el(p).place[:2] for p in g.d.names("Pieces")}
            g.moved.update(home)
        pieces, slots = g.d.names("Pieces"), g.d.names("Slots")
        g.wait("every piece shown at home", lambda s: all(s.share(g.box(p), g.back()) < 0.5 for p in pieces))
        empty = [t for t in slots if g.d.el(t).colour("BackColor") is not None]
        g.wait("every slot empty",
               lambda s: all(g.colour_share(s, t, g.d.el(t).colour("BackColor")) > 0.8 for t in empty))
        if g.d.word("Guide"):
            guide = g.d.word("Guide")
            g.wait("the guide shown again", lambda s: s.share(g.box(guide), g.back()) < 0.5)

    def play(self, g: GameWindow, fast: bool) -> str:
        pieces, slots = g.d.names("Pieces"), g.d.names("Slots")
        revolver = self.places(g, "Revolver")
        guide = g.d.word("Guide")
        hidden: set[str] = set()
        if fast and revolver:
            before = g.shot()
            looks = {p: g.sample(before, p) for p in pieces}
            g.click("CmdRevolver")
            g.moved.update(revolver)
            g.wait('"Revolver" put the pieces in their new places',
                   lambda s: all(g.looks(s, p, looks[p], 0.6) for p in pieces))
        if fast and guide:
            g.click("CmdOcultar")
            g.wait("the guide hidden", lambda s: s.share(g.box(guide), g.back()) > GONE)
            hidden.add(guide)
        start = g.shot()
        empty = {t: g.sample(start, t) for t in slots}
        looks = {p: g.sample(start, p) for p in pieces}
        if not fast and len(pieces) > 1:
            g.drag(pieces[0], slots[1], hidden)  # a wrong slot: the piece stays where it is
            g.pause("Oou.wav")
            s = g.shot()
            if not (g.looks(s, pieces[0], looks[pieces[0]]) and g.looks(s, slots[1], empty[slots[1]])):
                raise Failure(f"a drop of {pieces[0]} on {slots[1]} was taken")
        done: set[str] = set()

        def placed(s, p, t) -> bool:
            return alike(g.sample(s, t), empty[t]) < 0.6 and alike(g.sample(s, p), looks[p]) < 0.6

        if fast:
            g.drags(list(zip(pieces, slots)), hidden)
        for p, t in zip(pieces, slots):
            if not fast:
                g.drag(p, t, hidden | done)
            g.wait(f"{p} placed on {t}", lambda s: placed(s, p, t))
            done.add(p)
            if not fast:
                g.pause()
        s = g.shot()
        if not all(placed(s, p, t) for p, t in zip(pieces, slots)):
            raise Failure("a placed piece came back")
        return f"all {len(pieces)} pieces on their slots and none left to place"


# --- pattern series ------------------------------------------------------------------------------------------------
GAPS = ["Pic11", "Pic12", "Pic13", "Pic14"]
TICKS = ["Lin11", "Lin12", "Lin13", "Lin14"]


class Pattern(Player):
    family = "pattern levels"

    def fresh(self, g: GameWindow) -> None:
        g.moved.clear()
        g.wait("no tick shown", lambda s: not any(g.line_shown(s, t) for t in TICKS))

    def series(self, g: GameWindow, answers: list[str], fast: bool, name: str) -> None:
        if not fast:
            wrong = next((o for o in ("Pic1", "Pic2", "Pic3", "Pic4") if o != answers[0]), None)
            g.drag(wrong, GAPS[0])
            g.pause("Oou.wav")
            if g.line_shown(g.shot(), TICKS[0]):
                raise Failure(f"{GAPS[0]} took {wrong} in the {name}")
        if fast:
            g.drags(list(zip(answers, GAPS)))
        for k, (option, gap) in enumerate(zip(answers, GAPS)):
            if not fast:
                g.drag(option, gap)
            g.wait(f"the tick of {gap} in the {name}", lambda s: g.line_shown(s, TICKS[k]))
            if not fast:
                g.pause("Gups.wav")

    def play(self, g: GameWindow, fast: bool) -> str:
        self.fresh(g)
        self.series(g, g.d.names("Answers1"), fast, "first series")
        g.click("SerieII")
        g.moved.update(zip(g.d.names("Moved"), g.d.places("Series2")))
        g.wait('"Serie 2": the ticks hidden', lambda s: not any(g.line_shown(s, t) for t in TICKS))
        if not fast:
            g.pause("ClickVolver.wav")
        self.series(g, g.d.names("Answers2"), fast, "second series")
        return "the four ticks of the first series, then of the second"


# --- sorting front and back ----------------------------------------------------------------------------------------
class Sorting(Player):
    family = "sorting"

    def fresh(self, g: GameWindow) -> None:
        strokes = g.d.names("ShortStrokes")
        g.wait("no tick shown", lambda s: not any(g.line_shown(s, t) for t in strokes))

    def play(self, g: GameWindow, fast: bool) -> str:
        self.fresh(g)
        pairs = list(zip(g.d.names("BackPieces"), g.d.names("BackSlots"))) + \
            list(zip(g.d.names("FrontPieces"), g.d.names("FrontSlots")))
        strokes = g.d.names("ShortStrokes")
        if not fast:
            g.drag(g.d.names("FrontPieces")[0], g.d.names("BackSlots")[0])
            g.pause("Oou.wav")
            if g.line_shown(g.shot(), strokes[0]):
                raise Failure("a back slot took a front piece")
        if fast:
            g.drags(pairs)
        for k, (piece, slot) in enumerate(pairs):
            if not fast:
                g.drag(piece, slot)
            g.wait(f"the tick of {slot} after {piece}", lambda s: g.line_shown(s, strokes[k]))
            if not fast:
                g.pause("Gups.wav")
        return f"all {len(pairs)} slots ticked"


# --- spot the difference -------------------------------------------------------------------------------------------
class Differences(Player):
    family = "differences"

    def marks(self, spot: str) -> list[str]:
        return ["Lin1" + spot[3:], "Lin2" + spot[3:]]

    def fresh(self, g: GameWindow) -> None:
        spots = g.d.names("HotSpots")
        g.wait("no mark shown", lambda s: not any(g.line_shown(s, m) for sp in spots for m in self.marks(sp)))
        g.still([g.d.word("RightPicture")], "the end animation")

    def play(self, g: GameWindow, fast: bool) -> str:
        spots = g.d.names("HotSpots")
        self.fresh(g)
        found: set[str] = set()
        if fast:
            g.clicks(spots[:-1])
            g.wait("the marks of six differences",
                   lambda s: all(g.line_shown(s, self.marks(sp)[0]) for sp in spots[:-1]))
            found = set(spots[:-1])
            spots = spots[-1:]
        for spot in spots:
            g.click(spot, found)
            if spot == g.d.names("HotSpots")[-1]:
                break
            g.wait(f"the mark of {spot}", lambda s: g.line_shown(s, self.marks(spot)[0]))
            found.add(spot)
            if not fast:
                g.pause("Gups.wav")
        right = g.d.word("RightPicture")
        every = g.d.names("HotSpots")
        first = g.wait("the seventh find takes every mark away",
                       lambda s: not any(g.line_shown(s, m) for sp in every for m in self.marks(sp)))
        # The end animation: the right picture changes as the timer shows its frames.
        g.wait("the end animation running", lambda s: g.changed(s, first, [right] + g.d.names("Frames")))
        return "seven finds, every mark away and the end animation running"


# --- joining -------------------------------------------------------------------------------------------------------
class Joining(Player):
    family = "joining"

    def pairs(self, g: GameWindow):
        seen, out = set(), []
        for item, partner, line in zip(g.d.names("Items"), g.d.names("Partners"), g.d.names("Lines")):
            if line not in seen:
                seen.add(line)
                out.append((item, partner, line))
        return out

    def fresh(self, g: GameWindow) -> None:
        lines = [line for _, _, line in self.pairs(g)]
        g.wait("no pair line shown", lambda s: not any(g.line_shown(s, x) for x in lines))

    def play(self, g: GameWindow, fast: bool) -> str:
        pairs = self.pairs(g)
        self.fresh(g)
        if fast:
            g.clicks([x for item, partner, _ in pairs for x in (item, partner)])
        for k, (item, partner, line) in enumerate(pairs):
            if not fast:
                g.click(item)
                g.pause("Grup.wav")
                if k == 0 and len(pairs) > 1:
                    wrong = pairs[1][0]  # not its partner: refused, and the first pick still waits
                    g.click(wrong)
                    g.pause("Oou.wav")
                    if g.line_shown(g.shot(), pairs[1][2]):
                        raise Failure(f"{item} then {wrong} joined a pair")
                g.click(partner)
            g.wait(f"the line joining {item} and {partner}", lambda s: g.line_shown(s, line))
            if not fast:
                g.pause("Grup.wav", "clickpen.wav")
        tick = g.d.names("Tick")
        if tick:
            g.wait("the tick after the last pair", lambda s: all(g.line_shown(s, t) for t in tick))
            return f"all {len(pairs)} pairs joined and the tick shown"
        return f"all {len(pairs)} pairs joined"


# --- painting ------------------------------------------------------------------------------------------------------
def option_colours(g: GameWindow, options: str, colours: str) -> dict[str, int]:
    """The colour each colour option gives, from the level data (`&H00BBGGRR` values in parallel with the options)."""
    return {o: int(c.replace("&H", ""), 16) for o, c in zip(g.d.names(options), g.d.names(colours))}


# The colours used, in the order the parts take them: every colour but white, which no part's own colour equals.
PALETTE = ["OptRojo", "OptAzul", "OpVerde", "OptAmarillo", "OptMorado", "OptSalmon", "OptGris"]


class Painting(Player):
    family = "paintings"

    def painted(self, g: GameWindow, s, part: str, prop: str, colour: int) -> bool:
        if prop == "BorderColor":
            return near(s.pixel(*g.centre(part)), rgb(colour), 40)
        e = g.d.el(part)
        if e.kind == "Shape":
            return near(s.pixel(*g.centre(part)), rgb(colour), 30)
        return g.colour_share(s, part, colour, 4) > 0.25

    def play(self, g: GameWindow, fast: bool) -> str:
        parts = list(zip(g.d.names("Parts"), g.d.names("Properties"), g.d.names("ClickAreas")))
        colour_of = option_colours(g, "Options", "Colours")
        if fast:
            g.click("CmdSonido")
            g.wait('"Sonido" pressed', lambda s: g.colour_share(s, "CmdSonido", 0x00FFC0C0) > 0.3)
            order = []
            for k, (part, prop, area) in enumerate(parts):
                order += [PALETTE[(k + 3) % len(PALETTE)], area]
            g.clicks(order)
        for k, (part, prop, area) in enumerate(parts):
            option = PALETTE[(k + 3 if fast else k) % len(PALETTE)]
            colour = colour_of[option]
            if not fast:
                g.click(option)
                g.pause("ClickPen.wav")
                g.click(area)
            g.wait(f"{part} painted", lambda s: self.painted(g, s, part, prop, colour))
            if not fast:
                g.pause("ClickPen.wav")
        # The end animation: what its timers show, hide and flash changes from one screenshot to a later one.
        animated = g.d.names("ShownOnTimer1") + g.d.names("ShownOnTimer2") + g.d.names("Flashing")
        first = g.shot()
        g.wait("the end animation", lambda s: g.changed(s, first, animated))
        return f"all {len(parts)} parts painted and the end animation running"

    def fresh(self, g: GameWindow) -> None:
        g.wait('"Sonido" off again', lambda s: g.colour_share(s, "CmdSonido", 0x00FFC0FF) > 0.3)
        g.still(g.d.names("ShownOnTimer1") + g.d.names("ShownOnTimer2") + g.d.names("Flashing"), "the end animation")


# --- circles against the clock -------------------------------------------------------------------------------------
class Circles(Player):
    family = "circles"

    def play(self, g: GameWindow, fast: bool) -> str:
        circles = [f"PicCirc{k}" for k in range(1, 26)]
        start = g.shot()
        unlit = {c: g.sample(start, c) for c in circles}
        # "Comenzar" sets the clock's usual period, so "Mas Rapido" comes after it.
        g.click("CmdComenzar")
        g.pause("ClickVolver.wav")
        g.click("CmdRapido")
        final = g.d.el("LblPuntajeFinal").colour("BackColor")
        hits = 0
        deadline = time.monotonic() + 120
        last = None
        while time.monotonic() < deadline:
            s = g.shot()
            if g.colour_share(s, "LblPuntajeFinal", final, 2) > 0.3:
                if hits == 0:
                    raise Failure("the final score came without any lit circle clicked")
                return f"the final score shown after 30 ticks ({hits} lit circles clicked)"
            lit = [c for c in circles if alike(g.sample(s, c), unlit[c]) < 0.7]
            if lit and lit[0] != last:
                g.click(lit[0])
                hits += 1
                last = lit[0]
            elif not lit:
                last = None
            if not fast:
                time.sleep(0.2)
        raise Failure("no final score within 120 s")

    def fresh(self, g: GameWindow) -> None:
        g.wait_hidden("the final score hidden", "LblPuntajeFinal", 2)


# --- balloons ------------------------------------------------------------------------------------------------------
class Balloons(Player):
    family = "balloons"

    def play(self, g: GameWindow, fast: bool) -> str:
        balloons = g.d.names("Balloons")
        columns = [int(v) for v in g.d.level["Columns"].split(",")]
        steps = [int(v) for v in g.d.level["Steps"].split(",")]
        height = g.d.client_size[1]
        period = int(g.d.el("Timer1").fields.get("Interval", "200")) / 1000
        winner = g.d.el("LblGanador").colour("BackColor")
        if fast:
            g.click("CmdSonidoColores")
            g.wait('"Sonido Colores" pressed', lambda s: g.colour_share(s, "CmdSonidoColores", 0x00FFC0C0) > 0.3)
        # Each round finds the balloons on a screenshot (a balloon's column is fixed; it shows where its middle
        # differs from the sky), clicks one whose body is wholly in the window where it will have risen to, and
        # looks again: a popped balloon is gone from the next screenshot, a missed one is tried again.
        pops = 0
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            s = g.shot()
            taken = time.monotonic()
            if g.colour_share(s, "LblGanador", winner, 3) > 0.3:
                break
            for i in sorted(range(len(balloons)), key=lambda i: steps[i]):
                x = g.w.x + columns[i] + 36
                rows = [y for y in range(0, height, 3) if not near(s.pixel(x, g.w.y + y), g.back(), 30)]
                if not rows:
                    continue
                drift = steps[i] * ((time.monotonic() - taken) / period + 1)
                y = rows[0] + 35 - drift
                if rows[0] > 10 and rows[0] + 90 < height and y > 10:
                    g.session.click(x, g.w.y + int(y))
                    pops += 1
                    break
            if not fast:
                time.sleep(0.3)
        g.wait('the banner "¡¡¡Excelente!!!"', lambda s: g.colour_share(s, "LblGanador", winner, 3) > 0.3)
        return f"the banner shown after {pops} clicks on balloons"

    def fresh(self, g: GameWindow) -> None:
        g.wait_hidden("the banner hidden", "LblGanador")


# --- listening: choose the picture, explore the sounds -------------------------------------------------------------
class ListenChoose(Player):
    family = "listening windows"

    def play(self, g: GameWindow, fast: bool) -> str:
        pictures = g.d.names("Pictures")
        n = len(pictures)
        right = g.d.names("RightMarks")
        wrong = g.d.names("WrongMarks")
        rmarks = {p: right[k * len(right) // n] for k, p in enumerate(pictures)}
        wmarks = {p: wrong[k * len(wrong) // n] for k, p in enumerate(pictures)}
        icons = g.d.names("Icons")
        if icons:
            g.click(icons[0])
            g.pause(g.d.sounds("Names")[0])
        rounds = 0
        for _ in range(2):
            g.click("CmdSonido")
            if fast:
                # Pictures clicked four at a time while the drawn sound still plays, until one takes it.
                for k in range(0, n, 4):
                    batch = pictures[k:k + 4]
                    g.clicks(batch)
                    s = g.wait(f"a mark on {batch[-1]}",
                               lambda s: g.line_shown(s, rmarks[batch[-1]]) or g.line_shown(s, wmarks[batch[-1]]),
                               timeout=30)
                    if any(g.line_shown(s, rmarks[p]) for p in batch):
                        break
                else:
                    raise Failure("no picture took the sound")
                g.pause("Oou.wav")
            else:
                g.wait("the marks cleared", lambda s: not any(g.line_shown(s, rmarks[p]) for p in pictures))
                # The click, then the drawn sound: the longest of the level's is awaited.
                g.pause("ClickVolver.wav", max(g.d.sounds("Sounds"), key=lambda x: g.sounds.of(x)))
                for p in pictures:
                    g.click(p)
                    s = g.wait(f"a mark on {p}", lambda s: g.line_shown(s, rmarks[p]) or g.line_shown(s, wmarks[p]))
                    if g.line_shown(s, rmarks[p]):
                        g.pause("Gups.wav")
                        break
                    g.pause("Oou.wav")
                else:
                    raise Failure("no picture took the sound")
            rounds += 1
        return f"{rounds} sounds drawn and each one's picture found (no end)"


class SoundExplorer(Player):
    family = "listening windows"

    def play(self, g: GameWindow, fast: bool) -> str:
        small, big = g.d.names("Pictures"), g.d.names("BigPictures")
        cries = g.d.sounds("Cries")
        picks = [0, 8, 15] if not fast else [3, 10]
        if fast:
            g.click("CmdActivarSonido")
            g.wait('"Activar Sonido Nombres" pressed',
                   lambda s: g.colour_share(s, "CmdActivarSonido", 0x00FFC0C0) > 0.3)
        before = g.shot()
        for i in picks:
            g.click(small[i])
            g.wait(f"the big picture {big[i]}", lambda s: alike(g.sample(s, big[i]), g.sample(before, big[i])) < 0.7)
            if not fast:
                g.pause(cries[i])
        g.click(big[picks[-1]])
        g.wait(f"{big[picks[-1]]} put away",
               lambda s: alike(g.sample(s, big[picks[-1]]), g.sample(before, big[picks[-1]])) > 0.9)
        g.click(g.d.names("Labels")[1])
        return f"{len(picks)} animals shown and heard, the last put away (no end)"


class Shapes(Player):
    family = "shapes"

    def play(self, g: GameWindow, fast: bool) -> str:
        if fast:
            g.click("CmdActivarSonido")
            g.wait('"Activar Sonido" pressed', lambda s: g.colour_share(s, "CmdActivarSonido", 0x00FFC0C0) > 0.3)
        x, y = g.centre("ShpFigura")  # the design's figure: its middle lies inside it at every size an option gives
        colour_of = option_colours(g, "ColourOptions", "Colours")
        steps = [(o, colour_of.get(o)) for o in ("Option7", "Option3", "Option5", "Option11", "Option8")]
        if fast:
            g.clicks([o for o, _ in steps])
        for option, colour in steps:
            if not fast:
                g.click(option)
            if colour is not None:
                g.wait(f"the figure in the colour of {option}", lambda s: near(s.pixel(x, y), rgb(colour), 30))
            if not fast:
                g.pause("ClickPen.wav")
        return "shape, colour and size chosen and the figure drawn in them (no end)"


PLAYERS = {
    "Memory": Memory(), "Puzzle": Puzzle(), "Pattern": Pattern(), "Sorting": Sorting(),
    "Differences": Differences(), "Joining": Joining(), "Painting": Painting(), "Circles": Circles(),
    "Balloons": Balloons(), "ListenChoose": ListenChoose(), "SoundExplorer": SoundExplorer(), "Shapes": Shapes(),
}
