"""Glyph outlines of a TrueType font as SVG path data, found by glyph name.

The card ranks want the font's lining figures, which have no character of their own and which the SVG renderer
cannot ask for, so they are read straight from the font's glyf table.
"""

import struct

# Flags of a simple glyph's points.
ON_CURVE = 0x01
X_SHORT = 0x02
Y_SHORT = 0x04
REPEAT = 0x08
X_SAME_OR_POSITIVE = 0x10
Y_SAME_OR_POSITIVE = 0x20

# Flags of a component of a compound glyph.
ARGS_ARE_WORDS = 0x0001
ARGS_ARE_XY = 0x0002
HAS_SCALE = 0x0008
MORE_COMPONENTS = 0x0020
HAS_XY_SCALE = 0x0040
HAS_TWO_BY_TWO = 0x0080

# Standard Macintosh glyph names that a version 2 post table refers to by number; the capitals are 36 to 61.
MAC_NAMES = {36 + index: chr(ord("A") + index) for index in range(26)}
FIRST_CUSTOM_NAME = 258


class Glyph:
    """One glyph: its contours in font units (y up) as lists of (x, y, on_curve), its box and its advance."""

    def __init__(self, contours, box, advance):
        self.contours = contours
        self.box = box
        self.advance = advance


class Font:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        self.tables = self._read_directory()
        head = self.tables["head"]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_offsets = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"] + 4)[0]
        self.metric_count = struct.unpack_from(">H", self.data, self.tables["hhea"] + 34)[0]
        self.names = self._read_names()

    def _read_directory(self):
        count = struct.unpack_from(">H", self.data, 4)[0]
        tables = {}
        for index in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", self.data, 12 + 16 * index)
            tables[tag.decode("latin-1")] = offset
        return tables

    def _read_names(self):
        post = self.tables["post"]
        if struct.unpack_from(">I", self.data, post)[0] != 0x20000:
            raise ValueError("the font's post table carries no glyph names")
        count = struct.unpack_from(">H", self.data, post + 32)[0]
        numbers = struct.unpack_from(">%dH" % count, self.data, post + 34)
        custom = []
        position = post + 34 + 2 * count
        while len(custom) <= max(numbers) - FIRST_CUSTOM_NAME:
            length = self.data[position]
            custom.append(self.data[position + 1 : position + 1 + length].decode("latin-1"))
            position += 1 + length
        names = {}
        for glyph, number in enumerate(numbers):
            name = custom[number - FIRST_CUSTOM_NAME] if number >= FIRST_CUSTOM_NAME else MAC_NAMES.get(number)
            if name is not None:
                names.setdefault(name, glyph)
        return names

    def _glyph_range(self, index):
        loca = self.tables["loca"]
        if self.long_offsets:
            start, end = struct.unpack_from(">II", self.data, loca + 4 * index)
        else:
            start, end = (2 * value for value in struct.unpack_from(">HH", self.data, loca + 2 * index))
        return self.tables["glyf"] + start, end - start

    def _advance(self, index):
        hmtx = self.tables["hmtx"]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(index, self.metric_count - 1))[0]

    def glyph(self, name):
        if name not in self.names:
            raise KeyError("the font has no glyph named %r" % name)
        index = self.names[name]
        contours = self._contours(index)
        points = [point for contour in contours for point in contour]
        box = (
            min(p[0] for p in points),
            min(p[1] for p in points),
            max(p[0] for p in points),
            max(p[1] for p in points),
        )
        return Glyph(contours, box, self._advance(index))

    def _contours(self, index):
        start, length = self._glyph_range(index)
        if length == 0:
            return []
        contour_count = struct.unpack_from(">h", self.data, start)[0]
        if contour_count >= 0:
            return self._simple_contours(start, contour_count)
        return self._compound_contours(start)

    def _simple_contours(self, start, contour_count):
        position = start + 10
        ends = struct.unpack_from(">%dH" % contour_count, self.data, position)
        position += 2 * contour_count
        instruction_length = struct.unpack_from(">H", self.data, position)[0]
        position += 2 + instruction_length
        point_count = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < point_count:
            flag = self.data[position]
            position += 1
            flags.append(flag)
            if flag & REPEAT:
                flags.extend([flag] * self.data[position])
                position += 1
        xs, position = self._coordinates(flags, position, X_SHORT, X_SAME_OR_POSITIVE)
        ys, position = self._coordinates(flags, position, Y_SHORT, Y_SAME_OR_POSITIVE)
        contours, first = [], 0
        for end in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & ON_CURVE)) for i in range(first, end + 1)])
            first = end + 1
        return contours

    def _coordinates(self, flags, position, short, same_or_positive):
        values, value = [], 0
        for flag in flags:
            if flag & short:
                delta = self.data[position]
                position += 1
                value += delta if flag & same_or_positive else -delta
            elif not flag & same_or_positive:
                value += struct.unpack_from(">h", self.data, position)[0]
                position += 2
            values.append(value)
        return values, position

    def _compound_contours(self, start):
        position = start + 10
        contours = []
        while True:
            flags, component = struct.unpack_from(">HH", self.data, position)
            position += 4
            if flags & ARGS_ARE_WORDS:
                dx, dy = struct.unpack_from(">hh", self.data, position)
                position += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, position)
                position += 2
            if not flags & ARGS_ARE_XY:
                raise ValueError("compound glyphs placed by point numbers are not supported")
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & HAS_SCALE:
                a = d = self._f2dot14(position)
                position += 2
            elif flags & HAS_XY_SCALE:
                a, d = self._f2dot14(position), self._f2dot14(position + 2)
                position += 4
            elif flags & HAS_TWO_BY_TWO:
                a, b, c, d = (self._f2dot14(position + 2 * i) for i in range(4))
                position += 8
            for contour in self._contours(component):
                contours.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & MORE_COMPONENTS:
                return contours

    def _f2dot14(self, position):
        return struct.unpack_from(">h", self.data, position)[0] / 16384


def _number(value):
    text = "%.2f" % value
    return text.rstrip("0").rstrip(".") if "." in text else text


def path_data(glyph, scale, origin_x, baseline_y):
    """SVG path data of the glyph at `scale` SVG units per font unit, its origin at (origin_x, baseline_y), y down."""

    def place(x, y):
        return _number(origin_x + x * scale) + " " + _number(baseline_y - y * scale)

    commands = []
    for contour in glyph.contours:
        if not contour:
            continue
        # Start on a point that lies on the curve; between two control points the curve passes their midpoint.
        points = list(contour)
        if not points[0][2]:
            if points[-1][2]:
                points = points[-1:] + points[:-1]
            else:
                mid = ((points[0][0] + points[-1][0]) / 2, (points[0][1] + points[-1][1]) / 2, True)
                points = [mid] + points
        commands.append("M" + place(points[0][0], points[0][1]))
        control = None
        for x, y, on in points[1:] + points[:1]:
            if on:
                commands.append(("Q" + place(*control) + " " if control else "L") + place(x, y))
                control = None
            elif control:
                mid_x, mid_y = (control[0] + x) / 2, (control[1] + y) / 2
                commands.append("Q" + place(*control) + " " + place(mid_x, mid_y))
                control = (x, y)
            else:
                control = (x, y)
        if control:
            commands.append("Q" + place(*control) + " " + place(points[0][0], points[0][1]))
        commands.append("Z")
    return "".join(commands)
