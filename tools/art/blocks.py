"""The building blocks, each intact and damaged, in four materials (wood,
stone, glass and ice): planks 1.5, 3 and 4.5 units long and 0.4 thick
(stood on end they are the columns), cubes of 1 and 0.5, right-angled
wedges of 1 x 1 (the block template's polygon: the right angle at the lower
right) and balls of 1 across; then the fixings a locked block shows (steel
clamps, brackets and straps, one drawing a shape) and the chain that a
locked block hanging in the air is held by.

A sprite is drawn at 100 units to a world unit, so lines keep one weight
across sizes."""
import math
import random

from svgkit import Doc, INK, blob, dark, fmt, light, outline, pts, smooth_closed, stroke_style

WOOD = "#d4914d"
STONE = "#9aa6b0"
GLASS = "#a8e4f4"
ICE = "#bfe9fb"
STEEL = "#7d8a96"


def _crack(d, rnd, x, y, angle, length, color, width, branches=2):
    """A zigzag crack from (x, y); it forks once or twice."""
    points = [(x, y)]
    a = math.radians(angle)
    step = length / 5
    for _ in range(5):
        a += rnd.uniform(-0.6, 0.6)
        x, y = x + step * math.cos(a), y + step * math.sin(a)
        points.append((x, y))
    # Drawn bold: the sprite shows some 25 pixels to a unit on a phone.
    d.el("polyline", points=pts(points), fill="none", **stroke_style(color, width * 1.6))
    if branches:
        k = rnd.randint(1, 3)
        bx, by = points[k]
        _crack(d, rnd, bx, by, math.degrees(a) + rnd.choice((-50, 50)), length * 0.45, color, width * 0.7, branches - 1)


def _plank_cracks(d, rnd, spots, length, color):
    """Cracks into a plank from its top edge (angles down) or its bottom
    edge (angles up), one a spot: (x, angle)."""
    for x, a in spots:
        _crack(d, rnd, x, 3 if a > 0 else 37, a, length, color, 2.3, 1)


def _rounded_rect(x, y, w, h, r):
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %sZ" % tuple(
        fmt(v) for v in (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
                         x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))


def _chipped_rect(x, y, w, h, r, rnd, bites):
    """A rectangle with bites taken out of its top and bottom edges."""
    top = [(x + r, y)]
    for bx in sorted(rnd.uniform(x + w * 0.15, x + w * 0.85) for _ in range(bites)):
        depth = h * rnd.uniform(0.18, 0.32)
        width = min(w * 0.06, h * 1.2) * rnd.uniform(0.7, 1.3)
        top += [(bx - width, y), (bx - width * 0.3, y + depth), (bx + width * 0.2, y + depth * 0.6), (bx + width, y)]
    top.append((x + w - r, y))
    d = "M" + " L".join("%s %s" % (fmt(px), fmt(py)) for px, py in top)
    d += " Q%s %s %s %s V%s Q%s %s %s %s" % (fmt(x + w), fmt(y), fmt(x + w), fmt(y + r), fmt(y + h - r), fmt(x + w),
                                            fmt(y + h), fmt(x + w - r), fmt(y + h))
    bx = x + w * rnd.uniform(0.3, 0.7)
    width = min(w * 0.05, h) * 0.9
    d += " L%s %s L%s %s L%s %s" % (fmt(bx + width), fmt(y + h), fmt(bx), fmt(y + h - h * 0.22), fmt(bx - width),
                                    fmt(y + h))
    d += " L%s %s Q%s %s %s %s V%s Q%s %s %s %sZ" % (fmt(x + r), fmt(y + h), fmt(x), fmt(y + h), fmt(x),
                                                   fmt(y + h - r), fmt(y + r), fmt(x), fmt(y), fmt(x + r), fmt(y))
    return d


def _plank_fill(d, base):
    return d.linear([(0, light(base, 0.3)), (0.45, base), (1, dark(base, 0.22))])


def _speckles(d, rnd, x0, y0, x1, y1, n, color, r=1.6, inside=None):
    placed = 0
    while placed < n:
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        rr = rnd.uniform(r * 0.6, r * 1.3)
        if inside and not inside(x, y):
            continue
        d.el("circle", cx=x, cy=y, r=rr, fill=color, fill_opacity=0.5)
        placed += 1


