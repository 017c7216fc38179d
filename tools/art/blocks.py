"""The building blocks, six types, each intact and damaged: wood planks and
cubes, stone planks and balls, glass planks and ice cubes. Planks are
3 x 0.4 world units, cubes and balls 1 x 1."""
import math
import random

from svgkit import Doc, INK, blob, dark, fmt, light, mix, outline, pts, smooth_closed, stroke_style

WOOD = "#d4914d"
STONE = "#9aa6b0"
GLASS = "#a8e4f4"
ICE = "#bfe9fb"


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


# Wood ----------------------------------------------------------------------

def wood_plank(damaged):
    d = Doc(300, 40, 256)
    rnd = random.Random(11)
    shape = _chipped_rect(2, 2, 296, 36, 6, rnd, 2) if damaged else _rounded_rect(2, 2, 296, 36, 6)
    d.el("path", d=shape, fill=_plank_fill(d, WOOD), **stroke_style(outline(WOOD), 3.4))
    for y, amp in ((12, 1.6), (20, 2.2), (28, 1.4)):
        d.el("path", d="M16 %s Q80 %s 150 %s T284 %s" % (fmt(y), fmt(y - amp), fmt(y + amp), fmt(y)), fill="none",
             stroke=dark(WOOD, 0.3), stroke_width=1.5, stroke_opacity=0.55, stroke_linecap="round")
    d.el("ellipse", cx=210, cy=20, rx=7, ry=4, fill="none", stroke=dark(WOOD, 0.35), stroke_width=1.6)
    for x in (12, 288):
        d.el("circle", cx=x, cy=20, r=3, fill=dark(WOOD, 0.5))
        d.el("circle", cx=x - 0.8, cy=19.2, r=1, fill=light(WOOD, 0.6))
    if damaged:
        _plank_cracks(d, rnd, ((95, 80), (180, -95), (250, 100)), 26, dark(WOOD, 0.65))
    return d.svg()


def wood_cube(damaged):
    d = Doc(100, 100)
    rnd = random.Random(12)
    shape = _chipped_rect(3, 3, 94, 94, 8, rnd, 1) if damaged else _rounded_rect(3, 3, 94, 94, 8)
    d.el("path", d=shape, fill=d.volume(WOOD, 0.3, 0.2), **stroke_style(outline(WOOD), 3.4))
    # A frame round a panel of boards, braced corner to corner.
    inner = dark(WOOD, 0.12)
    d.el("rect", x=16, y=16, width=68, height=68, rx=3, fill=inner, **stroke_style(outline(WOOD), 2.4))
    for y in (33, 50, 67):
        d.el("path", d="M17 %s H83" % fmt(y), fill="none", stroke=dark(WOOD, 0.4), stroke_width=1.4,
             stroke_opacity=0.7)
    d.el("path", d="M20 80 L80 20", fill="none", **stroke_style(outline(WOOD), 12))
    d.el("path", d="M20 80 L80 20", fill="none", **stroke_style(light(WOOD, 0.15), 8))
    for x, y in ((10, 10), (90, 10), (10, 90), (90, 90)):
        d.el("circle", cx=x, cy=y, r=3, fill=dark(WOOD, 0.5))
    if damaged:
        _crack(d, rnd, 60, 4, 95, 46, dark(WOOD, 0.7), 2.6)
        _crack(d, rnd, 4, 40, 10, 30, dark(WOOD, 0.7), 2.2, 1)
    return d.svg()


# Stone ---------------------------------------------------------------------

def _speckles(d, rnd, x0, y0, x1, y1, n, color, r=1.6):
    for _ in range(n):
        d.el("circle", cx=rnd.uniform(x0, x1), cy=rnd.uniform(y0, y1), r=rnd.uniform(r * 0.6, r * 1.3), fill=color,
             fill_opacity=0.5)


