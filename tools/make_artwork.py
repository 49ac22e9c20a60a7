#!/usr/bin/python3
"""Draws the built-in pictures of the no-game scene into src/boot/resources/.

Run from anywhere as  /usr/bin/python3 tools/make_artwork.py  (needs Debian's python3-pil and
the Bitstream Vera fonts of ttf-bitstream-vera). The output is deterministic: running it again
gives the same files, so the committed PNGs can always be rebuilt from this script.

Every shape is drawn as a coverage mask at SS times the final size and shrunk with a box filter,
then laid on the picture in one flat colour. That gives smooth edges with few distinct colours,
which keeps the files small and survives the 16-bit screen the scene is shown on.

Where the tank's pictures meet, the numbers come from the scene's fixed placement:
  cannon at (70, 95), turret body at (28, 65), track band at (-41, 110), wheel centres at
  (40, 175), (89, 175) and (138, 175), track links (16 x 16, top-left corner) running round a
  loop of radius 30 whose top-left corners have the centres (33, 168) and (127.25, 168);
  bubble at (90, -50) and logo at (98, 45), both bobbing 5 pixels up and down.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "src", "boot", "resources")
BOLD_FONT = "/usr/share/fonts/truetype/ttf-bitstream-vera/VeraBd.ttf"

# The palette. The tank is pink; the landscape greens get paler with distance.
PINK_DARK = (150, 34, 88)
PINK_DEEP = (205, 62, 128)
PINK = (240, 112, 168)
PINK_LIGHT = (255, 170, 205)
PINK_PALE = (255, 222, 236)
WHITE = (255, 255, 255)

LEAF_DARK = (38, 104, 48)
LEAF = (72, 160, 70)
LEAF_LIGHT = (128, 200, 98)
TRUNK_DARK = (92, 56, 34)
TRUNK = (150, 98, 58)

HILL_DARK = (66, 138, 64)
HILL = (108, 184, 86)
HILL_LIGHT = (150, 212, 118)

FAR_DARK = (92, 150, 120)
FAR = (140, 196, 150)
FAR_LIGHT = (180, 222, 180)


class Picture:
    """An RGBA picture built from flat-coloured layers of antialiased masks."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w, h), (0, 0, 0, 0))

    def mask(self, draw):
        """Runs draw(Pen) on a supersampled mask and returns the mask at final size."""
        big = Image.new("L", (self.w * SS, self.h * SS), 0)
        draw(Pen(ImageDraw.Draw(big)))
        return big.resize((self.w, self.h), Image.BOX)

    def paint(self, colour, mask, alpha=255, clip=None):
        if clip is not None:
            mask = ImageChops.multiply(mask, clip)
        if alpha != 255:
            mask = mask.point(lambda v: v * alpha // 255)
        layer = Image.new("RGBA", (self.w, self.h), colour + (0,))
        layer.putalpha(mask)
        self.img = Image.alpha_composite(self.img, layer)

    def layer(self, colour, draw, alpha=255, clip=None):
        m = self.mask(draw)
        self.paint(colour, m, alpha, clip)
        return m

    def save(self, name):
        path = os.path.join(OUT, name + ".png")
        # Fully transparent pixels keep no colour, so they compress to nothing.
        img = self.img.copy()
        px = img.load()
        for y in range(self.h):
            for x in range(self.w):
                if px[x, y][3] == 0:
                    px[x, y] = (0, 0, 0, 0)
        img.save(path, "PNG", optimize=True)
        return path


class Pen:
    """Drawing in final-size float coordinates on a supersampled mask (255 = covered)."""

    def __init__(self, d):
        self.d = d

    def circle(self, cx, cy, r, fill=255):
        s = SS
        self.d.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s - 1, (cy + r) * s - 1], fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill=255):
        s = SS
        self.d.ellipse([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=fill)

    def rect(self, x0, y0, x1, y1, radius=0, fill=255):
        s = SS
        box = [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]
        if radius > 0:
            self.d.rounded_rectangle(box, radius=radius * s, fill=fill)
        else:
            self.d.rectangle(box, fill=fill)

    def polygon(self, points, fill=255):
        self.d.polygon([(x * SS, y * SS) for x, y in points], fill=fill)

    def stroke(self, points, width, fill=255):
        """A polyline with round caps and joins."""
        pts = [(x * SS, y * SS) for x, y in points]
        w = width * SS
        if len(pts) > 1:
            self.d.line(pts, fill=fill, width=int(round(w)), joint="curve")
        r = w / 2
        for x, y in pts:
            self.d.ellipse([x - r, y - r, x + r - 1, y + r - 1], fill=fill)

    def text(self, cx, cy, s, size, font_path, fill=255):
        font = ImageFont.truetype(font_path, int(size * SS))
        self.d.text((cx * SS, cy * SS), s, font=font, fill=fill, anchor="mm")


def bezier(p0, p1, p2, p3, n=16):
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        pts.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return pts


def arc(cx, cy, rx, ry, a0, a1, n=24):
    """Points on an ellipse from angle a0 to a1 (degrees, y down, 0 = right)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def stadium(pen, c0, c1, cy, r):
    pen.circle(c0, cy, r)
    pen.circle(c1, cy, r)
    pen.rect(c0, cy - r, c1, cy + r)


def outlined(pic, shape, fill, outline, width):
    """Paints a shape with an outline of the given width around it; returns the shape's mask."""
    inner = pic.mask(shape)
    grown = inner.filter(_grow(width))
    pic.paint(outline, grown)
    pic.paint(fill, inner)
    return inner


def _grow(width):
    return ImageFilter.MaxFilter(int(width) * 2 + 1)


def shrink(mask, width):
    return mask.filter(ImageFilter.MinFilter(int(width) * 2 + 1))


# --- the tank --------------------------------------------------------------------------------

# The link loop in the track band's own coordinates (band drawn at (-41, 110), links 16 x 16).
BAND_C0, BAND_C1, BAND_CY = 33 + 8 + 41, 127.25 + 8 + 41, 168 + 8 - 110


def belt_tooth():
    pic = Picture(16, 16)
    outlined(pic, lambda p: p.rect(2.5, 2.5, 13.5, 13.5, radius=3.5), PINK_DEEP, PINK_DARK, 1)
    pic.layer(PINK_LIGHT, lambda p: p.rect(4.5, 4, 11.5, 6, radius=1))
    return pic


def belt_track():
    pic = Picture(256, 128)
    # The band the links run on, and the hull side inside it.
    outlined(pic, lambda p: stadium(p, BAND_C0, BAND_C1, BAND_CY, 34), PINK_DEEP, PINK_DARK, 2)
    pic.layer(PINK_DARK, lambda p: stadium(p, BAND_C0, BAND_C1, BAND_CY, 25))
    pic.layer(PINK, lambda p: stadium(p, BAND_C0, BAND_C1, BAND_CY, 23))
    # A skirt line along the top of the hull side.
    pic.layer(PINK_LIGHT, lambda p: p.rect(BAND_C0 - 8, BAND_CY - 19, BAND_C1 + 8, BAND_CY - 15, radius=2))
    return pic


def turret_body():
    pic = Picture(128, 128)
    # Seen on the screen at x 46..136, from y 91 down behind the track band.
    box = (18, 26, 108, 116)
    body = outlined(pic, lambda p: p.rect(*box, radius=18), PINK, PINK_DARK, 3)
    # Shading: a light top-left, a deeper lower band.
    pic.layer(PINK_DEEP, lambda p: p.rect(box[0], 78, box[2], box[3]), clip=body)
    pic.layer(PINK_LIGHT, lambda p: p.rect(box[0] + 8, box[1] + 6, box[2] - 30, box[1] + 12, radius=3), clip=body)
    pic.layer(PINK_LIGHT, lambda p: p.rect(box[0] + 6, box[1] + 8, box[0] + 12, box[1] + 34, radius=3), clip=body)
    # The hatch on top.
    outlined(pic, lambda p: p.rect(44, 16, 78, 30, radius=6), PINK, PINK_DARK, 3)
    pic.layer(PINK_LIGHT, lambda p: p.rect(49, 19, 64, 22, radius=1.5))
    # A seam and rivets.
    pic.layer(PINK_DARK, lambda p: p.rect(box[0] + 2, 76, box[2] - 2, 79))
    for x in (30, 46, 62, 78, 94):
        pic.layer(PINK_DARK, lambda p, x=x: p.circle(x, 68, 2.6))
        pic.layer(PINK_PALE, lambda p, x=x: p.circle(x - 0.6, 67.4, 1.1))
    return pic


def turret_cannon():
    pic = Picture(128, 64)
    # The barrel leaves the turret (which hides its root) low, so that on the screen it stays
    # clear of the speech bubble above it.
    base, tip = (20, 54), (118, 34)
    ang = math.atan2(tip[1] - base[1], tip[0] - base[0])
    ux, uy = math.cos(ang), math.sin(ang)

    def barrel(p, half):
        nx, ny = -uy * half, ux * half
        p.polygon([(base[0] + nx, base[1] + ny), (tip[0] + nx, tip[1] + ny),
                   (tip[0] - nx, tip[1] - ny), (base[0] - nx, base[1] - ny)])

    def muzzle(p, half, length):
        nx, ny = -uy * half, ux * half
        a = (tip[0] - ux * length, tip[1] - uy * length)
        b = (tip[0] + ux * 6, tip[1] + uy * 6)
        p.polygon([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny),
                   (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)])

    outlined(pic, lambda p: barrel(p, 6), PINK, PINK_DARK, 2)
    # Highlight along the upper edge of the barrel.
    pic.layer(PINK_LIGHT, lambda p: p.stroke([(base[0] + 30 * ux - uy * 3, base[1] + 30 * uy + ux * 3 - 6),
                                              (tip[0] - 16 * ux - uy * 3, tip[1] - 16 * uy + ux * 3 - 6)], 2))
    outlined(pic, lambda p: muzzle(p, 8.5, 12), PINK_DEEP, PINK_DARK, 2)
    pic.layer(PINK_LIGHT, lambda p: p.stroke([(tip[0] - 9 * ux + uy * 5.5, tip[1] - 9 * uy - ux * 5.5),
                                              (tip[0] + 3 * ux + uy * 5.5, tip[1] + 3 * uy - ux * 5.5)], 1.6))
    return pic


