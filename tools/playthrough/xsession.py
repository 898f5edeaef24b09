# SPDX-License-Identifier: GPL-2.0-or-later
"""The program on a private X server: starting Xvfb and the program, the mapped top-level windows and their titles,
the mouse (xdotool) and screenshots (ImageMagick's `import -window root`, read as raw RGB)."""

from __future__ import annotations

import os
import re
import shutil
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

SCREEN_W, SCREEN_H = 1280, 1024


def run(*args: str, check: bool = True) -> str:
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


@dataclass(frozen=True)
class Window:
    id: int
    title: str
    x: int
    y: int
    width: int
    height: int


class Shot:
    """One screenshot of the whole screen."""

    def __init__(self, data: bytes):
        self.data = data

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        if not (0 <= x < SCREEN_W and 0 <= y < SCREEN_H):
            return (-1, -1, -1)
        i = (y * SCREEN_W + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def share(self, box: tuple[int, int, int, int], colour: tuple[int, int, int], tolerance: int = 12,
              step: int = 3, exclude: tuple[int, int, int, int] | None = None) -> float:
        """The share of the pixels of box (x, y, w, h), sampled every `step` pixels and outside the box `exclude`,
        that are near `colour`."""
        x0, y0, w, h = box
        ex, ey, ew, eh = exclude or (0, 0, 0, 0)
        hits = total = 0
        for y in range(y0, y0 + h, step):
            for x in range(x0, x0 + w, step):
                if ex <= x < ex + ew and ey <= y < ey + eh:
                    continue
                total += 1
                hits += near(self.pixel(x, y), colour, tolerance)
        return hits / total if total else 0.0

    def region(self, box: tuple[int, int, int, int], step: int = 3) -> list[tuple[int, int, int]]:
        x0, y0, w, h = box
        return [self.pixel(x, y) for y in range(y0, y0 + h, step) for x in range(x0, x0 + w, step)]


def near(a, b, tolerance: int = 12) -> bool:
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def alike(a: list, b: list, tolerance: int = 12) -> float:
    """The share of two equally sampled regions whose pixels agree."""
    if not a or len(a) != len(b):
        return 0.0
    return sum(near(p, q, tolerance) for p, q in zip(a, b)) / len(a)


class Session:
    """A private X server with the program on it."""

    def __init__(self, program: Path, displays: range, log_dir: Path):
        self.program = program
        self.displays = displays
        self.log_dir = log_dir
        self.xvfb: subprocess.Popen | None = None
        self.app: subprocess.Popen | None = None
        self.env = dict(os.environ)
        self.work = Path(tempfile.mkdtemp(prefix="playthrough-"))
        self.starts = 0

    # --- the X server --------------------------------------------------------------------------------------------
    def start_xvfb(self) -> None:
        for n in self.displays:
            if Path(f"/tmp/.X{n}-lock").exists() or Path(f"/tmp/.X11-unix/X{n}").exists():
                continue
            log = open(self.work / "xvfb.log", "wb")
            proc = subprocess.Popen(["Xvfb", f":{n}", "-nolisten", "tcp", "-screen", "0",
                                     f"{SCREEN_W}x{SCREEN_H}x24"], stdout=log, stderr=log)
            for _ in range(50):
                if proc.poll() is not None:
                    break  # lost the race for this display
                lock = Path(f"/tmp/.X{n}-lock")
                try:
                    ours = lock.read_text().strip() == str(proc.pid)
                except OSError:
                    ours = False
                if ours and subprocess.run(["xdpyinfo", "-display", f":{n}"], capture_output=True).returncode == 0:
                    self.xvfb = proc
                    self.env["DISPLAY"] = f":{n}"
                    os.environ["DISPLAY"] = f":{n}"
                    return
                time.sleep(0.1)
            proc.kill()
            proc.wait()
        raise RuntimeError(f"no free display among :{self.displays.start}..:{self.displays.stop - 1} for Xvfb")

    # --- the program ---------------------------------------------------------------------------------------------
    def start_program(self) -> None:
        self.starts += 1
        run_dir = self.work / "run"
        run_dir.mkdir(mode=0o700, exist_ok=True)
        env = dict(self.env, XDG_RUNTIME_DIR=str(run_dir), QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
        self.app_log = self.log_dir / f"program-{self.starts}.log"
        self.log_read = 0
        self.app = subprocess.Popen([str(self.program)], cwd=self.work, env=env, stdout=open(self.app_log, "wb"),
                                    stderr=subprocess.STDOUT)

    def new_output(self) -> list[str]:
        """The lines the program wrote (stdout and stderr) since the last call: a failing handler says so there."""
        try:
            with open(self.app_log, "rb") as f:
                f.seek(self.log_read)
                data = f.read()
        except (OSError, AttributeError):
            return []
        self.log_read += len(data)
        return [line for line in data.decode("utf-8", "replace").splitlines() if line.strip()]

    def alive(self) -> bool:
        return self.app is not None and self.app.poll() is None

    def exit_status(self) -> int | None:
        return None if self.app is None else self.app.poll()

    def stop_program(self) -> None:
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None

    def close(self) -> None:
        self.stop_program()
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait()
            self.xvfb = None
        shutil.rmtree(self.work, ignore_errors=True)

    # --- windows -------------------------------------------------------------------------------------------------
    def windows(self, popups: bool = False) -> list[Window]:
        """The program's mapped top-level windows with a title, the top of the stack first; with `popups`, its
        drop-down menus instead (windows under the program's own name)."""
        viewable = set(int(i) for i in run("xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", "",
                                           check=False).split())
        out = []
        for line in run("xwininfo", "-root", "-children").splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
            if not m:
                continue
            wid = int(m.group(1), 16)
            title = decode_title(m.group(2))
            if wid not in viewable or title.startswith("Qt "):
                continue
            if (title == "vostremi") == popups and int(m.group(3)) > 10:
                out.append(Window(wid, title, int(m.group(5)), int(m.group(6)), int(m.group(3)), int(m.group(4))))
        return out

    def wait_window(self, title: str, exclude: set[int], timeout: float = 10.0) -> Window | None:
        """A mapped window with exactly this title whose id is not in `exclude`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self.windows():
                if w.title == title and w.id not in exclude:
                    return w
            if not self.alive():
                return None
            time.sleep(0.1)
        return None

    def wait_gone(self, wid: int, timeout: float = 10.0) -> bool:
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if all(w.id != wid for w in self.windows()):
                return True
            time.sleep(0.1)
        return False

    # --- the mouse -----------------------------------------------------------------------------------------------
    # Fake input reaches the server in order, so no move waits for the pointer (xdotool's --sync would wait for
    # good on a move to where the pointer already is).
    def click(self, x: int, y: int) -> None:
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def clicks(self, points: list[tuple[int, int]]) -> None:
        """Several clicks in one go, as fast as the mouse can make them."""
        args = ["xdotool"]
        for x, y in points:
            args += ["mousemove", str(x), str(y), "click", "1"]
        run(*args)

    def double_click(self, x: int, y: int, gap_ms: int = 40) -> None:
        """Two clicks `gap_ms` apart at one place: a child's double tap."""
        run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", str(gap_ms), "1")

    def drag(self, start: tuple[int, int], end: tuple[int, int], steps: int = 6) -> None:
        """Press at start, move there in a few steps, release at end."""
        (x0, y0), (x1, y1) = start, end
        args = ["xdotool", "mousemove", str(x0), str(y0), "mousedown", "1"]
        for i in range(1, steps + 1):
            args += ["mousemove", str(x0 + (x1 - x0) * i // steps), str(y0 + (y1 - y0) * i // steps)]
        args += ["mouseup", "1"]
        run(*args)

    def park(self) -> None:
        """The pointer out of the way, at the screen's bottom right corner (no window lies there)."""
        run("xdotool", "mousemove", str(SCREEN_W - 1), str(SCREEN_H - 1))

    # --- the screen ----------------------------------------------------------------------------------------------
    def screenshot(self, path: Path) -> None:
        """The screen as a picture file, for a look at a failure."""
        subprocess.run(["import", "-silent", "-window", "root", str(path)], env=self.env, capture_output=True)

    def shot(self) -> Shot:
        env = dict(self.env, MAGICK_THREAD_LIMIT="1")
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "rgb:-"], check=True,
                              capture_output=True, env=env).stdout
        if len(data) != SCREEN_W * SCREEN_H * 3:
            raise RuntimeError(f"screenshot of {len(data)} bytes")
        return Shot(data)


def decode_title(text: str) -> str:
    """xwininfo writes a title's bytes as they are (UTF-8), with octal escapes for some of them."""
    raw = re.sub(rb"\\([0-7]{3})", lambda m: bytes([int(m.group(1), 8)]), text.encode("utf-8", "surrogateescape"))
    return raw.decode("utf-8", "replace")
