"""Pip the kitten, drawn once from parts: each emotion changes the eyes, brows, mouth, ears, tail and the tilt
of the head, so every portrait has the same framing and only the face and pose move."""

from .face import INK, blush, brow, eye, sparkle, tear

FUR, FUR_DARK, FUR_LIGHT, CREAM, PINK, IRIS = "#EE9A4E", "#C8702E", "#F8BE7E", "#FFF1DC", "#F49AA8", "#5DA130"

# ears: degrees each ear turns outward from upright; tail: its shape; tilt: the head's lean in degrees
EMOTIONS = {
    "Sadness": dict(eyes="down", brows=12, mouth="frown", ears=34, tail="low", tilt=-6, tears=True),
    "Dreaminess": dict(eyes="dreamy", brows=4, mouth="smile", ears=10, tail="curl", tilt=8, sparkles=True),
    "Joy": dict(eyes="happy", brows=-2, mouth="open", ears=-4, tail="high", tilt=5, blush=True),
    "Resolve": dict(eyes="open", brows=-12, mouth="firm", ears=-8, tail="straight", tilt=0, look=(0, -2)),
    "Surprised": dict(eyes="wide", brows=6, mouth="o", ears=-10, tail="bristle", tilt=-3, lift=10),
    "Discontent": dict(eyes="half", brows=-9, mouth="wavy", ears=44, tail="lash", tilt=-4, look=(7, 0)),
}

TAILS = {
    "low": "M330 600 Q420 610 440 560 Q452 520 430 500",
    "curl": "M330 590 Q440 600 440 500 Q440 430 390 440 Q360 450 380 480",
    "high": "M330 580 Q430 560 424 460 Q420 390 446 356",
    "straight": "M330 580 Q420 560 420 470 L420 380",
    "bristle": "M330 580 Q430 560 430 470 Q430 410 440 360",
    "lash": "M330 590 Q440 590 400 520 Q370 470 440 430",
}


def ear(side, turn):
    base_x = side * 70
    tip = (side * 100, -178)
    inner_tip = (side * 94, -150)
    angle = side * turn
    return ('<g transform="rotate(%.1f %d -70)"><path d="M%d -60 L%d %d L%d -96 Z" fill="%s" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round"/><path d="M%d -74 L%d %d L%d -100 Z" fill="%s"/></g>' % (
                angle, base_x, base_x - side * 44, tip[0], tip[1], base_x + side * 42, FUR, INK, base_x - side * 26,
                inner_tip[0], inner_tip[1], base_x + side * 26, PINK))


