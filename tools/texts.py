#!/usr/bin/env python3
"""Adds or replaces rows of data/LanguagePack.json and keeps it sorted, one row a line.

  tools/texts.py add CODE "Korean text" "English text"
  tools/texts.py merge FILE.json      # a JSON array of {"Code", "Kor", "Eng"} rows
  tools/texts.py check                # every row has a unique integer code and both texts
"""
import json
import os
import sys
import tempfile

PACK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "LanguagePack.json")


def load():
    with open(PACK, encoding="utf-8") as f:
        return {int(r["Code"]): r for r in json.load(f)}


def save(rows):
    lines = [json.dumps({"Code": str(c), "Kor": rows[c]["Kor"], "Eng": rows[c]["Eng"]}, ensure_ascii=False)
             for c in sorted(rows)]
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(PACK))
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(lines) + "\n]\n")
    os.replace(tmp, PACK)


def main(argv):
    if len(argv) >= 2 and argv[1] == "add" and len(argv) == 5:
        rows = load()
        rows[int(argv[2])] = {"Kor": argv[3], "Eng": argv[4]}
        save(rows)
    elif len(argv) == 3 and argv[1] == "merge":
        rows = load()
        with open(argv[2], encoding="utf-8") as f:
            for r in json.load(f):
                rows[int(r["Code"])] = {"Kor": r["Kor"], "Eng": r["Eng"]}
        save(rows)
    elif len(argv) == 2 and argv[1] == "check":
        with open(PACK, encoding="utf-8") as f:
            raw = json.load(f)
        codes = [int(r["Code"]) for r in raw]
        if len(codes) != len(set(codes)):
            print("duplicate codes", file=sys.stderr)
            return 1
        if any(not r.get("Kor") or not r.get("Eng") for r in raw):
            print("a row lacks a text", file=sys.stderr)
            return 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
