#!/usr/bin/env python3
"""Writes the game's sprites, as SVG, into content/art.

    tools/art/make_art.py [--content DIR] [--only PREFIX]

The art is drawn by program so that every sprite shares one look (soft
warm outlines, light from the upper left, the same faces); change a
drawing here and run this again. The same script always writes the same
bytes. --only writes just the files whose path under art/ starts with
PREFIX (e.g. --only personajes/).

A drawing may come with its manifest entry (world size, pivot, raster
size); those entries are written into assets.json under their names, in
place, and the rest of the manifest is left as it is.
"""
import json
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import characters  # noqa: E402
import enemies  # noqa: E402
import blocks  # noqa: E402
import props  # noqa: E402
import scenery  # noqa: E402
import interface  # noqa: E402
import effects  # noqa: E402
import skins  # noqa: E402

MODULES = [characters, enemies, blocks, props, scenery, interface, effects, skins]
PROFILES = scenery.PROFILES


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--content", default=os.path.join(here, "..", "..", "content"))
    ap.add_argument("--only", default="")
    a = ap.parse_args()
    art = os.path.join(a.content, "art")
    written = 0
    entries = {}
    for module in MODULES:
        for item in module.sprites():
            path, text = item[0], item[1]
            if not path.startswith(a.only):
                continue
            full = os.path.join(art, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            written += 1
            if len(item) > 2:
                name, params = item[2]
                entries[name] = {"source": "art/" + path, "params": params}
    print("make_art: %d files written under %s" % (written, os.path.normpath(art)))
    if entries:
        manifest = os.path.join(a.content, "assets.json")
        with open(manifest, encoding="utf-8") as f:
            assets = json.load(f)
        assets["sprites"].update(entries)
        for name, profile in PROFILES.items():
            assets["profiles"][name] = profile
        with open(manifest, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps(assets, indent=1) + "\n")
        print("make_art: %d sprite entries written into %s" % (len(entries), os.path.normpath(manifest)))


if __name__ == "__main__":
    main()
