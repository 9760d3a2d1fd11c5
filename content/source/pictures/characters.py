"""The pets as they appear on labels and the title, and the bluebird who guides new players."""

from drawing import *

GINGER, FAWN, WOOL, MOUSE, CHESTNUT = "#ffb262", "#ebbb7f", "#fff3df", "#d5c8c6", "#d28f5c"
# The chinchilla's silver coat, as on its model.
SILVER, SILVER_EAR, FROST = "#9ea9bd", "#8490a8", "#f8f8ff"


def fur(colour, *shapes):
    return candy(colour, *shapes, edge=1.5, depth=5)


def snout(y, colour=PINK, size=3.6):
    mouth = f"M50 {y}v{size + 1}M42 {y + size + 2}q4 5 8-1q4 6 8 1"
    return line(INK, 1.7, mouth) + flat(colour, oval(50, y, size, size * 0.72))


def gaze(y, spread=16):
    return eyes(50, y, spread, 5) + cheeks(50, y + 11, spread + 9, 6)


def whiskers(y):
    return pair(line(INK, 1.1, f"M20 {y}l-14-3M20 {y + 4}l-13 3", opacity=0.6))


def round_ears(colour, x, y, rx, ry):
    return pair(fur(colour, oval(x, y, rx, ry, -22)), flat(BLUSH, oval(x, y + 1, rx * 0.62, ry * 0.66, -22)))


HEADS = {
    "hamster": group(round_ears(GINGER, 25, 25, 11, 12), fur(GINGER, oval(50, 52, 34, 31), oval(50, 64, 40, 24)),
                     flat(WOOL, path("M50 40C56 60 70 56 86 64C84 92 16 92 14 64C30 56 44 60 50 40Z")), gaze(51), snout(60)),
    "rat": group(round_ears(MOUSE, 19, 28, 17, 18), fur(MOUSE, path("M50 26C92 26 90 66 58 86Q50 91 42 86C10 66 8 26 50 26Z")), gaze(54, 14), snout(70), whiskers(68)),
    "chinchilla": group(round_ears(SILVER_EAR, 17, 31, 19, 18), fur(SILVER, oval(50, 60, 38, 31)), flat(FROST, oval(50, 74, 20, 13)), gaze(56), snout(66), whiskers(66)),
    "cat": group(pair(fur(GINGER, path("M15 48Q10 22 18 11Q34 13 46 28Z")), flat(BLUSH, path("M21 36Q18 26 21 19Q30 22 35 28Z"))), fur(GINGER, oval(50, 56, 39, 32)),
                 line("#e08138", 3.5, "M50 27v10M40 28l1 7M60 28l-1 7"), flat(WOOL, oval(50, 71, 17, 13)), gaze(54, 17), snout(64), whiskers(64)),
    "dog": group(fur(FAWN, oval(50, 53, 35, 34)), flat(WOOL, oval(50, 69, 20, 15), oval(50, 46, 6, 24)), pair(fur(COCOA, path("M32 20C10 14-2 48 6 64C20 76 24 42 32 20Z"))),
                 flat("#ff7d95", box(45, 69, 10, 13, 5)), gaze(49, 15), snout(61, INK, 5.5)),
    "pony": group(round_ears(CHESTNUT, 27, 18, 8, 13), fur(CHESTNUT, oval(50, 50, 29, 32)), fur("#fbdcc0", oval(50, 74, 24, 18)), gaze(48, 15),
                  fur(STRAW, path("M50 10C76 12 72 34 64 38Q58 36 55 29Q46 42 30 36C30 22 36 10 50 10Z")), flat(COCOA, pair(oval(41, 70, 2.2, 3))), smile(50, 79, 6)),
    "duck": group(fur("#ffe36e", circle(50, 55, 35), oval(47, 17, 4, 10, -20), oval(55, 18, 4, 8, 25)), gaze(50), candy(ORANGE, oval(50, 66, 16, 8.5), edge=1.3, depth=3), line("#c96a20", 1.5, "M38 66Q50 72 62 66")),
    "alpaca": group(round_ears(WOOL, 26, 18, 7, 16), fur(WOOL, puff(50, 58, 25, 23, 11, 10)), flat("#f9ddbd", oval(50, 61, 25, 21)), fur(WOOL, puff(50, 32, 14, 4, 7, 8)), gaze(56, 14), flat(WOOL, oval(50, 70, 11, 10)), snout(66, COCOA, 3)),
}