# Planks --------------------------------------------------------------------
# One drawing a material, its details spread along the length; the 3-unit
# plank keeps the places it has always had.

def _plank_doc(length):
    return Doc(100 * length, 40, int(round(256 * length / 3)))


def wood_plank(damaged, length=3):
    w = 100 * length
    d = _plank_doc(length)
    rnd = random.Random(11 if length == 3 else int(11 + 10 * length))
    bites = max(1, int(round(2 * length / 3)))
    shape = _chipped_rect(2, 2, w - 4, 36, 6, rnd, bites) if damaged else _rounded_rect(2, 2, w - 4, 36, 6)
    d.el("path", d=shape, fill=_plank_fill(d, WOOD), **stroke_style(outline(WOOD), 3.4))
    for y, amp in ((12, 1.6), (20, 2.2), (28, 1.4)):
        d.el("path", d="M16 %s Q%s %s %s %s T%s %s" % (fmt(y), fmt(w * 80 / 300), fmt(y - amp), fmt(w / 2),
                                                       fmt(y + amp), fmt(w - 16), fmt(y)),
             fill="none", stroke=dark(WOOD, 0.3), stroke_width=1.5, stroke_opacity=0.55, stroke_linecap="round")
    d.el("ellipse", cx=w * 0.7, cy=20, rx=7, ry=4, fill="none", stroke=dark(WOOD, 0.35), stroke_width=1.6)
    for x in (12, w - 12):
        d.el("circle", cx=x, cy=20, r=3, fill=dark(WOOD, 0.5))
        d.el("circle", cx=x - 0.8, cy=19.2, r=1, fill=light(WOOD, 0.6))
    if damaged:
        _plank_cracks(d, rnd, [(w * f, a) for f, a in ((95 / 300, 80), (0.6, -95), (250 / 300, 100))], 26,
                      dark(WOOD, 0.65))
    return d.svg()


def stone_plank(damaged, length=3):
    w = 100 * length
    d = _plank_doc(length)
    rnd = random.Random(21 if length == 3 else int(21 + 10 * length))
    shape = _chipped_rect(2, 2, w - 4, 36, 9, rnd, int(round(length))) if damaged else _rounded_rect(2, 2, w - 4, 36, 9)
    d.el("path", d=shape, fill=_plank_fill(d, STONE), **stroke_style(outline(STONE), 3.4))
    d.el("path", d="M12 8 H%s" % fmt(w - 12), fill="none", stroke=light(STONE, 0.6), stroke_width=2.4,
         stroke_linecap="round", stroke_opacity=0.8)
    # A joint every unit, as if laid from slabs.
    for i in range(1, int(math.ceil(length))):
        x = 100 * i if length == 3 else w * i / math.ceil(length)
        d.el("path", d="M%s 4 L%s 36" % (fmt(x), fmt(x + 3)), fill="none", stroke=dark(STONE, 0.4), stroke_width=1.6,
             stroke_opacity=0.6)
    _speckles(d, rnd, 14, 12, w - 14, 32, int(round(26 * length / 3)), dark(STONE, 0.45))
    if damaged:
        _plank_cracks(d, rnd, [(w * f, a) for f, a in ((0.2, 75), (0.5, -100), (235 / 300, 80))], 28,
                      dark(STONE, 0.7))
    return d.svg()


def glass_plank(damaged, length=3):
    w = 100 * length
    d = _plank_doc(length)
    rnd = random.Random(31 if length == 3 else int(31 + 10 * length))
    shape = _chipped_rect(2, 2, w - 4, 36, 5, rnd, 2) if damaged else _rounded_rect(2, 2, w - 4, 36, 5)
    d.el("path", d=shape, fill=d.linear([(0, "#e8fbff", 0.75), (0.5, GLASS, 0.55), (1, dark(GLASS, 0.15), 0.7)]),
         **stroke_style(dark(GLASS, 0.5), 3))
    d.el("path", d="M10 9 H%s" % fmt(w - 10), fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
         stroke_opacity=0.85)
    for x in (40, 58, 170, 184) if length == 3 else [w * f for f in (0.13, 0.19, 0.57, 0.61)]:
        d.el("path", d="M%s 34 L%s 6" % (fmt(x), fmt(x + 14)), fill="none", stroke="#ffffff", stroke_width=4,
             stroke_linecap="round", stroke_opacity=0.55)
    if damaged:
        for x, y in ((110, 20), (230, 22)) if length == 3 else ((w * 0.37, 20), (w * 0.77, 22)):
            for a in (10, 80, 150, 210, 280, 330):
                _crack(d, rnd, x, y, a, 16, "#ffffff", 1.8, 0)
            d.el("circle", cx=x, cy=y, r=3, fill="#ffffff")
    return d.svg()


