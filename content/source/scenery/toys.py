"""Two toys for each species. A toy draws its fixed part on `m` and its moving part on `mover`, and returns the pivot."""
import numpy as np

import emblems
from buildings import wheel
from garden import post
from palette import *
from shapes import arc, lying, smoothed, upright


def _mat(m, colour, radius=0.55):
    m.drum((0, 0, 0), radius, 0.05, colour, 18, 0.04)


def _striped_ball(m, radius, colours):
    with m.at(0, radius + 0.05, 0, pitch=-20, roll=30):
        outline = arc(radius, -90, 90, 11)
        for i in range(5):
            m.lathe((0, 0, 0), outline[2 * i:2 * i + 3], colours[i % len(colours)], 14)
    return 0, radius + 0.05, 0


def _arch(m, half, height, colour):
    m.tube(upright([(half, 0), *arc((half, half * 0.6), 0, 180, 7, (0, height - half * 0.6)), (-half, 0)]), 0.055, colour, 7)
    for x in (-half, half):
        m.drum((x, 0, 0), 0.16, 0.09, colour, 9)


def _rope(m, x, low, high):
    m.tube([(x, low, 0), (x, high, 0)], 0.018, CREAM, 4)


def running_wheel(m, mover):
    _mat(m, MINT)
    for x in (-0.35, 0.35):
        m.tube([(x, 0, 0.33), (0, 0.68, 0.27)], 0.05, YELLOW)
    with mover.at(y=0.68):
        wheel(mover, 0.55, 0.42, PINK, WHITE)
    return 0, 0.68, 0


def seesaw(m, mover):
    m.slab((0, 0, 0), [(-0.25, 0), (0.25, 0), (0.06, 0.3), (-0.06, 0.3)], 0.42, CORAL)
    mover.box((0, 0.33, 0), (1.35, 0.08, 0.4), TEAL)
    for x in (-0.42, 0.42):
        mover.tube([(x, 0.35 + y, z) for z, y in arc(0.15, 0, 180, 6)], 0.035, YELLOW)
    return 0, 0.3, 0


def swing(m, mover):
    _arch(m, 0.55, 1.2, TEAL)
    mover.box((0, 0.3, 0), (0.7, 0.08, 0.32), CORAL)
    for x in (-0.27, 0.27):
        _rope(mover, x, 0.3, 1.15)
    return 0, 1.15, 0


def cheese_spinner(m, mover):
    _mat(m, CORAL, 0.42)
    m.tube([(0.09 * np.cos(t), 0.05 + t * 0.018, 0.09 * np.sin(t)) for t in np.linspace(0, 19, 24)], 0.024, SLATE, 4)
    with mover.at(y=0.62, scale=(0.85, 0.85, 1.7)):
        emblems.cheese(mover)
    return 0, 0.05, 0


def dust_bath(m, mover):
    _mat(m, SKY, 0.58)
    mover.lathe((0, 0.05, 0), [(0, 0), (0.3, 0), (0.48, 0.14), (0.54, 0.33), (0.5, 0.38), (0.45, 0.33), (0.42, 0.24)], PURPLE, 16)
    mover.ball((0, 0.28, 0), (0.43, 0.12, 0.43), SAND, 14, 0)
    with mover.at(0, 0.24, -0.52, pitch=-12, scale=0.26):
        emblems.star(mover, YELLOW)
    return 0, 0.05, 0


def saucer(m, mover):
    m.lathe((0, 0, 0), [(0.34, 0), (0.3, 0.07), (0.1, 0.12), (0.08, 0.26)], PURPLE)
    mover.banded((0, 0.22, 0), [(0, 0), (0.6, 0.1), (0.6, 0.15), (0.44, 0.11), (0.26, 0.08), (0, 0.06)], [TEAL, TEAL, TEAL, MINT, YELLOW], 18)
    for x, z in arc(0.51, steps=5):
        mover.ball((x, 0.35, z), 0.055, PINK, 6, 0)
    return 0, 0.22, 0


def yarn_ball(m, mover):
    _mat(m, MINT)
    m.tube(lying(smoothed([(0.1, -0.1), (0.5, -0.2), (0.1, -0.5), (-0.2, -0.3), (-0.45, -0.4)]), 0.07), 0.026, PINK, 4)
    with mover.at(y=0.37, scale=0.8):
        emblems.yarn(mover)
    return 0, 0.37, 0


def scratching_post(m, mover):
    _mat(m, PURPLE, 0.45)
    m.banded((0.15, 0, 0), [(0.13, y) for y in np.linspace(0, 1.05, 8)], [STRAW, SAND], 9)
    m.drum((0.05, 1.05, 0), 0.45, 0.11, PINK, 16)
    _rope(mover, -0.3, 0.6, 1.05)
    with mover.at(-0.3, 0.48, 0, roll=-70, scale=(0.45, 0.45, 0.8)):
        emblems.fish(mover, ORANGE)
    return -0.3, 1.05, 0


