"""The obstacle overlays that come in stages: 17 lengths of vine, 8 stages of branches and 3 of chains.

Each stage is the one before with a little more, so that cutting a vine or thinning a branch looks like taking
something away. Overlays are drawn on the card's box with a margin round it (OVERLAY_MARGIN), and their units are
card units, so a point on the card is written as it is. Everything stays off the big rank in the middle.
"""

import math

from .parts import CARD_HEIGHT, CARD_WIDTH, document

OVERLAY_MARGIN = 10
OVERLAY_BOX = (-OVERLAY_MARGIN, -OVERLAY_MARGIN, CARD_WIDTH + 2 * OVERLAY_MARGIN, CARD_HEIGHT + 2 * OVERLAY_MARGIN)

VINE_SEGMENTS = 17
VINE_INSET = 3.5  # from the card's edge to the middle of the stem
VINE_CORNER = 10
VINE_WAVE = 2.2  # how far the stem swings to each side, once per segment
LEAF_TURN = 55  # degrees between the stem and a leaf, which leans outwards
CURL_EVERY = 3  # segments between the tendrils that curl off the stem

# One twig per branch stage, each (x, y, angle, scale, mirrored): where it breaks in from the edge of the card
# and which way it grows. A covered card mostly shows its upper half, so the first twigs grow there.
TWIGS = [
    (124, -4, 140, 0.9, False),
    (-6, 168, -40, 0.95, False),
    (102, -5, 176, 0.9, False),
    (123, 48, 100, 0.9, True),
    (-5, 120, -80, 0.9, True),
    (16, 171, -4, 0.9, True),
    (110, -6, 110, 0.8, True),
    (-6, 146, -18, 0.8, False),
]

# One chain per chain stage, from one point to another across the card, the upper corner first.
CHAINS = [
    ((52, -5), (123, 66)),
    ((-5, 100), (66, 171)),
    ((-5, 121), (123, 121)),
]
LINK_SCALE = 1.25
LINK_PITCH = 9.2 * LINK_SCALE  # distance from one link to the next


def names():
    return (
        ["liana_%d" % n for n in range(1, VINE_SEGMENTS + 1)]
        + ["branch_%d" % n for n in range(1, len(TWIGS) + 1)]
        + ["chain_%d" % n for n in range(1, len(CHAINS) + 1)]
    )


# A soft shadow under whatever lies on the card, cast down and to the right.
_DROP_SHADOW = (
    '<filter id="drop" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="1.3"/><feOffset dx="1.2" dy="2"/>'
    '<feComponentTransfer result="shade"><feFuncA type="linear" slope="0.4"/></feComponentTransfer>'
    '<feFlood flood-color="#1E120A"/><feComposite in2="shade" operator="in"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>\n'
)


def _shadowed(body, comment):
    return document('<g filter="url(#drop)">\n%s</g>\n' % body, _DROP_SHADOW, OVERLAY_BOX, comment)


def _number(value):
    return ("%.2f" % value).rstrip("0").rstrip(".")


class VineTrack:
    """The line a vine follows: once round the card just inside its edge, starting low on the left and climbing
    up, then along the top, down the right and back along the foot."""

    STEP = 0.5

    def __init__(self):
        left, top = VINE_INSET, VINE_INSET
        right, bottom = CARD_WIDTH - VINE_INSET, CARD_HEIGHT - VINE_INSET
        r = VINE_CORNER - VINE_INSET
        pieces = [
            ("line", (left, bottom - r), (left, top + r)),
            ("arc", (left + r, top + r), 180),
            ("line", (left + r, top), (right - r, top)),
            ("arc", (right - r, top + r), 270),
            ("line", (right, top + r), (right, bottom - r)),
            ("arc", (right - r, bottom - r), 0),
            ("line", (right - r, bottom), (left + r, bottom)),
            ("arc", (left + r, bottom - r), 90),
        ]
        self.points = []
        for piece in pieces:
            if piece[0] == "line":
                (x0, y0), (x1, y1) = piece[1], piece[2]
                count = max(1, int(math.hypot(x1 - x0, y1 - y0) / self.STEP))
                self.points += [(x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count) for i in range(count)]
            else:
                (cx, cy), start = piece[1], piece[2]
                count = max(1, int(math.pi / 2 * r / self.STEP))
                for i in range(count):
                    angle = math.radians(start + 90 * i / count)
                    self.points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
        self.points.append(self.points[0])
        self.lengths = [0.0]
        for (x0, y0), (x1, y1) in zip(self.points, self.points[1:]):
            self.lengths.append(self.lengths[-1] + math.hypot(x1 - x0, y1 - y0))
        self.length = self.lengths[-1]
        self.segment = self.length / VINE_SEGMENTS

    def at(self, s):
        """Point, tangent and outward normal at arc length s, the point swung by the wave."""
        s = min(max(s, 0.0), self.length)
        index = min(int(s / self.length * (len(self.points) - 1)), len(self.points) - 2)
        while index > 0 and self.lengths[index] > s:
            index -= 1
        while index < len(self.points) - 2 and self.lengths[index + 1] < s:
            index += 1
        (x0, y0), (x1, y1) = self.points[index], self.points[index + 1]
        span = self.lengths[index + 1] - self.lengths[index] or 1.0
        t = (s - self.lengths[index]) / span
        tx, ty = (x1 - x0) / span, (y1 - y0) / span
        nx, ny = ty, -tx
        wave = VINE_WAVE * math.sin(2 * math.pi * s / self.segment)
        return (x0 + (x1 - x0) * t + nx * wave, y0 + (y1 - y0) * t + ny * wave), (tx, ty), (nx, ny)


