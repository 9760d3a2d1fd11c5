"""Each species' house at levels 0 to 3, and the staked-out site that comes before it."""
from collections import namedtuple

import numpy as np

import emblems
from architecture import *
from emblems import badge
from garden import *
from palette import *
from shapes import arc, lying, rounded_rectangle, smoothed, upright

YARD = (11.0, 4.9)
GROWTH = (0.8, 0.92, 1.0, 1.04)
FAIR = 3


def dog_house(m, level):
    cottage(m, 3.0, 2.8, 1.7, 1.45, CREAM, RED)
    doorway(m, 0, -1.4, 1.25, 1.6, RED)
    with m.at(0, 2.12, -1.55, scale=1.15):
        emblems.bone(m, GOLD)
    for x in (2.75, -2.75)[:level]:
        wing(m, x, 0.2, 2.4, 2.1, 1.45, SKY, RED)
        window(m, x - 0.5, 0.78, -0.85)
        window(m, x + 0.5, 0.78, -0.85)
    if level == 2:
        with m.at(0, 2.9, 0.4):
            m.drum((0, 0, 0), 0.5, 0.9, CREAM)
            cone_roof(m, 0.85, 0.72, 0.65, [BLUE] * 2)


def cat_house(m, level):
    round_house(m, 1.5, 1.7, BLUSH)
    m.ball((0, 1.65, 0), (1.72, 1.5, 1.72), rising(PURPLE, LILAC, 0, 1.5), 20, 0)
    m.hoop((0, 1.65, 0), 1.68, 0.11, WHITE, 20, True)
    doorway(m, 0, -1.52, 1.0, 1.35, PURPLE)
    m.ball((0, 2.2, -1.6), (0.17, 0.12, 0.1), PINK, 7)
    for side in (-1, 1):
        with m.at(side * 0.95, 2.65, -0.15, roll=-side * 24, pitch=12, scale=(1, 1, 0.55)):
            m.lathe((0, 0, 0), [(0.66, -0.2), (0.48, 0.45), (0.12, 1.02), (0, 1.08)], PURPLE, 10)
            m.lathe((0, 0.1, -0.32), [(0.4, 0), (0.27, 0.4), (0, 0.78)], PINK, 8)
        m.ball((side * 0.58, 2.52, -1.26), (0.17, 0.22, 0.12), DARK, 8)
        m.ball((side * 0.58 - 0.05, 2.63, -1.35), 0.055, WHITE, 5)
        for tilt in (-0.1, 0.16):
            m.tube([(side * 0.5, 2.15, -1.58), (side * 1.4, 2.15 + tilt, -1.4)], 0.028, WHITE, 4)
    if level >= 1:
        for x, z, height, colour in ((2.4, -0.5, 1.0, PINK), (3.0, 0.6, 2.3, TEAL), (3.7, -0.3, 1.6, YELLOW)):
            m.drum((x, 0, z), 0.16, height, STRAW, 7)
            m.drum((x, height, z), 0.62, 0.18, colour, 14, 0.1)
        with m.at(3.0, 2.8, 0.6):
            emblems.fish(m, ORANGE)
    if level == 2:
        with m.at(-2.8, 0, 0.3):
            round_house(m, 1.0, 2.6, CREAM)
            cone_roof(m, 2.55, 1.3, 1.5, [PINK] * 3)
            window(m, 0, 1.7, -1.0)
            doorway(m, 0, -1.02, 0.65, 1.0, PINK)


def _toadstool_house(m, colour):
    round_house(m, 1.3, 2.0, CREAM)
    m.lathe((0, 1.9, 0), [(1.3, 0), (1.72, 0.04), *arc((1.8, 1.35), 8, 90, 6)], colour, 20)
    for yaw, tilt in ((5, 58), (62, 62), (-55, 60), (35, 24), (-50, 22), (125, 50), (-125, 50)):
        with m.at(0, 1.9, 0, scale=(1.79, 1.35, 1.79)), m.at(pitch=-tilt, yaw=yaw):
            m.ball((0, 0.975, 0), (0.19, 0.05, 0.19), WHITE, 9, 0)
    doorway(m, 0, -1.32, 0.95, 1.3, WOOD, TEAL)


