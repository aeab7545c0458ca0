"""The creatures that fly over the map: the gull of the seashore, the eagle of the pass and the bat of the
hollow, each in three wing frames (up, level, down) around the same body."""

from .face import INK

# body colour, wing colour, wing tip colour, width and height of the picture, wing span from the body
CREATURES = {
    "gull": dict(body="#FFFFFF", wing="#D8DEE6", tip="#3A3A44", size=(200, 150), span=92, beak="#F6C445"),
    "eagle": dict(body="#7A4A2A", wing="#8A5A34", tip="#4A2E1C", size=(240, 170), span=112, beak="#F6C445"),
    "bat": dict(body="#4A3A66", wing="#5E4A7E", tip="#3A2A52", size=(180, 130), span=84, beak=None),
}
# how far the wing tips rise (negative) or fall, as a share of the span, frame by frame
WING_LIFT = [-0.55, -0.05, 0.42]


def wing(kind, side, lift):
    c = CREATURES[kind]
    span = c["span"]
    tip_x, tip_y = side * span, lift * span
    if kind == "bat":
        return ('<path d="M%d -4 Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %d 12 Z" '
                'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (
                    side * 10, side * span * 0.5, tip_y * 0.6 - 14, tip_x, tip_y, tip_x * 0.8, tip_y + 22,
                    tip_x * 0.66, tip_y * 0.8 + 16, tip_x * 0.5, tip_y * 0.5 + 30, tip_x * 0.33, tip_y * 0.4 + 18,
                    side * 18, tip_y * 0.2 + 26, side * 10, c["wing"], INK))
    return ('<path d="M%d -10 Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %d 22 Z" fill="%s" '
            'stroke="%s" stroke-width="3" stroke-linejoin="round"/><path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f '
            'Q%.0f %.0f %.0f %.0f Z" fill="%s"/>' % (
                side * 8, side * span * 0.4, tip_y * 0.45 - 30, tip_x, tip_y, side * span * 0.8, tip_y * 0.8 + 20,
                side * span * 0.55, tip_y * 0.55 + 26, side * span * 0.3, tip_y * 0.3 + 40, side * 8, c["wing"],
                INK, tip_x * 0.72, tip_y * 0.72 - 12, tip_x * 0.9, tip_y * 0.9 - 6, tip_x, tip_y, tip_x * 0.86,
                tip_y * 0.86 + 16, tip_x * 0.68, tip_y * 0.68 + 20, c["tip"]))


def body(kind):
    c = CREATURES[kind]
    if kind == "bat":
        return ('<ellipse cx="0" cy="6" rx="18" ry="24" fill="%s" stroke="%s" stroke-width="3"/>'
                '<path d="M-12 -12 l-6 -20 l12 10 z M12 -12 l6 -20 l-12 10 z" fill="%s" stroke="%s" stroke-width="3"'
                ' stroke-linejoin="round"/><circle cx="-6" cy="-2" r="4" fill="#F6E27A"/><circle cx="6" cy="-2" '
                'r="4" fill="#F6E27A"/><path d="M-4 8 l2 4 l2 -4 M2 8 l2 4 l2 -4" stroke="#FFFFFF" '
                'stroke-width="1.5" fill="none"/>' % (c["body"], INK, c["body"], INK))
    head = "#FFFFFF" if kind == "eagle" else c["body"]
    return ('<path d="M0 -14 Q18 0 12 30 L0 44 L-12 30 Q-18 0 0 -14 Z" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M-8 40 L0 58 L8 40 Z" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="0" cy="-16" r="14" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M-5 -8 L0 4 L5 -8 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
            '<circle cx="-6" cy="-19" r="2.6" fill="#2A1A14"/><circle cx="6" cy="-19" r="2.6" fill="#2A1A14"/>' % (
                c["body"], INK, c["tip"] if kind == "gull" else c["wing"], INK, head, INK, c["beak"], INK))


def frame(kind, number):
    c = CREATURES[kind]
    width, height = c["size"]
    lift = WING_LIFT[number - 1]
    text = '<g transform="translate(%d %d)">%s%s%s</g>' % (
        width / 2, height / 2, wing(kind, -1, lift), wing(kind, 1, lift), body(kind))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- The %s seen from above, wings %s: one frame of its flight over the map. -->\n%s\n</svg>\n' % (
                width, height, width, height, kind, ["up", "level", "down"][number - 1], text))
