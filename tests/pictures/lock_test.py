#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The picture generator's check of committed pictures (generate.py --check), on a small tree of its own: it refuses
a picture that no longer follows its row, its drawings or the lock, and one of the wrong format or size; it lets
through what does not change a picture; it never draws, so new drawing tools cannot fail it."""

import contextlib
import io
import struct
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "pictures"))
import generate  # noqa: E402

MANIFEST = """\
# pictures of a test window
output\tformat\twidth\theight\trecipe\tground\toptions\tsubject
designs/W/Tree.bmp\tBMP\t4\t3\tsvg tools/pictures/art/tree.svg\t#FFFFFF\tpad=1\tA tree beside a house
designs/W/Piece.jpg\tJPEG\t2\t2\tcut 2,0,2,2 svg tools/pictures/art/tree.svg\t#FFFFFF\twhole=4x4\tThe tree's top
designs/W/Letter.gif\tGIF\t2\t2\ttext A\t#FFFFFF\t\tThe letter A
designs/W/Lion.ico\tICO\t2\t2\temoji twemoji 1f981\ttransparent\tcolors=16\tA lion
"""
TREE_SVG = '<svg xmlns="http://www.w3.org/2000/svg"><rect width="9" height="9"/>' \
           '<svg data-emoji="noto 1F333" x="1" y="1" width="6" height="6"/></svg>\n'


def bmp(width: int, height: int, bits: int = 24, fill: bytes = b"\x7f") -> bytes:
    pixels = fill * ((width * 3 + 3) // 4 * 4 * height)
    return (b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
            + struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0) + pixels)


def jpeg(width: int, height: int, frame_marker: int = 0xC0) -> bytes:
    frame = struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
    return b"\xff\xd8" + bytes([0xFF, frame_marker]) + struct.pack(">H", 2 + len(frame)) + frame + b"\xff\xd9"


def gif(width: int, height: int, images: int = 1) -> bytes:
    head = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
    control = b"\x21\xf9\x04\x00\x00\x00\x00\x00"
    image = b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x02\x02\x44\x01\x00"
    return head + (control + image) * images + b"\x3b"


def ico(width: int, height: int) -> bytes:
    return generate.palette_icon(bytes([200, 120, 0, 255]) * (width * height), width, height, 16)


PICTURES = {
    "designs/W/Tree.bmp": bmp(4, 3),
    "designs/W/Piece.jpg": jpeg(2, 2),
    "designs/W/Letter.gif": gif(2, 2),
    "designs/W/Lion.ico": ico(2, 2),
}


class PictureTree(unittest.TestCase):
    """A tree laid out like the repository, its pictures made and locked as generate.py does after drawing them."""

    def setUp(self):
        self.addCleanup(generate.use_root, REPO)
        self.make_tree()

    def make_tree(self) -> None:
        tmp = tempfile.TemporaryDirectory(prefix="pictures-lock-")
        self.addCleanup(tmp.cleanup)
        self.root = Path(tmp.name)
        self.write("tools/pictures/manifest.tsv", MANIFEST)
        self.write("tools/pictures/art/tree.svg", TREE_SVG)
        self.write("tools/pictures/sources/noto/1F333.svg", '<svg id="1F333"><path d="M0 0h9"/></svg>\n')
        self.write("tools/pictures/sources/twemoji/1f981.svg", '<svg><path d="M1 1h7"/></svg>\n')
        for output, picture in PICTURES.items():
            self.write(output, picture)
        generate.use_root(self.root)
        generate.write_lock({row.output: generate.lock_entry(row, PICTURES[row.output])
                             for row in generate.read_manifests()})

    def write(self, rel: str, content: str | bytes) -> None:
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, bytes):
            path.write_bytes(content)
        else:
            path.write_text(content, encoding="utf-8")

    def edit(self, rel: str, old: str, new: str) -> None:
        path = self.root / rel
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text)
        path.write_text(text.replace(old, new), encoding="utf-8")

    def generate(self, *args: str) -> tuple[int, str]:
        """generate.py on this tree; returns its exit status and what it printed on stderr."""
        err = io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
            status = generate.main([*args, "--root", str(self.root)])
        return status, err.getvalue()

    def check(self) -> tuple[int, str]:
        with mock.patch.object(generate.subprocess, "run", side_effect=AssertionError("the check ran a tool")):
            return self.generate("--check")

    def add_row_made_by_hand(self) -> None:
        self.edit("tools/pictures/manifest.tsv", "designs/W/Lion.ico",
                  "designs/W/Lion2.ico\tICO\t2\t2\ttext L\t#000000\t\tL\ndesigns/W/Lion.ico")
        self.write("designs/W/Lion2.ico", ico(2, 2))

    def conflict(self, output: str) -> None:
        """The lock as git leaves it when two branches made the picture differently."""
        path = self.root / "tools/pictures/pictures.lock"
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        mine = next(line for line in lines if line.startswith(output + "\t"))
        theirs = mine[:-17] + "0123456789abcdef\n"
        path.write_text("".join(lines).replace(mine, f"<<<<<<< HEAD\n{mine}=======\n{theirs}>>>>>>> other\n"))

    def relock(self, output: str, picture: bytes) -> None:
        """As generate.py would leave a picture it made with these bytes."""
        self.write(output, picture)
        entries, _ = generate.read_lock()
        row = next(r for r in generate.read_manifests() if r.output == output)
        entries[output] = generate.lock_entry(row, picture)
        generate.write_lock(entries)


class Check(PictureTree):
    def test_pictures_as_made_pass_without_any_drawing_tool(self):
        status, err = self.check()
        self.assertEqual((status, err), (0, ""))

    def test_refuses_a_picture_that_no_longer_follows_its_recipe(self):
        tree, piece, letter, lion = PICTURES
        lock = "tools/pictures/pictures.lock"
        cases = [
            ("an art SVG", lambda: self.edit("tools/pictures/art/tree.svg", "9", "8"),
             [tree, piece], "a file it draws from changed"),
            ("an emoji composed into an art SVG",
             lambda: self.edit("tools/pictures/sources/noto/1F333.svg", "h9", "h8"), [tree, piece], "draws from"),
            ("the copy of an emoji", lambda: self.edit("tools/pictures/sources/twemoji/1f981.svg", "h7", "h6"),
             [lion], "draws from"),
            ("a row's ground", lambda: self.edit("tools/pictures/manifest.tsv", "text A\t#FFFFFF", "text A\t#FFFFFE"),
             [letter], "its manifest row changed"),
            ("a row's option", lambda: self.edit("tools/pictures/manifest.tsv", "pad=1", "pad=0"),
             [tree], "its manifest row changed"),
            ("a row's cut", lambda: self.edit("tools/pictures/manifest.tsv", "cut 2,0", "cut 1,0"),
             [piece], "its manifest row changed"),
            ("a picture's pixels, by hand", lambda: self.write(tree, bmp(4, 3, fill=b"\x80")),
             [tree], "not the ones generate.py wrote"),
            ("a new row whose picture was made by hand", self.add_row_made_by_hand,
             ["designs/W/Lion2.ico"], "generate.py never made it"),
            ("a row taken out, its entry left",
             lambda: self.edit("tools/pictures/manifest.tsv", "designs/W/Letter", "#"), [letter], "no row makes"),
            ("the generator", lambda: self.edit(lock, f"\t{generate.GENERATOR}\t", "\t0123456789abcdef\t"),
             [], "generate.py changed since 4 of the pictures were made"),
            ("the lock, by a merge left in conflict", lambda: self.conflict(lion), [lion],
             "not an entry of generate.py"),
        ]
        for what, change, named, reason in cases:
            with self.subTest(changed=what):
                self.make_tree()
                change()
                status, err = self.check()
                self.assertEqual(status, 1, err)
                self.assertIn(reason, err)
                for output in PICTURES:
                    self.assertEqual(output in err, output in named, f"{output} in:\n{err}")

    def test_lets_through_what_does_not_change_a_picture(self):
        self.edit("tools/pictures/manifest.tsv", "A tree beside a house", "Un árbol junto a una casa")
        self.edit("tools/pictures/manifest.tsv", "\tpad=1\t", "\t  pad=1 \t")
        lines = (self.root / "tools/pictures/manifest.tsv").read_text(encoding="utf-8").splitlines(keepends=True)
        lion = next(line for line in lines if line.startswith("designs/W/Lion.ico"))
        self.write("tools/pictures/manifest.tsv", "".join(line for line in lines if line is not lion))
        self.write("tools/pictures/manifests/animals.tsv", "# moved\n" + lines[1] + lion)
        status, err = self.check()
        self.assertEqual((status, err), (0, ""))

    def test_refuses_a_picture_of_the_wrong_format_or_size_even_when_locked(self):
        tree, piece, letter, lion = PICTURES
        cases = [
            (tree, bmp(4, 3, bits=32), "BMP is not uncompressed 24-bit"),
            (tree, bmp(5, 3), "BMP header says 5x3"),
            (tree, bmp(4, 3)[:-5], "BMP pixel data is cut short"),
            (piece, jpeg(2, 2, frame_marker=0xC2), "JPEG is not baseline (SOF2)"),
            (piece, jpeg(3, 2), "JPEG frame is 3x2"),
            (letter, gif(2, 2, images=2), "GIF holds 2 images instead of one"),
            (letter, gif(2, 2)[:-4], "GIF file is cut short"),
            (letter, bmp(2, 2), "not a GIF file"),
            (lion, ico(3, 3), "ICO entry 0 is 3x3"),
            (lion, ico(2, 2)[:22] + b"\x89PNG\r\n\x1a\n" + ico(2, 2)[30:], "ICO holds a PNG image"),
        ]
        for output, picture, problem in cases:
            with self.subTest(problem=problem):
                self.relock(output, picture)
                status, err = self.check()
                self.assertEqual(status, 1)
                self.assertIn(f"({output}): {problem}", err)
                self.relock(output, PICTURES[output])


class Generate(PictureTree):
    def test_a_run_for_some_rows_relocks_them_and_keeps_the_other_entries(self):
        # Drawing tools of another version: every picture comes out a little different.
        def draw(_renderer, row):
            return bmp(4, 3, fill=b"\x81") if row.format == "BMP" else PICTURES[row.output]

        self.edit("tools/pictures/art/tree.svg", "9", "8")
        entries, _ = generate.read_lock()
        with mock.patch.object(generate.shutil, "which", return_value="/usr/bin/true"), \
                mock.patch.object(generate.Renderer, "make", draw), \
                mock.patch.object(generate, "verify", lambda row, path: []):
            status, err = self.generate("designs/W/Tree.bmp")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual((self.root / "designs/W/Tree.bmp").read_bytes(), bmp(4, 3, fill=b"\x81"))
        relocked, _ = generate.read_lock()
        self.assertEqual({o for o in entries if entries[o] != relocked[o]}, {"designs/W/Tree.bmp"})
        status, err = self.check()
        self.assertEqual(status, 1)
        self.assertIn("designs/W/Piece.jpg: a file it draws from changed", err)
        self.assertNotIn("Tree.bmp", err)


if __name__ == "__main__":
    unittest.main()