def wheel(digit):
    pic = Picture(64, 64)
    c = 32
    outlined(pic, lambda p: p.circle(c, c, 26), PINK_DEEP, PINK_DARK, 2)
    pic.layer(PINK, lambda p: p.circle(c, c, 23))
    # Bolts round the rim, so the turning shows even where the digit is round.
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        pic.layer(PINK_DARK, lambda p, a=a: p.circle(c + 20 * math.cos(a), c + 20 * math.sin(a), 1.8))
    pic.layer(PINK_DARK, lambda p: p.circle(c, c, 17))
    pic.layer(PINK_PALE, lambda p: p.circle(c, c, 15.6))
    # The digit, bold and dark on the pale hub so it reads at a glance; 6 and 9 are underlined
    # because the wheel turns them upside down.
    def digit_shape(p):
        p.text(c, c - (1 if digit in (6, 9) else 0), str(digit), 25, BOLD_FONT)
        if digit in (6, 9):
            p.rect(c - 5, c + 10, c + 5, c + 12.5, radius=1)
    pic.layer(PINK_DARK, digit_shape)
    return pic


# --- the logo and the bubble -----------------------------------------------------------------

def letter_paths():
    """Centre lines of the lowercase letters v, e, m, o, in the logo's coordinates."""
    top, bot = 9, 39
    mid = (top + bot) / 2
    paths = []
    # v
    paths.append([(18, top), (25, mid + 4), (31.5, bot), (38, mid + 2), (45, top - 1)])
    # e: a bar, then round anticlockwise from its right end to an open tail at the lower right.
    ex, er = 71, 15
    e = [(ex - er + 1, mid + 1), (ex + er - 1, mid)]
    e += arc(ex, mid + 0.5, er, 15, -5, -180, 18)[1:]
    e += arc(ex, mid + 0.5, er, 15, 180, 45, 14)[1:]
    paths.append(e)
    # m: a stem, then two humps.
    mx = 100
    m = [(mx, bot), (mx, top + 4)]
    m += bezier((mx, top + 7), (mx + 4, top - 2), (mx + 17, top - 3), (mx + 18, top + 9), 10)[1:]
    m += [(mx + 18, bot)]
    paths.append(m)
    m2 = bezier((mx + 18, top + 7), (mx + 22, top - 2), (mx + 35, top - 3), (mx + 36, top + 9), 10)
    m2 += [(mx + 36, bot)]
    paths.append(m2)
    # o
    paths.append(arc(172, mid, 15, 15.5, -100, 262, 40))
    return paths


