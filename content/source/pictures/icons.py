"""Symbols, faces and care tools, each on a 100 by 100 grid."""

from drawing import *

SKIN = "#ffd6b3"
WHEEL_COLOURS = (RED, YELLOW, MINT, LILAC, ORANGE, BLUE, PINK, GREEN)

COIN = group(candy("#ffc22e", circle(50, 50, 42)), flat("#f2a01f", circle(50, 50, 31)), flat(YELLOW, circle(50, 51.5, 29)),
             flat("#e08a16", paw(50, 50, 20)), shine("M18 36A35 35 0 0 1 36 18"))
MOON = path("M50 8A42 42 0 1 0 92 60C62 72 32 42 50 8Z")
SUN = group(candy(ORANGE, star(50, 50, 50, 10, 0.68, 0.3)), candy(YELLOW, circle(50, 50, 29)),
            eyes(50, 47, 11, 3.6), cheeks(50, 56, 18, 5), smile(50, 56, 6))
SPEAKER = path("M14 38H28L48 20Q54 16 54 24V76Q54 84 48 80L28 62H14Q10 62 10 58V42Q10 38 14 38Z")
BACK = path("M82 50H22M46 24L20 50L46 76")

# Drawn once in colour and once in white, for use on a coloured button: name, colour, line width, shape.
GLYPHS = (
    ("back", ORANGE, 18, BACK),
    ("next", ORANGE, 18, flipped(BACK)),
    ("close", RED, 20, path("M25 25L75 75M75 25L25 75")),
    ("tick", GREEN, 20, path("M18 53L40 75L82 27")),
    ("plus", GREEN, 22, path("M50 20V80M20 50H80")),
    ("play", GREEN, 26, path("M36 26L76 50L36 74ZM42 42L56 50L42 58Z")),
)