# Cubes ---------------------------------------------------------------------

def wood_cube(damaged, size=1):
    """A crate: a frame round a panel of boards, braced corner to corner."""
    k = size
    d = Doc(100 * k, 100 * k)
    rnd = random.Random(12 if size == 1 else 13)
    line = 3.4 if size == 1 else 2.8
    shape = (_chipped_rect(3, 3, 100 * k - 6, 100 * k - 6, 8 * k, rnd, 1) if damaged
             else _rounded_rect(3, 3, 100 * k - 6, 100 * k - 6, 8 * k))
    d.el("path", d=shape, fill=d.volume(WOOD, 0.3, 0.2), **stroke_style(outline(WOOD), line))
    inner = dark(WOOD, 0.12)
    a, b = 16 * k, 84 * k
    d.el("rect", x=a, y=a, width=b - a, height=b - a, rx=3 * k, fill=inner, **stroke_style(outline(WOOD), 2.4 * k))
    for y in ((33, 50, 67) if size == 1 else (50,)):
        d.el("path", d="M%s %s H%s" % (fmt(a + 1), fmt(y * k), fmt(b - 1)), fill="none", stroke=dark(WOOD, 0.4),
             stroke_width=1.4, stroke_opacity=0.7)
    brace = "M%s %s L%s %s" % (fmt(20 * k), fmt(80 * k), fmt(80 * k), fmt(20 * k))
    d.el("path", d=brace, fill="none", **stroke_style(outline(WOOD), 12 * k))
    d.el("path", d=brace, fill="none", **stroke_style(light(WOOD, 0.15), 8 * k))
    for x, y in ((10, 10), (90, 10), (10, 90), (90, 90)):
        d.el("circle", cx=x * k, cy=y * k, r=3 if size == 1 else 2.2, fill=dark(WOOD, 0.5))
    if damaged:
        _crack(d, rnd, 60 * k, 4, 95, 46 * k, dark(WOOD, 0.7), 2.6 if size == 1 else 2)
        if size == 1:
            _crack(d, rnd, 4, 40, 10, 30, dark(WOOD, 0.7), 2.2, 1)
    return d.svg()


def ice_cube(damaged, size=1):
    k = size
    d = Doc(100 * k, 100 * k)
    rnd = random.Random(41 if size == 1 else 42)
    shape = (_chipped_rect(4, 4, 100 * k - 8, 100 * k - 8, 12 * k, rnd, 1) if damaged
             else _rounded_rect(4, 4, 100 * k - 8, 100 * k - 8, 12 * k))
    d.el("path", d=shape, fill=d.linear([(0, "#f0fcff", 0.92), (1, dark(ICE, 0.12), 0.85)], x1=0, y1=0, x2=1, y2=1),
         **stroke_style(dark(ICE, 0.45), 3.2 if size == 1 else 2.6))
    # Facets catching the light.
    d.el("polygon", points=pts([(x * k, y * k) for x, y in ((12, 12), (60, 12), (40, 34), (12, 40))]), fill="#ffffff",
         fill_opacity=0.55)
    d.el("polygon", points=pts([(x * k, y * k) for x, y in ((88, 60), (88, 88), (60, 88))]), fill=dark(ICE, 0.2),
         fill_opacity=0.35)
    d.el("path", d="M%s %s L%s %s L%s %s" % tuple(fmt(v * k) for v in (70, 16, 84, 16, 84, 30)), fill="none",
         stroke="#ffffff", stroke_width=3.5 if size == 1 else 2.6, stroke_linecap="round", stroke_opacity=0.9)
    for x, y in ((66, 48), (30, 66), (52, 78)) if size == 1 else ((60, 55),):
        d.el("circle", cx=x * k, cy=y * k, r=2.2, fill="#ffffff", fill_opacity=0.8)
    if damaged:
        _crack(d, rnd, 30 * k, 5, 80, 50 * k, dark(ICE, 0.55), 2.2 if size == 1 else 1.8)
        if size == 1:
            _crack(d, rnd, 95, 70, 190, 36, dark(ICE, 0.55), 2, 1)
    return d.svg()


