#!/usr/bin/env python3
"""Packs the sources of the asset package into one SQLite file: table assets(name, kind, bytes).

  tools/packer/pack.py SOURCE_DIR OUTPUT_FILE
  tools/packer/pack.py --digest SOURCE_DIR     # print the content digest only

SOURCE_DIR holds one folder per asset kind (GameObject, Sprite, AudioClip, AnimatorController,
SkeletonData); each file in it is one asset, named by its file name without the extension. The
placeholder sprites of tools/placeholder_art.py fill in every sprite name that has no file of its own, and
the placeholder sounds of tools/placeholder_sound.py every clip name without one.
The output is written to a temporary file and moved into place when complete.

The package's content digest (column "Digest" of chart AssetBundle, written by tools/gen_charts.py) is
computed from the assets, not from the file's bytes, which depend on the SQLite library that wrote them:
SHA-256 over the rows in (kind, name) order (byte order of their UTF-8), each row as the 8-byte big-endian
length and bytes of its kind, the same of its name, then the SHA-256 of its bytes. The game computes the
same from the file it reads (AssetBundleManager::PackageDigest).
"""
import hashlib
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import placeholder_art  # noqa: E402
import placeholder_sound  # noqa: E402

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
    for name, data in placeholder_art.pngs().items():
        assets.setdefault(("Sprite", name), data)
    for name, data in placeholder_sound.wavs().items():
        assets.setdefault(("AudioClip", name), data)
    return assets


def _field(data):
    return len(data).to_bytes(8, "big") + data


def content_digest(assets):
    """The content digest of {(kind, name): bytes}, as lowercase hex."""
    rows = sorted((kind.encode("utf-8"), name.encode("utf-8"), data) for (kind, name), data in assets.items())
    outer = hashlib.sha256()
    for kind, name, data in rows:
        outer.update(_field(kind) + _field(name) + hashlib.sha256(data).digest())
    return outer.hexdigest()


def write(assets, output):
    """Writes the package file of {(kind, name): bytes}; the file appears whole or not at all."""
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


def file_size(assets):
    """The size in bytes of the package file of {(kind, name): bytes}, as write() makes it."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "package")
        write(assets, path)
        return os.path.getsize(path)


def main(argv):
    if len(argv) == 3 and argv[1] == "--digest":
        print(content_digest(collect(argv[2])))
        return 0
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    assets = collect(source)
    write(assets, output)
    print(f"pack.py: {len(assets)} assets -> {output}, digest {content_digest(assets)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