def hamster_house(m, level):
    _toadstool_house(m, ORANGE)
    sunflower(m, -1.7, -1.2)
    if level >= 1:
        with m.at(3.1, 0, 0, scale=0.66):
            _toadstool_house(m, CORAL)
        m.tube(smoothed([(0.8, 2.4, 0.3), (1.4, 3.4, 0.3), (2.9, 3.2, 0.2), (3.1, 1.9, 0.1)]), 0.27, TEAL, 8)
        sunflower(m, 1.8, -1.2, 1.0)
    if level == 2:
        with m.at(-3.15, 1.5, 0.2):
            wheel(m, 1.25, 0.6, BLUE, YELLOW)
        for side in (-0.7, 0.7):
            m.tube([(-3.15 + side, 0, -0.25), (-3.15, 1.5, -0.2)], 0.08, WHITE, 5)


def wheel(m, radius, width, rim, rungs):
    for z in (-width / 2, width / 2):
        m.hoop((0, 0, z), radius, radius * 0.075, rim, 18)
    for x, y in arc(radius, steps=12):
        m.tube([(x, y, -width / 2), (x, y, width / 2)], radius * 0.06, rungs, 4)
    for x, y in arc(radius, 0, 120, 3):
        m.tube([(x, y, width / 2), (-x, -y, width / 2)], radius * 0.04, WHITE, 4)
    m.ball((0, 0, width / 2), radius * 0.15, CORAL, 7)


def _cheese_wheel(m, y, radius, height):
    m.drum((0, y, 0), radius, height, lambda p: mix(GOLD, YELLOW, p[:, 1] / height), 18, 0.16)
    for x, z, size in ((-0.6, -0.4, 0.17), (0.5, -0.55, 0.13), (0.55, 0.35, 0.2)):
        m.patch(lying(arc(size * radius, steps=9, centre=(x * radius, z * radius)), y + height + 0.02), ORANGE, (0, 1, 0))


def rat_house(m, level):
    m.slab((0, 0, 0), [(1.8, -0.05), (1.8, 2.8), (1.6, 2.95), (-1.7, 1.45), (-1.8, 1.3), (-1.8, -0.05)], 2.7, YELLOW, 0.12)
    for x, y, radius in ((-1.25, 0.95, 0.24), (1.25, 0.55, 0.3), (0.1, 1.8, 0.17), (-1.2, 0.35, 0.13)):
        m.patch(upright(m.circle(radius, (x, y)), -1.37), rising(GOLD, ORANGE * 0.7, y - radius, y + radius))
    with m.at(0, 2.245, 0, roll=24.4):
        for x, z, radius in ((-1.1, -0.5, 0.36), (0.1, 0.55, 0.44), (0.3, -0.65, 0.25), (-1.0, 0.7, 0.2), (1.25, -0.5, 0.3)):
            m.patch(lying(m.circle(radius, (x, z))), lambda p: mix(GOLD, ORANGE * 0.7, (p[:, 2] - z) / radius / 2 + 0.5), (0, 1, 0))
    doorway(m, -0.1, -1.35, 1.05, 1.3, RED)
    window(m, 1.1, 1.85, -1.35, 0.34, RED)
    chimney(m, 1.15, 2.9, 0.7, RED)
    if level >= 1:
        with m.at(-3.0, 0, 0.1):
            _cheese_wheel(m, 0, 1.2, 1.2)
            window(m, 0, 0.58, -1.2, frame=RED)
            if level == 2:
                _cheese_wheel(m, 1.2, 0.8, 0.9)
                flag(m, 0, 2.1, 0, RED)
    if level == 2:
        with m.at(3.15, 0, 0.3):
            round_house(m, 0.9, 2.7, CREAM)
            cone_roof(m, 2.65, 1.2, 1.3, [RED] * 3)
            window(m, 0, 1.8, -0.9)
            doorway(m, 0, -0.92, 0.6, 0.95, GOLD)


