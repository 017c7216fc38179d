"""The fifteen fruit characters, four states each, and their burst sparks.

Types 0 to 4 are the ones the player starts with, each its own shape and
colour: 0 a chili (the speed boost), 1 a blueberry (drops a seed bomb),
2 a banana (scatters small bananas), 3 a spiky chestnut burr (the spin),
4 a coconut (the blast). Types 5 to 14 are the fruit that later levels
unlock.
"""
import math

import faces
from faces import GOLPE, LANZADO, REPOSO, STATES, VUELO
from svgkit import (Doc, INK, blob, circle_path, dark, fmt, light, mix, outline, pts, smooth_closed,
                    smooth_open, star_points, stroke_style)

LEAF = "#5fae3a"
STEM = "#7a4a24"
LINE = 3.2  # outline width of a 1-unit sprite


def _squash(d, state):
    """Hit: squashed against what it hit; just launched: stretched. The
    group it opens holds the body and its face."""
    if state == GOLPE:
        d.add('<g transform="translate(50 96) scale(1.1 0.86) translate(-50 -96)">')
    elif state == LANZADO:
        d.add('<g transform="translate(50 50) scale(1.07 0.94) translate(-50 -50)">')
    else:
        d.add("<g>")


def _leaf(d, x, y, length, angle, color=LEAF):
    a = math.radians(angle)
    tip = (x + length * math.cos(a), y + length * math.sin(a))
    n = (-math.sin(a) * length * 0.32, math.cos(a) * length * 0.32)
    mid = ((x + tip[0]) / 2, (y + tip[1]) / 2)
    d.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x), fmt(y), fmt(mid[0] + n[0]), fmt(mid[1] + n[1]), fmt(tip[0]), fmt(tip[1]),
        fmt(mid[0] - n[0]), fmt(mid[1] - n[1]), fmt(x), fmt(y)),
        fill=d.volume(color, 0.3, 0.15), **stroke_style(outline(color), 2.4))
    d.el("path", d="M%s %s L%s %s" % (fmt(x), fmt(y), fmt(mid[0] * 0.4 + tip[0] * 0.6), fmt(mid[1] * 0.4 + tip[1] * 0.6)),
         fill="none", stroke=dark(color, 0.35), stroke_width=1.4, stroke_linecap="round")


def _stem(d, points, width=4.5):
    d.el("path", d=smooth_open(points), fill="none", **stroke_style(INK, width + 2.4))
    d.el("path", d=smooth_open(points), fill="none", **stroke_style(STEM, width))


def _shape(d, path, color, gloss=None, around=(50, 54, 44)):
    d.skin = d.volume(color, around=around)
    d.el("path", d=path, fill=d.skin, **stroke_style(outline(color), LINE))
    if gloss:
        d.gloss(*gloss)


def _round(d, cx, cy, r, color, gloss=True):
    d.skin = d.volume(color, around=(cx, cy, r))
    d.el("circle", cx=cx, cy=cy, r=r, fill=d.skin, **stroke_style(outline(color), LINE))
    if gloss:
        d.gloss(cx - r * 0.42, cy - r * 0.48, r * 0.32, r * 0.18)


# Type 0: a plump chili, its tail flicking back like a flame.
def chili(d, state):
    c = "#e8412c"
    body = [(30, 26), (56, 19), (80, 28), (92, 50), (86, 73), (66, 88), (42, 91), (22, 85), (4, 93),
            (12, 76), (12, 54), (18, 36)]
    _shape(d, smooth_closed(body), c, (40, 34, 14, 7))
    # The cap and its curly stem.
    d.el("path", d="M24 32 Q30 16 44 18 Q56 12 64 24 Q54 22 50 30 Q42 24 36 32 Q30 28 24 32Z",
         fill=d.volume(LEAF, 0.3, 0.15), **stroke_style(outline(LEAF), 2.6))
    _stem(d, [(44, 19), (46, 9), (56, 4), (62, 8)], 4)
    return (56, 54, c, 1.0, dict(gap=13))


