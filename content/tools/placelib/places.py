"""The ten places, each with its own colours, landmark and plants, drawn from the shared parts.

Everything that belongs to the drawing itself uses `s.rng`, seeded by the place alone, so the five times of
day are one drawing in five lights; what changes with the hour (fireflies, stars, birds) uses `s.extra`.
"""

from . import motifs as m
from .compose import (MAP_HEIGHT, calm, ground, hills, lights, mist, patches, scatter_edges, sparkle_lines, sun_x,
                      tufts, waves)
from .paint import HEIGHT, WIDTH, mix, seeded


class Place:
    key = ""
    title = ""
    horizon = 700
    sky_tint, sky_tint_amount = "#FFFFFF", 0.0
    mist = None
    clouds = None
    # How deep the night falls: the lavender rows and the fairies' garden stay moonlit.
    darkness = 1.0
    location_time = 1
    map_time = 1
    map_ground = ("#8CC25A", "#6FAF3E")
    location_box = (0, 200, 1152)

    def haze(self, time):
        return None

    def cloud_layout(self):
        """Where the clouds drift: the same in every light of one place, different from place to place."""
        if self.clouds is not None:
            return self.clouds
        rng = seeded(self.key, "clouds")
        layout = []
        for k in range(rng.randint(2, 4)):
            band = (k % 2) * 0.5
            layout.append((rng.uniform(WIDTH * band, WIDTH * (band + 0.5)), rng.uniform(180, self.horizon - 220),
                           rng.uniform(220, 440)))
        return layout

    def draw_level(self, s):
        raise NotImplementedError

    def map_items(self):
        return []

    def draw_map(self, s):
        top, bottom = self.map_ground
        s.add('<rect width="%d" height="%d" fill="%s"/>' % (WIDTH, MAP_HEIGHT, s.vertical(
            [(0, s.paint(top)), (0.5, s.paint(bottom)), (1, s.paint(top))])))
        patches(s, 0, MAP_HEIGHT, [mix(top, "#FFFFFF", 0.2), mix(bottom, "#1A1410", 0.12)], 70, (160, 420), 0.4)
        self.map_features(s)
        tufts(s, 60, MAP_HEIGHT - 60, mix(bottom, "#1A1410", 0.25), 90, opacity=0.3)
        scatter_edges(s, 40, MAP_HEIGHT + 80, self.map_items(), step=120)
        self.map_landmarks(s)

    def map_features(self, s):
        """Water and other ground under the plants."""

    def map_landmarks(self, s):
        """The place's buildings, drawn over the plants around them."""


def _foreground_grass(s, colour, xs, y=HEIGHT + 10, scale=1.6):
    for x in xs:
        s.add(s.group(x, y, scale, m.grass(s, 0, colour, 12, 150, 110)))


