#!/usr/bin/env python3
"""What makes up the resident memory of a running Wine process, from /proc/PID/smaps.

    memory_breakdown.py PID IMAGE

IMAGE is the .exe's file on Linux. Prints one `name kB` line per part: the peak and current
resident size, then the resident bytes by where they lie. Wine maps only the header page from the
file and copies the sections into anonymous memory behind it, so the image is the header's mapping
and the size of the image that the header gives. Anonymous memory is split by address: Wine's
Unix side (Mesa's buffers and textures among it) maps from the top of the address space down,
far above where the Windows side's heaps and allocations lie.
"""

import re
import struct
import sys

# Mesa's software renderer (llvmpipe) and what it loads for its compiler.
GL_LIBRARIES = re.compile(r"libLLVM|/dri/|libgallium|libGL|libglapi|libz3|libdrm|libxshmfence|"
                          r"libsensors|libelf|libedit|libffi|libxml2|libicu|libtinfo")
SHARED_MEMORY = re.compile(r"^/SYSV|^/memfd:|^/dev/shm/")
PARTS = ["image", "gl_driver", "wine", "other_libraries", "windows_memory", "unix_heap",
         "unix_anonymous", "shared_memory", "stacks"]
UNIX_MAPPINGS_FROM = 0x7F0000000000
MAPPING = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$")


def part_of(path, start, image_range):
    if image_range and image_range[0] <= start < image_range[1]:
        return "image"
    if path == "[heap]":
        return "unix_heap"
    if path.startswith("[stack"):
        return "stacks"
    if path == "" or path.startswith("["):
        return "unix_anonymous" if start >= UNIX_MAPPINGS_FROM else "windows_memory"
    if SHARED_MEMORY.search(path):
        return "shared_memory"
    if "/wine/" in path:
        return "wine"
    if GL_LIBRARIES.search(path):
        return "gl_driver"
    return "other_libraries"


def image_size(image):
    with open(image, "rb") as file:
        header = file.read(4096)
    (pe_offset,) = struct.unpack_from("<I", header, 0x3C)
    # SizeOfImage, in the optional header behind the 4-byte signature and the 20-byte file header.
    (size,) = struct.unpack_from("<I", header, pe_offset + 24 + 56)
    return size


def main():
    pid, image = sys.argv[1], sys.argv[2]
    mappings = []
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            match = MAPPING.match(line)
            if match:
                mappings.append([int(match[1], 16), int(match[2], 16), match[3].strip(), 0])
            elif line.startswith("Rss:"):
                mappings[-1][3] = int(line.split()[1])
    image_starts = [start for start, _, path, _ in mappings if path == image]
    image_range = (image_starts[0], image_starts[0] + image_size(image)) if image_starts else None
    totals = dict.fromkeys(PARTS, 0)
    for start, _, path, rss in mappings:
        totals[part_of(path, start, image_range)] += rss
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    print("peak", fields["VmHWM"].split()[0])
    print("resident", fields["VmRSS"].split()[0])
    for part in PARTS:
        print(part, totals[part])


if __name__ == "__main__":
    main()