# Type 1: a round blueberry with its starry crown.
def blueberry(d, state):
    c = "#4c72dc"
    _round(d, 50, 54, 42, c)
    # The bloom: a dusty sheen over the skin.
    d.el("circle", cx=50, cy=54, r=38, fill=d.radial([(0, "#ffffff", 0), (0.8, "#ffffff", 0), (1, "#dfe8ff", 0.35)]))
    crown = star_points(50, 16, 11, 5, 5)
    d.el("polygon", points=pts(crown), fill=dark(c, 0.35), **stroke_style(outline(c), 2.4))
    d.el("circle", cx=50, cy=16, r=3.2, fill=dark(c, 0.6))
    _leaf(d, 58, 14, 18, -25)
    return (50, 56, c, 1.0)


# Type 2: a chubby banana, smiling from its curve.
def banana(d, state):
    c = "#f7cf3c"
    outer = "M10 34 Q8 84 50 90 Q92 84 90 34"
    d.skin = d.volume(c, 0.3, 0.2, around=(50, 62, 40))
    d.el("path", d=outer + " Q80 30 76 36 Q68 50 50 50 Q32 50 24 36 Q20 30 10 34Z",
         fill=d.skin, **stroke_style(outline(c), LINE))
    # A ridge along the skin and the brown ends.
    d.el("path", d="M17 50 Q22 84 50 85 Q78 84 83 50", fill="none", stroke=dark(c, 0.25), stroke_width=2,
         stroke_linecap="round", stroke_opacity=0.6)
    d.el("path", d="M90 34 Q93 26 88 18 L82 20 Q86 27 83 35Z", fill=STEM, **stroke_style(INK, 2.2))
    d.el("ellipse", cx=11, cy=34, rx=4, ry=3, fill=STEM, **stroke_style(INK, 2))
    d.gloss(28, 66, 9, 5, rotate=55)
    return (50, 66, c, 0.9, dict(gap=14, mouth_dy=12))


# Type 3: a chestnut burr, all spikes.
def burr(d, state):
    c = "#74b83e"
    spikes = star_points(50, 54, 48, 36, 14, rotate=-90 + 360 / 28)
    d.el("polygon", points=pts(spikes), fill=light(c, 0.15), **stroke_style(outline(c), 2.8))
    _round(d, 50, 54, 36, c)
    for i in range(14):
        a = math.radians(-90 + i * 360 / 14 + 360 / 28)
        x, y = 50 + 42 * math.cos(a), 54 + 42 * math.sin(a)
        d.el("circle", cx=x, cy=y, r=1.6, fill="#fff6c8")
    return (50, 54, c, 0.95)


# Type 4: a hairy coconut; it bursts.
def coconut(d, state):
    c = "#93603a"
    # Fibres poking out of the outline all round, then the shell over them.
    for i in range(36):
        a = math.radians(i * 10 + 3)
        x0, y0 = 50 + 38 * math.cos(a), 55 + 38 * math.sin(a)
        x1, y1 = 50 + 46 * math.cos(a + 0.1), 55 + 46 * math.sin(a + 0.1)
        d.el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), fill="none",
             **stroke_style(outline(c), 3.2))
    _round(d, 50, 55, 41, c)
    for i in range(18):
        a = math.radians(i * 20 + 12)
        x0, y0 = 50 + 30 * math.cos(a), 55 + 30 * math.sin(a)
        x1, y1 = 50 + 37 * math.cos(a + 0.08), 55 + 37 * math.sin(a + 0.08)
        d.el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), fill="none",
             stroke=light(c, 0.3), stroke_width=1.5, stroke_linecap="round", stroke_opacity=0.8)
    for x, y in ((42, 24), (58, 24), (50, 32)):
        d.el("ellipse", cx=x, cy=y, rx=3.6, ry=3, fill=dark(c, 0.6))
    return (50, 60, c, 0.95)


def tangerine(d, state):
    c = "#f7902a"
    _round(d, 50, 55, 41, c)
    for i, (x, y) in enumerate(((30, 70), (70, 74), (78, 52), (24, 50), (60, 86), (38, 86), (76, 34))):
        d.el("circle", cx=x, cy=y, r=1.4, fill=dark(c, 0.25), fill_opacity=0.6)
    _stem(d, [(50, 16), (51, 9)], 4)
    _leaf(d, 51, 12, 20, -20)
    return (50, 56, c, 1.0)