def stone_plank(damaged):
    d = Doc(300, 40, 256)
    rnd = random.Random(21)
    shape = _chipped_rect(2, 2, 296, 36, 9, rnd, 3) if damaged else _rounded_rect(2, 2, 296, 36, 9)
    d.el("path", d=shape, fill=_plank_fill(d, STONE), **stroke_style(outline(STONE), 3.4))
    d.el("path", d="M12 8 H288", fill="none", stroke=light(STONE, 0.6), stroke_width=2.4, stroke_linecap="round",
         stroke_opacity=0.8)
    for x in (100, 200):
        d.el("path", d="M%s 4 L%s 36" % (fmt(x), fmt(x + 3)), fill="none", stroke=dark(STONE, 0.4), stroke_width=1.6,
             stroke_opacity=0.6)
    _speckles(d, rnd, 14, 12, 286, 32, 26, dark(STONE, 0.45))
    if damaged:
        _plank_cracks(d, rnd, ((60, 75), (150, -100), (235, 80)), 28, dark(STONE, 0.7))
    return d.svg()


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


# Glass and ice -------------------------------------------------------------

def glass_plank(damaged):
    d = Doc(300, 40, 256)
    rnd = random.Random(31)
    shape = _chipped_rect(2, 2, 296, 36, 5, rnd, 2) if damaged else _rounded_rect(2, 2, 296, 36, 5)
    d.el("path", d=shape, fill=d.linear([(0, "#e8fbff", 0.75), (0.5, GLASS, 0.55), (1, dark(GLASS, 0.15), 0.7)]),
         **stroke_style(dark(GLASS, 0.5), 3))
    d.el("path", d="M10 9 H290", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
         stroke_opacity=0.85)
    for x in (40, 58, 170, 184):
        d.el("path", d="M%s 34 L%s 6" % (fmt(x), fmt(x + 14)), fill="none", stroke="#ffffff", stroke_width=4,
             stroke_linecap="round", stroke_opacity=0.55)
    if damaged:
        for x, y in ((110, 20), (230, 22)):
            for a in (10, 80, 150, 210, 280, 330):
                _crack(d, rnd, x, y, a, 16, "#ffffff", 1.8, 0)
            d.el("circle", cx=x, cy=y, r=3, fill="#ffffff")
    return d.svg()


def ice_cube(damaged):
    d = Doc(100, 100)
    rnd = random.Random(41)
    shape = _chipped_rect(4, 4, 92, 92, 12, rnd, 1) if damaged else _rounded_rect(4, 4, 92, 92, 12)
    d.el("path", d=shape, fill=d.linear([(0, "#f0fcff", 0.92), (1, dark(ICE, 0.12), 0.85)], x1=0, y1=0, x2=1, y2=1),
         **stroke_style(dark(ICE, 0.45), 3.2))
    # Facets catching the light.
    d.el("polygon", points=pts([(12, 12), (60, 12), (40, 34), (12, 40)]), fill="#ffffff", fill_opacity=0.55)
    d.el("polygon", points=pts([(88, 60), (88, 88), (60, 88)]), fill=dark(ICE, 0.2), fill_opacity=0.35)
    d.el("path", d="M70 16 L84 16 L84 30", fill="none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round",
         stroke_opacity=0.9)
    for x, y in ((66, 48), (30, 66), (52, 78)):
        d.el("circle", cx=x, cy=y, r=2.2, fill="#ffffff", fill_opacity=0.8)
    if damaged:
        _crack(d, rnd, 30, 5, 80, 50, dark(ICE, 0.55), 2.2)
        _crack(d, rnd, 95, 70, 190, 36, dark(ICE, 0.55), 2, 1)
    return d.svg()


def sprites():
    out = []
    for name, draw in (("madera_tabla", wood_plank), ("madera_cubo", wood_cube), ("piedra_tabla", stone_plank),
                       ("piedra_bola", stone_ball), ("vidrio_tabla", glass_plank), ("hielo_cubo", ice_cube)):
        out.append(("bloques/bloque_%s.svg" % name, draw(False)))
        out.append(("bloques/bloque_%s_danado.svg" % name, draw(True)))
    return out
