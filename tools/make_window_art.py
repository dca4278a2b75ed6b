#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws Wagonella's window art: toolbar icons, right/wrong signs, the hand
cursor, the maker's logo, the end-screen background, the desktop icon (SVG and
PNG sizes) and the station scene.

Everything is drawn large and scaled down for smooth edges. Deterministic:
run it again and the same files come out.

    /usr/bin/python3 tools/make_window_art.py [--preview FILE.png]

Needs python3-pil, fonts-liberation and fonts-dejavu-core (Debian). Inputs: none but
this file and those fonts. The committed files were made with Debian 12's python3 3.11,
python3-pil 9.4.0, fonts-liberation 1.07.4 and fonts-dejavu-core 2.37; other versions
of Pillow or of the fonts change the pixels.
"""
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
BEELD = os.path.join(ROOT, "data", "Beeld")
ICONS = os.path.join(ROOT, "packaging", "icons")

FONT_DIRS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/dejavu"]
FONT_BOLD = ["LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"]

OUT = (36, 42, 72, 255)          # outline colour shared by icons and signs
WHITE = (255, 255, 255, 255)


def font(size, names=FONT_BOLD):
    for name in names:
        for d in FONT_DIRS:
            p = os.path.join(d, name)
            if os.path.exists(p):
                return ImageFont.truetype(p, size)
    sys.exit("no bold TrueType font found: apt-get install fonts-liberation fonts-dejavu-core")


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def ellipse_pts(cx, cy, rx, ry, angle=0.0, n=64):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def arc_pts(cx, cy, r, a0, a1, n=40):
    """Points on a circle; angles in degrees, 0 = right, 90 = down."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rot(pts, cx, cy, angle):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


# ---------------------------------------------------------------------------
# Shapes that can be drawn grown by a margin: the grown copy in the outline
# colour under the plain copy gives a bold, round-cornered outline.

class Pen:
    def __init__(self, img, scale):
        self.img = img
        self.S = scale
        self.d = ImageDraw.Draw(img)

    def _p(self, pts):
        return [(x * self.S, y * self.S) for x, y in pts]

    def circle(self, cx, cy, r, fill, g=0.0):
        S, r = self.S, r + g
        self.d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=fill)

    def rrect(self, x0, y0, x1, y1, r, fill, g=0.0):
        S = self.S
        self.d.rounded_rectangle([(x0 - g) * S, (y0 - g) * S, (x1 + g) * S, (y1 + g) * S],
                                 radius=max(0.0, (r + g) * S), fill=fill)

    def poly(self, pts, fill, g=0.0):
        self.d.polygon(self._p(pts), fill=fill)
        if g > 0:
            self.line(pts + [pts[0]], 0, fill, g)

    def line(self, pts, width, fill, g=0.0):
        """Polyline with round caps and joins."""
        h = width / 2 + g
        if h <= 0:
            return
        S = self.S
        for a, b in zip(pts, pts[1:]):
            self.d.line([(a[0] * S, a[1] * S), (b[0] * S, b[1] * S)], fill=fill, width=max(1, round(2 * h * S)))
        for x, y in pts:
            self.d.ellipse([(x - h) * S, (y - h) * S, (x + h) * S, (y + h) * S], fill=fill)


def draw_obj(pen, parts, outline=OUT, w=6.0):
    """parts: (method, args, colour, rounding). Union outline first, then fills."""
    if outline is not None:
        for m, args, _col, rnd in parts:
            getattr(pen, m)(*args, outline, g=rnd + w)
    for m, args, col, rnd in parts:
        if col is not None:
            getattr(pen, m)(*args, col, g=rnd)


def mask_of(size, scale, parts):
    m = Image.new("L", size, 0)
    pen = Pen(m, scale)
    for meth, args, _col, rnd in parts:
        getattr(pen, meth)(*args, 255, g=rnd)
    return m


def overlay(img, mask, colour, alpha):
    """Composite a flat colour through mask * alpha (0..1)."""
    a = mask.point(lambda v: round(v * alpha))
    layer = Image.new("RGBA", img.size, colour[:3] + (0,))
    layer.putalpha(a)
    return Image.alpha_composite(img, layer)


def drop_shadow(img, scale, dy=2.5, blur=2.5, strength=0.30):
    a = img.getchannel("A").point(lambda v: round(v * strength))
    a = ImageChops.offset(a, 0, round(dy * scale)).filter(ImageFilter.GaussianBlur(blur * scale))
    sh = Image.new("RGBA", img.size, (30, 30, 60, 0))
    sh.putalpha(a)
    return Image.alpha_composite(sh, img)


# ---------------------------------------------------------------------------
# Toolbar icons and signs (128 x 128, drawn at 4x)

IS = 4
ISIZE = 128


def new_icon():
    img = Image.new("RGBA", (ISIZE * IS, ISIZE * IS), (0, 0, 0, 0))
    return img, Pen(img, IS)


def finish_icon(img, size=ISIZE):
    img = drop_shadow(img, IS)
    return img.resize((size, size), Image.LANCZOS)


def gloss(img, parts, box, alpha=0.35):
    """Soft white highlight (ellipse box) clipped to the object."""
    m = mask_of(img.size, IS, parts)
    hl = Image.new("L", img.size, 0)
    ImageDraw.Draw(hl).ellipse([v * IS for v in box], fill=255)
    hl = hl.filter(ImageFilter.GaussianBlur(2 * IS))
    return overlay(img, ImageChops.multiply(m, hl), WHITE, alpha)


def badge(img, pen, colour, dark, cx=64, cy=63, r=53):
    """Round badge: bold outline, darker rim at the bottom, gloss at the top."""
    draw_obj(pen, [("circle", (cx, cy, r), dark, 0)])
    pen.circle(cx, cy - 4, r - 5, colour)
    return gloss(img, [("circle", (cx, cy, r), None, 0)], (cx - 36, cy - r + 4, cx + 36, cy - r + 40))


def icon_info():
    img, pen = new_icon()
    img = badge(img, pen, (58, 150, 245, 255), (28, 105, 200, 255))
    pen = Pen(img, IS)
    pen.circle(64, 35, 10.5, WHITE)
    pen.rrect(54, 53, 74, 97, 9, WHITE)
    return finish_icon(img)


