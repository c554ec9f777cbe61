#!/usr/bin/env python3
"""Reads the include lines under src/ and fails on an arrow the layering forbids.

Layers, lowest first: engine, physics, platform, backend, the game (core and the other subsystem
folders) and app. Arrows go downward only, with these rules:
  - engine includes nothing of physics, platform, backend or the game;
  - physics nothing of platform, backend or the game;
  - platform nothing of physics, backend or the game;
  - backend nothing of physics or the game (engine utilities and platform are fine);
  - nothing but app includes SDL;
  - inside the game, core is the floor: it never includes server, and it includes another subsystem's
    headers only where CORE_MAY_INCLUDE names them (the enums and interface classes its neighbours
    name), so a new arrow is a decision, not an accident.

  check_layers.py [--src DIR]       check the tree (default: src/ beside tools/); exit 1 on a forbidden arrow
  check_layers.py --self-test DIR   check the small tree DIR/src and compare what it finds with
                                    DIR/expected.txt; exit 1 when they differ
"""

import argparse
import pathlib
import re
import sys

GAME = {"core", "battle", "units", "battle_systems", "server", "lobby", "shop", "social"}

# What each layer may include besides itself; the game may use every layer below it.
MAY_USE = {
    "engine": set(),
    "physics": {"engine"},
    "platform": {"engine"},
    "backend": {"engine", "platform"},
    "game": {"engine", "physics", "platform", "backend"},
}

# The headers of other subsystems that core includes, each for the enums or interface classes its
# neighbours name. Adding one is a decision about the game's shape: say why in the commit.
CORE_MAY_INCLUDE = {
    "battle/GameManager.h",  # the game modes the lobby hands over to the battle (the hand-over)
    "battle/InGameTutorialController.h",  # whether a tutorial battle runs (the player state asks)
    "battle_systems/SynergyController.h",  # whom a synergy ability applies to (game-data lookups)
    "lobby/EquipmentController.h",  # equipment option kinds (equipment records)
    "lobby/LobbyCardController.h",  # card level effects and whom they apply to (battle bonus tables)
    "lobby/LobbyManager.h",  # the money texts the lobby redraws (the player state calls them)
    "lobby/RuneController.h",  # rune option kinds, shapes and page slots (rune records, lookups)
    "shop/BoxController.h",  # box types (reward lookups)
    "shop/Box_Base.h",  # the operations the player state calls on a stored box
    "shop/InventoryConrtoller.h",  # the new-item mark the inventory redraws (the player state calls it)
    "shop/StoreController.h",  # the package tab's reset text the day change redraws (the player state)
    "social/AttendanceController.h",  # the attendance board the day change redraws (the player state)
    "social/CloudEventController.h",  # the event attendance board the day change redraws (the player state)
    "social/QuestController.h",  # quest periods, achievement types and redraw hooks (progress records)
    "units/AI_Base.h",  # unit classes and attack types the charts name (game-data lookups)
}

FOLDERS = set(MAY_USE) | GAME | {"app"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL = re.compile(r"^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$)")


def layer_of(folder):
    if folder in GAME:
        return "game"
    return folder


def includes(path):
    """(line number, '<' or '"', name) of each include line, outside block comments."""
    in_comment = False
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        if in_comment:
            if "*/" not in line:
                continue
            line = line.split("*/", 1)[1]
            in_comment = False
        if line.lstrip().startswith("/*") and "*/" not in line:
            in_comment = True
            continue
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def target_folder(src, source, kind, name):
    """The top folder under src/ and the path there that an include reaches; (None, None) when it reaches
    no layer's folder (the standard library, a package's headers)."""
    bases = (source.parent, src) if kind == '"' else (src,)
    for base in bases:
        candidate = (base / name).resolve()
        if not candidate.exists() and base != src:
            continue
        try:
            parts = candidate.relative_to(src).parts
        except ValueError:
            return None, None
        if len(parts) < 2 or parts[0] not in FOLDERS:
            return None, None
        return parts[0], "/".join(parts)
    return None, None


def check(src):
    src = src.resolve()
    problems = []
    for source in sorted(src.rglob("*")):
        if source.suffix not in {".h", ".hpp", ".cpp", ".cc"} or not source.is_file():
            continue
        relative = source.relative_to(src)
        folder = relative.parts[0] if len(relative.parts) > 1 else ""
        layer = layer_of(folder)
        for number, kind, name in includes(source):
            where = f"src/{relative.as_posix()}:{number}"
            if kind == "<" and SDL.match(name):
                if layer != "app":
                    problems.append(f"{where}: {layer} includes SDL <{name}>; only src/app knows SDL")
                continue
            target, header = target_folder(src, source, kind, name)
            if target is None or layer == "app" or layer not in MAY_USE:
                continue
            target_layer = layer_of(target)
            if target_layer == layer:
                if folder == "core" and target != "core":
                    if target == "server":
                        problems.append(f"{where}: core includes {header}; core reaches the server only "
                                        "through ServerLink")
                    elif header not in CORE_MAY_INCLUDE:
                        problems.append(f"{where}: core includes {header}, which CORE_MAY_INCLUDE in "
                                        "tools/check_layers.py does not list")
                continue
            if target_layer not in MAY_USE[layer]:
                problems.append(f"{where}: {layer} includes {header}; {layer} may not use {target_layer}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent / "src")
    parser.add_argument("--self-test", type=pathlib.Path, metavar="DIR")
    args = parser.parse_args()
    if args.self_test:
        found = check(args.self_test / "src")
        expected = [line for line in (args.self_test / "expected.txt").read_text(encoding="utf-8").splitlines() if line]
        if found != expected:
            print("check_layers self-test: the fixture tree gave")
            print("\n".join(found) or "(nothing)")
            print("instead of")
            print("\n".join(expected))
            return 1
        print(f"check_layers self-test: the {len(expected)} forbidden arrows of the fixture tree were found")
        return 0
    problems = check(args.src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} forbidden include(s); see the rules in tools/check_layers.py")
        return 1
    print("check_layers: every include follows the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main())