def strawberry(d, state):
    c = "#e8384f"
    body = smooth_closed([(50, 22), (76, 22), (92, 40), (84, 66), (62, 88), (50, 95), (38, 88), (16, 66), (8, 40), (24, 22)])
    _shape(d, body, c, (30, 40, 10, 6))
    import random
    rnd = random.Random(6)
    for i in range(16):
        x, y = rnd.uniform(20, 80), rnd.uniform(34, 84)
        if abs(x - 50) < 24 and 42 < y < 76:
            continue
        if (x - 50) ** 2 / 40 ** 2 + (y - 52) ** 2 / 38 ** 2 > 0.9:
            continue
        d.el("ellipse", cx=x, cy=y, rx=1.6, ry=2.4, fill="#ffe46a", **stroke_style(dark(c, 0.4), 0.8))
    crown = star_points(50, 20, 22, 9, 6, rotate=90)
    d.el("polygon", points=pts(crown), fill=d.volume(LEAF, 0.3, 0.15), **stroke_style(outline(LEAF), 2.4))
    _stem(d, [(50, 16), (52, 6)], 4)
    return (50, 52, c, 0.95)


def kiwi(d, state):
    rim, flesh, core = "#8c6a3a", "#7ec242", "#f4f1c0"
    d.el("circle", cx=50, cy=54, r=43, fill=rim, **stroke_style(outline(rim), LINE))
    d.el("circle", cx=50, cy=54, r=37, fill=d.volume(flesh, 0.3, 0.1))
    for i in range(22):
        a = math.radians(i * 360 / 22)
        x0, y0 = 50 + 18 * math.cos(a), 54 + 18 * math.sin(a)
        x1, y1 = 50 + 33 * math.cos(a), 54 + 33 * math.sin(a)
        d.el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), fill="none",
             stroke=light(flesh, 0.45), stroke_width=1.4, stroke_opacity=0.7)
        if i % 2 == 0:
            d.el("ellipse", cx=50 + 24 * math.cos(a), cy=54 + 24 * math.sin(a), rx=1.4, ry=2.6, fill="#2a2418",
                 transform="rotate(%s %s %s)" % (fmt(math.degrees(a) + 90), fmt(50 + 24 * math.cos(a)),
                                                 fmt(54 + 24 * math.sin(a))))
    d.el("ellipse", cx=50, cy=56, rx=22, ry=19, fill=core)
    d.gloss(32, 34, 10, 5)
    return (50, 55, core, 0.86, dict(gap=13, mouth_dy=11))


def peach(d, state):
    c = "#f9a77f"
    body = smooth_closed([(50, 22), (72, 16), (92, 38), (88, 70), (66, 90), (34, 90), (12, 70), (8, 38), (28, 16)])
    _shape(d, body, c, (30, 36, 11, 6))
    d.el("path", d="M50 22 Q40 50 50 90", fill="none", stroke=dark(c, 0.3), stroke_width=2, stroke_opacity=0.55,
         stroke_linecap="round")
    d.el("ellipse", cx=72, cy=64, rx=16, ry=18, fill=d.radial([(0, "#ff6f7a", 0.55), (1, "#ff6f7a", 0)]))
    _leaf(d, 52, 18, 20, -35)
    return (56, 56, c, 0.95)


def watermelon(d, state):
    c = "#4aa64a"
    _round(d, 50, 54, 42, c, gloss=False)
    for dx in (-28, -10, 10, 28):
        k = dx * 0.8
        d.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s" % (
            fmt(50 + dx * 0.45), fmt(13), fmt(50 + dx * 1.05 + 5), fmt(34), fmt(50 + dx * 1.1), fmt(54),
            fmt(50 + dx * 1.05 - 5), fmt(74), fmt(50 + k * 0.55), fmt(95)),
            fill="none", stroke=dark(c, 0.4), stroke_width=5, stroke_linecap="round")
    d.gloss(33, 33, 12, 7)
    _stem(d, [(50, 13), (53, 5)], 3.5)
    return (50, 56, c, 1.0)


def cherries(d, state):
    c = "#b51a3d"
    _stem(d, [(26, 50), (36, 22), (56, 7)], 3)
    _stem(d, [(62, 44), (62, 22), (56, 7)], 3)
    _leaf(d, 57, 8, 22, -10)
    _round(d, 28, 60, 22, dark(c, 0.12))
    _round(d, 60, 62, 33, c)
    return (60, 63, c, 0.8, dict(gap=12, mouth_dy=13))