class Seashore(Place):
    key, title, horizon = "shore", "The Seashore", 600
    location_box = (640, 260, 512)
    map_ground = ("#EED8AE", "#E2C493")

    def draw_level(self, s):
        h = self.horizon
        s.add('<path d="M-20 %d Q120 %d 260 %d Q360 %d 420 %d Z" fill="%s"/>' % (
            h + 2, h - 40, h - 36, h - 20, h + 2, s.paint("#7F93B0", 0.8)))
        s.add('<path d="M640 %d Q720 %d 860 %d Q1000 %d 1172 %d V%d Z" fill="%s"/>' % (
            h + 2, h - 70, h - 84, h - 96, h - 70, h + 2, s.paint("#7F9A84", 0.6)))
        s.add(s.group(948, h - 86, 0.52, m.lighthouse(s, 0.45, s.light.evening)))
        s.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (h, WIDTH, 560, s.vertical(
            [(0, s.paint("#9CC6E0", 0.5)), (0.35, s.paint("#5E9FCC")), (1, s.paint("#4A8CBE"))])))
        sparkle_lines(s, h + 14, h + 240, sun_x(s), s.paint("#FFF6D8") if not s.light.night else "#F4F1DC", 16)
        waves(s, h + 150, 1060, s.paint("#DCEEF8"), 12, 0.45)
        s.add('<path d="M-20 1110 Q280 1066 580 1090 T1172 1080 V%d H-20 Z" fill="%s"/>' % (HEIGHT + 10, s.vertical(
            [(0, s.paint("#EBD3AA")), (1, s.paint("#DDB98C"))])))
        s.add('<path d="M-20 1110 Q280 1066 580 1090 T1172 1080 V1126 Q820 1110 560 1130 T-20 1140 Z" fill="%s" '
              'opacity="0.8"/>' % s.paint("#D2C2A4"))
        s.add('<path d="M-20 1108 Q280 1064 580 1088 T1172 1078" stroke="%s" stroke-width="8" fill="none" '
              'opacity="0.8"/>' % s.paint("#FFFFFF"))
        calm(s, "#E6CDA2", 0.35, 1450, 520, 420)
        for x, y, w in ((60, 1180, 190), (150, 1200, 110), (1090, 1150, 170)):
            s.add(s.group(x, y, 1, m.rock(s, 0.1, w, w * 0.55, "#8E8680")))
        s.add(s.group(980, 1330, 1, m.rock_pool(s, 0.05, 230)))
        s.add(s.group(170, 1290, 1, m.rock_pool(s, 0.05, 170)))
        for x, y in ((300, 1700), (860, 1640), (700, 1880), (420, 1400)):
            s.add(s.group(x, y, 0.6, '<path d="M-14 0 q14 -26 28 0z" fill="%s"/><path d="M-8 0 l8 -18 M0 0 v-20 M8 '
                                     '0 l-8 -18" stroke="%s" stroke-width="2"/>' % (s.paint("#F4C6B8"),
                                                                                   s.paint("#C8907E"))))
        for flip, top in ((False, 1420), (True, 1360)):
            dune = ('<path d="M-30 %d Q120 %d 200 %d Q260 %d 290 %d V%d H-30 Z" fill="%s"/>'
                    '<path d="M-30 %d Q120 %d 200 %d" stroke="%s" stroke-width="10" fill="none" opacity="0.6"/>' % (
                        top, top - 20, top + 160, top + 360, HEIGHT + 10, HEIGHT + 10, s.vertical(
                            [(0, s.paint("#A8B46A")), (0.5, s.paint("#8AA052")), (1, s.paint("#6E8A44"))]), top,
                        top - 20, top + 160, s.paint("#C8D08A")))
            s.add(dune if not flip else '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (WIDTH, dune))
        for x, y, scale in ((60, 1520, 1.0), (150, 1900, 1.3), (1090, 1480, 1.0), (1000, 1960, 1.3),
                            (200, 1700, 0.9), (960, 1720, 0.9), (30, 1760, 1.1), (1120, 1800, 1.2)):
            s.add(s.group(x, y, scale, m.grass(s, 0, "#6E9A48", 12, 170, 100)))
        for x, y, scale in ((120, 1560, 1.2), (1050, 1500, 1.1), (60, 2000, 1.4)):
            s.add(s.group(x, y, scale, m.thistle(s, 0)))
        if not s.light.night:
            for x, y, span in ((420, 300, 70), (540, 350, 46), (360, 400, 38)):
                s.add(s.group(x, y, 1, m.bird(s, "#FFFFFF" if s.light.index < 3 else "#3A2A3A", span)))

    def map_features(self, s):
        s.add('<path d="M-20 0 H160 Q230 500 150 1000 T180 2000 T140 3000 T170 %d H-20 Z" fill="%s"/>' % (
            MAP_HEIGHT, s.paint("#5E9FCC")))
        s.add('<path d="M160 0 Q230 500 150 1000 T180 2000 T140 3000 T170 %d" stroke="#FFFFFF" stroke-width="10" '
              'fill="none" opacity="0.8"/>' % MAP_HEIGHT)
        waves(s, 100, MAP_HEIGHT - 100, "#DCEEF8", 0, 0.5)
        for y in range(120, MAP_HEIGHT, 260):
            s.add('<path d="M%d %d q14 -8 28 0 t28 0" stroke="#DCEEF8" stroke-width="4" fill="none" '
                  'opacity="0.6"/>' % (30 + (y * 7) % 80, y))

    def map_landmarks(self, s):
        for y in (700, 2300, 3600):
            s.add(s.group(1030, y, 0.9, m.lighthouse(s, 0)))

    def map_items(self):
        return [lambda s: m.grass(s, 0, "#7FA858", 10, 120, 80), lambda s: m.thistle(s, 0, 120),
                lambda s: m.rock(s, 0, 110, 60, "#9A8F86"), lambda s: m.rock_pool(s, 0, 170)]


class Meadow(Place):
    key, title, horizon = "meadow", "The Meadow", 820
    location_box = (452, 300, 700)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 70, 90, "#7FA2C4", 0.85)
        height = hills(s, h - 10, 60, "#8DBF5A", 0.5)
        for x in (80, 200, 1010):
            s.add(s.group(x, height(x) + 20, 0.55, m.round_tree(s, 0.45, "#5DA130")))
        s.add(s.group(900, height(900) + 14, 0.9, m.windmill(s, 0.4, 14 + s.light.index * 9)))
        ground(s, h + 20, ["#9ACD5A", "#7DBB48", "#6AA83C"], 0.3)
        calm(s, "#8CC252", 0.35)
        rng = s.rng
        for _ in range(160):
            x = rng.choice([rng.uniform(0, 250), rng.uniform(WIDTH - 250, WIDTH)])
            y = rng.uniform(h + 40, HEIGHT)
            colour = rng.choice(["#FFFFFF", "#F6C445", "#C8372D", "#7FA6E0", "#E89AC8"])
            s.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s"/>' % (x, y, 3 + 5 * (y - h) / (HEIGHT - h),
                                                                         s.paint(colour)))
        for x, y in ((180, h + 150), (290, h + 170)):
            s.add(s.group(x, y, 0.9, m.beehive(s, 0.25)))
        if not s.light.night:
            for _ in range(6):
                x, y = s.extra.uniform(140, 360), s.extra.uniform(h + 40, h + 130)
                s.add('<circle cx="%.0f" cy="%.0f" r="4" fill="#F6C445"/><circle cx="%.0f" cy="%.0f" r="1.8" '
                      'fill="#3E2A1E"/>' % (x, y, x + 2, y))
        _foreground_grass(s, "#5E9E34", (40, 200, 980, 1120))
        for x, y, colour in ((70, 1800, "#C8372D"), (160, 1700, "#FFFFFF"), (230, 1900, "#7FA6E0"),
                             (1090, 1760, "#FFFFFF"), (990, 1880, "#C8372D"), (930, 1700, "#E89AC8"),
                             (40, 1560, "#F6C445"), (1120, 1580, "#7FA6E0")):
            s.add(s.group(x, y, 1.4, m.flower(s, 0, colour, 150, 6, 16)))

    def map_items(self):
        return [lambda s: m.round_tree(s, 0, "#5DA130", height=220),
                lambda s: m.flower(s, 0, "#C8372D", 110), lambda s: m.flower(s, 0, "#FFFFFF", 120),
                lambda s: m.beehive(s, 0), lambda s: m.grass(s, 0, "#5E9E34", 10, 100, 70)]

    def map_landmarks(self, s):
        for y in (900, 2600):
            s.add(s.group(1030, y, 1.0, m.windmill(s, 0, 20)))


