"""The things that stand in the places: trees, plants, buildings, water and creatures of the air.

Each motif is drawn about its foot at (0, 0), y down, about 100 units tall at scale 1, and returns SVG text;
`Scene.group` puts it in place. `d` is its distance (0 near, 1 far): colours pale with it.
"""

import math

INK = "#684436"
WOOD = "#3E2A1E"


def shadow(width, opacity=0.2):
    """The soft shadow a thing casts on the ground it stands on."""
    return '<ellipse cx="0" cy="2" rx="%.1f" ry="%.1f" fill="#1A1410" opacity="%.2f"/>' % (width, width * 0.2, opacity)


def blade(x, height, lean, width):
    return "M%.1f 0 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f 0 Z" % (
        x - width, x - width + lean * 0.35, -height * 0.55, x + lean, -height,
        x + width + lean * 0.35, -height * 0.55, x + width)


def grass(s, d, colour, blades=9, height=100, spread=60):
    rng = s.rng
    shade, light = s.paint(colour, d), s.paint(_lighter(colour, 0.22), d)
    paths = []
    for i in range(blades):
        x = rng.uniform(-spread / 2, spread / 2)
        h = height * rng.uniform(0.55, 1.0)
        paths.append('<path d="%s" fill="%s"/>' % (blade(x, h, rng.uniform(-0.45, 0.45) * h, rng.uniform(3, 6)),
                                                 shade if i % 2 else light))
    return "".join(paths)


def flower(s, d, head, height=120, petals=6, size=14, stem="#4F8A2A"):
    rng = s.rng
    lean = rng.uniform(-18, 18)
    out = ['<path d="M0 0 Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="4" fill="none"/>' % (
        lean * 0.2, -height * 0.5, lean, -height, s.paint(stem, d))]
    out.append('<path d="M0 %.1f q-26 -16 -30 -34 q22 4 30 26z" fill="%s"/>' % (-height * 0.35, s.paint(stem, d)))
    cx, cy = lean, -height
    for i in range(petals):
        angle = 2 * math.pi * i / petals
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" transform="rotate(%.0f %.1f %.1f)"/>'
                   % (cx + math.cos(angle) * size * 0.8, cy + math.sin(angle) * size * 0.8, size * 0.75, size * 0.45,
                      s.paint(head, d), math.degrees(angle), cx + math.cos(angle) * size * 0.8,
                      cy + math.sin(angle) * size * 0.8))
    out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, size * 0.45, s.paint("#F6C445", d)))
    return "".join(out)


def thistle(s, d, height=150):
    stem = s.paint("#4E7F30", d)
    return ('<path d="M0 0 Q6 %.0f 0 %.0f" stroke="%s" stroke-width="6" fill="none"/>'
            '<path d="M0 %.0f q34 -8 48 -38 q-30 2 -48 22z M0 %.0f q-32 -10 -44 -40 q28 4 44 24z" fill="%s"/>'
            '<ellipse cx="0" cy="%.0f" rx="17" ry="15" fill="%s"/>'
            '<path d="M-14 %.0f l-6 -20 l10 10 l4 -22 l6 20 l6 -22 l4 22 l10 -10 l-6 20z" fill="%s"/>'
            '<path d="M-10 %.0f l20 6 M-10 %.0f l20 -6" stroke="%s" stroke-width="2"/>' % (
                -height / 2, -height, stem, -height * 0.45, -height * 0.7, stem, -height, s.paint("#3F7A2C", d),
                -height - 10, s.paint("#A767C9", d), -height - 3, -height + 3, s.paint("#8DC060", d)))


def round_tree(s, d, leaf="#5DA130", fruit=None, height=200):
    rng = s.rng
    trunk = s.paint("#7A5236", d)
    dark, mid, light = s.paint(_darker(leaf, 0.18), d), s.paint(leaf, d), s.paint(_lighter(leaf, 0.2), d)
    r = height * 0.3
    out = [shadow(r * 1.2),
           '<path d="M-9 0 L-6 %.0f L6 %.0f L9 0 Z" fill="%s"/>' % (-height * 0.55, -height * 0.55, trunk)]
    blobs = [(-r * 0.6, -height + r * 1.1, r * 0.8), (r * 0.6, -height + r * 1.15, r * 0.8), (0, -height + r, r)]
    for x, y, radius in blobs:
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y + radius * 0.12, radius, dark))
    for x, y, radius in blobs:
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, radius * 0.94, mid))
    out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (-r * 0.3, -height + r * 0.7, r * 0.45, light))
    if fruit:
        for _ in range(7):
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
                rng.uniform(-r * 1.1, r * 1.1), -height + r * rng.uniform(0.5, 1.7), r * 0.12, s.paint(fruit, d)))
    return "".join(out)