def stone_cube(damaged, size=1):
    """A cut block: bevelled, with chisel marks and a darker lower edge."""
    k = size
    d = Doc(100 * k, 100 * k)
    rnd = random.Random(23 if size == 1 else 24)
    s = 100 * k
    shape = _chipped_rect(3, 3, s - 6, s - 6, 10 * k, rnd, 1) if damaged else _rounded_rect(3, 3, s - 6, s - 6, 10 * k)
    d.el("path", d=shape, fill=d.volume(STONE, 0.35, 0.25), **stroke_style(outline(STONE), 3.4 if size == 1 else 2.8))
    # The bevel: a lit top and left edge, a shaded bottom and right.
    m = 12 * k
    d.el("path", d="M%s %s H%s M%s %s V%s" % (fmt(m), fmt(m), fmt(s - m), fmt(m), fmt(m), fmt(s - m)), fill="none",
         stroke=light(STONE, 0.6), stroke_width=2.6, stroke_linecap="round", stroke_opacity=0.85)
    d.el("path", d="M%s %s H%s V%s" % (fmt(m), fmt(s - m), fmt(s - m), fmt(m)), fill="none", stroke=dark(STONE, 0.35),
         stroke_width=2.2, stroke_linecap="round", stroke_opacity=0.7)
    for x0, y0, x1, y1 in ((24, 30, 40, 36), (56, 60, 74, 56), (30, 70, 42, 76)) if size == 1 else ((28, 34, 48, 40),):
        d.el("path", d="M%s %s L%s %s" % tuple(fmt(v * k) for v in (x0, y0, x1, y1)), fill="none",
             stroke=dark(STONE, 0.4), stroke_width=1.6, stroke_linecap="round", stroke_opacity=0.6)
    _speckles(d, rnd, 16 * k, 16 * k, s - 16 * k, s - 16 * k, 14 if size == 1 else 5, dark(STONE, 0.45), 1.3)
    if damaged:
        _crack(d, rnd, 55 * k, 4, 100, 48 * k, dark(STONE, 0.75), 2.6 if size == 1 else 2)
        if size == 1:
            _crack(d, rnd, 96, 62, 185, 32, dark(STONE, 0.75), 2.2, 1)
    return d.svg()


# Wedges --------------------------------------------------------------------
# The right angle at the lower right, the long side rising from the lower
# left to the upper right, inset so that the outline stays on the collider.

def _wedge(inset=3.0):
    s = inset * (1 + math.sqrt(2))
    return [(s, 100 - inset), (100 - inset, 100 - inset), (100 - inset, s)]


def _in_wedge(x, y, margin=8):
    return x <= 100 - margin and y <= 100 - margin and x + y >= 100 + margin * 1.5


def _wedge_chipped(rnd):
    """The wedge with a bite out of its long side."""
    a, b, c = _wedge()
    t = rnd.uniform(0.35, 0.6)
    mx, my = a[0] + (c[0] - a[0]) * t, a[1] + (c[1] - a[1]) * t
    half = 9
    p = (mx - half * 0.707, my + half * 0.707)
    q = (mx + half * 0.707, my - half * 0.707)
    bite = (mx + 8, my + 8)
    return [a, b, c, q, bite, p]


