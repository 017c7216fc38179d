"""The level's other things: the explosive tank with its armed blink, the
balloons and their pop, the candies, the grass tufts, the slingshot (three
frames, pouch, band, aiming dot), what abilities throw (the seed bomb and
the small bananas), debris and splash particles and the blast frames. The
skins are in skins.py."""
import math
import random

from svgkit import (Doc, INK, blob, circle_path, dark, fmt, light, mix, outline, pts, smooth_closed, smooth_open,
                    star_points, stroke_style)

LEAF = "#5fae3a"


# The explosive tank -------------------------------------------------------

def _clip_x(poly, left, right):
    """The polygon cut to left <= x <= right."""
    def cut(points, inside, cross):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))
    poly = cut(poly, lambda p: p[0] >= left, at(left))
    return cut(poly, lambda p: p[0] <= right, at(right)) if poly else poly


def tank(lit):
    """A squat pressure canister, 0.8 x 1 units. Armed, its lamp blinks
    between dim (lit False) and glowing (lit True)."""
    d = Doc(80, 100, 104)
    red = "#d8402f" if not lit else "#e85a3a"
    d.el("rect", x=6, y=20, width=68, height=76, rx=16, fill=d.volume(red, 0.35, 0.25, around=(40, 58, 38)),
         **stroke_style(outline(red), 3.2))
    # A yellow and dark hazard band round its middle.
    d.el("rect", x=7.5, y=48, width=65, height=18, fill="#f5c531")
    for i in range(-1, 8):
        x = 8 + i * 12
        stripe = _clip_x([(x, 48), (x + 6, 48), (x - 2, 66), (x - 8, 66)], 7.5, 72.5)
        if len(stripe) >= 3:
            d.el("polygon", points=pts(stripe), fill="#3b2418")
    d.el("path", d="M7.5 48 H72.5 M7.5 66 H72.5", fill="none", stroke=outline(red), stroke_width=2.2)
    # A flame on a white label.
    d.el("circle", cx=40, cy=82, r=8.5, fill="#fff6e0", **stroke_style(outline(red), 1.8))
    d.el("path", d="M40 75 Q47 82 43 88 Q40 90 37 88 Q33 83 38 80 Q38 84 40 84 Q42 80 40 75Z", fill="#f07a1f")
    d.gloss(22, 32, 8, 5, rotate=-30, opacity=0.5)
    # The valve and its lamp.
    d.el("rect", x=30, y=12, width=20, height=10, rx=3, fill="#8c97a0", **stroke_style(INK, 2.2))
    if lit:
        d.el("circle", cx=40, cy=8, r=9, fill=d.radial([(0, "#fff7b0", 0.95), (0.5, "#ffd23a", 0.7),
                                                       (1, "#ff9a2a", 0)]))
        for i in range(8):
            a = math.radians(i * 45)
            d.el("path", d="M%s %s L%s %s" % (fmt(40 + 8 * math.cos(a)), fmt(8 + 8 * math.sin(a)),
                                              fmt(40 + 12 * math.cos(a)), fmt(8 + 12 * math.sin(a))),
                 fill="none", **stroke_style("#ffe45a", 1.8))
        d.el("circle", cx=40, cy=8, r=5, fill="#fffbe0", **stroke_style("#c96a10", 1.6))
    else:
        d.el("circle", cx=40, cy=8, r=5, fill="#9a2a1e", **stroke_style(INK, 1.6))
    return d.svg()


# Balloons -----------------------------------------------------------------

