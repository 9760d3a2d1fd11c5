"""The open-air pens: one size, with a floor and a fence for each species."""
import numpy as np

import emblems
from garden import *
from palette import *
from shapes import arc, grid_triangles, lying, rounded_rectangle

WIDTH, DEPTH, CORNER = 5.4, 4.8, 0.7
POOL_RADII, POOL_CENTRE = np.array([2.0, 1.05]), (0, -0.1)


def _dappled(a, b):
    return lambda p: mix(a, b, 0.5 + 0.3 * np.sin(p[:, 0] * 2.3 + 1) + 0.3 * np.cos(p[:, 2] * 2.7 + p[:, 0]))


def _scatter(count, seed):
    return np.random.default_rng(seed).uniform((-2.35, -2.05), (2.35, 2.05), (count, 2))


def _flecks(m, count, size, colours):
    for i, (x, z) in enumerate(_scatter(count, count)):
        with m.at(x, 0.006 + i * 0.0001, z, yaw=i * 71):
            m.patch(lying(arc(size, steps=4 if m.far else 6)), colours[i % len(colours)], (0, 1, 0))


def _rug(m, colours, radii=(1.9, 1.2)):
    for i, colour in enumerate(colours):
        outer, inner = 1 - i / len(colours), 1 - (i + 1) / len(colours)
        with m.at(0, 0.012, -0.15, scale=(radii[0], 1, radii[1])):
            m.lathe((0, 0, 0), [(outer, 0), (inner, 0)], colour, 32)


def _floor(m, paint):
    m.floor(WIDTH, DEPTH, CORNER, paint, cell=0.45)


def _shavings(m):
    _floor(m, _dappled(SAND, mix(CREAM, PLANK, 0.6)))
    _flecks(m, 60, (0.11, 0.05), [CREAM, PLANK, WHITE, BLUSH])


def _boards(m):
    _floor(m, _dappled(PLANK, mix(PLANK, SAND, 0.5)))
    for z in np.linspace(-1.8, 1.8, 7):
        m.patch(lying([(-2.65, z), (2.65, z), (2.65, z + 0.03), (-2.65, z + 0.03)], 0.005), WOOD, (0, 1, 0))
    _rug(m, [TEAL, MINT, CREAM, MINT])


def _sand(m):
    _floor(m, _dappled(mix(CREAM, LILAC, 0.25), CREAM))
    _flecks(m, 26, (0.07, 0.055), [LILAC, SKY, WHITE])
    for x, z, size in ((0.1, 2.0, 0.4), (-0.4, 1.9, 0.24), (2.35, -0.2, 0.2)):
        rock(m, x, z, size)


def _parlour(m):
    _floor(m, _dappled(CREAM, mix(CREAM, SAND, 0.6)))
    _rug(m, [PINK, BLUSH, WHITE, BLUSH, LILAC], (2.15, 1.3))
    m.ball((0, 0.06, 1.85), (0.55, 0.17, 0.4), TEAL, 10, -20)


def _lawn(m):
    _floor(m, _dappled(mix(LIME, SAND, 0.18), mix(LIME, GRASS, 0.3)))
    for i, x in enumerate(np.linspace(-1.9, 1.9, 7)):
        with m.at(x, 0.006, 0.45 * np.sin(x * 1.3) + 0.16 * (-1) ** i, yaw=90):
            for dx, dz, radius in ((0, 0, 0.1), (-0.11, 0.13, 0.045), (0, 0.18, 0.045), (0.11, 0.13, 0.045)):
                m.patch(lying(m.circle(radius, (dx, dz), 7)), mix(GRASS, LEAF, 0.2), (0, 1, 0))
    for x, z in _scatter(12, 3):
        tuft(m, x, z, 0.15, (GRASS, LIME))
    flowers(m, 0, 1.95, WHITE)


def _straw(m):
    _floor(m, _dappled(STRAW, SAND))
    _flecks(m, 70, (0.22, 0.018), [YELLOW, CREAM, WOOD])
    hay_bale(m, 0, 1.95)