def wedge(material, damaged):
    d = Doc(100, 100)
    rnd = random.Random({"wood": 51, "ice": 52, "stone": 53}[material])
    shape = _wedge_chipped(rnd) if damaged else _wedge()
    base = {"wood": WOOD, "ice": ICE, "stone": STONE}[material]
    if material == "ice":
        fill = d.linear([(0, "#f0fcff", 0.92), (1, dark(ICE, 0.12), 0.85)], x1=0, y1=0, x2=1, y2=1)
        edge = dark(ICE, 0.45)
    else:
        fill = d.volume(base, 0.32, 0.22)
        edge = outline(base)
    d.el("polygon", points=pts(shape), fill=fill, **stroke_style(edge, 3.4))
    if material == "wood":
        # Boards laid along the slope, nailed at the square corner.
        for c in (128, 152, 176):
            d.el("path", d="M%s %s L%s %s" % (fmt(c - 92), fmt(92), fmt(92), fmt(c - 92)), fill="none",
                 stroke=dark(WOOD, 0.35), stroke_width=1.6, stroke_opacity=0.65, stroke_linecap="round")
        for x, y in ((88, 88), (88, 40), (40, 88)):
            d.el("circle", cx=x, cy=y, r=3, fill=dark(WOOD, 0.5))
    elif material == "ice":
        d.el("polygon", points=pts([(40, 72), (82, 30), (82, 50), (56, 76)]), fill="#ffffff", fill_opacity=0.5)
        d.el("path", d="M86 62 L86 86 L62 86", fill="none", stroke=dark(ICE, 0.2), stroke_width=3,
             stroke_linecap="round", stroke_opacity=0.45)
        for x, y in ((74, 66), (86, 24)):
            d.el("circle", cx=x, cy=y, r=2.2, fill="#ffffff", fill_opacity=0.85)
    else:
        d.el("path", d="M20 90 L90 20", fill="none", stroke=light(STONE, 0.6), stroke_width=2.4,
             stroke_linecap="round", stroke_opacity=0.8)
        _speckles(d, rnd, 20, 20, 92, 92, 12, dark(STONE, 0.45), 1.3, inside=_in_wedge)
    if damaged:
        color = {"wood": dark(WOOD, 0.7), "ice": dark(ICE, 0.55), "stone": dark(STONE, 0.75)}[material]
        _crack(d, rnd, 95, 55, 190, 36, color, 2.3, 1)
        _crack(d, rnd, 60, 95, 290, 30, color, 2, 1)
    return d.svg()


# Balls ---------------------------------------------------------------------

def stone_ball(damaged):
    d = Doc(100, 100)
    rnd = random.Random(22)
    outline_points = blob(50, 50, 46, 18, 0.025, 5)
    d.el("path", d=smooth_closed(outline_points), fill=d.volume(STONE, 0.4, 0.3, around=(50, 50, 46)),
         **stroke_style(outline(STONE), 3.4))
    for x, y, r in ((34, 60, 7), (64, 34, 5), (66, 70, 4.5), (44, 28, 3.5)):
        d.el("circle", cx=x, cy=y, r=r, fill=dark(STONE, 0.25), **stroke_style(dark(STONE, 0.45), 1.4))
        d.el("path", d="M%s %s A%s %s 0 0 1 %s %s" % (fmt(x - r * 0.7), fmt(y - r * 0.3), fmt(r), fmt(r),
                                                      fmt(x + r * 0.7), fmt(y - r * 0.3)),
             fill="none", stroke=light(STONE, 0.5), stroke_width=1.2)
    _speckles(d, rnd, 18, 18, 82, 82, 16, dark(STONE, 0.45), 1.2)
    d.gloss(34, 30, 13, 7, opacity=0.45)
    if damaged:
        _crack(d, rnd, 52, 5, 92, 42, dark(STONE, 0.75), 2.6)
        _crack(d, rnd, 94, 56, 175, 30, dark(STONE, 0.75), 2.2, 1)
    return d.svg()


def wood_ball(damaged):
    """The end of a log: bark round the rim, growth rings, a heart."""
    d = Doc(100, 100)
    rnd = random.Random(54)
    bark = dark(WOOD, 0.45)
    d.el("path", d=smooth_closed(blob(50, 50, 46, 20, 0.03, 7)), fill=bark, **stroke_style(outline(WOOD), 3.4))
    d.el("path", d=smooth_closed(blob(50, 50, 39, 20, 0.02, 8)), fill=d.volume(light(WOOD, 0.15), 0.3, 0.15,
                                                                               around=(50, 50, 39)))
    for r, seed in ((31, 9), (23, 10), (15, 11)):
        d.el("path", d=smooth_closed(blob(51, 49, r, 16, 0.05, seed)), fill="none", stroke=dark(WOOD, 0.3),
             stroke_width=1.7, stroke_opacity=0.7)
    d.el("circle", cx=52, cy=48, r=4, fill=dark(WOOD, 0.4))
    d.gloss(34, 30, 12, 6, opacity=0.3)
    if damaged:
        _crack(d, rnd, 50, 6, 90, 40, dark(WOOD, 0.75), 2.6)
        _crack(d, rnd, 8, 60, -10, 26, dark(WOOD, 0.75), 2.2, 1)
    return d.svg()


