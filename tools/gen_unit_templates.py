#!/usr/bin/env python3
"""Writes the placeholder battle templates of the asset package from the default charts.

  tools/gen_unit_templates.py            # write data/assets/GameObject and data/assets/SkeletonData
  tools/gen_unit_templates.py --check    # fail when a written file differs from what would be written

One template per unit code ("Ant_{0}", "Enemy_{0}", "Boss_{0}") with its tag, layer, body collider, a
trigger for the units it meets, the child objects "Canvas" (holding the HP bar's frame and its fill
"HpProgress") and "FirePos", a skeleton and its unit class (an ant's own class where its code has one; an enemy's by how it fights,
from chart Enemy_Info; a boss's own class) with its code; an ant or boss that hits an area has it as a
trigger child (bosses also their summon, dust and arrival points and the shield of its pair), and
the meteor of ant 1301 has its template "Ant_1301_Meteor"; one castle template per castle code ("Castle_{0}"): a sprite with its fire point, ray
origin, centre, three burn marks and its two barriers; one scenery template per main stage
("Stage_{0}") with its floor. Enemy and boss codes come in pairs that share the skeleton of the even
code. The skeletons' animations carry their events at fixed times, so units attack and cast before any
real art exists.
After a change here, run tools/gen_charts.py: the package digest in chart AssetBundle follows the assets.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHARTS = os.path.join(ROOT, "data", "charts")
ASSETS = os.path.join(ROOT, "data", "assets")

# name, duration, loop, events (name, time)
UNIT_ANIMATIONS = [
    ("Idle", 1.0, True, []),
    ("Walk", 0.8, True, [("Move_Start", 0.0), ("Move_End", 0.8)]),
    ("Attack", 0.8, False, [("Attack", 0.4), ("Sound", 0.4), ("Attack_End", 0.8)]),
    ("Skill", 1.2, False, [("Skill", 0.6), ("Sound_1", 0.6), ("Skill_End", 1.2)]),
    ("Die", 0.6, False, []),
]

# kind: tag, layer, body size, trigger radius, skeleton size
KINDS = {
    "Ant": ("Ant", "ANT", [0.8, 1.0], 0.6, [0.8, 1.0]),
    "Enemy": ("Enemy", "ENEMY", [0.8, 1.0], 0.6, [0.8, 1.0]),
    "Boss": ("Boss", "ENEMY", [1.6, 2.0], 1.0, [1.6, 2.0]),
}
# The behaviour class of each kind; enemies and bosses are given theirs by their own layer.
BEHAVIOURS = {"Ant": "Ant_AI"}
# Ant codes with a class of their own ("Ant_{0}"); the others fight as plain ants.
ANT_CLASSES = set(range(0, 8)) | set(range(100, 106)) | {200, 201, 202, 300, 301} | set(range(1000, 1004)) \
    | set(range(1100, 1103)) | set(range(1200, 1203)) | {1300, 1301} | set(range(2000, 2004)) \
    | set(range(2100, 2104)) | set(range(2200, 2203)) | {2300, 2301}
# Ants that fight as plain ants and carry a marker class of their own besides.
ANT_MARKERS = {2104: "Ant_2104"}
# Further events of an ant's attack animation (name, time) besides "Attack", "Sound" and "Attack_End".
ANT_ATTACK_EVENTS = {2200: [("Point_Start", 0.2), ("Point_End", 0.6)]}
# Further events of an ant's skill animation (name, time) besides "Skill", "Sound_1" and "Skill_End".
ANT_SKILL_EVENTS = {
    2200: [("Point_Start", 0.3), ("Point_End", 0.9)],
    102: [("Skill_Finish", 0.9)],
    104: [("Skill_Finish", 0.9)],
    200: [("Skill_1", 0.9)],
    201: [("Skill", 0.3), ("Skill", 0.9)],
    301: [("Skill_1", 0.9)],
}
# Ants that hit an area: a trigger child, off until the skill arms it (child name, behaviour, radius).
ANT_AREAS = {
    102: ("Splash", "Splash", 1.2),
    104: ("Splash", "Splash", 1.2),
    301: ("Splash", "Splash", 1.2),
    1101: ("Splash", "Splash", 1.2),
    300: ("Skill", "Ant_300_Skill", 2.0),
    1202: ("Skill", "Ant_1202_Skill", 2.0),
    2300: ("Splash", "Splash", 1.2),
}
# Bosses, by the even code of their pair. Pairs whose skill hits an area carry it as a trigger child in
# front of them, off until the skill arms it.
BOSS_AREA_PAIRS = {2, 4, 8, 10, 12, 28}
BOSS_AREA = ("Splash", "Splash", 1.5)
# Further events of a pair's skill animation besides "Skill", "Sound_1" and "Skill_End".
BOSS_SKILL_EVENTS = {8: [("Skill_Finish", 0.9)], 10: [("Skill_Finish", 0.9)]}
# Pairs with a timed second skill "Skill_1" (name, duration, loop, events).
BOSS_SKILL_1 = {
    4: ("Skill_1", 1.0, False, [("Skill_1", 0.5), ("Splash_End", 0.8), ("Skill_1_End", 1.0)]),
    10: ("Skill_1", 1.0, False, [("Skill_1", 0.5), ("Skill_1_End", 1.0)]),
    16: ("Skill_1", 1.0, False, [("Skill_1", 0.5), ("Skill_1_End", 1.0)]),
    28: ("Skill_1", 1.0, False, [("Sound_1", 0.5), ("Skill_1_End", 1.0)]),
}
# Pairs that advance only between their walk animation's "Move_Start" and "Move_End".
BOSS_HOPPERS = {4, 16}
HOP_EVENTS = [("Move_Start", 0.1), ("Move_End", 0.6)]
# Nodes of a pair's template: the summon point, the dust point, where a pulled ant is brought.
BOSS_NODES = {10: ("SpawnPos", [1.2, 0, 0]), 18: ("DustPos", [0, 0, 0]), 14: ("ArrivalPos", [1.2, 0, 0])}
SHIELD_PAIRS = {16}
LASER_SPRITE = "Ant_2200_Laser"
METEOR_SPRITE = "Ant_1301_Meteor"
# Star skins "Level/Level_{0}" and weapon skins "Weapon/Weapon_{0}" an ant's custom skin is made of.
ANT_SKINS = [f"Level/Level_{star}" for star in range(4)] + ["Weapon/Weapon_0"]

# The castle: its body, its shot, and its barriers on either side (position x, body size).
CASTLE_BODY = [2.0, 3.2]
CASTLE_PROJECTILE = 2  # a ballistic ball
BARRIER_X = 1.6
BARRIER_BODY = [0.6, 2.2]
# The sizes of the castle's and barriers' art in world units (the placeholders': 100 x 150 and 60 x 110 pixels).
CASTLE_ART = [1.0, 1.5]
BARRIER_ART = [0.6, 1.1]


def rows(chart):
    with open(os.path.join(CHARTS, chart + ".json"), encoding="utf-8") as f:
        return json.load(f)["rows"]


def codes(chart):
    return [int(r["Code"]["S"]) for r in rows(chart)]


def enemy_behaviour(row):
    """An enemy's class by how it fights: melee, or by the flight of its projectile."""
    if row.get("AttackDistance", {}).get("S") != "1":
        return "Enemy_Melee"
    projectile = row.get("Projectile_Info", {}).get("S", "").split(",")[0]
    return "Enemy_Howitzer" if projectile.endswith("HOWITZER") else "Enemy_Direct"


