"""The parts that houses are made of. Doors and windows lie on a wall that faces -Z at depth `z`."""
import numpy as np

from palette import *
from shapes import arc, grid_triangles, lying, upright


def archway(width, height, steps=7):
    return np.array([(width / 2, 0), *arc(width / 2, 0, 180, steps, (0, height - width / 2)), (-width / 2, 0)])


def doorway(m, x, z, width, height, frame=WHITE, leaf=None, y=0.0):
    outline = upright(archway(width, height, 5 if m.far else 9)) + (x, y, z - 0.03)
    m.patch(outline, rising(BARK * 0.5, DARK * 0.5, y, y + height) if leaf is None else leaf)
    m.tube(outline, 0.085, frame, 5)
    if leaf is not None:
        m.ball((x + width * 0.27, y + height * 0.42, z - 0.07), 0.06, GOLD, 5)
        m.patch(upright(arc(width * 0.18, steps=8, centre=(x, y + height * 0.7)), z - 0.05), SKY)


def window(m, x, y, z, radius=0.3, frame=WHITE):
    m.patch(upright(m.circle(radius, (x, y), 14), z - 0.03), rising(SKY, BLUE, y - radius, y + radius))
    m.hoop((x, y, z - 0.03), radius, 0.06, frame, 14, sides=4)
    for dx, dy in ((radius, 0), (0, radius)):
        m.tube([(x - dx, y - dy, z - 0.04), (x + dx, y + dy, z - 0.04)], 0.028, frame, 3)


def tiled_slope(m, low, high, depth, colour):
    """One side of a roof between two (x, y) points, with scalloped tiles."""
    run, rise = np.subtract(high, low)
    length = np.hypot(run, rise)
    rows, columns = max(1, round(length / 0.52)), round(depth / 0.5)
    step, width = length / rows, depth / columns
    tile = np.array([(step, 0.5), *arc((step * 0.45, 0.5), 90, 270, 4 if m.far else 6, (step * 0.3, 0)), (step, -0.5)])
    points = lying(tile * (1, width), 0.15 - tile[:, 0] / step * 0.07)
    fan = [(0, i, i + 1) for i in range(1, len(tile) - 1)]
    with m.at(*low, roll=np.degrees(np.arctan2(rise, run))):
        m.box((length / 2, 0, 0), (length, 0.14, depth), colour * 0.55, 0)
        for row in range(rows):
            for column in range(columns):
                tint = mix(colour, WHITE, 0.03 + 0.05 * ((row * 2 + column * 5) % 3))
                m.add(points, (0, 1, 0), fan, mix(tint, colour * 0.68, tile[:, 0] / step),
                      (row * step, 0, (column + 0.5) * width - depth / 2))


def cottage(m, width, depth, height, rise, wall, roof, trim=WHITE, gambrel=False):
    """A house with its gable to the front."""
    half, overhang = width / 2, 0.26
    gable = [(half, height)] + [(half * 0.6, height + rise * 0.66)] * gambrel + [(0, height + rise)]
    outline = [(half, -0.05), *gable, *[(-x, y) for x, y in gable[-2::-1]], (-half, -0.05)]
    front = upright(outline, -depth / 2)
    m.patch(front, wall)
    m.box((0, height / 2, 0.01), (width, height, depth), wall, 0)
    m.box((0, 0.1, 0), (width + 0.14, 0.24, depth + 0.04), mix(wall, WOOD, 0.5), 0)
    eaves = np.array(gable) + (0, 0.04)
    eaves[0] += (eaves[0] - eaves[1]) * overhang / np.linalg.norm(eaves[0] - eaves[1])
    for side in (-1, 1):
        with m.at(scale=(side, 1, 1)):
            for low, high in zip(eaves * (-1, 1), eaves[1:] * (-1, 1)):
                tiled_slope(m, low, high, depth + 0.4, roof)
                for z in (-depth / 2 - 0.24, depth / 2 + 0.24):
                    m.tube(upright([low, high], z) + (0, 0.05, 0), 0.11, trim, 6)
            m.ball((*eaves[0] + (0, 0.05), -depth / 2 - 0.24), 0.135, trim, 6)
    top = height + rise + 0.14
    m.tube([(0, top, -depth / 2 - 0.24), (0, top, depth / 2 + 0.3)], 0.13, roof * 0.8, 6)
    m.ball((0, top - 0.02, -depth / 2 - 0.26), 0.18, trim, 7)


def wing(m, x, z, length, depth, height, wall, roof, trim=WHITE):
    """A low house with its long side to the front."""
    with m.at(x, 0, z, yaw=-90 if x > 0 else 90):
        cottage(m, depth, length, height, depth * 0.36, wall, roof, trim)


def cone_roof(m, y, radius, height, colours):
    """Overlapping rings with wavy hems."""
    count, steps = len(colours), m.sides(24)
    ring = arc(1, steps=steps)
    hem = np.resize((0.0, 1.0), steps)
    for i, colour in enumerate(colours):
        outer, inner = radius * (1 - i / count) + 0.06, radius * (1 - (i + 1) / count) * 0.94
        low, high = y + height * i / count - 0.05, y + height * (i + 1) / count + 0.03
        points = [lying(ring * (outer + hem[:, None] * 0.07), low - hem * 0.07), lying(ring * inner, high)]
        m.add(points, np.tile(lying(ring * height, radius), (2, 1)), grid_triangles(2, steps, True),
              rising(colour, colour * 0.72, low, high))
    m.ball((0, y + height + 0.06, 0), 0.16, GOLD, 7)


def round_house(m, radius, height, wall):
    m.lathe((0, 0, 0), [(radius + 0.02, -0.05), (radius + 0.02, 0.24)], mix(wall, WOOD, 0.5), 16)
    m.lathe((0, 0, 0), [(radius, 0.2), (radius, height * 0.55), (radius * 0.97, height)], wall, 16)


def chimney(m, x, y, z, colour=CORAL):
    m.box((x, y, z), (0.48, 1.1, 0.48), colour)
    m.box((x, y + 0.58, z), (0.62, 0.18, 0.62), WHITE)
    m.patch(lying(arc(0.17, steps=8, centre=(x, z)), y + 0.68), DARK, (0, 1, 0))


def awning(m, x, y, z, width, colour, reach=0.8):
    count = round(width / 0.36) | 1
    for i, centre in enumerate((np.arange(count) + 0.5) * width / count - width / 2):
        with m.at(x + centre, y, z - reach, pitch=62):
            half = width / count / 2
            m.patch(upright([(half, reach * 1.15), (-half, reach * 1.15), *arc(half, 180, 360, 5)]), WHITE if i % 2 else colour)