def mouth(kind):
    if kind == "open":
        return ('<path d="M-26 34 Q0 84 26 34 Z" fill="#8A3A3A" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                '<path d="M-14 58 Q0 72 14 58 Q0 50 -14 58 Z" fill="%s"/>' % (INK, PINK))
    if kind == "o":
        return '<ellipse cx="0" cy="48" rx="12" ry="16" fill="#8A3A3A" stroke="%s" stroke-width="4"/>' % INK
    paths = {
        "smile": "M-24 34 Q-12 48 0 34 Q12 48 24 34",
        "frown": "M-22 50 Q-11 38 0 42 Q11 38 22 50",
        "firm": "M-20 42 Q0 38 20 42",
        "wavy": "M-24 46 Q-16 38 -8 44 Q0 50 8 44 Q16 38 24 46",
    }
    return '<path d="%s" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % (paths[kind], INK)


def head(emotion, notebook=False):
    e = EMOTIONS[emotion]
    out = [ear(-1, e["ears"]), ear(1, e["ears"])]
    out.append('<path d="M-128 10 Q-132 -96 0 -104 Q132 -96 128 10 Q134 30 150 40 Q120 50 112 58 Q80 104 0 106 '
               'Q-80 104 -112 58 Q-120 50 -150 40 Q-134 30 -128 10 Z" fill="%s" stroke="%s" stroke-width="5" '
               'stroke-linejoin="round"/>' % (FUR, INK))
    out.append('<path d="M-70 -90 Q0 -110 70 -90 Q40 -60 0 -62 Q-40 -60 -70 -90 Z" fill="%s" opacity="0.5"/>'
               % FUR_LIGHT)
    out.append('<path d="M0 -100 v34 M-26 -96 l6 26 M26 -96 l-6 26" stroke="%s" stroke-width="8" '
               'stroke-linecap="round"/>' % FUR_DARK)
    out.append('<path d="M-128 10 l26 -4 M-130 28 l24 -2 M128 10 l-26 -4 M130 28 l-24 -2" stroke="%s" '
               'stroke-width="6" stroke-linecap="round"/>' % FUR_DARK)
    out.append('<ellipse cx="0" cy="46" rx="60" ry="42" fill="%s"/>' % CREAM)
    look = e.get("look", (0, 0))
    out.append(eye(-50, -6, e["eyes"], IRIS, 1.05, FUR, look))
    out.append(eye(50, -6, e["eyes"], IRIS, 1.05, FUR, look))
    lift = e.get("lift", 0)
    out.append(brow(-50, -46, e["brows"], -1, 1.0, FUR_DARK, lift))
    out.append(brow(50, -46, e["brows"], 1, 1.0, FUR_DARK, lift))
    if e.get("blush"):
        out.append(blush(-78, 36) + blush(78, 36))
    out.append('<path d="M-11 22 h22 l-11 12 z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
               % (PINK, INK))
    out.append('<path d="M0 34 v4" stroke="%s" stroke-width="4"/>' % INK)
    out.append(mouth(e["mouth"]))
    for side in (-1, 1):
        for k, dy in enumerate((-4, 10, 24)):
            out.append('<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="2.5" fill="none" opacity="0.7" '
                       'stroke-linecap="round"/>' % (side * 64, 38 + dy / 3, side * 110, 28 + dy, side * 150,
                                                     24 + dy * 1.4, INK))
    if e.get("tears"):
        out.append(tear(-66, 20) + tear(62, 26, 0.8))
    if e.get("sparkles") and not notebook:
        out.append(sparkle(-150, -150, 22) + sparkle(150, -130, 16) + sparkle(120, -190, 12, "#FFFFFF"))
    return '<g transform="rotate(%.1f 0 60)">%s</g>' % (e["tilt"], "".join(out))


def tail(kind):
    path = TAILS[kind]
    width = 34 if kind == "bristle" else 26
    return ('<path d="%s" stroke="%s" stroke-width="%d" fill="none" stroke-linecap="round"/>'
            '<path d="%s" stroke="%s" stroke-width="%d" fill="none" stroke-linecap="round"/>'
            '<path d="%s" stroke="%s" stroke-width="%d" fill="none" stroke-linecap="round" stroke-dasharray="2 34"/>'
            % (path, INK, width + 10, path, FUR, width, path, FUR_DARK, width - 6))


def portrait(emotion):
    e = EMOTIONS[emotion]
    body = ('<ellipse cx="240" cy="626" rx="190" ry="20" fill="#3E2A1E" opacity="0.2"/>' + tail(e["tail"]) +
            '<path d="M240 350 Q140 350 132 480 Q120 600 160 626 L320 626 Q360 600 348 480 Q340 350 240 350 Z" '
            'fill="%s" stroke="%s" stroke-width="5"/>' % (FUR, INK) +
            '<path d="M240 380 Q192 396 194 480 Q198 560 240 578 Q282 560 286 480 Q288 396 240 380 Z" fill="%s"/>'
            % CREAM +
            '<path d="M140 530 q-8 36 18 56 M340 530 q8 36 -18 56" stroke="%s" stroke-width="8" fill="none" '
            'stroke-linecap="round"/>' % FUR_DARK +
            '<ellipse cx="196" cy="616" rx="40" ry="22" fill="%s" stroke="%s" stroke-width="5"/>'
            '<ellipse cx="284" cy="616" rx="40" ry="22" fill="%s" stroke="%s" stroke-width="5"/>'
            '<path d="M184 604 v14 M200 602 v16 M272 604 v14 M288 602 v16" stroke="%s" stroke-width="3"/>' % (
                CREAM, INK, CREAM, INK, INK) +
            '<path d="M178 368 Q240 404 302 368" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>'
            '<circle cx="240" cy="396" r="16" fill="#F6C445" stroke="%s" stroke-width="4"/>'
            '<path d="M236 390 h8 v8 h-8z" fill="#C8372D"/>' % ("#5599CD", INK))
    return _svg(480, 640, "Pip the kitten, %s: a story portrait." % emotion.lower(),
                body + '<g transform="translate(240 250) scale(1.12)">%s</g>' % head(emotion))


def notebook(emotion):
    return _svg(160, 160, "Pip's small head for the journal, %s." % emotion.lower(),
                '<g transform="translate(80 92) scale(0.42)">%s</g>' % head(emotion, True))


def _svg(width, height, comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n  <!-- %s -->\n'
            '%s\n</svg>\n' % (width, height, width, height, comment, body))