def unit_behaviours(kind):
    """Unit class names by code, for the kinds whose class this generator chooses."""
    if kind == "Enemy":
        return {int(r["Code"]["S"]): enemy_behaviour(r) for r in rows("Enemy_Info")}
    if kind == "Boss":
        return {code: f"Boss_{code}" for code in codes("Boss_Info")}
    return {}


def skeleton(name, size, animations, extra_skins=()):
    return {
        "name": name, "size": size,
        "animations": [{"name": a, "duration": d, "loop": loop,
                        "events": [{"name": e, "time": t} for e, t in events]}
                       for a, d, loop, events in animations],
        "skins": [{"name": "default", "attachments": ["body"]},
                  {"name": "Level_0", "attachments": ["body"]},
                  {"name": "Level_1", "attachments": ["body", "mark"]}]
        + [{"name": skin, "attachments": ["body"]} for skin in extra_skins],
    }


def ant_animations(code):
    """The unit animations with the ant's own attack and skill events, in time order."""
    extra = {"Attack": ANT_ATTACK_EVENTS.get(code, []), "Skill": ANT_SKILL_EVENTS.get(code, [])}
    return [(n, d, loop, sorted(events + extra.get(n, []), key=lambda e: e[1]))
            for n, d, loop, events in UNIT_ANIMATIONS]