class Overlays:
    def __init__(self, parts):
        self.parts = parts
        self.track = VineTrack()

    def picture(self, name):
        kind, _, stage = name.partition("_")
        count = int(stage)
        if kind == "liana":
            return self.vine(count)
        if kind == "branch":
            return self.branches(count)
        if kind == "chain":
            return self.chains(count)
        raise ValueError("no overlay is called %r" % name)

    def vine(self, segments):
        track = self.track
        end = segments * track.segment
        samples = [track.at(s)[0] for s in _range(0, end, 1.5)] + [track.at(end)[0]]
        stem = "M" + " L".join(_number(x) + " " + _number(y) for x, y in samples)
        body = (
            '<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
            '<path d="%s" stroke="#2A1C0C" stroke-width="6.4"/>'
            '<path d="%s" stroke="#7C6A2A" stroke-width="4.2"/>'
            '<path d="%s" stroke="#C2B060" stroke-width="1.2" transform="translate(-0.5 -0.5)"/></g>\n'
        ) % (stem, stem, stem)
        for segment in range(segments):
            body += self._leaf(segment)
            if segment % CURL_EVERY == 1:
                body += self._curl((segment + 0.6) * track.segment, 1)
        body += self._curl(end, 1.4)
        body += self._leaf_at(0.2, LEAF_TURN + 40, 1.1) + self._leaf_at(0.2, 180 - LEAF_TURN - 40, 1.0)
        comment = "Vine of %d segments out of %d, wound round the card from its lower left." % (segments, VINE_SEGMENTS)
        return _shadowed(body, comment)

    def _leaf(self, segment):
        """Leaves sit on the crests of the stem's wave, leaning outwards, one forward and one back."""
        s = self.track.segment * segment
        forward = self._leaf_at(s + 0.25 * self.track.segment, LEAF_TURN, 1.25)
        back = self._leaf_at(s + 0.75 * self.track.segment, 180 - LEAF_TURN, 1.0)
        return forward + back

    def _leaf_at(self, s, turn, scale):
        (x, y), (tx, ty), (nx, ny) = self.track.at(s)
        turn = math.radians(turn)
        dx, dy = math.cos(turn) * tx + math.sin(turn) * nx, math.cos(turn) * ty + math.sin(turn) * ny
        return self.parts.place_at("vine_leaf", x, y, math.degrees(math.atan2(dy, dx)), scale)

    def _curl(self, s, size):
        """A tendril leaving the stem outwards and rolling up."""
        (x, y), (tx, ty), (nx, ny) = self.track.at(s)
        points = []
        for i in range(24):
            turn = i / 23 * 1.6 * math.pi
            radius = size * (4.5 - 3.2 * i / 23)
            # Out along the normal, then round in a shrinking circle.
            ox = radius * (1 - math.cos(turn))
            oy = radius * math.sin(turn)
            points.append((x + nx * ox + tx * oy, y + ny * ox + ty * oy))
        data = "M" + " L".join(_number(px) + " " + _number(py) for px, py in points)
        return '<path d="%s" fill="none" stroke="#5E7A24" stroke-width="%g" stroke-linecap="round"/>\n' % (
            data,
            1.2 * size,
        )

    def branches(self, stage):
        body = ""
        for x, y, angle, scale, flip in TWIGS[:stage]:
            body += self.parts.place_at("twig", x, y, angle, scale, flip)
        return _shadowed(body, "Branches of stage %d out of %d." % (stage, len(TWIGS)))

    def chains(self, stage):
        body = ""
        for (x0, y0), (x1, y1) in CHAINS[:stage]:
            length = math.hypot(x1 - x0, y1 - y0)
            angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
            links = int(length / LINK_PITCH)
            start = (length - (links - 1) * LINK_PITCH) / 2
            for link in range(links):
                along = start + link * LINK_PITCH
                x = x0 + (x1 - x0) * along / length
                y = y0 + (y1 - y0) * along / length
                part = "link_face" if link % 2 == 0 else "link_edge"
                body += self.parts.place_at(part, x, y, angle, LINK_SCALE)
        return _shadowed(body, "Chains of stage %d out of %d." % (stage, len(CHAINS)))


def _range(start, stop, step):
    value = start
    while value < stop:
        yield value
        value += step