def ice_ball(damaged):
    """A ball of clear ice: a frosted rim, a bright facet, trapped bubbles."""
    d = Doc(100, 100)
    rnd = random.Random(55)
    d.el("circle", cx=50, cy=50, r=46,
         fill=d.radial([(0, "#f6fdff", 0.95), (0.7, ICE, 0.88), (1, dark(ICE, 0.18), 0.9)], cx=0.4, cy=0.36, r=0.7),
         **stroke_style(dark(ICE, 0.45), 3.2))
    d.el("polygon", points=pts([(22, 36), (44, 16), (58, 22), (34, 48)]), fill="#ffffff", fill_opacity=0.55)
    d.el("path", d="M70 78 Q82 68 84 52", fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round",
         stroke_opacity=0.7)
    for x, y, r in ((62, 44, 3), (48, 66, 2.2), (70, 60, 1.8), (38, 60, 1.6)):
        d.el("circle", cx=x, cy=y, r=r, fill="#ffffff", fill_opacity=0.8)
    if damaged:
        _crack(d, rnd, 54, 5, 95, 44, dark(ICE, 0.55), 2.2)
        _crack(d, rnd, 95, 58, 185, 34, dark(ICE, 0.55), 2, 1)
    return d.svg()


# Fixings -------------------------------------------------------------------
# Drawn over a locked block until it is first released: steel that reads as
# holding it where it stands. Each drawing covers its shape's box and a
# little round it.

def _steel_plate(d, path):
    d.el("path", d=path, fill=d.linear([(0, light(STEEL, 0.35)), (1, dark(STEEL, 0.25))]),
         **stroke_style(dark(STEEL, 0.6), 2.4))


def _rivet(d, x, y, r=3.2):
    d.el("circle", cx=x, cy=y, r=r, fill=dark(STEEL, 0.35), **stroke_style(dark(STEEL, 0.7), 1.2))
    d.el("circle", cx=x - r * 0.3, cy=y - r * 0.3, r=r * 0.35, fill=light(STEEL, 0.7))


def plank_fixing(length):
    """A clamp over each end of the plank, bolted through."""
    w = 100 * length
    d = Doc(w, 56, int(round(256 * length / 3)))
    for x0 in (0, w - 24):
        _steel_plate(d, _rounded_rect(x0 + 1, 2, 22, 52, 5))
        _rivet(d, x0 + 12, 15)
        _rivet(d, x0 + 12, 41)
    return d.svg()


