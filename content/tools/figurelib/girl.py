"""Mira, the girl of the story, drawn once from parts: each emotion changes her eyes, brows and mouth, the tilt
of her head and where her hands are, within the same framing."""

from .face import INK, blush, brow, eye, sparkle, tear

SKIN, SKIN_SHADE, HAIR, HAIR_LIGHT = "#F8D6BC", "#E8B898", "#8A4A2A", "#AE6A40"
BLOUSE, DRESS, DRESS_DARK, RIBBON, IRIS = "#FBF1D8", "#5DA130", "#447A22", "#C8372D", "#9A6A2E"

EMOTIONS = {
    "Joy": dict(eyes="happy", brows=-2, lift=6, mouth="open", pose="cheer", tilt=4, blush=True),
    "Smile": dict(eyes="open", brows=0, lift=0, mouth="smile", pose="rest", tilt=0, blush=True),
    "Surprised": dict(eyes="wide", brows=4, lift=14, mouth="o", pose="cheeks", tilt=-2),
    "Dreaminess": dict(eyes="dreamy", brows=3, lift=4, mouth="soft", pose="clasp", tilt=9, blush=True,
                       sparkles=True),
    "Sorrow": dict(eyes="down", brows=12, lift=2, mouth="frown", pose="low", tilt=-6, tears=True),
    "Touching": dict(eyes="shut", brows=9, lift=6, mouth="wobbly", pose="heart", tilt=5, blush=True, tears=True),
}

# Where the hands are for each pose, and the shoulders their arms start from.
POSES = {
    "rest": [],
    "cheer": [((140, 460), (92, 350)), ((340, 460), (388, 350))],
    "cheeks": [((146, 470), (150, 344)), ((334, 470), (330, 344))],
    "clasp": [((170, 480), (300, 394)), ((330, 480), (322, 404))],
    "low": [((150, 470), (226, 592)), ((330, 470), (254, 592))],
    "heart": [((150, 470), (218, 488)), ((330, 470), (256, 474))],
}

MOUTHS = {
    "smile": '<path d="M-26 52 Q0 74 26 52" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % INK,
    "open": '<path d="M-30 48 Q0 100 30 48 Q0 56 -30 48 Z" fill="#8A3A3A" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/><path d="M-16 74 Q0 88 16 74 Q0 66 -16 74Z" fill="#F49AA8"/>' % INK,
    "o": '<ellipse cx="0" cy="62" rx="13" ry="17" fill="#8A3A3A" stroke="%s" stroke-width="4"/>' % INK,
    "frown": '<path d="M-18 68 Q0 54 18 68" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % INK,
    "soft": '<path d="M-16 56 Q0 67 16 56" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % INK,
    "wobbly": '<path d="M-24 54 Q-12 66 0 60 Q12 66 24 54" stroke="%s" stroke-width="5" fill="none" '
              'stroke-linecap="round"/>' % INK,
}


def braid(side):
    out = []
    for k in range(6):
        x = side * (112 + k * 6)
        y = 60 + k * 40
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="26" fill="%s" stroke="%s" stroke-width="4" '
                   'transform="rotate(%d %d %d)"/>' % (x, y, 24 - k, HAIR if k % 2 else HAIR_LIGHT, INK,
                                                      side * 12, x, y))
    x, y = side * 150, 300
    out.append('<path d="M%d %d l%d -24 l0 48 z M%d %d l%d -24 l0 48 z" fill="%s" stroke="%s" stroke-width="3" '
               'stroke-linejoin="round"/><circle cx="%d" cy="%d" r="9" fill="%s"/>' % (
                   x, y, -side * 34, x, y, side * 34, RIBBON, INK, x, y, RIBBON))
    out.append('<path d="M%d %d q%d 22 %d 34" stroke="%s" stroke-width="10" stroke-linecap="round" fill="none"/>'
               % (x, y + 8, side * 4, side * -2, HAIR))
    return "".join(out)


