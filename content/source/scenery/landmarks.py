"""The main house, the gate, the bathroom and the other sights of the grounds."""
import numpy as np

import emblems
from architecture import *
from emblems import badge
from garden import *
from palette import *
from shapes import arc, grid_triangles, lying, rounded_rectangle, smoothed, upright

TUB_X, TABLE_X = -1.9, 2.3


def crest(m):
    with m.at(y=0.04, scale=1.1):
        emblems.heart(m, RED)
    with m.at(0, 0.02, -0.08, scale=0.56):
        emblems.paw(m, WHITE)


def main_house(m):
    cottage(m, 4.8, 5.0, 3.7, 2.1, CREAM, CORAL)
    doorway(m, 0, -2.5, 1.35, 2.05, WHITE, TEAL)
    awning(m, 0, 2.1, -2.5, 2.4, TEAL)
    badge(m, 0, 3.85, -2.6, 1.2, crest, GOLD, WHITE)
    m.box((0, 0.05, -2.95), (2.2, 0.2, 0.9), STONE)
    chimney(m, 1.3, 5.2, 1.0, TEAL)
    flag(m, 0, 5.9, -2.2, YELLOW)
    for side in (-1, 1):
        window(m, side * 1.7, 1.4, -2.5, 0.38)
        wing(m, side * 3.9, 0.4, 3.2, 3.6, 2.4, mix(YELLOW, CREAM, 0.6), CORAL)
        for x in (3.2, 4.6):
            window(m, side * x, 1.4, -1.4, 0.42)
            m.box((side * x, 0.72, -1.58), (1.0, 0.26, 0.34), TEAL)
            for dx in (-0.3, 0, 0.3):
                flower(m, side * x + dx, -1.66, (PINK, WHITE)[dx == 0], 0.96)
        lantern(m, side * 1.9, -3.9)
        bush(m, side * 5.2, -2.5, 0.7, PINK)
    bench(m, -3.4, -2.9, TEAL)


def gate(m):
    for side in (-1, 1):
        m.box((side * 2.1, 1.1, 0), (0.8, 2.4, 0.8), CREAM, 0.12)
        m.box((side * 2.1, 2.3, 0), (1.0, 0.24, 1.0), CORAL, 0.1)
        bush(m, side * 3.2, -0.9, 0.7, PINK)
        picket_fence(m, (side * 1.65, 0.2), (side * 1.2, 1.9), 1.1, TEAL, 0.3)
    for i, colour in enumerate((TEAL, YELLOW, CORAL)):
        m.tube(upright(arc((1.85 + 0.25 * i, 1.1 + 0.25 * i), 0, 180, 13, (0, 2.35))), 0.15, colour, 7)
    badge(m, 0, 3.9, -0.3, 1.15, crest, GOLD, WHITE, 15)


def windmill(m):
    m.lathe((0, 0, 0), [(1.6, -0.06), (1.45, 1.5), (1.1, 3.6)], CREAM, 16)
    cone_roof(m, 3.55, 1.45, 1.5, [BLUE] * 3)
    doorway(m, 0, -1.6, 0.9, 1.35, WHITE, CORAL)
    with m.at(0, 3.7, -1.7, pitch=12):
        m.ball((0, 0, 0), (0.28, 0.28, 0.5), CORAL)
        for i in range(4):
            with m.at(roll=40 + 90 * i):
                m.box((0, 1.15, 0), (0.12, 2.3, 0.12), WOOD)
                m.box((0.33, 1.45, 0), (0.6, 1.6, 0.06), WHITE)


def vegetable_patch(m):
    for row, z in enumerate((-1.6, 0, 1.6)):
        m.box((0, 0.05, z), (5.4, 0.34, 1.1), BARK, 0.15)
        for x in np.linspace(-2.1, 2.1, 5):
            if row == 2:
                sunflower(m, x, z, 1.5 + 0.2 * np.sin(x * 3))
            else:
                m.ball((x, 0.38, z), (0.38, 0.3, 0.38), (ORANGE, LIME)[row], 8, -30)
                tuft(m, x, z + 0.1, 0.8 if row == 0 else 0.1)


def picnic(m):
    for i in range(5):
        for j in range(5):
            square = np.array([(0, 0), (1, 0), (1, 1), (0, 1)]) + (i - 2.5, j - 2.5)
            m.patch(lying(square * 0.65, 0), (WHITE, mix(CORAL, WHITE, 0.35), CORAL)[i % 2 + j % 2], (0, 1, 0))
    m.box((-0.5, 0.22, -0.3), (0.8, 0.44, 0.55), WOOD, 0.1)
    m.tube(upright(arc(0.33, 0, 180, 7, (-0.5, 0.42)), -0.3), 0.04, BARK)
    m.drum((0.6, 0, -0.7), 0.32, 0.24, PINK)
    m.ball((0.6, 0.3, -0.7), 0.08, RED)
    post(m, 1.5, 1.5, 2.6, WHITE, 0.05)
    m.banded((1.5, 2.1, 1.5), [(1.6, 0), (1.25, 0.3), (0.85, 0.52), (0.42, 0.65), (0, 0.7)], [YELLOW, WHITE], 20)


