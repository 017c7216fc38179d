"""The enemies: fruit-stealing beetles seen from the front, small, medium
and large, each with its own eyes in three looks (open, narrowed for the
idle blink, startled after a light hit) and the puff frames of their
death.

The eyes are a sprite of their own, drawn over the body on a child that
the enemy template puts 0.05 above the body's centre. Each eye sprite's
pivot is set (in assets.json) so that the eyes land on the head; EYES_AT
gives, per type, where on the body (in its 100-unit drawing) they go.
"""
import math

from svgkit import Doc, INK, dark, fmt, light, mix, outline, pts, smooth_open, star_points, stroke_style

# name, world size of the body sprite, shell colour, head colour, horn
TYPES = [
    ("pequeno", 0.8, "#27a6a0", "#1f5f66", False),
    ("mediano", 1.1, "#b0408c", "#5a2450", False),
    ("grande", 1.5, "#c0652d", "#5e3219", True),
]
HEAD = (50, 63, 31, 24)  # head ellipse in the body drawing: cx, cy, rx, ry
EYES_AT = (50, 60)       # centre of the eyes in the body drawing
EYES_W, EYES_H = 0.56, 0.26  # eye sprite size as a share of the body's size


def body(shell, head, horn):
    d = Doc(100, 100)
    sw = 3.2
    # Legs first, behind everything: three a side, feet on the sprite's
    # floor line (y 94), where the collider ends.
    for side in (-1, 1):
        for i, (x0, x1) in enumerate(((24, 12), (32, 26), (40, 38))):
            xa, xb = 50 + side * (50 - x0), 50 + side * (50 - x1)
            d.el("path", d=smooth_open([(xa, 76), ((xa + xb) / 2 + side * 3, 84 + i), (xb, 94)]), fill="none",
                 **stroke_style(INK, 4.2))
    # Antennae over the shell.
    for side in (-1, 1):
        d.el("path", d=smooth_open([(50 + side * 8, 44), (50 + side * 14, 20), (50 + side * 28, 8)]), fill="none",
             **stroke_style(INK, 3))
        d.el("circle", cx=50 + side * 28, cy=8, r=4.2, fill=light(shell, 0.2), **stroke_style(INK, 2.2))
    # The shell: two wing cases meeting down the middle.
    d.el("path", d="M50 14 C80 14 96 34 95 56 C94 72 84 80 72 80 L28 80 C16 80 6 72 5 56 C4 34 20 14 50 14Z",
         fill=d.volume(shell, 0.35, 0.25, around=(50, 48, 44)), **stroke_style(outline(shell), sw))
    d.el("path", d="M50 16 L50 46", fill="none", stroke=dark(shell, 0.45), stroke_width=2.4, stroke_linecap="round")
    for x, y, r in ((30, 36, 6.5), (70, 36, 6.5), (20, 56, 4.5), (80, 56, 4.5)):
        d.el("circle", cx=x, cy=y, r=r, fill=dark(shell, 0.35), fill_opacity=0.75)
    d.gloss(30, 26, 14, 6, rotate=-20, opacity=0.6)
    if horn:
        d.el("path", d="M42 46 C40 30 46 16 58 6 C56 18 58 30 58 46Z",
             fill=d.volume(light(head, 0.25), 0.3, 0.2), **stroke_style(INK, 2.6))
    # The head in front, with small pincers under it.
    for side in (-1, 1):
        d.el("path", d="M%s 82 Q%s 92 %s 90 Q%s 86 %s 82Z" % (
            fmt(50 + side * 6), fmt(50 + side * 12), fmt(50 + side * 3), fmt(50 + side * 2), fmt(50 + side * 6)),
            fill=light(head, 0.35), **stroke_style(INK, 2))
    cx, cy, rx, ry = HEAD
    d.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=d.volume(head, 0.25, 0.2, around=(cx, cy, rx)),
         **stroke_style(INK, sw))
    # A sly grin below where the eyes go.
    d.el("path", d="M40 76 Q50 82 60 76", fill="none", **stroke_style("#ffffff", 2.2))
    d.el("path", d="M43 77 L44 80 M57 77 L56 80", fill="none", **stroke_style("#ffffff", 1.8))
    return d.svg()


