"""The logo and the full-screen pictures. These are 21:9, with all that matters inside the middle 4:3."""

import random

import characters
from drawing import *
from icons import MOON, SUN
from items import leaf

WIDTH, HEIGHT = 1680, 720
SCREEN = box(0, 0, WIDTH, HEIGHT)
FAR_HILLS = path("M0 400Q140 290 340 370T720 360T1120 370T1480 340T1680 380V720H0Z")
NEAR_HILLS = path("M0 440Q220 380 460 450Q840 380 1220 450Q1480 390 1680 430V720H0Z")
LAWN = path("M0 540Q400 478 840 490T1680 530V720H0Z")
CLOUD = box(-80, 0, 170, 40, 20) + circle(-34, 2, 30) + circle(12, -10, 42) + circle(54, 10, 24)


def full_screen(pixels_per_unit, body):
    """These are most of what the game decodes as it starts, and they are never shown small."""
    return Picture(WIDTH, HEIGHT, body, pixels_per_unit=pixels_per_unit, mipmaps=False)


def logo():
    letters = (("N", 76, RED), ("e", 165, ORANGE), ("s", 235, YELLOW), ("t", 292, GREEN), ("w", 372, MINT), ("e", 463, BLUE), ("l", 522, LILAC), ("l", 562, PINK))
    placed = [(at(x, 172 + ((x - 310) / 62) ** 2, 1, text(0, 0, 128, letter), angle=(x - 310) / 36), colour) for letter, x, colour in letters]
    nest = candy(WOOD, path("M-46 0H46C44 36-44 36-46 0Z"), box(-50, -6, 100, 13, 6.5)) + line(COCOA, 2, "M-36 11Q-10 20 14 12M0 21Q20 20 34 10M-40 0H-14M4 1H36")
    return Picture(640, 230, sticker(
        at(318, 64, 0.78, leaf(-44, 4, 1.1, -70), leaf(44, 4, 1.1, 70), centred(0, -28, 0.85, characters.guide(waving=False)), nest),
        flat("#7a4a3a", box(70, 125, 490, 40)), at(0, 4, 1, stroke("#7a4a3a", 22, *(shape for shape, _ in placed))), stroke("#7a4a3a", 22, *(shape for shape, _ in placed)),
        *(candy(colour, f'<g stroke="{colour}" stroke-width="9">{shape}</g>', edge=0, depth=5) for shape, colour in placed), rim=5))


def tree(x, y, scale, colour, fruit=None, bark=COCOA):
    fruits = candy(fruit, *(circle(dx, dy, 6) for dx, dy in ((-34, -112), (8, -146), (36, -104), (-2, -96), (-24, -144))), edge=0, depth=2) if fruit else ""
    return at(x, y, scale, flat(INK, oval(0, 0, 44, 7), opacity=0.1), candy(bark, path("M-13 0Q-6-40-10-80H10Q6-40 13 0Z"), edge=0),
              candy(colour, puff(0, -118, 42, 38, 9, 24), edge=0, depth=14), flat(lighter(colour, 0.25), puff(-14, -138, 16, 9, 6, 12)), fruits)


def house(tint=lambda colour: colour, panes=SKY):
    def paint(colour, *shapes):
        return candy(tint(colour), *shapes, edge=1.6)

    def window(x):
        return group(candy(panes, box(x - 19, -78, 38, 42, 12), edge=1.6), line(tint(WHITE), 3.5, f"M{x} -77v40M{x - 18} -57h36"),
                     flat(tint(LEAF), puff(x, -36, 17, 2, 8, 6)), flat(tint(PINK), *(circle(x + dx, -39, 4) for dx in (-14, 0, 14))), paint(WOOD, box(x - 24, -34, 48, 11, 4)))

    wing = paint("#ffe6bd", box(-180, -104, 110, 104, 6)) + paint(MINT, path("M-196-92Q-204-92-199-102L-172-146Q-168-152-160-152H-60V-92Z")) + window(-134)
    return group(pair(wing, axis=0), paint(WOOD, box(46, -216, 26, 60, 5)), paint(CREAM, path("M-88 0V-130L0-204L88-130V0Z")),
                 tube(tint(RED), 26, path("M-104-122L0-208L104-122"), edge=1.6), candy(panes, circle(0, -136, 25), edge=1.6), flat(tint(WHITE), paw(0, -136, 16)),
                 paint(ORANGE, path("M-32 0V-58A32 32 0 0 1 32-58V0Z")), flat(tint(CREAM), heart(0, -58, 11), circle(20, -32, 3.5)), paint(BISCUIT, box(-46, -4, 92, 11, 5)),
                 pair(candy(tint(LEAF), puff(-68, -10, 12, 6, 7, 10), edge=0, depth=6), axis=0))


