"""Panels, buttons, bars and the prize wheel. Whatever is sliced is uniform between its borders."""

from characters import guide
from drawing import *
from icons import wheel_segments

COLOURS = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "pink": PINK, "red": RED,
           "yellow": YELLOW, "lilac": LILAC, "cream": "#fff0d2", "grey": GREY}


def shadow(shape, distance=3):
    return at(0, distance, 1, blurred(distance / 2, flat(INK, shape, opacity=0.32)))


def button(colour, width, height, radius, border=None):
    rim = box(4, 2, width - 8, height - 9, radius)
    face = box(7, 5, width - 14, height - 21, radius - 3)
    return Picture(width, height, group(
        shadow(rim), flat(WHITE, rim), flat(darker(colour, 0.55), box(7, 7, width - 14, height - 17, radius - 3)),
        fade((lighter(colour, 0.55), lighter(colour, 0.1), colour, darker(colour, 0.12)), face),
        shine(f"M{8 + radius * 0.28} {5 + radius * 0.74}q{radius * 0.12} {-radius * 0.36} {radius * 0.48} {-radius * 0.5}", radius / 8)), border)


def panel(colour):
    frame = box(8, 5, 176, 174, 42)
    return Picture(192, 192, group(shadow(frame, 6), flat(WHITE, frame), candy(colour, box(12, 9, 168, 166, 38), edge=0),
                                   flat(darker(colour, 0.3), box(22, 19, 148, 144, 29)), flat(BISCUIT, box(24, 21, 144, 140, 27)),
                                   flat(CREAM, box(24, 25, 144, 136, 27))), (60, 62, 60, 58))


def card(fill, rim):
    shape = box(5, 3, 86, 85, 22)
    return Picture(96, 96, shadow(shape) + flat(rim, shape) + flat(fill, box(8, 6, 80, 77, 19)), (32, 34, 32, 30))


def pill(fill, rim, opacity=1):
    return Picture(96, 48, flat(fill, box(2, 2, 92, 44, 22), opacity=opacity) + stroke(rim, 3, box(2, 2, 92, 44, 22)), (25, 23, 25, 23))


def ribbon(colour):
    tail = candy(darker(colour, 0.2), path("M70 26H10Q4 26 8 32L22 53L8 74Q4 80 10 80H70Z")) + flat(darker(colour, 0.9), path("M48 66H72V81Z"))
    band = candy(colour, box(44, 8, 232, 60, 14), depth=5) + line(lighter(colour, 0.6), 2, "M58 16H262M58 60H262")
    return Picture(320, 90, sticker(pair(tail, axis=160), band), (84, 0, 84, 0))


def bar(colour):
    return Picture(96, 24, fade((lighter(colour), colour, darker(colour, 0.2)), box(0, 0, 96, 24, 12)) + shine("M11 6H85", 3), (14, 0, 14, 0))


def switch(colour, knob):
    return Picture(96, 56, candy(colour, box(4, 6, 88, 44, 22)) + candy(WHITE, circle(knob, 28, 18), edge=1.5))


def wheel():
    spokes = (path("M240 240L{} {}".format(*polar(240, 240, 204, 22.5 + i * 45))) for i in range(8))
    bulbs = (candy(CREAM if i % 2 else YELLOW, circle(*polar(240, 240, 218, i * 22.5), 8), edge=1.5, depth=2) for i in range(16))
    return Picture(480, 480, group(
        flat(WHITE, circle(240, 240, 239)), flat(darker(PINK, 0.7), circle(240, 240, 234)), flat("#ff7fa6", circle(240, 240, 231)), wheel_segments(240, 240, 204),
        glow(WHITE, circle(240, 240, 204), opacities=(0.9, 0.55, 0.3, 0.15, 0)), stroke(WHITE, 5, *spokes, circle(240, 240, 203)), *bulbs,
        flat(WHITE, circle(240, 240, 46)), candy(YELLOW, circle(240, 240, 39)), flat(WHITE, paw(240, 240, 24))))


def pictures():
    for name, colour in COLOURS.items():
        yield "button_" + name, button(colour, 160, 80, 30, (38, 40, 38, 36))
        yield "round_" + name, button(colour, 96, 97, 44)
    for name in ("pink", "blue", "green", "orange", "lilac"):
        yield "ribbon_" + name, ribbon(COLOURS[name])
    for name in ("green", "blue", "pink", "yellow"):
        yield "bar_" + name, bar(COLOURS[name])
    for name, colour in (("panel", "#f5bd7c"), ("panel_blue", "#8fd3fa"), ("panel_pink", "#ffadc6")):
        yield name, panel(colour)
    yield "card", card(WHITE, BISCUIT)
    yield "card_selected", card("#f2ffe0", GREEN)
    yield "card_gold", card("#fff7cf", YELLOW)
    yield "inset", Picture(96, 96, flat("#ebcd9c", box(0, 0, 96, 96, 22)) + flat("#fae8c6", box(0, 3, 96, 93, 22)), (28, 28, 28, 28))
    yield "rounded", Picture(64, 64, flat(WHITE, box(0, 0, 64, 64, 20)), (22, 22, 22, 22))
    yield "disc", Picture(128, 128, flat(WHITE, circle(64, 64, 63)))
    yield "ring", Picture(128, 128, stroke(WHITE, 14, circle(64, 64, 56)))
    yield "portrait_frame", Picture(160, 160, sticker(candy("#f5bd7c", circle(80, 78, 71))) + fade((SKY, CREAM), circle(80, 78, 63)))
    yield "pill", pill(CREAM, WOOD)
    yield "pill_dark", pill(INK, WHITE, 0.7)
    yield "bar_track", Picture(96, 32, flat(WOOD, box(0, 0, 96, 32, 16)) + fade(("#e6c594", "#fae8c6"), box(2, 2, 92, 28, 14)), (18, 0, 18, 0))
    yield "slider_knob", badge(candy(ORANGE, circle(50, 50, 43), depth=7) + flat(WHITE, paw(50, 49, 23)), 56)
    yield "switch_on", switch(GREEN, 70)
    yield "switch_off", switch(GREY, 26)
    speech = box(7, 5, 146, 92, 28) + path("M38 90Q40 108 30 118Q56 114 66 90Z")
    yield "speech", Picture(160, 128, shadow(speech) + stroke(WOOD, 6, speech) + flat(WHITE, speech), (72, 62, 40, 36))
    yield "marker", badge(candy(WHITE, circle(50, 44, 40), path("M36 78L47 95Q50 99 53 95L64 78Z")), 128)
    yield "wheel", wheel()
    yield "wheel_pointer", badge(candy(RED, turned(180, drop(50, 62, 31)), edge=0.75, depth=6) + candy(CREAM, circle(50, 37, 11), depth=2))
    yield "guide", badge(guide(), 240)
    yield "guide_cheering", badge(guide(waving=False), 240)