def head(emotion):
    e = EMOTIONS[emotion]
    out = ['<ellipse cx="0" cy="-12" rx="126" ry="128" fill="%s" stroke="%s" stroke-width="5"/>' % (HAIR, INK),
           braid(-1), braid(1),
           '<ellipse cx="-97" cy="16" rx="16" ry="22" fill="%s" stroke="%s" stroke-width="4"/>' % (SKIN, INK),
           '<ellipse cx="97" cy="16" rx="16" ry="22" fill="%s" stroke="%s" stroke-width="4"/>' % (SKIN, INK),
           '<ellipse cx="0" cy="8" rx="98" ry="106" fill="%s" stroke="%s" stroke-width="5"/>' % (SKIN, INK),
           '<path d="M-102 -10 Q-100 -112 0 -116 Q100 -112 102 -10 Q80 -60 40 -70 Q44 -50 30 -40 Q10 -70 -20 -72 '
           'Q-20 -54 -40 -44 Q-60 -72 -102 -10 Z" fill="%s"/>' % HAIR,
           # Only the fringe's lower edge is outlined: its top lies inside the hair.
           '<path d="M-102 -10 Q-60 -72 -40 -44 Q-20 -54 -20 -72 Q10 -70 30 -40 Q44 -50 40 -70 Q80 -60 102 -10" '
           'fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>' % INK,
           '<path d="M-60 -96 Q-20 -112 30 -104" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round" '
           'opacity="0.7"/>' % HAIR_LIGHT]
    out.append('<g transform="translate(70 -92) rotate(20)"><ellipse cx="0" cy="6" rx="16" ry="13" fill="#3F7A2C"/>'
               '<path d="M-14 0 l-6 -22 l10 10 l4 -24 l6 22 l6 -24 l4 24 l10 -10 l-6 22z" fill="#A767C9" '
               'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/></g>' % INK)
    out.append(eye(-40, 10, e["eyes"], IRIS, 1.0, SKIN))
    out.append(eye(40, 10, e["eyes"], IRIS, 1.0, SKIN))
    out.append(brow(-40, -30, e["brows"], -1, 0.95, HAIR, e["lift"]))
    out.append(brow(40, -30, e["brows"], 1, 0.95, HAIR, e["lift"]))
    for x, y in ((-58, 42), (-48, 48), (-66, 50), (58, 42), (48, 48), (66, 50)):
        out.append('<circle cx="%d" cy="%d" r="2.6" fill="#C98A62"/>' % (x, y))
    if e.get("blush"):
        out.append(blush(-60, 42, 1.0) + blush(60, 42, 1.0))
    out.append('<path d="M-4 30 q4 6 8 0" stroke="%s" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
               % SKIN_SHADE)
    out.append(MOUTHS[e["mouth"]])
    if e.get("tears"):
        out.append(tear(-56, 34, 0.9) + (tear(54, 38, 0.7) if e["eyes"] != "shut" else ""))
    if e.get("sparkles"):
        out.append(sparkle(-150, -110, 22) + sparkle(150, -140, 16) + sparkle(128, -184, 11, "#FFFFFF"))
    return '<g transform="rotate(%.1f 0 120)">%s</g>' % (e["tilt"], "".join(out))


def hand(x, y):
    return ('<ellipse cx="%d" cy="%d" rx="27" ry="30" fill="%s" stroke="%s" stroke-width="4"/>'
            '<path d="M%d %d q-8 -10 -4 -20" stroke="%s" stroke-width="3.5" fill="none" stroke-linecap="round"/>' % (
                x, y, SKIN, INK, x - 12, y + 4, SKIN_SHADE))


def arms(pose):
    out = []
    for shoulder, reach in POSES[pose]:
        path = "M%d %d Q%d %d %d %d" % (shoulder[0], shoulder[1], (shoulder[0] + reach[0]) / 2 +
                                        (shoulder[0] - 240) * 0.3, max(shoulder[1], reach[1]) + 20, reach[0],
                                        reach[1])
        out.append('<path d="%s" stroke="%s" stroke-width="54" fill="none" stroke-linecap="round"/>'
                   '<path d="%s" stroke="%s" stroke-width="44" fill="none" stroke-linecap="round"/>' % (
                       path, INK, path, BLOUSE))
    for _, reach in POSES[pose]:
        out.append(hand(*reach))
    return "".join(out)


def body():
    return ('<ellipse cx="240" cy="630" rx="200" ry="18" fill="#3E2A1E" opacity="0.18"/>'
            '<rect x="214" y="330" width="52" height="70" fill="%s" stroke="%s" stroke-width="4"/>'
            '<path d="M96 650 Q96 470 150 430 Q190 402 240 400 Q290 402 330 430 Q384 470 384 650 Z" fill="%s" '
            'stroke="%s" stroke-width="5"/>'
            '<path d="M196 402 L240 446 L284 402 Q260 420 240 420 Q220 420 196 402 Z" fill="#FFFFFF" stroke="%s" '
            'stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M160 650 L172 470 Q240 490 308 470 L320 650 Z" fill="%s" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/><path d="M172 470 L160 428 M308 470 L320 428" stroke="%s" stroke-width="16" '
            'stroke-linecap="round"/><path d="M176 500 Q240 516 304 500" stroke="%s" stroke-width="4" fill="none"/>'
            '<circle cx="240" cy="560" r="10" fill="#F6C445" stroke="%s" stroke-width="3"/>' % (
                SKIN, INK, BLOUSE, INK, INK, DRESS, INK, DRESS_DARK, DRESS_DARK, INK))


def portrait(emotion):
    e = EMOTIONS[emotion]
    text = body() + '<g transform="translate(240 256)">%s</g>' % head(emotion) + arms(e["pose"])
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="640" viewBox="0 0 480 640">\n'
            '  <!-- Mira, %s: a story portrait. -->\n%s\n</svg>\n' % (emotion.lower(), text))
