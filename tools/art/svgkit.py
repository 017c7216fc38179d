"""Small helpers for writing the game's SVG art by program: colours, one
document with its gradients, and the shared look (soft warm outlines, a
light from the upper left, a gloss spot).

Only what SDL_image's rasteriser draws is used: paths and basic shapes,
fills, strokes, opacity, linear and radial gradients, transforms. No clip
paths, masks, filters, text or <use>.
"""
import math

# The warm dark that every outline and face line leans toward.
INK = "#3b2418"


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t):
    return mix(c, "#fffbe8", t)  # toward a warm white


def dark(c, t):
    return mix(c, INK, t)


def outline(c):
    """The soft outline colour of a fill: its own hue, much darker."""
    return dark(c, 0.62)


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(fmt(x) + "," + fmt(y) for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def _percent(f):
    # The rasteriser reads fractions of a shape's box only as percentages.
    return fmt(f * 100) + "%"


class Doc:
    """One SVG file: a view box in its own units (art is drawn at 100 units
    to a world unit, so lines keep one weight across sprites) and the pixel
    size the file states."""

    def __init__(self, width, height, px=None):
        self.w, self.h = width, height
        self.px = px or (128 if width >= height else int(round(128 * width / height)))
        self.defs = []
        self.body = []
        self.ids = 0

    def add(self, element):
        self.body.append(element)
        return self

    def el(self, tag, **kw):
        return self.add("<%s %s/>" % (tag, attrs(**kw)))

    def _id(self, kind):
        self.ids += 1
        return "%s%d" % (kind, self.ids)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        """A radial gradient; stops are (offset, colour[, opacity]). Without
        units, positions are fractions of the shape's box."""
        gid = self._id("r")
        s = "".join(self._stop(st) for st in stops)
        v = (lambda x: x) if units else _percent
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (
            gid, attrs(cx=v(cx), cy=v(cy), r=v(r), fx=None if fx is None else v(fx),
                       fy=None if fy is None else v(fy), gradientUnits=units), s))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self._id("l")
        s = "".join(self._stop(st) for st in stops)
        v = (lambda x: x) if units else _percent
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (
            gid, attrs(x1=v(x1), y1=v(y1), x2=v(x2), y2=v(y2), gradientUnits=units), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        return "<stop %s/>" % attrs(offset=off, stop_color=col, stop_opacity=op)

    def svg(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%d" height="%d">' % (
            fmt(self.w), fmt(self.h), self.px, int(round(self.px * self.h / self.w)))
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return "\n".join([head + defs] + self.body + ["</svg>"]) + "\n"

    # The shared look --------------------------------------------------------

    def volume(self, base, light_amount=0.38, shade_amount=0.22, around=None):
        """A fill lit from the upper left: light near the top-left, the
        colour itself through the middle, a little shade at the far edge.
        `around` (cx, cy, r) fixes the light in the drawing's own units, so
        that several shapes of one body share it."""
        stops = [(0, light(base, light_amount)), (0.55, base), (1, dark(base, shade_amount))]
        if around:
            cx, cy, r = around
            return self.radial(stops, cx=fmt(cx - 0.16 * r), cy=fmt(cy - 0.28 * r), r=fmt(1.44 * r),
                               fx=fmt(cx - 0.36 * r), fy=fmt(cy - 0.48 * r), units="userSpaceOnUse")
        return self.radial(stops, cx=0.42, cy=0.36, r=0.72, fx=0.32, fy=0.26)

    def gloss(self, cx, cy, rx, ry, rotate=-25, opacity=0.55):
        """The soft shine spot of a glossy surface."""
        fill = self.radial([(0, "#ffffff", opacity), (1, "#ffffff", 0)])
        return self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill,
                       transform="rotate(%s %s %s)" % (fmt(rotate), fmt(cx), fmt(cy)))


def stroke_style(color, width):
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def circle_path(cx, cy, r):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z" % (
        fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r))


def smooth_closed(points, tension=1.0):
    """A closed path through the points with smooth (Catmull-Rom) curves."""
    n = len(points)
    d = "M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[(i - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + "Z"


def smooth_open(points, tension=1.0):
    n = len(points)
    d = "M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))
    for i in range(n - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d


def star_points(cx, cy, outer, inner, n=5, rotate=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rotate + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def blob(cx, cy, r, n, wobble, seed, phase=0.0):
    """Points round a circle, pushed in and out a little, for rocks and
    clouds: the same seed gives the same shape."""
    import random
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out