def balloon(color, frame):
    """1 x 1.4 units: frame -1 the balloon, 0 and 1 its pop."""
    d = Doc(100, 140, 104)
    if frame == -1:
        d.el("path", d="M50 100 Q46 112 52 122 Q58 132 50 140", fill="none", **stroke_style("#f2ece0", 2.2))
        d.el("path", d="M50 6 C80 6 94 30 92 54 C90 80 68 98 50 100 C32 98 10 80 8 54 C6 30 20 6 50 6Z",
             fill=d.volume(color, 0.4, 0.25, around=(50, 50, 44)), **stroke_style(outline(color), 3.2))
        d.el("path", d="M44 106 L50 98 L56 106Z", fill=dark(color, 0.15), **stroke_style(outline(color), 2.4))
        d.gloss(32, 30, 12, 18, rotate=20, opacity=0.7)
        d.el("ellipse", cx=70, cy=70, rx=4, ry=7, fill="#ffffff", fill_opacity=0.3)
    elif frame == 0:
        # Bursting: the skin torn open with a flash.
        d.el("polygon", points=pts(star_points(50, 52, 48, 22, 9)), fill="#fff6d8", fill_opacity=0.9,
             **stroke_style(light(color, 0.2), 3))
        for i in range(6):
            a = math.radians(i * 60 + 15)
            x, y = 50 + 30 * math.cos(a), 52 + 30 * math.sin(a)
            d.el("path", d=smooth_closed([(x, y), (x + 12 * math.cos(a + 0.6), y + 12 * math.sin(a + 0.6)),
                                          (x + 18 * math.cos(a), y + 18 * math.sin(a))]),
                 fill=color, **stroke_style(outline(color), 2.2))
    else:
        # Scraps flying off.
        rnd = random.Random(3)
        for i in range(8):
            a = math.radians(i * 45 + 10)
            r = 40 + rnd.uniform(-4, 6)
            x, y = 50 + r * math.cos(a), 56 + r * math.sin(a) * 1.1
            d.el("path", d=smooth_closed([(x, y), (x + 8, y + rnd.uniform(-4, 4)), (x + 3, y + 7)]), fill=color,
                 **stroke_style(outline(color), 2))
        for i in range(4):
            a = math.radians(i * 90 + 45)
            d.el("path", d="M%s %s L%s %s" % (fmt(50 + 14 * math.cos(a)), fmt(56 + 14 * math.sin(a)),
                                              fmt(50 + 24 * math.cos(a)), fmt(56 + 24 * math.sin(a))),
                 fill="none", **stroke_style("#fff6d8", 3))
    return d.svg()


# Candies ------------------------------------------------------------------

def _sparkle(d, x, y, r):
    d.el("polygon", points=pts(star_points(x, y, r, r * 0.3, 4)), fill="#ffffff", fill_opacity=0.95)


def wrapped_candy():
    """0.8 x 0.5 units: a striped sweet in twisted paper."""
    d = Doc(80, 50, 128)
    pink, paper = "#ff5d8f", "#ffd0e0"
    for side in (-1, 1):
        x = 40 + side * 22
        d.el("path", d="M%s 25 L%s 8 Q%s 25 %s 42Z" % (fmt(x), fmt(x + side * 16), fmt(x + side * 12),
                                                        fmt(x + side * 16)),
             fill=paper, **stroke_style(outline(pink), 2.2))
        d.el("path", d="M%s 25 L%s 16 M%s 25 L%s 34" % (fmt(x + side * 3), fmt(x + side * 12), fmt(x + side * 3),
                                                        fmt(x + side * 12)), fill="none",
             stroke=dark(paper, 0.3), stroke_width=1.4)
    d.el("ellipse", cx=40, cy=25, rx=22, ry=17, fill=d.volume(pink, 0.4, 0.2), **stroke_style(outline(pink), 2.6))
    for x in (28, 40, 52):
        d.el("path", d="M%s 10 Q%s 25 %s 40" % (fmt(x - 4), fmt(x + 6), fmt(x - 2)), fill="none",
             stroke="#fff4f8", stroke_width=3.4, stroke_linecap="round", stroke_opacity=0.85)
    d.gloss(32, 16, 7, 3.5, opacity=0.8)
    _sparkle(d, 66, 8, 5)
    return d.svg()


def lollipop():
    """0.6 x 0.9 units: a swirl on a stick."""
    d = Doc(60, 90, 96)
    d.el("rect", x=27.5, y=50, width=5, height=38, rx=2.5, fill="#fff8ee", **stroke_style("#b89a80", 1.8))
    d.el("circle", cx=30, cy=29, r=26, fill="#ffe36a", **stroke_style("#c78a1a", 2.6))
    path = []
    for i in range(60):
        a = i * 0.36
        r = 1 + i * 0.4
        path.append((30 + r * math.cos(a), 29 + r * math.sin(a)))
    d.el("path", d="M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in path), fill="none",
         **stroke_style("#ff5d8f", 5.5))
    d.gloss(20, 18, 8, 4.5, opacity=0.75)
    _sparkle(d, 52, 8, 5)
    return d.svg()