class Orchard(Place):
    key, title, horizon = "orchard", "The Old Orchard", 760
    map_ground = ("#A8BE62", "#8AA84C")
    location_box = (0, 330, 800)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 60, 70, "#9AA4C0", 0.85)
        height = hills(s, h, 40, "#A6B86A", 0.55)
        for x in range(60, WIDTH, 120):
            s.add(s.group(x + s.rng.uniform(-20, 20), height(x) + 30, 0.45, m.round_tree(s, 0.5, "#6B9A3A",
                                                                                       "#C8372D", 200)))
        ground(s, h + 30, ["#AFC466", "#98B252", "#86A044"], 0.25)
        s.add(s.group(-20, h + 120, 1.0, m.stone_wall(s, 0.35, WIDTH + 40, 46)))
        calm(s, "#A2B85A", 0.35)
        s.add(s.group(200, h + 330, 1.0, m.scarecrow(s, 0.15)))
        s.add(s.group(60, 1500, 1.7, m.round_tree(s, 0, "#5C9A38", "#C8372D", 420)))
        s.add(s.group(1110, 1380, 1.6, m.round_tree(s, 0, "#5C9A38", "#D9502E", 420)))
        for x, y in ((220, 1560), (260, 1590), (940, 1460), (120, 1900), (1000, 1930)):
            s.add('<circle cx="%d" cy="%d" r="16" fill="%s"/><circle cx="%d" cy="%d" r="5" fill="%s"/>' % (
                x, y, s.paint("#C8372D"), x - 5, y - 6, s.paint("#F08A7A")))
        s.add(s.group(-30, 300, 1.0, m.apple_branch(s, 0, 460)))
        _foreground_grass(s, "#7A9A3A", (60, 260, 900, 1100))

    def map_items(self):
        return [lambda s: m.round_tree(s, 0, "#5C9A38", "#C8372D", 240),
                lambda s: m.round_tree(s, 0, "#6B9A3A", "#D9502E", 200),
                lambda s: m.grass(s, 0, "#7A9A3A", 10, 100, 70)]

    def map_features(self, s):
        for y in (500, 2000, 3400):
            s.add(s.group(40, y, 0.9, m.stone_wall(s, 0, 200, 46)))

    def map_landmarks(self, s):
        s.add(s.group(1030, 1400, 1.0, m.scarecrow(s, 0)))


