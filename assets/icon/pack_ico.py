#!/usr/bin/env python3
"""Packs square 8-bit RGBA PNG images into one .ico whose entries stay PNG-compressed.

    pack_ico.py OUTPUT.ico IMAGE.png...

Windows Vista and later read PNG entries at every size; keeping them PNG keeps the exe small and
the alpha exact. The build runs this on the sizes it makes from assets/icon.png. Standard library
only.
"""

import struct
import sys
from pathlib import Path

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path, data):
    """The side of a square 8-bit RGBA PNG; anything else ends the build with a message."""
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"pack_ico: {path} is not a PNG")
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"pack_ico: {path} is {width} x {height}; an icon entry is square, 1 to 256")
    if depth != 8 or colour_type != 6:
        sys.exit(f"pack_ico: {path} has bit depth {depth}, colour type {colour_type}; needs 8, 6")
    return width


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: pack_ico.py OUTPUT.ico IMAGE.png...")
    output = Path(sys.argv[1])
    images = []
    for name in sys.argv[2:]:
        data = Path(name).read_bytes()
        images.append((png_size(name, data), data))

    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = len(header) + 16 * len(images)
    directory = b""
    for side, data in images:
        stored = side % 256  # 256 is written as 0
        # width, height, palette size, reserved, planes, bits per pixel, byte count, offset
        directory += struct.pack("<BBBBHHII", stored, stored, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    output.write_bytes(header + directory + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()
