"""The owners' portraits: people put together from SVG parts on a 256-unit square, inside a round badge."""
import subprocess
from dataclasses import dataclass

INK = "#46282a"
PALE, FAIR, TAN, BROWN, DEEP = "#ffdfc8", "#ffd0a8", "#e8ac7a", "#c08252", "#96603e"
BLACK, CHESTNUT, GINGER, BLOND, SILVER = "#3a2e38", "#7a482c", "#e0702e", "#f5c452", "#e6e4ee"
GOLD, RED, NAVY = "#ffcc3a", "#ee4d48", "#35508f"


def blend(colour, other, amount):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def darker(colour, amount=0.2):
    return blend(colour, "#50203a", amount)


def lighter(colour, amount=0.25):
    return blend(colour, "#ffffff", amount)


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def stroke(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, width, height, colour, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{width}" ry="{height}" fill="{colour}" opacity="{opacity}"/>'


def dot(x, y, radius, colour, opacity=1):
    return oval(x, y, radius, radius, colour, opacity)


def both(svg):
    return svg + f'<g transform="matrix(-1 0 0 1 256 0)">{svg}</g>'


def moved(svg, x, y, scale, tilt=0):
    return f'<g transform="translate({x} {y}) rotate({tilt}) scale({scale}) translate(-128 -128)">{svg}</g>'


def star(x, y, scale, colour):
    return moved(fill("M128 118l3 6.5 7 1-5 5 1.2 7-6.2-3.4-6.2 3.4 1.2-7-5-5 7-1z", colour), x, y, scale)


# A hairstyle gives what lies behind the head and what lies over it.

def shine(colour):
    return stroke("M90 64Q102 51 120 49", lighter(colour, 0.3), 5, 0.8)


def parted(colour):
    return fill("M67 122C56 66 86 38 128 38S200 66 189 122C182 98 160 92 142 70 126 92 78 90 67 122Z", colour) + shine(colour)


def quiff(colour):
    return "", fill("M69 120C56 84 66 56 88 48 100 30 134 28 152 36L164 28 166 42C194 52 198 86 187 120L178 104Q176 88 166 78"
                    "C140 92 106 90 90 80Q80 90 78 104Z", colour) + shine(colour)


def cropped(colour):
    return "", fill("M69 120C60 70 86 44 128 44S196 70 187 120L178 106Q176 80 160 76H96Q80 80 78 106Z", colour)


def curls(colour):
    crown = ((70, 96, 17), (72, 72, 19), (88, 52, 20), (114, 42, 21))
    fringe = ((77, 92, 11), (90, 75, 15), (114, 67, 17))
    return (both("".join(dot(*curl, darker(colour, 0.1)) for curl in crown)),
            oval(128, 58, 44, 16, colour) + both("".join(dot(*curl, colour) for curl in fringe))
            + stroke("M84 52q6-8 15-6M118 38q9-5 17 1M108 64q7-6 14-1", lighter(colour, 0.2), 3.5))


def puffs(colour):
    back = dot(62, 58, 28, colour) + stroke("M46 54q4-12 17-12", lighter(colour, 0.2), 4) + stroke("M70 78Q74 62 88 56", "#ff6fa0", 10)
    return both(back), both(fill("M68 120C58 70 88 44 129 44V70C110 84 80 84 68 120Z", colour))


def long_hair(colour):
    return both(fill("M129 40C70 40 54 86 56 130S36 186 58 204Q80 216 129 200Z", darker(colour, 0.15))), parted(colour)


def bob(colour):
    return (both(fill("M129 38C70 38 52 84 52 136Q52 182 90 182H129Z", darker(colour, 0.12))),
            fill("M66 126C56 66 86 38 128 38S200 66 190 126L178 94Q160 88 152 90L148 76 142 89Q104 86 78 94Z", colour) + shine(colour))


def bun(colour):
    return (dot(128, 38, 24, darker(colour, 0.14)) + both(dot(70, 108, 16, darker(colour, 0.1))),
            both(fill("M67 120C56 70 88 44 129 44V68C116 90 80 88 67 120Z", colour)) + stroke("M88 72Q102 58 118 58M168 72Q154 58 138 58", darker(colour, 0.14), 3))


def ponytail(colour):
    return fill("M168 60C214 40 226 96 214 128Q208 152 222 168C180 172 180 120 170 100Z", darker(colour, 0.12)), parted(colour)


def balding(colour):
    return (both(dot(69, 102, 15, colour) + dot(75, 84, 14, colour)),
            both(oval(75, 98, 8, 17, colour)) + stroke("M106 78q22-7 44 0", "#b06a50", 2.5, 0.3))


# Outfits.

def top(colour):
    return fill("M44 290V244C46 206 84 192 108 188Q128 212 148 188C172 192 210 206 212 244V290Z", colour) + both(stroke("M78 232V290", darker(colour), 3, 0.6))


def tee(colour):
    return top(colour) + stroke("M107 190Q128 214 149 190", lighter(colour, 0.6), 7) + star(128, 228, 1.3, "#fff6d8")


def collared(colour, collar="#ffffff"):
    return top(colour) + both(fill("M128 202 108 184 94 194Q98 210 112 216Z", collar)) + dot(128, 220, 3, collar) + dot(128, 235, 3, collar)


def dungarees(colour):
    return top(colour) + fill("M96 220H160V290H96Z", "#4f8fd8") + both(stroke("M98 197 103 224", "#4f8fd8", 12) + dot(104, 226, 4, GOLD))


def police_shirt():
    return collared("#78b4ee", "#d6eaff") + fill("M128 201l7 8-3 6 6 34h-20l6-34-3-6z", NAVY) + both(stroke("M86 199 66 210", NAVY, 9)) + star(162, 222, 1, GOLD)


def fire_coat():
    return (top("#3f4a68") + stroke("M50 230H206", "#ffe14a", 16) + stroke("M50 230H206", "#eef2f6", 5) + stroke("M128 204V260", "#2c344c", 6)
            + both(fill("M128 204 106 180 88 192Q98 214 118 216Z", "#5a688c")))


def lifeguard_shirt():
    return (top("#ffd83f") + stroke("M107 190Q128 214 149 190", RED, 7) + stroke("M104 196 128 226 152 196", "#ffffff", 3)
            + dot(128, 231, 8, RED) + stroke("M128 227h13", RED, 7) + dot(128, 231, 3, "#ffffff"))


# Accessories.

GLASSES = both('<circle cx="102" cy="122" r="19" fill="#ffffff" fill-opacity=".18" stroke="#a8527a" stroke-width="3.5"/>'
               + stroke("M83 119 70 114M121 120Q124 117 128 117", "#a8527a", 3.5))
FRECKLES = both("".join(dot(x, y, 1.5, "#c8703c") for x, y in ((88, 141), (95, 145), (101, 141))))
EARRINGS = both(dot(67, 144, 5, GOLD))
PEARLS = "".join(dot(128 + 8 * i, 211 - 1.7 * i * i, 4.4, "#fffaf0") for i in range(-3, 4))
POLICE_CAP = (fill("M72 80 54 56C70 36 104 24 128 24S186 36 202 56L184 80Z", NAVY) + fill("M70 68Q128 54 186 68V86H70Z", "#f2f6ff")
              + fill("M66 86Q128 64 190 86Q128 110 66 86Z", "#26304c") + stroke("M92 85Q112 79 132 80", "#66729c", 3) + dot(128, 52, 15, GOLD)
              + star(128, 52, 1, "#fff8dc"))
HELMET = (fill("M66 86C66 40 96 24 128 24S190 40 190 86Z", RED) + stroke("M128 29V50", darker(RED), 16) + shine(RED)
          + fill("M46 98Q52 72 128 72T210 98Q206 106 192 100Q128 80 64 100Q50 106 46 98Z", darker(RED)) + fill("M110 44H146V62Q146 76 128 82 110 76 110 62Z", GOLD)
          + fill("M128 49C130 56 138 59 137 66A9 9 0 0 1 119 66Q119 61 123 58L125 62Q128 57 128 49Z", RED))
SUN_CAP = (fill("M68 88C66 50 96 34 128 34S190 50 188 88Z", RED) + fill("M58 94Q128 56 198 94Q128 84 58 94Z", darker(RED))
           + stroke("M60 93Q128 72 196 93", darker(RED), 9) + dot(128, 56, 12, "#ffffff") + dot(128, 56, 5.5, RED))
LIFEBUOY = ('<g fill="none" stroke-width="20"><circle cx="196" cy="196" r="33" stroke="#ffffff"/>'
            f'<circle cx="196" cy="196" r="33" stroke="{RED}" stroke-dasharray="25.9"/></g>')


def moustache(colour):
    return both(fill("M128 142C118 136 108 142 99 150Q114 158 128 149Z", colour))


def beard(colour):
    return both(fill("M69 122C68 166 94 192 129 192V174C112 174 104 162 107 152Q116 146 129 148V143C112 138 104 148 94 148Q78 146 76 122Z", colour))


@dataclass
class Person:
    skin: str
    hair: str
    style: object
    outfit: str
    wears: str = ""
    lashes: bool = False
    iris: str = "#8a5430"

    def face(self):
        eye = (oval(103, 123, 11.5, 13, "#ffffff") + oval(104, 123, 9.5, 11.5, self.iris) + oval(104, 121.5, 7.5, 8.8, "#2a1a20")
               + stroke("M92 121C93 107 112 107 114 120", INK, 2.8) + (stroke("M93 117 87 114M96 112 91 108", INK, 2.4) if self.lashes else ""))
        glints = "".join(dot(x - 3, 118, 3.6, "#ffffff") + dot(x + 3.5, 128, 1.7, "#ffffff") for x in (104, 152))
        brow = stroke("M93 102Q102 96 112 100", darker(self.hair, 0.3), 3 if self.lashes else 4.5)
        return (both(eye + brow + oval(88, 144, 12, 8, "#ff6f78", 0.35)) + glints + oval(128, 137, 7.5, 5.5, blend(self.skin, "#c85040", 0.3))
                + oval(126, 135, 3, 1.8, "#ffffff", 0.4) + fill("M111 150Q128 155 145 150C143 174 113 174 111 150Z", "#8a2838")
                + fill("M118 164Q128 157 138 164Q128 172 118 164Z", "#ff8590") + fill("M114 151Q128 155 142 151L140 156Q128 159 116 156Z", "#ffffff"))

    def svg(self, tilt=-4):
        behind, over = self.style(self.hair)
        shade = blend(self.skin, "#b04838", 0.22)
        head = (both(dot(68, 129, 13, self.skin) + dot(67, 129, 6.5, shade))
                + fill("M70 112C70 70 94 52 128 52S186 70 186 112C190 158 166 183 128 183S66 158 70 112Z", blend(self.skin, shade, 0.45))
                + fill("M70 112C70 70 94 52 126 52S180 70 180 112C184 154 162 179 126 179S67 156 70 112Z", self.skin))
        neck = fill("M108 170H148V214H108Z", self.skin) + oval(128, 180, 20, 13, shade)
        return moved(behind, 128, 128, 1, tilt) + neck + self.outfit + moved(head + self.face() + over + self.wears, 128, 128, 1, tilt)


def family(left, right, child):
    return moved(left.svg(5), 80, 116, 0.64) + moved(right.svg(-6), 176, 120, 0.64) + moved(child.svg(3), 128, 192, 0.54)


def badge(colour, people):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256"><radialGradient id="glow">'
            f'<stop offset=".4" stop-color="{lighter(colour, 0.6)}"/><stop offset="1" stop-color="{colour}"/></radialGradient>'
            f'<clipPath id="disc">{dot(128, 128, 122, "#000")}</clipPath>{dot(128, 128, 127, "#ffffff")}'
            f'<g clip-path="url(#disc)">{dot(128, 128, 122, "url(#glow)")}{people}</g></svg>')