def pine(s, d, leaf="#2F6B45", height=220, snow=False):
    out = [shadow(height * 0.3),
           '<rect x="-7" y="%.0f" width="14" height="%.0f" fill="%s"/>' % (-height * 0.22, height * 0.22,
                                                                          s.paint("#5A3A28", d))]
    tiers = 4
    for i in range(tiers):
        bottom = -height * (0.15 + 0.2 * i)
        top = bottom - height * 0.4
        half = height * (0.34 - 0.06 * i)
        out.append('<path d="M%.1f %.1f Q0 %.1f %.1f %.1f L0 %.1f Z" fill="%s"/>' % (
            -half, bottom, bottom + 12, half, bottom, top, s.paint(leaf, d)))
        out.append('<path d="M0 %.1f L%.1f %.1f Q%.1f %.1f 0 %.1f Z" fill="%s"/>' % (
            top, half, bottom, half * 0.5, bottom + 8, bottom + 6, s.paint(_darker(leaf, 0.2), d)))
        if snow:
            # Snow lies along the top of each tier's lowest boughs, where the tier above leaves it showing.
            out.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f '
                       '%.1f %.1f Q%.1f %.1f %.1f %.1f Q0 %.1f %.1f %.1f Z" fill="%s"/>' % (
                           -half * 0.98, bottom + 1, -half * 0.9, bottom - 20, -half * 0.62, bottom - 16,
                           -half * 0.4, bottom - 30, bottom - 22, half * 0.4, bottom - 30, half * 0.62, bottom - 16,
                           half * 0.9, bottom - 20, half * 0.98, bottom + 1, half * 0.6, bottom - 4, half * 0.3,
                           bottom + 4, bottom - 2, -half * 0.6, bottom - 4, s.paint("#F4F8FC", d)))
    if snow:
        top = -height * (0.15 + 0.2 * (tiers - 1)) - height * 0.4
        out.append('<path d="M0 %.1f L%.1f %.1f Q0 %.1f %.1f %.1f Z" fill="%s"/>' % (
            top, -height * 0.08, top + height * 0.14, top + height * 0.1, height * 0.08, top + height * 0.14,
            s.paint("#F4F8FC", d)))
    return "".join(out)


def birch(s, d, height=700, width=34):
    rng = s.rng
    bark, shade = s.paint("#F2EEE6", d), s.paint("#C9C2B8", d)
    out = ['<path d="M%.1f 0 L%.1f %.1f L%.1f %.1f L%.1f 0 Z" fill="%s"/>' % (
        -width / 2, -width * 0.38, -height, width * 0.38, -height, width / 2, bark),
        '<path d="M%.1f 0 L%.1f %.1f L%.1f %.1f L%.1f 0 Z" fill="%s"/>' % (
        width * 0.12, width * 0.1, -height, width * 0.38, -height, width / 2, shade)]
    y = -20.0
    while y > -height:
        w = rng.uniform(0.3, 0.7) * width
        x = rng.uniform(-width / 2, width / 2 - w)
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="%s"/>' % (
            x, y, w, rng.uniform(4, 9), s.paint("#3A3430", d)))
        y -= rng.uniform(30, 70)
    return "".join(out)


def leaf_cluster(s, d, colour, radius=120, count=9):
    rng = s.rng
    out = []
    for i in range(count):
        shade = _lighter(colour, 0.18) if i % 3 == 0 else (_darker(colour, 0.12) if i % 3 == 1 else colour)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
            rng.uniform(-radius, radius), rng.uniform(-radius * 0.5, radius * 0.5), rng.uniform(0.35, 0.6) * radius,
            s.paint(shade, d)))
    return "".join(out)