def pear(d, state):
    c = "#c4d548"
    body = smooth_closed([(50, 14), (64, 22), (68, 40), (88, 62), (80, 88), (50, 95), (20, 88), (12, 62), (32, 40), (36, 22)])
    _shape(d, body, c, (30, 56, 8, 5))
    for x, y in ((66, 76), (40, 82), (72, 58), (28, 70)):
        d.el("circle", cx=x, cy=y, r=1.3, fill=dark(c, 0.35), fill_opacity=0.5)
    _stem(d, [(50, 16), (48, 6)], 3.5)
    _leaf(d, 49, 10, 16, -15)
    return (50, 66, c, 0.9, dict(mouth_dy=13))


def dragonfruit(d, state):
    c = "#ea4f9c"
    body = smooth_closed(blob(50, 56, 40, 12, 0.02, 12))
    _shape(d, body, c, (32, 38, 11, 6))
    for a_deg, r in ((-130, 40), (-50, 40), (-90, 41), (180, 40), (0, 40), (150, 39), (30, 39), (110, 38), (70, 38)):
        a = math.radians(a_deg)
        x, y = 50 + r * math.cos(a), 56 + r * math.sin(a)
        tip = (50 + (r + 12) * math.cos(a - 0.35), 56 + (r + 12) * math.sin(a - 0.35))
        d.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - 6 * math.sin(a)), fmt(y + 6 * math.cos(a)), fmt((x + tip[0]) / 2), fmt((y + tip[1]) / 2 - 2),
            fmt(tip[0]), fmt(tip[1]), fmt(x), fmt(y - 3), fmt(x + 6 * math.sin(a)), fmt(y - 6 * math.cos(a))),
            fill="#9ccf3a", **stroke_style("#4e7a1c", 1.8))
    return (50, 57, c, 0.95)


def _clip_to_ellipse(p, q, cx, cy, rx, ry):
    """The part of segment p-q inside the ellipse, or None."""
    (x0, y0), (x1, y1) = p, q
    dx, dy = x1 - x0, y1 - y0
    ax, ay = (x0 - cx) / rx, (y0 - cy) / ry
    bx, by = dx / rx, dy / ry
    A, B, C = bx * bx + by * by, 2 * (ax * bx + ay * by), ax * ax + ay * ay - 1
    disc = B * B - 4 * A * C
    if disc <= 0:
        return None
    t0, t1 = (-B - math.sqrt(disc)) / (2 * A), (-B + math.sqrt(disc)) / (2 * A)
    t0, t1 = max(t0, 0), min(t1, 1)
    if t1 <= t0:
        return None
    return (x0 + dx * t0, y0 + dy * t0), (x0 + dx * t1, y0 + dy * t1)


def pineapple(d, state):
    c = "#f2b33d"
    for a, l in ((-125, 24), (-55, 24), (-105, 28), (-75, 28), (-90, 32)):
        r = math.radians(a)
        x0, y0 = 50, 30
        tip = (x0 + l * math.cos(r), y0 + l * math.sin(r))
        d.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x0 - 6), fmt(y0), fmt(x0 - 4 + (tip[0] - x0) * 0.4), fmt(y0 + (tip[1] - y0) * 0.6),
            fmt(tip[0]), fmt(tip[1]), fmt(x0 + 4 + (tip[0] - x0) * 0.4), fmt(y0 + (tip[1] - y0) * 0.6),
            fmt(x0 + 6), fmt(y0)), fill=d.volume(LEAF, 0.3, 0.2), **stroke_style(outline(LEAF), 2.2))
    cx, cy, rx, ry = 50, 63, 39, 33
    d.skin = d.volume(c, around=(cx, cy, rx))
    d.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=d.skin, **stroke_style(outline(c), LINE))
    for k in range(-5, 6):
        for sign in (-1, 1):
            seg = _clip_to_ellipse((50 + k * 13 - sign * 34, 28), (50 + k * 13 + sign * 34, 98), cx, cy, rx - 2, ry - 2)
            if seg:
                (x0, y0), (x1, y1) = seg
                d.el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), fill="none",
                     stroke=dark(c, 0.35), stroke_width=1.6, stroke_opacity=0.55)
    d.gloss(32, 48, 9, 5)
    return (50, 62, c, 0.92)


def grapes(d, state):
    c = "#8a4fb8"
    _stem(d, [(50, 22), (52, 8)], 4)
    _leaf(d, 52, 12, 22, -30)
    for x, y, r in ((30, 36, 14), (50, 30, 14), (70, 36, 14), (22, 58, 14), (78, 58, 14), (34, 80, 14),
                    (66, 80, 14), (50, 88, 11)):
        _round(d, x, y, r, dark(c, 0.1))
    _round(d, 50, 60, 27, c)
    return (50, 61, c, 0.82, dict(gap=12, mouth_dy=12))