def _chalet(m):
    cottage(m, 3.1, 2.6, 0.6, 2.8, PLANK, BLUE)
    doorway(m, 0, -1.3, 1.0, 1.35, WHITE, PURPLE)
    with m.at(0, 2.05, -1.4, scale=0.85):
        emblems.moon(m)


def chinchilla_house(m, level):
    _chalet(m)
    if level == 0:
        fir(m, 2.6, 0.4, 0.6)
    for x in (2.9, -2.9)[:level]:
        with m.at(x, 0, -0.3, scale=0.62):
            cottage(m, 3.1, 2.6, 0.9, 2.5, CREAM, PURPLE)
            window(m, 0, 1.2, -1.3, 0.55)
    if level == 2:
        for x, height in ((-2.2, 3.9), (2.3, 3.3)):
            peak = np.array([(1.15, 0), (0.85, 0.4), (0.5, 0.72), (0.2, 0.95), (0, 1)]) * (1, height)
            m.lathe((x, 0, 1.2), peak[:3], SLATE, 10)
            m.lathe((x, 0, 1.2), peak[2:], WHITE, 10)


def pony_house(m, level):
    cottage(m, 3.4, 2.9, 1.8, 1.55, RED, SLATE, gambrel=True)
    m.box((0, 0.82, -1.48), (1.9, 1.6, 0.1), RED * 0.7)
    for a, b in ((-0.95, 0), (0, -0.95), (0, 0.95), (0.95, 0), (-0.95, -0.95), (0, 0), (0.95, 0.95)):
        m.tube([(a, 0.05, -1.55), (b, 1.62, -1.55)], 0.06, WHITE, 4)
    m.box((0, 1.66, -1.53), (2.2, 0.15, 0.16), WHITE)
    with m.at(0, 2.4, -1.55):
        emblems.horseshoe(m)
    hay_bale(m, -2.3, -1.3, yaw=15)
    if level >= 1:
        wing(m, 3.0, 0.2, 2.5, 2.2, 1.6, CREAM, SLATE)
        for x in (2.45, 3.55):
            doorway(m, x, -0.9, 0.75, 1.25, RED)
            m.box((x, 0.35, -1.0), (0.8, 0.65, 0.1), RED)
    if level == 2:
        with m.at(-3.0, 0, 0.5):
            m.banded((0, 0, 0), [(0.95, y) for y in (0, 0.9, 1.1, 2.0, 2.2, 3.1)], [CREAM, RED])
            m.ball((0, 3.05, 0), (1.05, 0.85, 1.05), TEAL, 16, 0)
            window(m, 0, 2.6, -0.95, 0.24)
        hay_bale(m, -3.35, -1.3, yaw=-10)
        hay_bale(m, -2.8, -1.25, 0.52)


def _lifebuoy(m, radius):
    for quarter in range(4):
        m.tube(upright(arc(radius, 90 * quarter + 45, 90 * quarter + 135, 4)), radius * 0.34, (CORAL, WHITE)[quarter % 2])


