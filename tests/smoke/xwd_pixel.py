# SPDX-License-Identifier: GPL-2.0-or-later
"""Reads a window dump written by `xwd` (ZPixmap, true colour) and answers questions about its pixels.

  xwd_pixel.py DUMP size                    -> "W H"
  xwd_pixel.py DUMP pixel X,Y [X,Y ...]     -> "R G B" per point, one line each
  xwd_pixel.py DUMP ink Y0 Y1 R,G,B [TOL]   -> "X0 X1" per group of columns whose pixels in rows Y0..Y1 differ
                                               from the colour R,G,B by more than TOL (default 40) in some
                                               channel; groups closer than 6 columns are merged (letters of a word)
  xwd_pixel.py DUMP share R,G,B [TOL]       -> percentage (whole number) of all pixels within TOL (default 2) of
                                               the colour R,G,B
"""
import struct
import sys

HEADER_FIELDS = 25  # 32-bit words before the window name
COLOUR_ENTRY = 12   # bytes of one colour-map entry


class Dump:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        head = struct.unpack(">%dI" % HEADER_FIELDS, data[: HEADER_FIELDS * 4])
        (header_size, version, pixmap_format, _depth, width, height, _xoff, byte_order, _unit, _bit_order, _pad,
         bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb, _cmap_entries,
         ncolors) = head[:20]
        if version != 7 or pixmap_format != 2:
            raise SystemExit("%s: not an XWD version 7 ZPixmap dump" % path)
        if bits_per_pixel not in (16, 24, 32):
            raise SystemExit("%s: %d bits per pixel not handled" % (path, bits_per_pixel))
        self.width, self.height = width, height
        self.bytes_per_pixel = bits_per_pixel // 8
        self.bytes_per_line = bytes_per_line
        self.endian = "little" if byte_order == 0 else "big"
        self.masks = (red_mask, green_mask, blue_mask)
        self.pixels = data[header_size + ncolors * COLOUR_ENTRY:]
        if len(self.pixels) < bytes_per_line * height:
            raise SystemExit("%s: truncated dump" % path)

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise SystemExit("point %d,%d outside the %dx%d dump" % (x, y, self.width, self.height))
        at = y * self.bytes_per_line + x * self.bytes_per_pixel
        value = int.from_bytes(self.pixels[at: at + self.bytes_per_pixel], self.endian)
        out = []
        for mask in self.masks:
            shift = (mask & -mask).bit_length() - 1
            top = mask >> shift
            out.append(((value & mask) >> shift) * 255 // top)
        return tuple(out)

    def share(self, back, tol):
        near = sum(1 for y in range(self.height) for x in range(self.width)
                   if max(abs(a - b) for a, b in zip(self.rgb(x, y), back)) <= tol)
        return near * 100 // (self.width * self.height)

    def ink(self, y0, y1, back, tol, merge=6):
        columns = [x for x in range(self.width)
                   if any(max(abs(a - b) for a, b in zip(self.rgb(x, y), back)) > tol for y in range(y0, y1 + 1))]
        groups = []
        for x in columns:
            if groups and x - groups[-1][1] <= merge:
                groups[-1][1] = x
            else:
                groups.append([x, x])
        return groups


def triple(text):
    parts = [int(p) for p in text.split(",")]
    if len(parts) != 3:
        raise SystemExit("expected R,G,B, got %r" % text)
    return parts


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    dump, command, args = Dump(argv[1]), argv[2], argv[3:]
    if command == "size":
        print(dump.width, dump.height)
    elif command == "pixel":
        for point in args:
            x, y = (int(v) for v in point.split(","))
            print(*dump.rgb(x, y))
    elif command == "ink":
        y0, y1, back = int(args[0]), int(args[1]), triple(args[2])
        tol = int(args[3]) if len(args) > 3 else 40
        for x0, x1 in dump.ink(y0, y1, back, tol):
            print(x0, x1)
    elif command == "share":
        print(dump.share(triple(args[0]), int(args[1]) if len(args) > 1 else 2))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