def boss_animations(code):
    """The unit animations with the pair's own skill events, walk phases and second skill."""
    pair = code // 2 * 2
    out = []
    for n, d, loop, events in UNIT_ANIMATIONS:
        if n == "Skill":
            events = sorted(events + BOSS_SKILL_EVENTS.get(pair, []), key=lambda e: e[1])
        if n == "Walk" and pair in BOSS_HOPPERS:
            events = HOP_EVENTS
        out.append((n, d, loop, events))
    if pair in BOSS_SKILL_1:
        out.append(BOSS_SKILL_1[pair])
    return out


def boss_children(code, height):
    pair = code // 2 * 2
    out = []
    if pair in BOSS_AREA_PAIRS:
        name, behaviour, radius = BOSS_AREA
        out.append({"name": name, "layer": "PROJECTILE", "position": [0.8, height / 2, 0], "behaviours": [
            {"type": "CircleCollider2D", "properties": {"radius": radius, "isTrigger": True}}, {"type": behaviour}]})
    if pair in BOSS_NODES:
        name, position = BOSS_NODES[pair]
        out.append({"name": name, "position": position})
    if pair in SHIELD_PAIRS:
        out.append({"name": "Shield", "active": False, "position": [0, height / 2, 0], "behaviours": [
            {"type": "SpriteRenderer", "properties": {"sprite": "Reflect_0", "sortingLayerName": "Unit",
                                                      "sortingOrder": 550}},
            {"type": "Boss_16_17_Skill"}]})
    return out


def boss_properties(code):
    return {"m_isUseEventMove": True} if code // 2 * 2 in BOSS_HOPPERS else {}


def laser(height):
    """Ant 2200's laser point and its beam, a sprite stretched from the point to the target."""
    return [{"name": "LaserPoint", "position": [0.3, height * 0.7, 0]},
            {"name": "Laser", "active": False, "behaviours": [
                {"type": "SpriteRenderer", "properties": {"sprite": LASER_SPRITE, "sortingLayerName": "Unit",
                                                          "sortingOrder": 550}}]}]


def ant_area(code, height):
    name, behaviour, radius = ANT_AREAS[code]
    return {"name": name, "layer": "PROJECTILE", "position": [0, height / 2, 0], "behaviours": [
        {"type": "CircleCollider2D", "properties": {"radius": radius, "isTrigger": True}}, {"type": behaviour}]}


def meteor():
    return {"name": "Ant_1301_Meteor", "layer": "PROJECTILE", "active": False, "behaviours": [
        {"type": "SpriteRenderer", "properties": {"sprite": METEOR_SPRITE, "sortingLayerName": "Unit",
                                                  "sortingOrder": 600}},
        {"type": "Ant_1301_Skill_Projectile"}]}


# The HP bar over a unit and over a barrier: a frame and, over it, the fill "HpProgress" that the unit
# shows part-way by its HP, tinted by side. The bar's art is HP_BAR_ART units wide; a bar of another width
# is the art stretched.
HP_BAR_ART = 0.8
HP_FILL = {"ANT": "#4CD964", "ENEMY": "#E74C3C"}


def hp_canvas(y, width, layer):
    image = {"raycastTarget": False}
    return {"name": "Canvas", "position": [0, y, 0], "scale": [round(width / HP_BAR_ART, 3), 1, 1], "children": [
        {"name": "HpFrame", "behaviours": [{"type": "Image", "properties": image | {"sprite": "HpBar_Frame"}}]},
        {"name": "HpProgress", "behaviours": [{"type": "Image", "properties": image | {
            "sprite": "HpBar_Fill", "color": HP_FILL[layer], "type": 3, "fillMethod": 0, "fillOrigin": 0}}]},
    ]}