def question_mark(pen, cx, top, colour):
    r, w = 19, 16
    hook = arc_pts(cx, top + r, r, 195, 405, 48)          # from left, over the top, to lower right
    ex, ey = hook[-1]
    pts = hook + [(cx + 2, ey + 9), (cx, ey + 14), (cx, ey + 19)]
    pen.line(pts, w, colour)
    pen.circle(cx, top + 2 * r + 38, 10, colour)


def icon_help():
    img, pen = new_icon()
    img = badge(img, pen, (60, 200, 95, 255), (25, 145, 65, 255))
    question_mark(Pen(img, IS), 64, 21, WHITE)
    return finish_icon(img)


def note_parts(hx, hy, top, colour, flag=True):
    """Eighth note: tilted head at (hx, hy), stem up to top, optional flag."""
    parts = [("poly", (ellipse_pts(hx, hy, 15, 11, -22),), colour, 0),
             ("rrect", (hx + 7, top, hx + 15, hy - 2, 3), colour, 0)]
    if flag:
        fl = [(hx + 11, top + 2), (hx + 20, top + 11), (hx + 29, top + 22), (hx + 27, top + 38)]
        parts.append(("line", (fl, 8), colour, 0))
    return parts


def icon_muziek():
    img, pen = new_icon()
    orange = (255, 140, 30, 255)
    speaker = [("rrect", (10, 47, 34, 83, 4), orange, 0),
               ("poly", ([(30, 50), (58, 26), (58, 104), (30, 80)],), orange, 2)]
    draw_obj(pen, speaker)
    pen.rrect(14, 51, 24, 79, 3, (255, 185, 90, 255))
    img = gloss(img, speaker, (4, 20, 60, 60), 0.3)
    pen = Pen(img, IS)
    purple = (160, 85, 235, 255)
    note = note_parts(80, 95, 26, purple)
    draw_obj(pen, note)
    img = gloss(img, note, (66, 84, 90, 96), 0.45)
    return finish_icon(img)


def icon_muziek2():
    img, pen = new_icon()
    card = [("rrect", (10, 10, 84, 114, 11), (255, 255, 255, 255), 0)]
    draw_obj(pen, card)
    for i, col in enumerate([(240, 70, 70, 255), (60, 190, 90, 255), (50, 135, 240, 255)]):
        y = 32 + i * 25
        pen.circle(26, y, 7, col)
        pen.rrect(39, y - 4.5, 72 - (i == 2) * 14, y + 4.5, 4.5, (120, 135, 175, 255))
    pink = (245, 70, 150, 255)
    head = lambda x, y: ("poly", (ellipse_pts(x, y, 12, 9, -22),), pink, 0)
    note = [head(74, 104), head(106, 96),
            ("rrect", (80, 54, 87, 102, 2.5), pink, 0),
            ("rrect", (112, 46, 119, 94, 2.5), pink, 0),
            ("poly", ([(80, 52), (119, 43), (119, 56), (80, 65)],), pink, 1)]
    draw_obj(pen, note)
    img = gloss(img, note, (68, 40, 124, 60), 0.35)
    return finish_icon(img)


def gear_pts(cx, cy, ro, ri, teeth, top_half, base_half, phase=0.0):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = phase + i * step
        hb = math.degrees(math.asin(base_half / ri))
        ht = math.degrees(math.asin(top_half / ro))
        for ang, rad in ((a - hb, ri), (a - ht, ro), (a + ht, ro), (a + hb, ri)):
            pts.append((cx + rad * math.cos(math.radians(ang)), cy + rad * math.sin(math.radians(ang))))
        for k in range(1, 6):   # inner rim between teeth
            ang = a + hb + (step - 2 * hb) * k / 6
            pts.append((cx + ri * math.cos(math.radians(ang)), cy + ri * math.sin(math.radians(ang))))
    return pts


def icon_instellen():
    img, pen = new_icon()
    teal = (25, 185, 190, 255)
    gear = [("poly", (gear_pts(64, 63, 46, 35, 8, 6.5, 10.5, 22.5),), teal, 4)]
    draw_obj(pen, gear)
    pen.poly(gear_pts(64, 66, 37, 30, 8, 6.5, 10.5, 22.5), (15, 150, 160, 255), g=1)
    pen.circle(64, 60, 34, teal)
    img = gloss(img, gear, (26, 14, 102, 56), 0.35)
    pen = Pen(img, IS)
    pen.circle(64, 63, 15 + 6, OUT)
    pen.circle(64, 63, 15, (255, 250, 225, 255))
    return finish_icon(img)


def icon_sluiten():
    img, pen = new_icon()
    frame = [("rrect", (16, 8, 80, 116, 9), (175, 110, 60, 255), 0)]
    draw_obj(pen, frame)
    pen.rrect(26, 18, 70, 116, 3, (52, 48, 84, 255))
    door = [("poly", ([(26, 18), (50, 10), (50, 122), (26, 116)],), (235, 55, 55, 255), 1.5)]
    draw_obj(pen, door, w=5)
    pen.poly([(30, 26), (46, 21), (46, 60), (30, 62)], (200, 35, 45, 255), g=1)
    pen.poly([(30, 72), (46, 71), (46, 108), (30, 106)], (200, 35, 45, 255), g=1)
    pen.circle(43, 66, 4.5, (255, 215, 60, 255))
    img = gloss(img, door, (20, 8, 56, 50), 0.3)
    pen = Pen(img, IS)
    arrow = [("poly", ([(56, 55), (88, 55), (88, 38), (119, 64), (88, 90), (88, 73), (56, 73)],),
              (255, 210, 40, 255), 3)]
    draw_obj(pen, arrow)
    img = gloss(img, arrow, (60, 36, 120, 62), 0.4)
    return finish_icon(img)


