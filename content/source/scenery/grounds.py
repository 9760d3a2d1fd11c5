"""The lawns, paths, fences and woods, with everything on them that never changes."""
import numpy as np

import landmarks
from garden import *
from palette import *
from shapes import Model, grid_triangles, lying, smoothed

PLOTS = {"dog": (0, 0), "cat": (15, 0), "hamster": (-15, 0), "duck": (-15, -15), "rat": (0, -15),
         "chinchilla": (15, -15), "pony": (-15, 15), "alpaca": (15, 15)}
PENS = ((-2.9, 0, -2.6), (2.9, 0, -2.6))
BUILDING = (0, 0, 2.7)
BATHROOM = (29, 0, -1.5)
GATE = (7.5, -25)
FENCE_X, FENCE_Z = 36, (-25, 24)
LAWN_LEVEL = -0.06
SIGHTS = [(landmarks.main_house, 0, 16, 6.5), (landmarks.gate, *GATE, 3.5), (landmarks.pond, -29.5, -0.5, 5.6),
          (landmarks.windmill, -29, 15.5, 2.6), (landmarks.vegetable_patch, 29, -14, 3.8), (landmarks.picnic, -29, -14.5, 3.2)]
ORCHARD = [(26, 12), (31.5, 12.5), (28.5, 16.5), (33, 18), (25.5, 20)]
COLLECTIBLE_SPOTS = [(-7.5, -7.3), (7.5, -7.3), (-7.5, 3), (7.5, 7.7), (-7.5, -2.5), (7.5, 1), (0, 12), (-22.5, -7.3),
                     (22.5, -2), (7.5, -15), (-7.5, -15), (-22.5, -15), (22.6, -15), (-22.5, 2)]


def lawn(points):
    x, z = points[:, 0], points[:, 2]
    meadow = mix(GRASS, LIME, 0.25 + 0.2 * np.sin(x * 0.45 + np.sin(z * 0.3) * 2) + 0.18 * np.sin(z * 0.52 + x * 0.13))
    return mix(meadow, LEAF, np.clip(np.maximum(np.abs(x) - FENCE_X, np.abs(z) - 25) / 10, 0, 0.6))


def _winding(start, end):
    start, end = np.array(start, float), np.array(end, float)
    line = np.linspace(start, end, round(np.linalg.norm(end - start) / 0.9) + 1)
    across = int(start[1] == end[1])
    line[:, across] += 0.42 * np.sin((line[:, 1 - across] - 7.5) * np.pi / 7.5)
    return line


def path_lines():
    loop = [(7.5, -22.2), (0, -22.6), (-8, -22), (-15, -22.6), (-22.8, -22.4), (-22.8, -15), (-22.2, -7), (-22.8, 0), (-22.5, 7.7)]
    east = [(7.5, -22.2), (15, -22.6), (22.8, -22.4), (22.8, -15), (22.2, -7), (22.8, 0), (22.5, 7.7)]
    return [smoothed(loop, 3), smoothed(east, 3), _winding((-7.5, -22.2), (-7.5, 7.7)), _winding((7.5, -52), (7.5, 7.7)),
            _winding((-22.4, -7.3), (22.4, -7.3)),
            smoothed([(-29, 13.8), (-29, 8), (-22.5, 7.5), (-15, 8.1), (-7.5, 7.6), (0, 8), (7.5, 7.6), (15, 8.1), (22.5, 7.5), (29, 8.5)], 3),
            smoothed([(22.4, -7.3), (26, -7.6), (29, -7), (29, -4.4)]), smoothed([(0, 8), (0.2, 10), (0, 12.8)])]


def _paths(m):
    """Borders lie under all the sand, so that junctions have no seams."""
    for i, line in enumerate(path_lines()):
        ribbon(m, line, 2.5, -0.04, mix(SAND, WOOD, 0.35), mix(GRASS, LEAF, 0.3))
        ribbon(m, line, 1.85, -0.018 + 0.001 * i, PATH, PATH)
    random, laid = np.random.default_rng(4), np.zeros((1, 2))
    for point in np.concatenate(path_lines()):
        for x, z in point + random.uniform(-0.62, 0.62, (2, 2)):
            if np.hypot(*(laid - (x, z)).T).min() > 0.62 and random.random() < 0.7:
                laid = np.append(laid, [(x, z)], 0)
                paving_stone(m, x, z, random.uniform(0.12, 0.3), mix(PATH, (CREAM, PLANK)[len(laid) % 2], 0.6))


def terrain():
    m = Model()
    margin = np.array([2, 4, 6, 8, 11, 15, 22, 35, 60, 110])
    xs, zs = (np.concatenate([-half - margin[::-1], np.linspace(-half, half, round(half * 2 / 1.05) + 1), half + margin])
              for half in (38, 28))
    m.add(lying(np.stack(np.meshgrid(xs, zs), -1).reshape(-1, 2), LAWN_LEVEL), (0, 1, 0), grid_triangles(len(zs), len(xs)), lawn)
    _paths(m)
    return m.mesh()


def under_plot(points, margin=0.0):
    """Which (x, z) points lie on a plot."""
    offsets = np.abs(np.reshape(points, (-1, 1, 2)) - np.array(list(PLOTS.values())))
    return (offsets < np.array((5.6, 5.15)) + margin).all(2).any(1)