def fence(start, end, y):
    return candy(WHITE, box(start, y - 30, end - start, 7, 3), box(start, y - 15, end - start, 7, 3), *(box(x, y - 44, 13, 46, 6.5) for x in range(start, end, 26)), edge=0, depth=3)


def flower(x, y, scale, colour):
    petals = (circle(*polar(0, -20, 6, i * 72), 4.6) for i in range(5))
    return at(x, y, scale, line("#3f9e52", 2, "M0 0V-16M0-2q5-7 9-7"), flat(colour, *petals), flat(ORANGE if colour == YELLOW else YELLOW, circle(0, -20, 3.6)))


def butterfly(x, y, colour):
    return at(x, y, 1, candy(colour, pair(oval(-9, -6, 8, 10, -30), oval(-7, 8, 6, 7, 30), axis=0), edge=1, depth=3), line(INK, 3, "M0-8V10"))


def meadow():
    chance = random.Random(4)
    for _ in range(150):
        x, y = chance.uniform(0, WIDTH), chance.uniform(545, 730)
        if abs(x - 840) > (y - 400) * 0.6:
            yield flower(x, y, (y - 400) / 280, chance.choice((WHITE, PINK, YELLOW, LILAC))) if chance.random() < 0.5 else line(LEAF, 2.5, f"M{x} {y}l-5-8m9 8v-12m4 12l5-8", 0.55)


def title():
    rainbow = (stroke(colour, 20, circle(840, 600, 470 - i * 20)) for i, colour in enumerate((PINK, ORANGE, YELLOW, GREEN, BLUE, LILAC)))
    trees = ((330, 440, 0.6, MINT), (1400, 440, 0.6, MINT), (615, 470, 0.85, LEAF, RED), (1095, 478, 0.85, "#ffb3cd", WHITE), (230, 520, 1.2, "#ffb3cd", WHITE),
             (1470, 520, 1.2, GREEN, ORANGE), (50, 600, 1.9, LEAF, RED), (1640, 600, 1.9, LEAF, YELLOW))
    return full_screen(1.5, group(
        fade(("#62c3fa", "#bfeaff", "#fff3d6", "#fff3d6"), SCREEN), flat(WHITE, *rainbow, opacity=0.42),
        fade(("#a5e3c4", "#d5f2c0", "#d5f2c0"), FAR_HILLS), fade(("#93d977", "#6fc566", "#6fc566"), NEAR_HILLS), *(tree(*each) for each in trees[:4]),
        fade(("#b7ea72", "#72c956"), LAWN), fence(290, 670, 514), fence(1020, 1420, 516), *(tree(*each) for each in trees[4:]),
        candy("#fbe4b4", path("M804 500C800 570 690 600 660 740H1020C990 620 880 580 876 500Z"), edge=0), flat("#eccb92", paw(838, 540, 9), paw(856, 572, 11), paw(816, 610, 13), paw(862, 650, 15), paw(806, 692, 17)),
        at(840, 502, 1, house()), *meadow(), flat(BISCUIT, oval(1250, 672, 150, 46)), fade((BLUE, "#a2e2ff"), oval(1250, 672, 138, 38))))


