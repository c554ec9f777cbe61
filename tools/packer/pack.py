#!/usr/bin/env python3
"""Packs the sources of the asset package into one SQLite file: table assets(name, kind, bytes).

  tools/packer/pack.py SOURCE_DIR OUTPUT_FILE

SOURCE_DIR holds one folder per asset kind (GameObject, Sprite, AudioClip, AnimatorController,
SkeletonData); each file in it is one asset, named by its file name without the extension.
The output is written to a temporary file and moved into place when complete.
"""
import os
import sqlite3
import sys
import tempfile

KINDS = ("GameObject", "Sprite", "AudioClip", "AnimatorController", "SkeletonData")


def collect(source):
    assets = {}
    for kind in KINDS:
        folder = os.path.join(source, kind)
        if not os.path.isdir(folder):
            continue
        for entry in sorted(os.listdir(folder)):
            path = os.path.join(folder, entry)
            if not os.path.isfile(path) or entry.startswith("."):
                continue
            name = os.path.splitext(entry)[0]
            if (kind, name) in assets:
                raise SystemExit(f"pack.py: two {kind} assets named {name}")
            with open(path, "rb") as f:
                assets[(kind, name)] = f.read()
    return assets


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    assets = collect(source)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(output)), suffix=".part")
    os.close(fd)
    os.chmod(temp, 0o644)
    try:
        db = sqlite3.connect(temp)
        db.execute("CREATE TABLE assets(name TEXT NOT NULL, kind TEXT NOT NULL, bytes BLOB NOT NULL,"
                   " PRIMARY KEY(kind, name))")
        db.executemany("INSERT INTO assets VALUES(?, ?, ?)",
                       [(name, kind, data) for (kind, name), data in sorted(assets.items())])
        db.commit()
        db.close()
        os.replace(temp, output)
    except BaseException:
        os.unlink(temp)
        raise
    print(f"pack.py: {len(assets)} assets -> {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