class Planner:
    """Hands out places on the lawn that nothing else has taken."""

    def __init__(self):
        self.random = np.random.default_rng(11)
        self.taken = [(x, z, 1.05) for line in path_lines() for x, z in line] + [sight[1:] for sight in SIGHTS]
        self.taken += [(BATHROOM[0] + dx, BATHROOM[2] - 0.5, 3.8) for dx in (-2.8, 0, 2.8)]

    def claim(self, x, z, radius):
        taken = np.array(self.taken)
        if under_plot((x, z), radius)[0] or (np.hypot(*(taken[:, :2] - (x, z)).T) < taken[:, 2] + radius).any():
            return False
        self.taken.append((x, z, radius))
        return True

    def scatter(self, tries, radius, half_width, z_range):
        places = self.random.uniform((-half_width, z_range[0]), (half_width, z_range[1]), (tries, 2))
        return [(x, z) for x, z in places if self.claim(x, z, radius)]


def _boundary(add, planner):
    near, far = FENCE_Z
    corners = [(GATE[0] + 2.5, near), (FENCE_X, near), (FENCE_X, far), (-FENCE_X, far), (-FENCE_X, near), (GATE[0] - 2.4, near)]
    for a, b in zip(corners, corners[1:]):
        stops = np.linspace(a, b, round(np.hypot(*np.subtract(b, a)) / 5) + 1)
        for start, end in zip(stops, stops[1:]):
            planner.taken += [(x, z, 0.4) for x, z in np.linspace(start, end, 6)]
            add(lambda m, x, z, end=end: picket_fence(m, (x, z), end, 1.0, WHITE, 0.56), *start)


def _woods(add, planner):
    random = planner.random
    for row, z in enumerate(np.arange(-35, 42, 4.0)):
        for x in np.arange(-53, 53, 4.6) + row % 2 * 2.3:
            x, depth = x + random.uniform(-1, 1), z + random.uniform(-1, 1)
            outside = abs(x) > FENCE_X + 2 or depth > FENCE_Z[1] + 1.6 or depth < FENCE_Z[0] - 4.5
            kind, size = random.random(), random.uniform(1.1, 1.55)
            if outside and planner.claim(x, depth, 1.2):
                if kind < 0.3:
                    add(fir, x, depth, size)
                else:
                    add(round_tree, x, depth, size, GREEN if kind < 0.6 else SPRING if kind < 0.9 else BLOSSOM if kind < 0.96 else AUTUMN)


def features():
    """The plants and fences, as (draw, x, z, arguments)."""
    placed, planner = [], Planner()

    def add(draw, x, z, *arguments):
        placed.append((draw, x, z, arguments))

    def plant(draw, x, z, radius, *arguments):
        planner.taken.append((x, z, radius))
        # A tree inside the fence stands in the world on its own, to sway when it is tapped: here it only keeps its
        # ground clear.
        if draw is not tree:
            add(draw, x, z, *arguments)

    _boundary(add, planner)
    _woods(add, planner)
    for x, z in ORCHARD:
        plant(tree, x, z, 1.4, 1.15, SPRING, RED)
    for x, z, colours in ((-7.4, 12, BLOSSOM), (7.4, 12, BLOSSOM), (-7.6, 19, SPRING), (7.6, 19.5, GREEN), (-23, 13, SPRING),
                          (-33, 9, BLOSSOM), (-33, -10, SPRING), (-26, -20.5, BLOSSOM), (-32.5, -20, GREEN), (33, 5, BLOSSOM),
                          (26, 4, SPRING), (33.5, -20, AUTUMN), (-33, 20.5, GREEN), (-24, 20.5, AUTUMN)):
        plant(tree, x, z, 1.3, 1.1, colours)
    for i, (x, z) in enumerate(PLOTS.values()):
        side = (-1, 1)[i % 2]
        plant(tree, x + side * 5.5, z + 5.4, 0.6, 0.8, (SPRING, BLOSSOM, SPRING, GREEN)[i % 4], ORANGE if i % 4 == 2 else None)
        plant(bush, x - side * 5.4, z + 5.7, 0.6, 0.55, BLOOMS[i % 5])
        for j, dx in enumerate((-4.6, 0, 4.6)):
            plant(flowers, x + dx, z - 5.75, 0.4, BLOOMS[(i + j) % 5])
    for x in (-1.8, 1.8):
        for z, colour in ((9.9, PINK), (11, YELLOW)):
            plant(flowers, x, z, 0.4, colour)
    plant(bench, 3.9, 10.2, 1.0)
    plant(bench, -26.5, 5.4, 1.0, BLUE)
    garden = FENCE_X - 1.2, (FENCE_Z[0] + 1, FENCE_Z[1] - 1)
    for i, (x, z) in enumerate(planner.scatter(170, 0.9, *garden)):
        add(bush, x, z, 0.55 + i % 3 * 0.12, BLOOMS[i % 5] if i % 3 else None)
    meadow = FENCE_X + 3, (FENCE_Z[0] - 5, FENCE_Z[1] + 1)
    for i, (x, z) in enumerate(planner.scatter(420, 0.45, *meadow)):
        add(*((rock, x, z) if i % 9 == 0 else (toadstool, x, z) if i % 9 == 4 else (flowers, x, z, BLOOMS[i % 5])))
    for x, z in planner.scatter(900, 0.2, *meadow):
        add(tuft, x, z)
    return placed
