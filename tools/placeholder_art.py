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
                    icon("Star", "", (255, 210, 60), "star"), person_icon()):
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
    for kind in ("ANT_SUMMON", "BLINDNESS", "BOTTOM_DUST", "BURN", "FAINT", "HEAL", "INVINCIBILITY",
                 "METEOR_EXPLOSION", "POISON", "PROTECT", "REFLECT", "SUMMON", "SUMMON_DUST", "UPGRADE"):
        out[f"Effect_{kind}_0"] = effect("", hue(sum(map(ord, kind)), 0.3, 0.7, 1.0))[1]
    out["ClickEffect_0"] = effect("", (255, 255, 255))[1]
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