def icon_top():
    """The ten best players: a golden cup with a star."""
    img, pen = new_icon()
    gold, rim = (255, 200, 40, 255), (225, 150, 25, 255)
    handles = [("line", (arc_pts(30, 38, 15, 90, 270, 24), 8), gold, 0),
               ("line", (arc_pts(98, 38, 15, -90, 90, 24), 8), gold, 0)]
    cup = [("poly", ([(26, 16), (102, 16), (98, 46), (84, 68), (44, 68), (30, 46)],), gold, 3),
           ("rrect", (56, 64, 72, 92, 3), gold, 0),
           ("rrect", (40, 88, 88, 98, 4), rim, 0)]
    base = [("rrect", (32, 98, 96, 116, 6), (175, 110, 60, 255), 0)]
    draw_obj(pen, handles + cup + base)
    pen.poly([(36, 46), (92, 46), (84, 62), (44, 62)], rim, g=1)
    star = [(64 + r * math.cos(math.radians(-90 + 36 * i)), 36 + r * math.sin(math.radians(-90 + 36 * i)))
            for i, r in zip(range(10), [15, 6.5] * 5)]
    pen.poly(star, WHITE, g=1)
    img = gloss(img, cup, (28, 14, 70, 40), 0.4)
    return finish_icon(img)


def sign_goed(size=ISIZE):
    img, pen = new_icon()
    img = badge(img, pen, (60, 200, 95, 255), (25, 145, 65, 255))
    Pen(img, IS).line([(37, 65), (56, 84), (91, 44)], 17, WHITE)
    return finish_icon(img, size)


def sign_fout(size=ISIZE):
    img, pen = new_icon()
    img = badge(img, pen, (250, 95, 90, 255), (205, 55, 60, 255))
    pen = Pen(img, IS)
    pen.line([(44, 42), (84, 82)], 17, WHITE)
    pen.line([(84, 42), (44, 82)], 17, WHITE)
    return finish_icon(img, size)


def big_sign(sign, size=512):
    """A sign drawn at four times the detail, for the result boxes on large screens."""
    global IS
    kept, IS = IS, IS * 4
    try:
        return sign(size)
    finally:
        IS = kept


# ---------------------------------------------------------------------------
# Hand cursor (32 x 32, drawn at 16x); fingertip hot spot at (13, 5)

def cursor_hand():
    S = 16
    img = Image.new("RGBA", (32 * S, 32 * S), (0, 0, 0, 0))
    pen = Pen(img, S)
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    # edges on whole pixels with a 1 px outline keep the small cursor crisp
    palm = ("rrect", (9, 18, 27, 29, 4), white, 0)
    draw_obj(pen, [palm], black, 1)
    draw_obj(pen, [("line", ([(5.5, 18.5), (10, 24)], 4), white, 0)], black, 1)   # thumb
    pen.rrect(9, 18, 27, 29, 4, white)
    for x0, x1, y0, r in ((25, 27, 15, 1), (21, 24, 13, 1.5), (17, 20, 12, 1.5), (11, 16, 4, 2.5)):
        draw_obj(pen, [("rrect", (x0, y0, x1, 25, r), white, 0)], black, 1)      # pinky .. index
    pen.rrect(9, 22, 27, 26, 0, white)        # fingers run into the palm without a line
    pen.rrect(9, 20.5, 27, 29, 4, white)
    return img.resize((32, 32), Image.BOX)


# ---------------------------------------------------------------------------
# Logo (360 x 204 GIF)

def logo():
    S = 4
    W, H = 360, 204
    img = Image.new("RGBA", (W * S, H * S), (255, 255, 255, 255))
    f = font(80 * S)
    letters = "DUKAVO"
    cols = [(235, 65, 65), (255, 145, 25), (245, 195, 15), (55, 180, 85), (45, 135, 230), (150, 85, 210)]
    tilts = [-7, 5, -4, 6, -5, 7]
    lifts = [3, -4, 2, -5, 1, -3]
    widths = []
    for ch in letters:
        l, t, r, b = f.getbbox(ch)
        widths.append(r - l)
    gap = -2 * S
    total = sum(widths) + gap * (len(letters) - 1)
    x = (W * S - total) / 2
    base = 112 * S
    shadow = Image.new("L", img.size, 0)
    glyphs = Image.new("RGBA", img.size, (0, 0, 0, 0))
    for ch, col, tilt, lift, wdt in zip(letters, cols, tilts, lifts, widths):
        pad = 20 * S
        l, t, r, b = f.getbbox(ch)
        tile = Image.new("RGBA", (r - l + 2 * pad, b - t + 2 * pad), (0, 0, 0, 0))
        ImageDraw.Draw(tile).text((pad - l, pad - t), ch, font=f, fill=col + (255,),
                                  stroke_width=4 * S, stroke_fill=OUT)
        # a lighter upper half for a friendly shine
        hl = Image.new("RGBA", tile.size, (0, 0, 0, 0))
        ImageDraw.Draw(hl).text((pad - l, pad - t), ch, font=f, fill=lerp(col, (255, 255, 255), 0.35) + (255,))
        cut = Image.new("L", tile.size, 0)
        ImageDraw.Draw(cut).rectangle([0, 0, tile.size[0], pad + (b - t) * 0.42], fill=255)
        hl.putalpha(ImageChops.multiply(hl.getchannel("A"), cut))
        tile = Image.alpha_composite(tile, hl)
        tile = tile.rotate(tilt, resample=Image.BICUBIC, expand=True)
        cx = x + wdt / 2
        cy = base - (b - t) / 2 - lift * S
        pos = (round(cx - tile.size[0] / 2), round(cy - tile.size[1] / 2))
        glyphs.alpha_composite(tile, pos)
        shadow.paste(tile.getchannel("A"), (pos[0] + 3 * S, pos[1] + 4 * S), tile.getchannel("A"))
        x += wdt + gap
    shadow = shadow.filter(ImageFilter.GaussianBlur(3 * S))
    img = overlay(img, shadow, (40, 50, 90), 0.35)
    img = Image.alpha_composite(img, glyphs)
    pen = Pen(img, S)
    # a little star above the last letter
    star = [(306 + 15 * math.cos(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else 0.45),
             30 + 15 * math.sin(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else 0.45)) for i in range(10)]
    draw_obj(pen, [("poly", (star,), (255, 210, 40, 255), 1)], w=2.5)
    pen.circle(47, 26, 4, (45, 135, 230, 255))
    pen.circle(36, 38, 2.5, (235, 65, 65, 255))
    # the small line underneath, with a coloured rule
    d = ImageDraw.Draw(img)
    fs = font(24 * S)
    text = "educatieve software"
    l, t, r, b = fs.getbbox(text)
    tx = (W * S - (r - l)) / 2 - l
    d.text((tx, 158 * S - t), text, font=fs, fill=(60, 70, 110, 255))
    for i, col in enumerate(cols):
        x0 = 60 + i * 40
        pen.rrect(x0, 146, x0 + 34, 150, 2, col + (255,))
    img = img.convert("RGB").resize((W, H), Image.LANCZOS)
    return img.convert("P", palette=Image.ADAPTIVE, colors=256)