def _pond(m):
    _floor(m, lambda p: mix(SAND, LIME, np.hypot(p[:, 0] / 2.0, p[:, 2] / 1.25) * 2 - 2.4))
    with m.at(POOL_CENTRE[0], 0.008, POOL_CENTRE[1], scale=(POOL_RADII[0], 1, POOL_RADII[1])):
        m.lathe((0, 0, 0), [(1, 0), (0.7, 0), (0, 0)], lambda p: mix(BLUE, SKY, np.hypot(p[:, 0], p[:, 2])), 20)
    m.tube(lying(m.circle(POOL_RADII, POOL_CENTRE, 24), 0.02), 0.09, CREAM, 5, closed=True)
    for x, z in ((-1.4, 0.25), (1.45, -0.3)):
        m.patch(lying([(x, z), *arc(0.22, 40, 370, 9, (x, z))], 0.075), LEAF, (0, 1, 0))
    flower(m, -1.4, 0.25, PINK, 0.13, 0.13)
    reeds(m, 0, 1.8)
    reeds(m, -2.35, 0.4)


def _meadow(m):
    _floor(m, _dappled(mix(LIME, STRAW, 0.45), LIME))
    for i, (x, z) in enumerate(_scatter(9, 8)):
        flower(m, x, z, BLOOMS[i % 5], 0.05, 0.09)
    rock(m, 0, 2.0, 0.36)


FLOORS = {"shavings": _shavings, "boards": _boards, "sand": _sand, "rug": _parlour, "lawn": _lawn, "straw": _straw,
          "pond": _pond, "meadow": _meadow}


def pool_water(m):
    rings = ((1, WHITE), (0.9, SKY), (0.74, WATER), (0.56, WATER), (0.52, SKY), (0.48, WATER), (0, mix(WATER, BLUE, 0.6)))
    m.add([lying(arc(POOL_RADII * scale, steps=24, centre=POOL_CENTRE), 0.06) for scale, _ in rings], (0, 1, 0),
          grid_triangles(len(rings), 24, True), np.repeat([colour for _, colour in rings], 24, 0))


def _fence(m, posts, rail, caps):
    """Dips towards the front, so that it never hides an animal."""
    def height(z):
        return np.interp(z, (-DEPTH / 2, 0.6), (0.3, 0.7))

    outline = rounded_rectangle(WIDTH, DEPTH, CORNER, 3 if m.far else 4)
    m.tube(lying(outline, -0.02), 0.09, mix(CREAM, rail, 0.15), 4, closed=True)
    m.tube(lying(outline, height(outline[:, 1]) - 0.09), 0.05, rail, 5, closed=True)
    for x in np.linspace(-1.85, 1.85, 7):
        post(m, x, DEPTH / 2, 0.78, posts)
    for x in np.linspace(-1.7, 1.7, 5):
        post(m, x, -DEPTH / 2, 0.36, posts, 0.08)
    for side in (-1, 1):
        for z in np.linspace(-1.4, 1.4, 4):
            post(m, side * WIDTH / 2, z, height(z) + 0.08, posts)
        for z in (-2.2, 2.2):
            post(m, side * 2.5, z, height(z) + 0.1, posts, 0.12)
            m.ball((side * 2.5, height(z) + 0.16, z), 0.15, caps, 8, -45)


def open_pen(m, style):
    FLOORS[style.floor](m)
    _fence(m, PLANK if style.floor in ("straw", "meadow") else WHITE, style.accent, style.accent)


def closed_pen(m):
    _floor(m, _dappled(GRASS, mix(GRASS, LEAF, 0.6)))
    outline = rounded_rectangle(WIDTH - 0.3, DEPTH - 0.3, CORNER, 2)
    for x, z in [*outline, (0, 2.25), (0, -2.25), (2.55, 0), (-2.55, 0)]:
        post(m, x, z, 0.5, PLANK, 0.08)
    m.tube(lying(outline, 0.34), 0.03, CREAM, 4, closed=True)
    for i, (x, z) in enumerate(_scatter(14, 5) * 0.9):
        tuft(m, x, z, 0.34)
        if i % 3 == 0:
            flower(m, x, z, (WHITE, YELLOW)[i % 2], 0.25)
    post(m, 0, 0.05, 0.7, WOOD)
    with m.at(0, 0.85, -0.1, pitch=28):
        m.box((0, 0, 0), (1.15, 0.95, 0.12), CREAM)
        with m.at(0, -0.02, -0.1, scale=0.8):
            emblems.padlock(m)