class BirchWood(Place):
    key, title, horizon = "birch", "The Birch Wood", 700
    map_ground = ("#7FAE5A", "#5E9040")
    location_box = (400, 200, 752)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 50, 50, "#7A9E8C", 0.85)
        for x in range(0, WIDTH + 80, 110):
            s.add(s.group(x + s.rng.uniform(-30, 30), h - 150 + s.rng.uniform(-30, 30), 1.0,
                          m.leaf_cluster(s, 0.8, "#8AB878", 90, 6)))
        for x in range(40, WIDTH, 150):
            trunk = s.rng.uniform(260, 380)
            x += s.rng.uniform(-40, 40)
            s.add(s.group(x, h + 10, 0.5, m.birch(s, 0.7, trunk * 2, 30)))
            s.add(s.group(x, h + 10 - trunk, 1.0, m.leaf_cluster(s, 0.65, "#8CC060", 70, 6)))
        ground(s, h, ["#86AE5E", "#6E9A48", "#5C8A3C"], 0.3)
        s.add('<path d="M600 %d Q560 900 700 1100 T860 1500 T1000 %d H1200 Q1080 1600 930 1300 T690 %d Z" '
              'fill="%s"/>' % (h + 4, HEIGHT + 10, h + 4, s.vertical(
                  [(0, s.paint("#A8D0E0", 0.5)), (1, s.paint("#6FA8C8"))])))
        waves(s, 1200, 1900, s.paint("#DCEEF8"), 0, 0.4)
        calm(s, "#78A452", 0.35)
        for x, y, height in ((230, h + 200, 760), (880, h + 160, 720), (330, h + 120, 620)):
            s.add(s.group(x, y, 1, m.birch(s, 0.35, height, 30)))
        for x, height in ((50, 2100), (160, 1900), (1060, 2050)):
            s.add(s.group(x, HEIGHT + 10, 1, m.birch(s, 0, height, 64)))
        for x, y in ((90, 120), (1060, 90), (250, 40), (900, 30)):
            s.add(s.group(x, y, 1.6, m.leaf_cluster(s, 0, "#7DBB48", 130, 10)))
        for x, y in ((90, 1880), (250, 2000), (1020, 1960), (1110, 1800)):
            s.add(s.group(x, y, 1.6, m.fern(s, 0, "#4E8F3A", 150)))
        for x, y, scale in ((200, 1760, 0.6), (250, 1790, 0.45), (940, 1700, 0.55), (120, 1600, 0.5)):
            s.add(s.group(x, y, scale, m.toadstool(s, 0, "#C8372D", 120, 110)))

    def map_items(self):
        return [lambda s: m.birch(s, 0, 300, 26) + s.group(0, -300, 1, m.leaf_cluster(s, 0, "#7DBB48", 80, 7)),
                lambda s: m.fern(s, 0, "#4E8F3A", 90),
                lambda s: m.toadstool(s, 0, "#C8372D", 70, 64), lambda s: m.leaf_cluster(s, 0, "#6DAA44", 70, 7)]

    def map_features(self, s):
        s.add('<path d="M1000 -20 Q1080 600 960 1200 T1040 2400 T980 3400 T1020 %d H1060 Q1020 3400 1080 2400 '
              'T1000 1200 T1060 -20 Z" fill="%s"/>' % (MAP_HEIGHT + 20, s.paint("#6FA8C8")))