# Each letter sits a little up or down and leans a little, as lettering by hand does. The two
# strokes of the m move together.
BOUNCE = [(0.5, -3), (-1.5, 2), (1, -1.5), (1, -1.5), (-1, 3)]


def wobble(paths, amount, seed):
    rnd = random.Random(seed)
    out = []
    for path, (dy, lean) in zip(paths, BOUNCE):
        cx = sum(x for x, _ in path) / len(path)
        cy = sum(y for _, y in path) / len(path)
        a = math.radians(lean)
        moved = []
        for x, y in path:
            x, y = x - cx, y - cy
            x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
            moved.append((cx + x + rnd.uniform(-amount, amount), cy + y + dy + rnd.uniform(-amount, amount)))
        out.append(moved)
    return out


def logo():
    pic = Picture(256, 64)
    paths = wobble(letter_paths(), 0.7, 7)

    def strokes(width):
        def draw(p):
            for path in paths:
                p.stroke(path, width)
        return draw

    # A soft drop shadow, a dark outline, the pink stroke and a pale highlight: felt-tip letters.
    shadow = pic.mask(strokes(13))
    shadow = ImageChops.offset(shadow, 2, 3)
    pic.paint(PINK_DARK, shadow, alpha=90)
    pic.layer(PINK_DARK, strokes(13))
    pic.layer(PINK, strokes(8.5))
    hl = [path[: max(2, len(path) * 2 // 5)] for path in wobble(letter_paths(), 0.3, 11)]
    pic.layer(PINK_PALE, lambda p: [p.stroke([(x - 1.2, y - 1.4) for x, y in path], 2.2) for path in hl])
    return pic


def bubble():
    pic = Picture(256, 256)
    # The bubble is drawn at (90, -50) and the logo at (98, 45), so the lettering lies at about
    # x 16..200, y 97..141 here. The cloud stays above y 154 (y 104 on the screen, 109 at the
    # bottom of its bob) to leave the cannon below it in view.
    cx, cy, ax, ay = 112, 116, 94, 24
    puffs = [(cx, cy, 0, 0)]
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n + 0.2
        r = 19 if math.sin(a) < 0 else 14
        puffs.append((cx + ax * math.cos(a), cy + ay * math.sin(a), r, a))

    def cloud(p):
        p.ellipse(cx - ax - 4, cy - ay - 6, cx + ax + 4, cy + ay + 6)
        for x, y, r, _ in puffs[1:]:
            p.circle(x, y, r)
        # The tail points down to the left, at the tank.
        p.polygon([(26, 128), (50, 136), (13, 166)])

    body = pic.mask(cloud)
    grown = body.filter(_grow(2))
    pic.paint((60, 110, 170), ImageChops.offset(grown, 2, 3), alpha=70)
    pic.paint((110, 146, 200), grown)
    pic.paint(WHITE, body)
    # A pale blue shade along the underside of the cloud, inside it.
    pic.paint((214, 232, 250), ImageChops.subtract(body, ImageChops.offset(body, 0, -5)))
    return pic


# --- the landscape ---------------------------------------------------------------------------

def star():
    pic = Picture(32, 32)

    def shape(p, r_out, r_in):
        pts = []
        for i in range(10):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(-90 + i * 36)
            pts.append((16 + r * math.cos(a), 16.8 + r * math.sin(a)))
        p.polygon(pts)
        # Round the tips a little.
        for i in range(0, 10, 2):
            a = math.radians(-90 + i * 36)
            p.circle(16 + (r_out - 1.6) * math.cos(a), 16.8 + (r_out - 1.6) * math.sin(a), 1.6)

    outlined(pic, lambda p: shape(p, 13, 5.6), (70, 120, 235), (30, 52, 150), 1)
    pic.layer((150, 190, 255), lambda p: p.circle(13, 13, 2.6))
    pic.layer(WHITE, lambda p: p.circle(12.6, 12.4, 1.2))
    return pic


def mound(pic, left, right, top, peak_x, bottom, seed, colours, bumps=6):
    """A hill: a bell-shaped outline with a few soft bumps, shaded, with grass tufts."""
    dark, mid, light = colours
    rnd = random.Random(seed)
    bump = [(rnd.uniform(left, right), rnd.uniform(2, 6), rnd.uniform(14, 30)) for _ in range(bumps)]

    def height(x):
        if x <= left or x >= right:
            return bottom + 40
        t = (x - peak_x) / ((peak_x - left) if x < peak_x else (right - peak_x))
        h = math.cos(t * math.pi / 2) ** 1.6
        y = bottom - (bottom - top) * h
        for bx, bh, bw in bump:
            y -= bh * math.exp(-((x - bx) / bw) ** 2) * h
        return y

    def outline(p):
        pts = [(left, bottom + 40)]
        x = left
        while x <= right:
            pts.append((x, height(x)))
            x += 1
        pts.append((right, bottom + 40))
        p.polygon(pts)

    body = outlined(pic, outline, mid, dark, 2)
    # Light falls from the upper left.
    inner = shrink(body, 3)
    pic.layer(light, lambda p: p.ellipse(left + (peak_x - left) * 0.25, top + 4, peak_x + 6,
                                         top + (bottom - top) * 0.9), clip=inner)
    pic.paint(mid, ImageChops.offset(inner, 10, 12), clip=inner)
    # A few tufts of grass.
    for _ in range(5):
        x = rnd.uniform(left + (right - left) * 0.2, right - (right - left) * 0.2)
        y = rnd.uniform(height(x) + 14, min(bottom, height(x) + 90))
        pic.layer(dark, lambda p, x=x, y=y: [p.stroke([(x + dx, y), (x + dx * 2, y - 4 + abs(dx))], 1.4)
                                             for dx in (-2, 0, 2)], clip=inner)
    return pic


def knoll(seed, wide):
    if wide:
        pic = Picture(256, 256)
        # Drawn at y 0..40 on the screen and scrolled off to x = -200: kept within x < 200, and
        # its flanks reach the ground line (y 208 on the screen) inside the picture.
        return mound(pic, 4, 196, 96 if seed == 1 else 116, 92 if seed == 1 else 108, 252, seed,
                     (HILL_DARK, HILL, HILL_LIGHT))
    pic = Picture(128, 512)
    return mound(pic, 3, 125, 52 if seed == 3 else 84, 60 if seed == 3 else 68, 300, seed,
                 (FAR_DARK, FAR, FAR_LIGHT), bumps=4)


def crown(pic, puffs, dark, mid, light, outline_width=2):
    def shape(p):
        for x, y, r in puffs:
            p.circle(x, y, r)
    body = outlined(pic, shape, mid, dark, outline_width)
    # Leaf clusters: lighter on the upper left of each puff, darker seams below.
    inner = shrink(body, 2)
    for x, y, r in puffs:
        pic.layer(light, lambda p, x=x, y=y, r=r: p.circle(x - r * 0.25, y - r * 0.3, r * 0.55), clip=inner)
    shade = ImageChops.subtract(inner, ImageChops.offset(inner, -5, -7))
    pic.paint(dark, shade, alpha=150)
    return body


def tree01():
    pic = Picture(256, 256)
    # Drawn at y 10..26: the trunk runs on below the ground line (screen y 208).
    def trunk(p):
        p.polygon([(116, 120), (140, 120), (146, 226), (110, 226)])
        p.polygon([(112, 222), (146, 222), (154, 234), (104, 234)])
    outlined(pic, trunk, TRUNK, TRUNK_DARK, 2)
    pic.layer(TRUNK_DARK, lambda p: p.stroke([(128, 150), (127, 180), (130, 214)], 2))
    pic.layer((186, 134, 86), lambda p: p.stroke([(120, 130), (118, 200)], 2.5))
    pic.layer(TRUNK_DARK, lambda p: p.stroke([(128, 132), (152, 112)], 6))
    pic.layer(TRUNK, lambda p: p.stroke([(128, 132), (151, 113)], 3))
    puffs = [(128, 62, 34), (92, 84, 30), (164, 84, 30), (108, 112, 28), (150, 114, 28),
             (74, 112, 20), (182, 110, 20), (128, 96, 32)]
    crown(pic, puffs, LEAF_DARK, LEAF, LEAF_LIGHT)
    # A few apples.
    for x, y in ((100, 76), (150, 66), (168, 104), (118, 120), (84, 104)):
        pic.layer((150, 30, 40), lambda p, x=x, y=y: p.circle(x, y, 4.2))
        pic.layer((232, 70, 70), lambda p, x=x, y=y: p.circle(x, y, 3.2))
        pic.layer((255, 190, 180), lambda p, x=x, y=y: p.circle(x - 1.1, y - 1.1, 1.0))
    return pic


def bush(seed):
    pic = Picture(256, 128)
    rnd = random.Random(seed)
    puffs = []
    n = 7 if seed == 1 else 6
    for i in range(n):
        x = 40 + i * (176 / (n - 1))
        arch = math.sin(math.pi * i / (n - 1))
        puffs.append((x + rnd.uniform(-4, 4), 104 - 40 * arch + rnd.uniform(-4, 4), 22 + 14 * arch))
    puffs.append((128, 110, 40))
    crown(pic, puffs, LEAF_DARK, LEAF, LEAF_LIGHT)
    pic.layer(LEAF_DARK, lambda p: p.rect(20, 124, 236, 128))
    return pic


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "belt_tooth": belt_tooth(),
        "belt_track": belt_track(),
        "bubble": bubble(),
        "bush01": bush(1),
        "bush02": bush(2),
        "knoll01": knoll(1, True),
        "knoll02": knoll(2, True),
        "knoll03": knoll(3, False),
        "knoll04": knoll(4, False),
        "vemo": logo(),
        "star": star(),
        "tree01": tree01(),
        "turret_body": turret_body(),
        "turret_cannon": turret_cannon(),
    }
    for d in range(10):
        pictures["wheel_%d" % d] = wheel(d)
    for name, pic in pictures.items():
        path = pic.save(name)
        print("%-14s %3d x %3d  %6d bytes" % (name, pic.w, pic.h, os.path.getsize(path)))


if __name__ == "__main__":
    main()