def fern(s, d, colour="#4E8F3A", size=120):
    rng = s.rng
    out = []
    for frond in range(5):
        angle = -150 + frond * 30 + rng.uniform(-8, 8)
        length = size * rng.uniform(0.75, 1.0)
        leaves = []
        for k in range(1, 9):
            t = k / 9
            leaves.append('<ellipse cx="%.1f" cy="0" rx="%.1f" ry="%.1f"/>' % (
                length * t, length * 0.07 * (1.2 - t), length * 0.12 * (1.15 - t)))
        out.append('<g transform="rotate(%.0f)" fill="%s"><path d="M0 0 L%.1f 0" stroke="%s" stroke-width="3"/>%s</g>'
                   % (angle, s.paint(colour if frond % 2 else _lighter(colour, 0.15), d), length,
                      s.paint(_darker(colour, 0.2), d), "".join(leaves)))
    return "".join(out)


def toadstool(s, d, cap="#C8372D", height=120, width=110, spots="#FBF1D8"):
    rng = s.rng
    out = [shadow(width * 0.4), '<path d="M%.1f 0 Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f 0 Z" fill="%s"/>' % (
        -width * 0.16, -width * 0.1, -height * 0.4, -width * 0.12, -height * 0.8, width * 0.12, -height * 0.8,
        width * 0.06, -height * 0.4, width * 0.16, s.paint("#F1E4C8", d)),
        '<path d="M%.1f 0 Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f 0 Z" fill="%s"/>' % (
        width * 0.04, width * 0.08, -height * 0.4, width * 0.05, -height * 0.8, width * 0.12, -height * 0.8,
        width * 0.06, -height * 0.4, width * 0.16, s.paint("#D9C7A6", d))]
    top = -height
    base = -height * 0.72
    out.append('<path d="M%.1f %.1f Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f %.1f Q0 %.1f %.1f %.1f Z" fill="%s"/>' % (
        -width / 2, base, -width / 2, top - height * 0.05, top - height * 0.05, width / 2, top - height * 0.05,
        width / 2, base, base - height * 0.1, -width / 2, base, s.paint(cap, d)))
    out.append('<path d="M%.1f %.1f Q0 %.1f %.1f %.1f Q0 %.1f %.1f %.1f Z" fill="%s"/>' % (
        -width / 2, base, base - height * 0.1, width / 2, base, base + height * 0.04, -width / 2, base,
        s.paint(_darker(cap, 0.35), d)))
    out.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" '
               'stroke-linecap="round" opacity="0.5"/>' % (
                   -width * 0.34, base - height * 0.08, -width * 0.3, top + height * 0.05, -width * 0.05,
                   top + height * 0.0, s.paint(_lighter(cap, 0.4), d), width * 0.05))
    for _ in range(5):
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
            rng.uniform(-width * 0.32, width * 0.32), rng.uniform(top + height * 0.06, base - height * 0.08),
            width * rng.uniform(0.04, 0.08), width * rng.uniform(0.03, 0.05), s.paint(spots, d)))
    return "".join(out)


def reeds(s, d, height=220, count=6, colour="#6E8A3A", heads=True):
    rng = s.rng
    out = []
    for i in range(count):
        x = rng.uniform(-40, 40)
        h = height * rng.uniform(0.6, 1.0)
        lean = rng.uniform(-25, 25)
        out.append('<path d="%s" fill="%s"/>' % (blade(x, h, lean, 3.5), s.paint(
            colour if i % 2 else _darker(colour, 0.15), d)))
        if heads and i % 2 == 0:
            out.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="3" fill="none"/>'
                       '<rect x="%.1f" y="%.1f" width="10" height="34" rx="5" fill="%s"/>' % (
                           x, -h * 0.5, x + lean * 0.6, -h * 0.9, x + lean * 0.9, -h * 1.05, s.paint(colour, d),
                           x + lean * 0.85 - 5, -h * 1.05 - 14, s.paint("#6B4530", d)))
    return "".join(out)


def lily_pad(s, d, radius=40, bloom=False):
    out = ['<path d="M0 0 L%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z" fill="%s"/>' % (
        radius * 0.9, -radius * 0.12, radius, radius * 0.45, radius * 0.9, radius * 0.12, s.paint("#4C8A48", d)),
        '<path d="M%.1f 0 A%.1f %.1f 0 0 1 %.1f %.1f" stroke="%s" stroke-width="3" fill="none"/>' % (
        -radius * 0.8, radius * 0.8, radius * 0.35, radius * 0.2, -radius * 0.3, s.paint("#7DB86A", d))]
    if bloom:
        for angle in range(-60, 61, 30):
            out.append('<ellipse cx="0" cy="-10" rx="6" ry="14" fill="%s" transform="rotate(%d 0 0)"/>' % (
                s.paint("#F4B6C8", d), angle))
        out.append('<circle cx="0" cy="-6" r="5" fill="%s"/>' % s.paint("#F6C445", d))
    return "".join(out)


