#!/usr/bin/env python3
"""The placeholder sprites of the asset package, drawn from the default charts.

  tools/placeholder_art.py OUTPUT_DIR    # write every sprite as OUTPUT_DIR/NAME.png, then OUTPUT_DIR/.complete

The packer (tools/packer/pack.py) adds these sprites to the package at build time, each under a name the
game asks for; a file of the same name in data/assets/Sprite replaces its placeholder, so real art needs no
code change. Units ("Ant_{0}", "Enemy_{0}", "Boss_{0}", "Castle_{0}" and the card pictures "Icon_Ant_{0}")
take their shape from their class (defender: a square, attacker: a wedge, supporter: a disc), their colour
from their code, which is written on them, and their frame colour from their grade; they all face right,
so a unit walking left shows mirrored. Icons are simple glyphs; scenery is flat layered bands.

The images are indexed-colour PNGs whose pixel data sits in stored (uncompressed) deflate blocks, so the
bytes, and the package digest in chart AssetBundle, never depend on a compression library's version.
Only the standard library is used.
"""
import colorsys
import json
import math
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHARTS = os.path.join(ROOT, "data", "charts")

# The grade colours of the game's texts (TextColor), for frames: grey, blue, purple, orange.
GRADES = [(200, 200, 200), (100, 100, 255), (150, 0, 255), (255, 150, 0)]
BLACK, WHITE, CLEAR = (20, 20, 24, 255), (255, 255, 255, 255), (0, 0, 0, 0)

# A 3x5 font: each glyph is five rows of three bits.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "J": "001001001101010",
    "K": "101101110101101", "L": "100100100100111", "M": "101111111101101", "N": "110101101101101",
    "O": "010101101101010", "P": "110101110100100", "R": "110101110101101", "S": "011100010001110",
    "T": "111010010010010", "U": "101101101101111", "V": "101101101101010", "X": "101101010101101",
    "Y": "101101010010010", "+": "000010111010000", "-": "000000111000000", " ": "000000000000000",
}


class Canvas:
    """An image of palette indices; index 0 is clear."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.palette = [CLEAR]
        self.index = {CLEAR: 0}
        self.pixels = bytearray(w * h)

    def ink(self, color):
        color = tuple(color) + (255,) if len(color) == 3 else tuple(color)
        if color not in self.index:
            if len(self.palette) == 256:
                raise SystemExit("placeholder_art.py: more than 256 colours in one image")
            self.index[color] = len(self.palette)
            self.palette.append(color)
        return self.index[color]

    def span(self, y, x0, x1, color):
        if 0 <= y < self.h:
            x0, x1 = max(0, int(x0)), min(self.w, int(x1))
            if x1 > x0:
                self.pixels[y * self.w + x0:y * self.w + x1] = bytes([self.ink(color)]) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            self.span(y, x0, x1, color)

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r), int(cy + r) + 1):
            d = r * r - (y + 0.5 - cy) ** 2
            if d >= 0:
                half = math.sqrt(d)
                self.span(y, round(cx - half), round(cx + half), color)

    def polygon(self, points, color):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))))):
            yc, xs = y + 0.5, []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self.span(y, round(a), round(b), color)

    def text(self, cx, cy, text, scale, color):
        """Centred text of the 3x5 font, each dot scale pixels square."""
        width = (4 * len(text) - 1) * scale
        x = cx - width // 2
        y = cy - 5 * scale // 2
        for ch in text:
            glyph = FONT.get(ch.upper(), FONT[" "])
            for row in range(5):
                for col in range(3):
                    if glyph[row * 3 + col] == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, color)
            x += 4 * scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * self.w:(y + 1) * self.w]) for y in range(self.h))
        plte = b"".join(bytes(c[:3]) for c in self.palette)
        trns = bytes(c[3] for c in self.palette)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 3, 0, 0, 0)) +
                chunk(b"PLTE", plte) + chunk(b"tRNS", trns) + chunk(b"IDAT", stored_zlib(raw)) + chunk(b"IEND", b""))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def stored_zlib(data):
    """A zlib stream of stored deflate blocks: the same bytes from every zlib."""
    out = bytearray(b"\x78\x01")
    step = 65535
    for start in range(0, max(len(data), 1), step):
        block = data[start:start + step]
        final = 1 if start + step >= len(data) else 0
        out += bytes([final]) + struct.pack("<HH", len(block), len(block) ^ 0xFFFF) + block
    return bytes(out + struct.pack(">I", zlib.adler32(data) & 0xFFFFFFFF))


def hue(code, salt, saturation=0.55, value=0.9):
    h = ((code * 0.61803398875) + salt) % 1.0
    r, g, b = colorsys.hsv_to_rgb(h, saturation, value)
    return (int(r * 255), int(g * 255), int(b * 255))


def shade(color, k):
    return tuple(max(0, min(255, int(c * k))) for c in color[:3])


def box_types():
    """One past the largest box type a chart's reward names ("BOX/<type>/...")."""
    largest = 0
    for name in os.listdir(CHARTS):
        if name.endswith(".json"):
            with open(os.path.join(CHARTS, name), encoding="utf-8") as f:
                for m in re.finditer(r"BOX/(\d+)", f.read()):
                    largest = max(largest, int(m.group(1)))
    return largest + 1


