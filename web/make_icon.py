"""The page's icon as a PNG of SIZE pixels: the suite's blue screen with a
white title bar and three rows of text in the old console's grey, drawn
here with Python's own zlib (no imaging library needed).

    python3 make_icon.py SIZE OUTPUT
"""
import struct
import sys
import zlib

BLUE = (0x00, 0x00, 0xAA)
GREY = (0xAA, 0xAA, 0xAA)
WHITE = (0xFF, 0xFF, 0xFF)
YELLOW = (0xFF, 0xFF, 0x55)


def colour_at(x, y, size):
    u, v = x / size, y / size
    if 0.16 <= v < 0.26 and 0.16 <= u < 0.84:
        return YELLOW
    for top, right in ((0.40, 0.70), (0.55, 0.78), (0.70, 0.62)):
        if top <= v < top + 0.06 and 0.22 <= u < right:
            return GREY
    if u < 0.06 or u >= 0.94 or v < 0.06 or v >= 0.94:
        return WHITE
    return BLUE


def png(size):
    rows = b''.join(b'\0' + bytes(c for x in range(size) for c in colour_at(x, y, size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')


if __name__ == '__main__':
    with open(sys.argv[2], 'wb') as out:
        out.write(png(int(sys.argv[1])))