def rock(s, d, width=120, height=70, colour="#8C8A86"):
    return (shadow(width * 0.55) +
            '<path d="M%.1f 0 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f 0 Z" fill="%s"/>'
            '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" '
            'fill="none" stroke-linecap="round"/>' % (
                -width / 2, -width / 2, -height * 0.8, -width * 0.15, -height, width * 0.2, -height * 1.1,
                width * 0.4, -height * 0.55, width / 2, -height * 0.1, width / 2, s.paint(colour, d),
                -width * 0.36, -height * 0.55, -width * 0.3, -height * 0.85, -width * 0.1, -height * 0.92,
                width * 0.1, -height * 0.98, width * 0.2, -height * 0.95, s.paint(_lighter(colour, 0.25), d),
                height * 0.08))


def rock_pool(s, d, width=220):
    """A pool left by the tide: clear water in a ring of rocks, a starfish on the bottom."""
    rng = s.rng
    h = width * 0.34
    out = [shadow(width * 0.55, 0.15),
           '<ellipse cx="0" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (-h / 2, width / 2, h / 2,
                                                                        s.paint("#8E8680", d)),
           '<ellipse cx="0" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (-h / 2 + 3, width / 2 - 16, h / 2 - 10,
                                                                        s.paint("#5E9EC4", d)),
           '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.6"/>' % (
               -width * 0.12, -h * 0.62, width * 0.22, h * 0.1, s.paint("#CFE8F4", d))]
    star = []
    for k in range(10):
        radius = width * (0.07 if k % 2 == 0 else 0.03)
        angle = math.pi * k / 5 - math.pi / 2
        star.append("%.1f %.1f" % (width * 0.16 + radius * math.cos(angle), -h * 0.42 + radius * math.sin(angle)))
    out.append('<path d="M%s Z" fill="%s"/>' % (" L".join(star), s.paint("#E8845A", d)))
    for k in range(9):
        angle = math.pi * 2 * k / 9 + rng.uniform(-0.2, 0.2)
        x, y = math.cos(angle) * width * 0.48, -h / 2 + math.sin(angle) * h * 0.5
        size = rng.uniform(0.09, 0.15) * width
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/><ellipse cx="%.1f" cy="%.1f" '
                   'rx="%.1f" ry="%.1f" fill="%s"/>' % (x, y, size, size * 0.6, s.paint("#8A827C", d), x - size * 0.2,
                                                         y - size * 0.25, size * 0.5, size * 0.25,
                                                         s.paint("#B4ACA4", d)))
    return "".join(out)


def cloud(s, colour, width=300, opacity=0.8):
    h = width * 0.28
    return ('<g opacity="%.2f" fill="%s"><ellipse cx="0" cy="0" rx="%.1f" ry="%.1f"/><ellipse cx="%.1f" cy="%.1f" '
            'rx="%.1f" ry="%.1f"/><ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/></g>' % (
                opacity, colour, width / 2, h / 2, -width * 0.15, -h * 0.35, width * 0.25, h * 0.5, width * 0.15,
                -h * 0.45, width * 0.2, h * 0.55))


def bird(s, colour, span=60):
    return ('<path d="M%.1f 0 Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f 0" stroke="%s" stroke-width="%.1f" fill="none" '
            'stroke-linecap="round"/>' % (-span / 2, -span / 4, -span / 4, span * 0.06, span / 4, -span / 4,
                                          span / 2, colour, max(2.5, span / 16)))


