"""The faces shared by the fruit characters, one per state:
reposo (waiting in the pouch), lanzado (just launched), vuelo (flying),
golpe (hit)."""
import math

from svgkit import INK, fmt, stroke_style

REPOSO, VUELO, LANZADO, GOLPE = "reposo", "vuelo", "lanzado", "golpe"
STATES = (REPOSO, VUELO, LANZADO, GOLPE)  # the order of a character's sprites
CHEEK = "#ff7f86"


def _eye_open(d, x, y, s, look, lid=0.0):
    """A white eye with its pupil turned by `look`; lid > 0 lowers a flat
    upper lid (a determined look)."""
    rx, ry = 9.5 * s, 11.5 * s
    d.el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill="#ffffff", **stroke_style(INK, 2.6 * s))
    px, py = x + look[0] * s, y + look[1] * s
    d.el("circle", cx=px, cy=py, r=5.6 * s, fill=INK)
    d.el("circle", cx=px - 1.8 * s, cy=py - 2.2 * s, r=1.9 * s, fill="#ffffff")
    if lid > 0:
        # A slanted upper lid of the skin's colour, lower toward the nose,
        # with a brow line along its edge: a determined look.
        inner = -1 if x > d.face_x else 1
        xa, xb = x - rx - 2.5 * s, x + rx + 2.5 * s
        top = y - ry - 3 * s
        ya = y - ry + lid * ry * (2.0 if inner < 0 else 0.7)
        yb = y - ry + lid * ry * (0.7 if inner < 0 else 2.0)
        d.el("path", d="M%s %s L%s %s L%s %s L%s %s Z" % (fmt(xa), fmt(top), fmt(xb), fmt(top), fmt(xb), fmt(yb),
                                                          fmt(xa), fmt(ya)), fill=d.lid_color)
        d.el("path", d="M%s %s L%s %s" % (fmt(xa), fmt(ya), fmt(xb), fmt(yb)), fill="none",
             **stroke_style(INK, 3.6 * s))


def _eye_shut(d, x, y, s, side):
    """Squeezed shut: a chevron pointing to the nose."""
    w, h = 7.5 * s, 6 * s
    tip = x + (w if side < 0 else -w) * 0.6
    back = x - (w if side < 0 else -w)
    d.el("path", d="M%s %s L%s %s L%s %s" % (fmt(back), fmt(y - h), fmt(tip), fmt(y), fmt(back), fmt(y + h)),
         fill="none", **stroke_style(INK, 3.4 * s))


def _eye_dizzy(d, x, y, s):
    """A spiral: seeing stars."""
    path = []
    for i in range(34):
        a = i * 0.55
        r = (1.2 + i * 0.27) * s
        path.append((x + r * math.cos(a), y + r * math.sin(a)))
    d.el("circle", cx=x, cy=y, r=10 * s, fill="#ffffff", **stroke_style(INK, 2.6 * s))
    d.el("path", d="M" + " L".join("%s %s" % (fmt(px), fmt(py)) for px, py in path), fill="none",
         **stroke_style(INK, 2.2 * s))


def _brows(d, cx, cy, s, gap, angle):
    for side in (-1, 1):
        x0 = cx + side * (gap - 9 * s)
        x1 = cx + side * (gap + 8 * s)
        y0 = cy - 17 * s + angle * s
        y1 = cy - 17 * s - angle * s
        d.el("path", d="M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), fill="none",
             **stroke_style(INK, 4 * s))


def face(d, state, cx, cy, skin, s=1.0, gap=13.0, look=(2.5, 0.5), cheeks=True, mouth_dy=15.0):
    """Draws a face centred at (cx, cy) on skin of colour `skin`; s scales
    it; gap is the distance from the centre to each eye."""
    # The lid takes the body's own lit fill where the body set one.
    d.lid_color = getattr(d, "skin", None) or skin
    d.face_x = cx
    g = gap * s
    if cheeks and state != GOLPE:
        for side in (-1, 1):
            d.el("ellipse", cx=cx + side * (g + 9 * s), cy=cy + 9.5 * s, rx=6 * s, ry=4 * s, fill=CHEEK,
                 fill_opacity=0.55)
    my = cy + mouth_dy * s
    if state == REPOSO:
        for side in (-1, 1):
            _eye_open(d, cx + side * g, cy, s, look)
        d.el("path", d="M%s %s Q%s %s %s %s" % (fmt(cx - 7 * s), fmt(my - 1.5 * s), fmt(cx), fmt(my + 6 * s),
                                               fmt(cx + 7 * s), fmt(my - 1.5 * s)),
             fill="none", **stroke_style(INK, 3 * s))
    elif state == VUELO:
        for side in (-1, 1):
            _eye_open(d, cx + side * g, cy + 1 * s, s, (look[0] + 1.5, look[1] + 2), lid=0.32)
        # A fierce grin with teeth.
        d.el("path", d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - 10 * s), fmt(my - 3 * s), fmt(cx), fmt(my - 1 * s), fmt(cx + 10 * s), fmt(my - 3 * s),
            fmt(cx), fmt(my + 10 * s), fmt(cx - 10 * s), fmt(my - 3 * s)),
            fill="#7a1f1a", **stroke_style(INK, 2.6 * s))
        d.el("path", d="M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - 8.5 * s), fmt(my - 2.6 * s), fmt(cx), fmt(my - 0.8 * s), fmt(cx + 8.5 * s), fmt(my - 2.6 * s),
            fmt(cx + 7.5 * s), fmt(my + 0.8 * s), fmt(cx), fmt(my + 2.4 * s), fmt(cx - 7.5 * s), fmt(my + 0.8 * s)),
            fill="#ffffff")
    elif state == LANZADO:
        for side in (-1, 1):
            _eye_shut(d, cx + side * g, cy, s, side)
        # A wide-open yell.
        d.el("ellipse", cx=cx, cy=my + 2 * s, rx=7.5 * s, ry=9 * s, fill="#7a1f1a", **stroke_style(INK, 2.6 * s))
        d.el("ellipse", cx=cx, cy=my + 7 * s, rx=4.5 * s, ry=3 * s, fill="#ff8a8a")
    elif state == GOLPE:
        for side in (-1, 1):
            _eye_dizzy(d, cx + side * g, cy, s)
        pts = []
        for i in range(7):
            pts.append((cx - 10 * s + i * 20 * s / 6, my + (2.5 if i % 2 else -2.5) * s))
        d.el("path", d="M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts), fill="none",
             **stroke_style(INK, 2.8 * s))


def stars_round(d, cx, cy, r, s=1.0, n=3):
    """Little stars circling a dazed head."""
    from svgkit import star_points, pts
    for i in range(n):
        a = math.radians(-150 + i * 60)
        x, y = cx + r * math.cos(a), cy + r * 0.45 * math.sin(a)
        d.el("polygon", points=pts(star_points(x, y, 6 * s, 2.6 * s)), fill="#ffe24a",
             **stroke_style("#8a5a10", 1.6 * s))