def pond_shore(scale=1.0):
    angles = np.linspace(0, 2 * np.pi, 32, endpoint=False)
    return arc((4.3, 3.6), steps=32) * (1 + 0.1 * np.sin(angles * 3 + 1) + 0.06 * np.cos(angles * 2))[:, None] * scale


def pond(m):
    rings = ((1.16, -0.06, GRASS), (1.08, 0.05, SAND), (1, 0, SAND), (0.98, 0, WHITE), (0.93, 0, SKY), (0.78, 0, WATER),
             (0, 0, mix(WATER, BLUE, 0.7)))
    m.add([lying(pond_shore(scale), y) for scale, y, _ in rings], (0, 1, 0), grid_triangles(len(rings), 32, True),
          np.repeat([colour for *_, colour in rings], 32, 0))
    for i, (x, z) in enumerate(pond_shore(1.06)):
        if i % 7 == 3:
            reeds(m, x, z)
        if i % 5 == 1:
            rock(m, x, z, 0.35 + i % 3 * 0.15)
    for i, (x, z) in enumerate(((-2.2, 0.6), (-1.3, 1.5), (-0.4, -1.7), (1.2, 1.9), (-1.5, -1.2))):
        m.patch(lying([(x, z), *arc(0.45, i * 70, i * 70 + 325, 10, (x, z))], 0.02), LEAF, (0, 1, 0))
        if i % 2 == 0:
            flower(m, x, z, PINK, 0.14, 0.26)
    for x in np.arange(2.0, 5.0, 0.46):
        m.box((x, 0.2, 0), (0.42, 0.1, 1.4), PLANK)
    for x in (2.0, 4.3):
        for z in (-0.75, 0.75):
            post(m, x, z, 0.6, WOOD, 0.12)


def _tiles(m, columns, rows, size, paints):
    tile = rounded_rectangle(size * 0.94, size * 0.94, size * 0.12, 3)
    if m.far:
        tile = rounded_rectangle(size * 0.94, size * 0.94, 0, 1)
    fan = [(0, i, i + 1) for i in range(1, len(tile) - 1)]
    for i in range(columns):
        for j in range(rows):
            m.add(upright(tile, -0.015), (0, 0, -1), fan, paints[(i + j) % 2], ((i + 0.5 - columns / 2) * size, (j + 0.5) * size, 0))


def _tub(m):
    with m.at(TUB_X, 0, 0, scale=(1.3, 1, 0.95)):
        profile = [(0.72, 0.12), (0.94, 0.24), (1.02, 0.5)]
        m.lathe((0, 0, 0), profile, PINK, 22)
        m.lathe((0, 0, 0), [(1.0, 0.5), (0.93, 0.38), (0.8, 0.35), (0, 0.35)], rising(SKY, WHITE, 0.35, 0.5), 22)
        m.hoop((0, 0.5, 0), 1.02, 0.07, WHITE, 22, True, 5)
        for x, z in arc(0.82, 45, 405, 4):
            m.ball((x, 0.1, z), (0.11, 0.13, 0.14), GOLD, 7)
        for i, (x, z) in enumerate([*arc(0.95, 10, 60, 5), *arc(0.95, 125, 185, 6)]):
            m.ball((x, 0.56 + i % 2 * 0.05, z), np.array((0.8, 1, 1.05)) * (0.11 + i % 3 * 0.035), WHITE, 8, -40)
    m.tube(smoothed([(TUB_X + 0.8, 0, 1.35), (TUB_X + 0.8, 2.1, 1.35), (TUB_X + 0.7, 2.75, 1.2), (TUB_X + 0.3, 2.75, 0.6),
                     (TUB_X + 0.25, 2.45, 0.55)]), 0.05, GOLD, 5)
    m.lathe((TUB_X + 0.25, 2.28, 0.55), [(0, 0), (0.28, 0), (0.29, 0.05), (0.2, 0.15), (0.05, 0.22)], GOLD, 16)
    for dx, colour in ((0.6, RED), (1.0, BLUE)):
        m.ball((TUB_X + dx, 1.1, 1.3), 0.1, colour, 10)
    m.tube([(TUB_X + 0.6, 1.1, 1.33), (TUB_X + 1.0, 1.1, 1.33)], 0.04, GOLD)


