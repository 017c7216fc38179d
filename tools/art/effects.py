"""What answers a hit: the dust puff of a hard impact, the ring a blast
sends out, its embers, the sparkles of an enemy's end and the rays that
mark the last one. All drawn light (white or nearly), so that the tint each
effect gives them shows: the blast's warm orange, an enemy's own colour."""
import math
import random

from svgkit import Doc, pts, star_points, stroke_style


def dust():
    """1 x 1 unit: a soft cloud of five lobes, each fading out at its edge."""
    d = Doc(100, 100, 96)
    fill = d.radial([(0, "#ffffff", 0.8), (0.55, "#f4efe8", 0.6), (1, "#e6ddd2", 0)])
    for cx, cy, r in ((34, 58, 26), (64, 58, 26), (50, 40, 26), (30, 40, 18), (70, 40, 18)):
        d.el("circle", cx=cx, cy=cy, r=r, fill=fill)
    return d.svg()


def ring():
    """2 x 2 units: the shock ring, 1 unit of radius at scale 1, bright at
    its edge and clear inside."""
    d = Doc(200, 200, 256)
    d.el("circle", cx=100, cy=100, r=96, fill=d.radial([
        (0, "#ffffff", 0), (0.62, "#ffffff", 0), (0.84, "#fff6dc", 0.55), (0.93, "#ffffff", 0.95), (1, "#ffffff", 0)]))
    d.el("circle", cx=100, cy=100, r=89, fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.85)
    return d.svg()


def ember():
    """0.3 x 0.3 units: a glowing spark with a hot centre."""
    d = Doc(30, 30, 32)
    d.el("circle", cx=15, cy=15, r=14, fill=d.radial([(0, "#ffffff", 1), (0.35, "#fff4c0", 1), (1, "#ffd070", 0)]))
    return d.svg()


def sparkle():
    """0.4 x 0.4 units: a four-pointed sparkle, white so that the enemy's
    colour tints it."""
    d = Doc(40, 40, 48)
    d.el("circle", cx=20, cy=20, r=17, fill=d.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    d.el("polygon", points=pts(star_points(20, 20, 18, 4.5, 4, rotate=-90)), fill="#ffffff",
         **stroke_style("#d8d0e0", 1.2))
    return d.svg()


def rays():
    """2 x 2 units: twelve soft rays of uneven length around a bright core,
    turned slowly behind the last enemy's end."""
    d = Doc(200, 200, 256)
    rnd = random.Random(12)
    for i in range(12):
        a = math.radians(i * 30 + rnd.uniform(-6, 6))
        length = rnd.uniform(72, 96)
        w = math.radians(5.5)
        tip = (100 + length * math.cos(a), 100 + length * math.sin(a))
        left = (100 + 18 * math.cos(a - w * 3), 100 + 18 * math.sin(a - w * 3))
        right = (100 + 18 * math.cos(a + w * 3), 100 + 18 * math.sin(a + w * 3))
        d.el("polygon", points=pts([left, tip, right]), fill="#fffbe8", fill_opacity=0.75 if i % 2 else 0.95)
    d.el("circle", cx=100, cy=100, r=40, fill=d.radial([(0, "#ffffff", 1), (0.6, "#fff3c0", 0.8),
                                                       (1, "#ffe08a", 0)]))
    return d.svg()


def sprites():
    return [
        ("efectos/polvo.svg", dust(), ("polvo", {"width": 1, "height": 1})),
        ("efectos/onda_expansiva.svg", ring(), ("onda_expansiva", {"width": 2, "height": 2})),
        ("efectos/brasa.svg", ember(), ("brasa", {"width": 0.3, "height": 0.3})),
        ("efectos/destello_chispa.svg", sparkle(), ("destello_chispa", {"width": 0.4, "height": 0.4})),
        ("efectos/destello_rayos.svg", rays(), ("destello_rayos", {"width": 2, "height": 2})),
    ]
