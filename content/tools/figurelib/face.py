"""Eyes, brows and mouths that the girl and the kitten share: each emotion is a choice among these."""

INK = "#684436"


def eye(x, y, kind, iris, size=1.0, lid_colour=None, look=(0, 0)):
    """One eye at (x, y). Kinds: open, wide, happy (closed, curved up), half (heavy lid), dreamy (looking up and
    aside), down (looking down), shut (closed, curved down)."""
    rx, ry = 21 * size, 27 * size
    if kind == "happy":
        return '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" ' \
               'stroke-linecap="round"/>' % (x - rx, y + 4, x, y - ry * 0.9, x + rx, y + 4, INK, 6 * size)
    if kind == "shut":
        return '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" ' \
               'stroke-linecap="round"/>' % (x - rx, y - 2, x, y + ry * 0.6, x + rx, y - 2, INK, 6 * size)
    if kind == "wide":
        rx, ry = rx * 1.15, ry * 1.15
    lx, ly = look
    if kind == "dreamy":
        lx, ly = 6, -9
    if kind == "down":
        ly = 9
    pupil = 0.5 if kind == "wide" else 0.75
    out = ['<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#FFFDF6" stroke="%s" stroke-width="%.1f"/>' % (
        x, y, rx, ry, INK, 4 * size),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
        x + lx * size, y + ly * size, rx * 0.78 * pupil / 0.75, ry * 0.78 * pupil / 0.75, iris),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2A1A14"/>' % (
        x + lx * size, y + ly * size, rx * 0.42 * pupil / 0.75, ry * 0.5 * pupil / 0.75),
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF"/>' % (
        x + lx * size + rx * 0.28, y + ly * size - ry * 0.3, 6 * size),
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.8"/>' % (
        x + lx * size - rx * 0.25, y + ly * size + ry * 0.3, 2.6 * size)]
    if kind in ("half", "down"):
        lid = {"half": 0.15, "down": -0.42}[kind]
        top = y - ry - 6 * size
        edge = y + ry * lid
        out.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
            x - rx - 4 * size, top, x + rx + 4 * size, top, x + rx + 4 * size, edge, x + rx + 2 * size, edge, x,
            edge + 4 * size, x - rx - 2 * size, edge, lid_colour))
        out.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" '
                   'stroke-linecap="round"/>' % (x - rx - 2 * size, edge, x, edge + 4 * size, x + rx + 2 * size,
                                                 edge, INK, 5 * size))
    return "".join(out)


def brow(x, y, tilt, side, size=1.0, colour=INK, lift=0):
    """A brow over the eye at (x, y); tilt > 0 raises its inner end (worry), < 0 lowers it (resolve, anger)."""
    inner = -side * 18 * size
    outer = side * 18 * size
    return '<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none" ' \
           'stroke-linecap="round"/>' % (x + inner, y - lift - tilt * size, x, y - lift - 6 * size - tilt * 0.3,
                                         x + outer, y - lift + tilt * 0.4 * size, colour, 6 * size)


def tear(x, y, size=1.0):
    return '<path d="M%.1f %.1f q%.1f %.1f 0 %.1f q%.1f 0 0 %.1f z" fill="#9ED4F4" stroke="#5599CD" ' \
           'stroke-width="2"/>' % (x, y, 9 * size, 14 * size, 20 * size, -9 * size, -20 * size)


def blush(x, y, size=1.0, colour="#F29A9A", opacity=0.55):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%.2f"/>' % (
        x, y, 22 * size, 12 * size, colour, opacity)


def sparkle(x, y, size, colour="#F6C445"):
    return '<path d="M%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f l%.1f %.1f z" ' \
           'fill="%s"/>' % (x, y - size, size * 0.25, size * 0.75, size * 0.75, size * 0.25, -size * 0.75,
                            size * 0.25, -size * 0.25, size * 0.75, -size * 0.25, -size * 0.75, -size * 0.75,
                            -size * 0.25, size * 0.75, -size * 0.25, colour)
