"""Small signs about one metre across, centred on the origin and facing -Z."""
import numpy as np

from palette import *
from shapes import arc, upright


def paw(m, paint=CORAL):
    m.ball((0, -0.14, 0), (0.26, 0.21, 0.07), paint, 10)
    for x, y in ((-0.33, 0.1), (-0.13, 0.28), (0.13, 0.28), (0.33, 0.1)):
        m.ball((x, y, 0), (0.1, 0.125, 0.06), paint, 7)


def heart(m, paint=PINK):
    lobe = arc(0.25, -35, 150, 7, (0.22, 0.14))
    m.slab((0, 0, 0), [(0, -0.42), *lobe, *(lobe * (-1, 1))[-2::-1]], 0.14, paint)


def star(m, paint=GOLD):
    m.slab((0, 0, 0), arc(0.52, 90, 450, 10) * np.tile((1, 0.55), 5)[:, None], 0.16, paint, 0.06)


def bone(m, paint=WHITE):
    m.tube([(-0.36, 0, 0), (0.36, 0, 0)], 0.11, paint, 7)
    for x in (-0.38, 0.38):
        for y in (-0.1, 0.1):
            m.ball((x, y, 0), 0.145, paint, 7)


def fish(m, paint=TEAL):
    m.ball((-0.1, 0, 0), (0.38, 0.24, 0.1), paint, 10)
    m.slab((0.2, 0, 0), [(0, 0), (0.32, -0.24), (0.26, 0), (0.32, 0.24)], 0.08, paint, 0.02)
    m.ball((-0.28, 0.05, -0.08), 0.045, DARK, 5)


def horseshoe(m, paint=GOLD):
    m.tube(upright(arc((0.32, 0.38), 125, 415, 10)), [0.05] + [0.1] * 8 + [0.05], paint, 6)


def acorn(m):
    m.lathe((0, -0.42, 0), [(0, 0), (0.2, 0.12), (0.29, 0.35), (0.27, 0.55)], ORANGE, 9)
    m.lathe((0, 0.05, 0), [(0.28, 0), (0.35, 0.08), (0.24, 0.25), (0.05, 0.3), (0, 0.46)], BARK, 9)


def cheese(m):
    m.slab((0, 0, 0), [(-0.45, -0.28), (0.42, -0.28), (0.42, 0.3), (0.25, 0.34), (-0.45, -0.08)], 0.22, GOLD, 0.03)
    for x, y, radius in ((0.2, 0.08, 0.1), (-0.12, -0.12, 0.08), (0.24, -0.16, 0.05)):
        m.patch(upright(arc(radius, steps=8, centre=(x, y)), -0.12), ORANGE * 0.8)


def moon(m):
    m.tube(upright(arc(0.32, 60, 330, 9)), 0.01 + 0.15 * np.sin(np.linspace(0, np.pi, 9)), GOLD, 6)


def duckling(m):
    m.ball((0.04, -0.15, 0), (0.36, 0.25, 0.26), YELLOW, 10)
    m.ball((0.36, -0.02, 0), (0.12, 0.13, 0.1), YELLOW, 6)
    m.ball((-0.15, 0.19, 0), 0.2, YELLOW, 10)
    m.ball((-0.37, 0.15, 0), (0.13, 0.05, 0.1), ORANGE, 6)
    m.ball((-0.22, 0.24, -0.17), 0.035, DARK, 5)


def yarn(m, paint=PINK):
    m.ball((0, 0, 0), 0.37, paint * 0.8, 10)
    for offset, roll in ((-0.15, 30), (0, 30), (0.15, 30), (-0.07, -50), (0.07, -50)):
        with m.at(roll=roll):
            m.hoop((0, offset, 0), np.sqrt(0.14 - offset ** 2) + (roll < 0) * 0.02, 0.04, paint, 11, True, 3)


def padlock(m):
    m.tube(upright([(0.19, 0), *arc(0.19, 0, 180, 6, (0, 0.2)), (-0.19, 0)]), 0.06, SLATE, 5)
    m.box((0, -0.16, 0), (0.62, 0.48, 0.2), GOLD, 0.08)
    m.patch(upright(arc((0.06, 0.1), steps=8, centre=(0, -0.16)), -0.11), DARK)


def badge(m, x, y, z, size, emblem, rim=WHITE, face=CREAM, pitch=0):
    with m.at(x, y, z, pitch=pitch, scale=size):
        m.slab((0, 0, 0), arc(0.74, steps=m.sides(18)), 0.12, rim)
        m.patch(upright(arc(0.62, steps=m.sides(18)), -0.07), face)
        with m.at(z=-0.12, scale=(1, 1, 0.6)):
            emblem(m)
