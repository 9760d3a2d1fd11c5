"""Foods, treats and collectibles, each on a 100 by 100 grid."""

from characters import HEADS
from drawing import *
from icons import COIN, gift

FOOD_COLOURS = {"hamster": YELLOW, "rat": PINK, "chinchilla": LILAC, "cat": MINT,
                "dog": RED, "pony": GREEN, "duck": BLUE, "alpaca": ORANGE}


def food_bag(colour, head):
    return group(candy(colour, path("M20 18H80Q90 54 88 86Q88 94 78 94H22Q12 94 12 86Q10 54 20 18Z"), depth=6),
                 candy(lighter(colour, 0.35), box(16, 7, 68, 14, 5), depth=2), stitches(darker(colour), 1.6, path("M23 14H78")),
                 flat(CREAM, circle(50, 57, 31)), centred(50, 56, 0.6, head))


def leaf(x, y, scale, angle):
    return at(x, y, scale, candy(GREEN, path("M0 0C-14-10-10-26 0-34C10-26 14-10 0 0Z"), depth=3), line(LEAF, 2, "M0-4V-22"), angle=angle)


def seed(x, y, angle):
    return at(x, y, 1, candy("#8d7b80", path("M0-34C22-8 20 24 0 24C-20 24-22-8 0-34Z")), line(CREAM, 2.6, "M0-22V18M-5-14Q-11 4-8 14M5-14Q11 4 8 14"), angle=angle)


def treats():
    berry = ((36, 42), (50, 46), (64, 42), (29, 54), (43, 59), (57, 59), (71, 54), (39, 72), (61, 72), (50, 80))
    return {
        "hamster": seed(29, 56, -22) + seed(68, 58, 18),
        "rat": group(candy("#ffe58a", path("M9 48L62 17Q86 26 91 48Z")), candy(YELLOW, box(9, 46, 82, 37, 5)),
                     flat("#e9a52a", circle(27, 62, 7), circle(52, 71, 5.5), circle(73, 60, 8), oval(60, 34, 8, 4))),
        "chinchilla": group(leaf(50, 34, 0.9, -50), leaf(50, 34, 0.9, 45), candy(RED, path("M50 28C96 18 92 70 50 93C8 70 4 18 50 28Z"), depth=6),
                            flat("#fff0b0", *(oval(x, y, 1.8, 2.8) for x, y in berry))),
        "cat": turned(-18, candy(BLUE, path("M66 50L91 28Q97 50 91 72Z"), oval(44, 28, 14, 9, 20)), candy("#8fd6fa", path("M5 50C18 18 62 20 76 50C62 80 18 82 5 50Z"), depth=6),
                      eyes(24, 46, 0, 4), line(BLUE, 3, "M36 37Q44 50 36 63M50 41q5 4 0 8M50 53q5 4 0 8M60 46q5 4 0 8")),
        "dog": turned(-35, candy("#fbe3b8", box(18, 39, 64, 22), pair(circle(16, 39, 13), circle(16, 61, 13)), depth=5), flat(WOOD, circle(38, 50, 2.2), circle(50, 50, 2.2), circle(62, 50, 2.2))),
        "pony": group(tube(COCOA, 4, path("M50 32Q50 18 43 10")), leaf(51, 24, 0.85, 62), candy(RED, path("M50 30C92 8 104 66 68 90Q60 94 50 89Q40 94 32 90C-4 66 8 8 50 30Z"), depth=7), shine("M22 52Q22 38 33 36", 5)),
        "duck": turned(-28, candy(LEAF, path("M2 44Q50 18 98 44C84 88 16 88 2 44Z")), flat("#35854a", oval(50, 50, 39, 13)), *(candy("#aae86a", circle(23 + i * 18, 49, 10), edge=1.3, depth=3) for i in range(4))),
        "alpaca": turned(38, leaf(50, 28, 0.85, -35), leaf(50, 28, 0.85, 35), leaf(50, 28, 1, 0), candy(ORANGE, path("M50 24C82 24 66 66 55 99Q50 106 45 99C34 66 18 24 50 24Z")), line("#d9702a", 2.5, "M34 44H47M54 58H64M42 74H50")),
    }


def collectibles():
    return {
        "gift": gift(MINT, PINK),
        "purse": group(candy(WOOD, path("M38 30L28 10Q50 16 72 10L62 30C100 52 100 92 50 92C0 92 0 52 38 30Z"), depth=6), candy(RED, box(33, 26, 34, 8, 4), depth=2), centred(50, 63, 0.48, COIN)),
        "clover": group(tube(LEAF, 5, path("M50 48Q52 80 66 92")), *(at(50, 47, 1, candy(GREEN, heart(0, -20, 20)), angle=45 + i * 90) for i in range(4))),
        "flower": group(*(turned(i * 60, candy(PINK, oval(50, 25, 15, 19))) for i in range(6)), candy(YELLOW, circle(50, 50, 15))),
        "hay": group(candy(STRAW, box(8, 26, 84, 54, 13), depth=6), line(WOOD, 2.2, "M15 40H25M40 38H58M16 62H24M42 52H54M44 68H60M76 46H86M76 64H84"), pair(candy(RED, box(28, 24, 6, 58, 3), edge=1.4, depth=1))),
    }


def pictures():
    for species, colour in FOOD_COLOURS.items():
        yield "food_" + species, badge(food_bag(colour, HEADS[species]), 128)
    for species, drawing in treats().items():
        yield "treat_" + species, badge(drawing, 128)
    for name, drawing in collectibles().items():
        yield name, badge(drawing, 128)
