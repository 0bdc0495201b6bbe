#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Rebuilds every picture and sound under assets/.

Run from the repository root:  python3 tools/make_assets.py

Everything is drawn from plain geometry with the standard library only, so
the output is the same bytes on every run and the binaries kept in git can
always be regenerated and reviewed.
"""
import math
import os
import struct
import wave
import zlib

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))

# ------------------------------------------------------------------ raster
class Shape:
    """Inside-test in design units plus a bounding box, so fills stay cheap."""

    def __init__(self, test, box):
        self.test, self.box = test, box

    def __or__(self, o):
        a, b = self.box, o.box
        return Shape(lambda x, y: self.test(x, y) or o.test(x, y),
                     (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))

    def __and__(self, o):
        a, b = self.box, o.box
        return Shape(lambda x, y: self.test(x, y) and o.test(x, y),
                     (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))

    def __sub__(self, o):
        return Shape(lambda x, y: self.test(x, y) and not o.test(x, y), self.box)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x0, y0, x1, y1, r=0.0):
    def test(x, y):
        dx = max(x0 + r - x, 0.0, x - (x1 - r))
        dy = max(y0 + r - y, 0.0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= r * r
    return Shape(test, (x0, y0, x1, y1))


def line(ax, ay, bx, by, w):
    """Round-capped stroke."""
    vx, vy, h = bx - ax, by - ay, w / 2.0
    ll = vx * vx + vy * vy

    def test(x, y):
        t = min(1.0, max(0.0, ((x - ax) * vx + (y - ay) * vy) / ll))
        px, py = ax + t * vx - x, ay + t * vy - y
        return px * px + py * py <= h * h
    return Shape(test, (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))


def ring(cx, cy, r, w):
    return ellipse(cx, cy, r + w / 2.0) - ellipse(cx, cy, r - w / 2.0)


class Canvas:
    """RGBA picture drawn at ss x ss subpixels per pixel; averaging them on
    the way out gives smooth edges without any imaging library."""

    def __init__(self, w, h, bg, ss=4, units=100.0):
        self.w, self.h, self.ss = w, h, ss
        self.k = w * ss / units                     # design units -> subpixels
        self.mid = units / 2.0
        self.px = [tuple(bg) + (255,) * (4 - len(bg))] * (w * ss * h * ss)
        self.look(self.mid, self.mid, 1.0)

    def look(self, cx, cy, zoom):
        """Centre later drawing on (cx, cy), enlarged by zoom: the same scene
        can then be framed tighter where pixels are scarce."""
        self.cx, self.cy, self.zoom = cx, cy, zoom

    def origin(self):
        return self.cx - self.mid / self.zoom, self.cy - self.mid / self.zoom

    def cell(self, x, y, w=1, h=1):
        """Whole pixels, as a shape in design units under the current view."""
        p = self.ss / self.k / self.zoom
        ox, oy = self.origin()
        return rect(ox + x * p, oy + y * p, ox + (x + w) * p, oy + (y + h) * p)

    def fill(self, shape, color):
        color = tuple(color) + (255,) * (4 - len(color))
        W, H = self.w * self.ss, self.h * self.ss
        zk, (ox, oy) = self.k * self.zoom, self.origin()
        x0, y0, x1, y1 = shape.box
        test, px = shape.test, self.px
        for j in range(max(0, int((y0 - oy) * zk)), min(H, int(math.ceil((y1 - oy) * zk)) + 1)):
            y, row = oy + (j + 0.5) / zk, j * W
            for i in range(max(0, int((x0 - ox) * zk)), min(W, int(math.ceil((x1 - ox) * zk)) + 1)):
                if test(ox + (i + 0.5) / zk, y):
                    px[row + i] = color

    def rows(self):
        ss, W, out = self.ss, self.w * self.ss, []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                r = g = b = a = 0
                for j in range(ss):
                    base = (y * ss + j) * W + x * ss
                    for pr, pg, pb, pa in self.px[base:base + ss]:
                        r, g, b, a = r + pr * pa, g + pg * pa, b + pb * pa, a + pa
                row.append((round(r / a), round(g / a), round(b / a), round(a / ss / ss))
                           if a else (0, 0, 0, 0))
            out.append(row)
        return out


def on_white(rows):
    return [[tuple(round((c * p[3] + 255 * (255 - p[3])) / 255) for c in p[:3]) for p in row]
            for row in rows]


def mix(c1, c2, t=0.5):
    return tuple(round(a + (b - a) * t) for a, b in zip(c1, c2))


def quantize(rows, palette):
    cache = {}

    def nearest(c):
        if c not in cache:
            cache[c] = min(range(len(palette)),
                           key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])))
        return cache[c]
    return [[nearest(p[:3]) for p in row] for row in rows]

# ------------------------------------------------------------- file writers
def pack_rows(rows, bits):
    """Bottom-up rows, each padded to 4 bytes, as BMP and ICO expect."""
    out = bytearray()
    for row in reversed(rows):
        if bits == 24:
            b = b"".join(bytes((p[2], p[1], p[0])) for p in row)
        elif bits == 8:
            b = bytes(row)
        else:                                       # 4 or 1 bits per pixel
            per = 8 // bits
            row = list(row) + [0] * (-len(row) % per)
            b = bytes(sum(v << (8 - bits * (n + 1)) for n, v in enumerate(row[i:i + per]))
                      for i in range(0, len(row), per))
        out += b + b"\0" * (-len(b) % 4)
    return bytes(out)


def info_header(w, h, bits, size, colors):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, size, 2835, 2835, colors, 0)


def palette_bytes(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def write_bmp(path, rows, bits=24, palette=()):
    data = pack_rows(rows, bits)
    head = info_header(len(rows[0]), len(rows), bits, len(data), len(palette)) + palette_bytes(palette)
    off = 14 + len(head)
    save(path, b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off) + head + data)


def write_png(path, rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    save(path, b"\x89PNG\r\n\x1a\n"
         + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0))
         + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_ico(path, indices, mask, palette):
    w, h = len(indices[0]), len(indices)
    body = pack_rows(indices, 4) + pack_rows(mask, 1)
    # The embedded header counts colour plus mask rows, hence the doubled height.
    dib = info_header(w, h * 2, 4, len(body), 0) + palette_bytes(palette) + body
    save(path, struct.pack("<HHH", 0, 1, 1)
         + struct.pack("<BBBBHHII", w, h, len(palette), 0, 1, 4, len(dib), 22) + dib)


def write_wav(path, samples, rate):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(frames)


def save(path, data):
    with open(path, "wb") as f:
        f.write(data)

# ------------------------------------------------------------------ mascot
WHITE = (255, 255, 255)
SKY = (120, 196, 250)
SKY_PALE = (222, 242, 255)
LINE = (52, 104, 178)
SHADE = (214, 232, 252)
EYE = (40, 46, 78)
CHEEK = (255, 150, 178)
MOUTH = (226, 72, 100)
TONGUE = (255, 138, 150)
SUN = (255, 204, 64)

PUFFS = ((25, 61, 14), (40, 45, 15.5), (61, 41, 19), (76, 60, 14))


def cloud(grow=0.0, dy=0.0):
    s = rect(12 - grow, 52 - grow + dy, 88 + grow, 80 + grow + dy, 14 + grow)
    for x, y, r in PUFFS:
        s = s | ellipse(x, y + dy, r + grow)
    return s


def draw_mascot(c, outline, detail):
    """The sky creature: a plump cloud with a happy face.  The 32-pixel icon
    gets its own face, placed on whole pixels, so it stays crisp."""
    c.fill(cloud(outline), LINE)
    c.fill(cloud(), WHITE)
    c.fill(cloud() - cloud(dy=-6), SHADE)          # soft belly shadow
    if detail:
        for x in (39, 61):
            c.fill(ellipse(x, 61, 4.6, 6), EYE)
            c.fill(ellipse(x + 1.4, 58.8, 1.6), WHITE)
        for x in (29, 71):
            c.fill(ellipse(x, 68, 6, 3.6), CHEEK)
        mouth = ellipse(50, 66, 7, 8) & rect(40, 66, 60, 76)
        c.fill(mouth, MOUTH)
        c.fill(mouth & ellipse(50, 74.5, 4.5, 3.5), TONGUE)
    else:
        for x in (10, 20):
            c.fill(c.cell(x, 17, 2, 3), EYE)
        for x in (7, 23):
            c.fill(c.cell(x, 21, 2), CHEEK)
        c.fill(c.cell(14, 20, 4) | c.cell(15, 21, 2), MOUTH)


def make_mascot(path):
    c = Canvas(105, 105, WHITE)
    c.fill(ellipse(50, 52, 47), SKY_PALE)
    c.fill(ellipse(78, 22, 11), SUN)
    for x, y, r in ((11, 30, 4.5), (27, 13, 3)):    # little twinkles
        c.fill(line(x - r, y, x + r, y, 2) | line(x, y - r, x, y + r, 2), SUN)
    c.look(50, 50, 1.1)
    draw_mascot(c, 3.2, True)
    write_bmp(path, on_white(c.rows()))


def icon_canvas(size, detail):
    c = Canvas(size, size, (0, 0, 0, 0))
    if detail:
        c.fill(rect(1, 1, 99, 99, 22), LINE)
        c.fill(rect(4, 4, 96, 96, 19), SKY)
        c.fill(ellipse(82, 20, 9), SUN)
        c.look(50, 55, 1.0)
    else:                                           # no frame: the cloud needs every pixel
        c.fill(rect(0, 0, 100, 100, 20), SKY)
        c.look(50, 52, 1.05)
    draw_mascot(c, 3.5 if detail else 5.5, detail)
    return c.rows()


# Flat colours of the small icon plus just the blends its smoothed outlines
# need; the face sits on whole pixels so it needs none.
ICON_PALETTE = [(0, 0, 0), WHITE, SKY, LINE, SHADE, EYE, CHEEK, MOUTH,
                mix(SKY, LINE, 1 / 3), mix(SKY, LINE, 2 / 3), mix(LINE, WHITE, 1 / 3),
                mix(LINE, WHITE, 2 / 3), mix(LINE, SHADE, 1 / 3), mix(LINE, SHADE, 2 / 3),
                mix(SHADE, WHITE), mix(SKY, WHITE)]


def small_icon():
    rows = icon_canvas(32, False)
    mask = [[1 if p[3] < 128 else 0 for p in row] for row in rows]
    return rows, mask


def make_icon_bmp(path):
    rows, _ = small_icon()
    write_bmp(path, quantize(on_white(rows), ICON_PALETTE), 4, ICON_PALETTE)


def make_icon_ico(path):
    rows, mask = small_icon()
    idx = quantize(rows, ICON_PALETTE)
    # Masked-out pixels must be black so the screen shows through unchanged.
    idx = [[0 if m else i for i, m in zip(r, mr)] for r, mr in zip(idx, mask)]
    write_ico(path, idx, mask, ICON_PALETTE)


def make_icon_png(path):
    write_png(path, icon_canvas(128, True))


def full_bleed_icon(size, zoom):
    """The large icon's scene on sky to the very edges, opaque, for a home
    screen that cuts the icon into its own shape: the whole of it inside the
    middle circle of a maskable icon (zoom 0.75), or nearly to the edges for
    the rounded square of iOS."""
    c = Canvas(size, size, SKY)
    c.look(50, 55, zoom)
    c.fill(ellipse(80, 24, 8), SUN)
    draw_mascot(c, 3.5, True)
    return [[p[:3] + (255,) for p in row] for row in c.rows()]


def make_web_icon(size):
    return lambda path: write_png(path, icon_canvas(size, True))


def make_maskable_icon(size):
    return lambda path: write_png(path, full_bleed_icon(size, 0.75))


def make_touch_icon(path):
    write_png(path, full_bleed_icon(180, 0.85))


def make_icon_png32(path):
    """The Windows icon's pixels for the desktop's icon theme: the same
    palette colours, with its mask as transparency."""
    rows, mask = small_icon()
    idx = quantize(rows, ICON_PALETTE)
    write_png(path, [[ICON_PALETTE[i] + ((0,) if m else (255,)) for i, m in zip(r, mr)]
                     for r, mr in zip(idx, mask)])

# ------------------------------------------------------------ marks, printer
def make_maru(path):
    c = Canvas(105, 105, WHITE)
    c.fill(ring(50, 50, 36, 15), (232, 44, 44))
    write_bmp(path, on_white(c.rows()))


def make_batu(path):
    c = Canvas(105, 105, WHITE)
    c.fill(line(19, 19, 81, 81, 16) | line(81, 19, 19, 81, 16), (36, 96, 220))
    write_bmp(path, on_white(c.rows()))


def make_printer(path):
    # Hard pixel edges: crisper at this size, and the green field stays one
    # exact colour, so it can be keyed out without a fringe.
    green, dark, body, top, slot = (0, 255, 0), (64, 66, 80), (196, 200, 212), (226, 229, 238), (40, 40, 48)
    paper, ink = (255, 255, 255), (60, 110, 220)
    c = Canvas(33, 33, green, ss=1, units=33)
    c.fill(rect(8, 2, 25, 14), dark)                # blank sheet waiting at the back
    c.fill(rect(9, 3, 24, 14), paper)
    c.fill(rect(2, 11, 31, 26, 2.5), dark)
    c.fill(rect(3, 12, 30, 25, 1.5), body)
    c.fill(rect(3, 12, 30, 15), top)
    c.fill(rect(3, 23, 30, 25, 1.5), (170, 174, 190))
    c.fill(rect(24, 17, 27, 19), (255, 150, 0))     # power lamp
    c.fill(rect(6, 20, 27, 23), slot)
    c.fill(rect(8, 21, 25, 32), dark)               # printed sheet coming out
    c.fill(rect(9, 21, 24, 31), paper)
    for y in (24, 26, 28):
        c.fill(rect(11, y, 22 if y != 28 else 18, y + 1), ink)
    rows = [[p[:3] for p in row] for row in c.rows()]
    palette = []
    for row in rows:
        palette += [p for p in row if p not in palette]
    index = {p: i for i, p in enumerate(palette)}
    write_bmp(path, [[index[p] for p in row] for row in rows], 8,
              palette + [(0, 0, 0)] * (256 - len(palette)))

# ------------------------------------------------------------------ sounds
RATE = 22050


def envelope(t, length, attack, release, decay=None):
    """Raised-cosine ends so notes start and stop at zero: no clicks."""
    if t < 0 or t >= length:
        return 0.0
    e = math.exp(-t / decay) if decay else 1.0
    if t < attack:
        e *= 0.5 - 0.5 * math.cos(math.pi * t / attack)
    if t > length - release:
        e *= 0.5 - 0.5 * math.cos(math.pi * (length - t) / release)
    return e


def make_chime(path):
    notes = ((0.00, 0.22, 987.77, 0.10), (0.11, 0.29, 1318.51, 0.14))  # B5 then E6: "pin-pon"
    out = []
    for i in range(int(0.4 * RATE)):
        s = 0.0
        for start, length, f, decay in notes:
            t = i / RATE - start
            e = envelope(t, length, 0.005, 0.04, decay)
            if e:
                w = 2 * math.pi * f * t
                s += e * (math.sin(w) + 0.2 * math.sin(2 * w) + 0.06 * math.sin(3 * w))
        out.append(0.55 * s)
    write_wav(path, out, RATE)


def make_buzz(path):
    out, phase = [], 0.0
    for i in range(int(0.4 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (150 - 30 * t) / RATE   # sagging pitch sounds "wrong"
        # Odd partials make it square-ish; faint even ones add a saw-like rasp.
        s = sum(math.sin(k * phase) / k * (1.0 if k % 2 else 0.35) for k in range(1, 10))
        out.append(0.34 * envelope(t, 0.4, 0.012, 0.09) * s)
    write_wav(path, out, RATE)

# -------------------------------------------------------------------- main
def main():
    os.makedirs(os.path.join(ASSETS, "icons"), exist_ok=True)
    jobs = (("mascot.bmp", make_mascot), ("maru1.bmp", make_maru), ("batu1.bmp", make_batu),
            ("maru1.wav", make_chime), ("batu1.wav", make_buzz),
            ("icons/soratoko.bmp", make_icon_bmp), ("icons/soratoko-32.png", make_icon_png32),
            ("icons/soratoko-128.png", make_icon_png),
            ("icons/soratoko-192.png", make_web_icon(192)), ("icons/soratoko-512.png", make_web_icon(512)),
            ("icons/soratoko-maskable-192.png", make_maskable_icon(192)),
            ("icons/soratoko-maskable-512.png", make_maskable_icon(512)),
            ("icons/soratoko-touch-180.png", make_touch_icon),
            ("icons/printer.bmp", make_printer), ("icons/soratoko.ico", make_icon_ico))
    for name, make in jobs:
        make(os.path.join(ASSETS, name))
        print("wrote assets/" + name)


if __name__ == "__main__":
    main()