# ---------------------------------------------------------------------------
# End-screen background (850 x 580 GIF): 256 palette steps along the gradient,
# so neighbouring entries differ by at most one level per channel: no banding.

def end_background():
    W, H = 850, 580
    top, bottom = (0x5D, 0xAD, 0xE2), (0xE8, 0xF6, 0xFF)
    pal = []
    for k in range(256):
        pal += lerp(top, bottom, k / 255)
    img = Image.new("P", (W, H))
    img.putpalette(pal)
    d = ImageDraw.Draw(img)
    for y in range(H):
        d.line([(0, y), (W - 1, y)], fill=round(y * 255 / (H - 1)))
    return img


# ---------------------------------------------------------------------------
# Desktop icon: one list of shapes, written as SVG and drawn with Pillow.

APP = 256
APP_SHAPES = [
    # kind, geometry, fill, stroke, stroke width, clip to the tile
    ("rrect", (8, 8, 248, 248, 52), (125, 205, 255), None, 0, False),
    ("circle", (62, 62, 22), (255, 225, 80), None, 0, True),
    ("rrect", (0, 184, 256, 256, 0), (105, 200, 90), None, 0, True),
    ("rrect", (0, 204, 256, 212, 0), (120, 90, 70), None, 0, True),
    ("circle", (200, 58, 15), (255, 255, 255), None, 0, False),
    ("circle", (222, 40, 11), (255, 255, 255), None, 0, False),
    ("circle", (181, 74, 10), (255, 255, 255), None, 0, False),
    # wagon
    ("rrect", (98, 160, 122, 168, 3), (70, 70, 90), None, 0, False),
    ("rrect", (22, 122, 104, 178, 10), (255, 190, 40), (40, 45, 75), 7, False),
    ("rrect", (34, 134, 92, 154, 6), (255, 225, 120), None, 0, False),
    ("circle", (44, 186, 15), (60, 60, 85), (40, 45, 75), 5, False),
    ("circle", (82, 186, 15), (60, 60, 85), (40, 45, 75), 5, False),
    ("circle", (44, 186, 5), (220, 225, 235), None, 0, False),
    ("circle", (82, 186, 5), (220, 225, 235), None, 0, False),
    # locomotive
    ("rrect", (188, 88, 212, 126, 4), (60, 60, 85), (40, 45, 75), 6, False),
    ("rrect", (182, 80, 218, 94, 5), (60, 60, 85), (40, 45, 75), 6, False),
    ("rrect", (150, 118, 234, 178, 14), (50, 135, 235), (40, 45, 75), 7, False),
    ("rrect", (116, 84, 168, 178, 10), (235, 60, 60), (40, 45, 75), 7, False),
    ("rrect", (108, 72, 176, 92, 8), (40, 80, 170), (40, 45, 75), 7, False),
    ("rrect", (128, 102, 156, 128, 6), (200, 240, 255), (40, 45, 75), 5, False),
    ("circle", (234, 148, 7), (255, 230, 70), (40, 45, 75), 5, False),
    ("circle", (142, 182, 21), (60, 60, 85), (40, 45, 75), 6, False),
    ("circle", (190, 188, 14), (60, 60, 85), (40, 45, 75), 5, False),
    ("circle", (222, 188, 14), (60, 60, 85), (40, 45, 75), 5, False),
    ("circle", (142, 182, 8), (255, 210, 50), None, 0, False),
    ("circle", (190, 188, 5), (220, 225, 235), None, 0, False),
    ("circle", (222, 188, 5), (220, 225, 235), None, 0, False),
    ("rrect", (136, 180, 226, 187, 3.5), (220, 225, 235), (40, 45, 75), 3, False),
    # tile border, drawn last so it frames everything
    ("rrect", (8, 8, 248, 248, 52), None, (45, 110, 185), 6, False),
]


def hexc(c):
    return "#%02x%02x%02x" % c