class MistyMarsh(Place):
    key, title, horizon = "marsh", "The Misty Marsh", 780
    sky_tint, sky_tint_amount = "#8A9A94", 0.35
    location_time = 3
    map_time = 2
    map_ground = ("#7E9C7A", "#66866A")
    location_box = (452, 560, 700)

    def haze(self, time):
        return mix(["#C8C4C8", "#C6D0CC", "#C8C8B8", "#9A8494", "#3A4658"][time], "#A0AAA4", 0.3)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 30, 40, "#5A6A60", 0.85)
        for x in (90, 300, 760, 1000):
            s.add(s.group(x, h - 10, 0.7, m.dead_tree(s, 0.7, 320)))
        s.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (h, WIDTH, HEIGHT - h, s.vertical(
            [(0, s.paint("#7A9088", 0.6)), (0.3, s.paint("#4E6A60")), (1, s.paint("#3C564C"))])))
        waves(s, h + 40, 1800, s.paint("#A8BCB4"), 16, 0.3)
        for x, y, rx, opacity in ((300, h - 10, 600, 0.7), (900, h + 40, 560, 0.6), (500, h + 200, 700, 0.35),
                                  (700, 1300, 800, 0.2)):
            mist(s, x, y, rx, 90, s.paint("#E4EAE6"), opacity)
        calm(s, "#52706A", 0.3)
        rng = s.rng
        for _ in range(26):
            x = rng.choice([rng.uniform(20, 300), rng.uniform(WIDTH - 300, WIDTH - 20), rng.uniform(300, 850)])
            y = rng.uniform(h + 80, HEIGHT - 40)
            scale = 0.4 + 0.9 * (y - h) / (HEIGHT - h)
            s.add(s.group(x, y, scale, m.lily_pad(s, 0.1, 40, rng.random() < 0.25)))
        planks = []
        for k in range(18):
            t = k / 18
            y = HEIGHT + 20 - t * (HEIGHT - h - 120)
            x = 1000 - t * 300
            w = 230 * (1 - 0.75 * t)
            planks.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="3" fill="%s"/>' % (
                x - w / 2, y, w, 28 * (1 - 0.7 * t), s.paint("#8A6A4A" if k % 2 else "#7A5A3E", 0.3 * t)))
            planks.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>' % (
                x - w / 2 - 6 * (1 - t), y, 10 * (1 - 0.6 * t), 60 * (1 - 0.7 * t), s.paint("#4A3626", 0.3 * t)))
        s.add("".join(planks))
        # A lantern hangs from a post by the boardwalk; it is lit from dusk.
        post_x, post_y = 850, 1240
        s.add('<rect x="%d" y="%d" width="14" height="210" fill="%s"/><path d="M%d %d h46 v10 h-46z" fill="%s"/>'
              % (post_x - 7, post_y - 200, s.paint("#4A3626"), post_x - 7, post_y - 200, s.paint("#4A3626")))
        lamp = "#FFD36A" if s.light.evening else s.paint("#C8B89A")
        if s.light.evening:
            s.add('<circle cx="%d" cy="%d" r="120" fill="%s"/>' % (post_x + 32, post_y - 150, s.glow("#FFD36A")))
        s.add('<path d="M%d %d v12" stroke="%s" stroke-width="3"/><rect x="%d" y="%d" width="26" height="34" rx="6" '
              'fill="%s" stroke="%s" stroke-width="4"/><path d="M%d %d h34 l-6 -10 h-22z" fill="%s"/>' % (
                  post_x + 32, post_y - 190, s.paint("#4A3626"), post_x + 19, post_y - 178, lamp, s.paint("#3E2A1E"),
                  post_x + 15, post_y - 178, s.paint("#3E2A1E")))
        for x, y, w in ((150, 1010, 200), (1010, 960, 170), (330, 1180, 150)):
            scale = 0.5 + 0.6 * (y - h) / (HEIGHT - h)
            s.add('<ellipse cx="%d" cy="%d" rx="%.0f" ry="%.0f" fill="%s"/>' % (
                x, y, w * scale, w * scale * 0.22, s.paint("#5E7A44", 0.2)))
            s.add(s.group(x, y, scale, m.reeds(s, 0.2, 200, 7, "#7A9A4A")))
        for x, y, scale in ((40, 1700, 1.6), (180, 1980, 1.8), (1110, 1640, 1.5), (70, 1300, 1.1)):
            s.add(s.group(x, y, scale, m.reeds(s, 0, 240, 8, "#6E8A3A")))
        mist(s, 576, HEIGHT, 900, 160, s.paint("#E4EAE6"), 0.5)
        lights(s, [6, 3, 6, 18, 30], 600, HEIGHT - 100, ["#F8F08A", "#D8F88A"])

    def map_items(self):
        return [lambda s: m.reeds(s, 0, 160, 7, "#7A9A4A"), lambda s: m.dead_tree(s, 0, 220),
                lambda s: m.lily_pad(s, 0, 50, True), lambda s: m.reeds(s, 0, 120, 5, "#6E8A3A")]

    def map_features(self, s):
        for x, y, w in ((120, 600, 300), (1040, 1500, 320), (100, 2600, 280), (1050, 3500, 300)):
            s.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/><ellipse cx="%d" cy="%d" rx="%d" ry="%d" '
                  'fill="%s"/>' % (x, y, w + 14, w * 0.5 + 10, s.paint("#56764E"), x, y, w, w * 0.5,
                                   s.paint("#4E7A78")))
            for k in range(5):
                s.add(s.group(x + s.rng.uniform(-w * 0.6, w * 0.6), y + s.rng.uniform(-w * 0.3, w * 0.3), 0.8,
                              m.lily_pad(s, 0, 40, k % 2 == 0)))
        lights(s, [40] * 5, 0, MAP_HEIGHT, ["#F8F08A"])


