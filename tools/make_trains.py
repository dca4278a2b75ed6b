#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the train pictures of Wagonella into data/Beeld/.

  wagen1..28.gif   wagons, 240x144, transparent
  trein1..6.gif    locomotives, 336x144, facing left
  stoomloc.gif     big steam locomotive for the farewell screen
  treintje1.gif    small animated train (own GIF writer, strict byte layout)

Everything is drawn at SS times the size and reduced for smooth edges.
All wagons share the same wheel baseline (GROUND) and coupler height (COUP_Y)
so that they line up when placed side by side.  The train drives to the left.

Run:  /usr/bin/python3 tools/make_trains.py

Inputs: none but this file (fixed seeds). The committed files were made with Debian 12's
python3 3.11, python3-pil 9.4.0 and python3-numpy 1.24.2; other versions of Pillow may
round edges differently.
"""
import math
import random
import struct
from io import BytesIO
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
OUT_DIR = HERE.parent / "data" / "Beeld"

SS = 4            # supersampling factor
LW = 3.0          # outline width (final pixels)

# ---------------------------------------------------------------- colours
OUTL = (44, 36, 52)
WHITE = (255, 255, 255)
BLACK = (30, 30, 34)
TYRE = (38, 38, 44)
RIM = (132, 136, 148)
RIM_D = (92, 96, 108)
HUB = (226, 228, 234)
STEEL = (120, 124, 136)
STEEL_D = (78, 80, 92)
CHASSIS = (62, 62, 74)
GLASS = (196, 232, 250)
SKIN = (250, 206, 168)
GOLD = (242, 190, 40)
TRANSP_SHOW = (224, 224, 224)   # colour behind the transparent index


def mix(c, d, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c, d))


def lt(c, t=0.3):
    return mix(c, WHITE, t)


def dk(c, t=0.25):
    return mix(c, (0, 0, 0), t)


# ---------------------------------------------------------------- drawing layer
class Pen:
    """ImageDraw wrapper working in final-pixel coordinates on an SS-times canvas."""

    def __init__(self, w, h, k=SS):
        self.w, self.h, self.k = w, h, k
        self.im = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.im)

    def _pts(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def _w(self, w):
        return max(1, int(round(w * self.k)))

    def rect(self, x0, y0, x1, y1, fill, r=0, ow=LW, ol=OUTL):
        k = self.k
        box = [x0 * k, y0 * k, x1 * k - 1, y1 * k - 1]
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        kw = dict(fill=fill, outline=ol if ow else None, width=self._w(ow) if ow else 0)
        if r > 0:
            self.d.rounded_rectangle(box, radius=r * k, **kw)
        else:
            self.d.rectangle(box, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, ow=LW, ol=OUTL):
        k = self.k
        box = [(cx - rx) * k, (cy - ry) * k, (cx + rx) * k, (cy + ry) * k]
        self.d.ellipse(box, fill=fill, outline=ol if ow else None, width=self._w(ow) if ow else 0)

    def circle(self, cx, cy, r, fill, ow=LW, ol=OUTL):
        self.ellipse(cx, cy, r, r, fill, ow, ol)

    def poly(self, pts, fill, ow=LW, ol=OUTL):
        xy = self._pts(pts)
        if fill is not None:
            self.d.polygon(xy, fill=fill)
        if ow:
            self.d.line(xy + xy[:2], fill=ol, width=self._w(ow), joint="curve")

    def line(self, pts, col=OUTL, w=LW, caps=True):
        xy = self._pts(pts)
        self.d.line(xy, fill=col, width=self._w(w), joint="curve")
        if caps:
            r = w * self.k / 2
            for x, y in (xy[0], xy[-1]):
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=col)

    def arc(self, cx, cy, rx, ry, a0, a1, col=OUTL, w=LW):
        """Arc stroke centred on the ellipse (angles in degrees, clockwise from 3 o'clock)."""
        n = max(8, int(abs(a1 - a0) / 6))
        pts = [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
        self.line(pts, col, w)

    def blob(self, circles, fill, ow=LW, ol=OUTL):
        """Union of circles with one outline around the whole."""
        if ow:
            for cx, cy, r in circles:
                self.circle(cx, cy, r + ow / 2, ol, ow=0)
        for cx, cy, r in circles:
            self.circle(cx, cy, r - ow / 2, fill, ow=0)

    def image(self):
        """Reduce to final size (premultiplied, so edges stay clean)."""
        return self.im.convert("RGBa").reduce(self.k).convert("RGBA")


def rot(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def star_pts(cx, cy, r, r2=None, n=5, a0=-90):
    r2 = r2 or r * 0.45
    return [(cx + (r if i % 2 == 0 else r2) * math.cos(math.radians(a0 + i * 180 / n)),
             cy + (r if i % 2 == 0 else r2) * math.sin(math.radians(a0 + i * 180 / n)))
            for i in range(2 * n)]


def heart_pts(cx, cy, s):
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 16, cy - y * s / 16))
    return pts


def crescent_pts(cx, cy, r1, d, r2):
    """Crescent: circle (cx,cy,r1) minus circle (cx+d,cy,r2); opens to the right."""
    x = (d * d + r1 * r1 - r2 * r2) / (2 * d)
    y = math.sqrt(max(r1 * r1 - x * x, 0))
    f0 = math.atan2(y, x)
    p0 = math.atan2(y, x - d)
    pts = []
    for i in range(33):
        a = f0 + (2 * math.pi - 2 * f0) * i / 32
        pts.append((cx + r1 * math.cos(a), cy + r1 * math.sin(a)))
    for i in range(33):
        a = (2 * math.pi - p0) - (2 * math.pi - 2 * p0) * i / 32
        pts.append((cx + d + r2 * math.cos(a), cy + r2 * math.sin(a)))
    return pts


def drop_pts(cx, cy, r):
    """Water drop, point up; (cx,cy) is the centre of the round part."""
    pts = [(cx, cy - r * 2.1)]
    for i in range(25):
        a = math.radians(-30 + 240 * i / 24)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def leaf_pts(x0, y0, x1, y1, wid):
    """Lens-shaped leaf from (x0,y0) to (x1,y1)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    pts = []
    for i in range(13):
        t = i / 12
        w = math.sin(math.pi * t) * wid
        pts.append((x0 + dx * t + nx * w, y0 + dy * t + ny * w))
    for i in range(1, 12):
        t = 1 - i / 12
        w = math.sin(math.pi * t) * wid
        pts.append((x0 + dx * t - nx * w, y0 + dy * t - ny * w))
    return pts


# ---------------------------------------------------------------- shared train parts
W_W, W_H = 240, 144          # wagon picture
L_W, L_H = 336, 144          # locomotive picture
GROUND = 142                 # bottom of every wheel
COUP_Y = 107                 # centre of every coupler
WR = 15                      # standard wheel radius


def wheel(p, cx, r=WR, ang=0.0, ground=GROUND, spokes=4):
    cy = ground - r
    p.circle(cx, cy, r, TYRE, ow=2.2)
    p.circle(cx, cy, r * 0.7, RIM, ow=1.4, ol=RIM_D)
    for i in range(spokes):
        a = ang + i * 2 * math.pi / spokes
        p.line([(cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a)),
                (cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))], RIM_D, r * 0.14)
    p.circle(cx, cy, r * 0.33, HUB, ow=1.4, ol=RIM_D)
    p.circle(cx - r * 0.09, cy - r * 0.09, r * 0.12, WHITE, ow=0)


def bogie(p, cx, spread=19, r=WR, col=CHASSIS):
    ay = GROUND - r
    p.rect(cx - spread - 11, ay - 10, cx + spread + 11, ay + 3, col, r=3, ow=2)
    wheel(p, cx - spread, r)
    wheel(p, cx + spread, r)
    p.rect(cx - 6, ay - 8, cx + 6, ay + 2, dk(col, 0.3), r=2, ow=1.5)


def coupler(p, side, width):
    y = COUP_Y
    if side < 0:
        p.rect(0, y - 3, 18, y + 3, STEEL, ow=1.6)
        p.rect(0, y - 6, 6, y + 6, STEEL_D, r=2, ow=1.6)
    else:
        p.rect(width - 18, y - 3, width, y + 3, STEEL, ow=1.6)
        p.rect(width - 6, y - 6, width, y + 6, STEEL_D, r=2, ow=1.6)


def underframe(p, col=CHASSIS, y0=100, x0=8, x1=232, bogies=(60, 180)):
    coupler(p, -1, W_W)
    coupler(p, 1, W_W)
    for b in bogies:
        bogie(p, b)
    p.rect(x0, y0, x1, 113, col, r=2)
    if y0 < 104:
        p.rect(x0 + 3, y0 + 3, x1 - 3, y0 + 5, lt(col, 0.25), ow=0)


def panel(p, x0, y0, x1, y1, col, r=6):
    """Body side with a light top and a darker bottom edge."""
    p.rect(x0, y0, x1, y1, col, r=r)
    m = LW + r * 0.35
    p.rect(x0 + m, y0 + LW + 1, x1 - m, y0 + LW + 4, lt(col, 0.35), ow=0)
    p.rect(x0 + m, y1 - LW - 5, x1 - m, y1 - LW - 1, dk(col, 0.14), ow=0)


def roof(p, x0, y0, x1, y1, col):
    p.rect(x0, y0, x1, y1, col, r=(y1 - y0) / 2)
    p.rect(x0 + 8, y0 + LW + 1, x1 - 8, y0 + LW + 3, lt(col, 0.35), ow=0)


def window(p, x0, y0, x1, y1, glass=GLASS, r=4):
    p.rect(x0, y0, x1, y1, glass, r=r)
    g = min(x1 - x0, y1 - y0)
    p.line([(x0 + 5, y0 + g * 0.55), (x0 + g * 0.55, y0 + 5)], WHITE, 2.2)


def flatdeck(p, col, y0=92):
    underframe(p, dk(col, 0.35), y0=100)
    p.rect(8, y0, 232, 104, col, r=2)
    for x in range(30, 232, 24):
        p.line([(x, y0 + 3), (x, 101)], dk(col, 0.2), 1.5, caps=False)


def face(p, cx, cy, s, look=-0.35):
    """Friendly face; s is the face radius. look<0 looks to the left."""
    for sx in (-1, 1):
        ex, ey = cx + sx * s * 0.36, cy - s * 0.2
        p.ellipse(ex, ey, s * 0.2, s * 0.26, WHITE, ow=max(1.5, s * 0.05))
        p.circle(ex + look * s * 0.1, ey + s * 0.04, s * 0.11, BLACK, ow=0)
        p.circle(ex + look * s * 0.1 - s * 0.04, ey - s * 0.02, s * 0.04, WHITE, ow=0)
        p.arc(ex, ey - s * 0.08, s * 0.2, s * 0.22, 215, 325, OUTL, max(1.2, s * 0.05))
        p.circle(cx + sx * s * 0.55, cy + s * 0.22, s * 0.13, (255, 150, 150), ow=0)
    # open smiling mouth
    mx, my = cx, cy + s * 0.18
    pts = [(mx + s * 0.42 * math.cos(math.radians(a)), my + s * 0.36 * math.sin(math.radians(a)))
           for a in range(0, 181, 10)]
    p.poly(pts, (170, 40, 60), ow=max(1.5, s * 0.06))
    tongue = [(mx + s * 0.2 * math.cos(math.radians(a)), my + s * 0.3 + s * 0.09 * math.sin(math.radians(a)))
              for a in range(180, 361, 15)]
    p.poly([(mx - s * 0.2, my + s * 0.3)] + tongue, (250, 120, 130), ow=0)


def smoke(p, puffs, fill=(246, 246, 250), ol=(150, 156, 170), ow=2.2):
    p.blob(puffs, fill, ow, ol)
    for cx, cy, r in puffs:
        p.circle(cx - r * 0.3, cy - r * 0.3, r * 0.28, WHITE, ow=0)


# ---------------------------------------------------------------- wagons
def w_coach(p):
    body = (66, 155, 230)
    underframe(p)
    panel(p, 12, 40, 228, 102, body, r=8)
    roof(p, 8, 28, 232, 46, (118, 124, 142))
    p.rect(15, 86, 225, 92, WHITE, ow=0)
    hair = [(90, 60, 30), (240, 200, 80), (40, 40, 40), (200, 90, 40)]
    shirts = [(230, 60, 60), (250, 200, 40), (120, 200, 90), (180, 100, 220)]
    for i, x in enumerate((22, 62, 156, 196)):
        window(p, x, 52, x + 30, 78)
        hx = x + 15
        p.rect(hx - 10, 72, hx + 10, 78, shirts[i], r=4, ow=1.5)
        p.circle(hx, 66, 8, SKIN, ow=1.6)
        p.arc(hx, 65, 8, 8, 190, 350, hair[i], 4)
        p.circle(hx - 3, 66, 1.3, BLACK, ow=0)
        p.circle(hx + 3, 66, 1.3, BLACK, ow=0)
        p.arc(hx, 68, 3.2, 2.4, 20, 160, OUTL, 1.3)
        p.rect(x, 52, x + 30, 78, None, r=4)
    # door
    p.rect(103, 46, 137, 100, lt(body, 0.15), r=4)
    window(p, 109, 52, 131, 72)
    p.circle(131, 80, 2, GOLD, ow=1.2)


def w_tank(p):
    col = (246, 138, 28)
    underframe(p)
    for x in (42, 178):
        p.rect(x, 86, x + 20, 102, CHASSIS, ow=2)
    p.rect(104, 30, 136, 46, col, r=5)
    p.rect(100, 26, 140, 33, STEEL, r=3)
    p.rect(14, 42, 226, 98, col, r=28)
    p.rect(34, 49, 206, 55, lt(col, 0.45), r=3, ow=0)
    p.rect(34, 86, 206, 92, dk(col, 0.15), r=3, ow=0)
    for x in (66, 174):
        p.rect(x - 3, 43, x + 3, 97, dk(col, 0.25), ow=1.4)
    # ladder
    for x in (146, 158):
        p.line([(x, 38), (x, 100)], STEEL_D, 2.2)
    for y in range(44, 100, 9):
        p.line([(146, y), (158, y)], STEEL_D, 1.8)
    p.circle(112, 72, 16, WHITE)
    p.poly(drop_pts(112, 77, 7.5), (40, 40, 50), ow=0)
    p.circle(109, 76, 2, (120, 120, 140), ow=0)


def w_coal(p):
    col = (104, 128, 142)
    rnd = random.Random(3)
    underframe(p)
    p.poly([(88, 100), (152, 100), (140, 124), (100, 124)], dk(col, 0.1))
    # heap of coal
    circles = []
    for i in range(24):
        x = 22 + i * 8.5
        top = 44 - 18 * math.sin(math.pi * (x - 14) / 212)
        circles.append((x, top + 10 + rnd.uniform(-2, 2), 10 + rnd.uniform(-1.5, 2.5)))
    p.blob(circles, (36, 36, 42), ow=2.5)
    for i in range(26):
        x = rnd.uniform(26, 214)
        top = 44 - 18 * math.sin(math.pi * (x - 14) / 212)
        y = rnd.uniform(top + 4, 50)
        p.circle(x, y, rnd.uniform(1.2, 2.2), (140, 150, 170), ow=0)
    p.rect(10, 44, 230, 52, dk(col, 0.2), r=2)
    p.rect(14, 50, 226, 100, col, r=3)
    for x in range(40, 220, 30):
        p.rect(x - 3, 52, x + 3, 98, dk(col, 0.18), ow=1.3)
    p.rect(18, 54, 222, 58, lt(col, 0.3), ow=0)


def cow_head(p, cx, cy):
    p.ellipse(cx - 25, cy - 6, 11, 5.5, (250, 250, 250))
    p.ellipse(cx + 25, cy - 6, 11, 5.5, (250, 250, 250))
    p.ellipse(cx - 27, cy - 6, 6, 2.6, (250, 170, 180), ow=0)
    p.ellipse(cx + 27, cy - 6, 6, 2.6, (250, 170, 180), ow=0)
    for sx in (-1, 1):
        p.poly([(cx + sx * 9, cy - 16), (cx + sx * 16, cy - 26), (cx + sx * 20, cy - 27),
                (cx + sx * 15, cy - 18)], (250, 236, 200), ow=2)
    p.ellipse(cx, cy, 17, 21, (252, 252, 252))
    p.ellipse(cx - 8, cy - 8, 8, 9, BLACK, ow=0)
    p.ellipse(cx + 10, cy + 3, 5, 6, BLACK, ow=0)
    p.ellipse(cx, cy, 17, 21, None)
    p.ellipse(cx, cy + 12, 15, 10, (250, 175, 185))
    p.ellipse(cx - 6, cy + 12, 2.5, 3.5, (150, 70, 80), ow=0)
    p.ellipse(cx + 6, cy + 12, 2.5, 3.5, (150, 70, 80), ow=0)
    for sx in (-1, 1):
        p.circle(cx + sx * 8, cy - 3, 3.8, WHITE, ow=1.2)
        p.circle(cx + sx * 8 - 0.8, cy - 2.6, 2.4, BLACK, ow=0)
        p.circle(cx + sx * 8 - 1.6, cy - 3.6, 0.9, WHITE, ow=0)


def w_cattle(p):
    col = (176, 104, 52)
    underframe(p)
    panel(p, 14, 38, 226, 102, col, r=4)
    for y in range(47, 100, 9):
        p.line([(17, y), (223, y)], dk(col, 0.3), 1.6, caps=False)
    p.rect(16, 38, 20, 102, dk(col, 0.3), ow=0)
    p.rect(220, 38, 224, 102, dk(col, 0.3), ow=0)
    for x0 in (24, 184):
        p.line([(x0, 42), (x0 + 32, 98)], dk(col, 0.35), 3)
        p.line([(x0 + 32, 42), (x0, 98)], dk(col, 0.35), 3)
        p.rect(x0 - 2, 40, x0 + 34, 100, None, ow=2.2)
    roof(p, 8, 28, 232, 42, (96, 70, 56))
    p.rect(80, 46, 160, 94, (70, 40, 26), r=3)
    for i in range(7):
        x = 88 + i * 11
        p.line([(x, 94), (x + 4, 84)], (230, 200, 90), 2)
    cow_head(p, 120, 72)
    p.rect(80, 46, 160, 94, None, r=3, ow=LW)


def log(p, x0, x1, y0, y1, rnd):
    r = (y1 - y0) / 2
    bark = (150, 94, 50)
    p.rect(x0, y0, x1, y1, bark, r=r)
    p.rect(x0 + r, y0 + 4, x1 - r, y0 + 6, lt(bark, 0.25), ow=0)
    for i in range(7):
        x = rnd.uniform(x0 + 2 * r, x1 - 16)
        y = rnd.uniform(y0 + 7, y1 - 5)
        p.line([(x, y), (x + rnd.uniform(8, 16), y)], dk(bark, 0.3), 1.4)
    cx = x0 + r
    p.circle(cx, y0 + r, r, (236, 196, 134))
    p.circle(cx, y0 + r, r * 0.62, None, ow=1.3, ol=(190, 140, 80))
    p.circle(cx, y0 + r, r * 0.3, None, ow=1.3, ol=(190, 140, 80))


def w_logs(p):
    rnd = random.Random(5)
    flatdeck(p, (54, 120, 70))
    log(p, 42, 218, 38, 60, rnd)
    log(p, 28, 214, 58, 80, rnd)
    log(p, 14, 226, 78, 100, rnd)
    for x in (22, 118, 214):
        p.rect(x, 34, x + 8, 104, (214, 54, 48), r=2)
        p.rect(x + 2, 37, x + 4, 100, lt((214, 54, 48), 0.35), ow=0)


def toy_car(p, cx, base, col):
    p.rect(cx - 28, base - 20, cx + 28, base - 6, col, r=6)
    p.poly([(cx - 16, base - 19), (cx - 9, base - 31), (cx + 12, base - 31), (cx + 21, base - 19)], col)
    p.poly([(cx - 11, base - 20), (cx - 6, base - 28), (cx + 1, base - 28), (cx + 1, base - 20)], GLASS, ow=1.6)
    p.poly([(cx + 4, base - 20), (cx + 4, base - 28), (cx + 11, base - 28), (cx + 17, base - 20)], GLASS, ow=1.6)
    p.circle(cx - 25, base - 15, 2.6, (255, 240, 150), ow=1.2)
    p.rect(cx - 22, base - 17, cx + 22, base - 15, lt(col, 0.4), ow=0)
    for x in (cx - 16, cx + 16):
        p.circle(x, base - 6, 6, TYRE, ow=1.6)
        p.circle(x, base - 6, 2.6, HUB, ow=0)


def w_transport(p):
    col = (120, 138, 170)
    underframe(p)
    for x in (12, 114, 220):
        p.rect(x, 34, x + 8, 102, col, r=2)
    p.rect(8, 62, 232, 70, col, r=2)
    toy_car(p, 62, 101, (230, 52, 52))
    toy_car(p, 170, 101, (252, 206, 40))
    toy_car(p, 62, 63, (40, 120, 230))
    toy_car(p, 170, 63, (70, 190, 80))
    p.rect(8, 62, 232, 70, col, r=2)
    for x in (30, 90, 150, 210):
        p.circle(x, 66, 1.5, dk(col, 0.4), ow=0)


def w_mail(p):
    col = (255, 204, 36)
    underframe(p)
    panel(p, 14, 40, 226, 102, col, r=6)
    roof(p, 8, 28, 232, 44, (40, 84, 170))
    p.rect(15, 90, 225, 96, (40, 84, 170), ow=0)
    for x0 in (24, 176):
        p.rect(x0, 48, x0 + 40, 86, lt(col, 0.12), r=3, ow=2)
        p.rect(x0 + 32, 64, x0 + 36, 72, STEEL, r=1, ow=1.2)
    p.rect(80, 50, 160, 88, WHITE, r=3)
    p.line([(82, 86), (112, 66)], (190, 190, 200), 2)
    p.line([(158, 86), (128, 66)], (190, 190, 200), 2)
    p.poly([(81, 51), (120, 76), (159, 51)], (244, 244, 250), ow=2.2)
    p.poly(heart_pts(120, 74, 9), (230, 40, 60), ow=1.8)


def lion(p, cx, cy):
    mane = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        mane.append((cx + 19 * math.cos(a), cy + 19 * math.sin(a), 9))
    mane.append((cx, cy, 20))
    p.blob(mane, (206, 110, 30), ow=2.4)
    for sx in (-1, 1):
        p.circle(cx + sx * 11, cy - 12, 5, (246, 190, 80), ow=1.8)
        p.circle(cx + sx * 11, cy - 12, 2.4, (220, 140, 100), ow=0)
    p.circle(cx, cy + 1, 15, (248, 196, 84))
    p.ellipse(cx, cy + 8, 9, 6.5, (255, 236, 180), ow=0)
    for sx in (-1, 1):
        p.circle(cx + sx * 6, cy - 3, 2.2, BLACK, ow=0)
        p.circle(cx + sx * 6 - 0.6, cy - 3.8, 0.8, WHITE, ow=0)
        for dy in (-1.5, 1.5):
            p.line([(cx + sx * 9, cy + 7 + dy), (cx + sx * 17, cy + 6 + dy * 2.5)], OUTL, 0.9)
    p.poly([(cx - 4, cy + 3), (cx + 4, cy + 3), (cx, cy + 7)], (120, 60, 40), ow=1.2)
    p.arc(cx - 2.5, cy + 8, 2.5, 2.5, 0, 180, OUTL, 1.2)
    p.arc(cx + 2.5, cy + 8, 2.5, 2.5, 0, 180, OUTL, 1.2)


def w_circus(p):
    col = (136, 50, 176)
    underframe(p, dk(col, 0.4))
    p.line([(120, 26), (120, 6)], OUTL, 2.4)
    p.poly([(121, 6), (140, 11), (121, 16)], (236, 40, 60), ow=1.8)
    panel(p, 14, 36, 226, 102, col, r=6)
    p.rect(48, 44, 192, 94, (64, 22, 74), r=3)
    lion(p, 120, 70)
    for x in range(56, 190, 14):
        p.rect(x - 2.2, 44, x + 2.2, 94, GOLD, ow=1.2)
    p.rect(48, 44, 192, 94, None, r=3, ow=3.4, ol=GOLD)
    p.rect(48, 44, 192, 94, None, r=3, ow=1.4)
    for x in (31, 209):
        p.poly(star_pts(x, 68, 11), GOLD, ow=1.8)
    p.rect(10, 24, 230, 38, (230, 44, 58), r=4)
    for i in range(11):
        x = 20 + i * 20
        p.circle(x, 39, 6.5, (230, 44, 58) if i % 2 else (255, 210, 60), ow=1.8)
    p.rect(10, 24, 230, 37, (230, 44, 58), r=4)
    for x in range(20, 230, 20):
        p.rect(x - 4, 25, x + 4, 36, (255, 240, 240), ow=0)
    p.rect(10, 24, 230, 37, None, r=4)


def apple(p, x, y, r, col):
    p.circle(x, y, r, col, ow=2)
    p.ellipse(x - r * 0.38, y - r * 0.35, r * 0.22, r * 0.3, lt(col, 0.6), ow=0)
    p.line([(x, y - r * 0.8), (x + 1.5, y - r * 1.25)], (110, 70, 30), 1.8)
    p.poly(leaf_pts(x + 1.5, y - r * 1.1, x + r * 0.9, y - r * 1.35, 2.5), (80, 170, 60), ow=1.2)


def w_apples(p):
    col = (130, 190, 60)
    rnd = random.Random(9)
    underframe(p)
    for row, (y0, n, off) in enumerate(((40, 9, 26), (50, 10, 17))):
        for i in range(n):
            x = off + i * 22 + rnd.uniform(-2, 2)
            c = (226, 38, 40) if rnd.random() > 0.15 else (250, 196, 40)
            if row == 0:
                c = dk(c, 0.12)
            apple(p, x, y0 + rnd.uniform(-2, 2) + (4 if i in (0, n - 1) else 0), 11, c)
    p.rect(10, 54, 230, 62, dk(col, 0.25), r=2)
    p.rect(14, 60, 226, 102, col, r=3)
    for x in range(34, 226, 20):
        p.line([(x, 63), (x, 99)], dk(col, 0.22), 1.8, caps=False)
    p.circle(120, 82, 14, WHITE)
    apple(p, 120, 84, 8, (226, 38, 40))


def w_crane(p):
    col = (252, 196, 24)
    underframe(p, (70, 70, 84))
    p.rect(24, 64, 46, 100, (84, 84, 98), r=3)
    for y in (72, 82, 92):
        p.line([(27, y), (43, y)], (60, 60, 72), 1.6)
    p.rect(40, 94, 112, 102, (84, 84, 98), r=2)
    # boom: striped beam
    ax, ay, bx, by = 92, 76, 208, 14
    n = 9
    ux, uy = (bx - ax) / n, (by - ay) / n
    ln = math.hypot(bx - ax, by - ay)
    nx, ny = -(by - ay) / ln * 6, (bx - ax) / ln * 6
    for i in range(n):
        x0, y0 = ax + ux * i, ay + uy * i
        c = col if i % 2 == 0 else BLACK
        p.poly([(x0 + nx, y0 + ny), (x0 + ux + nx, y0 + uy + ny),
                (x0 + ux - nx, y0 + uy - ny), (x0 - nx, y0 - ny)], c, ow=0)
    p.poly([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)], None)
    p.line([(bx, by), (bx, 64)], OUTL, 1.8)
    p.circle(bx, by, 5, STEEL, ow=1.8)
    p.rect(bx - 7, 62, bx + 7, 72, (230, 60, 50), r=2, ow=1.8)
    p.arc(bx, 80, 6, 7, -90, 150, OUTL, 4.4)
    p.arc(bx, 80, 6, 7, -90, 150, STEEL, 2.2)
    # cab
    p.rect(44, 48, 112, 96, col, r=6)
    p.rect(48, 52, 108, 56, lt(col, 0.45), ow=0)
    window(p, 74, 56, 104, 80)
    p.rect(48, 84, 108, 90, BLACK, ow=0)
    for x in range(50, 108, 10):
        p.poly([(x, 90), (x + 5, 90), (x + 10, 84), (x + 5, 84)], col, ow=0)
    p.rect(44, 48, 112, 96, None, r=6)
    p.circle(ax, ay, 5, STEEL, ow=1.8)
    p.rect(52, 40, 62, 48, (255, 120, 30), r=3, ow=1.8)


def w_caboose(p):
    col = (208, 44, 44)
    underframe(p)
    for x0 in (10, 216):
        for x in (x0, x0 + 12):
            p.line([(x + 1, 70), (x + 1, 100)], OUTL, 2)
        p.line([(x0, 70), (x0 + 14, 70)], OUTL, 2.2)
    p.rect(82, 12, 158, 40, col, r=3)
    window(p, 90, 18, 114, 34)
    window(p, 126, 18, 150, 34)
    roof(p, 76, 6, 164, 16, (78, 36, 36))
    p.rect(180, 14, 188, 34, BLACK, r=1, ow=1.6)
    p.rect(177, 10, 191, 16, BLACK, r=2, ow=1.6)
    panel(p, 26, 42, 214, 102, col, r=4)
    roof(p, 20, 34, 220, 46, (78, 36, 36))
    window(p, 42, 54, 74, 80)
    window(p, 166, 54, 198, 80)
    p.rect(100, 50, 140, 100, lt(col, 0.12), r=3)
    window(p, 108, 56, 132, 74)
    p.circle(134, 84, 2, GOLD, ow=1.2)
    p.rect(27, 88, 213, 93, (255, 214, 60), ow=0)
    p.rect(218, 52, 230, 66, (255, 60, 40), r=3, ow=1.8)
    p.circle(224, 59, 3, (255, 220, 160), ow=0)


def w_container(p):
    col = (0, 150, 140)
    underframe(p, (60, 80, 100))
    p.rect(12, 30, 228, 100, col, r=2)
    for x in range(22, 222, 9):
        p.line([(x, 38), (x, 92)], dk(col, 0.2), 2, caps=False)
    p.rect(12, 30, 228, 38, dk(col, 0.2), r=2)
    p.rect(12, 92, 228, 100, dk(col, 0.2), r=2)
    for x in (190, 208):
        p.line([(x, 40), (x, 90)], STEEL, 2.4)
        p.rect(x - 3, 60, x + 3, 68, STEEL, r=1, ow=1.2)
    p.line([(199, 38), (199, 92)], OUTL, 1.6)
    p.circle(96, 65, 22, WHITE)
    p.poly(star_pts(96, 66, 16, 7), (255, 196, 30), ow=1.8)
    p.rect(12, 30, 228, 100, None, r=2)


def w_milk(p):
    col = (250, 250, 252)
    underframe(p, (70, 90, 140))
    for x in (42, 178):
        p.rect(x, 86, x + 20, 102, (70, 90, 140), ow=2)
    p.rect(104, 24, 136, 42, col, r=6)
    p.rect(100, 20, 140, 27, (70, 140, 230), r=3)
    p.rect(12, 36, 228, 100, col, r=32)
    spots = [(52, 56, [(0, 0, 10), (8, 5, 8), (-5, 8, 6)]),
             (150, 50, [(0, 0, 9), (9, -2, 7), (4, 7, 7)]),
             (196, 74, [(0, 0, 8), (-6, 6, 6), (5, 5, 5)]),
             (88, 84, [(0, 0, 7), (8, 2, 6)]),
             (30, 80, [(0, 0, 5), (3, 4, 4)])]
    for sx, sy, cs in spots:
        for dx, dy, r in cs:
            p.circle(sx + dx, sy + dy, r, BLACK, ow=0)
    p.rect(36, 44, 204, 48, (255, 255, 255), r=2, ow=0)
    # milk bottle emblem
    p.circle(120, 70, 17, (70, 140, 230))
    p.rect(113, 58, 127, 63, WHITE, r=1, ow=1.4)
    p.poly([(114, 63), (126, 63), (130, 71), (130, 84), (110, 84), (110, 71)], WHITE, ow=1.6)
    p.rect(12, 36, 228, 100, None, r=32)


def w_tipper(p):
    col = (64, 80, 190)
    underframe(p)
    px, py = 214, 98
    ang = 10
    ram = [(112, 102), rot([(112, 97)], px, py, ang)[0]]
    p.line(ram, STEEL, 7)
    p.line(ram, lt(STEEL, 0.5), 2.4)
    sand = (238, 200, 120)
    heap = []
    for i in range(21):
        x = 24 + i * 9.5
        heap.append((x, 50 - 10 * math.sin(math.pi * (i / 20)) ** 0.7))
    heap = [(24, 56)] + heap + [(214, 56)]
    p.poly(rot(heap, px, py, ang), sand, ow=2.4)
    for i in range(14):
        rx = 40 + (i * 37) % 160
        ry = 46 + (i * 11) % 8
        x, y = rot([(rx, ry)], px, py, ang)[0]
        p.circle(x, y, 1.4, dk(sand, 0.2), ow=0)
    body = [(18, 52), (218, 52), (210, 98), (26, 98)]
    p.poly(rot(body, px, py, ang), col)
    for x in range(50, 200, 30):
        p.poly(rot([(x - 3, 54), (x + 3, 54), (x + 3, 96), (x - 3, 96)], px, py, ang), dk(col, 0.2), ow=1.3)
    p.poly(rot([(22, 55), (214, 55), (213, 60), (23, 60)], px, py, ang), lt(col, 0.35), ow=0)
    # sand trickling out of the back
    for i, (x, y) in enumerate([(228, 62), (231, 70), (228, 77), (232, 84), (229, 91)]):
        p.circle(x, y, 2.6 - i * 0.2, sand, ow=1.2)
    p.circle(px, py, 5, STEEL, ow=1.8)


def w_icecream(p):
    col = (248, 140, 180)
    underframe(p)
    panel(p, 14, 44, 226, 102, col, r=8)
    for i in range(14):
        x = 22 + (i * 53) % 200
        y = 50 + (i * 29) % 46
        if not (52 < x < 188 and 52 < y < 92):
            p.circle(x, y, 2.6, WHITE, ow=0)
    p.rect(58, 60, 182, 92, (255, 246, 210), r=4)
    for i, c in enumerate([(120, 80, 50), (255, 250, 230), (130, 210, 150), (250, 150, 180)]):
        x = 76 + i * 30
        p.poly([(x - 6, 78), (x + 6, 78), (x, 90)], (226, 170, 90), ow=1.4)
        p.circle(x, 75, 6, c, ow=1.4)
    p.rect(54, 52, 186, 62, WHITE, r=2)
    for i in range(11):
        x = 60 + i * 12
        c = col if i % 2 == 0 else WHITE
        p.rect(x - 6, 52, x + 6, 62, c, ow=0)
        p.circle(x, 62, 6, c, ow=0)
    p.rect(54, 52, 186, 62, None, r=2, ow=2)
    for i in range(11):
        p.arc(60 + i * 12, 62, 6, 6, 0, 180, OUTL, 1.8)
    roof(p, 10, 36, 230, 50, WHITE)
    # big cone on the roof
    cone = [(106, 24), (134, 24), (120, 46)]
    p.poly(cone, (226, 170, 90))
    for t in (0.3, 0.6):
        p.line([(106 + 14 * t, 24 + 22 * t), (134 - 28 * (1 - t) * 0.5, 24)], dk((226, 170, 90), 0.25), 1.2)
        p.line([(134 - 14 * t, 24 + 22 * t), (106 + 28 * (1 - t) * 0.5, 24)], dk((226, 170, 90), 0.25), 1.2)
    p.blob([(110, 20, 10), (130, 20, 10)], (130, 80, 50), ow=2.2)
    p.circle(120, 13, 10, (255, 150, 190), ow=2.2)
    p.circle(124, 4, 3.6, (230, 30, 50), ow=1.6)
    p.circle(115, 10, 2.4, WHITE, ow=0)


def w_sleeper(p):
    col = (44, 56, 150)
    underframe(p)
    panel(p, 12, 40, 228, 102, col, r=8)
    roof(p, 8, 28, 232, 46, (90, 96, 130))
    for x in (22, 186):
        p.rect(x, 52, x + 32, 80, (255, 228, 130), r=4)
        p.poly([(x + 2, 54), (x + 14, 54), (x + 6, 78), (x + 2, 78)], (200, 80, 140), ow=1.4)
        p.poly([(x + 30, 54), (x + 18, 54), (x + 26, 78), (x + 30, 78)], (200, 80, 140), ow=1.4)
        p.rect(x, 52, x + 32, 80, None, r=4)
    p.poly(crescent_pts(112, 70, 24, 12, 20), (255, 220, 60), ow=2.4)
    p.arc(100, 64, 4, 3, 20, 160, OUTL, 1.8)
    p.arc(103, 80, 5, 3, 20, 160, OUTL, 1.6)
    p.circle(96, 72, 3, (255, 170, 120), ow=0)
    for (x, y, r) in [(144, 54, 6), (160, 80, 5), (76, 50, 4), (142, 90, 3.5), (70, 90, 4)]:
        p.poly(star_pts(x, y, r), (255, 240, 150), ow=1.2)
    # z z z
    for x, y, s in [(136, 62, 4), (146, 66, 5), (158, 58, 6)]:
        p.line([(x - s, y - s), (x + s, y - s), (x - s, y + s), (x + s, y + s)], WHITE, 1.8)


def w_dining(p):
    col = (255, 118, 92)
    underframe(p)
    panel(p, 12, 40, 228, 102, col, r=8)
    roof(p, 8, 28, 232, 46, (150, 54, 48))
    for x in (22, 178):
        window(p, x, 52, x + 40, 80, glass=(255, 244, 210))
        p.poly([(x + 14, 62), (x + 26, 62), (x + 23, 55), (x + 17, 55)], (255, 200, 60), ow=1.4)
        p.line([(x + 20, 62), (x + 20, 72)], OUTL, 1.4)
        p.rect(x + 6, 72, x + 34, 75, WHITE, ow=1.2)
        p.rect(x, 52, x + 40, 80, None, r=4)
    for i in range(27):
        x = 15 + i * 8
        c = WHITE if i % 2 == 0 else (220, 40, 40)
        p.rect(x, 88, x + 8, 93, c, ow=0)
        p.rect(x, 93, x + 8, 98, (220, 40, 40) if i % 2 == 0 else WHITE, ow=0)
    p.rect(12, 86, 228, 100, None, ow=1.6)
    p.ellipse(116, 84, 30, 5, WHITE, ow=2.2)
    p.circle(140, 68, 9, None, ow=4.8)
    p.circle(140, 68, 9, None, ow=2.2, ol=WHITE)
    pts = [(94, 56), (138, 56)] + [(116 + 22 * math.cos(math.radians(a)), 62 + 20 * math.sin(math.radians(a)))
                                   for a in range(0, 181, 10)]
    p.poly(pts, WHITE, ow=2.4)
    p.ellipse(116, 56, 22, 4, (130, 80, 50), ow=1.8)
    p.poly(heart_pts(116, 70, 6), (220, 40, 40), ow=0)
    for x in (106, 118, 130):
        p.line([(x, 48), (x - 3, 42), (x + 1, 36), (x - 2, 30)], WHITE, 2.2)


def w_boat(p):
    col = (44, 110, 200)
    flatdeck(p, col)
    for x in (66, 166):
        p.poly([(x - 14, 92), (x + 14, 92), (x + 8, 78), (x - 8, 78)], (110, 80, 60), ow=2)
    p.line([(118, 70), (118, 6)], (120, 80, 40), 3)
    p.poly([(122, 10), (122, 64), (196, 64)], WHITE)
    p.poly([(114, 16), (114, 64), (60, 64)], (255, 240, 170))
    p.poly([(118, 6), (136, 9), (118, 12)], (230, 40, 50), ow=1.6)
    hull = [(18, 64), (224, 64), (206, 90), (36, 90)]
    p.poly(hull, (226, 48, 52))
    p.poly([(22, 68), (221, 68), (218, 73), (25, 73)], WHITE, ow=0)
    for x in (60, 90, 150, 180):
        p.circle(x, 81, 4, GLASS, ow=1.6)


def w_tractor(p):
    col = (70, 170, 60)
    flatdeck(p, (170, 120, 70))
    p.rect(120, 18, 124, 60, OUTL, ow=0)
    p.rect(186, 18, 190, 60, OUTL, ow=0)
    p.rect(120, 22, 190, 60, GLASS, ow=2)
    p.circle(150, 46, 6, None, ow=2)
    p.line([(150, 46), (160, 56)], OUTL, 2)
    roof(p, 114, 12, 196, 24, col)
    p.rect(48, 48, 130, 78, col, r=6)
    p.rect(52, 52, 126, 56, lt(col, 0.4), ow=0)
    for y in (58, 64, 70):
        p.line([(52, y), (62, y)], dk(col, 0.35), 1.6)
    p.rect(74, 26, 80, 50, BLACK, r=1, ow=1.6)
    p.circle(50, 56, 4, (255, 240, 150), ow=1.5)
    # wheels
    p.circle(160, 63, 28, TYRE)
    for i in range(16):
        a = 2 * math.pi * i / 16
        p.circle(160 + 27 * math.cos(a), 63 + 27 * math.sin(a), 3, TYRE, ow=0)
    p.circle(160, 63, 14, (255, 204, 40), ow=2)
    p.circle(160, 63, 5, lt((255, 204, 40), 0.5), ow=1.6)
    p.circle(70, 78, 14, TYRE)
    p.circle(70, 78, 7, (255, 204, 40), ow=1.8)
    p.circle(70, 78, 2.5, WHITE, ow=0)
    p.arc(160, 63, 33, 33, 180, 330, col, 7)
    p.arc(160, 63, 33, 33, 180, 330, OUTL, 1.6)


def pipe_row(p, x0, x1, y0, y1, col):
    r = (y1 - y0) / 2
    p.rect(x0, y0, x1, y1, col, r=4)
    p.rect(x0 + 4, y0 + 4, x1 - 4, y0 + 8, lt(col, 0.5), ow=0)
    p.rect(x0 + 4, y1 - 8, x1 - 4, y1 - 4, dk(col, 0.2), ow=0)
    for x in (x0, x1):
        p.ellipse(x, y0 + r, 6, r, lt(col, 0.2), ow=2)
        p.ellipse(x, y0 + r, 3.2, r * 0.62, (40, 40, 48), ow=0)


def w_pipes(p):
    col = (40, 150, 230)
    flatdeck(p, (220, 62, 50))
    pipe_row(p, 22, 218, 70, 92, col)
    pipe_row(p, 34, 206, 48, 70, lt(col, 0.1))
    pipe_row(p, 22, 218, 70, 92, col)
    for x in (74, 166):
        p.rect(x - 4, 44, x + 4, 94, (255, 204, 40), r=2, ow=2)


def present(p, x0, y0, x1, y1, col, rib):
    p.rect(x0, y0, x1, y1, col, r=2)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    p.rect(cx - 4, y0, cx + 4, y1, rib, ow=1.4)
    p.rect(x0, cy - 4, x1, cy + 4, rib, ow=1.4)
    p.rect(x0, y0, x1, y1, None, r=2)
    p.ellipse(cx - 8, y0 - 5, 8, 5, rib, ow=1.8)
    p.ellipse(cx + 8, y0 - 5, 8, 5, rib, ow=1.8)
    p.circle(cx, y0 - 3, 4, rib, ow=1.8)


def w_presents(p):
    flatdeck(p, (240, 180, 60))
    present(p, 36, 48, 82, 70, (240, 120, 190), (150, 60, 200))
    present(p, 136, 38, 186, 64, (255, 220, 40), (40, 120, 230))
    present(p, 14, 70, 74, 92, (230, 40, 50), (255, 214, 50))
    present(p, 76, 56, 134, 92, (40, 110, 220), WHITE)
    present(p, 136, 64, 226, 92, (60, 180, 80), (230, 40, 50))


def w_fire(p):
    col = (232, 38, 34)
    underframe(p)
    panel(p, 14, 42, 226, 102, col, r=6)
    roof(p, 10, 34, 230, 46, (200, 200, 210))
    for x in (40, 190):
        p.rect(x - 3, 24, x + 3, 36, STEEL, ow=1.6)
    for y in (18, 28):
        p.rect(22, y - 2.5, 204, y + 2.5, (240, 240, 246), r=2, ow=1.8)
    for x in range(32, 200, 13):
        p.line([(x, 20), (x, 26)], (240, 240, 246), 2.4, caps=False)
    p.rect(212, 20, 226, 36, (60, 150, 255), r=6, ow=2)
    p.rect(215, 23, 219, 30, WHITE, ow=0)
    p.rect(14, 86, 226, 92, WHITE, ow=0)
    for x0 in (24, 160):
        p.rect(x0, 52, x0 + 56, 82, lt(col, 0.12), r=3, ow=2)
        for y in range(58, 80, 6):
            p.line([(x0 + 4, y), (x0 + 52, y)], dk(col, 0.25), 1.4)
        p.rect(x0 + 22, 76, x0 + 34, 80, STEEL, r=1, ow=1.2)
    p.circle(120, 66, 21, (255, 200, 30))
    for r in (15, 10):
        p.circle(120, 66, r, None, ow=1.6, ol=dk((255, 200, 30), 0.3))
    p.circle(120, 66, 5, STEEL, ow=1.6)
    p.line([(138, 74), (146, 84), (148, 96)], (255, 200, 30), 5)
    p.line([(138, 74), (146, 84), (148, 96)], OUTL, 1.2)


def block(p, x, y, s, col, sym):
    p.rect(x, y, x + s, y + s, col, r=4)
    p.rect(x + 6, y + 6, x + s - 6, y + s - 6, lt(col, 0.55), r=3, ow=1.6)
    cx, cy = x + s / 2, y + s / 2
    ink = dk(col, 0.35)
    w = 3.2
    if sym == "A":
        p.line([(cx - 8, cy + 10), (cx, cy - 10), (cx + 8, cy + 10)], ink, w)
        p.line([(cx - 4.5, cy + 3), (cx + 4.5, cy + 3)], ink, w)
    elif sym == "B":
        p.line([(cx - 6, cy - 10), (cx - 6, cy + 10)], ink, w)
        p.arc(cx - 1, cy - 5, 6, 5, -90, 90, ink, w)
        p.arc(cx - 1, cy + 5, 7, 5, -90, 90, ink, w)
        p.line([(cx - 6, cy - 10), (cx - 1, cy - 10)], ink, w)
        p.line([(cx - 6, cy), (cx - 1, cy)], ink, w)
        p.line([(cx - 6, cy + 10), (cx - 1, cy + 10)], ink, w)
    elif sym == "C":
        p.arc(cx + 1, cy, 9, 10, 50, 310, ink, w)
    elif sym == "star":
        p.poly(star_pts(cx, cy + 1, 11), ink, ow=0)
    elif sym == "heart":
        p.poly(heart_pts(cx, cy, 10), ink, ow=0)
    elif sym == "ball":
        p.circle(cx, cy, 9, ink, ow=0)
    elif sym == "tri":
        p.poly([(cx, cy - 10), (cx + 10, cy + 8), (cx - 10, cy + 8)], ink, ow=0)


def w_blocks(p):
    flatdeck(p, (196, 150, 96))
    s = 42
    row1 = [((230, 50, 50), "A"), ((250, 200, 30), "B"), ((50, 120, 230), "C"), ((60, 180, 80), "star")]
    for i, (c, sym) in enumerate(row1):
        block(p, 28 + i * (s + 4), 50, s, c, sym)
    row2 = [((250, 140, 30), "heart"), ((160, 80, 210), "ball"), ((40, 190, 200), "tri")]
    for i, (c, sym) in enumerate(row2):
        block(p, 50 + i * (s + 4), 8, s, c, sym)


def w_giraffe(p):
    col = (96, 196, 170)
    yel, spot = (252, 204, 72), (200, 118, 44)
    underframe(p)
    p.line([(206, 60), (222, 74)], OUTL, 2)
    p.blob([(222, 76, 3.5), (224, 79, 3)], spot, ow=1.4)
    p.ellipse(164, 64, 46, 15, yel)
    for x, y, r in [(146, 58, 5), (166, 54, 5.5), (188, 58, 5), (130, 62, 3.5)]:
        p.circle(x, y, r, spot, ow=0)
    p.poly([(128, 66), (162, 64), (120, 24), (100, 26)], yel)
    p.line([(160, 60), (119, 22)], spot, 3.6)
    for t, r in [(0.18, 5), (0.42, 4.5), (0.64, 4), (0.84, 3.2)]:
        x, y = 138 + (109 - 138) * t, 60 + (25 - 60) * t
        p.circle(x + (2 if t < 0.5 else 0), y, r, spot, ow=0)
    # head
    for x in (98, 110):
        p.line([(x, 12), (x + (x - 104) * 0.15, 3)], OUTL, 2.6)
        p.circle(x + (x - 104) * 0.15, 3.5, 3.2, spot, ow=1.6)
    p.ellipse(121, 14, 8, 4, yel, ow=2)
    p.ellipse(101, 19, 18, 12, yel)
    p.ellipse(86, 23, 11, 8.5, (255, 232, 170), ow=2)
    p.circle(82, 22, 1.5, OUTL, ow=0)
    p.circle(89, 21, 1.5, OUTL, ow=0)
    p.circle(104, 14, 3.8, WHITE, ow=1.3)
    p.circle(102.8, 14.6, 2.2, BLACK, ow=0)
    p.circle(102.2, 13.6, 0.8, WHITE, ow=0)
    p.arc(86, 26, 5, 3, 20, 160, OUTL, 1.5)
    p.circle(110, 22, 2.8, (255, 160, 140), ow=0)
    # wagon
    p.rect(10, 58, 230, 66, dk(col, 0.25), r=2)
    p.rect(14, 64, 226, 102, col, r=3)
    for x in range(32, 226, 18):
        p.line([(x, 67), (x, 99)], dk(col, 0.2), 1.8, caps=False)


def fish(p, x, y, s, col, stripes=False):
    p.poly([(x + s * 0.9, y), (x + s * 1.6, y - s * 0.6), (x + s * 1.6, y + s * 0.6)], dk(col, 0.1), ow=1.6)
    p.ellipse(x, y, s, s * 0.62, col, ow=1.8)
    if stripes:
        for dx in (-0.2, 0.35):
            p.line([(x + s * dx, y - s * 0.5), (x + s * dx, y + s * 0.5)], WHITE, s * 0.18, caps=False)
        p.ellipse(x, y, s, s * 0.62, None, ow=1.8)
    p.circle(x - s * 0.5, y - s * 0.12, s * 0.17, WHITE, ow=0)
    p.circle(x - s * 0.55, y - s * 0.1, s * 0.09, BLACK, ow=0)


def w_aquarium(p):
    flatdeck(p, (90, 100, 120))
    water = (110, 200, 244)
    p.rect(16, 26, 224, 94, (200, 210, 222), r=4)
    p.rect(23, 33, 217, 88, water, r=2, ow=1.6)
    p.rect(26, 36, 214, 42, lt(water, 0.35), ow=0)
    p.poly([(24, 88), (24, 80), (70, 76), (120, 82), (170, 76), (216, 80), (216, 88)], (240, 214, 150), ow=1.4)
    for x0, h in ((40, 36), (52, 26), (190, 40), (202, 28)):
        pts = [(x0 + 4 * math.sin(i * 1.1), 84 - h * i / 8) for i in range(9)]
        p.line(pts, (60, 170, 80), 3.2)
    fish(p, 86, 58, 13, (255, 130, 20), stripes=True)
    fish(p, 148, 72, 10, (255, 214, 40))
    fish(p, 160, 46, 8, (230, 80, 160))
    for (x, y, r) in [(64, 50, 2.8), (70, 40, 2), (122, 46, 2.4), (126, 38, 1.6), (176, 58, 2)]:
        p.circle(x, y, r, None, ow=1.2, ol=WHITE)
    p.rect(12, 22, 228, 30, (80, 90, 110), r=3, ow=2)


def flower(p, x, y, kind, col):
    if kind == "daisy":
        for i in range(10):
            a = 2 * math.pi * i / 10
            p.ellipse(x + 7 * math.cos(a), y + 7 * math.sin(a), 4.4, 4.4, col, ow=1.4)
        p.circle(x, y, 5, (255, 200, 30), ow=1.6)
    elif kind == "tulip":
        p.poly([(x - 8, y - 6), (x - 4, y + 2), (x, y - 8), (x + 4, y + 2), (x + 8, y - 6),
                (x + 7, y + 4), (x, y + 10), (x - 7, y + 4)], col, ow=1.8)
    else:
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            p.circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5.5, col, ow=1.5)
        p.circle(x, y, 4, WHITE, ow=1.4)


def w_flowers(p):
    col = (206, 104, 60)
    rnd = random.Random(7)
    underframe(p)
    plants = [(30, 36, "tulip", (230, 40, 60)), (54, 22, "daisy", WHITE), (80, 40, "round", (160, 80, 220)),
              (104, 16, "tulip", (255, 200, 30)), (128, 34, "daisy", (255, 150, 200)),
              (152, 20, "round", (60, 140, 240)), (176, 38, "tulip", (255, 120, 30)),
              (200, 18, "daisy", WHITE), (216, 44, "round", (230, 40, 60))]
    for x, y, kind, c in plants:
        p.line([(x, 70), (x + rnd.uniform(-3, 3), y)], (60, 150, 60), 2.6)
        lx = x + (7 if rnd.random() > 0.5 else -7)
        p.poly(leaf_pts(x, 66 - rnd.uniform(0, 8), lx + (6 if lx > x else -6), 52 - rnd.uniform(0, 6), 3.4),
               (80, 180, 70), ow=1.4)
    for x, y, kind, c in plants:
        flower(p, x, y, kind, c)
    p.rect(10, 60, 230, 70, dk(col, 0.2), r=3)
    p.rect(14, 66, 226, 102, col, r=4)
    p.rect(18, 70, 222, 74, lt(col, 0.3), ow=0)
    for x in (50, 120, 190):
        flower(p, x, 86, "round", (255, 230, 120))


def bale(p, cx, cy, r, rnd):
    hay = (242, 196, 64)
    p.circle(cx, cy, r, hay)
    pts = []
    for i in range(90):
        a = i * 0.22
        rr = r * 0.85 * (1 - i / 100)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.line(pts[::-1], dk(hay, 0.22), 1.8)
    for i in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        p.line([(x, y), (x + 4 * math.cos(a + 0.5), y + 4 * math.sin(a + 0.5))], dk(hay, 0.1), 1.4)


def w_hay(p):
    rnd = random.Random(13)
    flatdeck(p, (150, 104, 64))
    bale(p, 120, 46, 27, rnd)
    bale(p, 62, 62, 30, rnd)
    bale(p, 178, 62, 30, rnd)
    p.rect(8, 92, 232, 104, (150, 104, 64), r=2)


def w_balloons(p):
    rnd = random.Random(17)
    underframe(p)
    cols = [(230, 40, 50), (255, 140, 30), (255, 210, 40), (70, 190, 80), (40, 130, 230), (150, 80, 210),
            (250, 120, 190)]
    spots = [(34, 44), (62, 24), (92, 40), (122, 20), (152, 38), (180, 22), (208, 42)]
    for (x, y), c in zip(spots, cols):
        p.line([(x, y + 18), (x + rnd.uniform(-6, 6), y + 36), (120 + (x - 120) * 0.5, 76)], OUTL, 1.3, caps=False)
    for (x, y), c in zip(spots, cols):
        p.poly([(x, y + 15), (x - 3, y + 20), (x + 3, y + 20)], c, ow=1.3)
        p.ellipse(x, y, 13, 16, c, ow=2.2)
        p.ellipse(x - 5, y - 6, 3, 5, lt(c, 0.6), ow=0)
    p.rect(14, 72, 226, 102, WHITE, r=4)
    for i, c in enumerate([(230, 40, 50), (255, 200, 40), (40, 130, 230)]):
        p.rect(16, 78 + i * 6, 224, 84 + i * 6, c, ow=0)
    p.rect(14, 72, 226, 102, None, r=4)


WAGONS = [w_coach, w_tank, w_coal, w_cattle, w_logs, w_transport, w_mail, w_circus, w_apples, w_crane,
          w_caboose, w_container, w_milk, w_tipper, w_icecream, w_sleeper, w_dining, w_boat, w_tractor,
          w_pipes, w_presents, w_fire, w_blocks, w_giraffe, w_aquarium, w_flowers, w_hay, w_balloons]


# ---------------------------------------------------------------- locomotives
def front_buffer(p, beam=(220, 40, 40), x1=24):
    p.rect(3, 101, 14, 111, STEEL, ow=1.6)
    p.rect(0, 96, 6, 116, STEEL_D, r=2, ow=1.8)
    p.rect(8, 94, x1, 116, beam, r=2)


def l_steam(p):
    green, red = (40, 140, 80), (220, 44, 44)
    coupler(p, 1, L_W)
    p.rect(20, 96, 322, 118, dk(red, 0.3), r=2)
    p.poly([(14, 116), (44, 116), (44, 138), (4, 138)], red)
    for x in (14, 22, 30, 38):
        p.line([(x + 1, 119), (x - 2, 136)], dk(red, 0.4), 2)
    p.rect(52, 96, 100, 122, STEEL, r=4)
    wheel(p, 64, 12)
    wheel(p, 286, 13)
    for x in (126, 176, 226):
        wheel(p, x, 21)
    p.line([(126, 128), (226, 128)], (200, 200, 210), 4.5)
    p.line([(126, 128), (226, 128)], OUTL, 1.4)
    p.line([(92, 110), (176, 128)], (200, 200, 210), 4)
    for x in (126, 176, 226):
        p.circle(x, 128, 3, STEEL_D, ow=1.2)
    p.rect(14, 90, 324, 100, BLACK, r=2)
    p.rect(16, 98, 322, 100, red, ow=0)
    front_buffer(p, red, 26)
    # boiler
    p.rect(64, 44, 240, 94, green, r=25)
    p.rect(80, 50, 236, 56, lt(green, 0.35), r=3, ow=0)
    for x in (110, 160, 210):
        p.rect(x - 2.5, 45, x + 2.5, 93, GOLD, ow=1.3)
    p.rect(138, 28, 164, 48, GOLD, r=9)
    p.rect(142, 32, 148, 44, lt(GOLD, 0.5), r=2, ow=0)
    p.rect(192, 34, 200, 46, GOLD, r=3, ow=1.6)
    p.rect(28, 42, 78, 96, (56, 56, 64), r=8)
    p.ellipse(30, 69, 8, 25, (80, 80, 92))
    p.circle(30, 69, 3, STEEL, ow=1.4)
    p.rect(40, 24, 62, 46, (56, 56, 64), r=2)
    p.rect(35, 18, 67, 27, (56, 56, 64), r=3)
    p.rect(24, 36, 34, 46, (255, 240, 160), r=3, ow=1.6)
    # cab
    p.rect(240, 28, 304, 100, green, r=3)
    window(p, 252, 40, 292, 66)
    p.rect(244, 80, 300, 84, GOLD, ow=0)
    roof(p, 232, 20, 312, 32, BLACK)
    p.rect(304, 58, 324, 100, green, r=2)
    p.blob([(306, 56, 5), (314, 54, 5), (320, 57, 4)], BLACK, ow=1.6)
    smoke(p, [(52, 11, 6), (66, 9, 7.5), (83, 10, 8.5), (102, 10, 9), (121, 11, 8), (137, 10, 6),
              (150, 11, 4)])


def l_diesel(p):
    col = (246, 124, 18)
    coupler(p, 1, L_W)
    for cx in (78, 262):
        p.rect(cx - 44, GROUND - 13 - 10, cx + 44, GROUND - 10, CHASSIS, r=3, ow=2)
        for dx in (-28, 0, 28):
            wheel(p, cx + dx, 13)
    p.rect(130, 104, 210, 130, STEEL, r=8)
    p.rect(136, 110, 204, 114, lt(STEEL, 0.4), ow=0)
    p.rect(10, 98, 326, 112, CHASSIS, r=2)
    front_buffer(p, (230, 230, 236), 26)
    for i in range(3):
        p.poly([(10 + i * 6, 112), (14 + i * 6, 112), (20 + i * 6, 96), (16 + i * 6, 96)], BLACK, ow=0)
    p.rect(96, 44, 322, 100, col, r=6)
    p.rect(102, 48, 316, 52, lt(col, 0.4), ow=0)
    cab = [(16, 100), (16, 56), (30, 26), (104, 26), (104, 100)]
    p.poly(cab, col)
    p.poly([(21, 56), (33, 32), (48, 32), (48, 56)], GLASS, ow=2)
    window(p, 60, 34, 96, 60)
    roof(p, 28, 20, 108, 30, (90, 90, 100))
    p.rect(16, 78, 322, 88, WHITE, ow=0)
    p.line([(16, 78), (322, 78)], OUTL, 1.4)
    p.line([(16, 88), (322, 88)], OUTL, 1.4)
    for x0 in (130, 240):
        p.rect(x0, 52, x0 + 60, 72, dk(col, 0.12), r=3, ow=1.8)
        for x in range(x0 + 6, x0 + 58, 7):
            p.line([(x, 55), (x, 69)], dk(col, 0.4), 1.8)
    for x in (210, 226):
        p.rect(x, 34, x + 8, 46, BLACK, r=1, ow=1.6)
    p.circle(22, 66, 4.5, (255, 240, 150), ow=1.6)
    p.rect(60, 14, 76, 22, STEEL, r=2, ow=1.6)


def pantograph(p, x, y, up=True):
    p.rect(x - 18, y - 5, x + 18, y, (90, 90, 100), r=1, ow=1.6)
    for sx in (-1, 1):
        p.circle(x + sx * 12, y - 6, 2.4, (60, 60, 70), ow=0)
    if up:
        p.line([(x - 12, y - 6), (x + 10, y - 20), (x - 4, y - 32)], OUTL, 2.4)
        p.line([(x + 12, y - 6), (x + 10, y - 20)], OUTL, 2)
        p.line([(x - 18, y - 32), (x + 10, y - 32)], OUTL, 3)
    else:
        p.line([(x - 14, y - 7), (x + 16, y - 10), (x - 6, y - 12)], OUTL, 2.4)


def l_electric(p):
    col = (30, 100, 210)
    coupler(p, 1, L_W)
    for cx in (84, 256):
        bogie(p, cx, spread=22)
    p.rect(8, 98, 328, 112, CHASSIS, r=2)
    front_buffer(p, (250, 210, 40), 24)
    body = [(10, 100), (10, 58), (30, 36), (324, 36), (324, 100)]
    p.poly(body, col)
    p.poly([(12, 100), (12, 60), (31, 38), (40, 38), (40, 100)], (255, 206, 40), ow=1.8)
    p.poly([(16, 58), (31, 42), (52, 42), (52, 58)], GLASS, ow=2)
    p.line([(19, 52), (26, 45)], WHITE, 2)
    for x in (84, 116, 148, 180, 212, 244):
        window(p, x, 44, x + 22, 62)
    p.rect(60, 44, 76, 90, lt(col, 0.12), r=2, ow=1.8)
    p.rect(290, 44, 306, 90, lt(col, 0.12), r=2, ow=1.8)
    p.rect(42, 74, 322, 80, WHITE, ow=0)
    p.rect(42, 80, 322, 86, (230, 40, 40), ow=0)
    p.circle(20, 86, 4, (255, 250, 200), ow=1.6)
    p.rect(70, 28, 290, 38, (150, 156, 170), r=3, ow=2)
    pantograph(p, 250, 28, up=True)
    pantograph(p, 110, 28, up=False)
    p.poly(body, None)


def l_highspeed(p):
    col = (246, 248, 252)
    red = (226, 36, 44)
    coupler(p, 1, L_W)
    for cx in (120, 278):
        bogie(p, cx, spread=20)
    nose = []
    for i in range(21):
        t = i / 20
        nose.append((4 + 126 * t, 104 - 68 * math.sin(t * math.pi / 2) ** 0.55))
    body = [(2, 106)] + nose + [(330, 36), (330, 106)]
    p.poly(body, col)
    stripe = [(4, 88), (330, 88), (330, 98), (6, 100)]
    p.poly(stripe, red, ow=0)
    p.poly([(2, 106), (3, 96), (10, 84), (30, 84), (20, 106)], red, ow=0)
    wind = [(56, 62), (80, 48), (112, 42), (112, 62)]
    p.poly(wind, (40, 56, 96), ow=2)
    p.line([(80, 52), (96, 47)], (140, 170, 220), 2)
    p.rect(130, 48, 320, 66, (40, 56, 96), r=6, ow=2)
    for x in range(160, 320, 32):
        p.line([(x, 50), (x, 64)], (90, 110, 150), 2)
    p.rect(8, 104, 332, 112, (110, 114, 126), r=2, ow=2)
    p.poly(body, None)
    p.circle(14, 90, 3.4, (255, 250, 200), ow=1.4)
    pantograph(p, 270, 36, up=True)


def l_shunter(p):
    col = (255, 200, 20)
    coupler(p, 1, L_W)
    for x in (86, 160, 234):
        wheel(p, x, 17)
    p.line([(86, 131), (234, 131)], (200, 200, 210), 4.5)
    p.line([(86, 131), (234, 131)], OUTL, 1.2)
    for x in (86, 160, 234):
        p.circle(x, 131, 2.6, STEEL_D, ow=1)
    p.rect(10, 98, 324, 114, BLACK, r=2)
    for x in range(14, 322, 14):
        p.poly([(x, 112), (x + 6, 112), (x + 12, 100), (x + 6, 100)], col, ow=0)
    p.rect(10, 98, 324, 114, None, r=2)
    front_buffer(p, BLACK, 12)
    p.rect(36, 56, 206, 100, col, r=8)
    p.rect(42, 60, 200, 64, lt(col, 0.45), ow=0)
    p.rect(42, 68, 64, 94, dk(col, 0.15), r=2, ow=1.8)
    for y in range(72, 92, 5):
        p.line([(45, y), (61, y)], dk(col, 0.45), 1.6)
    p.rect(58, 40, 70, 58, BLACK, r=1, ow=1.6)
    p.rect(96, 64, 184, 86, dk(col, 0.06), r=3, ow=1.6)
    p.rect(196, 30, 296, 100, col, r=4)
    window(p, 208, 42, 244, 70)
    window(p, 254, 42, 284, 70)
    roof(p, 188, 22, 304, 34, (60, 60, 70))
    p.rect(236, 10, 250, 23, (255, 130, 20), r=6, ow=1.8)
    p.rect(240, 13, 244, 18, (255, 220, 160), ow=0)
    p.rect(294, 60, 318, 100, col, r=3)
    p.circle(42, 50, 4, (255, 240, 150), ow=1.6)


def l_face(p):
    col = (226, 52, 60)
    coupler(p, 1, L_W)
    for x in (120, 176, 232):
        wheel(p, x, 20)
    p.line([(120, 130), (232, 130)], (200, 200, 210), 4.5)
    p.line([(120, 130), (232, 130)], OUTL, 1.2)
    for x in (120, 176, 232):
        p.circle(x, 130, 2.6, STEEL_D, ow=1)
    wheel(p, 290, 14)
    p.rect(20, 92, 324, 102, BLACK, r=2)
    p.rect(22, 98, 322, 101, GOLD, ow=0)
    front_buffer(p, col, 28)
    p.rect(60, 42, 246, 94, col, r=26)
    p.rect(76, 48, 238, 54, lt(col, 0.4), r=3, ow=0)
    p.rect(98, 22, 124, 46, BLACK, r=3)
    p.rect(92, 17, 130, 27, BLACK, r=4)
    p.rect(98, 32, 124, 37, GOLD, ow=1.4)
    p.rect(150, 28, 178, 46, GOLD, r=10)
    p.rect(110, 58, 240, 94, lt(col, 0.05), r=6)
    p.rect(116, 64, 234, 88, None, r=4, ow=1.6, ol=GOLD)
    p.poly(star_pts(175, 76, 9), GOLD, ow=1.4)
    # cab
    p.rect(240, 24, 316, 100, col, r=4)
    p.circle(278, 52, 15, GLASS)
    p.line([(270, 52), (278, 44)], WHITE, 2.2)
    roof(p, 232, 16, 324, 28, (60, 60, 70))
    p.rect(244, 84, 312, 88, GOLD, ow=0)
    # face on the smokebox door
    p.ellipse(44, 66, 31, 34, (96, 96, 110))
    p.ellipse(40, 66, 27, 30, (236, 236, 242))
    face(p, 40, 66, 26)
    smoke(p, [(112, 11, 6), (126, 9, 7.5), (143, 10, 8.5), (162, 10, 9), (181, 11, 8), (197, 10, 6),
              (210, 11, 4)])


LOCOS = [l_steam, l_diesel, l_electric, l_highspeed, l_shunter, l_face]


# ---------------------------------------------------------------- big farewell locomotive
def big_steam(p):
    """570x478; facing left, smiling face on the smokebox door."""
    green, red, gold = (40, 150, 86), (222, 48, 48), GOLD
    lw = 6
    g = 470
    # smoke cloud rising to the back
    puffs = [(118, 148, 34), (150, 112, 40), (200, 84, 48), (262, 66, 52), (330, 58, 54), (400, 62, 50),
             (462, 52, 44), (515, 40, 36), (250, 100, 40), (360, 92, 40), (442, 84, 34), (546, 22, 18)]
    smoke(p, puffs, ow=5)
    for (x, y, r) in [(60, 60, 18), (30, 110, 12), (546, 110, 14)]:
        smoke(p, [(x, y, r)], ow=4)
    # wheels and running gear
    p.rect(60, 380, 540, 420, dk(red, 0.3), r=4, ow=lw)
    p.poly([(40, 420), (110, 420), (110, 462), (18, 462)], red, ow=lw)
    for x in (40, 58, 76, 94):
        p.line([(x + 4, 426), (x - 4, 456)], dk(red, 0.4), 4)
    p.rect(112, 372, 196, 432, STEEL, r=10, ow=lw)
    p.rect(120, 380, 188, 388, lt(STEEL, 0.4), ow=0)
    wheel(p, 150, 30, ground=g)
    wheel(p, 486, 32, ground=g)
    for x in (250, 372):
        wheel(p, x, 56, ground=g)
    p.line([(250, 436), (372, 436)], (210, 210, 220), 12)
    p.line([(250, 436), (372, 436)], OUTL, 3)
    p.line([(186, 402), (372, 436)], (210, 210, 220), 10)
    p.line([(186, 402), (372, 436)], OUTL, 2.5)
    for x in (250, 372):
        p.circle(x, 436, 8, STEEL_D, ow=3)
    # footplate
    p.rect(30, 360, 556, 384, BLACK, r=4, ow=lw)
    p.rect(34, 376, 552, 380, red, ow=0)
    p.rect(10, 364, 64, 414, red, r=4, ow=lw)
    p.rect(0, 378, 14, 404, STEEL_D, r=4, ow=lw)
    # boiler
    p.rect(150, 236, 420, 368, green, r=64, ow=lw)
    p.rect(180, 250, 410, 264, lt(green, 0.35), r=6, ow=0)
    for x in (220, 300, 380):
        p.rect(x - 6, 238, x + 6, 366, gold, ow=3)
    p.rect(240, 190, 300, 242, gold, r=22, ow=lw)
    p.rect(252, 198, 266, 232, lt(gold, 0.5), r=5, ow=0)
    p.rect(336, 206, 356, 240, gold, r=6, ow=4)
    p.rect(84, 228, 186, 370, (58, 58, 68), r=18, ow=lw)
    p.rect(104, 150, 160, 236, (58, 58, 68), r=4, ow=lw)
    p.rect(92, 136, 172, 160, (58, 58, 68), r=8, ow=lw)
    p.rect(104, 142, 160, 148, (100, 100, 110), ow=0)
    # cab
    p.rect(420, 170, 556, 370, green, r=8, ow=lw)
    p.rect(440, 196, 530, 270, GLASS, r=16, ow=lw)
    p.circle(492, 246, 22, SKIN, ow=4)
    p.rect(468, 214, 516, 232, (40, 80, 180), r=8, ow=4)
    p.rect(462, 226, 504, 234, (40, 80, 180), r=3, ow=3)
    p.circle(484, 246, 3.2, BLACK, ow=0)
    p.arc(488, 252, 8, 6, 20, 160, OUTL, 3)
    p.rect(440, 196, 530, 270, None, r=16, ow=lw)
    p.line([(452, 210), (470, 200)], WHITE, 5)
    p.rect(428, 300, 548, 310, gold, ow=0)
    roof(p, 404, 150, 568, 178, BLACK)
    # face
    p.ellipse(86, 298, 80, 90, (96, 96, 110), ow=lw)
    p.ellipse(78, 298, 70, 80, (238, 238, 244), ow=lw)
    face(p, 78, 298, 68)
    p.rect(60, 206, 96, 232, (255, 240, 160), r=6, ow=4)


# ---------------------------------------------------------------- GIF output (stills)
def to_palette(im, ncol=200, alpha_cut=110):
    """RGBA -> (index array, palette list, transparent index). Deterministic."""
    a = np.array(im)
    mask = a[..., 3] >= alpha_cut
    rgb = a[..., :3].copy()
    rgb[~mask] = OUTL
    q = Image.fromarray(rgb, "RGB").quantize(colors=ncol, method=Image.Quantize.MEDIANCUT,
                                             dither=Image.Dither.NONE)
    idx = np.array(q, dtype=np.uint8)
    pal = q.getpalette()[:ncol * 3]
    pal += [0] * (ncol * 3 - len(pal))
    idx[~mask] = ncol
    pal += list(TRANSP_SHOW)
    return idx, pal, ncol


def room_below(im, share):
    """The picture shrunk into the top `share` of its canvas, centred: the farewell screen
    puts its text over the lower part of the picture's box."""
    w, h = im.size
    small = im.resize((round(w * share), round(h * share)), Image.LANCZOS)
    canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    canvas.paste(small, ((w - small.width) // 2, 0), small)
    return canvas


def save_still(im, name, ncol=160):
    idx, pal, ti = to_palette(im, ncol)
    out = Image.fromarray(idx, "P")
    out.putpalette(pal)
    out.save(OUT_DIR / name, format="GIF", transparency=ti, optimize=False)


# ---------------------------------------------------------------- animated train
TW, TH = 198, 121          # logical screen of treintje1
T_DX, T_DY = 3, 3          # drawing offset: smoke top and buffer beam stay off the edge
T_GROUND = 116
N_FRAMES = 12
DELAY = 10


class ShiftPen(Pen):
    """Pen that moves everything by (dx, dy) final pixels."""

    def __init__(self, w, h, dx, dy):
        super().__init__(w, h)
        self.dx, self.dy = dx, dy

    def _pts(self, pts):
        return super()._pts([(x + self.dx, y + self.dy) for x, y in pts])

    def rect(self, x0, y0, x1, y1, *a, **kw):
        super().rect(x0 + self.dx, y0 + self.dy, x1 + self.dx, y1 + self.dy, *a, **kw)

    def ellipse(self, cx, cy, *a, **kw):
        super().ellipse(cx + self.dx, cy + self.dy, *a, **kw)


def smoke_path(s):
    """Point and radius on the smoke trail, s in 0..1 (chimney -> far end)."""
    x = 29 + 150 * s
    y = 22 - 9 * math.sin(min(s * 2.5, 1.0) * math.pi / 2)
    r = 3.5 + 8.5 * math.sin(min(s * 1.6, 1.0) * math.pi / 2)
    if s > 0.8:
        r *= 1 - (s - 0.8) * 2.2
    return x, y, r


def tiny_train(frame):
    p = ShiftPen(TW, TH, T_DX, T_DY)
    ph = frame / N_FRAMES
    # smoke: fixed outline, puffs rolling through it
    tube, s = [], 0.0
    while s <= 1.0:                      # bumps about one radius apart
        tube.append(smoke_path(s))
        s += 1.05 * smoke_path(s)[2] / 150
    tube.append(smoke_path(1.0))
    p.blob([(x, y, r + 1.8) for x, y, r in tube], (228, 232, 242), ow=1.8, ol=(140, 148, 166))
    spacing = 0.2
    for j in range(6):
        s = (j + ph) * spacing
        if s > 1.0:
            continue
        x, y, r = smoke_path(s)
        p.circle(x, y, r * 0.8, (252, 252, 254), ow=1.3, ol=(176, 182, 198))
        p.circle(x - r * 0.3, y - r * 0.3, r * 0.3, WHITE, ow=0)
    ang = -2 * math.pi * ph       # wheels turn anticlockwise: the train rolls left

    def twheel(cx, r):
        wheel(p, cx, r, ang=ang, ground=T_GROUND, spokes=3)

    # wagon (open wagon with apples-red balls), drawn first: couplers overlap
    cy = 88
    p.rect(96, cy - 2, 112, cy + 2, STEEL, ow=1.2)
    for x in (130, 170):
        twheel(x, 9)
    p.rect(108, 92, 192, 100, CHASSIS, r=2, ow=2)
    for i, x in enumerate(range(118, 186, 11)):
        c = [(230, 40, 50), (255, 200, 40), (60, 170, 80), (40, 120, 230), (250, 130, 30), (160, 80, 210),
             (230, 40, 50)][i]
        p.circle(x, 62 + (i % 2) * 2, 7, c, ow=1.6)
        p.circle(x - 2.2, 60 + (i % 2) * 2, 1.8, WHITE, ow=0)
    p.rect(108, 64, 192, 94, (60, 170, 220), r=3, ow=2)
    p.rect(111, 67, 189, 70, lt((60, 170, 220), 0.4), ow=0)
    for x in range(124, 190, 16):
        p.line([(x, 72), (x, 90)], dk((60, 170, 220), 0.2), 1.4, caps=False)
    # loco: frame plate behind the drivers keeps the running gear on solid ground
    p.rect(34, 92, 90, 113, (60, 60, 72), r=2, ow=1.6)
    for x in (42, 62, 82):
        twheel(x, 10)
    px = [x + 4.5 * math.cos(ang) for x in (42, 62, 82)]
    py = [T_GROUND - 10 + 4.5 * math.sin(ang) for _ in range(3)]
    p.line([(px[0], py[0]), (px[2], py[2])], (210, 210, 220), 3)
    p.line([(px[0], py[0]), (px[2], py[2])], OUTL, 0.8)
    for x, y in zip(px, py):
        p.circle(x, y, 1.6, (230, 60, 60), ow=0)
    p.rect(6, 86, 100, 94, BLACK, r=2, ow=1.8)
    p.rect(0, 84, 10, 96, (226, 52, 60), r=2, ow=1.6)
    p.poly([(6, 96), (24, 96), (24, 112), (2, 112)], (226, 52, 60), ow=1.6)
    p.rect(26, 54, 86, 88, (226, 52, 60), r=16, ow=2)
    p.rect(34, 58, 84, 61, lt((226, 52, 60), 0.4), ow=0)
    p.rect(22, 28, 36, 54, BLACK, r=2, ow=2)
    p.rect(19, 24, 39, 32, BLACK, r=3, ow=2)
    p.rect(52, 44, 66, 56, GOLD, r=6, ow=2)
    p.rect(80, 34, 104, 90, (226, 52, 60), r=3, ow=2)
    p.circle(92, 52, 7, GLASS, ow=2)
    roof(p, 76, 28, 108, 36, (60, 60, 72))
    p.ellipse(18, 70, 16, 18, (96, 96, 110), ow=2)
    p.ellipse(15, 70, 13.5, 15.5, (238, 238, 244), ow=1.8)
    face(p, 15, 71, 13.5)
    return p.image()


def lzw(indices, min_size):
    """GIF LZW encoder; returns the packed code bytes."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    size = min_size + 1
    table = {}
    nxt = eoi + 1
    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if nxt < 4096:
            table[key] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {}
            nxt = eoi + 1
            size = min_size + 1
        prefix = k
    emit(prefix, size)
    emit(eoi, size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_anim(frames_idx, pal, ti, delay):
    """frames_idx: list of (H,W) uint8 arrays on one shared palette (index ti transparent).
    The game shows each frame on its own, so every frame is a complete picture: all frames
    share one rectangle, the tight box around everything opaque in any frame, and nothing
    is left to an earlier frame.  Disposal 2 (restore to background)."""
    h, w = frames_idx[0].shape
    bits = max(2, (len(pal) // 3 - 1).bit_length())
    ncol = 1 << bits
    pal = pal + [0] * (ncol * 3 - len(pal))
    ys, xs = np.nonzero(np.any([fr != ti for fr in frames_idx], axis=0))
    x0, x1, y0, y1 = int(xs.min()), int(xs.max()) + 1, int(ys.min()), int(ys.max()) + 1
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0x80 | ((bits - 1) << 4) | (bits - 1), ti, 0)
    out += bytes(pal)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for cur in frames_idx:
        sub = cur[y0:y1, x0:x1]
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, (2 << 2) | 1, delay, ti, 0)
        out += struct.pack("<BHHHHB", 0x2C, x0, y0, x1 - x0, y1 - y0, 0)
        out.append(bits)
        out += sub_blocks(lzw(sub.ravel().tolist(), bits))
    out.append(0x3B)
    return bytes(out)


def split_like_game(data):
    """Cut the file on 00 21 F9 the way the game does; returns (header, parts)."""
    pos, p = [], data.find(b"\x00\x21\xF9")
    while p >= 0:
        pos.append(p)
        p = data.find(b"\x00\x21\xF9", p + 3)
    header = data[:pos[0] + 2]
    parts = [data[pos[i] + 2:pos[i + 1] + 2] for i in range(len(pos) - 1)]
    parts.append(data[pos[-1] + 2:len(data) - 2])
    return header, parts


def check_anim(data, frames_idx, delay):
    """Every frame decoded ALONE (header + its part, as the game cuts them) and drawn at
    its own offset on an empty screen must be exactly the intended full frame."""
    assert data[:6] == b"GIF89a"
    header, parts = split_like_game(data)
    assert header.endswith(b"NETSCAPE2.0\x03\x01\x00\x00\x00\x21"), "loop block not right before the GCE"
    assert len(parts) == len(frames_idx), "00 21 F9 count %d != frames %d" % (len(parts), len(frames_idx))
    h, w = frames_idx[0].shape
    assert struct.unpack_from("<HH", data, 6) == (w, h)
    ti = data[11]
    for f, part in enumerate(parts):
        assert part[:2] == b"\xF9\x04" and part[2] & 1 and part[5] == ti, "frame %d: GCE" % f
        assert part[7] == 0x2C, "frame %d: no image descriptor after the GCE" % f
        d, left, top, pw, ph = (struct.unpack_from("<H", part, o)[0] for o in (3, 8, 10, 12, 14))
        assert d == delay
        assert 0 <= left and left + pw <= w and top + ph <= h
        blob = header + part
        try:
            im = Image.open(BytesIO(blob))
            im.load()
        except Exception:
            im = Image.open(BytesIO(blob + b"\x3B"))
            im.load()
        assert im.mode == "P" and im.size == (w, h)
        got = np.array(im)[top:top + ph, left:left + pw]
        alone = np.full((h, w), ti, np.uint8)
        alone[top:top + ph, left:left + pw] = got
        bad = alone != frames_idx[f]
        assert not bad.any(), "frame %d alone differs from the full frame in %d pixels" % (f, bad.sum())
    return len(parts)


def make_anim():
    frames = [tiny_train(f) for f in range(N_FRAMES)]
    tall = Image.new("RGBA", (TW, TH * N_FRAMES))
    for f, im in enumerate(frames):
        tall.paste(im, (0, TH * f))
    idx, pal, ti = to_palette(tall, ncol=63)
    for f in range(N_FRAMES):          # nothing may touch the screen edge (clipped drawing)
        part = idx[TH * f:TH * (f + 1)]
        assert (part[[0, -1]] == ti).all() and (part[:, [0, -1]] == ti).all(), f
    rnd = random.Random(1)
    order = list(range(64))
    for attempt in range(200):
        # remap colours until no 00 21 F9 hides inside the image data
        perm = np.array(order, dtype=np.uint8)
        fr = [perm[idx[TH * f:TH * (f + 1)]] for f in range(N_FRAMES)]
        pl = [0] * (64 * 3)
        for old, new in enumerate(order):
            pl[new * 3:new * 3 + 3] = pal[old * 3:old * 3 + 3]
        tnew = order[ti]
        data = write_anim(fr, pl, tnew, DELAY)
        if data.count(b"\x00\x21\xF9") == N_FRAMES:
            break
        rnd.shuffle(order)
    else:
        raise SystemExit("could not avoid 00 21 F9 inside image data")
    n = check_anim(data, fr, DELAY)
    (OUT_DIR / "treintje1.gif").write_bytes(data)
    return n


# ---------------------------------------------------------------- main
def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for i, fn in enumerate(WAGONS, 1):
        p = Pen(W_W, W_H)
        fn(p)
        save_still(p.image(), "wagen%d.gif" % i)
    for i, fn in enumerate(LOCOS, 1):
        p = Pen(L_W, L_H)
        fn(p)
        save_still(p.image(), "trein%d.gif" % i)
    p = Pen(570, 478)
    big_steam(p)
    save_still(room_below(p.image(), 0.76), "stoomloc.gif", ncol=200)
    n = make_anim()
    print("wagons %d, locos %d, stoomloc, treintje1 (%d frames) written to %s"
          % (len(WAGONS), len(LOCOS), n, OUT_DIR.relative_to(HERE.parent)))


if __name__ == "__main__":
    main()
