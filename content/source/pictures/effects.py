"""Particle sprites. The white ones take their colour from the particle system."""

from drawing import *
from icons import symbols, tools, wedge


def thought(icon):
    cloud = candy(WHITE, puff(54, 39, 29, 22, 9, 13), circle(27, 80, 6.5), circle(17, 92, 4), edge=1.6, depth=3)
    return Picture(96, 96, at(0, 0, 0.96, cloud, centred(54, 38, 0.56, icon)))


def butterfly():
    wings = pair(candy(WHITE, oval(29, 36, 23, 17, 40), oval(35, 66, 16, 12, -45), edge=1.5, depth=5), flat(STRAW, circle(27, 34, 7)))
    return group(wings, flat(INK, oval(50, 52, 4, 21)), pair(line(INK, 2, "M49 33Q46 20 39 16")))


def pictures():
    middle = circle(50, 50, 49)
    drawings = {
        "sparkle": glow(WHITE, circle(50, 50, 34)) + flat(WHITE, twinkle(50, 50, 48)),
        "star": candy(YELLOW, star(50, 54, 50), edge=0, depth=6),
        "heart": candy("#ff6f91", heart(50, 51, 44), edge=0, depth=7) + shine("M17 38Q18 26 30 24", 5),
        "bubble": group(glow(SKY, circle(50, 50, 45), opacities=(0.1, 0.1, 0.15, 0.3, 0.85)), stroke(WHITE, 2.5, circle(50, 50, 45)),
                        line(WHITE, 7, "M20 44Q24 25 42 20"), line(BLUSH, 4, "M80 60Q75 76 60 81")),
        "foam": fade((WHITE, WHITE, "#dff1ff"), circle(32, 38, 22), circle(62, 32, 24), circle(74, 60, 20), circle(26, 64, 18), circle(50, 66, 25)),
        "drop": candy("#8fd6fa", drop(50, 60, 30), edge=0, depth=7) + shine("M31 60Q31 72 41 77", 6),
        "dust": blurred(4, flat(WHITE, puff(50, 50, 22, 19, 7, 16), opacity=0.9)),
        "dirt": blurred(1.5, flat(COCOA, puff(50, 52, 20, 16, 5, 16), circle(15, 24, 6), circle(86, 78, 5), circle(80, 18, 4))),
        "confetti": flat(WHITE, path("M26 14Q50 24 70 12Q62 50 76 86Q52 76 30 88Q38 50 26 14Z")),
        "butterfly": butterfly(),
        "soft_circle": glow(WHITE, middle),
        "ring": blurred(1.5, stroke(WHITE, 6, circle(50, 50, 41))),
        "blob_shadow": glow("#2c2438", middle, opacities=(0.6, 0.55, 0.4, 0.14, 0)),
    }
    for name, drawing in drawings.items():
        yield name, Picture(64, 64, at(0, 0, 0.64, drawing))
    icons = symbols() | tools()
    for need in ("food", "water", "broom"):
        yield f"thought_{need}", thought(icons[need])
    beams = group(*(wedge(200, 200, 200, i * 30, i * 30 + 15) for i in range(12)))
    yield "rays", Picture(400, 400, clipped("beams", beams, glow(WHITE, circle(200, 200, 200), opacities=(1, 0.8, 0.45, 0))))
