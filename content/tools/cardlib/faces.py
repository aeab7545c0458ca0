"""Card faces, backs and surprise cards, composed from the parts.

Twenty-seven faces in six forms (face up or dimmed; plain, gold or blue), three backs and the two surprise cards
face up and dimmed, named as the game asks for them ("CardQBlack_", "CardQBlackGold", "CardBack"). The ranks are
outlines of the title font's lining figures, so that they stand level and read at a glance.
"""

import re

from . import font_outlines
from .parts import document

# Ranks in the order of the game's faces, with the glyphs that draw each: lining figures, and the titling J and
# Q, which stand on the line like the rest.
RANKS = {
    "2": ["two.lf"],
    "3": ["three.lf"],
    "4": ["four.lf"],
    "5": ["five.lf"],
    "6": ["six.lf"],
    "7": ["seven.lf"],
    "8": ["eight.lf"],
    "9": ["nine.lf"],
    "10": ["one.lf", "zero.lf"],
    "J": ["J.titl"],
    "Q": ["Q.titl"],
    "K": ["K"],
    "A": ["A"],
}
# The small figure a court card carries, by rank.
FIGURES = {"J": "figure_jack", "Q": "figure_queen", "K": "figure_king", "A": "figure_ace"}

# Ink of the two card colours: a gradient from the top of the rank to its foot, the same on a covered card,
# where the rank lies over the veil a little duller, and the colour figures wear.
INKS = {
    "Red": {"top": "#DE4A3A", "foot": "#A9251C", "dim_top": "#C4463A", "dim_foot": "#8A2820", "accent": "#C8372D"},
    "Black": {"top": "#45332A", "foot": "#140C08", "dim_top": "#35282A", "dim_foot": "#0E0808", "accent": "#2E2320"},
}
# Face parts by the suffix of the card's type.
TYPES = {"": "face_plain", "Gold": "face_gold", "Blue": "face_blue"}
# Backs by the colour of their field, what it lies in, and whether it glints: the gold and blue backs lie in the
# metal rim of their faces, so a special card looks special face down too.
BACKS = {
    "CardBack": ("#B83227", "back_margin", False),
    "CardBackGold": ("#E3A12F", "face_gold", True),
    "CardBackBlue": ("#4A8CC4", "face_blue", True),
}
# Surprise cards by the picture drawn on their night face.
SURPRISES = {"CardMix": "whirlwind", "CardThief": "magpie"}

# Where things sit on the card, in card units.
BIG_NUMBER_CAP = 66  # cap height of a big number
BIG_LETTER_CAP = 60  # letters are wider, and leave room for the court figure above them
BIG_RANK_CENTRE = (59, 83)  # where the middle of the big rank lies
INDEX_CAP = 34  # the upper-left index, which a covered card shows
INDEX_TOP_LEFT = (9, 10)  # its left edge and top
LOWER_INDEX_CAP = 30  # the lower-right one, a little smaller to leave the big rank room
INDEX_BOTTOM_RIGHT = (109, 155)  # its right edge and baseline
NARROW = 0.84  # two-digit ranks are squeezed so that they fit the box of one digit
DIGIT_OVERLAP = 30  # font units taken out between the two digits of "10"
FIGURE_BOX = (57, 7, 52, 43.3)  # x, y, width, height of a court figure in its cameo
JOKER_BOX = (14, 34, 90, 98)
EMBLEM_BOX = (24, 48, 70, 70)
STAR_INDEX = 30  # size of the star that stands for a rank on the wild cards

_FACE_NAME = re.compile(r"Card(10|[2-9JQKA]|Joker)(Red|Black)?(_?)(Gold|Blue)?")


def names():
    faces = ["Card" + rank + colour for colour in INKS for rank in RANKS] + ["CardJoker"]
    result = []
    for face in faces:
        for up in ["", "_"]:
            result += [face + up + kind for kind in TYPES]
    result += list(BACKS)
    for surprise in SURPRISES:
        result += [surprise, surprise + "_"]
    return result


