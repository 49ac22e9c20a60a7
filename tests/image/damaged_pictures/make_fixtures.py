#!/usr/bin/env python3
"""Writes the pictures that damaged_pictures cuts and changes (the PNGs and palette.gif
are copies of those in ../decode). Standard library only."""
import struct

W = H = 4

# palette.gif with a graphic control and a comment extension before its image.
gif = open("palette.gif", "rb").read()
start = 13 + (3 * (2 << (gif[10] & 7)) if gif[10] & 0x80 else 0)
open("extensions.gif", "wb").write(gif[:start] + b"!\xf9\x04\x01\x00\x00\x00\x00" + b"!\xfe\x05hello\x00" + gif[start:])

# 8-bit BMPs, plain and run-length encoded, with a palette of four.
palette = b"".join(bytes((i * 60 % 256, 255 - i * 60 % 256, 30, 0)) for i in range(4))


def bmp(compression, pixels):
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, compression, len(pixels), 0, 0, 4, 4)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


rows = b"".join(bytes((x + y) % 4 for x in range(W)) for y in reversed(range(H)))
open("palette.bmp", "wb").write(bmp(0, rows))
rle = b"".join(b"".join(bytes((1, (x + y) % 4)) for x in range(W)) + b"\0\0" for y in reversed(range(H))) + b"\0\1"
open("rle.bmp", "wb").write(bmp(1, rle))
