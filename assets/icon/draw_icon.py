#!/usr/bin/env python3
"""Draws assets/icon.png, the program's icon: a white block with a black outline, split along its
diagonal by a zig-zag gap into an upper-right and a lower-left half, on a transparent background.

Run by hand when the design changes; the build only packs the committed PNG. Standard library only.
Shapes are signed distance fields (negative inside), so the outline keeps one width along every
edge; pixels near an edge are supersampled for smooth, even anti-aliasing.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 256
MARGIN = 12.0  # transparent border around the block
CORNER_RADIUS = 44.0
OUTLINE = 14.0  # black band inside each half's edge
GAP = 22.0  # width of the zig-zag cut
TEETH = 3  # full zig-zag periods along the diagonal
AMPLITUDE = 12.0  # how far the zig-zag swings off the diagonal
SUPERSAMPLE = 6  # samples per axis for a pixel that an edge crosses

CENTRE = SIZE / 2.0
HALF_BLOCK = CENTRE - MARGIN
ROOT_HALF = math.sqrt(0.5)


def zigzag_line():
    """The cut's centre line in (along, across) diagonal coordinates: straight through both
    rounded corners, zig-zagging in between, running past the block at either end."""
    teeth_span = HALF_BLOCK  # the ends stay straight where the corners round off
    quarter = teeth_span / (2 * TEETH)
    points = [(-2.0 * SIZE, 0.0), (-teeth_span, 0.0)]
    for i in range(2 * TEETH):
        across = AMPLITUDE if i % 2 == 0 else -AMPLITUDE
        points.append((-teeth_span + (2 * i + 1) * quarter, across))
    points += [(teeth_span, 0.0), (2.0 * SIZE, 0.0)]
    return points


def offset_line(points, offset):
    """The line moved sideways by `offset` (positive: towards the upper-right) with mitred,
    sharp corners, so the gap has one width along its whole length."""
    normals = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay)
        normals.append((-(by - ay) / length, (bx - ax) / length))
    moved = [(points[0][0] + normals[0][0] * offset, points[0][1] + normals[0][1] * offset)]
    for (vx, vy), (n1x, n1y), (n2x, n2y) in zip(points[1:], normals, normals[1:]):
        scale = offset / (1.0 + n1x * n2x + n1y * n2y)
        moved.append((vx + (n1x + n2x) * scale, vy + (n1y + n2y) * scale))
    moved.append((points[-1][0] + normals[-1][0] * offset, points[-1][1] + normals[-1][1] * offset))
    return moved


CENTRE_LINE = zigzag_line()
UPPER_EDGE = offset_line(CENTRE_LINE, GAP / 2.0)
LOWER_EDGE = offset_line(CENTRE_LINE, -GAP / 2.0)


def block_distance(x, y):
    """Signed distance to the rounded square."""
    qx = abs(x - CENTRE) - (HALF_BLOCK - CORNER_RADIUS)
    qy = abs(y - CENTRE) - (HALF_BLOCK - CORNER_RADIUS)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - CORNER_RADIUS


def above_distance(line, along, across):
    """Signed distance to the region on the upper-right side of a line that runs left to right."""
    best = math.inf
    height = 0.0
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        dx, dy = bx - ax, by - ay
        t = min(max(((along - ax) * dx + (across - ay) * dy) / (dx * dx + dy * dy), 0.0), 1.0)
        best = min(best, math.hypot(along - ax - t * dx, across - ay - t * dy))
        if ax <= along <= bx:
            height = ay + (along - ax) / dx * dy
    return -best if across > height else best


def halves_distance(x, y):
    """Signed distance to the union of the two halves."""
    px, py = x - CENTRE, y - CENTRE
    along = (px + py) * ROOT_HALF  # top-left to bottom-right
    across = (px - py) * ROOT_HALF  # positive towards the upper-right corner
    upper = above_distance(UPPER_EDGE, along, across)
    lower = -above_distance(LOWER_EDGE, along, across)
    return max(block_distance(x, y), min(upper, lower))


def shade(x, y):
    """(alpha, grey) of one sample: outside, outline or fill."""
    distance = halves_distance(x, y)
    if distance >= 0.0:
        return 0.0, 0.0
    return 1.0, 1.0 if distance < -OUTLINE else 0.0


def pixel(px, py):
    """(alpha, grey) of one pixel, grey not premultiplied."""
    centre_distance = halves_distance(px + 0.5, py + 0.5)
    # An edge (outer or the outline's inner one) crosses the pixel only within its half-diagonal.
    reach = 0.75
    if abs(centre_distance) > reach and abs(centre_distance + OUTLINE) > reach:
        return shade(px + 0.5, py + 0.5)
    coverage = 0.0
    light = 0.0
    for sy in range(SUPERSAMPLE):
        for sx in range(SUPERSAMPLE):
            alpha, grey = shade(px + (sx + 0.5) / SUPERSAMPLE, py + (sy + 0.5) / SUPERSAMPLE)
            coverage += alpha
            light += alpha * grey
    samples = SUPERSAMPLE * SUPERSAMPLE
    if coverage == 0.0:
        return 0.0, 0.0
    return coverage / samples, light / coverage


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(rows):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def main():
    default = Path(__file__).resolve().parent.parent / "icon.png"
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            alpha, grey = pixel(px, py)
            value = round(grey * 255) if alpha > 0.0 else 0
            row += bytes((value, value, value, round(alpha * 255)))
        rows.append(bytes(row))
    output.write_bytes(encode_png(rows))


if __name__ == "__main__":
    main()