def seated(outfit, colour):
    """A parent's outfit, long enough to reach the badge's edge."""
    return fill("M44 280H212V360H44Z", colour) + outfit(colour)


SKY, MINT, SUN, ROSE, LILAC = "#8fd4f7", "#9fe3b4", "#ffdd7a", "#ffb3c4", "#c9b4f5"
OWNERS = {
    "family_1": (SUN, family(Person(FAIR, CHESTNUT, quiff, seated(collared, "#4aa8d8"), beard(CHESTNUT)),
                             Person(PALE, GINGER, long_hair, seated(top, "#62c08a"), lashes=True, iris="#4a9a58"),
                             Person(PALE, GINGER, quiff, tee(RED), FRECKLES))),
    "family_2": (MINT, family(Person(DEEP, BLACK, cropped, seated(collared, "#f29a3a"), GLASSES),
                              Person(TAN, BLACK, bob, seated(top, "#a477e0"), EARRINGS, True),
                              Person(BROWN, BLACK, puffs, tee("#ff7fa8"), lashes=True))),
    "kid_male_1": (SKY, moved(Person(PALE, GINGER, quiff, dungarees("#ffd04a"), FRECKLES, iris="#4a9a58").svg(6), 128, 138, 0.94)),
    "kid_male_2": (SUN, moved(Person(BROWN, BLACK, curls, tee("#48b878")).svg(), 128, 138, 0.94)),
    "kid_female_1": (MINT, moved(Person(DEEP, BLACK, puffs, dungarees("#ff8fb0"), lashes=True).svg(), 128, 140, 0.94)),
    "kid_female_2": (LILAC, moved(Person(PALE, BLOND, ponytail, tee("#ff7f6a"), FRECKLES, True, "#4a90d8").svg(6), 128, 138, 0.94)),
    "adult_male_1": (MINT, Person(TAN, CHESTNUT, quiff, collared("#e8704f"), beard(CHESTNUT)).svg()),
    "adult_male_2": (ROSE, Person(FAIR, BLACK, quiff, collared("#4a9ad8"), GLASSES).svg(4)),
    "adult_female_1": (SUN, Person(BROWN, BLACK, long_hair, collared("#30b0b0"), EARRINGS, True).svg()),
    "adult_female_2": (SKY, Person(PALE, CHESTNUT, bob, collared("#f5b63a"), lashes=True, iris="#4a9a58").svg(4)),
    "elder_male": (SKY, Person(BROWN, SILVER, balding, collared("#6aa868"), moustache(SILVER) + GLASSES).svg(4)),
    "elder_female": (ROSE, Person(PALE, SILVER, bun, top("#9a78d8") + PEARLS, GLASSES, True, "#4a90d8").svg()),
    "police_male": (SUN, Person(FAIR, CHESTNUT, cropped, police_shirt(), moustache(CHESTNUT) + POLICE_CAP).svg()),
    "police_female": (MINT, Person(DEEP, BLACK, bob, police_shirt(), POLICE_CAP, True).svg(4)),
    "fireman_male": (SKY, Person(DEEP, BLACK, cropped, fire_coat(), HELMET).svg(4)),
    "fireman_female": (SUN, Person(PALE, GINGER, long_hair, fire_coat(), FRECKLES + HELMET, True, "#4a9a58").svg()),
    "lifeguard_male": (SKY, LIFEBUOY + Person(TAN, BLOND, cropped, lifeguard_shirt(), SUN_CAP, iris="#4a90d8").svg()),
    "lifeguard_female": (SKY, LIFEBUOY + Person(TAN, CHESTNUT, bob, lifeguard_shirt(), SUN_CAP, True).svg(4)),
}


def draw_owners(folder):
    for name, (colour, people) in OWNERS.items():
        subprocess.run(["rsvg-convert", "--width", "256", "--output", folder / f"{name}.png"], input=badge(colour, people).encode(), check=True)