# Grass --------------------------------------------------------------------

def _blade(d, x, h, lean, width, color):
    tip = (x + lean, 100 - h)
    d.el("path", d="M%s 100 Q%s %s %s %s Q%s %s %s 100Z" % (
        fmt(x - width), fmt(x - width * 0.3 + lean * 0.3), fmt(100 - h * 0.55), fmt(tip[0]), fmt(tip[1]),
        fmt(x + width * 0.5 + lean * 0.4), fmt(100 - h * 0.5), fmt(x + width)),
        fill=d.linear([(0, light(color, 0.25)), (1, dark(color, 0.2))]), **stroke_style(outline(color), 1.8))


def grass(tall):
    """A tuft with its foot at the bottom of the sprite: short 1.2 x 0.6,
    tall 1 x 1.2 with two flowers."""
    if tall:
        d = Doc(100, 120, 96)
        d.add('<g transform="translate(0 20)">')
        blades = [(20, 70, -10, 6), (34, 92, -4, 7), (48, 110, 3, 7), (60, 96, 8, 7), (74, 76, 12, 6),
                  (42, 60, -14, 5), (66, 58, 16, 5)]
    else:
        d = Doc(120, 60, 112)
        d.add('<g transform="translate(0 -40)">')
        blades = [(16, 28, -8, 6), (30, 44, -4, 7), (44, 54, 2, 7), (58, 40, 6, 6), (72, 52, 4, 7), (86, 38, 9, 6),
                  (100, 26, 12, 5), (38, 24, -12, 5), (80, 24, 14, 5)]
    for i, (x, h, lean, w) in enumerate(blades):
        _blade(d, x, h, lean, w, "#4fa83a" if i % 2 else "#63bd45")
    if tall:
        for x, y, c in ((34, 10, "#ffffff"), (62, 26, "#ffd84a")):
            for k in range(5):
                a = math.radians(k * 72)
                d.el("circle", cx=x + 5 * math.cos(a), cy=y + 5 * math.sin(a), r=4.2, fill=c,
                     **stroke_style(dark(c, 0.4), 1.2))
            d.el("circle", cx=x, cy=y, r=3.4, fill="#f08a24")
    d.add("</g>")
    return d.svg()


# The slingshot ------------------------------------------------------------

SKINS = {
    "madera": ("#9a6236", "#c98a52", "#7a3a22"),  # frame, light, grip wrap
    "metal": ("#8d99a6", "#c9d3dc", "#3a4a66"),
    "dorada": ("#d9a227", "#ffe07a", "#b0233a"),
}