def unit(kind, code, skeleton_name, behaviour=None):
    tag, layer, body, sense, _ = KINDS[kind]
    height = body[1]
    node = {"name": f"{kind}_{code}", "tag": tag} if tag else {"name": f"{kind}_{code}"}
    return node | {
        "layer": layer,
        "behaviours": [
            {"type": "SkeletonAnimation", "properties": {
                "skeletonDataName": skeleton_name, "initialSkinName": f"Level_{code % 2}" if kind in ("Enemy", "Boss")
                else "default", "startingAnimation": "Idle", "startingLoop": True, "sortingLayerName": "Unit"}},
            {"type": "BoxCollider2D", "properties": {"size": body, "offset": [0, height / 2]}},
            {"type": "CircleCollider2D", "properties": {"radius": sense, "offset": [0, height / 2],
                                                        "isTrigger": True}},
            {"type": "Rigidbody2D", "properties": {"bodyType": "Kinematic", "gravityScale": 0}},
        ] + ([{"type": behaviour, "properties": {"m_nCode": code, "m_nSkinNum": code % 2}
               | (boss_properties(code) if kind == "Boss" else {})}] if behaviour else []) + [
            {"type": "AI_Info", "properties": {"m_nCode": code}},
        ] + ([{"type": ant_behaviour(kind, code), "properties": {"m_nCode": code}}] if kind in BEHAVIOURS else [])
        + ([{"type": ANT_MARKERS[code]}] if kind == "Ant" and code in ANT_MARKERS else []),
        "children": [
            hp_canvas(height + 0.3, body[0], layer),
            {"name": "FirePos", "position": [0, height / 2, 0]},
        ] + ([ant_area(code, height)] if kind == "Ant" and code in ANT_AREAS else [])
        + (laser(height) if kind == "Ant" and code == 2200 else [])
        + (boss_children(code, height) if kind == "Boss" else []),
    }


def ant_behaviour(kind, code):
    return f"Ant_{code}" if kind == "Ant" and code in ANT_CLASSES else BEHAVIOURS[kind]


# Parallax layers of the scenery, far to near: name, speed (fraction of the camera's move), band centre y
# and size in world units (each placeholder sprite is one unit square). The camera pans within x -4 to 4;
# each layer's limits follow its speed, and each band is wide enough to fill the view wherever it is.
CAMERA_LIMIT_X = 4
LAYERS = [
    ("Sky", 0.9, 1.5, [30, 10]),
    ("Far", 0.6, -1.2, [34, 3.6]),
    ("Near", 0.3, -2.3, [38, 1.8]),
]
GROUND_Y = -3  # the units stand on it (the scene's markers)


def layer(main, order, name, speed, y, size):
    limit = round(CAMERA_LIMIT_X * speed, 3)
    return {"name": name, "layer": "BACKGROUND", "behaviours": [
        {"type": "BG_Child", "properties": {"Speed": speed, "Limit_LeftX": -limit, "Limit_RightX": limit}}],
        "children": [{"name": "Band", "layer": "BACKGROUND", "position": [0, y, 0], "scale": size + [1],
                      "behaviours": [{"type": "SpriteRenderer", "properties": {
                          "sprite": f"Stage_{main}_{name}", "sortingLayerName": "Background",
                          "sortingOrder": order}}]}]}


def body(size):
    # The body reaches a little below the ground line, so rays cast along the ground meet it.
    return [
        {"type": "BoxCollider2D", "properties": {"size": size, "offset": [0, size[1] / 2 - 0.2]}},
        {"type": "Rigidbody2D", "properties": {"bodyType": "Kinematic", "gravityScale": 0}},
    ]


def picture(size, sprite, art):
    """The tower's picture, centred on its body and scaled from the art's size (world units) to the body's."""
    scale = [round(size[0] / art[0], 3), round(size[1] / art[1], 3), 1]
    return {"name": "Body", "position": [0, size[1] / 2 - 0.2, 0], "scale": scale, "behaviours": [
        {"type": "SpriteRenderer", "properties": {"sprite": sprite, "sortingLayerName": "Unit"}}]}