class MountainPass(Place):
    key, title, horizon = "pass", "The Mountain Pass", 860
    map_ground = ("#8FAE66", "#76964E")
    location_box = (100, 150, 900)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 330, 300, "#8C9CBC", 0.75, sharp=True, snow_line=h - 480, scale=0.45)
        height = hills(s, h - 60, 170, "#6C8A78", 0.5, sharp=True, snow_line=h - 200, scale=0.6)
        for x in range(30, WIDTH, 60):
            y = height(x)
            if y > h - 120:
                s.add(s.group(x, y + 40, 0.4, m.pine(s, 0.5, "#2F6B45", 200)))
        mist(s, 576, h + 120, 240, 160, s.paint("#E8EEF4"), 0.8)
        for flip in (False, True):
            cliff = ('<path d="M-20 %d L120 %d Q300 %d 420 %d L440 %d Q420 %d 380 %d L-20 %d Z" fill="%s"/>'
                     '<path d="M-20 %d L120 %d Q300 %d 420 %d" stroke="%s" stroke-width="14" fill="none"/>' % (
                         h + 20, h - 10, h + 10, h + 40, h + 60, h + 220, h + 380, h + 400,
                         s.paint("#8A8274", 0.3), h + 20, h - 10, h + 10, h + 40, s.paint("#7FA056", 0.3)) +
                     '<path d="M-20 %d Q200 %d 400 %d M-20 %d Q160 %d 330 %d M-20 %d Q120 %d 260 %d" stroke="%s" '
                     'stroke-width="6" fill="none" opacity="0.5"/>' % (
                         h + 90, h + 70, h + 120, h + 170, h + 150, h + 200, h + 250, h + 235, h + 280,
                         s.paint("#6E665A", 0.3)))
            s.add(cliff if not flip else '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (WIDTH + 2, cliff))
        s.add(s.group(424, h + 44, 1, m.rope_bridge(s, 0.3, 306, 50)))
        ground(s, h + 330, ["#93B268", "#7E9E54", "#6A8A46"], 0.2, rise=40)
        calm(s, "#86A45C", 0.35)
        for x, y, w in ((120, 1500, 200), (1040, 1420, 180), (300, 1900, 160), (900, 1950, 220)):
            s.add(s.group(x, y, 1, m.rock(s, 0, w, w * 0.55, "#8C8A86")))
        for x, y, scale in ((30, HEIGHT + 30, 3.6), (1140, HEIGHT + 30, 3.3), (190, HEIGHT + 30, 2.4)):
            s.add(s.group(x, y, scale, m.pine(s, 0, "#2F6B45", 260)))
        if not s.light.night:
            s.add(s.group(760, 320, 1.0, _eagle_silhouette(s)))

    def map_items(self):
        return [lambda s: m.pine(s, 0, "#2F6B45", 260), lambda s: m.pine(s, 0, "#3A7A50", 200, True),
                lambda s: m.rock(s, 0, 150, 80, "#8C8A86")]

    def map_landmarks(self, s):
        for y in (800, 2800):
            s.add(s.group(-30, y, 1, m.rope_bridge(s, 0, 260, 40)))


class LavenderFields(Place):
    key, title, horizon = "lavender", "The Lavender Fields", 840
    sky_tint, sky_tint_amount = "#F2A86A", 0.12
    darkness = 0.6
    location_time = 3
    map_ground = ("#9C86BC", "#8A74AC")
    location_box = (0, 380, 760)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 60, 80, "#A898B8", 0.85)
        height = hills(s, h - 10, 40, "#A8AE70", 0.5)
        s.add(s.group(250, height(250) + 30, 0.8, m.farmhouse(s, 0.35, s.light.evening)))
        for x in (100, 400, 440, 960):
            s.add(s.group(x, height(x) + 30, 0.6, m.cypress(s, 0.45, 260)))
        ground(s, h + 10, ["#9A8A9A", "#8C7C8E", "#7C6C82"], 0.3)
        vanish = (576, h - 20)
        rows = []
        for k in range(-9, 10):
            x1, x2 = 576 + k * 210 - 60, 576 + k * 210 + 60
            rows.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s"/>' % (
                vanish[0] + k * 8 - 2, vanish[1] + 40, x1 + k * 120, HEIGHT + 10, x2 + k * 120, HEIGHT + 10,
                s.paint("#9070C4", 0.15)))
        s.add('<g clip-path="url(#%s)">%s</g>' % (self._field_clip(s, h), "".join(rows)))
        calm(s, "#8A76A8", 0.4)
        for x, y, scale in ((70, 1720, 2.0), (210, 1940, 2.2), (1080, 1700, 2.0), (950, 1960, 2.3),
                            (40, 1420, 1.4), (1120, 1400, 1.4)):
            s.add(s.group(x, y, scale, m.lavender(s, 0, 120, 11)))
        if not s.light.night:
            for x, y in ((300, 1500), (880, 1300)):
                s.add(s.group(x, y, 1, '<path d="M0 0 q-20 -24 -26 -4 q6 14 26 4 q20 -24 26 -4 q-6 14 -26 4z" '
                                       'fill="%s"/>' % s.paint("#F6C445")))

    def _field_clip(self, s, h):
        clip = s.ids("c")
        s.defs.append('<clipPath id="%s"><rect y="%d" width="%d" height="%d"/></clipPath>' % (
            clip, h + 12, WIDTH, HEIGHT - h))
        return clip

    def map_items(self):
        return [lambda s: m.lavender(s, 0, 110, 11), lambda s: m.cypress(s, 0, 220),
                lambda s: m.lavender(s, 0, 90, 9)]

    def map_features(self, s):
        # Hedges of lavender run in from both edges, each with a shaded lip and a speckle of flowers.
        for k in range(0, MAP_HEIGHT, 90):
            for left in (-40, WIDTH - 150):
                s.add('<rect x="%d" y="%d" width="190" height="50" rx="25" fill="%s"/><rect x="%d" y="%d" '
                      'width="190" height="40" rx="20" fill="%s"/>' % (left, k + 6, s.paint("#5E4090"), left, k,
                                                                       s.paint("#8A66C0")))
                for _ in range(9):
                    s.add('<circle cx="%.0f" cy="%.0f" r="5" fill="%s"/>' % (
                        left + 14 + s.rng.uniform(0, 162), k + s.rng.uniform(8, 32), s.paint("#B08AE0")))

    def map_landmarks(self, s):
        s.add(s.group(1010, 1800, 0.9, m.farmhouse(s, 0)))