def sitting(species, colour, behind="", collar=None):
    """A pet that sits facing us; the head is on the 100 by 100 grid and the feet are at 140."""
    band = tube(collar, 5, path("M30 84Q50 98 70 84"), edge=1.3) + candy(YELLOW, circle(50, 96, 5), edge=1.2, depth=2) if collar else ""
    return group(flat(INK, oval(50, 139, 44, 7), opacity=0.15), behind, pair(fur(colour, oval(25, 125, 14, 14))), fur(colour, oval(50, 106, 28, 32)),
                 flat(WOOL, oval(50, 110, 15, 21)), pair(fur(WOOL, oval(37, 134, 10, 7)), line(COCOA, 1.1, "M34 136v4M40 136v4")), band, HEADS[species])


def cat():
    return sitting("cat", GINGER, tube(GINGER, 10, path("M72 128C104 128 92 104 104 92"), edge=1.5), MINT)


def dog():
    return sitting("dog", FAWN, tube(COCOA, 9, path("M26 124Q2 120 2 98"), edge=1.5), RED)


def small_pet(species, colour, belly=WOOL):
    return group(flat(INK, oval(50, 121, 40, 6), opacity=0.15), fur(colour, oval(50, 90, 35, 31)), flat(belly, oval(50, 97, 22, 21)),
                 HEADS[species], pair(fur(BLUSH, oval(32, 119, 9, 4.5), oval(38, 94, 5, 4))))


def duck():
    return group(stroke(WHITE, 2.5, oval(62, 112, 56, 10), opacity=0.7), fur("#ffe36e", path("M22 84Q60 66 88 84Q102 84 108 72C116 126 8 130 22 84Z")),
                 fur(YELLOW, oval(72, 97, 18, 10, -15)), HEADS["duck"])


def standing(species, colour, neck, back, tail, blanket):
    legs = (fur(colour, box(x, 150, 15, 52, 7)) + candy(COCOA, box(x, 194, 15, 9, 4), edge=1.3, depth=2) for x in (52, 110, 32, 92))
    return group(flat(INK, oval(78, 202, 62, 8), opacity=0.15), tail, *legs, fur(colour, neck, back),
                 candy(blanket, path("M76 112Q92 108 108 114V144Q92 156 76 144Z"), edge=1.4), flat(WHITE, heart(92, 131, 8)), HEADS[species])


def alpaca():
    return standing("alpaca", WOOL, puff(50, 104, 11, 34, 12, 10), puff(78, 143, 43, 21, 14, 12), fur(WOOL, puff(134, 126, 5, 5, 6, 7)), PINK)


def pony():
    mane = fur(STRAW, path("M120 124C156 108 146 160 156 178C128 182 128 150 120 124Z"), puff(72, 78, 6, 30, 8, 10))
    return standing("pony", CHESTNUT, box(31, 70, 40, 80, 18), oval(78, 141, 50, 30), mane, BLUE)


def guide(waving=True):
    body = oval(50, 58, 34, 33)
    wing = fur(BLUE, path("M22 56C6 56 2 72 6 78Q11 79 13 75Q16 81 26 70Z"))
    raised = fur(BLUE, path("M78 68C98 66 102 46 97 35Q92 35 90 42Q85 39 83 48Q76 51 74 58Z"))
    hat = turned(-10, candy(STRAW, path("M35 25C33 3 67 3 65 25Z"), edge=1.2), flat(RED, path("M35.5 18Q50 21 64.5 18L65 24H35Z")),
                 candy(STRAW, path("M22 27Q50 17 78 27Q81 32 74 32Q50 27 26 32Q19 32 22 27Z"), edge=1.2, depth=2),
                 flat(WHITE, *(circle(*polar(62, 19, 3.4, i * 72), 2.5) for i in range(5))), flat(ORANGE, circle(62, 19, 2)))
    return group(pair(line("#d9702a", 2.6, "M41 88V96M36 97L41 94L46 97")), raised, wing if waving else flipped(raised), fur("#7ccdf9", body),
                 flat(CREAM, oval(50, 76, 21, 13)),
                 eyes(50, 47, 14, 5.4), flat(BLUSH, pair(oval(27, 56, 5.5, 3.6))), candy("#ff7d6b", oval(50, 56, 3.8, 4.4), edge=0.8, depth=1),
                 candy("#ffc040", path("M43 52Q50 45 57 52L50 57Z"), edge=0.8, depth=1.5), hat)