def title_cast():
    """What moves on the title screen. An animal stands on the middle of its picture's bottom edge."""
    def small(body, height):
        return Picture(196, round(height * 1.4), at(28, 14, 1.4, body))

    def tall(body):
        return Picture(216, 270, at(14, 18, 1.2, body))

    yield "dog", small(characters.dog(), 160)
    yield "cat", small(characters.cat(), 160)
    yield "duck", small(characters.duck(), 135)
    yield "hamster", small(characters.small_pet("hamster", characters.GINGER), 140)
    yield "chinchilla", small(characters.small_pet("chinchilla", characters.SILVER, characters.FROST), 140)
    yield "rat", small(line(PINK, 5, "M76 110C110 116 96 86 116 84") + characters.small_pet("rat", characters.MOUSE), 140)
    yield "alpaca", tall(flipped(characters.alpaca(), axis=78))
    yield "pony", tall(characters.pony())
    yield "sun", Picture(340, 340, glow("#fff8c8", circle(170, 170, 170)) + centred(170, 170, 1.4, SUN))
    yield "cloud", Picture(220, 130, at(104, 70, 1.2, flat("#dcf0ff", at(0, 5, 1, CLOUD)), flat(WHITE, CLOUD)))
    for name, colour in (("pink", PINK), ("yellow", YELLOW), ("lilac", LILAC)):
        yield f"butterfly_{name}", Picture(44, 44, butterfly(22, 22, colour))


def night():
    def moonlit(colour):
        return "#" + "".join(f"{round(int(colour[i:i + 2], 16) * gain + 30):02x}" for i, gain in ((1, 0.36), (3, 0.38), (5, 0.66)))

    chance = random.Random(7)
    spots = [(chance.uniform(0, WIDTH), chance.uniform(0, 520), chance.random()) for _ in range(170)]
    stars = (flat("#fff2b8", twinkle(x, y, size * 11)) if size > 0.8 else flat(WHITE, circle(x, y, 0.8 + size * 1.8), opacity=0.4 + size * 0.6) for x, y, size in spots)
    moon = candy("#ffe98f", MOON, edge=0) + line(COCOA, 2, "M22 52q6 6 12 0M38 73q6 4 11-1") + flat(PINK, oval(25, 65, 6, 4), opacity=0.6)
    return full_screen(1.5, group(
        fade(("#1e2260", NIGHT, "#6b58ab", "#c98fbd"), SCREEN), *stars, glow("#a9a0e8", circle(1180, 150, 200), opacities=(0.6, 0.3, 0.1, 0)), centred(1180, 150, 1.8, moon),
        *(at(x, y, scale, flat("#a79be0", CLOUD, opacity=0.25)) for x, y, scale in ((200, 200, 1.2), (500, 340, 0.8), (1290, 250, 0.9), (1520, 380, 1.1))),
        at(0, 200, 1, flat("#57539f", FAR_HILLS), flat("#414a8e", NEAR_HILLS)), *(tree(x, 685, scale, "#3f6699", bark="#3d3768") for x, scale in ((120, 1.2), (420, 0.8), (640, 0.6), (1050, 0.65), (1280, 0.9), (1560, 1.2))),
        at(0, 180, 1, flat("#2f3d78", LAWN)), glow(YELLOW, oval(840, 650, 220, 110), opacities=(0.4, 0.2, 0.06, 0)), at(840, 680, 0.68, house(moonlit, YELLOW))))


def shutter():
    prints = (at(column * 140 + row % 2 * 70, row * 120, 1, paw(0, 0, 26) if (row + column) % 2 else heart(0, 0, 18), angle=20 - column % 3 * 20) for row in range(7) for column in range(13))
    return full_screen(1, group(flat("#8fdccb", SCREEN), flat("#ade8da", *prints), flat(WHITE, puff(840, 360, 150, 150, 18, 32)), flat(CREAM, circle(840, 360, 154)),
                                        stitches(WOOD, 4, circle(840, 360, 142)), centred(840, 356, 2.2, characters.guide())))


def pictures():
    for draw in (logo, title, night, shutter):
        yield draw.__name__, draw()
    for name, picture in title_cast():
        yield f"title_{name}", picture