def duck_house(m, level):
    m.box((0, 0.2, -0.2), (3.7, 0.3, 3.5), PLANK, 0.08)
    for x in (-1.75, 1.75):
        post(m, x, -1.85, 0.85, WOOD, 0.14)
    with m.at(y=0.35):
        cottage(m, 2.7, 2.4, 1.55, 1.1, WHITE, TEAL, YELLOW)
        doorway(m, 0, -1.2, 1.05, 1.3, YELLOW)
        with m.at(0, 1.82, -1.3):
            _lifebuoy(m, 0.26)
        with m.at(0, 3.25, -0.5, scale=1.2):
            emblems.duckling(m)
    reeds(m, -2.2, -1.4)
    if level >= 1:
        wing(m, -2.75, 0.3, 2.3, 2.0, 1.45, SKY, TEAL, YELLOW)
        window(m, -2.4, 0.8, -0.7)
        window(m, -3.3, 0.8, -0.7)
    if level == 2:
        with m.at(3.0, 0, 0.2):
            m.banded((0, 0, 0), [(1.0 - 0.08 * i, 0.58 * i) for i in range(6)], [CORAL, WHITE])
            m.drum((0, 2.85, 0), 0.88, 0.14, WHITE, 16)
            m.drum((0, 2.95, 0), 0.46, 0.75, YELLOW)
            cone_roof(m, 3.68, 0.62, 0.5, [TEAL] * 2)
            doorway(m, 0, -1.0, 0.6, 0.95, WHITE, TEAL)


def _woven_hut(m, colours):
    round_house(m, 1.55, 1.85, CREAM)
    m.lathe((0, 0.75, 0), [(1.57, 0), (1.57, 0.22)], colours[1], 16)
    cone_roof(m, 1.85, 1.85, 1.5, colours)
    doorway(m, 0, -1.58, 1.05, 1.4, colours[0])
    for i, (x, z) in enumerate(arc(1.92, 190, 350, 8)):
        m.ball((x, 1.62, z), 0.12, FESTIVE[i % 5], 6)


def alpaca_house(m, level):
    _woven_hut(m, [PINK, TEAL, YELLOW, CORAL, WHITE])
    for x, size, colours in ((3.05, 0.64, [TEAL, ORANGE, WHITE]), (-3.1, 0.72, [PURPLE, YELLOW, PINK, WHITE]))[:level]:
        with m.at(x, 0, 0, scale=size):
            _woven_hut(m, colours)
    with m.at(1.9, 0.3, -1.55, scale=0.8):
        emblems.yarn(m, TEAL)


# `fair` gives the colours of the arch that the last level raises, from the outside in.
Style = namedtuple("Style", "house emblem accent floor fair")
SPECIES = {
    "hamster": Style(hamster_house, emblems.acorn, ORANGE, "shavings", (ORANGE, YELLOW, GOLD)),
    "rat": Style(rat_house, emblems.cheese, RED, "boards", (RED, GOLD, YELLOW)),
    "chinchilla": Style(chinchilla_house, emblems.moon, BLUE, "sand", (BLUE, LILAC, WHITE)),
    "cat": Style(cat_house, emblems.fish, PURPLE, "rug", (PURPLE, PINK, LILAC)),
    "dog": Style(dog_house, lambda m: emblems.bone(m, CORAL), CORAL, "lawn", (RED, CORAL, CREAM)),
    "pony": Style(pony_house, emblems.horseshoe, RED, "straw", (RED, WHITE, STRAW)),
    "duck": Style(duck_house, emblems.duckling, TEAL, "pond", (TEAL, SKY, WHITE)),
    "alpaca": Style(alpaca_house, emblems.yarn, PINK, "meadow", (PINK, TEAL, YELLOW)),
}


def yard(m, paint, kerb):
    m.floor(*YARD, 1.0, paint, cell=0.6)
    m.tube(lying(rounded_rectangle(*YARD, 1.0), -0.03), 0.1, kerb, 4, closed=True)