def cube_fixing(size):
    """Angle brackets over the four corners."""
    s = 100 * size
    a = 30 * size + 6
    d = Doc(s + 8, s + 8)
    for flip_x in (False, True):
        for flip_y in (False, True):
            def at(x, y):
                return (s + 8 - x if flip_x else x, s + 8 - y if flip_y else y)
            corner = [at(1, 1), at(a, 1), at(a, 12), at(12, 12), at(12, a), at(1, a)]
            _steel_plate(d, "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in corner) + "Z")
            rx, ry = at(7, 7)
            _rivet(d, rx, ry, 2.8 if size == 1 else 2.2)
    return d.svg()


def wedge_fixing():
    """A bracket over the square corner and a plate at each sharp one."""
    d = Doc(108, 108)
    _steel_plate(d, "M107 107 L72 107 L72 95 L95 95 L95 72 L107 72Z")
    _rivet(d, 101, 101, 2.8)
    for x, y in ((14, 100), (100, 14)):
        _steel_plate(d, _rounded_rect(x - 9, y - 9, 18, 18, 4))
        _rivet(d, x, y, 2.6)
    return d.svg()


def ball_fixing():
    """A strap round the ball's middle, bolted at both sides."""
    d = Doc(108, 108)
    r, cy, half = 48, 54, 8
    dx = math.sqrt(r * r - half * half)
    _steel_plate(d, "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %sZ" % tuple(fmt(v) for v in (
        54 - dx, cy - half, 54 + dx, cy - half, r, r, 54 + dx, cy + half, 54 - dx, cy + half, r, r, 54 - dx,
        cy - half)))
    for x in (54 - dx + 8, 54 + dx - 8):
        _rivet(d, x, cy, 3)
    return d.svg()


# The chain a hanging block is held by: a shackle at its foot (the sprite's
# pivot) and links up past the top of any view.
CHAIN_LENGTH = 26


def chain():
    h = CHAIN_LENGTH * 100
    d = Doc(36, h, 24)
    link = 30
    y = h - 28
    d.el("path", d="M6 %s A12 12 0 0 0 30 %s" % (fmt(h - 16), fmt(h - 16)), fill="none",
         **stroke_style(dark(STEEL, 0.6), 9))
    d.el("path", d="M6 %s A12 12 0 0 0 30 %s" % (fmt(h - 16), fmt(h - 16)), fill="none",
         **stroke_style(light(STEEL, 0.2), 5))
    d.el("rect", x=3, y=h - 18, width=30, height=10, rx=4, fill=STEEL, **stroke_style(dark(STEEL, 0.6), 2))
    i = 0
    while y > 0:
        if i % 2 == 0:
            d.el("rect", x=8, y=y - link - 4, width=20, height=link + 8, rx=10, fill="none",
                 **stroke_style(dark(STEEL, 0.6), 7))
            d.el("rect", x=8, y=y - link - 4, width=20, height=link + 8, rx=10, fill="none",
                 **stroke_style(light(STEEL, 0.25), 3.4))
        else:
            d.el("rect", x=14.5, y=y - link - 4, width=7, height=link + 8, rx=3.5, fill=STEEL,
                 **stroke_style(dark(STEEL, 0.6), 2))
        y -= link
        i += 1
    return d.svg()


# The catalogue -------------------------------------------------------------

PLANKS = {"madera": wood_plank, "piedra": stone_plank, "vidrio": glass_plank}
PLANK_LENGTHS = {"tabla": 3, "tabla_larga": 4.5, "tabla_corta": 1.5}
CUBES = {("madera", "cubo"): (wood_cube, 1), ("hielo", "cubo"): (ice_cube, 1), ("piedra", "cubo"): (stone_cube, 1),
         ("madera", "cubito"): (wood_cube, 0.5), ("hielo", "cubito"): (ice_cube, 0.5),
         ("piedra", "cubito"): (stone_cube, 0.5)}
WEDGES = {"madera": "wood", "hielo": "ice", "piedra": "stone"}
BALLS = {"madera": wood_ball, "hielo": ice_ball, "piedra": stone_ball}


def _entry(path, text, name, width, height, pivot_y=0.5):
    params = {"width": width, "height": height}
    if pivot_y != 0.5:
        params.update({"pivotX": 0.5, "pivotY": pivot_y})
    return (path, text, (name, params))


def sprites():
    out = []

    def block(name, draw, width, height):
        for damaged in (False, True):
            full = "bloque_%s%s" % (name, "_danado" if damaged else "")
            out.append(_entry("bloques/%s.svg" % full, draw(damaged), full, width, height))

    for shape, length in PLANK_LENGTHS.items():
        for material, draw in PLANKS.items():
            block("%s_%s" % (material, shape), lambda dm, f=draw, n=length: f(dm, n), length, 0.4)
    for (material, shape), (draw, size) in CUBES.items():
        block("%s_%s" % (material, shape), lambda dm, f=draw, s=size: f(dm, s), size, size)
    for material, key in WEDGES.items():
        block("%s_cuna" % material, lambda dm, m=key: wedge(m, dm), 1, 1)
    for material, draw in BALLS.items():
        block("%s_bola" % material, draw, 1, 1)

    for shape, length in PLANK_LENGTHS.items():
        name = "sujecion_%s" % shape
        out.append(_entry("bloques/%s.svg" % name, plank_fixing(length), name, length, 0.56))
    for shape, size in (("cubo", 1), ("cubito", 0.5)):
        name = "sujecion_%s" % shape
        out.append(_entry("bloques/%s.svg" % name, cube_fixing(size), name, size + 0.08, size + 0.08))
    out.append(_entry("bloques/sujecion_cuna.svg", wedge_fixing(), "sujecion_cuna", 1.08, 1.08))
    out.append(_entry("bloques/sujecion_bola.svg", ball_fixing(), "sujecion_bola", 1.08, 1.08))
    # The pivot is the shackle's pin, 0.16 above the foot.
    out.append(_entry("bloques/cadena.svg", chain(), "cadena", 0.36, CHAIN_LENGTH, round(16 / (CHAIN_LENGTH * 100), 5)))
    return out