def lighthouse(s, d, lit=False):
    white, red = s.paint("#F4F0E8", d), s.paint("#C8372D", d)
    out = ['<path d="M-34 0 L-22 -230 L22 -230 L34 0 Z" fill="%s"/>' % white,
           '<path d="M6 0 L8 -230 L22 -230 L34 0 Z" fill="%s" opacity="0.5"/>' % s.paint("#C9C2B8", d),
           '<path d="M-31 -40 L31 -40 L29 -72 L-29 -72 Z M-27 -110 L27 -110 L25 -142 L-25 -142 Z M-23 -180 L23 -180 '
           'L22 -205 L-22 -205 Z" fill="%s"/>' % red,
           '<rect x="-30" y="-240" width="60" height="12" rx="3" fill="%s"/>' % s.paint(WOOD, d),
           '<rect x="-18" y="-276" width="36" height="36" rx="4" fill="%s"/>' % (
               "#FFE9A0" if lit else s.paint("#E9EEF0", d)),
           '<path d="M-24 -276 h48 l-24 -26 z" fill="%s"/>' % s.paint(red, d),
           '<path d="M-34 0 h68 v-10 h-68z M-10 0 v-26 q10 -10 20 0 v26z" fill="%s"/>' % s.paint(WOOD, d)]
    if lit:
        out.insert(0, '<path d="M0 -258 L-620 -330 L-620 -190 Z M0 -258 L620 -320 L620 -200 Z" fill="#FFF1B8" '
                      'opacity="0.22"/><circle cx="0" cy="-258" r="90" fill="%s"/>' % s.glow("#FFE9A0"))
    return "".join(out)


def windmill(s, d, turn=12):
    body, roof = s.paint("#F1E4C8", d), s.paint("#B5553A", d)
    sail = s.paint("#FBF1D8", d)
    frame = s.paint("#7A5236", d)
    sails = []
    for k in range(4):
        sails.append('<g transform="rotate(%d)"><rect x="-5" y="-170" width="10" height="170" fill="%s"/>'
                     '<rect x="5" y="-165" width="40" height="120" fill="%s" stroke="%s" stroke-width="3"/></g>' % (
                         turn + 90 * k, frame, sail, frame))
    return (shadow(80) +
            '<path d="M-60 0 L-40 -220 L40 -220 L60 0 Z" fill="%s"/><path d="M10 0 L14 -220 L40 -220 L60 0 Z" '
            'fill="%s"/><path d="M-52 -215 Q0 -300 52 -215 Z" fill="%s"/><rect x="-16" y="-60" width="32" '
            'height="60" rx="14" fill="%s"/><rect x="-10" y="-150" width="20" height="26" rx="8" fill="%s"/>'
            '<g transform="translate(0 -235)">%s<circle r="12" fill="%s"/></g>' % (
                body, s.paint("#D6C29E", d), roof, s.paint(WOOD, d), s.paint(WOOD, d), "".join(sails),
                s.paint(WOOD, d)))


def beehive(s, d):
    straw, line = s.paint("#E4B45A", d), s.paint("#B07F2E", d)
    rings = "".join('<path d="M%.1f %.1f h%.1f" stroke="%s" stroke-width="4"/>' % (
        -30 + abs(k - 1) * 2 - k * 4, -12 - 16 * k, 60 - abs(k - 1) * 4 + k * 8 - k * 8, line) for k in range(4))
    return (shadow(56) +
            '<rect x="-50" y="-8" width="100" height="8" rx="3" fill="%s"/><path d="M-44 -8 Q-46 -90 0 -92 Q46 -90 '
            '44 -8 Z" fill="%s"/>%s<path d="M-12 -8 q12 -22 24 0z" fill="%s"/>' % (
                s.paint("#7A5236", d), straw, rings, s.paint(WOOD, d)))


def scarecrow(s, d):
    wood, coat, hat = s.paint("#7A5236", d), s.paint("#5599CD", d), s.paint("#8A5A2B", d)
    straw, face = s.paint("#E4B45A", d), s.paint("#F1E4C8", d)
    return (shadow(40) +
            '<rect x="-5" y="-200" width="10" height="200" fill="%s"/><rect x="-80" y="-150" width="160" height="9" '
            'fill="%s"/><path d="M-40 -152 L40 -152 L34 -70 L-34 -70 Z" fill="%s"/><path d="M-40 -152 L-78 -140 '
            'L-76 -126 L-40 -132 Z M40 -152 L78 -140 L76 -126 L40 -132 Z" fill="%s"/><path d="M-86 -140 l-10 6 l12 '
            '4 z M86 -140 l10 6 l-12 4z M-20 -70 l-6 14 l10 -4 l4 10 l4 -12 l6 10 l4 -18z" fill="%s"/><circle cy="-'
            '176" r="24" fill="%s"/><circle cx="-8" cy="-178" r="3" fill="%s"/><circle cx="8" cy="-178" r="3" '
            'fill="%s"/><path d="M-8 -166 q8 6 16 0" stroke="%s" stroke-width="2.5" fill="none"/><path d="M-42 -192 '
            'h84 v6 h-84z M-24 -192 l6 -30 h36 l6 30z" fill="%s"/><rect x="-12" y="-142" width="10" height="12" '
            'fill="%s"/>' % (wood, wood, coat, coat, straw, face, s.paint(INK, d), s.paint(INK, d), s.paint(INK, d),
                            hat, s.paint("#C8372D", d)))