def app_svg():
    x0, y0, x1, y1, r = APP_SHAPES[0][1]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (APP, APP, APP, APP),
           '  <title>Wagonella</title>',
           '  <defs><clipPath id="tile"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath></defs>'
           % (x0, y0, x1 - x0, y1 - y0, r)]
    for kind, geo, fill, stroke, sw, clip in APP_SHAPES:
        attrs = 'fill="%s"' % (hexc(fill) if fill else "none")
        if stroke:
            attrs += ' stroke="%s" stroke-width="%g"' % (hexc(stroke), sw)
        if clip:
            attrs += ' clip-path="url(#tile)"'
        if kind == "rrect":
            a, b, c, d, rr = geo
            el = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (a, b, c - a, d - b, rr, attrs)
        else:
            cx, cy, rr = geo
            el = '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, rr, attrs)
        out.append("  " + el)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def app_png(size):
    S = max(2, 1024 // size) * size / APP     # pixels per design unit while drawing
    big = round(APP * S)
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    x0, y0, x1, y1, r = APP_SHAPES[0][1]
    tile = Image.new("L", img.size, 0)
    Pen(tile, S).rrect(x0, y0, x1, y1, r, 255)

    def shape_mask(kind, geo, g):
        m = Image.new("L", img.size, 0)
        pen = Pen(m, S)
        if kind == "rrect":
            a, b, c, d, rr = geo
            if min(c - a, d - b) / 2 + g > 0:
                pen.rrect(a, b, c, d, rr, 255, g=g)
        else:
            cx, cy, rr = geo
            if rr + g > 0:
                pen.circle(cx, cy, rr, 255, g=g)
        return m

    for kind, geo, fill, stroke, sw, clip in APP_SHAPES:
        layers = []
        if fill:
            layers.append((shape_mask(kind, geo, 0), fill))
        if stroke:      # centred stroke, as in SVG
            ring = ImageChops.subtract(shape_mask(kind, geo, sw / 2), shape_mask(kind, geo, -sw / 2))
            layers.append((ring, stroke))
        for m, col in layers:
            if clip:
                m = ImageChops.multiply(m, tile)
            layer = Image.new("RGBA", img.size, col + (255,))
            layer.putalpha(m)
            img = Image.alpha_composite(img, layer)
    return img.resize((size, size), Image.LANCZOS)


# ---------------------------------------------------------------------------
# Station scene (1178 x 719 JPEG, drawn at 2x)

SW, SH = 1178, 719
SS = 2
LINE = (70, 55, 60)


class Scene:
    def __init__(self):
        self.img = Image.new("RGB", (SW * SS, SH * SS), (255, 255, 255))
        self.d = ImageDraw.Draw(self.img, "RGBA")
        self.pen = Pen(self.img, SS)
        self.pen.d = self.d

    def p(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def rect(self, x0, y0, x1, y1, fill, outline=None, w=2.0, r=0):
        if outline:
            self.pen.rrect(x0, y0, x1, y1, r, outline, g=w)
        self.pen.rrect(x0, y0, x1, y1, r, fill)

    def poly(self, pts, fill, outline=None, w=2.0):
        if outline:
            self.pen.poly(pts, outline, g=w)
        self.pen.poly(pts, fill)

    def circle(self, cx, cy, r, fill, outline=None, w=2.0):
        if outline:
            self.pen.circle(cx, cy, r, outline, g=w)
        self.pen.circle(cx, cy, r, fill)

    def line(self, pts, width, fill):
        self.pen.line(pts, width, fill)

    def soft(self, draw_fn, blur, alpha=1.0):
        """Draw into a mask, blur it and lay colour through it."""
        m = Image.new("L", self.img.size, 0)
        col = draw_fn(ImageDraw.Draw(m))
        m = m.filter(ImageFilter.GaussianBlur(blur * SS))
        if alpha != 1.0:
            m = m.point(lambda v: round(v * alpha))
        self.img.paste(Image.new("RGB", self.img.size, col), (0, 0), m)


def hill_curve(y0, amps, x_step=4):
    pts = []
    for x in range(0, SW + x_step, x_step):
        y = y0 + sum(a * math.sin(x / wl * 2 * math.pi + ph) for a, wl, ph in amps)
        pts.append((x, y))
    return pts


def station_scene():
    rng = random.Random(1178719)
    sc = Scene()
    d = sc.d

    # sky
    for y in range(0, 460 * SS):
        t = min(1.0, y / (400 * SS))
        d.line([(0, y), (SW * SS, y)], fill=lerp((88, 176, 238), (214, 240, 255), t ** 1.2))

    # sun with a soft glow
    sc.soft(lambda m: (m.ellipse([(118 - 95) * SS, (92 - 95) * SS, (118 + 95) * SS, (92 + 95) * SS], fill=150),
                       (255, 246, 200))[1], 28)
    sc.circle(118, 92, 46, (255, 214, 60))
    sc.circle(112, 86, 36, (255, 228, 110))

    # clouds
    def cloud(cx, cy, s):
        blobs = [(-58, 8, 28), (-28, -8, 36), (12, -20, 42), (50, -2, 32), (76, 10, 22), (-2, 6, 34)]
        base = cy + 24 * s

        def shape(dy, col):
            def fn(m):
                for bx, by, br in blobs:
                    x, y, r = (cx + bx * s) * SS, (cy + by * s + dy) * SS, br * s * SS
                    m.ellipse([x - r, y - r, x + r, y + r], fill=255)
                m.rectangle([0, (base + min(dy, 0)) * SS, SW * SS, SH * SS], fill=0)
                return col
            return fn
        sc.soft(shape(0, (205, 222, 242)), 2.0)          # blue-grey underside
        sc.soft(shape(-7 * s, (255, 255, 255)), 2.0)     # white body

    cloud(420, 92, 1.0)
    cloud(800, 62, 0.85)
    cloud(1070, 150, 0.7)
    cloud(250, 205, 0.55)

    # birds
    for bx, by, s in [(610, 120, 1.0), (642, 138, 0.8)]:
        sc.line([(bx - 10 * s, by - 4 * s), (bx - 4 * s, by - 6 * s), (bx, by)], 2.6, (70, 80, 110))
        sc.line([(bx, by), (bx + 4 * s, by - 6 * s), (bx + 10 * s, by - 4 * s)], 2.6, (70, 80, 110))

    # far hills, with little trees, then near hills
    far = hill_curve(355, [(26, 520, 0.6), (12, 230, 2.0)])
    sc.poly(far + [(SW, SH), (0, SH)], (160, 215, 130))
    for tx in [70, 330, 470, 520, 1000, 1120]:
        ty = 355 + 26 * math.sin(tx / 520 * 2 * math.pi + 0.6) + 12 * math.sin(tx / 230 * 2 * math.pi + 2.0)
        sc.rect(tx - 2.5, ty - 4, tx + 2.5, ty + 12, (140, 110, 90))
        sc.circle(tx, ty - 12, 12, (118, 185, 100))
    near = hill_curve(402, [(18, 700, 3.6), (8, 300, 1.1)])
    sc.poly(near + [(SW, SH), (0, SH)], (128, 200, 98))

    # tree at the left
    sc.rect(204, 318, 226, 426, (135, 90, 60), LINE, 2, 5)
    sc.line([(215, 360), (190, 335)], 8, (135, 90, 60))
    for cx, cy, r, col in [(170, 300, 52, (70, 160, 75)), (262, 300, 50, (70, 160, 75)),
                           (215, 250, 66, (70, 160, 75)), (180, 255, 44, (70, 160, 75))]:
        sc.circle(cx, cy, r, col, LINE, 2.4)
    for cx, cy, r, col in [(170, 300, 52, (92, 182, 85)), (262, 300, 50, (92, 182, 85)),
                           (215, 250, 66, (92, 182, 85)), (180, 255, 44, (92, 182, 85))]:
        sc.circle(cx, cy, r, col)
    for cx, cy, r in [(200, 232, 30), (160, 282, 22), (248, 272, 24)]:
        sc.circle(cx, cy, r, (120, 200, 100))
    for ax, ay in [(188, 290), (236, 240), (262, 312), (150, 318), (226, 296), (198, 212)]:
        sc.circle(ax, ay, 6.5, (235, 60, 60), LINE, 1.3)
        sc.circle(ax - 2, ay - 2, 2, (255, 170, 160))

    # a white fence along the back of the platform
    for x in range(166, 600, 22):
        sc.poly([(x, 404), (x + 4.5, 398), (x + 9, 404), (x + 9, 424), (x, 424)], (255, 255, 255), LINE, 1.2)
    sc.rect(160, 408, 600, 413, (255, 255, 255), LINE, 1.2, 1)

    # platform
    pl_x0 = 150
    sc.poly([(pl_x0 - 36, 532), (pl_x0, 420), (SW + 5, 420), (SW + 5, 532)], (170, 150, 145), LINE, 2)
    sc.poly([(pl_x0, 420), (SW + 5, 420), (SW + 5, 492), (pl_x0 - 22, 492)], (232, 222, 205))
    for i, y in enumerate([436, 456, 476]):
        x0 = pl_x0 - (y - 420) / 72 * 22
        d.line(sc.p([(x0, y), (SW, y)]), fill=(215, 203, 185), width=2 * SS)
    for x in range(pl_x0 + 40, SW, 70):
        for j, (ya, yb) in enumerate([(420, 436), (436, 456), (456, 476), (476, 492)]):
            xo = x + (35 if j % 2 else 0)
            if xo < SW:
                d.line(sc.p([(xo, ya), (xo, yb)]), fill=(215, 203, 185), width=2 * SS)
    sc.poly([(pl_x0 - 22, 492), (SW + 5, 492), (SW + 5, 502), (pl_x0 - 25, 502)], (250, 210, 60))
    sc.poly([(pl_x0 - 25, 502), (SW + 5, 502), (SW + 5, 508), (pl_x0 - 27, 508)], (245, 240, 230))
    sc.poly([(pl_x0 - 27, 508), (SW + 5, 508), (SW + 5, 534), (pl_x0 - 36, 534)], (180, 150, 140))
    for y in (517, 526):
        d.line(sc.p([(pl_x0 - 30, y), (SW, y)]), fill=(160, 132, 124), width=SS)
    for x in range(pl_x0, SW, 40):
        for j, (ya, yb) in enumerate([(508, 517), (517, 526), (526, 534)]):
            xo = x + (20 if j % 2 else 0)
            d.line(sc.p([(xo, ya), (xo, yb)]), fill=(160, 132, 124), width=SS)
    d.line(sc.p([(pl_x0 - 36, 534), (SW, 534)]), fill=LINE, width=2 * SS)

    # station building
    bx0, bx1 = 610, 950
    wall = (255, 236, 190)
    sc.soft(lambda m: (m.rectangle([(bx0 - 10) * SS, 418 * SS, (bx1 + 30) * SS, 440 * SS], fill=130),
                       (150, 140, 130))[1], 6)
    sc.rect(bx0 + 28, 140, bx0 + 58, 200, (190, 90, 70), LINE, 2.2)        # chimney
    sc.rect(bx0 + 24, 134, bx0 + 62, 144, (160, 70, 60), LINE, 2.2, 2)
    sc.rect(bx0, 236, bx1, 428, wall, LINE, 2.5)
    sc.rect(bx0, 400, bx1, 428, (205, 160, 130), LINE, 2.5)
    for x in range(bx0 + 30, bx1, 30):
        d.line(sc.p([(x, 401), (x, 427)]), fill=(180, 135, 110), width=SS)
    d.line(sc.p([(bx0 + 1, 414), (bx1 - 1, 414)]), fill=(180, 135, 110), width=SS)
    # main roof
    roof = (225, 62, 52)
    roof_pts = [(bx0 - 26, 244), (bx1 + 26, 244), (bx1 - 24, 186), (bx0 + 24, 186)]
    sc.poly(roof_pts, roof, LINE, 2.5)
    for y in (200, 215, 230):
        t = (y - 186) / 58
        xa, xb = bx0 + 24 - t * 50, bx1 - 24 + t * 50
        d.line(sc.p([(xa + 3, y), (xb - 3, y)]), fill=(195, 45, 42), width=2 * SS)
    sc.rect(bx0 - 28, 240, bx1 + 28, 248, (190, 45, 40), LINE, 2.2, 3)
    # gable with the clock
    gx = 780
    sc.poly([(gx - 66, 244), (gx - 66, 188), (gx, 138), (gx + 66, 188), (gx + 66, 244)], wall, LINE, 2.5)
    sc.line([(gx - 84, 202), (gx, 124), (gx + 84, 202)], 20, LINE)
    sc.line([(gx - 84, 202), (gx, 124), (gx + 84, 202)], 15, roof)
    sc.circle(gx, 196, 30, (255, 255, 255), LINE, 3)
    sc.circle(gx, 196, 26, (255, 255, 255), (70, 130, 200), 2)
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 20 if k % 3 else 17
        sc.line([(gx + r0 * math.sin(a), 196 - r0 * math.cos(a)), (gx + 23 * math.sin(a), 196 - 23 * math.cos(a))],
                2.2 if k % 3 else 3, LINE)
    sc.line([(gx, 196), (gx, 178)], 3.4, LINE)
    sc.line([(gx, 196), (gx + 11, 201)], 4, LINE)
    sc.circle(gx, 196, 3, (235, 60, 60))
    # name board
    sc.rect(gx - 92, 256, gx + 92, 290, (40, 110, 80), LINE, 2.5, 5)
    fsign = font(26 * SS)
    text = "WAGONELLA"
    l, t, r, b = fsign.getbbox(text)
    d.text(((gx * SS) - (r + l) / 2, 273 * SS - (b + t) / 2), text, font=fsign, fill=(255, 240, 150))
    # door
    door_x0, door_x1 = gx - 32, gx + 32
    sc.rect(door_x0 - 6, 318, door_x1 + 6, 402, (255, 255, 255), LINE, 2.2, 30)
    sc.rect(door_x0, 324, door_x1, 402, (60, 140, 200), LINE, 2, 26)
    d.line(sc.p([(gx, 330), (gx, 402)]), fill=LINE, width=2 * SS)
    sc.rect(door_x0 + 8, 336, gx - 6, 362, (200, 235, 255), LINE, 1.6, 8)
    sc.rect(gx + 6, 336, door_x1 - 8, 362, (200, 235, 255), LINE, 1.6, 8)
    sc.circle(gx - 7, 378, 3, (255, 210, 60), LINE, 1.2)
    sc.circle(gx + 7, 378, 3, (255, 210, 60), LINE, 1.2)
    # windows with flower boxes
    for wx in (668, 892):
        sc.rect(wx - 36, 300, wx + 36, 372, (255, 255, 255), LINE, 2.2, 6)
        sc.rect(wx - 29, 307, wx + 29, 365, (175, 220, 250), None, 0, 3)
        sc.poly([(wx - 29, 340), (wx - 10, 307), (wx + 4, 307), (wx - 29, 356)], (205, 235, 255))
        d.line(sc.p([(wx, 307), (wx, 365)]), fill=(255, 255, 255), width=5 * SS)
        d.line(sc.p([(wx - 29, 334), (wx + 29, 334)]), fill=(255, 255, 255), width=5 * SS)
        sc.rect(wx - 44, 290, wx + 44, 300, (60, 140, 200), LINE, 2, 3)   # little awning trim
        for k in range(7):
            fx = wx - 33 + k * 11
            sc.circle(fx, 370 - (k % 2) * 4, 6.5, (95, 170, 80))
        for k in range(6):
            fx = wx - 28 + k * 11.2
            col = [(240, 70, 90), (255, 200, 50), (245, 120, 190)][k % 3]
            sc.circle(fx, 366 - (k % 2) * 5, 5.2, col, LINE, 1.1)
            sc.circle(fx, 366 - (k % 2) * 5, 1.8, (255, 245, 200))
        sc.rect(wx - 40, 372, wx + 40, 386, (175, 110, 70), LINE, 2, 3)

    # lamp post
    lx = 566
    sc.rect(lx - 11, 468, lx + 11, 478, (60, 70, 100), LINE, 1.6, 3)
    sc.rect(lx - 4, 300, lx + 4, 472, (60, 70, 100), LINE, 1.6, 2)
    sc.poly([(lx - 16, 300), (lx + 16, 300), (lx + 11, 268), (lx - 11, 268)], (255, 240, 170), LINE, 2)
    sc.poly([(lx - 20, 270), (lx, 254), (lx + 20, 270)], (60, 70, 100), LINE, 2)
    sc.circle(lx, 252, 4, (60, 70, 100), LINE, 1.5)
    sc.rect(lx - 18, 299, lx + 18, 305, (60, 70, 100), LINE, 1.5, 2)

    # bench, with a flower pot
    bn0, bn1 = 990, 1094
    sc.soft(lambda m: (m.ellipse([(bn0 - 4) * SS, 474 * SS, (bn1 + 4) * SS, 486 * SS], fill=160),
                       (150, 140, 130))[1], 3)
    for x in (bn0 + 12, bn1 - 16):
        sc.rect(x, 440, x + 6, 480, (80, 80, 100), LINE, 1.5, 2)
    sc.rect(bn0, 412, bn1, 424, (205, 125, 70), LINE, 2, 3)
    sc.rect(bn0, 428, bn1, 440, (205, 125, 70), LINE, 2, 3)
    sc.rect(bn0 - 6, 450, bn1 + 6, 460, (220, 140, 80), LINE, 2, 3)
    sc.poly([(1116, 444), (1146, 444), (1141, 478), (1121, 478)], (220, 110, 70), LINE, 2)
    for fx, fy, col in [(1122, 430, (240, 70, 90)), (1138, 424, (255, 200, 50)), (1131, 412, (245, 120, 190)),
                        (1146, 434, (150, 110, 230))]:
        sc.line([(1131, 444), (fx, fy)], 2.5, (80, 150, 70))
        sc.circle(fx, fy, 7, col, LINE, 1.2)
        sc.circle(fx, fy, 2.4, (255, 245, 200))
    sc.rect(1112, 440, 1150, 448, (200, 95, 60), LINE, 1.6, 2)

    # track bed
    d.rectangle([0, 535 * SS, SW * SS, 648 * SS], fill=(190, 172, 155))
    for _ in range(2600):
        x, y = rng.uniform(0, SW), rng.uniform(537, 646)
        r = rng.uniform(1.2, 2.6)
        c = rng.choice([(170, 152, 136), (205, 190, 175), (160, 145, 135), (215, 200, 188)])
        d.ellipse([(x - r) * SS, (y - r * 0.8) * SS, (x + r) * SS, (y + r * 0.8) * SS], fill=c)
    # sleepers
    for x in range(-10, SW + 40, 58):
        sc.rect(x, 556, x + 26, 634, (150, 105, 72), LINE, 1.6, 3)
        d.line(sc.p([(x + 8, 562), (x + 8, 626)]), fill=(130, 90, 62), width=SS)
    # rails
    for y in (568, 612):
        d.rectangle([0, (y - 1) * SS, SW * SS, (y + 13) * SS], fill=LINE)
        d.rectangle([0, y * SS, SW * SS, (y + 6) * SS], fill=(205, 210, 220))
        d.rectangle([0, (y + 6) * SS, SW * SS, (y + 12) * SS], fill=(120, 120, 135))
        d.line([(0, (y + 1) * SS), (SW * SS, (y + 1) * SS)], fill=(240, 242, 248), width=SS)
        for x in range(5, SW, 58):
            sc.rect(x, y + 9, x + 16, y + 14, (90, 90, 100))

    # signal at the left of the platform
    sx = 56
    sc.rect(sx - 13, 528, sx + 13, 542, (90, 90, 105), LINE, 1.8, 3)
    sc.rect(sx - 5, 410, sx + 5, 532, (240, 240, 240), LINE, 1.8, 2)
    for y in (440, 462, 484, 506):
        sc.rect(sx - 5, y, sx + 5, y + 10, (230, 60, 60))
    sc.rect(sx - 21, 346, sx + 21, 418, (50, 55, 75), LINE, 2, 12)
    sc.circle(sx, 367, 11, (120, 40, 40), (30, 30, 40), 1.5)
    sc.soft(lambda m: (m.ellipse([(sx - 22) * SS, (396 - 22) * SS, (sx + 22) * SS, (396 + 22) * SS], fill=200),
                       (120, 255, 140))[1], 6)
    sc.circle(sx, 396, 11, (60, 220, 90), (30, 30, 40), 1.5)
    sc.circle(sx - 3, 393, 4, (200, 255, 210))
    sc.rect(sx - 24, 352, sx + 24, 356, (50, 55, 75), None, 0, 2)

    # grass in front with flowers
    front = hill_curve(652, [(3, 300, 0.5), (2, 90, 1.3)])
    sc.poly(front + [(SW, SH), (0, SH)], (110, 190, 85))
    d.line(sc.p(front), fill=(90, 165, 70), width=2 * SS)
    for _ in range(140):
        x, y = rng.uniform(0, SW), rng.uniform(660, 716)
        h = rng.uniform(6, 11)
        c = rng.choice([(90, 165, 70), (130, 205, 100)])
        sc.line([(x, y), (x - 3, y - h)], 2, c)
        sc.line([(x, y), (x + 3, y - h * 0.8)], 2, c)
    flower_cols = [(240, 70, 90), (255, 200, 50), (255, 255, 255), (245, 120, 190), (150, 110, 230)]
    for i in range(48):
        x = 12 + i * (SW - 24) / 47 + rng.uniform(-8, 8)
        y = rng.uniform(672, 708)
        c = flower_cols[rng.randrange(len(flower_cols))]
        r = rng.uniform(3.8, 5.2)
        sc.line([(x, y + 4), (x, y + 12)], 2, (80, 150, 60))
        for k in range(5):
            a = 2 * math.pi * k / 5 + rng.uniform(0, 1)
            sc.circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, c)
        sc.circle(x, y, r * 0.5, (255, 190, 40) if c != (255, 200, 50) else (230, 120, 40))

    return sc.img.resize((SW, SH), Image.LANCZOS)


# ---------------------------------------------------------------------------

def preview(path, out):
    """All art on one sheet, at the sizes the game shows it."""
    bar_icons = ["icon_info", "icon_muziek", "icon_muziek2", "icon_help", "icon_instellen", "icon_sluiten"]
    W = 1400
    sheet = Image.new("RGB", (W, 940), (200, 200, 200))
    d = ImageDraw.Draw(sheet)
    d.rectangle([20, 20, 20 + 6 * 52 + 10, 72], fill=(0xFF, 0xFF, 0xC0))
    for i, n in enumerate(bar_icons):
        ic = out[n].resize((42, 42), Image.LANCZOS)
        sheet.paste(ic, (26 + i * 52, 25), ic)
    d.rectangle([360, 20, 360 + 6 * 138 + 10, 158], fill=(0xFF, 0xFF, 0xC0))
    for i, n in enumerate(bar_icons):
        sheet.paste(out[n], (366 + i * 138, 25), out[n])
    d.rectangle([20, 90, 150, 150], fill=(255, 255, 255))
    for i, n in enumerate(["goed", "fout"]):
        ic = out[n].resize((49, 49), Image.LANCZOS)
        sheet.paste(ic, (28 + i * 60, 96), ic)
    hand = out["hand"]
    for i, bg in enumerate([(255, 255, 255), (0xFF, 0xFF, 0xC0), (90, 140, 200)]):
        d.rectangle([20 + i * 40, 170, 52 + i * 40, 202], fill=bg)
        sheet.paste(hand, (20 + i * 40, 170), hand)
    big = hand.resize((128, 128), Image.NEAREST)
    d.rectangle([150, 170, 278, 298], fill=(160, 200, 160))
    sheet.paste(big, (150, 170), big)
    d.rectangle([150 + 13 * 4, 170 + 5 * 4, 153 + 13 * 4, 173 + 5 * 4], fill=(255, 0, 0))
    sheet.paste(out["logo"].convert("RGB"), (300, 170))
    x = 680
    for n in (16, 32, 48, 64, 128, 256):
        im = out["app%d" % n]
        sheet.paste(im, (x, 170), im)
        x += n + 12
    st = out["station"].resize((785, 479), Image.LANCZOS)
    sheet.paste(st, (20, 440))
    d.rectangle([20 + 785 * 0.27, 440 + 479 * 0.57, 20 + 785 * 0.43, 440 + 479 * 0.68], outline=(255, 0, 0))
    sheet.paste(out["einde"].convert("RGB").resize((425, 290)), (830, 440))
    sheet.save(path)


def main():
    prev = None
    if "--preview" in sys.argv:
        prev = sys.argv[sys.argv.index("--preview") + 1]
    for p in (RES, BEELD, ICONS):
        os.makedirs(p, exist_ok=True)
    out = {
        "icon_info": icon_info(), "icon_muziek": icon_muziek(), "icon_muziek2": icon_muziek2(),
        "icon_help": icon_help(), "icon_instellen": icon_instellen(), "icon_sluiten": icon_sluiten(),
        "icon_top": icon_top(), "goed": sign_goed(), "fout": sign_fout(), "hand": cursor_hand(),
        "goed_groot": big_sign(sign_goed), "fout_groot": big_sign(sign_fout),
    }
    for name, im in out.items():
        im.save(os.path.join(RES, name + ".png"), optimize=True)
    out["logo"] = logo()
    out["logo"].save(os.path.join(RES, "logo.gif"))
    # The same pixels as PNG for the splash: Qt decodes PNG without loading an image plugin.
    Image.open(os.path.join(RES, "logo.gif")).save(os.path.join(RES, "logo.png"), optimize=True)
    out["einde"] = end_background()
    out["einde"].save(os.path.join(RES, "einde_achtergrond.gif"))
    with open(os.path.join(ICONS, "wagonella.svg"), "w", encoding="utf-8") as f:
        f.write(app_svg())
    for n in (16, 32, 48, 64, 128, 256):
        out["app%d" % n] = app_png(n)
        os.makedirs(os.path.join(ICONS, "%dx%d" % (n, n)), exist_ok=True)
        out["app%d" % n].save(os.path.join(ICONS, "%dx%d" % (n, n), "wagonella.png"), optimize=True)
    out["station"] = station_scene()
    out["station"].save(os.path.join(BEELD, "station.jpg"), quality=90, subsampling=0)
    if prev:
        preview(prev, out)


if __name__ == "__main__":
    main()