def rows(chart):
    path = os.path.join(CHARTS, chart + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [{k: v.get("S", "") for k, v in r.items()} for r in json.load(f)["rows"]]


def to_int(text, fallback=0):
    try:
        return int(text)
    except (TypeError, ValueError):
        return fallback


# ---------------- Units ----------------

def body(c, kind, cls, fill, frame, x0, y0, x1, y1):
    """The class shape inside the box, framed: defender square, attacker wedge, supporter disc."""
    def shape(grow, color):
        a, b, e, f = x0 - grow, y0 - grow, x1 + grow, y1 + grow
        if cls == "DEFENDER":
            c.rect(a, b, e, f, color)
        elif cls == "ATTACKER":
            c.polygon([(a, b), (e - (e - a) * 0.15, b), (e + grow, (b + f) / 2), (e - (e - a) * 0.15, f), (a, f)], color)
        else:
            c.disc((a + e) / 2, (b + f) / 2, (e - a) / 2, color)
    shape(4, frame)
    shape(0, fill)


def unit_sprite(kind, code, cls, grade, w=80, h=100):
    c = Canvas(w, h)
    fill = hue(code, {"Ant": 0.05, "Enemy": 0.4, "Boss": 0.7, "Castle": 0.15}[kind])
    frame = GRADES[min(max(grade, 0), 3)]
    top = h * 0.3
    if kind == "Ant":  # two antennae leaning forward
        for dx in (0.35, 0.55):
            c.polygon([(w * dx, top), (w * dx + 3, top), (w * (dx + 0.2) + 3, top - h * 0.22), (w * (dx + 0.2), top - h * 0.22)], BLACK)
    elif kind == "Enemy":  # two horns
        for dx in (0.25, 0.6):
            c.polygon([(w * dx, top), (w * (dx + 0.16), top), (w * (dx + 0.08), top - h * 0.2)], shade(fill, 0.5))
    else:  # a crown of three spikes
        for dx in (0.2, 0.42, 0.64):
            c.polygon([(w * dx, top), (w * (dx + 0.16), top), (w * (dx + 0.08), top - h * 0.24)], (255, 210, 60))
    body(c, kind, cls, fill, frame, w * 0.12, top, w * 0.88, h * 0.96)
    # The eye and the snout on the side it faces.
    c.disc(w * 0.72, top + h * 0.16, w * 0.09, WHITE)
    c.disc(w * 0.75, top + h * 0.16, w * 0.045, BLACK)
    letter = {"Ant": "A", "Enemy": "E", "Boss": "B"}[kind]
    label = letter + str(code)
    scale = 2 if len(label) <= 5 else 1
    c.rect(w * 0.12, h * 0.62, w * 0.88, h * 0.62 + 5 * scale + 6, shade(fill, 0.35) + (230,))
    c.text(w // 2, int(h * 0.62) + (5 * scale + 6) // 2, label, scale, WHITE)
    return c


def castle_sprite(code):
    w, h = 100, 150
    c = Canvas(w, h)
    stone = hue(code, 0.1, 0.2, 0.8)
    c.rect(15, 40, 85, 148, shade(stone, 0.6))
    c.rect(19, 44, 81, 144, stone)
    for x in range(15, 85, 18):  # battlements
        c.rect(x, 26, x + 11, 44, stone)
    c.rect(38, 100, 62, 144, shade(stone, 0.35))  # the gate
    c.disc(50, 100, 12, shade(stone, 0.35))
    c.rect(46, 0, 49, 30, BLACK)  # the flag
    c.polygon([(49, 2), (72, 9), (49, 16)], (220, 50, 50))
    c.text(50, 70, "C" + str(code), 3, BLACK)
    return c


def barrier_sprite(code):
    """A palisade of three stakes in the castle's stone colour."""
    c = Canvas(60, 110)
    wood = shade(hue(code, 0.1, 0.2, 0.8), 0.7)
    for x in (4, 22, 40):
        c.rect(x, 14, x + 16, 108, wood)
        c.polygon([(x, 14), (x + 8, 2), (x + 16, 14)], wood)
    c.rect(0, 40, 60, 48, shade(wood, 0.6))
    c.rect(0, 80, 60, 88, shade(wood, 0.6))
    return c


# ---------------- HP bars ----------------

def hp_bar_sprites():
    """The HP bar of the units and of the castle: a dark frame, and a fill drawn over it, near white so the
    game's tint gives its colour, that the game shows part-way by the HP left."""
    frame = Canvas(80, 12)
    frame.rect(0, 0, 80, 12, BLACK)
    frame.rect(2, 2, 78, 10, (70, 70, 80))
    fill = Canvas(76, 8)
    fill.rect(0, 0, 76, 8, (225, 225, 225))
    fill.rect(0, 1, 76, 3, WHITE)  # a highlight along the top
    return {"HpBar_Frame": frame, "HpBar_Fill": fill}


# ---------------- Icons and panels ----------------

def icon(name, glyph, color, shape="disc", size=64):
    c = Canvas(size, size)
    if shape == "disc":
        c.disc(size / 2, size / 2, size / 2 - 1, shade(color, 0.55))
        c.disc(size / 2, size / 2, size / 2 - 5, color)
    elif shape == "drop":
        c.polygon([(size / 2, 2), (size * 0.85, size * 0.55), (size * 0.15, size * 0.55)], color)
        c.disc(size / 2, size * 0.6, size * 0.36, color)
    elif shape == "star":
        points = []
        for i in range(10):
            r = size / 2 - 2 if i % 2 == 0 else size / 5
            a = -math.pi / 2 + i * math.pi / 5
            points.append((size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)))
        c.polygon(points, color)
    else:
        c.rect(2, 2, size - 2, size - 2, shade(color, 0.55))
        c.rect(6, 6, size - 6, size - 6, color)
    if glyph:
        scale = 4 if len(glyph) <= 2 else 2
        c.text(size // 2, size // 2 + 2, glyph, scale, WHITE if sum(color[:3]) < 500 else BLACK)
    return name, c


def person_icon():
    c = Canvas(64, 64)
    c.disc(32, 18, 11, (230, 230, 240))
    c.polygon([(12, 60), (20, 34), (44, 34), (52, 60)], (230, 230, 240))
    return "Icon_Population", c


def check_mark():
    """A white tick on nothing, which the toggle's tint colours."""
    c = Canvas(40, 40)
    c.polygon([(4, 21), (10, 15), (17, 22), (31, 6), (37, 12), (17, 34)], WHITE)
    return "Icon_Check", c


def panel(grade, w, h):
    c = Canvas(w, h)
    frame = GRADES[grade]
    c.rect(0, 0, w, h, frame)
    c.rect(5, 5, w - 5, h - 5, shade(frame, 0.35))
    return c


# ---------------- Scenery ----------------

def band(w, h, color, top):
    """A flat band whose upper edge follows top(x) (pixels from the image's top)."""
    c = Canvas(w, h)
    for x in range(w):
        for y in range(max(0, int(top(x))), h):
            c.pixels[y * w + x] = c.ink(color)
    return c


def scenery(main):
    """Each layer 100 pixels square, one world unit: the templates scale it to the band's size."""
    h0, s = [(0.55, 0.6), (0.08, 0.7), (0.3, 0.5), (0.75, 0.5), (0.95, 0.6)][main % 5]
    def tone(dh, v):
        r, g, b = colorsys.hsv_to_rgb((h0 + dh) % 1, s, v)
        return (int(r * 255), int(g * 255), int(b * 255))
    sky = Canvas(100, 100)
    for y in range(100):  # a banded gradient, lighter at the top
        sky.span(y, 0, 100, tone(0, 0.95 - 0.35 * (y // 10) / 10))
    yield f"Stage_{main}_Sky", sky
    yield f"Stage_{main}_Far", band(100, 100, tone(0.05, 0.5), lambda x: 30 + 22 * math.sin(x / 100 * math.pi * 2 + main))
    yield f"Stage_{main}_Near", band(100, 100, tone(0.12, 0.35), lambda x: 20 + 25 * abs(math.sin(x / 100 * math.pi * 3)))
    ground = Canvas(100, 100)
    ground.rect(0, 0, 100, 12, (90, 160, 70))  # grass
    ground.rect(0, 12, 100, 100, (110, 80, 50))
    yield f"Stage_{main}_Ground", ground


def effect(name, color):
    c = Canvas(64, 64)
    for r, k in ((30, 0.5), (22, 0.8), (12, 1.0)):
        c.disc(32, 32, r, shade(color, k) + (int(120 + 120 * k),))
    return name, c


# The condition effects on units, each a short animation.
EFFECT_KINDS = ("ANT_SUMMON", "BLINDNESS", "BOTTOM_DUST", "BURN", "FAINT", "HEAL", "INVINCIBILITY", "METEOR_EXPLOSION",
                "POISON", "PROTECT", "REFLECT", "SUMMON", "SUMMON_DUST", "UPGRADE")

# The picture family of each projectile kind a chart cell names; energy balls keep art number 0.
PROJECTILE_ART = {"ARROW_DIRECT": "Arrow", "ARROW_HOWITZER": "Arrow", "BALL_DIRECT": "Ball", "BALL_HOWITZER": "Ball",
                  "BOOMERANG": "Boomerang"}


def projectile_sprite(family, tint):
    """One projectile picture: an arrow, a ball, an energy ball or a boomerang, its body in the given tint."""
    if family == "Arrow":
        c = Canvas(64, 16)
        c.rect(0, 6, 52, 10, tint)
        c.polygon([(52, 0), (64, 8), (52, 16)], (200, 200, 210, 255))
    elif family == "Ball":
        c = Canvas(24, 24)
        c.disc(12, 12, 11, tint)
    elif family == "EnergyBall":
        c = Canvas(32, 32)
        c.disc(16, 16, 15, (120, 80, 255, 140))
        c.disc(16, 16, 8, (220, 200, 255, 255))
    else:
        c = Canvas(40, 40)
        c.polygon([(2, 38), (20, 2), (38, 38), (20, 20)], tint)
    return c


def projectile_sprites():
    """Art number 0 of each projectile kind, and every art number a unit chart's "Projectile_Info" or a castle
    (the castle throws balls of its own code) asks for, tinted by that number so shots tell apart."""
    base = {"Arrow": (150, 110, 60), "Ball": (70, 70, 80), "EnergyBall": None, "Boomerang": (200, 140, 50)}
    out = {f"{family}_0": projectile_sprite(family, tint) for family, tint in base.items()}
    wanted = set()
    for chart in ("Ant_Info", "Enemy_Info", "Boss_Info"):
        for r in rows(chart):
            kind, _, number = str(r.get("Projectile_Info", "")).partition(",")
            if kind.strip() in PROJECTILE_ART and to_int(number.strip(), -1) > 0:
                wanted.add((PROJECTILE_ART[kind.strip()], to_int(number.strip())))
    for r in rows("Castle_Info"):
        if to_int(r.get("Code")) > 0:
            wanted.add(("Ball", to_int(r.get("Code"))))
    for family, number in sorted(wanted):
        out[f"{family}_{number}"] = projectile_sprite(family, hue(number, 0.45, 0.6, 0.75))
    return sorted(out.items())


# ---------------- Card faces ----------------

CLASS_GLYPHS = ["D", "A", "S"]  # defender, attacker, supporter


def plate(grade, w, h):
    """A dark bar with a rim of the grade's colour, under a name written in that colour."""
    c = Canvas(w, h)
    frame = GRADES[grade]
    c.rect(0, 0, w, h, frame)
    c.rect(2, 2, w - 2, h - 2, shade(frame, 0.2))
    return c


def card_face_sprites():
    """The frame pieces of the cards by grade, the class icons and the attack-type icons."""
    for grade in range(4):
        yield f"Card_Name_{grade}", plate(grade, 120, 24)
        yield f"Card_Population_{grade}", icon("", "", shade(GRADES[grade], 0.45), "disc", 32)[1]
        yield f"Card_Exp_BG_{grade}", panel(grade, 120, 40)
    for cls, glyph in enumerate(CLASS_GLYPHS):
        yield f"Icon_Class_{cls}", icon("", glyph, hue(cls, 0.45, 0.6, 0.85), "square", 32)[1]
    yield "Icon_AtkPoint_0", icon("", "P", (210, 110, 50), "disc", 32)[1]  # physical
    yield "Icon_AtkPoint_1", icon("", "M", (80, 120, 230), "disc", 32)[1]  # magical



# ---------------- The rest of the game's pictures ----------------

RUNE_COLORS = [(220, 60, 60), (240, 150, 40), (240, 220, 60), (70, 190, 80), (60, 140, 230), (110, 70, 210),
               (220, 220, 230)]


def portrait(code, grey=False, size=128):
    """A commander or profile picture: a head and shoulders on a disc of the code's colour."""
    c = Canvas(size, size)
    back = hue(code, 0.85, 0.45, 0.75)
    if grey:
        back = (110, 110, 110)
    c.disc(size / 2, size / 2, size / 2 - 1, shade(back, 0.6))
    c.disc(size / 2, size / 2, size / 2 - 5, back)
    skin = (150, 150, 150) if grey else (240, 205, 170)
    c.disc(size / 2, size * 0.4, size * 0.17, skin)
    c.polygon([(size * 0.22, size * 0.9), (size * 0.32, size * 0.62), (size * 0.68, size * 0.62), (size * 0.78, size * 0.9)],
              shade(back, 0.45))
    return c


def landscape(main, blur=False, w=200, h=110):
    """A stage's picture: its sky, a hill line and the ground, in the stage's tones (softer when blurred)."""
    c = Canvas(w, h)
    h0 = [0.55, 0.08, 0.3, 0.75, 0.95][main % 5]
    v = 0.6 if blur else 0.9
    def tone(dh, k):
        r, g, b = colorsys.hsv_to_rgb((h0 + dh) % 1, 0.5, k * v)
        return (int(r * 255), int(g * 255), int(b * 255))
    c.rect(0, 0, w, h, tone(0, 1.0))
    for x in range(w):
        top = int(h * 0.45 + h * 0.12 * math.sin(x / w * math.pi * 3 + main))
        c.rect(x, top, x + 1, h, tone(0.08, 0.6))
    c.rect(0, int(h * 0.8), w, h, tone(0.15, 0.4))
    return c


def lock_icon(open_=False, size=64):
    c = Canvas(size, size)
    metal = (200, 200, 210)
    c.disc(size / 2, size * 0.38, size * 0.22, metal)
    c.disc(size / 2, size * 0.38, size * 0.13, CLEAR)
    if open_:
        c.rect(size * 0.5, size * 0.3, size * 0.75, size * 0.5, CLEAR)
    c.rect(size * 0.2, size * 0.45, size * 0.8, size * 0.92, (230, 180, 50))
    c.rect(size * 0.46, size * 0.58, size * 0.54, size * 0.8, BLACK)
    return c


def key_icon(level, size=64):
    c = Canvas(size, size)
    metal = hue(level, 0.1)
    c.disc(size * 0.3, size * 0.5, size * 0.2, metal)
    c.disc(size * 0.3, size * 0.5, size * 0.08, CLEAR)
    c.rect(size * 0.45, size * 0.45, size * 0.92, size * 0.56, metal)
    c.rect(size * 0.75, size * 0.56, size * 0.82, size * 0.7, metal)
    c.rect(size * 0.86, size * 0.56, size * 0.92, size * 0.66, metal)
    return c


def frames(color, count, size=64):
    """The frames of a short flash that grows and fades."""
    out = []
    for i in range(count):
        c = Canvas(size, size)
        k = i / max(count - 1, 1)
        c.disc(size / 2, size / 2, size * (0.15 + 0.33 * k), shade(color, 1.0 - 0.4 * k) + (int(230 - 150 * k),))
        out.append(c)
    return out


def meteor():
    c = Canvas(96, 96)
    c.polygon([(4, 4), (30, 12), (70, 60), (60, 70), (12, 30)], (255, 170, 60, 150))
    c.disc(64, 64, 26, (120, 70, 50))
    c.disc(58, 58, 8, (90, 50, 40))
    return c


def laser():
    c = Canvas(100, 16)
    c.rect(0, 0, 100, 16, (255, 60, 80, 110))
    c.rect(0, 5, 100, 11, (255, 230, 240))
    return c


def banner(won):
    """The result screen's title picture: a gold ribbon under a star, or a grey one torn in the middle."""
    c = Canvas(210, 56)
    ribbon = (230, 180, 40) if won else (110, 110, 120)
    c.polygon([(0, 14), (210, 14), (196, 30), (210, 46), (0, 46), (14, 30)], shade(ribbon, 0.6))
    c.rect(24, 10, 186, 50, ribbon)
    if won:
        c.polygon([(105 + 22 * math.cos(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
                    30 + 22 * math.sin(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)],
                  (255, 240, 150))
    else:
        c.polygon([(96, 10), (114, 10), (100, 30), (116, 50), (94, 50), (106, 30)], CLEAR)
    return c


def up_arrow():
    c = Canvas(80, 28)
    c.rect(0, 0, 80, 28, (40, 150, 60))
    c.polygon([(40, 3), (56, 16), (46, 16), (46, 25), (34, 25), (34, 16), (24, 16)], WHITE)
    return c


def chart_column(chart, column):
    return [r.get(column, "") for r in rows(chart) if r.get(column, "") != ""]


def commander_codes():
    codes, code = [], 0
    while os.path.exists(os.path.join(CHARTS, f"Commander_{code}.json")):
        codes.append(code)
        code += 1
    return codes


def game_pictures():
    """The pictures the lobby, the store, the commanders and the rewards show, by name."""
    out = {}
    mains = [m for m in range(100) if os.path.exists(os.path.join(CHARTS, f"Stage_{m}_Info.json"))]
    for m in mains:
        out[f"StagePreview__{m}"] = landscape(m)
        out[f"StageBlur_{m}"] = landscape(m, blur=True)
    out["Lobby_BG"] = landscape(0, w=256, h=144)
    for code in commander_codes():
        out[f"Commander_{code}"] = portrait(code)
        out[f"Commander_{code}_GrayScale"] = portrait(code, grey=True)
        for skill in range(2):
            out[f"CommanderSkill_{code}_{skill}"] = icon("", "S" + str(skill + 1), hue(code * 2 + skill, 0.2), "disc")[1]
        for step in range(6):  # one unique characteristic each fifth level
            out[f"Characteristic_Private_{code}_{step}"] = icon("", "U" + str(step + 1), hue(code, 0.7), "star")[1]
    for index in range(12):
        out[f"Characteristic_Public_{index}"] = icon("", str(index + 1), hue(index, 0.5, 0.4, 0.8), "square")[1]
    for n in range(10):
        out[f"ProfileIcon_{n}"] = portrait(n + 7, size=96)
    for code in chart_column("Castle_Info", "Code"):
        out[f"Castle_Center_{code}"] = castle_sprite(to_int(code))
        out[f"Castle_Barrier_{code}"] = barrier_sprite(to_int(code))
        out[f"Castle_Weapon_{code}"] = projectile_sprite("Ball", hue(to_int(code), 0.45, 0.6, 0.75))
    out["Castle_Burn"] = effect("", (255, 120, 40))[1]
    for chart in ("Store_Normal", "Store_Package", "Store_Subscribe"):
        for uuid in chart_column(chart, "UUID"):
            out[f"Store_{uuid}"] = icon("", "", hue(to_int(uuid), 0.33, 0.5, 0.85), "square", 96)[1]
    for family, glyph in (("CardGacha", "C"), ("EquipmentGacha", "E"), ("RelicGacha", "R"), ("RuneGacha", "RU")):
        for num in sorted(set(chart_column(family.replace("Gacha", "_Gacha"), "Gacha_Num"))):
            out[f"{family}_{num}"] = icon("", glyph + num, hue(to_int(num), 0.6), "square", 96)[1]
    for ant in chart_column("Ant_Info", "Code"):
        for grade in range(4):
            out[f"Weapon_{ant}_{grade}"] = icon("", "W", GRADES[grade], "square")[1]
    for color, ink in enumerate(RUNE_COLORS):
        out[f"RuneColor_{color}"] = icon("", "", ink, "disc", 48)[1]
        for form in range(5):
            out[f"Rune_{color}_{form}"] = icon("", str(form + 1), ink, "drop")[1]
            empty = Canvas(64, 64)
            empty.disc(32, 32, 30, shade(ink, 0.6))
            empty.disc(32, 32, 25, (40, 40, 48))
            out[f"RuneEmpty_{color}_{form}"] = empty
    for level in range(6):
        out[f"BoxKey_{level}"] = key_icon(level)
    for kind in range(box_types()):
        out[f"BoxSymbol_{kind}"] = icon("", "", hue(kind, 0.2, 0.6, 0.9), "star", 32)[1]
    for kind in range(3):
        out[f"EnergyDrink_{kind}"] = icon("", "E" + str(kind + 1), hue(kind, 0.55), "drop")[1]
    for kind in ("RANDOM", "ALL", "0", "1", "2", "3"):
        out[f"ReinforcedStone_{kind}"] = icon("", "?" if kind == "RANDOM" else ("*" if kind == "ALL" else kind),
                                              (150, 160, 200), "disc")[1]
    for kind in ("CARD", "EQUIPMENT", "RELIC", "RUNE"):
        for num in (1, 10):
            out[f"Ticket_{kind}_{num}"] = icon("", kind[0] + str(num), hue(sum(map(ord, kind)), 0.9), "square")[1]
    for grade in range(4):
        out[f"UseScroll_{grade}"] = icon("", "S", GRADES[grade], "disc", 96)[1]
        out[f"CardEdge_{grade}"] = panel(grade, 120, 160)
        for i, c in enumerate(frames(GRADES[grade], 8)):
            out[f"Compose_{grade}_{i}"] = c
    for i, c in enumerate(frames((255, 230, 120), 7)):
        out[f"LevelUp_{i}"] = c
    for i, c in enumerate(frames((180, 220, 255), 8)):
        out[f"Reflect_{i}"] = c
    for i, c in enumerate(frames((255, 255, 255), 4)):
        out[f"ClickEffect_{i}"] = c
    for kind in EFFECT_KINDS:
        for i, c in enumerate(frames(hue(sum(map(ord, kind)), 0.3, 0.7, 1.0), 4)):
            out[f"Effect_{kind}_{i}"] = c
    out["CharacteristicPanel_0"] = panel(0, 80, 80)
    out["CharacteristicPanel_1"] = panel(3, 80, 80)
    out["GradePanel_Standard"] = panel(0, 80, 80)
    out["Icon_Lock"] = lock_icon()
    out["Icon_Unlock"] = lock_icon(open_=True)
    for name, glyph, color, shape in (("Icon_Clear", "", (255, 210, 60), "star"), ("Icon_Plus", "+", (90, 170, 90), "disc"),
                                      ("Icon_Active", "A", (230, 90, 60), "disc"), ("Icon_Passive", "P", (80, 140, 220), "disc"),
                                      ("Icon_Deck", "D", (120, 120, 160), "square"), ("Icon_Tomb", "T", (90, 90, 100), "square"),
                                      ("Icon_Class_Boss", "B", (200, 50, 50), "square"), ("RandomCard", "?", (120, 90, 200), "square"),
                                      ("Stamina", "", (90, 200, 120), "drop"), ("Ads", "AD", (60, 60, 70), "square")):
        out[name] = icon("", glyph, color, shape)[1]
    for n in range(4):
        out[f"Star_{n}"] = icon("", "", (255, 210, 60), "star", 32)[1]
    out["Victory"] = banner(True)
    out["Defeat"] = banner(False)
    out["LevelUp"] = up_arrow()
    out["Ant_1301_Meteor"] = meteor()
    out["Ant_2200_Laser"] = laser()
    return out

# ---------------- The whole set ----------------

def sprites():
    """Every placeholder sprite: {name: canvas}."""
    out = {}
    ants = rows("Ant_Info")
    for kind, chart in (("Ant", ants), ("Enemy", rows("Enemy_Info")), ("Boss", rows("Boss_Info"))):
        for r in chart:
            code = to_int(r.get("Code"))
            cls = r.get("Class", "DEFENDER" if kind == "Boss" else "ATTACKER")
            grade = to_int(r.get("Grade")) if kind == "Ant" else (code % 2 if kind == "Enemy" else 3)
            out[f"{kind}_{code}"] = unit_sprite(kind, code, cls, grade)
            if kind == "Ant":
                out[f"Icon_Ant_{code}"] = unit_sprite(kind, code, cls, grade, 64, 64)
    for r in rows("Castle_Info"):
        out["Castle_" + r.get("Code", "0")] = castle_sprite(to_int(r.get("Code")))
        out["Barrier_" + r.get("Code", "0")] = barrier_sprite(to_int(r.get("Code")))
    out.update(hp_bar_sprites())
    for name, c in (icon("RJ", "RJ", (220, 40, 60), "drop"), icon("JP", "JP", (250, 150, 40), "square"),
                    icon("Gold", "G", (250, 200, 40)), icon("RBJ", "RB", (200, 80, 220), "drop"),
                    icon("Star", "", (255, 210, 60), "star"), icon("SoulStone", "SS", (120, 200, 255), "drop"),
                    icon("Icon_Equipment", "EQ", (150, 160, 180), "square"),
                    icon("Icon_Relic", "RL", (230, 170, 60), "square"), person_icon(), check_mark()):
        out[name] = c
    for grade in range(4):
        out[f"Scroll_{grade}"] = icon("", "S", GRADES[grade], "square")[1]
        out[f"Card_BG_{grade}"] = panel(grade, 120, 160)
        out[f"Card_Unit_BG_{grade}"] = panel(grade, 100, 100)
        out[f"GradePanel_{grade}"] = panel(grade, 80, 80)
    for r in rows("Relic_Info"):
        code = to_int(r.get("Code"))
        out[f"Relic_{code}"] = icon("", "R" + str(code), GRADES[min(to_int(r.get("Grade")), 3)], "disc")[1]
    for level in range(6):  # reward boxes by level; the stage card tints one black for its silhouette
        out[f"Box_{level}"] = icon("", "BOX", hue(level, 0.1), "square")[1]
    for kind in EFFECT_KINDS:
        out[f"Effect_{kind}_0"] = effect("", hue(sum(map(ord, kind)), 0.3, 0.7, 1.0))[1]
    for name, c in projectile_sprites():
        out[name] = c
    for name, c in card_face_sprites():
        out[name] = c
    for kind in ("ICE_DRILL", "ICEBERG", "EXPLOSION", "EXPLOSION_2", "POLLUTION", "HOLYLIGHT"):
        color = hue(sum(map(ord, kind)), 0.6, 0.7, 1.0)
        for i in range(6):  # the frames of the effect's one animation grow and fade
            c = Canvas(64, 64)
            c.disc(32, 32, 10 + 4 * i, shade(color, 1.0 - 0.1 * i) + (230 - 30 * i,))
            out[f"Skill_{kind}_{i}"] = c
    out["Pollution_Cloud"] = effect("", (120, 170, 60))[1]
    for name, c in game_pictures().items():
        out.setdefault(name, c)
    main = 0
    while os.path.exists(os.path.join(CHARTS, f"Stage_{main}_Info.json")):
        for name, c in scenery(main):
            out[name] = c
        main += 1
    return out


def pngs():
    """Every placeholder sprite as PNG bytes: {name: bytes}."""
    return {name: c.png() for name, c in sprites().items()}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for old in os.listdir(argv[1]):  # a sprite no chart names any more goes
        if old.endswith(".png") or old == ".complete":
            os.unlink(os.path.join(argv[1], old))
    for name, data in sorted(pngs().items()):
        with open(os.path.join(argv[1], name + ".png"), "wb") as f:
            f.write(data)
    with open(os.path.join(argv[1], ".complete"), "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