def play_ball(m, mover):
    _mat(m, SAND, 0.48)
    return _striped_ball(mover, 0.32, [CORAL, WHITE, BLUE, WHITE, CORAL])


# It stands beside the water bowl, so it is neither blue nor hollow: a purple bone held up off a yellow mat.
def squeaky_bone(m, mover):
    _mat(m, YELLOW, 0.48)
    with mover.at(y=0.36, pitch=10, roll=20):
        emblems.bone(mover, PURPLE)
    return 0, 0.36, 0


def hurdle(m, mover):
    for x in (-0.62, 0.62):
        m.box((x, 0.45, 0), (0.13, 0.9, 0.13), WHITE)
        m.box((x, 0.05, 0), (0.16, 0.1, 0.55), BLUE)
        m.ball((x, 0.96, 0), 0.11, BLUE)
    for y in (0.32, 0.66):
        with mover.at(0.6, y, -0.1, roll=90):
            mover.banded((0, 0, 0), [(0.06, h) for h in np.linspace(0, 1.2, 6)], [RED, WHITE], 8)
    return 0, 0.49, -0.1


def carrot_swing(m, mover):
    _arch(m, 0.5, 1.55, WOOD)
    _rope(mover, 0, 1.05, 1.52)
    mover.lathe((0, 0.42, 0), [(0, 0), (0.05, 0.04), (0.15, 0.48), (0.12, 0.58), (0, 0.61)], ORANGE, 9)
    for roll in (-35, 0, 35):
        with mover.at(y=1.0, roll=roll):
            mover.ball((0, 0.14, 0), (0.05, 0.16, 0.04), LEAF, 6)
    return 0, 1.52, 0


def _tub(m, colour):
    m.lathe((0, 0, 0), [(0.5, 0), (0.57, 0.2), (0.53, 0.26), (0.48, 0.2), (0.48, 0.16)], colour, 16)
    m.patch(lying(arc(0.49, steps=16), 0.18), WATER, (0, 1, 0))


def sailing_boat(m, mover):
    _tub(m, WHITE)
    mover.ball((0, 0.26, 0), (0.36, 0.14, 0.19), RED, 10)
    mover.tube([(0, 0.3, 0), (0, 0.95, 0)], 0.02, WOOD)
    mover.slab((0, 0, 0), [(0.03, 0.44), (0.36, 0.44), (0.03, 0.94)], 0.04, YELLOW, 0.01)
    mover.slab((0, 0, 0), [(-0.28, 0.44), (-0.03, 0.44), (-0.03, 0.84)], 0.04, WHITE, 0.01)
    return 0, 0.2, 0


def water_wheel(m, mover):
    _tub(m, CORAL)
    m.tube([(0, 0.1, 0.16), (0, 0.62, 0.16)], 0.05, WOOD)
    mover.ball((0, 0.62, 0), 0.12, WHITE)
    for i in range(5):
        with mover.at(y=0.62, roll=72 * i):
            mover.ball((0, 0.26, 0), (0.12, 0.2, 0.07), FESTIVE[i])
    return 0, 0.62, 0


def rolling_brush(m, mover):
    _mat(m, TEAL, 0.42)
    post(m, 0, 0, 1.4, WOOD, 0.06)
    m.ball((0, 1.42, 0), 0.11, TEAL)
    for i, colour in enumerate((PINK, YELLOW, CORAL, WHITE)):
        for x, z in arc(0.17, i * 36, i * 36 + 360, 5):
            mover.ball((x, 0.48 + 0.22 * i, z), 0.15, colour, 6)
    return 0, 0.8, 0


def bell(m, mover):
    _arch(m, 0.52, 1.5, PINK)
    for i, (x, y) in enumerate(arc((0.52, 0.31), 0, 180, 5, (0, 1.2))):
        m.ball((x, y, 0), 0.1, FESTIVE[i], 7)
    _rope(mover, 0, 1.1, 1.48)
    mover.lathe((0, 0.75, 0), [(0, 0.04), (0.27, 0), (0.27, 0.05), (0.18, 0.16), (0.15, 0.34), (0, 0.44)], GOLD)
    mover.ball((0, 0.71, 0), 0.07, BARK)
    return 0, 1.48, 0


TOYS = {
    "hamster_wheel": running_wheel, "hamster_seesaw": seesaw, "rat_swing": swing, "rat_cheese": cheese_spinner,
    "chinchilla_bath": dust_bath, "chinchilla_saucer": saucer, "cat_yarn": yarn_ball, "cat_post": scratching_post,
    "dog_ball": play_ball, "dog_bone": squeaky_bone, "pony_hurdle": hurdle, "pony_carrot": carrot_swing,
    "duck_boat": sailing_boat, "duck_wheel": water_wheel, "alpaca_brush": rolling_brush, "alpaca_bell": bell,
}
