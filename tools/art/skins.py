"""The skins: what a character wears (a beanie, sunglasses, a crown; the
classic look wears nothing) and the buttons of the skins screen, each the
chili wearing its skin where the match puts it. The slingshot skins are
its three frames (props.py)."""
import characters
from faces import REPOSO
from svgkit import Doc, INK, dark, fmt, light, outline, stroke_style

# Each accessory: its pivot (the point that sits on the character: a hat's
# brim, between the lenses), what it sits on (ancla 0 the top of the head,
# 1 the eyes) and how wide its part that fits is, at scale 1 (anchoBase: a
# hat's brim; the distance between the lenses' centres), world units.
ACCESSORIES = {
    "gorro": {"pivotX": 0.5, "pivotY": 0.24, "ancla": 0, "anchoBase": 0.84},
    "gafas": {"pivotX": 0.48, "pivotY": 0.48, "ancla": 1, "anchoBase": 0.4},
    "corona": {"pivotX": 0.5, "pivotY": 0.2, "ancla": 0, "anchoBase": 0.78},
}
# The buttons, in the catalogue's order: the classic look first.
BUTTONS = ("clasico", "gorro", "gafas", "corona")


def draw_accessory(d, kind):
    """The accessory into d, in a 100 x 100 drawing of one world unit."""
    if kind == "gorro":
        c = "#3a7ad8"
        d.el("path", d="M14 70 Q14 22 50 20 Q86 22 86 70Z", fill=d.volume(c), **stroke_style(outline(c), 3.2))
        d.el("path", d="M8 72 Q50 58 92 72 Q94 84 82 84 L18 84 Q6 84 8 72Z", fill=light(c, 0.3),
             **stroke_style(outline(c), 3))
        d.el("circle", cx=50, cy=18, r=9, fill="#ffffff", **stroke_style("#9ab0c8", 2.4))
        for x in (30, 50, 70):
            d.el("path", d="M%s 30 L%s 62" % (fmt(x), fmt(x)), fill="none", stroke=dark(c, 0.2), stroke_width=2.4)
    elif kind == "gafas":
        for x in (30, 70):
            d.el("path", d="M%s 42 h28 q2 22 -14 24 q-16 -2 -14 -24Z" % fmt(x - 16), fill="#2a2430",
                 **stroke_style(INK, 3.2))
            d.el("path", d="M%s 46 l8 0" % fmt(x - 10), fill="none", stroke="#ffffff", stroke_width=3,
                 stroke_linecap="round", stroke_opacity=0.8)
        d.el("path", d="M42 44 Q50 38 58 44 M8 42 L14 44 M92 42 L86 44", fill="none", **stroke_style(INK, 3.6))
    else:
        c = "#f2c230"
        d.el("path", d="M12 76 L10 34 L30 54 L50 22 L70 54 L90 34 L88 76Z", fill=d.volume(c, 0.4, 0.25),
             **stroke_style(outline(c), 3.2))
        d.el("rect", x=12, y=70, width=76, height=12, rx=3, fill=dark(c, 0.15), **stroke_style(outline(c), 2.6))
        for x, col in ((30, "#e8384f"), (50, "#4ad0e8"), (70, "#7ac83a")):
            d.el("circle", cx=x, cy=76, r=4, fill=col, **stroke_style(INK, 1.4))
        for x, y in ((10, 34), (50, 22), (90, 34)):
            d.el("circle", cx=x, cy=y, r=5, fill="#fff3b0", **stroke_style(outline(c), 2))


def accessory(kind):
    d = Doc(100, 100)
    draw_accessory(d, kind)
    return d.svg()


def worn(d, kind, anchors):
    """The accessory drawn where the match puts it on a character whose
    anchors (characters.draw_character) are given, in that drawing's
    units."""
    a = ACCESSORIES[kind]
    if a["ancla"] == 0:
        x, y, width = anchors["cabezaX"], anchors["cabezaY"], anchors["cabezaAncho"]
    else:
        x, y, width = anchors["ojosX"], anchors["ojosY"], anchors["ojosAncho"]
    k = width / a["anchoBase"]
    # The accessory's pivot goes to the anchor; drawing units are hundredths.
    px, py = a["pivotX"] * 100, (1 - a["pivotY"]) * 100
    d.add('<g transform="translate(%s %s) scale(%s) translate(%s %s)">' % (
        fmt(50 + x * 100), fmt(50 - y * 100), fmt(k), fmt(-px), fmt(-py)))
    draw_accessory(d, kind)
    d.add("</g>")


def button(kind):
    """The chili wearing the skin, a little zoomed so that it fills the
    button."""
    d = Doc(100, 100, 192)
    d.add('<g transform="translate(50 60) scale(0.74) translate(-50 -50)">')
    anchors = characters.draw_character(d, 0, REPOSO)
    if kind != "clasico":
        worn(d, kind, anchors)
    d.add("</g>")
    return d.svg()


def sprites():
    out = []
    for kind, params in ACCESSORIES.items():
        entry = {"width": 1, "height": 1}
        entry.update(params)
        out.append(("skins/skin_%s.svg" % kind, accessory(kind), ("skin_%s" % kind, entry)))
    for kind in BUTTONS:
        out.append(("skins/skin_boton_%s.svg" % kind, button(kind), ("skin_boton_%s" % kind, {"width": 1, "height": 1})))
    return out