def stone_wall(s, d, length=600, height=60):
    rng = s.rng
    out = ['<rect x="0" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (-height, length, height,
                                                                         s.paint("#7C776E", d))]
    for row in range(3):
        x = -rng.uniform(0, 30)
        y = -height + row * height / 3
        while x < length:
            w = rng.uniform(30, 60)
            out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="7" fill="%s"/>' % (
                x + 2, y + 2, w - 4, height / 3 - 4, s.paint(rng.choice(["#A8A298", "#B8B1A4", "#9A948A"]), d)))
            x += w
    out.append('<rect x="0" y="%.1f" width="%.1f" height="8" rx="4" fill="%s"/>' % (-height - 4, length,
                                                                                   s.paint("#6D9E3C", d)))
    return "".join(out)


def farmhouse(s, d, lit=False):
    wall, roof = s.paint("#F0DDB8", d), s.paint("#C0643A", d)
    window = "#FFD36A" if lit else s.paint("#6F8FB8", d)
    return (shadow(140) +
            '<rect x="-110" y="-110" width="220" height="110" fill="%s"/><rect x="40" y="-110" width="70" '
            'height="110" fill="%s"/><path d="M-126 -104 L-60 -170 L80 -170 L126 -104 Z" fill="%s"/>'
            '<path d="M70 -170 L126 -104 L110 -104 L66 -160Z" fill="%s"/><rect x="60" y="-200" width="20" '
            'height="40" fill="%s"/><rect x="-80" y="-80" width="34" height="34" rx="4" fill="%s"/><rect x="0" '
            'y="-80" width="34" height="34" rx="4" fill="%s"/><rect x="-30" y="-50" width="26" height="50" rx="4" '
            'fill="%s"/>' % (wall, s.paint("#D8BF94", d), roof, s.paint("#9A4A2A", d), s.paint("#8A5A3A", d),
                             window, window, s.paint(WOOD, d)))


def cabin(s, d, lit=True):
    logs, roof = s.paint("#8A5A3A", d), s.paint("#F4F8FC", d)
    window = "#FFD36A" if lit else s.paint("#6F8FB8", d)
    out = [shadow(130), '<rect x="-100" y="-100" width="200" height="100" fill="%s"/>' % logs]
    for k in range(5):
        out.append('<rect x="-100" y="%d" width="200" height="4" fill="%s"/>' % (-20 * k - 4,
                                                                                s.paint("#6A4028", d)))
    out.append('<path d="M-122 -96 L0 -180 L122 -96 Z" fill="%s"/><path d="M-126 -92 L0 -186 L126 -92 L112 -86 '
               'L0 -166 L-112 -86 Z" fill="%s"/><rect x="50" y="-190" width="22" height="50" fill="%s"/>'
               '<rect x="-70" y="-76" width="44" height="40" rx="4" fill="%s"/><path d="M-48 -76 v40 M-70 -56 h44" '
               'stroke="%s" stroke-width="4"/><rect x="16" y="-64" width="40" height="64" rx="4" fill="%s"/>' % (
                   s.paint("#6A4028", d), roof, s.paint("#7C6A5E", d), window, s.paint(WOOD, d),
                   s.paint(WOOD, d)))
    if lit:
        out.insert(0, '<circle cx="-48" cy="-56" r="120" fill="%s"/>' % s.glow("#FFD36A"))
    out.append('<g opacity="0.5" fill="%s"><circle cx="66" cy="-214" r="14"/><circle cx="80" cy="-244" r="18"/>'
               '<circle cx="70" cy="-282" r="22"/></g>' % s.paint("#E6EAF0", d))
    return "".join(out)


