"""Plants, fences and outdoor furniture. Each stands on the ground at (x, z)."""
import numpy as np

from palette import *
from shapes import TAU, arc, grid_triangles, lying, unit, upright

GREEN, SPRING = (PINE, LIME * 0.85), (LEAF, LIME)
BLOSSOM, AUTUMN = (PINK, BLUSH), (ORANGE, YELLOW)


def flower(m, x, z, colour, y=0.16, size=0.17):
    with m.at(x, y, z, pitch=-22, yaw=x * 23 % 30 - 15, scale=size):
        petals = np.concatenate([arc(0.46, turn - 92, turn + 46, max(3, m.sides(4) - m.far), arc(0.58, turn, turn + 1, 1)[0])
                                 for turn in range(0, 360, 72)])
        m.patch(lying(m.circle(0.85, steps=8) if m.far else petals), colour, (0, 1, 0))
        m.lathe((0, 0.02, 0), [(0.34, 0), (0, 0.18)], ORANGE if colour is YELLOW else GOLD, 5)


def tuft(m, x, z, size=0.3, colours=(LEAF, LIME)):
    for lean in (-0.6, 0.05, 0.65):
        blade = np.array([(lean * 0.3 - 0.17, -0.15, 0), (lean * 0.3 + 0.17, -0.15, 0), (lean, 1.1 - abs(lean) / 2, 0.2)])
        m.add(blade * size, (0, 1, -0.6), [(0, 1, 2)], rising(*colours, 0, size * 1.4), (x, 0, z))


def flowers(m, x, z, colour):
    leaves = arc(0.5, 0, 360, 14, (x, z)) - arc(0.5, 0, 360, 14) * np.tile((0, 0.5), 7)[:, None]
    m.patch(lying(leaves, 0.02), LEAF, (0, 1, 0))
    for dx, dz, y in ((-0.19, -0.12, 0.12), (0.19, -0.15, 0.1), (0.02, 0.12, 0.2)):
        flower(m, x + dx, z + dz, colour, y, 0.15)


def bush(m, x, z, size=0.6, bloom=None, y=0.0):
    leaves = rising(PINE, mix(LEAF, LIME, 0.55), -0.4, 1)
    with m.at(x, y, z, scale=size):
        m.ball((0, 0.35, 0), (1, 0.9, 0.9), leaves, 9, -30)
        m.ball((0.8, 0.2, -0.15), 0.6, leaves, 7, -30)
        if bloom is not None:
            for dx, dy, dz in ((-0.45, 1.0, -0.45), (0.25, 1.24, -0.2), (0.2, 0.8, -0.8)):
                flower(m, dx, dz, bloom, dy, 0.22)


def tree(m, x, z, size=1.0, colours=SPRING, fruit=None):
    def leaves(points):
        return mix(*colours, points[:, 1] * 0.55 + 0.35)

    with m.at(x, -0.06, z, yaw=x * 37 % 60 - 30, scale=size):
        m.lathe((0, 0, 0), [(0.36, 0), (0.2, 0.35), (0.17, 1.5)], BARK, 7)
        m.ball((0, 2.45, 0), (1.2, 1.1, 1.2), leaves, 13, -50)
        for centre, radius in (((-0.85, 1.85, -0.25), 0.78), ((0.85, 1.9, -0.3), 0.72)):
            m.ball(centre, radius, leaves, 10, -60)
        if fruit is not None:
            for centre in ((-0.3, 2.9, -1.02), (0.55, 3.15, -0.7), (0.95, 2.15, -0.95), (-1.05, 2.2, -0.88)):
                m.ball(centre, 0.16, fruit, 6)


def round_tree(m, x, z, size=1.0, colours=GREEN):
    with m.at(x, -0.06, z, scale=size):
        m.lathe((0, 0, 0), [(0.28, 0), (0.17, 1.2)], BARK, 5)
        m.ball((0, 2.1, 0), (1.3, 1.35, 1.3), rising(*colours, -0.6, 1.1), 12, -50)


def fir(m, x, z, size=1.0):
    with m.at(x, -0.06, z, scale=size):
        m.lathe((0, 0, 0), [(0.25, 0), (0.18, 0.8)], BARK, 5)
        for y, radius in ((0.6, 1.25), (1.5, 0.98), (2.35, 0.68)):
            m.lathe((0, y, 0), [(radius * 0.9, 0), (radius, 0.18), (0, 1.45)], rising(PINE, mix(LEAF, LIME, 0.4), 0, 1.4), 10)


def rock(m, x, z, size=0.4):
    m.ball((x, 0, z), (size, size * 0.7, size * 0.8), rising(SLATE, STONE, -0.3, 0.7), 7, -15)


def toadstool(m, x, z, size=0.25):
    with m.at(x, -0.05, z, scale=size):
        m.lathe((0, 0, 0), [(0.42, 0), (0.3, 1)], CREAM, 6)
        m.ball((0, 0.9, 0), (1, 0.75, 1), RED, 9, 0)
        for centre in ((-0.45, 1.38, -0.4), (0.4, 1.25, -0.6), (0.15, 1.58, 0)):
            m.ball(centre, (0.22, 0.12, 0.22), WHITE, 5, 0)