class SnowyForest(Place):
    key, title, horizon = "snow", "The Snowy Forest", 760
    map_ground = ("#E2EAF2", "#CCD8E6")
    location_time = 3
    location_box = (500, 300, 652)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 90, 260, "#D6DEEC", 0.6, sharp=True, snow_line=h - 200)
        height = hills(s, h - 10, 40, "#E4ECF4", 0.4)
        for x in range(10, WIDTH, 55):
            s.add(s.group(x + s.rng.uniform(-15, 15), height(x) + 30, 0.45, m.pine(s, 0.45, "#2E5A48", 220, True)))
        ground(s, h + 20, ["#DCE6F0", "#C4D2E2", "#B2C4D8"], 0.2)
        s.add(s.group(880, h + 120, 0.85, m.cabin(s, 0.2, True)))
        s.add('<ellipse cx="570" cy="1240" rx="600" ry="380" fill="%s"/>' % s.paint("#EEF4FA"))
        s.add('<ellipse cx="570" cy="1230" rx="580" ry="360" fill="%s"/>' % s.vertical(
            [(0, s.paint("#A8C8DE")), (1, s.paint("#86AAC8"))]))
        for x, y, w in ((380, 1090, 200), (620, 1180, 260), (520, 1300, 160)):
            s.add('<rect x="%d" y="%d" width="%d" height="6" rx="3" fill="#FFFFFF" opacity="0.5"/>' % (x, y, w))
        calm(s, "#A4C0D8", 0.3)
        for x, y, scale in ((40, HEIGHT + 20, 3.4), (1120, HEIGHT + 20, 3.2), (200, HEIGHT + 40, 2.2)):
            s.add(s.group(x, y, scale, m.pine(s, 0, "#2E5A48", 260, True)))
        s.add('<path d="M-20 1900 Q300 1820 600 1900 T1172 1880 V2060 H-20 Z" fill="%s"/>' % s.paint("#EEF4FA"))
        for _ in range(90):
            x, y = s.extra.uniform(0, WIDTH), s.extra.uniform(0, HEIGHT)
            s.add('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#FFFFFF" opacity="0.7"/>' % (
                x, y, s.extra.uniform(2, 5)))

    def map_items(self):
        return [lambda s: m.pine(s, 0, "#2E5A48", 260, True), lambda s: m.pine(s, 0, "#3A6A54", 200, True),
                lambda s: m.rock(s, 0, 120, 50, "#F4F8FC")]

    def map_features(self, s):
        for x, y in ((130, 1100), (1040, 2700)):
            s.add('<ellipse cx="%d" cy="%d" rx="220" ry="110" fill="%s"/>' % (x, y, s.paint("#A8CCE4")))

    def map_landmarks(self, s):
        s.add(s.group(1010, 600, 0.9, m.cabin(s, 0, True)))
        s.add(s.group(130, 3500, 0.9, m.cabin(s, 0, True)))


class MushroomHollow(Place):
    key, title, horizon = "hollow", "Mushroom Hollow", 720
    sky_tint, sky_tint_amount = "#2A1E4A", 0.45
    location_time = 4
    map_time = 4
    map_ground = ("#8ACCA0", "#6EAE88")
    location_box = (0, 200, 820)

    def haze(self, time):
        return mix(["#B49AC0", "#9AB4B8", "#B8A8A0", "#8A6A8A", "#2E3458"][time], "#4A3A6A", 0.3)

    def draw_level(self, s):
        h = self.horizon
        hills(s, h - 40, 60, "#5A4A7A", 0.85)
        for x, height, colour in ((140, 420, "#8A5AA8"), (420, 300, "#5A9AA8"), (760, 360, "#B05A7A"),
                                  (1040, 460, "#6A7AB8")):
            s.add(s.group(x, h + 10, 1, m.toadstool(s, 0.7, colour, height, height * 0.9)))
        ground(s, h, ["#5E7A5A", "#4A6650", "#3C5444"], 0.35)
        calm(s, "#4E6A58", 0.3)
        for x, y, height, colour in ((110, 1300, 760, "#C8372D"), (1060, 1180, 680, "#7A5AB8"),
                                     (280, 1000, 300, "#3A9AA8")):
            s.add(s.group(x, y, 1, m.toadstool(s, 0.1, colour, height, height * 0.85)))
        for x, y, scale, colour in ((70, 1900, 1.2, "#D9502E"), (190, 1980, 0.9, "#F6C445"),
                                    (1000, 1900, 1.3, "#B05AC8"), (1110, 1990, 0.9, "#D9502E"),
                                    (900, 2010, 0.7, "#F6C445")):
            s.add(s.group(x, y, scale, m.toadstool(s, 0, colour, 160, 150)))
        for x, y in ((260, 2000), (980, 1760)):
            s.add(s.group(x, y, 1.4, m.fern(s, 0, "#3E7A4A", 140)))
        lights(s, [18, 12, 18, 30, 46], 200, HEIGHT - 60, ["#B8F0D0", "#F0D8FF", "#F8F08A"])
        if s.light.index >= 3:
            s.add(s.group(820, 380, 1, _bat_silhouette()))

    def map_items(self):
        return [lambda s: m.toadstool(s, 0, "#C8372D", 240, 220), lambda s: m.toadstool(s, 0, "#7A5AB8", 180, 170),
                lambda s: m.toadstool(s, 0, "#3A9AA8", 120, 110), lambda s: m.fern(s, 0, "#3E7A4A", 90)]

    def map_features(self, s):
        lights(s, [70] * 5, 0, MAP_HEIGHT, ["#B8F0D0", "#F0D8FF"])


