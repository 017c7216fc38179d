#!/usr/bin/env python3
"""Writes the web game's icons from the game's own art: the resting chili
(content/art/personajes/personaje_00_reposo.svg) on a patch of sky and
grass, as icon.svg and as PNG files rasterised the way the game rasterises
its sprites (tools/art/preview.py, SDL_image's SVG rasteriser).

    web/tools/make_icons.py CONTENT_DIR OUT_DIR [SIZE...]   (default sizes 192 512)

The picture fills the whole square, so that it also serves as a maskable
icon (a launcher may cut it to a circle: the chili stays inside the middle
80 %).
"""
import os
import re
import subprocess
import sys

SKY = "8fc7ea"  # the sky of the first map's backdrop
PAD = 8  # preview.py's margin, filled with the sky colour


def icon_svg(character_svg):
    m = re.match(r'\s*<svg[^>]*>(.*)</svg>\s*$', character_svg, re.S)
    if not m:
        sys.exit("make_icons: the character's SVG has no <svg> element")
    inner = m.group(1)
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="512" height="512">',
        '<rect x="0" y="0" width="100" height="100" fill="#%s"/>' % SKY,
        '<ellipse cx="50" cy="112" rx="78" ry="36" fill="#6dbb45"/>',
        '<ellipse cx="50" cy="112" rx="74" ry="32" fill="#7fcb52"/>',
        '<g transform="translate(17 15) scale(0.66)">',
        inner,
        '</g>',
        '</svg>',
    ]) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    content, out = sys.argv[1], sys.argv[2]
    sizes = [int(s) for s in sys.argv[3:]] or [192, 512]
    with open(os.path.join(content, "art", "personajes", "personaje_00_reposo.svg")) as f:
        svg = icon_svg(f.read())
    os.makedirs(out, exist_ok=True)
    svg_path = os.path.join(out, "icon.svg")
    with open(svg_path, "w") as f:
        f.write(svg)
    preview = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art", "preview.py")
    for size in sizes:
        png = os.path.join(out, "icon-%d.png" % size)
        subprocess.run([sys.executable, preview, png, "--size", str(size - 2 * PAD), "--columns", "1",
                        "--background", SKY, svg_path], check=True)


if __name__ == "__main__":
    main()