def slingshot(skin):
    """1.2 x 3.6 units with its pivot at the foot; the prongs' tips stand
    3.3 up and 0.45 either side of the middle."""
    base, hi, wrap = SKINS[skin]
    d = Doc(120, 360, 64)
    line = outline(base)
    # A forked branch: the trunk, then two arms to the tips at (15, 30) and
    # (105, 30).
    d.el("path", d="M46 358 L48 214 Q46 178 22 124 L6 38 Q12 22 28 28 L44 108 Q54 146 60 158 Q66 146 76 108 "
                   "L92 28 Q108 22 114 38 L98 124 Q74 178 72 214 L74 358Z",
         fill=d.linear([(0, hi), (0.45, base), (1, dark(base, 0.3))], x1=0, y1=0, x2=1, y2=0),
         **stroke_style(line, 3.4))
    if skin == "madera":
        for y in (250, 290, 330):
            d.el("path", d="M54 %s Q60 %s 66 %s" % (fmt(y), fmt(y + 4), fmt(y)), fill="none",
                 stroke=dark(base, 0.4), stroke_width=1.6, stroke_opacity=0.7)
        d.el("path", d="M16 70 Q18 80 20 88 M104 70 Q102 80 100 88", fill="none", stroke=dark(base, 0.4),
             stroke_width=1.6)
    else:
        for x, y in ((60, 196), (20, 60), (100, 60)):
            d.el("circle", cx=x, cy=y, r=4, fill=light(base, 0.4), **stroke_style(line, 1.6))
    # The grip, wrapped.
    d.el("rect", x=43, y=260, width=34, height=72, rx=7, fill=d.volume(wrap, 0.3, 0.2), **stroke_style(INK, 2.6))
    for y in range(268, 332, 10):
        d.el("path", d="M44 %s L76 %s" % (fmt(y), fmt(y + 6)), fill="none", stroke=dark(wrap, 0.4), stroke_width=1.8)
    # Binding at the fork.
    d.el("path", d="M44 198 Q60 207 76 198 M45 209 Q60 218 75 209", fill="none", **stroke_style(wrap, 5))
    if skin == "dorada":
        d.el("polygon", points=pts([(60, 176), (67, 186), (60, 196), (53, 186)]), fill="#4ad0e8",
             **stroke_style("#1c6a80", 1.8))
    # Grooves at the tips where the bands are tied.
    for x in (17, 103):
        d.el("path", d="M%s 42 h16" % fmt(x - 8), fill="none", **stroke_style(wrap, 5))
    d.el("path", d="M13 60 L24 122", fill="none", stroke=hi, stroke_width=3, stroke_linecap="round",
         stroke_opacity=0.7)
    return d.svg()


def pouch():
    """0.8 x 0.5 units, drawn upright: the leather that cups the character."""
    d = Doc(80, 50, 96)
    c = "#8a5630"
    d.el("path", d="M4 12 Q40 -2 76 12 Q80 26 70 40 Q40 54 10 40 Q0 26 4 12Z",
         fill=d.volume(c, 0.3, 0.25), **stroke_style(outline(c), 2.8))
    d.el("path", d="M12 16 Q40 6 68 16", fill="none", stroke=light(c, 0.35), stroke_width=2, stroke_dasharray="4 4",
         stroke_linecap="round")
    d.el("path", d="M14 36 Q40 46 66 36", fill="none", stroke=dark(c, 0.4), stroke_width=1.6, stroke_opacity=0.7)
    return d.svg()


def band():
    """0.45 x 0.12 units, its pivot at the right end, stretched along x."""
    d = Doc(90, 24, 96)
    c = "#6b2a22"
    d.el("rect", x=1, y=3, width=88, height=18, rx=9, fill=d.linear([(0, light(c, 0.3)), (1, dark(c, 0.2))]),
         **stroke_style(INK, 2))
    d.el("path", d="M8 8 H82", fill="none", stroke=light(c, 0.5), stroke_width=2, stroke_linecap="round",
         stroke_opacity=0.6)
    return d.svg()


def aim_dot():
    d = Doc(22, 22, 32)
    d.el("circle", cx=11, cy=11, r=8, fill="#ffffff", fill_opacity=0.95, **stroke_style("#5a4a40", 2))
    return d.svg()


def cancel_ring():
    """3.2 x 3.2 units, centred on the slingshot's anchor: the zone where a
    release cancels the throw (a ring of radius sqrt(2), its inside faintly
    red) with a crossed badge on its rim."""
    d = Doc(320, 320, 256)
    c, r = 160, 141.42
    d.el("circle", cx=c, cy=c, r=r, fill="#e8413a", fill_opacity=0.16)
    d.el("circle", cx=c, cy=c, r=r, fill="none", stroke="#5a2a20", stroke_width=11, stroke_opacity=0.55)
    d.el("circle", cx=c, cy=c, r=r, fill="none", stroke="#ffffff", stroke_width=6, stroke_dasharray="18 12",
         stroke_opacity=0.95)
    bx, by = c + r * 0.7071, c - r * 0.7071
    d.el("circle", cx=bx, cy=by, r=30, fill=d.volume("#e8413a", 0.35, 0.2), **stroke_style(outline("#e8413a"), 4))
    d.el("path", d="M%s %s l24 24 M%s %s l-24 24" % (fmt(bx - 12), fmt(by - 12), fmt(bx + 12), fmt(by - 12)),
         fill="none", **stroke_style("#ffffff", 7))
    return d.svg()