def barrier(name, x, code):
    height = BARRIER_BODY[1]
    return {
        "name": name, "layer": "ANT", "position": [x, 0, 0],
        "behaviours": body(BARRIER_BODY) + [{"type": "Barrier_AI"}],
        "children": [picture(BARRIER_BODY, f"Barrier_{code}", BARRIER_ART),
                     hp_canvas(height, BARRIER_BODY[0], "ANT")],
    }


def castle(code):
    height = CASTLE_BODY[1]
    burns = [{"name": f"Burn_{i}", "active": False, "position": [0.5 * (i - 1), height * (0.3 + 0.2 * i), 0],
              "behaviours": [{"type": "SpriteRenderer", "properties": {"sprite": "Castle_Burn",
                                                                         "sortingLayerName": "Unit",
                                                                         "sortingOrder": 1}}]}
             for i in range(3)]
    return {
        "name": f"Castle_{code}", "layer": "ANT",
        "behaviours": body(CASTLE_BODY) + [
            {"type": "AI_Info", "properties": {"m_nCode": code}},
            {"type": "Castle_AI", "properties": {"m_nCode": code, "_nProjectileCode": CASTLE_PROJECTILE,
                                                 "_nProjectileResource": code}},
        ],
        "children": [
            picture(CASTLE_BODY, f"Castle_{code}", CASTLE_ART),
            {"name": "FirePos", "position": [0, height - 0.4, 0]},
            {"name": "RayPos", "position": [0, 0.5, 0]},
            {"name": "CenterPos", "position": [0, height / 2, 0]},
        ] + burns + [barrier("Barrier_Left", -BARRIER_X, code), barrier("Barrier_Right", BARRIER_X, code)],
    }


def stage(main):
    return {
        "name": f"Stage_{main}",
        "children": [
            # A touch that begins on the scenery drags the camera: a sensor over the whole field.
            {"name": "Backdrop", "layer": "BACKGROUND", "behaviours": [
                {"type": "BoxCollider2D", "properties": {"size": [60, 16], "isTrigger": True}}]},
            {"name": "Layers", "behaviours": [{"type": "BG_Parent"}],
             "children": [layer(main, order, *entry) for order, entry in enumerate(LAYERS)]},
            {"name": "Floor", "tag": "Floor", "layer": "BACKGROUND", "position": [0, GROUND_Y - 0.5, 0], "behaviours": [
                {"type": "BoxCollider2D", "properties": {"size": [60, 1]}}],
             "children": [
                {"name": "Ground", "layer": "BACKGROUND", "position": [0, -1, 0], "scale": [40, 3, 1], "behaviours": [
                    {"type": "SpriteRenderer", "properties": {"sprite": f"Stage_{main}_Ground",
                                                              "sortingLayerName": "Back"}}]}]},
        ],
    }


# Projectile templates on the layer "PROJECTILE": kind, trigger collider, body type, art prefix.
PROJECTILES = [
    ("Arrow", {"type": "BoxCollider2D", "properties": {"size": [0.5, 0.12], "isTrigger": True}}, "Dynamic"),
    ("Ball", {"type": "CircleCollider2D", "properties": {"radius": 0.18, "isTrigger": True}}, "Dynamic"),
    ("EnergyBall", {"type": "CircleCollider2D", "properties": {"radius": 0.22, "isTrigger": True}}, "Kinematic"),
    ("Boomerang", {"type": "CircleCollider2D", "properties": {"radius": 0.3, "isTrigger": True}}, "Kinematic"),
]


# An arrow draws a short fading streak behind it, just beneath its sprite.
ARROW_TRAIL = {"type": "TrailRenderer", "properties": {
    "time": 0.15, "startWidth": 0.06, "endWidth": 0.0, "startColor": [1, 1, 1, 0.6], "endColor": [1, 1, 1, 0],
    "sortingLayerName": "Unit", "sortingOrder": 499}}


def projectile(kind, collider, body):
    trail = [ARROW_TRAIL] if kind == "Arrow" else []
    return {"name": kind, "layer": "PROJECTILE", "behaviours": [
        {"type": "Rigidbody2D", "properties": {"bodyType": body, "gravityScale": 0}}, collider, {"type": kind}] + trail,
        "children": [{"name": "Sprite", "layer": "PROJECTILE", "behaviours": [
            {"type": "SpriteRenderer", "properties": {"sprite": f"{kind}_0", "sortingLayerName": "Unit",
                                                      "sortingOrder": 500}}]}]}