def palace(s, d):
    wall, roof, glass = s.paint("#F7EEF8", d), s.paint("#B48AD8", d), s.paint("#F6C445", d)
    towers = [(-150, 200, 44), (150, 200, 44), (-80, 290, 52), (80, 290, 52), (0, 380, 64)]
    out = ['<path d="M-190 0 L-190 -140 L190 -140 L190 0 Z" fill="%s"/>' % wall]
    for x, h, w in towers:
        out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/><rect x="%d" y="%d" width="%d" '
                   'height="%d" fill="%s"/><path d="M%d %d L%d %d L%d %d Z" fill="%s"/><circle cx="%d" cy="%d" '
                   'r="6" fill="%s"/><rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>' % (
                       x - w / 2, -h, w, h, wall, x + w / 6, -h, w / 3, h, s.paint("#E4D6EC", d), x - w / 2 - 8, -h,
                       x, -h - w * 1.5, x + w / 2 + 8, -h, roof, x, -h - w * 1.5 - 6, glass, x - w / 6, -h + 30,
                       w / 3, w / 2, w / 6, glass))
    out.append('<path d="M-40 0 v-70 q40 -44 80 0 v70z" fill="%s"/>' % s.paint("#C9A8E8", d))
    return "".join(out)


def island(s, d, width=300, grass_colour="#7CC05A", trees=1):
    rng = s.rng
    out = ['<path d="M%.1f 0 Q%.1f %.1f 0 %.1f Q%.1f %.1f %.1f 0 Z" fill="%s"/>' % (
        -width / 2, -width * 0.3, width * 0.5, width * 0.7, width * 0.3, width * 0.5, width / 2,
        s.paint("#A88A78", d)),
        '<path d="M%.1f 0 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f 0 Z" fill="%s"/>' % (
        width * 0.05, width * 0.2, width * 0.4, 0, width * 0.7, width * 0.3, width * 0.45, width / 2,
        s.paint("#8C6E62", d)),
        '<ellipse cx="0" cy="0" rx="%.1f" ry="%.1f" fill="%s"/>' % (width / 2 + 4, width * 0.07,
                                                                    s.paint(grass_colour, d)),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
        -width * 0.1, -width * 0.02, width * 0.3, width * 0.035, s.paint(_lighter(grass_colour, 0.2), d))]
    for k in range(trees):
        x = (k - (trees - 1) / 2) * width * 0.3 + rng.uniform(-10, 10)
        out.append('<g transform="translate(%.1f 0)">%s</g>' % (x, round_tree(
            s, d, "#6DB84A", "#F4B6C8" if k % 2 else None, height=width * 0.5)))
    return "".join(out)


def rainbow(s, radius=600, width=70, opacity=0.45):
    colours = ["#E86A6A", "#F2A65A", "#F6D65A", "#7CC05A", "#5599CD", "#9A7AD8"]
    band = width / len(colours)
    out = []
    for k, colour in enumerate(colours):
        r = radius - k * band
        out.append('<path d="M%.1f 0 A%.1f %.1f 0 0 1 %.1f 0" stroke="%s" stroke-width="%.1f" fill="none"/>' % (
            -r, r, r, r, colour, band + 1))
    return '<g opacity="%.2f">%s</g>' % (opacity, "".join(out))


def rope_bridge(s, d, span=500, sag=70):
    rope, plank = s.paint("#6A4A30", d), s.paint("#A0764E", d)
    out = []
    for k in range(18):
        t = (k + 0.5) / 18
        x = span * t
        y = sag * 4 * t * (1 - t)
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="9" fill="%s"/>' % (x - span / 40, y - 4,
                                                                                     span / 20, plank))
    out.append('<path d="M0 0 Q%.1f %.1f %.1f 0" stroke="%s" stroke-width="4" fill="none"/>' % (
        span / 2, sag * 2, span, rope))
    out.append('<path d="M0 -50 Q%.1f %.1f %.1f -50" stroke="%s" stroke-width="4" fill="none"/>' % (
        span / 2, sag * 2 - 50, span, rope))
    for k in range(1, 12):
        t = k / 12
        y = sag * 4 * t * (1 - t)
        out.append('<path d="M%.1f %.1f v-50" stroke="%s" stroke-width="2"/>' % (span * t, y, rope))
    out.append('<rect x="-6" y="-64" width="12" height="70" fill="%s"/><rect x="%.1f" y="-64" width="12" '
               'height="70" fill="%s"/>' % (s.paint(WOOD, d), span - 6, s.paint(WOOD, d)))
    return "".join(out)


