"""The parts every place's pictures share: the sky with its sun or moon and clouds, hills that pale with
distance, and the three kinds of picture (level background, map background, location vignette)."""

from . import motifs
from .paint import HEIGHT, WIDTH, Light, mix, ridge, seeded, svg_document
from .scene import Scene

MAP_HEIGHT = 4096
# The map is drawn 1.15 times its drawing's size, so that it covers the path and the margins that the scroll shows
# beyond its ends; it is baked at that size, rounded to even pixels, so that the half bake is the texture that the
# phone's window draws, read without scaling.
MAP_BAKED = (1324, 4710)
LOCATION_SIZE = 512
TIME_NAMES = ["dawn", "day", "afternoon", "dusk", "night"]


def sky(s, place, horizon):
    top, middle, low = (mix(colour, place.sky_tint, place.sky_tint_amount) for colour in s.light.time["sky"])
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (WIDTH, horizon + 240, s.vertical(
        [(0, top), (0.5, middle), (1, low)])))
    time = s.light.time
    x = time["sun"][0] * WIDTH
    y = max(170, horizon + time["sun"][1])
    if s.light.night:
        stars = seeded(place.key, "stars")
        for _ in range(70):
            s.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#FFF8E0" opacity="%.2f"/>' % (
                stars.uniform(0, WIDTH), stars.uniform(0, horizon - 60) ** 1.0, stars.uniform(1.2, 3.2),
                stars.uniform(0.4, 0.95)))
        s.add('<circle cx="%.0f" cy="%.0f" r="200" fill="%s"/>' % (x, y, s.glow(time["glow"])))
        s.add('<circle cx="%.0f" cy="%.0f" r="56" fill="%s"/><circle cx="%.0f" cy="%.0f" r="50" fill="%s"/>' % (
            x, y, time["sun_colour"], x + 26, y - 14, mix(top, middle, 0.3)))
    else:
        s.add('<circle cx="%.0f" cy="%.0f" r="300" fill="%s"/>' % (x, y, s.glow(time["glow"])))
        s.add('<circle cx="%.0f" cy="%.0f" r="66" fill="%s"/>' % (x, y, time["sun_colour"]))
    for cx, cy, width in place.cloud_layout():
        s.add(s.group(cx, cy, 1, motifs.cloud(s, time["clouds"], width, 0.55 if s.light.night else 0.75)))


def hills(s, base, amplitude, colour, distance, sharp=False, snow_line=None, bottom=HEIGHT + 10, scale=1.0):
    path, height = ridge(s.rng, base, amplitude, sharp, bottom=bottom, scale=scale)
    s.add('<path d="%s" fill="%s"/>' % (path, s.paint(colour, distance)))
    if snow_line is not None:
        clip = s.ids("c")
        s.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, path))
        snow, _ = ridge(s.rng, snow_line, 40, False, bottom=-10)
        s.add('<path d="%s" fill="%s" clip-path="url(#%s)"/>' % (snow, s.paint("#F4F8FC", distance), clip))
    # Light falls from above: a paler rim along the crest gives the layer its volume.
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" opacity="0.35"/>' % (
        path.split(" L%d %d Z" % (WIDTH + 20, bottom))[0].replace("M-20 %d L" % bottom, "M"),
        s.paint("#FFFFFF", distance)))
    return height


def mist(s, cx, cy, rx, ry, colour, opacity):
    fill = s.radial([(0, colour, opacity), (0.5, colour, opacity * 0.7), (1, colour, 0)])
    s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cx, cy, rx, ry, fill))


