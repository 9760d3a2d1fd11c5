"""Bowls, dirt, collectibles and markers."""
import numpy as np

import emblems
from palette import *
from shapes import arc, lying

FILL_PIVOT = (0, 0.07, 0)


def bowl(m, colour):
    profile = [(0.42, 0), (0.41, 0.05), (0.37, 0.19), (0.335, 0.22), (0.3, 0.19), (0.26, 0.06)]
    m.lathe((0, 0, 0), profile, colour, 16)
    m.patch(lying(arc(0.28, steps=m.sides(16)), 0.07), mix(colour, WHITE, 0.55), (0, 1, 0))
    with m.at(0, 0.11, -0.395, pitch=16, scale=0.17):
        emblems.heart(m, WHITE)


def food(m):
    m.ball((0, 0.15, 0), (0.29, 0.12, 0.29), BARK, 10, -40)
    pieces = [(x, 0.225, z) for x, z in arc(0.2, steps=8)] + [(x, 0.28, z) for x, z in arc(0.075, steps=3)]
    for i, centre in enumerate(pieces):
        m.ball(centre, (0.068, 0.055, 0.068), (WOOD, ORANGE, PLANK)[i % 3], 6, -20)


def water(m):
    m.lathe((0, 0.18, 0), [(0.3, 0), (0.22, 0), (0, 0)], lambda p: mix(WATER, SKY, np.hypot(p[:, 0], p[:, 2]) * 9 - 1.8), 16)
    m.patch(lying(arc((0.08, 0.035), steps=8, centre=(-0.09, 0.1)), 0.186), WHITE, (0, 1, 0))


def dirt(m):
    mud = rising(BARK * 0.6, BARK, 0, 0.8)
    splash = arc((0.6, 0.42), steps=m.sides(36)) * (1 + 0.1 * np.sin(np.linspace(0, 10 * np.pi, m.sides(36), False)))[:, None]
    m.patch(lying(splash, 0.022), SOIL, (0, 1, 0))
    for radius, y in ((0.25, 0.08), (0.185, 0.19), (0.11, 0.29)):
        m.ball((0, y, 0), (radius, 0.11, radius), mud, 10, -50)
    m.lathe((0.02, 0.36, 0), [(0.07, 0), (0, 0.13)], BARK, 6)
    for x, z, radius in ((-0.45, -0.1, 0.13), (0.42, 0.12, 0.15), (0.34, -0.26, 0.08)):
        m.ball((x, 0.03, z), (radius, radius * 0.8, radius), mud, 7, 0)


def coin(m):
    for yaw in (0, 180):
        with m.at(y=0.55, yaw=yaw), m.at(pitch=-90):
            m.lathe((0, 0, 0), [(0.45, 0), (0.44, 0.06), (0.38, 0.09), (0.34, 0.05)], GOLD, 20)
            m.lathe((0, 0.05, 0), [(0.35, 0), (0, 0)], YELLOW, 20)
            with m.at(y=0.055, pitch=90, scale=0.58):
                emblems.paw(m, ORANGE)


def gift(m):
    m.box((0, 0.28, 0), (0.66, 0.56, 0.66), PINK)
    m.box((0, 0.58, 0), (0.76, 0.17, 0.76), mix(PINK, WHITE, 0.2))
    for yaw in (0, 90):
        with m.at(yaw=yaw):
            m.box((0, 0.34, 0), (0.15, 0.68, 0.78), YELLOW, 0.03)
    for side in (-1, 1):
        with m.at(side * 0.17, 0.8, 0, roll=side * 28, scale=(1.3, 0.8, 1.8)):
            m.hoop((0, 0, 0), 0.11, 0.045, YELLOW, 10)
    m.ball((0, 0.73, 0), 0.09, GOLD)


def food_bag(m):
    with m.at(scale=(1, 1, 0.8)):
        m.lathe((0, 0, 0), [(0.28, 0), (0.41, 0.12), (0.42, 0.42), (0.3, 0.66), (0.16, 0.76), (0.28, 0.94), (0, 0.86)], PLANK, 14)
        m.hoop((0, 0.76, 0), 0.17, 0.045, RED, 10, True)
    emblems.badge(m, 0, 0.38, -0.34, 0.33, emblems.paw, RED, pitch=10)


def biscuit(m):
    with m.at(y=0.1, pitch=90, scale=(0.36, 0.36, 0.7)):
        emblems.heart(m, WOOD)
        with m.at(z=-0.05, scale=0.74):
            emblems.heart(m, PINK)


def treat_pickup(m):
    with m.at(y=0.5, pitch=20, scale=(1, 1, 1.5)):
        emblems.heart(m, WOOD)
        with m.at(z=-0.05, scale=0.76):
            emblems.heart(m, PINK)
        for i, (x, y) in enumerate(((-0.17, 0.13), (0.18, 0.15), (0, -0.1), (0.03, 0.05))):
            m.ball((x, y, -0.11), 0.035, (WHITE, YELLOW)[i % 2], 5)


def highlight_ring(m):
    m.hoop((0, 0.06, 0), 0.56, 0.05, YELLOW, 28, True, 6)
    for x, z in arc(0.72, steps=10):
        m.ball((x, 0.06, z), 0.045, WHITE, 6)


COLLECTIBLES = {"coin": coin, "gift": gift, "food_bag": food_bag, "treat": treat_pickup}
