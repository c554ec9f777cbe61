#!/usr/bin/env python3
"""Writes the placeholder battle templates of the asset package from the default charts.

  tools/gen_unit_templates.py            # write data/assets/GameObject and data/assets/SkeletonData
  tools/gen_unit_templates.py --check    # fail when a written file differs from what would be written

One template per unit code ("Ant_{0}", "Enemy_{0}", "Boss_{0}") with its tag, layer, body collider, a
trigger for the units it meets, the child objects "Canvas" (holding "HpProgress") and "FirePos", a
skeleton and, for ants, their behaviour; one castle template per castle code ("Castle_{0}"): a sprite
with its fire point, ray origin, centre, three burn marks and its two barriers; one scenery template
per main stage ("Stage_{0}") with its floor. Enemy and boss codes come in pairs that share the
skeleton of the even code. The skeletons' animations carry their events at fixed times, so units
attack and cast before any real art exists.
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
# Star skins "Level/Level_{0}" and weapon skins "Weapon/Weapon_{0}" an ant's custom skin is made of.
ANT_SKINS = [f"Level/Level_{star}" for star in range(4)] + ["Weapon/Weapon_0"]

# The castle: its body, its shot, and its barriers on either side (position x, body size).
CASTLE_BODY = [2.0, 3.2]
CASTLE_PROJECTILE = 2  # a ballistic ball
BARRIER_X = 1.6
BARRIER_BODY = [0.6, 2.2]


def codes(chart):
    with open(os.path.join(CHARTS, chart + ".json"), encoding="utf-8") as f:
        return [int(r["Code"]["S"]) for r in json.load(f)["rows"]]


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


def unit(kind, code, skeleton_name):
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
            {"type": "AI_Info", "properties": {"m_nCode": code}},
        ] + ([{"type": BEHAVIOURS[kind], "properties": {"m_nCode": code}}] if kind in BEHAVIOURS else []),
        "children": [
            {"name": "Canvas", "position": [0, height + 0.3, 0], "children": [{"name": "HpProgress"}]},
            {"name": "FirePos", "position": [0, height / 2, 0]},
        ],
    }


def body(size, sprite):
    # The body reaches a little below the ground line, so rays cast along the ground meet it.
    return [
        {"type": "SpriteRenderer", "properties": {"sprite": sprite, "sortingLayerName": "Unit"}},
        {"type": "BoxCollider2D", "properties": {"size": size, "offset": [0, size[1] / 2 - 0.2]}},
        {"type": "Rigidbody2D", "properties": {"bodyType": "Kinematic", "gravityScale": 0}},
    ]


def barrier(name, x, code):
    height = BARRIER_BODY[1]
    return {
        "name": name, "layer": "ANT", "position": [x, 0, 0],
        "behaviours": body(BARRIER_BODY, f"Barrier_{code}") + [{"type": "Barrier_AI"}],
        "children": [{"name": "Canvas", "position": [0, height, 0], "children": [{"name": "HpProgress"}]}],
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
        "behaviours": body(CASTLE_BODY, f"Castle_{code}") + [
            {"type": "AI_Info", "properties": {"m_nCode": code}},
            {"type": "Castle_AI", "properties": {"m_nCode": code, "_nProjectileCode": CASTLE_PROJECTILE,
                                                 "_nProjectileResource": code}},
        ],
        "children": [
            {"name": "FirePos", "position": [0, height - 0.4, 0]},
            {"name": "RayPos", "position": [0, 0.5, 0]},
            {"name": "CenterPos", "position": [0, height / 2, 0]},
        ] + burns + [barrier("Barrier_Left", -BARRIER_X, code), barrier("Barrier_Right", BARRIER_X, code)],
    }


def stage(main):
    return {
        "name": f"Stage_{main}",
        "children": [
            # The scenery spans the field the battle camera shows; the ground art sits on the floor's collider.
            {"name": "Background", "layer": "BACKGROUND", "position": [0, 3.5, 0], "scale": [26, 13, 1],
             "behaviours": [
                {"type": "SpriteRenderer", "properties": {"sprite": f"Stage_{main}_Background",
                                                          "sortingLayerName": "Background"}}]},
            {"name": "Floor", "tag": "Floor", "layer": "BACKGROUND", "position": [0, -0.5, 0], "behaviours": [
                {"type": "BoxCollider2D", "properties": {"size": [40, 1]}}],
             "children": [
                {"name": "Ground", "layer": "BACKGROUND", "scale": [26, 1, 1], "behaviours": [
                    {"type": "SpriteRenderer", "properties": {"sprite": f"Stage_{main}_Ground",
                                                              "sortingLayerName": "Back"}}]}]},
        ],
    }


def outputs():
    files = {}

    def put(kind, name, data):
        files[os.path.join(ASSETS, kind, name + ".json")] = json.dumps(data, indent=1, ensure_ascii=False) + "\n"

    for kind, chart in (("Ant", "Ant_Info"), ("Enemy", "Enemy_Info"), ("Boss", "Boss_Info")):
        size = KINDS[kind][4]
        for code in codes(chart):
            shared = code // 2 * 2 if kind in ("Enemy", "Boss") else code
            skeleton_name = f"{kind}_{shared}_SkeletonData"
            put("GameObject", f"{kind}_{code}", unit(kind, code, skeleton_name))
            put("SkeletonData", skeleton_name, skeleton(skeleton_name, size, UNIT_ANIMATIONS,
                                                        ANT_SKINS if kind == "Ant" else ()))
    for code in codes("Castle_Info"):
        put("GameObject", f"Castle_{code}", castle(code))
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