def ground(s, top, colours, distance=0.0, bottom=HEIGHT, rise=0):
    """The land from `top` down; `rise` lifts its middle into a low swell."""
    stops = [(k / (len(colours) - 1), s.paint(colour, distance * (1 - k / (len(colours) - 1))))
             for k, colour in enumerate(colours)]
    s.add('<path d="M-20 %.0f Q%d %.0f %d %.0f V%d H-20 Z" fill="%s"/>' % (
        top, WIDTH // 2, top - 2 * rise, WIDTH + 20, top, bottom + 10, s.vertical(stops)))


def calm(s, colour, opacity=0.3, cy=1180, rx=560, ry=720):
    """Softens the middle, where the cards lie, toward one mid tone."""
    fill = s.radial([(0, s.paint(colour), opacity), (0.6, s.paint(colour), opacity * 0.6), (1, s.paint(colour), 0)])
    s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (WIDTH // 2, cy, rx, ry, fill))


def level_scene(place, time):
    light = Light(time, place.haze(time), darkness=place.darkness)
    s = Scene(light, seeded(place.key, "level"))
    s.extra = seeded(place.key, "level", time)
    sky(s, place, place.horizon)
    place.draw_level(s)
    return s


def level_picture(place, time):
    s = level_scene(place, time)
    comment = "%s at %s: the background of ten of its levels; the calm middle is where the cards lie." % (
        place.title, TIME_NAMES[time])
    return svg_document(WIDTH, HEIGHT, comment, s.defs, s.body)


def map_picture(place):
    light = Light(place.map_time, place.haze(place.map_time), darkness=place.darkness)
    s = Scene(light, seeded(place.key, "map"))
    s.extra = seeded(place.key, "map", "extra")
    place.draw_map(s)
    comment = ("The map of %s, scrolled upright under the path of its fifty levels: the detail keeps to the "
               "edges, the middle stays open." % place.title)
    return svg_document(WIDTH, MAP_HEIGHT, comment, s.defs, s.body, MAP_BAKED)


def location_picture(place):
    x, y, size = place.location_box
    if x < 0 or y < 0 or x + size > WIDTH or y + size > HEIGHT:
        raise ValueError("%s: the vignette's box %s reaches past the level picture" % (place.key, place.location_box))
    s = level_scene(place, place.location_time)
    inset = 18
    inner = LOCATION_SIZE - 2 * inset
    radius = 84
    clip = s.ids("c")
    shade = s.ids("v")
    s.defs.append('<clipPath id="%s"><rect x="%d" y="%d" width="%d" height="%d" rx="%d"/></clipPath>' % (
        clip, inset, inset, inner, inner, radius - 12))
    s.defs.append('<radialGradient id="%s" cx="0.5" cy="0.45" r="0.62"><stop offset="0.62" stop-color="#2A1A10" '
                  'stop-opacity="0"/><stop offset="1" stop-color="#2A1A10" stop-opacity="0.45"/></radialGradient>'
                  % shade)
    body = ['<rect x="10" y="16" width="492" height="492" rx="%d" fill="#2A1A10" opacity="0.35"/>' % radius,
            '<rect x="6" y="6" width="500" height="500" rx="%d" fill="%s"/>' % (radius, motifs.WOOD),
            '<g clip-path="url(#%s)"><svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d" '
            'preserveAspectRatio="xMidYMid slice">%s</svg>' % (clip, inset, inset, inner, inner, x, y, size, size,
                                                               "\n".join(s.body)),
            '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#%s)"/></g>' % (inset, inset, inner, inner, shade),
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="#F6C445" stroke-width="7"/>' % (
                inset - 2, inset - 2, inner + 4, inner + 4, radius - 10),
            '<rect x="9" y="9" width="494" height="494" rx="%d" fill="none" stroke="#7A5236" stroke-width="4"/>'
            % (radius - 2),
            '<path d="M%d 14 H%d" stroke="#FBF1D8" stroke-width="3" opacity="0.35" stroke-linecap="round"/>' % (
                radius, LOCATION_SIZE - radius)]
    comment = "%s: the picture of its location button and of the window that opens it." % place.title
    return svg_document(LOCATION_SIZE, LOCATION_SIZE, comment, s.defs, body)


def scatter_edges(s, top, bottom, items, step=150, margin=230, jitter=40, rng=None):
    """Places motifs down both edges of a tall picture, the lower over the upper, keeping the middle open."""
    rng = rng or s.rng
    placed = []
    y = top
    while y < bottom:
        for side in (0, 1):
            for band in (0, 1):
                # An outer row hugs the edge, a sparser inner one reaches in toward the path.
                if band == 1 and rng.random() < 0.5:
                    continue
                low, high = (-10, margin * 0.45) if band == 0 else (margin * 0.45, margin - 30)
                x = rng.uniform(low, high)
                if side == 1:
                    x = WIDTH - x
                placed.append((y + rng.uniform(-jitter, jitter), x, rng.choice(items),
                               rng.uniform(0.8, 1.2) * (0.85 if band else 1.0), rng.random() < 0.5))
        y += step * rng.uniform(0.7, 1.2)
    placed.sort(key=lambda item: item[0])
    for y, x, item, scale, flip in placed:
        s.add(s.group(x, y, scale, item(s), flip))


def tufts(s, top, bottom, colour, count=40, spread=(260, WIDTH - 260), opacity=0.35):
    rng = s.rng
    for _ in range(count):
        x, y = rng.uniform(*spread), rng.uniform(top, bottom)
        s.add('<g opacity="%.2f">%s</g>' % (opacity, s.group(x, y, 0.35, motifs.grass(s, 0, colour, 5, 60, 30))))


def patches(s, top, bottom, colours, count=30, size=(120, 320), opacity=0.35):
    """Soft, painterly unevenness of the ground."""
    rng = s.rng
    fills = [s.radial([(0, s.paint(colour), opacity), (0.6, s.paint(colour), opacity * 0.6), (1, s.paint(colour), 0)])
             for colour in colours]
    for _ in range(count):
        width = rng.uniform(*size)
        s.add('<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f" fill="%s"/>' % (
            rng.uniform(0, WIDTH), rng.uniform(top, bottom), width, width * rng.uniform(0.4, 0.6), rng.choice(fills)))


def sparkle_lines(s, top, bottom, x_centre, colour, count=18, spread=200, opacity=0.5):
    rng = s.rng
    for k in range(count):
        y = top + (bottom - top) * k / count
        width = rng.uniform(30, 90) * (1 + (y - top) / max(1, bottom - top))
        x = x_centre + rng.uniform(-spread, spread) * (0.5 + (y - top) / max(1, bottom - top))
        s.add('<rect x="%.0f" y="%.0f" width="%.0f" height="4" rx="2" fill="%s" opacity="%.2f"/>' % (
            x - width / 2, y, width, colour, opacity * (1 - 0.5 * k / count)))


def waves(s, top, bottom, colour, count=10, opacity=0.4):
    rng = s.rng
    for _ in range(count):
        x, y = rng.uniform(60, WIDTH - 160), rng.uniform(top, bottom)
        w = rng.uniform(60, 140) * (0.6 + (y - top) / max(1, bottom - top))
        s.add('<path d="M%.0f %.0f q%.0f -10 %.0f 0 t%.0f 0" stroke="%s" stroke-width="4" fill="none" '
              'stroke-linecap="round" opacity="%.2f"/>' % (x, y, w / 4, w / 2, w / 2, colour, opacity))


def sun_x(s):
    return s.light.time["sun"][0] * WIDTH


def lights(s, count_by_time, top, bottom, colours, size=(6, 11), edge_bias=True):
    """Fireflies or spores: how many shine depends on the time of day; more of them toward the edges."""
    rng = s.extra
    for _ in range(count_by_time[s.light.index]):
        x = rng.uniform(0, WIDTH)
        if edge_bias and 300 < x < WIDTH - 300 and rng.random() < 0.6:
            x = rng.uniform(0, 260) if x < WIDTH / 2 else rng.uniform(WIDTH - 260, WIDTH)
        s.add(motifs.firefly(s, x, rng.uniform(top, bottom), rng.uniform(*size), rng.choice(colours)))

