"""One picture being drawn: its light, its gradients and its layers, back to front."""

from .paint import Ids, radial_gradient, vertical_gradient


class Scene:
    def __init__(self, light, rng):
        self.light = light
        self.rng = rng
        self.ids = Ids()
        self.defs = []
        self.body = []
        self._glow = {}

    def paint(self, colour, distance=0.0):
        return self.light.paint(colour, distance)

    def add(self, text):
        self.body.append(text)

    def vertical(self, stops):
        ident = self.ids("g")
        self.defs.append(vertical_gradient(ident, stops))
        return "url(#%s)" % ident

    def radial(self, stops):
        ident = self.ids("r")
        self.defs.append(radial_gradient(ident, stops))
        return "url(#%s)" % ident

    def glow(self, colour):
        """A soft round halo in `colour`, shared by every light of that colour in the picture."""
        if colour not in self._glow:
            self._glow[colour] = self.radial([(0, colour, 0.9), (0.25, colour, 0.45), (1, colour, 0)])
        return self._glow[colour]

    def group(self, x, y, scale, content, flip=False):
        sx = -scale if flip else scale
        return '<g transform="translate(%.1f %.1f) scale(%.3f %.3f)">%s</g>' % (x, y, sx, scale, content)