def _grooming_table(m):
    with m.at(TABLE_X):
        m.lathe((0, 0, 0), [(0.6, 0), (0.55, 0.08), (0.16, 0.18), (0.14, 0.6)], WHITE, 16)
        m.drum((0, 0.58, 0), 0.95, 0.12, WHITE, 20)
        m.drum((0, 0.7, 0), 0.86, 0.1, LILAC, 20, 0.07)
        m.patch(upright(arc((0.8, 0.7), steps=24, centre=(0, 1.85)), 1.85), rising(SKY, WHITE, 1.2, 2.9))
        m.tube(upright(arc((0.8, 0.7), steps=24, centre=(0, 1.85)), 1.85), 0.07, GOLD, 6, closed=True)


def _shelf(m, x, y):
    m.box((x, y, 1.75), (1.3, 0.08, 0.36), PLANK)
    for dx, height, colour in ((-0.4, 0.42, CORAL), (-0.05, 0.3, YELLOW), (0.35, 0.36, PURPLE)):
        m.drum((x + dx, y + 0.04, 1.72), 0.12, height, colour, 10)
        m.drum((x + dx, y + height, 1.72), 0.055, 0.14, WHITE, 8)


def bathroom(m):
    m.box((0, -0.11, -0.45), (10.2, 0.2, 5.3), WHITE)
    with m.at(z=-0.45):
        m.floor(9.9, 5.1, 0.1, WHITE, -0.006, 0.7)
    with m.at(0, -0.013, -2.9, pitch=90):
        _tiles(m, 16, 8, 0.6, (CREAM, mix(SKY, WHITE, 0.3)))
    m.box((0, 1.7, 2.11), (10.2, 3.5, 0.3), MINT, 0.03)
    # The wallpaper's normal leans upwards to catch the sun: it is the backdrop of every close-up.
    paper = np.stack(np.meshgrid((-4.85, -4, 0, 4, 4.85), (1.0, 1.8, 2.6, 3.3)), -1).reshape(-1, 2)
    m.add(upright(paper, 1.95), (0, 0.7, -1), grid_triangles(4, 5), rising(mix(SKY, WHITE, 0.55), SKY, 1, 3))
    for x, y, radius in ((-4.2, 2.3, 0.16), (-2.2, 1.45, 0.13), (-1.95, 1.85, 0.19), (-2.2, 2.35, 0.1), (-0.6, 2.3, 0.17),
                         (-0.7, 1.4, 0.1), (1.1, 2.45, 0.13), (3.6, 1.5, 0.14), (3.85, 1.95, 0.2), (3.55, 2.4, 0.11)):
        m.patch(upright(m.circle(radius, (x, y)), 1.94), rising(mix(SKY, BLUE, 0.6), SKY, y - radius, y + radius))
        m.patch(upright(m.circle(radius * 0.24, (x - radius * 0.35, y + radius * 0.4), 6), 1.93), WHITE)
    with m.at(z=1.94):
        _tiles(m, 20, 2, 0.48, (mix(TEAL, WHITE, 0.15), mix(TEAL, WHITE, 0.3)))
    m.box((0, 1.0, 1.93), (9.8, 0.1, 0.1), WHITE)
    # A porch open to the front: full walls at the sides, a roof, and corner posts under a lintel, so that nothing
    # looks cut away from any side of the grounds.
    for side in (-1, 1):
        m.box((side * 4.95, 1.7, -0.45), (0.3, 3.5, 5.2), MINT)
        m.box((side * 4.95, 0.5, -1.2), (0.34, 1.1, 3.2), mix(TEAL, WHITE, 0.25), 0.12)
        m.box((side * 4.85, 1.7, -3.0), (0.5, 3.5, 0.5), WHITE, 0.08)
        bush(m, side * 4.2 - 0.1, 1.2, 0.45, PINK, 0.45)
        m.lathe((side * 4.2, 0, 1.2), [(0.3, 0), (0.42, 0.5), (0, 0.5)], CORAL)
    m.box((0, 3.6, -3.0), (10.2, 0.45, 0.5), WHITE, 0.06)
    m.box((0, 3.92, -0.45), (10.8, 0.22, 5.9), BLUE, 0.08)
    awning(m, 0, 3.3, 2.3, 10.4, BLUE, 1.1)
    badge(m, 0, 4.15, 1.7, 1.0, emblems.duckling, WHITE, SKY, 20)
    _tub(m)
    _grooming_table(m)
    _shelf(m, 0.35, 1.55)
    window(m, -3.1, 1.95, 1.95, 0.55)
    for i, colour in enumerate((PINK, YELLOW, BLUE)):
        m.box((0.4, 0.1 + 0.17 * i, 1.35), (0.85 - 0.05 * i, 0.18, 0.6), colour, 0.08)
    with m.at(0.4, 0.74, 1.3, scale=0.55):
        emblems.duckling(m)
    with m.at(TUB_X, 0, -1.5, scale=(1, 1, 0.42)):
        m.drum((0, 0, 0), 1.0, 0.04, YELLOW, 20)
