"""The backdrops behind the levels and the terrain profiles' images.

Map 1 is a sunny meadow: blue sky, hazy blue hills far off, drifting
clouds, green hills with round trees. Map 2 is snowy peaks at dusk:
violet to orange sky, stars, a low sun, pink clouds, jagged white-capped
mountains, dark pine ridges.

Every scenery strip repeats side by side (the backdrop places copies one
after another), so each is seamless at its left and right edges: ridges
are sums of whole sine waves over the strip's width, and features near one
edge are drawn again past the other.
"""
import math
import random

from svgkit import Doc, INK, blob, dark, fmt, light, mix, outline, pts, smooth_closed, star_points, stroke_style

U = 100  # drawing units per world unit, as for every sprite


def ridge(width, base, waves, seed, samples=160):
    """Heights along a strip that ends where it starts: base + a sum of
    sines of whole periods over the width."""
    rnd = random.Random(seed)
    parts = [(k, amp, rnd.uniform(0, 2 * math.pi)) for k, amp in waves]
    out = []
    for i in range(samples + 1):
        x = width * i / samples
        y = base + sum(a * math.sin(2 * math.pi * k * x / width + ph) for k, a, ph in parts)
        out.append((x, y))
    return out


def _fill_below(points, bottom):
    d = "M%s %s" % (fmt(points[0][0]), fmt(bottom))
    d += "".join(" L%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + " L%s %s Z" % (fmt(points[-1][0]), fmt(bottom))


def _wrapped(width, x, margin):
    """x and, near an edge, its copy past the other edge."""
    out = [x]
    if x < margin:
        out.append(x + width)
    if x > width - margin:
        out.append(x - width)
    return out


# Skies --------------------------------------------------------------------

def sky(stops):
    d = Doc(100, 100, 64)
    d.el("rect", x=0, y=0, width=100, height=100, fill=d.linear(stops))
    return d.svg()


def sun(core, glow, r=60):
    d = Doc(400, 400, 256)
    d.el("circle", cx=200, cy=200, r=200, fill=d.radial([(0, glow, 0.55), (0.45, glow, 0.22), (1, glow, 0)]))
    d.el("circle", cx=200, cy=200, r=r, fill=d.radial([(0, light(core, 0.6)), (0.7, core), (1, dark(core, 0.05))]))
    return d.svg()


def stars(width, height, seed):
    d = Doc(width * U, height * U, 1024)
    rnd = random.Random(seed)
    for _ in range(int(width * height * 0.5)):
        x, y = rnd.uniform(0, width * U), rnd.uniform(0, height * U * 0.8) ** 1.0
        r = rnd.choice((5, 6, 8, 10, 14))
        fade = 1 - y / (height * U)
        for xx in _wrapped(width * U, x, 20):
            if r >= 10:
                d.el("polygon", points=pts(star_points(xx, y, r * 1.6, r * 0.35, 4)), fill="#fff8e0",
                     fill_opacity=0.9 * fade)
            else:
                d.el("circle", cx=xx, cy=y, r=r * 0.6, fill="#fff8e0", fill_opacity=0.8 * fade)
    return d.svg()


# Clouds -------------------------------------------------------------------

def cloud(d, cx, cy, w, body, shade, seed):
    rnd = random.Random(seed)
    h = w * 0.42
    puffs = []
    n = 5 + int(w / 160)
    for i in range(n):
        t = i / (n - 1)
        x = cx - w / 2 + w * (0.12 + 0.76 * t)
        y = cy - h * (0.25 + 0.5 * math.sin(math.pi * t)) * rnd.uniform(0.8, 1.1)
        r = h * (0.35 + 0.45 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.1)
        puffs.append((x, y, r))
    # A flat-bottomed body: a shade along the base, then the puffs.
    d.el("rect", x=cx - w / 2 + h * 0.3, y=cy - h * 0.45, width=w - h * 0.6, height=h * 0.45, rx=h * 0.22, fill=shade)
    for x, y, r in puffs:
        d.el("circle", cx=x, cy=y + r * 0.12, r=r, fill=shade)
    for x, y, r in puffs:
        d.el("circle", cx=x, cy=y, r=r, fill=body)
    d.el("rect", x=cx - w / 2 + h * 0.3, y=cy - h * 0.5, width=w - h * 0.6, height=h * 0.3, rx=h * 0.15, fill=body)
    for x, y, r in puffs[1:-1]:
        d.el("circle", cx=x - r * 0.25, cy=y - r * 0.3, r=r * 0.45, fill="#ffffff", fill_opacity=0.5)


def clouds(width, height, spots, body, shade, seed):
    """A strip of clouds: spots are (x, y, width) in world units from the
    strip's left and top."""
    d = Doc(width * U, height * U, 1024)
    for i, (x, y, w) in enumerate(spots):
        for xx in _wrapped(width * U, x * U, w * U / 2):
            cloud(d, xx, y * U, w * U, body, shade, seed + i)
    return d.svg()


# Mountains and hills ------------------------------------------------------

def meadow_far(width=64, height=18):
    """Hazy blue hills far away."""
    W, H = width * U, height * U
    d = Doc(W, H, 1024)
    back = ridge(W, H * 0.42, [(2, 120), (3, 90), (5, 60), (9, 25)], 3)
    front = ridge(W, H * 0.58, [(1, 90), (4, 110), (6, 50), (11, 18)], 4)
    d.el("path", d=_fill_below(back, H), fill=d.linear([(0, "#a9c3e6"), (1, "#d7e8f2")]))
    d.el("path", d=_fill_below(front, H), fill=d.linear([(0, "#8fb0da"), (1, "#cfe2ee")]))
    return d.svg()


def _tree(d, x, y, s, leaf, trunk):
    d.el("rect", x=x - 9 * s, y=y - 40 * s, width=18 * s, height=42 * s, rx=5 * s, fill=trunk)
    d.el("circle", cx=x, cy=y - 70 * s, r=48 * s, fill=leaf)
    d.el("circle", cx=x - 16 * s, cy=y - 86 * s, r=20 * s, fill=light(leaf, 0.18))


def meadow_near(width=44, height=10):
    """Rolling green hills with round trees."""
    W, H = width * U, height * U
    d = Doc(W, H, 1024)
    line = ridge(W, H * 0.46, [(1, 60), (2, 80), (3, 45), (7, 12)], 8)
    d.el("path", d=_fill_below(line, H), fill=d.linear([(0, "#86c860"), (0.6, "#6cb04c"), (1, "#5c9c42")]))
    rnd = random.Random(9)
    for k in range(9):
        x = W * (k + rnd.uniform(0.1, 0.9)) / 9
        i = int(x / W * (len(line) - 1))
        y = line[i][1] + 16
        s = rnd.uniform(0.9, 1.5)
        leaf = rnd.choice(("#4f9a3c", "#5aa843", "#468c36"))
        for xx in _wrapped(W, x, 80 * s):
            _tree(d, xx, y, s, leaf, "#7a5232")
    # A lighter ridge in front, for depth.
    line2 = ridge(W, H * 0.7, [(2, 40), (3, 50), (5, 20)], 10)
    d.el("path", d=_fill_below(line2, H), fill=d.linear([(0, "#9ad26e"), (1, "#74b652")]))
    for _ in range(14):
        x = rnd.uniform(0, W)
        i = int(x / W * (len(line2) - 1))
        y = line2[i][1] + rnd.uniform(30, 160)
        for xx in _wrapped(W, x, 10):
            d.el("circle", cx=xx, cy=y, r=6, fill=rnd.choice(("#fff6d0", "#ffd84a", "#ff9ab0")))
    return d.svg()


def peaks_far(width=64, height=20):
    """Jagged violet mountains with snow on their tops, at dusk."""
    W, H = width * U, height * U
    d = Doc(W, H, 1024)
    # Jagged: a ridge of straight segments between summits and saddles.
    rnd = random.Random(21)
    n = 9
    summits = []
    for k in range(n):
        x = W * (k + 0.5 + rnd.uniform(-0.2, 0.2)) / n
        summits.append((x, H * rnd.uniform(0.06, 0.3)))
    line = []
    for k in range(n):
        x, y = summits[k]
        nx = summits[(k + 1) % n][0] + (W if k == n - 1 else 0)
        line += [(x, y), ((x + nx) / 2 + rnd.uniform(-60, 60), H * rnd.uniform(0.42, 0.56))]
    # Make it wrap: start and end on the same saddle.
    first_saddle = (line[-1][0] - W, line[-1][1])
    ridge_pts = [first_saddle] + line
    body = "M%s %s " % (fmt(ridge_pts[0][0]), fmt(H)) + " ".join("L%s %s" % (fmt(x), fmt(y)) for x, y in ridge_pts) + \
           " L%s %s Z" % (fmt(ridge_pts[-1][0]), fmt(H))
    for shift in (0, -W):
        d.add('<g transform="translate(%s 0)">' % fmt(shift))
        d.el("path", d=body, fill=d.linear([(0, "#7b6aa8"), (0.6, "#9a7fb4"), (1, "#d8a0b0")]))
        # Snow caps: a band under each summit down to a ragged line.
        for k in range(n):
            x, y = summits[k]
            left = line[2 * k - 1] if k > 0 else first_saddle
            right = line[2 * k + 1]
            t = 0.32
            lx, ly = x + (left[0] - x) * t, y + (left[1] - y) * t
            rx, ry = x + (right[0] - x) * t, y + (right[1] - y) * t
            cap = [(x, y), (rx, ry), (x + (rx - x) * 0.55, ry - 20), (x + (rx - x) * 0.2, ry + 30),
                   (x - (x - lx) * 0.3, ly - 10), (lx, ly)]
            d.el("polygon", points=pts(cap), fill="#f4eef8")
            d.el("polygon", points=pts([(x, y), (rx, ry), (x + (rx - x) * 0.55, ry - 20), (x + 10, y + 40)]),
                 fill="#c9b8e0", fill_opacity=0.8)
        d.add("</g>")
    return d.svg()


def _pine(d, x, y, s, color, snow):
    d.el("rect", x=x - 6 * s, y=y - 16 * s, width=12 * s, height=18 * s, fill="#3a2a30")
    for k, (w, h) in enumerate(((60, 60), (48, 52), (34, 44))):
        top = y - 14 * s - (k * 36 + h) * s
        tri = [(x, top), (x + w * s, top + h * s + 6 * s), (x - w * s, top + h * s + 6 * s)]
        d.el("polygon", points=pts(tri), fill=color)
        d.el("polygon", points=pts([(x, top), (x + w * 0.45 * s, top + h * 0.45 * s), (x, top + h * 0.3 * s),
                                    (x - w * 0.45 * s, top + h * 0.45 * s)]), fill=snow)


def pines_near(width=40, height=10):
    """Dark ridges with snowy pines."""
    W, H = width * U, height * U
    d = Doc(W, H, 1024)
    line = ridge(W, H * 0.5, [(1, 50), (2, 70), (4, 40), (7, 10)], 31)
    d.el("path", d=_fill_below(line, H), fill=d.linear([(0, "#4a5f8a"), (1, "#36466e")]))
    rnd = random.Random(32)
    for k in range(16):
        x = W * (k + rnd.uniform(0.1, 0.9)) / 16
        i = int(x / W * (len(line) - 1))
        s = rnd.uniform(0.9, 1.6)
        for xx in _wrapped(W, x, 70 * s):
            _pine(d, xx, line[i][1] + 18, s, rnd.choice(("#2f5a5a", "#2a4e56", "#35645e")), "#e8f0fa")
    line2 = ridge(W, H * 0.74, [(2, 30), (3, 40), (6, 14)], 33)
    d.el("path", d=_fill_below(line2, H), fill=d.linear([(0, "#e8eefa"), (1, "#b8c6e4")]))
    return d.svg()


# Terrain ------------------------------------------------------------------

def fill_tile(base, spots, seed, stripes=None):
    """A 4 x 4 unit fill that tiles both ways."""
    d = Doc(400, 400, 256)
    d.el("rect", x=0, y=0, width=400, height=400, fill=base)
    rnd = random.Random(seed)
    if stripes:
        for y, c, amp in stripes:
            pts_ = ridge(400, y, [(1, amp), (2, amp * 0.6)], seed + int(y))
            d.el("path", d="M" + " L".join("%s %s" % (fmt(x), fmt(yy)) for x, yy in pts_), fill="none",
                 stroke=c, stroke_width=10, stroke_opacity=0.35)
    for c, r, n in spots:
        for _ in range(n):
            x, y = rnd.uniform(0, 400), rnd.uniform(0, 400)
            rr = r * rnd.uniform(0.7, 1.3)
            for xx in _wrapped(400, x, rr + 4):
                for yy in _wrapped(400, y, rr + 4):
                    d.el("ellipse", cx=xx, cy=yy, rx=rr, ry=rr * 0.75, fill=c)
                    d.el("ellipse", cx=xx - rr * 0.25, cy=yy - rr * 0.25, rx=rr * 0.4, ry=rr * 0.25,
                         fill="#ffffff", fill_opacity=0.18)
    return d.svg()


def _edge(band_y, band, crest_y, waves, seed, crest_bottom, crest):
    """An edge strip's base: a band of ground from band_y down (its
    gradient stops), and its crest, a ridge of one colour, on top."""
    d = Doc(400, 100, 512)
    d.el("rect", x=0, y=band_y, width=400, height=100 - band_y, fill=d.linear(band))
    top = ridge(400, crest_y, waves, seed)
    d.el("path", d=_fill_below(top, crest_bottom), fill=crest)
    return d, top


def edge_grass():
    """4 x 1 units along the ground's line: blades above it, a dark lip
    below that fades into the soil."""
    d, _ = _edge(50, [(0, "#3f8a2c"), (0.35, "#5a3a22"), (1, "#8a5a34")], 42, [(4, 3), (7, 2), (13, 1.5)], 1, 62,
                 "#5fb443")
    rnd = random.Random(2)
    for i in range(64):
        x = i * 400 / 64 + rnd.uniform(-2, 2)
        h = rnd.uniform(12, 30)
        lean = rnd.uniform(-5, 5)
        col = rnd.choice(("#6cc44a", "#5fb443", "#79cf52"))
        for xx in _wrapped(400, x, 8):
            d.el("path", d="M%s 50 Q%s %s %s %s Q%s %s %s 50Z" % (
                fmt(xx - 4), fmt(xx - 1 + lean * 0.3), fmt(50 - h * 0.6), fmt(xx + lean), fmt(50 - h),
                fmt(xx + 2 + lean * 0.4), fmt(50 - h * 0.5), fmt(xx + 4)), fill=col)
    d.el("path", d="M0 60 H400", fill="none", stroke="#3a7a28", stroke_width=3, stroke_opacity=0.7)
    return d.svg()


def edge_rock():
    d, _ = _edge(40, [(0, "#a4aab0"), (0.5, "#7e848a"), (1, "#6a5040")], 42, [(3, 6), (5, 4), (9, 2)], 5, 60,
                 "#b4bac0")
    for x in (40, 150, 260, 350):
        d.el("path", d="M%s 62 L%s 70" % (fmt(x), fmt(x + 18)), fill="none", stroke="#5c6268", stroke_width=3,
             stroke_linecap="round")
    return d.svg()


def edge_sand():
    d, _ = _edge(46, [(0, "#f6dc9c"), (0.5, "#e8c07a"), (1, "#e2bb74")], 46, [(3, 3), (5, 2), (8, 1.5)], 7, 60,
                 "#f8e4ac")
    rnd = random.Random(8)
    for _ in range(20):
        x = rnd.uniform(0, 400)
        for xx in _wrapped(400, x, 4):
            d.el("circle", cx=xx, cy=rnd.uniform(52, 80), r=2.2, fill="#c89a5a", fill_opacity=0.6)
    return d.svg()


def edge_snow():
    d, top = _edge(50, [(0, "#dfe8f6"), (0.45, "#9aa8c4"), (1, "#5a6484")], 40, [(3, 4), (6, 3), (11, 1.5)], 11, 66,
                   "#f7fbff")
    d.el("path", d="M" + " L".join("%s %s" % (fmt(x), fmt(y + 4)) for x, y in top), fill="none", stroke="#ffffff",
         stroke_width=4, stroke_opacity=0.9)
    rnd = random.Random(12)
    for i in range(14):
        x = (i + 0.5) * 400 / 14 + rnd.uniform(-6, 6)
        h = rnd.uniform(8, 22)
        for xx in _wrapped(400, x, 6):
            d.el("polygon", points=pts([(xx - 5, 64), (xx + 5, 64), (xx + 0.5, 64 + h)]), fill="#d8ecfa",
                 fill_opacity=0.9)
    d.el("path", d="M0 66 H400", fill="none", stroke="#b8c8e0", stroke_width=3)
    return d.svg()


def _entry(name, width, height, pivot_y=0.5, pixels=1024):
    return (name, {"width": width, "height": height, "pivotX": 0.5, "pivotY": pivot_y, "pixels": pixels})


PROFILES = {
    # Map 2's ground: frozen rock under a cap of snow.
    "terreno_nevado": {"parts": ["relleno_roca_helada", "borde_nevado"],
                       "params": {"edgeHeight": 0.8, "edgeOffset": 0.5, "fillDepth": 40, "fillTile": 4, "detail": 12}},
}


def sprites():
    return [
        ("fondos/cielo_dia.svg", sky([(0, "#4aa3ec"), (0.55, "#8fd0f6"), (0.8, "#d6f0f4"), (1, "#f4f0d6")]),
         _entry("cielo_dia", 1, 1, pixels=64)),
        ("fondos/sol_dia.svg", sun("#fff1a0", "#fff6c8"), _entry("sol_dia", 9, 9, pixels=256)),
        ("fondos/colinas_lejanas.svg", meadow_far(), _entry("colinas_lejanas", 64, 18, 0)),
        ("fondos/nubes_dia_lejanas.svg", clouds(50, 6, [(6, 3.4, 4.2), (22, 2.8, 3.2), (38, 4.2, 5.2)], "#ffffff", "#dbe8f2", 1),
         _entry("nubes_dia_lejanas", 50, 6)),
        ("fondos/nubes_dia.svg", clouds(37, 5, [(8, 4.4, 5.8), (27, 3.2, 4)], "#ffffff", "#d2e2ee", 5),
         _entry("nubes_dia", 37, 5)),
        ("fondos/colinas_cercanas.svg", meadow_near(), _entry("colinas_cercanas", 44, 10, 0)),
        ("fondos/cielo_atardecer.svg", sky([(0, "#232a66"), (0.4, "#5d4894"), (0.65, "#c96a9c"), (0.82, "#f49a7a"),
                                            (1, "#ffc88a")]), _entry("cielo_atardecer", 1, 1, pixels=64)),
        ("fondos/estrellas.svg", stars(48, 12, 4), _entry("estrellas", 48, 12)),
        ("fondos/sol_atardecer.svg", sun("#ffb46a", "#ff9a7a", r=80), _entry("sol_atardecer", 11, 11, pixels=256)),
        ("fondos/picos_nevados.svg", peaks_far(), _entry("picos_nevados", 64, 20, 0)),
        ("fondos/nubes_atardecer.svg", clouds(44, 5, [(7, 3.8, 5), (26, 2.9, 3.6), (38, 2.6, 3)], "#f8c4d4", "#c890b8", 7),
         _entry("nubes_atardecer", 44, 5)),
        ("fondos/pinos_nevados.svg", pines_near(), _entry("pinos_nevados", 40, 10, 0)),
        ("terreno/relleno_tierra.svg", fill_tile("#8a5a34", [("#6e4426", 16, 7), ("#a06c42", 10, 8), ("#7a4c2c", 6, 10)],
                                                 1, stripes=[(120, "#6a4024", 10), (300, "#a8744a", 8)])),
        ("terreno/relleno_arena.svg", fill_tile("#e2bb74", [("#c89a5a", 7, 10), ("#f2d698", 9, 8)], 2,
                                                stripes=[(150, "#d2a866", 10), (320, "#f0d08e", 8)])),
        ("terreno/relleno_roca_helada.svg", fill_tile("#5a6484", [("#48506e", 16, 6), ("#7a84a4", 10, 8),
                                                                  ("#c8d4ea", 5, 8)], 3,
                                                      stripes=[(100, "#48506e", 10), (260, "#8a94b4", 8)]),
         ("relleno_roca_helada", {"width": 4, "height": 4})),
        ("terreno/borde_pasto.svg", edge_grass()),
        ("terreno/borde_roca.svg", edge_rock()),
        ("terreno/borde_arena.svg", edge_sand()),
        ("terreno/borde_nevado.svg", edge_snow(), ("borde_nevado", {"width": 4, "height": 1})),
    ]