def _fair(m, style, half_width):
    """What the last level adds: an arch in the house's colours behind it, crowned with its animal's badge, and bunting."""
    # Low enough that coins on the lawn behind the house show over the arch's shoulders; the badge still tops the tower.
    for i, colour in enumerate(style.fair):
        radii = (half_width - 1.2 + 0.3 * i, 2.9 + 0.3 * i)
        m.tube(upright(arc(radii, 0, 180, 13 if m.far else 19), 1.7), 0.19, colour, 4 if m.far else 5)
    badge(m, 0, 4.25, 1.55, 1.25, style.emblem, WHITE, CREAM, 8)
    for side in (-1, 1):
        x = side * half_width
        post(m, x, 1.6, 2.5, WHITE, 0.06)
        flag(m, x, 2.4, 1.6, style.accent)
        post(m, x, -0.9, 2.5, WHITE, 0.06)
        bunting(m, (x, 2.35, -0.9), (x, 2.35, 1.6), colours=[style.fair[0], WHITE, style.fair[1]])
        with m.at(x, 2.75, -0.9, pitch=20, scale=0.5):
            style.emblem(m)


def building(m, style, level):
    with m.at(scale=GROWTH[level]):
        style.house(m, min(level, FAIR - 1))
    bush(m, -4.75, -1.5, 0.4 + 0.07 * level, BLOOMS[level * 2 % 5])
    flowers(m, 4.6, -1.7, WHITE)
    if level == 0:
        flowers(m, -3.2, 0.6, YELLOW)
        bush(m, 3.8, 0.8, 0.6)
    if level in (1, 2):
        lantern(m, 4.9, -0.7)
    if level == FAIR:
        _fair(m, style, 5.05)


def tended_yard(m):
    yard(m, lambda p: mix(mix(LIME, GRASS, 0.4), PATH, 3.2 - np.hypot(p[:, 0] / 1.35, (p[:, 2] + 1.0) / 0.9)), SAND)


def bare_yard(m):
    yard(m, lambda p: mix(GRASS, mix(WOOD, SAND, 0.65), 4.4 - np.hypot(p[:, 0] / 1.05, p[:, 2] / 0.56)), GRASS)


def site_sign(m, style):
    post(m, 0, -0.55, 1.5, WOOD, 0.12)
    badge(m, 0, 1.65, -0.7, 1.35, style.emblem, style.accent, pitch=22)
    with m.at(0.8, 1.05, -1.2, pitch=22, roll=10, scale=0.95):
        emblems.padlock(m)


def building_site(m, style):
    stakes = [(-3.3, -1.5), (-3.3, 1.7), (0, 1.7), (3.3, 1.7), (3.3, -1.5)]
    for x, z in stakes:
        post(m, x, z, 0.85, PLANK)
    for a, b in zip(stakes, stakes[1:]):
        bunting(m, (a[0], 0.72, a[1]), (b[0], 0.72, b[1]), 0.12, [style.accent, WHITE])
    site_sign(m, style)
    for y, yaw in ((0.08, 8), (0.23, 20), (0.38, -4)):
        with m.at(-2.0, y, 0.2, yaw=yaw):
            m.box((0, 0, 0), (1.7, 0.14, 0.5), mix(PLANK, WOOD, y * 2))
    for x, y in ((1.9, 0.14), (2.5, 0.14), (2.2, 0.42)):
        m.box((x, y, 0.3), (0.55, 0.27, 0.4), CORAL)
    flowers(m, -4.4, -1.0, WHITE)
    bush(m, 4.3, 0.5, 0.55)


def _island(m, width, depth):
    m.floor(width, depth, depth * 0.43, LIME, cell=0.12)
    m.tube(lying(rounded_rectangle(width, depth, depth * 0.43, 12), -0.13), 0.16, GRASS, 4, closed=True)


def showpiece(m, style, level):
    """The house alone on a patch of lawn, for its picture."""
    width, shift = ((5.6, 0), (8.2, 0.9 * (-1 if style.house in (rat_house, duck_house) else 1)), (9.4, 0), (10.4, 0))[level]
    with m.at(shift):
        _island(m, width, 4.4)
    style.house(m, min(level, FAIR - 1))
    if level == FAIR:
        _fair(m, style, 4.7)


def locked_showpiece(m, style):
    with m.at(z=-0.55):
        _island(m, 2.6, 1.8)
    site_sign(m, style)
    flowers(m, -0.65, -0.8, WHITE)
