"""Interface art (sizes in canvas units of a 1920 x 1080 screen): the title,
the character cards (white, so that each character's card colours tint
them), coins, diamonds, stars, the lock, round control buttons, the audio
toggles, the map buttons with their landscapes, and the level buttons.

The rasteriser draws no text, so the title's letters are strokes drawn
here."""
import math

from svgkit import Doc, INK, dark, fmt, light, mix, outline, pts, smooth_open, star_points, stroke_style

# Centre lines of the title's letters in a box 100 high; each with its width.
LETTERS = {
    "T": (76, ["M8 16 H68", "M38 16 V86"]),
    "I": (36, ["M18 16 V86"]),
    "R": (74, ["M14 86 V16 H42 Q64 16 64 37 Q64 58 42 58 H14", "M40 58 L64 86"]),
    "A": (80, ["M10 86 L40 14 L70 86", "M22 62 H58"]),
    "C": (74, ["M66 26 Q56 12 40 12 Q12 14 12 50 Q12 87 40 88 Q56 88 66 74"]),
    "H": (78, ["M14 16 V86", "M64 16 V86", "M14 50 H64"]),
    "N": (78, ["M14 86 V16 L64 86 V16"]),
    "S": (72, ["M62 24 Q54 12 38 12 Q14 12 14 32 Q14 48 38 50 Q62 52 62 70 Q62 88 38 88 Q18 88 10 76"]),
}
TITLE_COLOURS = ["#ff6a3d", "#ffb42a", "#ffd83a", "#7ccf4a", "#3fb8e8", "#5a8cf0", "#b070e0", "#ff6aa8",
                 "#ff6a3d", "#ffb42a"]