def wedge(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return path(f"M{x} {y}L{x0} {y0}A{radius} {radius} 0 0 1 {x1} {y1}Z")


def wheel_segments(x, y, radius):
    """Segment 0 is centred at the top; the others follow clockwise."""
    return group(*(flat(colour, wedge(x, y, radius, i * 45 - 22.5, i * 45 + 22.5)) for i, colour in enumerate(WHEEL_COLOURS)))


def bubble(x, y, radius):
    return at(x, y, radius / 10, flat(SKY, circle(0, 0, 10), opacity=0.7), stroke(BLUE, 1.5, circle(0, 0, 10)),
              line(WHITE, 2.2, "M-6-1Q-5-5-1-6"))


def face(colour, *features):
    return group(candy(colour, circle(50, 50, 43), depth=6), shine("M19 34Q24 22 35 17"), cheeks(50, 59, 27, 7), *features)


def gift(paper, ribbon):
    return group(candy(paper, box(17, 44, 66, 48, 8)), candy(paper, box(10, 32, 80, 20, 7)), candy(ribbon, box(42, 32, 16, 60, 2)),
                 pair(tube(ribbon, 6, path("M48 28C38 2 16 12 26 24Q32 30 48 28Z"))), candy(ribbon, circle(50, 28, 7)),
                 flat(WHITE, pair(circle(27, 64, 3), circle(33, 78, 3)), opacity=0.7))


def bowl(colour):
    return group(candy(colour, path("M16 52H84L93 80Q95 88 84 88H16Q5 88 7 80Z")), candy(lighter(colour, 0.3), box(11, 47, 78, 11, 5.5), depth=2))


def kibble(colour):
    spots = ((50, 24), (38, 33), (61, 33), (26, 44), (42, 44), (58, 44), (74, 44))
    return group(*(candy(colour, circle(x, y, 9), edge=1.5, depth=3) for x, y in spots))


def upgrade_arrow(colour):
    return group(candy(colour, path("M45 10Q50 5 55 10L86 44Q91 53 80 53H68V84Q68 91 61 91H39Q32 91 32 84V53H20Q9 53 14 44Z")),
                 flat(WHITE, star(50, 43, 16)))


def symbols():
    return {
        "coin": COIN,
        "coins": centred(32, 40, 0.62, COIN) + centred(70, 44, 0.6, COIN) + centred(50, 66, 0.68, COIN),
        "home": group(candy(WOOD, box(66, 14, 12, 24, 3)), candy(CREAM, path("M20 46L50 20L80 46V82Q80 89 73 89H27Q20 89 20 82Z")),
                      tube(RED, 13, path("M12 49L50 15L88 49")), candy(MINT, path("M39 89V68A11 11 0 0 1 61 68V89Z")), flat(PINK, heart(50, 43, 8))),
        "gear": group(candy(BLUE, circle(50, 50, 32), *(turned(i * 45, box(41, 7, 18, 22, 6)) for i in range(8))),
                      candy(CREAM, circle(50, 50, 14))),
        "shop": group(candy(CREAM, box(16, 36, 68, 53, 6)), candy(MINT, box(58, 58, 17, 31, 4)), candy(SKY, box(25, 58, 24, 18, 4)),
                      *(candy(colour, path(f"M{18 + i * 12.8} 14h12.8L{7 + (i + 1) * 17.2} 40a8.6 9 0 0 1-17.2 0Z"), edge=1.6, depth=3)
                        for i, colour in ((1, WHITE), (3, WHITE), (0, RED), (2, RED), (4, RED)))),
        "quests": group(candy(WOOD, box(16, 13, 68, 80, 10)), candy(WHITE, box(24, 22, 52, 63, 4), edge=0, depth=2), candy(PINK, box(35, 6, 30, 17, 7)),
                        line(LEAF, 4.5, "M30 38l4 5l8-10M30 55l4 5l8-10"), stroke(ORANGE, 3, circle(35, 73, 4)), line(WOOD, 4.5, "M50 39H69M50 56H69M50 73H63")),
        "moon": group(candy(YELLOW, MOON), line(INK, 3, "M22 52q6 6 12 0M38 73q6 4 11-1"), flat(PINK, oval(25, 65, 6, 4), opacity=0.7),
                      candy(LILAC, star(76, 27, 19), depth=3)),
        "sun": SUN,
        "wheel": group(candy(WOOD, circle(50, 53, 41)), wheel_segments(50, 53, 35), candy(CREAM, circle(50, 53, 8), depth=2),
                       candy(RED, turned(180, drop(50, 87, 9)), depth=2)),
        "lock": group(tube(SILVER, 10, path("M32 48V32A18 18 0 0 1 68 32V48")), candy(YELLOW, box(17, 42, 66, 49, 13)),
                      flat(COCOA, circle(50, 61, 7.5), box(46, 62, 8, 17, 4)), shine("M25 62V55Q25 50 31 50")),
        "upgrade": upgrade_arrow(GREEN),
        # The grey of a price that the coins do not reach, for a level that cannot be bought yet.
        "upgrade_grey": upgrade_arrow(GREY),
        "star": candy(YELLOW, star(50, 54, 53), depth=6) + shine("M41 36L48 22"),
        "star_empty": candy("#e6dccf", star(50, 54, 53)),
        "heart": candy("#ff6f91", heart(50, 51, 44), depth=7) + shine("M17 38Q18 26 30 24", 5),
        "heart_empty": candy("#e6dccf", heart(50, 51, 44)),
        "paw": candy(ORANGE, paw(50, 51, 43), edge=1),
        "done": candy(GREEN, circle(50, 50, 42), depth=6) + line(WHITE, 12, "M30 52L44 66L70 36"),
        "alert": candy(RED, circle(50, 50, 42), depth=6) + line(WHITE, 13, "M50 27V53M50 73v.1"),
        "help": candy(BLUE, circle(50, 50, 42), depth=6) + line(WHITE, 10, "M37 37C38 20 66 21 64 39C62 48 50 46 50 57M50 74v.1"),
        "calendar": group(candy(WHITE, box(12, 17, 76, 73, 12)), candy(RED, path("M12 40V29Q12 17 24 17H76Q88 17 88 29V40Z")),
                          pair(candy(SILVER, box(28, 8, 9, 19, 4.5), depth=2)), flat(PINK, heart(70, 74, 9)),
                          flat(BISCUIT, *(box(23 + i % 3 * 20, 48 + i // 3 * 19, 14, 13, 4) for i in range(5)))),
        "clock": candy(BLUE, circle(50, 50, 42)) + candy(WHITE, circle(50, 50, 31), edge=0) + line(INK, 6, "M50 30V51L64 59"),
        "music": candy(LILAC, oval(26, 76, 16, 13, -15), oval(70, 68, 16, 13, -15), path("M32 74V24Q32 19 37 18L80 9Q86 8 86 15V66H76V31L42 38V74Z")),
        "sound": candy(BLUE, SPEAKER) + tube(BLUE, 6, path("M66 38Q75 50 66 62M77 25Q97 50 77 75")),
        "language": group(candy(BLUE, circle(50, 50, 42), depth=6), stroke(WHITE, 4, oval(50, 50, 18, 39), path("M15 36H85M15 64H85"))),
        "gift": gift(PINK, YELLOW),
        "bell": group(candy(ORANGE, circle(50, 81, 10)), candy(YELLOW, circle(50, 13, 6), path("M50 15C80 15 73 54 85 68Q91 78 80 78H20Q9 78 15 68C27 54 20 15 50 15Z")), shine("M33 46Q33 29 42 25")),
        "sleep": tube(LILAC, 10, path("M14 52H44L14 84H44")) + tube(BLUE, 9, path("M58 16H86L58 46H86")),
        "satisfaction_1": face("#9cc4f5", eyes(50, 47, 15, 5), line(INK, 4, "M39 73Q50 61 61 73"), pair(line(INK, 3, "M26 37Q35 36 40 31")), candy(SKY, drop(73, 65, 5), edge=1.2, depth=1)),
        "satisfaction_2": face("#ffb870", eyes(50, 45, 15, 5.5), line(INK, 4, "M40 67H60")),
        "satisfaction_3": face(YELLOW, eyes(50, 44, 15, 5.5), line(INK, 4, "M36 62Q50 77 64 62")),
        "satisfaction_4": face("#9be066", pair(candy("#ff5c85", heart(33, 41, 11), edge=1.2, depth=2)), flat(INK, path("M33 57H67Q70 57 69 61C64 85 36 85 31 61Q30 57 33 57Z")), flat(PINK, oval(50, 73, 10, 5.5))),
    }


def tools():
    shower = group(tube(BLUE, 12, path("M84 88V44C84 14 58 8 46 24")),
                   at(42, 28, 1, candy(SILVER, path("M-24 14C-22-12 22-12 24 14Z")), candy(BLUE, box(-27, 11, 54, 10, 5), depth=2),
                      *(candy(SKY, drop(x, y, 4.6), edge=1.4, depth=1) for x, y in ((-16, 35), (0, 36), (16, 35), (-8, 52), (9, 53), (25, 52))), angle=28))
    fingers = ((24, 24, -14), (39, 11, -4), (54, 13, 5), (68, 27, 15))
    return {
        "food": kibble(COCOA) + bowl(RED) + flat(WHITE, paw(50, 72, 11)),
        "water": candy(BLUE, drop(50, 59, 30), edge=0.75, depth=7) + shine("M31 60Q31 72 41 77", 5),
        "water_can": group(tube(MINT, 7, path("M74 42C100 34 98 74 76 74M42 36C42 12 72 12 72 36")), tube(MINT, 9, path("M38 72L18 42")),
                           candy(YELLOW, oval(15, 37, 12, 6, -35), depth=2), candy(MINT, path("M40 34H72Q77 34 77 40L80 80Q80 87 73 87H38Q31 87 31 80L34 40Q35 34 40 34Z")),
                           flat(WHITE, drop(56, 63, 9)), candy(SKY, drop(9, 62, 4), drop(16, 78, 4), edge=1.4, depth=1)),
        "broom": turned(35, candy(WOOD, box(45, -4, 10, 58, 5), depth=2), candy(YELLOW, path("M38 54H62Q74 72 75 93Q50 102 25 93Q26 72 38 54Z")),
                        line(ORANGE, 2.5, "M41 70L37 93M50 72V96M59 70L63 93"), candy(RED, box(34, 49, 32, 12, 5), depth=2)) + candy(SKY, twinkle(80, 72, 13), twinkle(22, 26, 11), edge=1.4, depth=1),
        "hand": group(candy(SKIN, oval(49, 62, 25, 24), *(at(x + 6, y + 20, 1, box(-6.5, -20, 13, 48, 6.5), angle=angle) for x, y, angle in fingers), oval(22, 64, 7.5, 18, -45)),
                      candy(MINT, box(31, 82, 38, 12, 5), depth=2), flat(PINK, heart(51, 63, 11))),
        "shower": shower,
        "rinse": group(shower, *(bubble(x, y, r) for x, y, r in ((16, 62, 9), (30, 84, 7), (52, 88, 8)))),
        "soap": group(turned(-14, candy(PINK, box(10, 42, 76, 44, 18), depth=7), stroke(BLUSH, 3, box(22, 51, 52, 22, 11))),
                      candy(WHITE, puff(62, 38, 12, 3, 6, 8), edge=1.4, depth=3), bubble(26, 24, 11), bubble(52, 13, 7), bubble(83, 16, 8)),
        "sponge": group(turned(-12, candy(MINT, puff(50, 60, 30, 16, 12, 12), depth=7), flat("#3db89c", circle(26, 50, 5), circle(44, 66, 6), circle(58, 50, 4), circle(74, 63, 5), circle(25, 68, 3))),
                        candy(WHITE, puff(40, 37, 14, 3, 6, 8), edge=1.4, depth=3), bubble(70, 20, 12), bubble(44, 13, 7), bubble(19, 22, 7)),
        "towel": group(tube(WOOD, 7, path("M9 20H91"), circle(10, 20, 2), circle(90, 20, 2)), candy("#a07fe0", box(28, 14, 54, 77, 8)), candy(LILAC, box(19, 12, 56, 66, 8)),
                       line(WHITE, 4, "M22 59H72M22 67H72"), flat(WHITE, paw(47, 36, 12))),
        "dryer": group(at(64, 50, 1, candy(PINK, box(-9, 0, 18, 42, 8)), angle=-12), candy(PINK, circle(66, 36, 25), path("M66 11L32 22V50L66 61Z")),
                       candy(CREAM, box(25, 19, 10, 34, 4), circle(68, 36, 11), depth=2), tube(SKY, 3, path("M17 24L6 20M16 36H4M17 48L6 52"), edge=1.4)),
        "comb": turned(-35, candy(MINT, box(4, 32, 92, 16, 8), *(box(7 + i * 13.1, 38, 7, 32, 3.5) for i in range(7))), shine("M14 38H44", 3)),
        "brush": turned(38, candy(ORANGE, oval(50, 28, 24, 30), box(42, 50, 16, 52, 8)), candy(CREAM, oval(50, 28, 16, 22), edge=1.2, depth=2),
                        flat(COCOA, circle(50, 93, 3), *(circle(50 + x * 8, 28 + y * 7.5, 2.2) for x in (-1, 0, 1) for y in range(-2, 3) if abs(x) + abs(y) < 3))),
        "glass": group(tube(RED, 13, path("M66 66L86 86")), flat(SKY, circle(41, 41, 29)), tube(YELLOW, 8, circle(41, 41, 30)), shine("M23 40Q24 25 39 23", 5)),
        "powder": turned(-20, candy(CREAM, box(35, 22, 34, 18, 7)), candy(LILAC, box(28, 36, 48, 56, 12)), flat(WHITE, circle(52, 64, 16)), flat(PINK, paw(52, 64, 11)),
                         flat(COCOA, circle(44, 29, 1.8), circle(52, 28, 1.8), circle(60, 29, 1.8)), candy(BLUSH, circle(40, 11, 4), circle(54, 6, 5), circle(68, 11, 3), edge=1.2, depth=1)),
        "bath": group(candy(WHITE, puff(50, 42, 26, 7, 8, 11), edge=1.5), pair(candy(YELLOW, box(22, 76, 11, 15, 5), depth=2)), candy(BLUE, path("M12 50H88C88 94 12 94 12 50Z"), path("M12 50H88Q88 83 62 83H38Q12 83 12 50Z")),
                      candy(SKY, box(6, 46, 88, 11, 5.5), depth=2), bubble(28, 14, 7), bubble(76, 16, 9)),
        "ball": group(candy(RED, circle(50, 50, 41), depth=7), flat(CREAM, path("M21 21Q66 30 79 79Q84 74 87 68Q72 24 33 13Q26 16 21 21Z")), flat(YELLOW, star(38, 60, 19))),
    }


def pointing_finger():
    hand = candy(WHITE, box(33, 4, 16, 60, 8), box(47, 33, 14, 34, 7), box(59, 37, 13, 32, 6.5), box(70, 43, 12, 28, 6),
                 path("M33 54H82V66Q82 78 72 86H42Q33 80 17 60C11 50 23 43 33 58Z"))
    return group(hand, line("#c9aaa8", 2, "M49 40V53M60.5 43V54M71.5 48V56"), candy(ORANGE, box(37, 82, 40, 13, 5), depth=2))


def cut_to_hand():
    """The pointing finger with no empty margin, so that the rectangle it is placed and measured by is the hand."""
    left, top, width, height = 16, 3, 93.5, 122.5
    return Picture(width, height, at(-left, -top, 1, badge(pointing_finger(), 128).body))


def pictures():
    drawings = symbols() | tools()
    for name, colour, width, shape in GLYPHS:
        drawings[name] = tube(colour, width, shape)
        shadow = at(0, 4, 1, stroke(INK, width, shape, opacity=0.25))
        yield name + "_white", Picture(96, 96, centred(48, 47, 0.88, shadow, stroke(WHITE, width, shape)))
    for name, drawing in drawings.items():
        yield name, badge(drawing)
    yield "finger", cut_to_hand()