# What abilities throw -----------------------------------------------------

def small_banana():
    """0.5 x 0.5 units: one of the bananas the banana scatters."""
    d = Doc(50, 50, 64)
    c = "#f7cf3c"
    d.el("path", d="M6 16 Q6 42 25 44 Q44 42 44 16 Q40 14 38 18 Q34 30 25 30 Q16 30 12 18 Q10 14 6 16Z",
         fill=d.volume(c, 0.3, 0.2), **stroke_style(outline(c), 2.4))
    d.el("path", d="M44 16 Q46 10 42 6 L39 8 Q41 12 39 17Z", fill="#7a4a24", **stroke_style(INK, 1.6))
    d.gloss(15, 34, 5, 3, rotate=50, opacity=0.6)
    return d.svg()


def seed_bomb():
    """0.6 x 0.6 units: the blueberry's seed, fizzing."""
    d = Doc(60, 60, 80)
    c = "#3552b0"
    d.el("circle", cx=30, cy=33, r=21, fill=d.volume(c, 0.4, 0.25), **stroke_style(outline(c), 2.6))
    d.el("polygon", points=pts(star_points(30, 14, 7, 3, 5)), fill=dark(c, 0.35), **stroke_style(outline(c), 1.6))
    d.el("path", d="M30 12 Q34 4 42 6", fill="none", **stroke_style("#7a4a24", 2.4))
    d.el("polygon", points=pts(star_points(44, 6, 6, 2.2, 6)), fill="#ffd23a", **stroke_style("#d86a12", 1.2))
    d.gloss(22, 26, 6, 3.5, opacity=0.7)
    # Two cross little eyes: it is about to go off.
    for x in (23, 37):
        d.el("ellipse", cx=x, cy=36, rx=4, ry=4.5, fill="#ffffff", **stroke_style(INK, 1.4))
        d.el("circle", cx=x + 0.6, cy=37, r=2, fill=INK)
    d.el("path", d="M18 29 L27 32 M42 29 L33 32", fill="none", **stroke_style(INK, 2.2))
    return d.svg()


# Debris and splashes ------------------------------------------------------

def splinter():
    d = Doc(40, 20, 48)
    c = "#c9874a"
    d.el("polygon", points=pts([(2, 12), (14, 5), (38, 7), (30, 13), (12, 17)]), fill=d.volume(c, 0.3, 0.2),
         **stroke_style(outline(c), 1.8))
    d.el("path", d="M10 11 L30 9", fill="none", stroke=dark(c, 0.3), stroke_width=1)
    return d.svg()


def shard(color, seed, opacity=1.0):
    d = Doc(30, 30, 40)
    rnd = random.Random(seed)
    points = [(15 + 13 * math.cos(a) * rnd.uniform(0.6, 1), 15 + 13 * math.sin(a) * rnd.uniform(0.6, 1))
              for a in (math.radians(k * 72 + rnd.uniform(-15, 15)) for k in range(5))]
    d.el("polygon", points=pts(points), fill=d.volume(color, 0.4, 0.2), fill_opacity=opacity,
         **stroke_style(outline(color), 1.8))
    d.el("path", d="M%s %s L%s %s" % (fmt(points[0][0]), fmt(points[0][1]), fmt(15), fmt(15)), fill="none",
         stroke="#ffffff", stroke_width=1.4, stroke_opacity=0.6)
    return d.svg()


def drop():
    """A water drop, nearly white: the splash tints it."""
    d = Doc(20, 28, 32)
    d.el("path", d="M10 2 Q18 14 17 19 A7 7 0 0 1 3 19 Q2 14 10 2Z", fill="#f4fbff",
         **stroke_style("#8fb8d0", 1.4))
    d.el("ellipse", cx=7.5, cy=18, rx=2, ry=3, fill="#ffffff")
    return d.svg()


def leaf_blade():
    d = Doc(30, 14, 40)
    d.el("path", d="M2 10 Q12 0 28 4 Q16 8 2 10Z", fill="#5fb443", **stroke_style("#2f6a22", 1.2))
    return d.svg()


