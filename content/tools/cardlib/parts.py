"""The drawn parts that card pictures are composed of, and the SVG documents they are composed into.

A part is an ordinary SVG file, so it can be opened and drawn on by itself. Placing it nests its drawing in the
picture at a given box; each placement gets its own prefix for the part's ids, so that a part used twice in one
picture, or two parts that both call a gradient "rim", do not clash.
"""

import os
import re

CARD_WIDTH, CARD_HEIGHT = 118, 166

_ID = re.compile(r'\bid="([^"]+)"')


class Parts:
    def __init__(self, folder):
        self.folder = folder
        self.cache = {}
        self.count = 0
        self.last_prefix = ""

    def _read(self, name):
        if name not in self.cache:
            path = os.path.join(self.folder, name + ".svg")
            with open(path, encoding="utf-8") as file:
                text = file.read()
            match = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S)
            box = re.search(r'viewBox="([^"]+)"', text)
            if not match or not box:
                raise ValueError("%s: expected an <svg> element with a viewBox" % path)
            inner = re.sub(r"<!--.*?-->", "", match.group(1), flags=re.S).strip()
            self.cache[name] = (inner, [float(value) for value in box.group(1).split()])
        return self.cache[name]

    def box(self, name):
        """The part's own viewBox: x, y, width, height."""
        return self._read(name)[1]

    def place(self, name, x=0, y=0, width=CARD_WIDTH, height=CARD_HEIGHT, colour=None):
        """The part drawn into the box; `colour` is what its `currentColor` stands for."""
        inner, box = self._read(name)
        self.count += 1
        prefix = "%s%d-" % (name, self.count)
        self.last_prefix = prefix
        for old in sorted(set(_ID.findall(inner)), key=len, reverse=True):
            escaped = re.escape(old)
            inner = re.sub(r'\bid="%s"' % escaped, 'id="%s%s"' % (prefix, old), inner)
            inner = re.sub(r"url\(#%s\)" % escaped, "url(#%s%s)" % (prefix, old), inner)
            inner = re.sub(r'href="#%s"' % escaped, 'href="#%s%s"' % (prefix, old), inner)
        colour_attribute = ' color="%s"' % colour if colour else ""
        return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" overflow="visible"%s>%s</svg>\n' % (
            x,
            y,
            width,
            height,
            " ".join("%g" % value for value in box),
            colour_attribute,
            inner,
        )

    def place_at(self, name, x, y, angle=0, scale=1, flip=False, colour=None):
        """The part at its own size with its origin moved to (x, y), turned by `angle` degrees and scaled;
        `flip` mirrors it across its own x axis."""
        box = self.box(name)
        transform = "translate(%g %g) rotate(%g) scale(%g %g)" % (x, y, angle, scale, -scale if flip else scale)
        return '<g transform="%s">%s</g>\n' % (transform, self.place(name, *box, colour=colour))


def document(body, defs="", box=(0, 0, CARD_WIDTH, CARD_HEIGHT), comment=""):
    """A whole picture. `box` is its viewBox; the picture is one pixel per unit of it."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%s">\n'
        "<!-- %s Composed by make-cards from the parts in content/art/cards/parts. -->\n"
        "<defs>\n%s</defs>\n%s</svg>\n" % (box[2], box[3], " ".join("%g" % value for value in box), comment, defs, body)
    )