def title(word="TIRACHINAS"):
    widths = [LETTERS[c][0] for c in word]
    spacing = 6
    total = sum(widths) + spacing * (len(word) - 1) + 40
    d = Doc(total, 150, 1024)
    x = 20
    placed = []
    for i, c in enumerate(word):
        w, strokes = LETTERS[c]
        # A little bounce: letters step up and down and lean.
        dy = 14 + 7 * math.sin(i * 1.3)
        rot = 5 * math.sin(i * 2.1 + 0.5)
        placed.append((x, dy, rot, w, strokes, TITLE_COLOURS[i % len(TITLE_COLOURS)]))
        x += w + spacing
    # Three passes so that no letter's outline covers its neighbour's
    # colour: a shadow, the outlines, then the colours and shine.
    for x, dy, rot, w, strokes, col in placed:
        g = '<g transform="translate(%s %s) rotate(%s %s 50)">' % (fmt(x), fmt(dy + 6), fmt(rot), fmt(w / 2))
        d.add(g + "".join('<path d="%s" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="30" '
                          'stroke-linecap="round" stroke-linejoin="round"/>' % s for s in strokes) + "</g>")
    for x, dy, rot, w, strokes, col in placed:
        g = '<g transform="translate(%s %s) rotate(%s %s 50)">' % (fmt(x), fmt(dy), fmt(rot), fmt(w / 2))
        d.add(g + "".join('<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (s, INK) for s in strokes) + "</g>")
    for x, dy, rot, w, strokes, col in placed:
        g = '<g transform="translate(%s %s) rotate(%s %s 50)">' % (fmt(x), fmt(dy), fmt(rot), fmt(w / 2))
        body = "".join('<path d="%s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round" '
                       'stroke-linejoin="round"/>' % (s, col) for s in strokes)
        shine = "".join('<path d="%s" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="5" '
                        'stroke-linecap="round" stroke-linejoin="round" transform="translate(-3 -4)"/>' % s
                        for s in strokes)
        d.add(g + body + shine + "</g>")
    return d.svg(), total


# Cards --------------------------------------------------------------------

def card_back(rect):
    d = Doc(100, 130) if rect else Doc(100, 100)
    if rect:
        d.el("rect", x=2, y=2, width=96, height=126, rx=14,
             fill=d.linear([(0, "#ffffff"), (0.6, "#f4f4f4"), (1, "#d8d8d8")]))
        d.el("rect", x=8, y=8, width=84, height=40, rx=10, fill="#ffffff", fill_opacity=0.45)
    else:
        d.el("circle", cx=50, cy=50, r=48, fill=d.radial([(0, "#ffffff"), (0.75, "#f0f0f0"), (1, "#cfcfcf")]))
    return d.svg()


def card_frame(rect):
    d = Doc(100, 130) if rect else Doc(100, 100)
    if rect:
        d.el("rect", x=4, y=4, width=92, height=122, rx=13, fill="none", stroke="#ffffff", stroke_width=8)
        d.el("rect", x=9, y=9, width=82, height=112, rx=9, fill="none", stroke="#d0d0d0", stroke_width=2)
    else:
        d.el("circle", cx=50, cy=50, r=45, fill="none", stroke="#ffffff", stroke_width=8)
        d.el("circle", cx=50, cy=50, r=40, fill="none", stroke="#d0d0d0", stroke_width=2)
    return d.svg()


# Currency and stars -------------------------------------------------------

def coin():
    d = Doc(60, 60, 96)
    g = "#f5b82e"
    d.el("circle", cx=30, cy=31, r=27, fill=dark(g, 0.35))
    d.el("circle", cx=30, cy=29, r=27, fill=d.volume(g, 0.45, 0.2), **stroke_style(outline(g), 2.6))
    d.el("circle", cx=30, cy=29, r=19, fill="none", stroke=dark(g, 0.25), stroke_width=2.2)
    d.el("polygon", points=pts(star_points(30, 29, 11, 5, 5)), fill=light(g, 0.35), **stroke_style(dark(g, 0.35), 1.6))
    d.gloss(20, 17, 8, 4, opacity=0.8)
    return d.svg()


def diamond():
    d = Doc(60, 60, 96)
    c = "#4ed0f0"
    top, mid, bot = 10, 24, 54
    d.el("polygon", points=pts([(14, top), (46, top), (56, mid), (30, bot), (4, mid)]), fill=c,
         **stroke_style(outline(c), 2.6))
    d.el("polygon", points=pts([(14, top), (46, top), (40, mid), (20, mid)]), fill=light(c, 0.5))
    d.el("polygon", points=pts([(4, mid), (20, mid), (30, bot)]), fill=dark(c, 0.1))
    d.el("polygon", points=pts([(40, mid), (56, mid), (30, bot)]), fill=dark(c, 0.25))
    d.el("polygon", points=pts([(20, mid), (40, mid), (30, bot)]), fill=light(c, 0.2))
    d.el("path", d="M14 %s L46 %s" % (top, top), fill="none", stroke="#ffffff", stroke_width=2)
    d.el("polygon", points=pts(star_points(46, 12, 6, 1.6, 4)), fill="#ffffff")
    return d.svg()


def star(filled):
    d = Doc(100, 100)
    shape = pts(star_points(50, 54, 46, 22, 5))
    if filled:
        g = "#ffd23a"
        d.el("polygon", points=pts(star_points(50, 58, 46, 22, 5)), fill=dark(g, 0.45))
        d.el("polygon", points=shape, fill=d.volume(g, 0.5, 0.2), **stroke_style(outline(g), 4))
        d.el("polygon", points=pts(star_points(50, 54, 26, 12, 5)), fill=light(g, 0.35))
        d.gloss(38, 36, 10, 5, opacity=0.8)
    else:
        d.el("polygon", points=shape, fill="#8c7a70", fill_opacity=0.55, **stroke_style("#5a4a42", 4))
        d.el("polygon", points=pts(star_points(50, 54, 26, 12, 5)), fill="#000000", fill_opacity=0.12)
    return d.svg()


def lock():
    d = Doc(80, 100, 96)
    body = "#f0b43a"
    d.el("path", d="M20 46 V32 Q20 10 40 10 Q60 10 60 32 V46", fill="none", **stroke_style(INK, 15))
    d.el("path", d="M20 46 V32 Q20 10 40 10 Q60 10 60 32 V46", fill="none", **stroke_style("#b8c2ca", 9))
    d.el("rect", x=8, y=42, width=64, height=50, rx=10, fill=d.volume(body, 0.4, 0.2), **stroke_style(outline(body), 4))
    d.el("circle", cx=40, cy=62, r=7, fill=INK)
    d.el("path", d="M40 64 L40 78", fill="none", **stroke_style(INK, 6))
    d.gloss(22, 52, 8, 4, opacity=0.7)
    return d.svg()


# Round buttons ------------------------------------------------------------

def _button(d, color):
    d.el("circle", cx=50, cy=54, r=44, fill=dark(color, 0.45))
    d.el("circle", cx=50, cy=50, r=44, fill=d.volume(color, 0.4, 0.2), **stroke_style(outline(color), 4))
    d.el("ellipse", cx=50, cy=28, rx=30, ry=14, fill="#ffffff", fill_opacity=0.25)


def _glyph(d, path, width=None, fill=True):
    if fill:
        d.el("path", d=path, fill="#ffffff", **stroke_style(INK, 3))
    else:
        d.el("path", d=path, fill="none", **stroke_style(INK, width + 6))
        d.el("path", d=path, fill="none", **stroke_style("#ffffff", width))


GLYPHS = {
    "jugar": ("#5cc43a", lambda d: _glyph(d, "M38 28 L72 50 L38 72Z")),
    "pausa": ("#3fa0e8", lambda d: (_glyph(d, "M34 30 H45 V70 H34Z"), _glyph(d, "M55 30 H66 V70 H55Z"))),
    "reiniciar": ("#f0a23a", lambda d: (_glyph(d, "M68 42 A20 20 0 1 0 66 62", 9, False),
                                        _glyph(d, "M58 34 L76 30 L74 50Z"))),
    "inicio": ("#e8604a", lambda d: _glyph(d, "M50 24 L76 48 H68 V74 H56 V58 H44 V74 H32 V48 H24Z")),
    "siguiente": ("#5cc43a", lambda d: (_glyph(d, "M30 28 L56 50 L30 72Z"), _glyph(d, "M54 28 H64 V72 H54Z"))),
    "atras": ("#9a7ad8", lambda d: _glyph(d, "M28 50 L52 28 V41 H72 V59 H52 V72Z")),
}


def round_button(kind):
    color, draw = GLYPHS[kind]
    d = Doc(100, 100)
    _button(d, color)
    draw(d)
    return d.svg()


def _note(d):
    d.el("path", d="M44 66 V30 L68 24 V60", fill="none", **stroke_style(INK, 9))
    d.el("path", d="M44 66 V30 L68 24 V60", fill="none", **stroke_style("#ffffff", 4))
    for x, y in ((38, 67), (62, 61)):
        d.el("ellipse", cx=x, cy=y, rx=9, ry=7.5, fill="#ffffff", **stroke_style(INK, 3),
             transform="rotate(-20 %s %s)" % (x, y))


def _speaker(d):
    _glyph(d, "M26 40 H38 L54 26 V74 L38 60 H26Z")
    for r in (12, 22):
        d.el("path", d="M%s 38 Q%s 50 %s 62" % (fmt(58 + r * 0.3), fmt(58 + r), fmt(58 + r * 0.3)), fill="none",
             **stroke_style(INK, 8))
        d.el("path", d="M%s 38 Q%s 50 %s 62" % (fmt(58 + r * 0.3), fmt(58 + r), fmt(58 + r * 0.3)), fill="none",
             **stroke_style("#ffffff", 4))


def audio_toggle(kind, on):
    d = Doc(100, 100)
    _button(d, "#3fa0e8" if on else "#9aa4ae")
    (_note if kind == "musica" else _speaker)(d)
    if not on:
        d.el("path", d="M22 22 L78 78", fill="none", **stroke_style(INK, 13))
        d.el("path", d="M22 22 L78 78", fill="none", **stroke_style("#ff5a4a", 7))
    return d.svg()


# Map and level buttons ----------------------------------------------------

def map_frame():
    """The map button's frame, white: the map's colour tints it."""
    d = Doc(300, 360, 256)
    d.el("rect", x=6, y=6, width=288, height=348, rx=30, fill="none", stroke="#ffffff", stroke_width=14)
    d.el("rect", x=16, y=16, width=268, height=328, rx=22, fill="none", stroke="#dcdcdc", stroke_width=3)
    return d.svg()


def map_number_badge():
    d = Doc(100, 100)
    d.el("circle", cx=50, cy=50, r=44, fill=d.radial([(0, "#ffffff"), (1, "#d8d8d8")]), stroke="#ffffff",
         stroke_width=6)
    return d.svg()


def map_landscape(which):
    """The picture inside a map button: its land, in small."""
    from scenery import ridge
    d = Doc(280, 340, 256)
    if which == 1:
        sky_ = d.linear([(0, "#4aa3ec"), (0.7, "#bfe6f6"), (1, "#f4f0d6")])
        far, near, ground = ("#9ab8e0", "#7cc35a", "#8a5a34")
    else:
        sky_ = d.linear([(0, "#232a66"), (0.45, "#8a5aa8"), (0.8, "#f49a7a"), (1, "#ffc88a")])
        far, near, ground = ("#8a76b4", "#4a5f8a", "#5a6484")
    d.el("rect", x=0, y=0, width=280, height=340, rx=22, fill=sky_)
    if which == 1:
        d.el("circle", cx=70, cy=80, r=26, fill="#fff1a0")
        for x, y, w in ((190, 70, 70), (90, 130, 50)):
            d.el("ellipse", cx=x, cy=y, rx=w / 2, ry=w / 5, fill="#ffffff")
            d.el("circle", cx=x - w / 8, cy=y - w / 8, r=w / 5, fill="#ffffff")
            d.el("circle", cx=x + w / 8, cy=y - w / 10, r=w / 6, fill="#ffffff")
    else:
        for i, (x, y) in enumerate(((40, 40), (120, 26), (210, 60), (250, 20), (160, 90), (70, 110))):
            d.el("polygon", points=pts(star_points(x, y, 6, 2, 4)), fill="#fff8e0")
        d.el("circle", cx=200, cy=210, r=34, fill="#ffb46a")
    hills = ridge(280, 210, [(1, 18), (2, 14), (3, 8)], 40 + which)
    if which == 2:
        peaks = [(0, 230), (40, 150), (80, 210), (130, 120), (180, 200), (230, 140), (280, 220)]
        d.el("polygon", points=pts(peaks + [(280, 340), (0, 340)]), fill=far)
        for x, y in peaks[1::2]:
            d.el("polygon", points=pts([(x, y), (x + 16, y + 26), (x, y + 18), (x - 16, y + 26)]), fill="#f4eef8")
    else:
        d.el("path", d="M0 340 " + " ".join("L%s %s" % (fmt(x), fmt(y)) for x, y in hills) + " L280 340Z", fill=far)
    hills2 = ridge(280, 262, [(1, 12), (2, 10), (4, 5)], 50 + which)
    d.el("path", d="M0 340 " + " ".join("L%s %s" % (fmt(x), fmt(y)) for x, y in hills2) + " L280 340Z", fill=near)
    d.el("rect", x=0, y=296, width=280, height=44, rx=0, fill=ground)
    d.el("rect", x=0, y=292, width=280, height=10, fill="#5fb443" if which == 1 else "#f4f8ff")
    return d.svg()


def map_veil():
    """Over a closed map: a dark veil with the lock."""
    d = Doc(300, 360, 256)
    d.el("rect", x=6, y=6, width=288, height=348, rx=30, fill="#1c1420", fill_opacity=0.55)
    return d.svg()


def level_button(open_):
    d = Doc(100, 100)
    c = "#f0a23a" if open_ else "#9aa4ae"
    d.el("rect", x=6, y=10, width=88, height=86, rx=20, fill=dark(c, 0.45))
    d.el("rect", x=6, y=6, width=88, height=84, rx=20, fill=d.volume(c, 0.4, 0.2), **stroke_style(outline(c), 4))
    d.el("rect", x=14, y=12, width=72, height=26, rx=12, fill="#ffffff", fill_opacity=0.25)
    if not open_:
        # A small padlock in the middle.
        d.el("path", d="M38 48 V40 Q38 28 50 28 Q62 28 62 40 V48", fill="none", **stroke_style(INK, 9))
        d.el("path", d="M38 48 V40 Q38 28 50 28 Q62 28 62 40 V48", fill="none", **stroke_style("#d8dee4", 5))
        d.el("rect", x=32, y=46, width=36, height=28, rx=6, fill="#f0b43a", **stroke_style(INK, 3))
        d.el("circle", cx=50, cy=58, r=4, fill=INK)
    return d.svg()


def level_stars(count):
    """Three small stars under a level's number, `count` of them won."""
    d = Doc(120, 44, 128)
    for i, (x, y, r) in enumerate(((22, 26, 17), (60, 20, 20), (98, 26, 17))):
        shape = pts(star_points(x, y, r, r * 0.48, 5))
        if i < count:
            d.el("polygon", points=shape, fill=d.volume("#ffd23a", 0.5, 0.2), **stroke_style("#8a5a10", 2.6))
        else:
            d.el("polygon", points=shape, fill="#5a4a42", fill_opacity=0.45, **stroke_style("#3b2418", 2.6),
                 stroke_opacity=0.6)
    return d.svg()


# The tutorial's pointing hand, 160 x 216 canvas units, its fingertip at
# (63, 34): the interface places the hand by that point. Drawn 16 units
# down its box, so that the rings of a press fit above the fingertip.
HAND_TIP = (63, 34)
HAND_SIZE = (160, 216)
HAND_OUTLINE = ("M50 32 Q50 18 63 18 Q76 18 76 32 L76 84 Q78 74 88 74 Q100 74 100 86 Q104 80 112 82 "
                "Q122 84 121 96 Q126 92 132 96 Q140 102 138 116 L136 140 Q132 162 110 166 L78 166 "
                "Q60 164 52 150 L30 120 Q24 108 34 104 Q44 100 50 112Z")


def tutorial_hand(pressing):
    """The hand that shows a first-time player what to do: a pointing hand
    with a white rim, so that it reads on the sky, the ground and the cards
    alike; pressing, rings spread from its fingertip."""
    w, h = HAND_SIZE
    d = Doc(w, h, 160)
    skin = "#ffd9b8"
    tx, ty = HAND_TIP
    down = dict(transform="translate(0 16)")
    if pressing:
        for r, op in ((17, 0.95), (29, 0.6)):
            d.el("circle", cx=tx, cy=ty, r=r, fill="none", stroke="#ffffff", stroke_width=5, stroke_opacity=op)
    d.el("path", d=HAND_OUTLINE, fill="none", **stroke_style("#ffffff", 14), **down)
    d.el("path", d=HAND_OUTLINE, fill=d.volume(skin, 0.3, 0.18), **stroke_style(dark(skin, 0.6), 4), **down)
    d.el("path", d="M76 84 L76 110 M100 86 L100 114 M121 96 L120 120", fill="none",
         **stroke_style(dark(skin, 0.45), 3), **down)
    d.el("path", d="M56 30 Q62 26 69 29", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
         stroke_opacity=0.8, **down)
    cuff = "#17b8a6"
    d.el("rect", x=50, y=158, width=90, height=36, rx=9, fill="none", **stroke_style("#ffffff", 12), **down)
    d.el("rect", x=50, y=158, width=90, height=36, rx=9, fill=d.volume(cuff, 0.35, 0.2),
         **stroke_style(outline(cuff), 4), **down)
    d.el("path", d="M58 170 H132", fill="none", stroke=light(cuff, 0.5), stroke_width=3, stroke_linecap="round",
         **down)
    return d.svg()


def tutorial_target():
    """2 x 2 units (a world sprite): where the hand's pull ends, a ring with
    a dot that the player draws the pouch to."""
    d = Doc(200, 200, 160)
    d.el("circle", cx=100, cy=100, r=76, fill="#ffffff", fill_opacity=0.22)
    d.el("circle", cx=100, cy=100, r=76, fill="none", stroke=INK, stroke_width=16, stroke_opacity=0.4)
    d.el("circle", cx=100, cy=100, r=76, fill="none", stroke="#ffffff", stroke_width=9, stroke_dasharray="22 13")
    d.el("circle", cx=100, cy=100, r=16, fill="#ffffff", **stroke_style(INK, 4))
    return d.svg()


def water_icon():
    """100 x 100: the water of a pit, for the hint that shows it."""
    d = Doc(100, 100, 128)
    c = "#3f8fe0"
    d.el("path", d="M8 40 Q20 30 32 40 Q44 50 56 40 Q68 30 80 40 Q88 46 92 42 L92 88 Q92 94 86 94 L14 94 "
                   "Q8 94 8 88Z", fill=d.volume(c, 0.4, 0.2), **stroke_style(outline(c), 4))
    for y in (58, 74):
        d.el("path", d="M20 %d Q30 %d 40 %d Q50 %d 60 %d Q70 %d 80 %d" % (y, y - 6, y, y + 6, y, y - 6, y),
             fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_opacity=0.75)
    d.el("path", d="M50 6 Q62 22 62 28 Q62 38 50 38 Q38 38 38 28 Q38 22 50 6Z", fill=d.volume("#7cc4f4", 0.5, 0.2),
         **stroke_style(outline(c), 3))
    return d.svg()


def sprites():
    title_svg, width = title()
    out = [("ui/titulo.svg", title_svg, ("titulo", {"width": round(width * 1.1), "height": 165, "pixels": 1024}))]
    out += [("ui/carta_fondo_rect.svg", card_back(True)), ("ui/carta_fondo_circulo.svg", card_back(False)),
            ("ui/carta_marco_rect.svg", card_frame(True)), ("ui/carta_marco_circulo.svg", card_frame(False)),
            ("ui/moneda.svg", coin()), ("ui/diamante.svg", diamond()),
            ("ui/estrella.svg", star(True)), ("ui/estrella_vacia.svg", star(False)),
            ("ui/tutorial_mano.svg", tutorial_hand(False),
             ("tutorial_mano", {"width": HAND_SIZE[0], "height": HAND_SIZE[1]})),
            ("ui/tutorial_mano_pulsa.svg", tutorial_hand(True),
             ("tutorial_mano_pulsa", {"width": HAND_SIZE[0], "height": HAND_SIZE[1]})),
            ("ui/tutorial_objetivo.svg", tutorial_target(), ("tutorial_objetivo", {"width": 2, "height": 2})),
            ("ui/pista_agua.svg", water_icon(), ("pista_agua", {"width": 100, "height": 100})),
            ("ui/candado.svg", lock(), ("candado", {"width": 64, "height": 80}))]
    for kind in GLYPHS:
        name = "boton_" + kind
        out.append(("ui/%s.svg" % name, round_button(kind), (name, {"width": 100, "height": 100})))
    for kind in ("musica", "sonido"):
        for on in (True, False):
            name = "%s_%s" % (kind, "on" if on else "off")
            out.append(("ui/%s.svg" % name, audio_toggle(kind, on), (name, {"width": 100, "height": 100})))
    out += [("ui/mapa_marco.svg", map_frame(), ("mapa_marco", {"width": 300, "height": 360})),
            ("ui/mapa_numero.svg", map_number_badge(), ("mapa_numero", {"width": 70, "height": 70})),
            ("ui/mapa_bloqueo.svg", map_veil(), ("mapa_bloqueo", {"width": 300, "height": 360}))]
    for m in (1, 2):
        out.append(("ui/mapa_paisaje_%d.svg" % m, map_landscape(m), ("mapa_paisaje_%d" % m, {"width": 280, "height": 340})))
    out += [("ui/nivel_abierto.svg", level_button(True), ("nivel_abierto", {"width": 100, "height": 100})),
            ("ui/nivel_cerrado.svg", level_button(False), ("nivel_cerrado", {"width": 100, "height": 100}))]
    for n in range(4):
        out.append(("ui/nivel_estrellas_%d.svg" % n, level_stars(n), ("nivel_estrellas_%d" % n, {"width": 90, "height": 33})))
    # The map buttons' enemy pictures: the beetles' own drawings, at
    # interface sizes (map 1 the medium one, map 2 the horned one).
    import enemies
    for m, (name, _size, shell, head, horn) in ((1, enemies.TYPES[1]), (2, enemies.TYPES[2])):
        out.append(("ui/mapa_enemigo_%d.svg" % m, enemies.body(shell, head, horn),
                    ("mapa_enemigo_%d" % m, {"width": 160, "height": 160})))
        out.append(("ui/mapa_enemigo_ojos_%d.svg" % m, enemies.eyes("abiertos", head),
                    ("mapa_enemigo_ojos_%d" % m, {"width": 90, "height": 45})))
    return out