# Blasts -------------------------------------------------------------------

def blast(frame):
    """2 x 2 units, four frames: a flash, the fireball, its cloud, the smoke
    thinning. Light colours, so that each holder's tint shows."""
    d = Doc(200, 200, 192)
    rnd = random.Random(frame + 5)
    cx = cy = 100
    if frame == 0:
        d.el("circle", cx=cx, cy=cy, r=70, fill=d.radial([(0, "#ffffff", 1), (0.5, "#fff3a0", 0.9),
                                                         (1, "#ffb040", 0)]))
        d.el("polygon", points=pts(star_points(cx, cy, 62, 26, 8, rotate=-67)), fill="#fff6c0",
             **stroke_style("#ffb43a", 3))
        d.el("circle", cx=cx, cy=cy, r=20, fill="#ffffff")
    elif frame == 1:
        d.el("path", d=smooth_closed(blob(cx, cy, 78, 12, 0.15, 9)), fill="#ff9a2e", **stroke_style("#c8501e", 4))
        d.el("path", d=smooth_closed(blob(cx, cy, 58, 10, 0.15, 4)), fill="#ffd04a")
        d.el("path", d=smooth_closed(blob(cx, cy, 32, 8, 0.15, 2)), fill="#fff6c8")
    elif frame == 2:
        for i in range(9):
            a = math.radians(i * 40 + 10)
            r = rnd.uniform(26, 36)
            d.el("circle", cx=cx + 56 * math.cos(a), cy=cy + 56 * math.sin(a), r=r, fill="#f0a050",
                 **stroke_style("#a8582a", 3.5))
        d.el("circle", cx=cx, cy=cy, r=58, fill="#ffc060")
        d.el("path", d=smooth_closed(blob(cx, cy, 34, 8, 0.2, 7)), fill="#ffe6a0")
    else:
        for i in range(10):
            a = math.radians(i * 36 + 20)
            r = rnd.uniform(20, 30)
            d.el("circle", cx=cx + 68 * math.cos(a), cy=cy + 68 * math.sin(a), r=r, fill="#d8d0c8", fill_opacity=0.6,
                 **stroke_style("#a8a098", 3, ), stroke_opacity=0.5)
        d.el("circle", cx=cx, cy=cy, r=40, fill="#e8e0d8", fill_opacity=0.35)
    return d.svg()


def sprites():
    out = [("tanque/tanque_reposo.svg", tank(False)), ("tanque/tanque_brillo.svg", tank(True))]
    for name, color in (("rojo", "#e8413a"), ("azul", "#3f8fe0")):
        out.append(("globos/globo_%s.svg" % name, balloon(color, -1)))
        for f in (0, 1):
            out.append(("globos/globo_%s_estallido_%d.svg" % (name, f), balloon(color, f)))
    out += [("coleccionables/caramelo.svg", wrapped_candy()), ("coleccionables/paleta.svg", lollipop()),
            ("pasto/pasto_corto.svg", grass(False)), ("pasto/pasto_alto.svg", grass(True))]
    for s in SKINS:
        out.append(("honda/honda_%s.svg" % s, slingshot(s)))
    out += [("honda/honda_bolsa.svg", pouch()), ("honda/honda_banda.svg", band()), ("honda/honda_punto.svg", aim_dot()),
            ("honda/honda_cancelar.svg", cancel_ring(), ("honda_cancelar", {"width": 3.2, "height": 3.2})),
            ("honda/fruta_dispersion.svg", small_banana()), ("efectos/fragmento.svg", seed_bomb())]
    out += [("particulas/astilla_madera.svg", splinter()),
            ("particulas/fragmento_piedra.svg", shard("#9aa6b0", 1)),
            ("particulas/fragmento_vidrio.svg", shard("#bff0fb", 2, 0.7)),
            ("particulas/fragmento_hielo.svg", shard("#d6f3ff", 3, 0.85)),
            ("particulas/gota_agua.svg", drop()), ("particulas/hoja_pasto.svg", leaf_blade())]
    for f in range(4):
        out.append(("efectos/explosion_%d.svg" % f, blast(f)))
    return out