# Each drawing above draws a body (inside the group _squash opened) and
# returns where its face goes.
TYPES = [
    ("#e8412c", chili), ("#4c72dc", blueberry), ("#f7cf3c", banana), ("#74b83e", burr), ("#8f5b35", coconut),
    ("#f7902a", tangerine), ("#e8384f", strawberry), ("#7ec242", kiwi), ("#f9a77f", peach), ("#4aa64a", watermelon),
    ("#b51a3d", cherries), ("#c4d548", pear), ("#ea4f9c", dragonfruit), ("#f2b33d", pineapple), ("#8a4fb8", grapes),
]


def spark(color):
    """The burst a character leaves when it is retired: a soft sparkle of
    its own colour."""
    d = Doc(40, 40, 64)
    d.el("circle", cx=20, cy=20, r=17, fill=d.radial([(0, light(color, 0.6), 0.9), (1, color, 0)]))
    d.el("polygon", points=pts(star_points(20, 20, 17, 5, 4, rotate=-90)), fill=light(color, 0.35),
         **stroke_style(dark(color, 0.3), 1.4))
    d.el("circle", cx=20, cy=20, r=4, fill="#ffffff")
    return d.svg()


# Where a skin's accessory sits on each type, in the drawing's units (y
# down): the point at the top of the head, over the face, that a hat's brim
# rests on. The eyes come from the face itself.
HEAD = [(46, 26), (50, 20), (50, 46), (50, 18), (50, 18), (50, 18), (50, 24), (50, 15), (52, 22), (50, 16),
        (60, 32), (50, 20), (50, 20), (50, 28), (50, 20)]
# A hat is this wide on a face of scale 1.
HAT_WIDTH = 58


def _squashed(state, x, y):
    """A point of the upright drawing where the state's squash (_squash)
    puts it, and the squash's horizontal factor."""
    if state == GOLPE:
        return 50 + (x - 50) * 1.1, 96 + (y - 96) * 0.86, 1.1
    if state == LANZADO:
        return 50 + (x - 50) * 1.07, 50 + (y - 50) * 0.94, 1.07
    return x, y, 1.0


def draw_character(d, t, state):
    """Draws type t in `state` into d (a 100 x 100 drawing, one world unit)
    and returns where a skin's accessory goes on it, as manifest parameters:
    world units from the sprite's centre, y up. cabezaX, cabezaY: the top of
    the head; cabezaAncho: how wide a hat is there; ojosX, ojosY: between
    the eyes; ojosAncho: from one eye's centre to the other's."""
    color, draw = TYPES[t]
    _squash(d, state)
    # Each drawing returns where its face goes: centre, skin and scale,
    # then face() options.
    face = draw(d, state)
    kwargs = face[-1] if isinstance(face[-1], dict) else {}
    args = face[:-1] if kwargs else face
    faces.face(d, state, *args, **kwargs)
    d.add("</g>")
    if state == GOLPE:
        faces.stars_round(d, 50, 12, 26)
    cx, cy, s = args[0], args[1], args[3] if len(args) > 3 else 1.0
    gap = kwargs.get("gap", 13.0) * s
    eyes_y = cy + (1 * s if state == VUELO else 0)
    hx, hy, k = _squashed(state, *HEAD[t])
    ex, ey, _ = _squashed(state, cx, eyes_y)

    def world(v):
        return round(v / 100, 4)

    return {"cabezaX": world(hx - 50), "cabezaY": world(50 - hy), "cabezaAncho": world(HAT_WIDTH * s * k),
            "ojosX": world(ex - 50), "ojosY": world(50 - ey), "ojosAncho": world(2 * gap * k)}


def sprites():
    """(path under content/art, svg text, manifest entry) of every character
    sprite, and its burst sparks."""
    out = []
    for t, (color, draw) in enumerate(TYPES):
        for state in STATES:
            d = Doc(100, 100)
            params = {"width": 1, "height": 1}
            params.update(draw_character(d, t, state))
            name = "personaje_%02d_%s" % (t, state)
            out.append(("personajes/%s.svg" % name, d.svg(), (name, params)))
        out.append(("particulas/chispa_%02d.svg" % t, spark(color)))
    return out