def firefly(s, x, y, size=10, colour="#F8F08A"):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFDE8"/>' % (
        x, y, size * 4, s.glow(colour), x, y, size * 0.45)


def apple_branch(s, d, length=420):
    wood, leaf = s.paint("#6A4530", d), s.paint("#5C9A38", d)
    out = ['<path d="M0 0 Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="18" fill="none" stroke-linecap="round"/>'
           % (length * 0.4, length * 0.05, length, length * 0.3, wood)]
    for k in range(8):
        t = (k + 1) / 9
        x, y = length * t, length * 0.3 * t * t + length * 0.03
        out.append('<ellipse cx="%.1f" cy="%.1f" rx="34" ry="15" fill="%s" transform="rotate(%d %.1f %.1f)"/>' % (
            x, y + (22 if k % 2 else -22), leaf, 40 if k % 2 else -30, x, y + (22 if k % 2 else -22)))
        if k in (2, 5):
            out.append('<path d="M%.1f %.1f v24" stroke="%s" stroke-width="3"/><circle cx="%.1f" cy="%.1f" r="22" '
                       'fill="%s"/><circle cx="%.1f" cy="%.1f" r="7" fill="%s" opacity="0.7"/>' % (
                           x, y, wood, x, y + 44, s.paint("#C8372D", d), x - 8, y + 36, s.paint("#F08A7A", d)))
    return "".join(out)


def lavender(s, d, height=120, spikes=15):
    """A round bush of lavender: grey-green leaves below, a fan of purple spikes above."""
    rng = s.rng
    out = [shadow(height * 0.5, 0.15), grass(s, d, "#6E8A5A", 10, height * 0.45, height * 0.8)]
    for k in range(spikes):
        t = k / (spikes - 1)
        angle = math.radians(-70 + 140 * t + rng.uniform(-6, 6))
        length = height * rng.uniform(0.8, 1.05) * (1 - 0.25 * abs(t - 0.5))
        base_x = (t - 0.5) * height * 0.3
        tip_x, tip_y = base_x + math.sin(angle) * length, -math.cos(angle) * length
        out.append('<path d="M%.1f 0 L%.1f %.1f" stroke="%s" stroke-width="2.5"/>' % (
            base_x, tip_x, tip_y, s.paint("#5E7A4A", d)))
        for j in range(6):
            u = 0.5 + 0.1 * j
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" transform="rotate(%.0f %.1f %.1f)"/>'
                       % (base_x + (tip_x - base_x) * u, tip_y * u, height * 0.045, height * 0.075,
                          s.paint(("#9A6CC8", "#8358B8", "#B08AE0")[j % 3], d), math.degrees(angle),
                          base_x + (tip_x - base_x) * u, tip_y * u))
    return "".join(out)


def cypress(s, d, height=260):
    return (shadow(30) +
            '<path d="M0 0 Q-36 %.1f 0 %.1f Q36 %.1f 0 0 Z" fill="%s"/><path d="M0 0 Q4 %.1f 0 %.1f Q36 %.1f 0 0Z" '
            'fill="%s"/>' % (-height * 0.5, -height, -height * 0.5, s.paint("#3E6A3A", d), -height * 0.5, -height,
                             -height * 0.5, s.paint("#2E5230", d)))


def dead_tree(s, d, height=300):
    colour = s.paint("#4A4A40", d)
    return ('<path d="M-10 0 L-6 %.1f L-60 %.1f L-54 %.1f L-4 %.1f L-2 %.1f L40 %.1f L46 %.1f L4 %.1f L8 %.1f '
            'L30 %.1f L34 %.1f L10 %.1f L10 0 Z" fill="%s"/>' % (
                -height * 0.5, -height * 0.8, -height * 0.84, -height * 0.6, -height * 0.8, -height * 0.95,
                -height * 0.92, -height * 0.72, -height, -height * 1.1, -height * 1.07, -height * 0.9, colour))


def _lighter(colour, amount):
    from .paint import mix
    return mix(colour, "#FFFFFF", amount)


def _darker(colour, amount):
    from .paint import mix
    return mix(colour, "#1A1410", amount)