def reeds(m, x, z):
    tuft(m, x, z, 0.7)
    for dx, height in ((-0.12, 0.8), (0.14, 1.0)):
        m.tube([(x, 0, z), (x + dx, height, z)], 0.018, LEAF, 3)
        m.ball((x + dx, height, z), (0.055, 0.16, 0.055), BARK, 5)


def post(m, x, z, height, paint, radius=0.09):
    shoulder = [] if m.far else [(radius * 0.7, height - radius * 0.28)]
    m.lathe((x, 0, z), [(radius, -0.06), (radius, height - radius), *shoulder, (0, height)], paint, 7)


def picket_fence(m, start, end, height, paint, spacing=0.42):
    start, end = np.array(start), np.array(end)
    length = np.linalg.norm(end - start)
    for x, z in np.linspace(start, end, round(length / spacing) + 1)[:-1]:
        width = spacing * 0.22
        m.lathe((x, 0, z), [(width, -0.06), (width, height - width * 0.7), (0, height)], paint, 5)
    m.tube(lying([start, end], height * 0.5), height * 0.06, paint * 0.85, 4)


def bunting(m, start, end, sag=0.35, colours=FESTIVE):
    start, end = np.array(start, float), np.array(end, float)
    count = round(np.linalg.norm(end - start) / 0.42)
    along = np.linspace(0, 1, count + 1)[:, None]
    line = start + (end - start) * along - (0, 4 * sag, 0) * along * (1 - along)
    m.tube(line, 0.016, WHITE, 3)
    for i, (a, b) in enumerate(zip(line, line[1:])):
        m.add([a, b, (a + b) / 2 - (0, 0.36, 0.12)], (0, 0.7, -1), [(0, 1, 2)], colours[i % len(colours)])


def flag(m, x, y, z, colour):
    m.tube([(x, y, z), (x, y + 0.9, z)], 0.03, WHITE, 4)
    m.ball((x, y + 0.93, z), 0.07, GOLD, 5)
    m.patch(upright([(0, 0.42), (0.35, 0.5), (0.72, 0.6), (0.35, 0.78), (0, 0.86)]) + (x, y, z), colour)


def lantern(m, x, z):
    m.lathe((x, -0.06, z), [(0.17, 0), (0.06, 0.3), (0.05, 1.7)], TEAL * 0.7, 6)
    m.ball((x, 1.82, z), 0.26, mix(YELLOW, WHITE, 0.35), 10)
    m.lathe((x, 2.04, z), [(0.14, 0), (0.04, 0.08), (0, 0.2)], TEAL * 0.7, 6)


def bench(m, x, z, colour=CORAL):
    m.box((x, 0.4, z), (1.6, 0.1, 0.55), colour)
    m.box((x, 0.76, z + 0.3), (1.6, 0.36, 0.09), colour)
    for side in (-0.6, 0.6):
        m.box((x + side, 0.15, z + 0.05), (0.12, 0.45, 0.5), WHITE, 0)


def hay_bale(m, x, z, y=0.0, yaw=0):
    with m.at(x, y, z, yaw=yaw):
        m.box((0, 0.26, 0), (0.95, 0.52, 0.6), STRAW, 0.12)
        for side in (-0.22, 0.22):
            m.box((side, 0.265, 0), (0.05, 0.53, 0.61), BARK, 0)


def sunflower(m, x, z, height=1.4):
    m.tube([(x, 0, z + 0.1), (x, height, z + 0.05)], 0.035, LEAF, 4)
    m.ball((x + 0.16, height * 0.5, z), (0.2, 0.04, 0.11), LEAF, 5)
    with m.at(x, height, z, pitch=35):
        m.patch(upright(arc(0.4, steps=24) * np.tile((1, 0.66), 12)[:, None]), YELLOW)
        m.ball((0, 0, 0), (0.19, 0.19, 0.07), BARK, 8)


def paving_stone(m, x, z, size, paint):
    with m.at(x, -0.002, z, yaw=x * 91 + z * 47):
        m.patch(lying(arc((size, size * 0.75), steps=7)), paint, (0, 1, 0))


def ribbon(m, line, width, y, paint, edge):
    """A path along a line of (x, z), darkening towards its edges."""
    along = unit(np.gradient(line, axis=0))
    across = np.stack([along[:, 1], -along[:, 0]], 1)
    wobble = 1 + 0.07 * np.sin(line.sum(1) * TAU / 5.3)[:, None]
    lanes = np.array([-0.5, -0.39, 0.39, 0.5])
    points = line[:, None] + (across * wobble)[:, None] * lanes[:, None] * width
    heights = np.tile([y - 0.015, y, y, y - 0.015], len(line))
    m.add(lying(points.reshape(-1, 2), heights), (0, 1, 0), grid_triangles(len(line), 4),
          np.tile([edge, paint, paint, edge], (len(line), 1)))