def eyes(look, head):
    """A pair of eyes, 200 x 100 units."""
    d = Doc(200, 100, 128)
    for side in (-1, 1):
        x, y = 100 + side * 46, 54
        rx, ry = 36, 40
        white = "#fff8e6"
        if look == "golpe":
            d.el("ellipse", cx=x, cy=y, rx=rx + 2, ry=ry + 3, fill=white, **stroke_style(INK, 6))
            d.el("circle", cx=x, cy=y, r=8, fill=INK)
            # Brows flung high.
            d.el("path", d="M%s 10 Q%s 0 %s 8" % (fmt(x - 30), fmt(x), fmt(x + 30)), fill="none",
                 **stroke_style(INK, 8))
            continue
        d.el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=white, **stroke_style(INK, 6))
        # Pupils turned toward the slingshot, on the left.
        px = x - 12
        d.el("circle", cx=px, cy=y + 6, r=17, fill=INK)
        d.el("circle", cx=px - 6, cy=y - 1, r=5.5, fill="#ffffff")
        # Heavy lids slanting down to the middle: mischief. Narrowed, they
        # come down to the pupils.
        drop = 34 if look == "entornados" else 12
        inner_x, outer_x = x - side * (rx + 4), x + side * (rx + 4)
        inner_y, outer_y = y - ry + drop + 14, y - ry + drop - 6
        lid = "M%s %s L%s %s L%s %s L%s %s Z" % (
            fmt(outer_x), fmt(y - ry - 8), fmt(inner_x), fmt(y - ry - 8), fmt(inner_x), fmt(inner_y),
            fmt(outer_x), fmt(outer_y))
        d.el("path", d=lid, fill=head)
        d.el("path", d="M%s %s L%s %s" % (fmt(outer_x), fmt(outer_y), fmt(inner_x), fmt(inner_y)), fill="none",
             **stroke_style(INK, 7))
    return d.svg()


def puff(frame):
    """A frame of the death puff: white, so that the enemy's own tint
    colours it."""
    d = Doc(200, 200, 160)
    grow = [0.45, 0.75, 0.95, 1.05][frame]
    fade = [1, 0.95, 0.75, 0.45][frame]
    cx = cy = 100
    rings = 8
    for i in range(rings):
        a = math.radians(i * 360 / rings + frame * 9)
        rr = 52 * grow
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        r = (30 - frame * 2) * grow + 6
        d.el("circle", cx=x, cy=y, r=r, fill="#ffffff", fill_opacity=fade, **stroke_style("#d8d0e0", 4))
    d.el("circle", cx=cx, cy=cy, r=58 * grow, fill="#ffffff", fill_opacity=fade)
    if frame < 3:
        for i in range(5):
            a = math.radians(i * 72 + 20 + frame * 25)
            rr = (70 + frame * 18) * grow
            d.el("polygon", points=pts(star_points(cx + rr * math.cos(a), cy + rr * math.sin(a), 12, 5, 4)),
                 fill="#fffbe0", fill_opacity=fade, **stroke_style("#c8b070", 2))
    return d.svg()


def pivot_y(size):
    """The eye sprite's pivotY that puts its centre on EYES_AT."""
    h = EYES_H * size
    want = (50 - EYES_AT[1]) / 100 * size  # the eyes' centre above the body's centre, world units
    return 0.5 - (want - 0.05) / h


def sprites():
    out = []
    for name, size, shell, head, horn in TYPES:
        out.append(("enemigos/enemigo_%s.svg" % name, body(shell, head, horn)))
        params = {"width": round(EYES_W * size, 4), "height": round(EYES_H * size, 4),
                  "pivotX": 0.5, "pivotY": round(pivot_y(size), 4)}
        for look in ("abiertos", "entornados", "golpe"):
            sprite = "ojos_%s_%s" % (name, look)
            out.append(("enemigos/%s.svg" % sprite, eyes(look, head), (sprite, params)))
    for f in range(4):
        out.append(("efectos/humo_%d.svg" % f, puff(f), ("humo_%d" % f, {"width": 2, "height": 2})))
    return out
