#!/usr/bin/env python3
"""Writes the metafile seeds of the picture fuzz target into fuzz/corpus/picture: files of many
records (clipping, polygons with wide pens, lettering, saved states, bitmaps), a few KB each, so
that the fuzzer starts from inputs that reach the renderer's slow paths and its budget."""
import os
import random
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "picture")


class Metafile:
    def __init__(self, frame=(0, 0, 1000, 700)):
        self.frame = frame
        self.records = b""
        self.objects = 0
        self.largest = 3

    def record(self, function, words=(), tail=b""):
        if len(tail) % 2:
            tail += b"\0"
        size = 3 + len(words) + len(tail) // 2
        self.records += struct.pack("<IH", size, function)
        self.records += b"".join(struct.pack("<H", w & 0xFFFF) for w in words) + tail
        self.largest = max(self.largest, size)
        if function & 0xFF in (0xFA, 0xFB, 0xFC, 0xF7, 0xF9, 0xFF, 0x42):
            self.objects += 1
        return self

    @staticmethod
    def box(x, y, w, h):
        return [y + h, x + w, y, x]

    def pen(self, colour, width=1, style=0):
        return self.record(0x02FA, [style, width, 0, colour & 0xFFFF, colour >> 16])

    def brush(self, colour, style=0, hatch=0):
        return self.record(0x02FC, [style, colour & 0xFFFF, colour >> 16, hatch])

    def font(self, height, face=b"Liberation Sans", charset=0, escapement=0):
        words = [height, 0, escapement, escapement, 400]
        tail = struct.pack("<BBBBBBBB", 0, 0, 0, charset, 0, 0, 0, 0) + face[:31] + b"\0"
        return self.record(0x02FB, words, tail)

    def select(self, index):
        return self.record(0x012D, [index])

    def polygon(self, points, line=False):
        words = [len(points)] + [c for p in points for c in p]
        return self.record(0x0325 if line else 0x0324, words)

    def bytes(self):
        body = self.records + struct.pack("<IH", 3, 0)
        x0, y0, x1, y1 = self.frame
        head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, x0, y0, x1, y1, 96, 0)
        checksum = 0
        for i in range(10):
            checksum ^= struct.unpack_from("<H", head, 2 * i)[0]
        head += struct.pack("<H", checksum)
        head += struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, self.objects,
                            self.largest, 0)
        return head + body


def clips(rng):
    m = Metafile().brush(0x00FF8040).pen(0x00000000, 3).select(0).select(1)
    for _ in range(220):
        x, y = rng.randrange(900), rng.randrange(600)
        function = rng.choice((0x0416, 0x0415))  # intersect, exclude
        m.record(function, Metafile.box(x, y, rng.randrange(5, 200), rng.randrange(5, 200)))
        if rng.random() < 0.2:
            m.record(0x041B, Metafile.box(rng.randrange(900), rng.randrange(600), 80, 60))
        if rng.random() < 0.1:
            m.record(0x001E)  # save
        if rng.random() < 0.1:
            m.record(0x0127, [-1])  # restore
    return m


def polygons(rng):
    m = Metafile()
    for i in range(6):
        m.pen(rng.randrange(1 << 24), width=rng.choice((1, 8, 40, 120))).select(2 * i)
        m.brush(rng.randrange(1 << 24), style=rng.choice((0, 2)), hatch=rng.randrange(6))
        m.select(2 * i + 1)
        points = [(rng.randrange(1000), rng.randrange(700)) for _ in range(rng.randrange(40, 160))]
        m.polygon(points, line=rng.random() < 0.4)
    words = [3, 50, 60, 70]
    for count in words[1:]:
        words += [c for _ in range(count) for c in (rng.randrange(1000), rng.randrange(700))]
    return m.record(0x0538, words)


def lettering(rng):
    m = Metafile().record(0x0209, [0x40, 0])  # text colour
    faces = (b"Liberation Sans", b"Arial", b"Symbol", b"Times New Roman")
    for i, charset in enumerate((0, 238, 161, 204, 2, 128, 177, 222)):
        m.font(rng.choice((-12, 24, -48, 90)), rng.choice(faces), charset,
               rng.choice((0, 450, 900, 2700))).select(i)
        text = bytes(rng.randrange(32, 256) for _ in range(rng.randrange(4, 40)))
        if rng.random() < 0.5:
            x, y = rng.randrange(900), rng.randrange(650)
            padded = text + (b"\0" if len(text) % 2 else b"")
            m.record(0x0521, [len(text)], padded + struct.pack("<hh", y, x))
        else:
            options = rng.choice((0, 2, 4, 6))
            words = [rng.randrange(650), rng.randrange(900), len(text), options]
            if options:
                words += Metafile.box(rng.randrange(800), rng.randrange(600), 200, 50)
            m.record(0x0A32, words, text)
        m.record(0x012E, [rng.choice((0, 6, 8, 24, 1))])  # text alignment
    return m


def states(rng):
    m = Metafile().pen(0x000000FF, 5).select(0)
    for _ in range(60):
        m.record(0x001E)
        m.record(0x020B, [rng.randrange(-200, 200), rng.randrange(-200, 200)])  # window origin
        m.record(0x020C, [rng.choice((-700, 350, 700)), rng.choice((-1000, 500, 1000))])
        m.record(0x0418, Metafile.box(rng.randrange(900), rng.randrange(600), 90, 70))
        m.record(0x0817, [300, 400, 120, 80] + Metafile.box(100, 100, 300, 200))  # arc
        m.record(0x0127, [rng.choice((-1, 1, 5))])
    pixels = b"".join(struct.pack("<BBB", *(rng.randrange(256) for _ in range(3)))
                      for _ in range(16 * 16))
    dib = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, 24, 0, 0, 0, 0, 0, 0) + pixels
    return m.record(0x0F43, [0x20, 0xCC, 0, 16, 16, 0, 0, 300, 400, 50, 50], dib)


if __name__ == "__main__":
    rng = random.Random(26)
    for name, make in (("clips", clips), ("polygons", polygons), ("lettering", lettering),
                       ("states", states)):
        with open(os.path.join(HERE, name + ".wmf"), "wb") as out:
            out.write(make(rng).bytes())
