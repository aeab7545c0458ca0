"""Colours and the light of the five times of day, and the small SVG helpers every picture shares.

A place's colours are written once, as they look at noon; `Light.paint` turns one into how it looks at a given
time and distance, so the far hills pale into the sky and dusk warms every layer alike.
"""

import math
import random

WIDTH, HEIGHT = 1152, 2048


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def hexcolour(channels):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(value))) for value in channels)


def mix(a, b, amount):
    first, second = rgb(a), rgb(b)
    return hexcolour(x + (y - x) * amount for x, y in zip(first, second))


# Sky from top to horizon, the sun's (or moon's) place and colour, and how the land is tinted and darkened.
TIMES = [
    dict(name="dawn", sky=("#5F6FAE", "#C99BB4", "#FCE0B4"), sun=(0.2, -70), sun_colour="#FFE1B0",
         glow="#FFB88A", tint="#F2A48C", tint_amount=0.16, dark=0.06, clouds="#FCE0D0", evening=False),
    dict(name="day", sky=("#4D8FCF", "#8CC2EA", "#E8F4F4"), sun=(0.72, -560), sun_colour="#FFFBE8",
         glow="#FFF6C8", tint="#FFFFFF", tint_amount=0.0, dark=0.0, clouds="#FFFFFF", evening=False),
    dict(name="afternoon", sky=("#5A8CC4", "#A8C4DC", "#F8E2AE"), sun=(0.8, -330), sun_colour="#FFF0C0",
         glow="#FFD98A", tint="#F6C445", tint_amount=0.13, dark=0.03, clouds="#FFF3DA", evening=False),
    dict(name="dusk", sky=("#3B3A72", "#B0628A", "#F59A5A"), sun=(0.78, -40), sun_colour="#FFC27A",
         glow="#FF8A4A", tint="#A8506E", tint_amount=0.24, dark=0.2, clouds="#F3A88C", evening=True),
    dict(name="night", sky=("#0D1431", "#1D2A58", "#3B4C7E"), sun=(0.24, -620), sun_colour="#F4F1DC",
         glow="#9FB4E8", tint="#22306A", tint_amount=0.38, dark=0.4, clouds="#4A5A8C", evening=True),
]


class Light:
    """How colours look at one time of day; `distance` 0 is the foreground, 1 the farthest hills."""

    def __init__(self, time, haze=None, night_shade="#0B1026", darkness=1.0):
        self.time = TIMES[time]
        self.index = time
        self.haze = haze or self.time["sky"][2]
        self.night_shade = night_shade
        self.darkness = darkness

    @property
    def evening(self):
        return self.time["evening"]

    @property
    def night(self):
        return self.time["name"] == "night"

    def paint(self, colour, distance=0.0):
        colour = mix(colour, self.haze, min(1.0, distance * 0.78))
        colour = mix(colour, self.time["tint"], self.time["tint_amount"])
        return mix(colour, self.night_shade, self.time["dark"] * self.darkness * (1 - 0.4 * distance))

    def glow(self, colour):
        """A lamp, a firefly or a glowing spore: it keeps its colour in the dark."""
        return colour


class Ids:
    """Gradient and clip ids unique within one picture."""

    def __init__(self):
        self.count = 0

    def __call__(self, stem):
        self.count += 1
        return "%s%d" % (stem, self.count)


def vertical_gradient(ident, stops):
    text = "".join('<stop offset="%.3f" stop-color="%s"%s/>' % (
        offset, colour, "" if opacity == 1 else ' stop-opacity="%.2f"' % opacity) for offset, colour, opacity in
        ((s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops))
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (ident, text)


def radial_gradient(ident, stops):
    text = "".join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.2f"/>' % stop for stop in stops)
    return '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (ident, text)


def ridge(rng, base, amplitude, sharp=False, step=12, bottom=HEIGHT + 10, left=-20, right=WIDTH + 20, scale=1.0):
    """A skyline of hills (or of peaks when sharp) around y = base, closed down to `bottom`; also returns the
    height function so that trees can stand on it."""
    waves = [(rng.uniform(0.6, 1.0), rng.uniform(140, 260) * scale, rng.uniform(0, 6.3)),
             (rng.uniform(0.25, 0.45), rng.uniform(60, 110) * scale, rng.uniform(0, 6.3)),
             (rng.uniform(0.08, 0.16), rng.uniform(25, 40) * scale, rng.uniform(0, 6.3))]
    total = sum(weight for weight, _, _ in waves)

    def height(x):
        value = 0.0
        for weight, length, phase in waves:
            wave = math.sin(x / length + phase)
            if sharp:
                wave = 1 - 2 * abs(math.sin(x / (length * 1.3) + phase))
            value += weight * wave
        return base - amplitude * value / total

    points = ["M%d %d" % (left, bottom)]
    x = left
    while x <= right:
        points.append("L%d %.1f" % (x, height(x)))
        x += step
    points.append("L%d %d Z" % (right, bottom))
    return " ".join(points), height


def svg_document(width, height, comment, defs, body, baked=None):
    """An SVG drawn in WIDTH x HEIGHT units; BAKED, when given, is the size in pixels that it is baked at, the drawing
    stretched to fill it."""
    baked_width, baked_height = baked or (width, height)
    fit = ' preserveAspectRatio="none"' if baked else ''
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n'
            '  <!-- %s -->\n  <defs>%s</defs>\n%s\n</svg>\n' % (baked_width, baked_height, width, height, fit,
                                                               comment, "".join(defs), "\n".join(body)))


def seeded(*keys):
    return random.Random("/".join(str(key) for key in keys))