# Skill effects: kind, class, animator state, area radius; each plays its state once over its frames.
SKILLS = [
    ("ICE_DRILL", "Skill_IceDrill", "IceDrill", 0.8),
    ("ICEBERG", "Skill_IceBerg", "IceBerg", 1.2),
    ("EXPLOSION", "Skill_Explosion", "Explosion", 1.0),
    ("EXPLOSION_2", "Skill_Explosion_2", "Explosion_2", 1.4),
    ("POLLUTION", "Skill_Pollution", "Pollution", 1.5),
    ("HOLYLIGHT", "Skill_HolyLight", "HolyLight", 1.2),
]
SKILL_FRAMES = 6
SKILL_FRAME_TIME = 0.08


def skill_controller(kind, state):
    return {"name": f"Skill_{kind}", "defaultState": state, "states": [
        {"name": state, "frames": [f"Skill_{kind}_{i}" for i in range(SKILL_FRAMES)],
         "frameTime": SKILL_FRAME_TIME, "loop": False}]}


def skill(kind, cls, state, radius):
    layer = "PROJECTILE"
    root = [{"type": "SkillAccessor"}, {"type": cls},
            {"type": "SpriteRenderer", "properties": {"sprite": f"Skill_{kind}_0", "sortingLayerName": "Unit",
                                                      "sortingOrder": 600}},
            {"type": "Animator"}]
    children = []
    if kind == "POLLUTION":
        root.append({"type": "BoxCollider2D", "properties": {"size": [radius * 2, 1.2], "offset": [0, 0.6],
                                                             "isTrigger": True}})
        children.append({"name": "Cloud", "layer": layer, "behaviours": [
            {"type": "SpriteRenderer", "properties": {"sprite": "Pollution_Cloud", "sortingLayerName": "Unit",
                                                      "sortingOrder": 599}}]})
    else:
        if kind == "HOLYLIGHT":
            root.append({"type": "CircleCollider2D", "properties": {"radius": radius, "isTrigger": True}})
        children.append({"name": "Splash", "layer": layer, "behaviours": [
            {"type": "CircleCollider2D", "properties": {"radius": radius, "isTrigger": True}},
            {"type": "Splash"}]})
    return {"name": f"Skill_{kind}", "layer": layer, "behaviours": root, "children": children}


def outputs():
    files = {}

    def put(kind, name, data):
        files[os.path.join(ASSETS, kind, name + ".json")] = json.dumps(data, indent=1, ensure_ascii=False) + "\n"

    for kind, chart in (("Ant", "Ant_Info"), ("Enemy", "Enemy_Info"), ("Boss", "Boss_Info")):
        size = KINDS[kind][4]
        behaviours = unit_behaviours(kind)
        for code in codes(chart):
            shared = code // 2 * 2 if kind in ("Enemy", "Boss") else code
            skeleton_name = f"{kind}_{shared}_SkeletonData"
            put("GameObject", f"{kind}_{code}", unit(kind, code, skeleton_name, behaviours.get(code)))
            animations = ant_animations(code) if kind == "Ant" else boss_animations(code) if kind == "Boss" \
                else UNIT_ANIMATIONS
            put("SkeletonData", skeleton_name, skeleton(skeleton_name, size, animations,
                                                        ANT_SKINS if kind == "Ant" else ()))
    put("GameObject", "Ant_1301_Meteor", meteor())
    for code in codes("Castle_Info"):
        put("GameObject", f"Castle_{code}", castle(code))
    for kind, collider, body in PROJECTILES:
        put("GameObject", kind, projectile(kind, collider, body))
    for kind, cls, state, radius in SKILLS:
        put("GameObject", f"Skill_{kind}", skill(kind, cls, state, radius))
        put("AnimatorController", f"Skill_{kind}", skill_controller(kind, state))
    main = 0
    while os.path.exists(os.path.join(CHARTS, f"Stage_{main}_Info.json")):
        put("GameObject", f"Stage_{main}", stage(main))
        main += 1
    return files


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for path, text in sorted(outputs().items()):
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("gen_unit_templates.py: out of date:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