class Ranks:
    """Rank outlines from the title font."""

    def __init__(self, path):
        self.font = font_outlines.Font(path)
        self.cap = self.font.glyph("H").box[3]

    def path(self, glyph_names, cap_height, anchor, x, baseline):
        """A path element of the rank at this cap height; `anchor` says where x lies: start, middle or end."""
        scale = cap_height / self.cap
        glyphs = [self.font.glyph(name) for name in glyph_names]
        squeeze = NARROW if len(glyphs) > 1 else 1.0
        # Laid out by their ink rather than their advance, so that the rank centres on what is drawn.
        pen, placed = 0.0, []
        for glyph in glyphs:
            placed.append((glyph, pen))
            pen += glyph.advance - DIGIT_OVERLAP
        left = placed[0][0].box[0]
        right = placed[-1][1] + placed[-1][0].box[2]
        width = (right - left) * scale * squeeze
        start = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
        data = "".join(font_outlines.path_data(glyph, scale, (offset - left) * scale, 0) for glyph, offset in placed)
        return '<path d="%s" transform="translate(%g %g) scale(%g 1)" fill="url(#ink)"/>\n' % (
            data,
            start,
            baseline,
            squeeze,
        )


def _ink_gradient(colour, up):
    ink = INKS[colour]
    top, foot = (ink["top"], ink["foot"]) if up else (ink["dim_top"], ink["dim_foot"])
    return (
        '<linearGradient id="ink" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n' % (top, foot)
    )


class Faces:
    def __init__(self, parts, title_font):
        self.parts = parts
        self.ranks = Ranks(title_font)

    def rank_marks(self, glyphs):
        """The big rank and the two corner indices."""
        centre_x, centre_y = BIG_RANK_CENTRE
        cap = BIG_NUMBER_CAP if glyphs[0].endswith(".lf") else BIG_LETTER_CAP
        baseline = centre_y + cap / 2
        left, top = INDEX_TOP_LEFT
        right, bottom = INDEX_BOTTOM_RIGHT
        return (
            self.ranks.path(glyphs, cap, "middle", centre_x, baseline)
            + self.ranks.path(glyphs, INDEX_CAP, "start", left, top + INDEX_CAP)
            + self.ranks.path(glyphs, LOWER_INDEX_CAP, "end", right, bottom)
        )

    def stars(self):
        """The corner marks of a wild card, where other cards show their rank."""
        left, top = INDEX_TOP_LEFT
        right, bottom = INDEX_BOTTOM_RIGHT
        return self.parts.place("star", left - 2, top - 1, STAR_INDEX, STAR_INDEX) + self.parts.place(
            "star", right - STAR_INDEX + 2, bottom - STAR_INDEX + 1, STAR_INDEX, STAR_INDEX
        )

    def dimmed(self, body):
        """A covered card: the same face greyed under a veil."""
        veil = self.parts.place("veil")
        return '<g filter="url(#%sfade)">\n%s</g>\n%s' % (self.parts.last_prefix, body, veil)

    def face(self, rank, colour, kind, up):
        """A numbered or court card. On a covered one the rank lies over the veil, so it stays crisp."""
        body = self.parts.place(TYPES[kind])
        figure = FIGURES.get(rank)
        if figure:
            body += self.parts.place("cameo", *FIGURE_BOX)
            body += self.parts.place(figure, *FIGURE_BOX, colour=INKS[colour]["accent"])
        return (body if up else self.dimmed(body)) + self.rank_marks(RANKS[rank])

    def joker(self, kind):
        return self.parts.place(TYPES[kind]) + self.parts.place("figure_joker", *JOKER_BOX) + self.stars()

    def surprise(self, part):
        return self.parts.place("face_night") + self.parts.place(part) + self.stars()

    def back(self, colour, surround, glints):
        body = self.parts.place(surround) + self.parts.place("back", colour=colour)
        if glints:
            body += self.parts.place("sparkles")
        return body + self.parts.place("emblem", *EMBLEM_BOX, colour=colour)

    def picture(self, name):
        if name in BACKS:
            return document(self.back(*BACKS[name]), comment="Card back.")
        if name.rstrip("_") in SURPRISES:
            body = self.surprise(SURPRISES[name.rstrip("_")])
            return document(body if name.endswith("_") else self.dimmed(body), comment="Surprise card.")
        match = _FACE_NAME.fullmatch(name)
        if not match:
            raise ValueError("no card is called %r" % name)
        rank, colour, up, kind = match.group(1), match.group(2), match.group(3) == "_", match.group(4) or ""
        if rank == "Joker":
            body = self.joker(kind)
            return document(body if up else self.dimmed(body), comment="Card face.")
        return document(self.face(rank, colour, kind, up), _ink_gradient(colour, up), comment="Card face.")
