"""The one palette of the world, as linear RGB."""
import numpy as np


def rgb(code):
    srgb = np.array([int(code[i:i + 2], 16) for i in (0, 2, 4)]) / 255
    return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(a, b, amount):
    amount = np.clip(np.asarray(amount, float), 0, 1)[..., None]
    return a + (b - a) * amount


def rising(low, high, bottom, top):
    """A paint that fades from one colour to another with a shape's own height."""
    return lambda points: mix(low, high, (points[:, 1] - bottom) / (top - bottom))


WHITE, CREAM, SAND, PATH = rgb("fffdf7"), rgb("fff0d2"), rgb("f7dfa8"), rgb("f6dfb0")
STRAW, YELLOW, GOLD, ORANGE = rgb("f3cd6e"), rgb("ffd94f"), rgb("ffbc2e"), rgb("ff9a45")
CORAL, RED, PINK, BLUSH = rgb("ff7d68"), rgb("ea5750"), rgb("ff93b8"), rgb("ffd5dd")
LILAC, PURPLE, BLUE, SKY = rgb("d3bcf7"), rgb("a383e6"), rgb("5b9df0"), rgb("b5e3fb")
WATER, TEAL, MINT = rgb("62cdf2"), rgb("3cc2b8"), rgb("b5efd8")
LIME, GRASS, LEAF, PINE = rgb("b1e06a"), rgb("8fd15f"), rgb("5dba58"), rgb("359a66")
PLANK, WOOD, BARK, SOIL = rgb("ecbf87"), rgb("d29a5e"), rgb("a06b45"), rgb("b98a5c")
STONE, SLATE, DARK = rgb("d9d6dc"), rgb("9aa3bd"), rgb("5a3d42")
SHADOW = np.array([0.34, 0.42, 0.52])
FESTIVE = [CORAL, YELLOW, TEAL, PINK, BLUE]
BLOOMS = [PINK, WHITE, YELLOW, CORAL, LILAC]