class CloudGarden(Place):
    key, title, horizon = "clouds", "The Cloud Garden", 980
    sky_tint, sky_tint_amount = "#F4C8E8", 0.18
    darkness = 0.7
    map_ground = ("#EAE2F4", "#DCD0EC")
    clouds = [(200, 300, 300), (960, 240, 360)]
    location_box = (420, 330, 732)

    def draw_level(self, s):
        h = self.horizon
        s.add(s.group(576, h + 40, 1, m.rainbow(s, 620, 80, 0.35 if s.light.index < 3 else 0.15)))
        for x, y, w in ((180, 620, 160), (420, 760, 110), (1040, 540, 140)):
            s.add(s.group(x, y, 1, m.island(s, 0.7, w, trees=1)))
        s.add(s.group(780, 700, 1, m.island(s, 0.35, 460, trees=0)))
        s.add(s.group(780, 690, 0.62, m.palace(s, 0.35)))
        for k in range(7):
            s.add('<ellipse cx="%d" cy="%d" rx="240" ry="70" fill="%s"/>' % (k * 190, h - 10 + (k % 2) * 16,
                                                                            s.paint("#F2EAF6", 0.5)))
        ground(s, h, ["#E6DCF0", "#CDBFE2", "#B8A8D6"], 0.3)
        for k in range(5):
            mist(s, 120 + k * 230, 1100 + (k % 2) * 220, 260, 80, s.paint("#F4EEF8"), 0.5)
        calm(s, "#C4B4DC", 0.35)
        for x, y, w in ((150, 1120, 120), (990, 1020, 110), (880, 1560, 150)):
            s.add(s.group(x, y, 1, m.cloud(s, s.paint("#FFFFFF", 0.2), w * 2.2, 0.7)))
        for x, y, w in ((110, 1350, 220), (1050, 1250, 200), (240, 1080, 110), (930, 1120, 90)):
            s.add(s.group(x, y, 1, m.island(s, 0.1 if w > 150 else 0.35, w, trees=1)))
        for x, y, w in ((60, 1950, 420), (1100, 1900, 420), (300, 2060, 360), (860, 2060, 360)):
            s.add('<g fill="%s"><ellipse cx="%d" cy="%d" rx="%d" ry="%d"/><ellipse cx="%d" cy="%d" rx="%d" '
                  'ry="%d"/></g>' % (s.paint("#FFFFFF"), x, y, w / 2, w / 4, x + w * 0.2, y - w * 0.15, w / 3,
                                     w / 4))
        for x, y, colour in ((60, 1870, "#F4B6C8"), (150, 1900, "#F6C445"), (1080, 1840, "#B48AD8")):
            s.add(s.group(x, y, 1.2, m.flower(s, 0, colour, 130, 6, 16)))
        for _ in range(5 if s.light.index < 4 else 0):
            x, y = s.extra.uniform(150, 1000), s.extra.uniform(300, 900)
            s.add('<circle cx="%.0f" cy="%.0f" r="24" fill="%s"/><circle cx="%.0f" cy="%.0f" r="4" fill="#FFFFFF"/>'
                  % (x, y, s.glow("#FFF6C8"), x, y))
        if s.light.index == 4:
            lights(s, [0, 0, 0, 0, 20], 200, HEIGHT - 200, ["#FFF6C8", "#F0D8FF"])

    def map_items(self):
        return [lambda s: m.island(s, 0, 200, trees=1), lambda s: m.cloud(s, "#FFFFFF", 260, 0.9),
                lambda s: m.flower(s, 0, "#F4B6C8", 110)]

    def map_landmarks(self, s):
        s.add(s.group(1000, 900, 0.6, m.palace(s, 0)))
        s.add(s.group(150, 2500, 1, m.rainbow(s, 200, 40, 0.5)))


def _eagle_silhouette(s):
    return ('<path d="M0 0 Q-40 -26 -110 -18 Q-70 -8 -60 6 Q-30 0 -10 12 L0 30 L10 12 Q30 0 60 6 Q70 -8 110 -18 '
            'Q40 -26 0 0 Z" fill="%s"/>' % s.paint("#4A3426", 0.4))


def _bat_silhouette():
    return ('<path d="M0 0 Q-20 -18 -60 -14 Q-52 -2 -56 8 Q-40 2 -34 12 Q-20 4 -8 12 L0 6 L8 12 Q20 4 34 12 '
            'Q40 2 56 8 Q52 -2 60 -14 Q20 -18 0 0 Z" fill="#1E1630"/>')


PLACES = [Seashore(), Meadow(), Orchard(), BirchWood(), MistyMarsh(), MountainPass(), LavenderFields(),
          SnowyForest(), MushroomHollow(), CloudGarden()]
