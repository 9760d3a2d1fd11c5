"""The palette and the brushes that every picture is drawn with.

Shapes are unpainted SVG elements; brushes wrap them in paint. One unit is one pixel of a 1280x720 screen.
"""

import math
import re
from dataclasses import dataclass

WHITE, CREAM, BISCUIT, WOOD = "#ffffff", "#fff6e3", "#f7dfb5", "#dda267"
COCOA, INK = "#a06a48", "#5b3a32"
RED, PINK, BLUSH = "#ff6b6b", "#ff8fb4", "#ffc9d6"
ORANGE, YELLOW, STRAW = "#ffa04a", "#ffd449", "#f3d27a"
GREEN, LEAF, MINT = "#82d455", "#54b862", "#6fdcc0"
BLUE, SKY, LILAC, NIGHT = "#55b9f5", "#bfe9ff", "#b592f2", "#343a82"
GREY, SILVER = "#bdb6bc", "#dde4ee"


@dataclass
class Picture:
    width: int
    height: int
    body: str
    border: tuple = None  # left, bottom, right, top: the rim that slicing leaves unstretched
    pixels_per_unit: float = 2
    mipmaps: bool = True

    def svg(self):
        filters = sorted(set(re.findall(r"url\(#(candy|sticker|blur)_([\w.]+)\)", self.body)))
        definitions = "".join(_filter(kind, arguments) for kind, arguments in filters)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'stroke-linecap="round" stroke-linejoin="round" color-interpolation-filters="sRGB">'
                f"<defs>{definitions}</defs>{self.body}</svg>")


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def lighter(colour, amount=0.5):
    return _colour(channel + (255 - channel) * amount for channel in _channels(colour))


def darker(colour, amount=0.5):
    """Shades towards a warm plum and gains saturation, so that shadows never turn grey."""
    return _colour(255 * (channel / 255) ** (1 + amount) * (1 - amount * loss)
                   for channel, loss in zip(_channels(colour), (0.36, 0.54, 0.54)))


# Shapes

def circle(x, y, radius):
    return f'<circle cx="{x}" cy="{y}" r="{radius}"/>'


def oval(x, y, rx, ry, angle=0):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({angle} {x} {y})"/>'


def box(x, y, width, height, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"/>'


def path(outline):
    return f'<path d="{outline}"/>'


def text(x, y, size, words):
    return (f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle">{words}</text>')


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, points=5, waist=0.55, rounding=0.22):
    corners = [complex(*polar(x, y, radius * (waist if i % 2 else 1), i * 180 / points)) for i in range(2 * points)]
    outline = ""
    for i, corner in enumerate(corners):
        start = corner + (corners[i - 1] - corner) * rounding
        end = corner + (corners[(i + 1) % len(corners)] - corner) * rounding
        outline += f"{'L' if i else 'M'}{start.real} {start.imag}Q{corner.real} {corner.imag} {end.real} {end.imag}"
    return path(outline + "Z")


def twinkle(x, y, r):
    return path(f"M{x} {y - r}" + "".join(f"Q{x} {y} {x + dx} {y + dy}" for dx, dy in ((r, 0), (0, r), (-r, 0), (0, -r))))


def heart(x, y, radius):
    return at(x, y, radius / 40, path("M0 36C-8 36-40 14-40-11C-40-37-9-41 0-20C9-41 40-37 40-11C40 14 8 36 0 36Z"))


def drop(x, y, radius):
    return at(x, y, radius / 10, path("M0-17C4-11 10-6 10 1A10 10 0 0 1-10 1C-10-6-4-11 0-17Z"))


def paw(x, y, radius):
    return at(x, y, radius / 20, path("M0-2C8-2 10 5 13 9C16 18 6 18 0 16C-6 18-16 18-13 9C-10 5-8-2 0-2Z"),
              oval(-16, -3, 4.5, 6, -25), oval(-6, -12, 4.8, 6.5, -8), oval(6, -12, 4.8, 6.5, 8), oval(16, -3, 4.5, 6, 25))


def puff(x, y, rx, ry, lobes=9, lobe=12):
    rim = (polar(0, 0, 1, i * 360 / lobes) for i in range(lobes))
    return oval(x, y, rx, ry) + "".join(circle(x + dx * rx, y + dy * ry, lobe) for dx, dy in rim)


# Arrangement

def group(*parts):
    return "".join(parts)


def at(x, y, scale, *parts, angle=0):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{group(*parts)}</g>'


def centred(x, y, scale, *parts, angle=0):
    """Places a drawing made on the 100 by 100 grid by its middle."""
    return at(x, y, scale, at(-50, -50, 1, *parts), angle=angle)


def turned(angle, *parts):
    return centred(50, 50, 1, *parts, angle=angle)


def flipped(*parts, axis=50):
    return f'<g transform="translate({2 * axis} 0) scale(-1 1)">{group(*parts)}</g>'


def pair(*parts, axis=50):
    return group(*parts) + flipped(*parts, axis=axis)


def clipped(name, shape, *parts):
    return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{group(*parts)}</g>'


# Brushes

def flat(colour, *shapes, opacity=1):
    return f'<g fill="{colour}" opacity="{opacity}">{group(*shapes)}</g>'


def stroke(colour, width, *shapes, opacity=1):
    return f'<g fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}">{group(*shapes)}</g>'


def line(colour, width, outline, opacity=1):
    return stroke(colour, width, path(outline), opacity=opacity)


def stitches(colour, width, *shapes):
    return f'<g stroke-dasharray="{width * 2} {width * 2.5}">{stroke(colour, width, *shapes)}</g>'


def shine(outline, width=4):
    return line(WHITE, width, outline, opacity=0.75)


def _shaded(colour, depth, body):
    return f'<g filter="url(#candy_{colour[1:]}_{depth})">{body}</g>'


def candy(colour, *shapes, edge=2.2, depth=4):
    """The house style: one outline round all the shapes, light from above and a soft shade below."""
    outline = stroke(darker(colour, 0.85), 2 * edge, *shapes) if edge else ""
    return outline + _shaded(colour, depth, flat(colour, *shapes))


def tube(colour, width, *shapes, edge=2.2):
    """Candy along the shapes' outlines."""
    outline = stroke(darker(colour, 0.85), width + 2 * edge, *shapes)
    return outline + _shaded(colour, min(width / 4, 4), stroke(colour, width, *shapes))


def sticker(*parts, rim=2.2):
    """A white rim and a small shadow, which keep a drawing readable on any ground."""
    return f'<g filter="url(#sticker_{rim})">{group(*parts)}</g>'


def blurred(radius, *parts):
    return f'<g filter="url(#blur_{radius})">{group(*parts)}</g>'


def _stops(colours, opacities):
    return "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for i, (colour, opacity) in enumerate(zip(colours, opacities)))


def fade(colours, *shapes):
    """Fills from top to bottom through the colours."""
    name = "fade" + "".join(colour[1:] for colour in colours)
    stops = _stops(colours, [1] * len(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + flat(f"url(#{name})", *shapes)


def glow(colour, *shapes, opacities=(1, 0.75, 0.35, 0.1, 0)):
    """Fills from the middle outwards through the opacities."""
    name = "glow" + colour[1:] + "_".join(map(str, opacities))
    stops = _stops([colour] * len(opacities), opacities)
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + flat(f"url(#{name})", *shapes)


def _inner_rim(colour, offset, softness, name):
    return (f'<feOffset in="SourceAlpha" dy="{offset}"/><feGaussianBlur stdDeviation="{softness}" result="moved"/>'
            f'<feFlood flood-color="{colour}"/><feComposite in2="moved" operator="out" result="{name}"/>')


def _filter(kind, arguments):
    if kind == "candy":
        digits, depth = arguments.split("_")
        colour, depth = "#" + digits, float(depth)
        steps = (_inner_rim(darker(colour, 0.3), -depth, depth * 0.45, "shade")
                 + _inner_rim(lighter(colour, 0.5), depth * 0.8, depth * 0.4, "light")
                 + '<feComposite in="light" in2="SourceGraphic" operator="atop" result="lit"/>'
                 '<feComposite in="shade" in2="lit" operator="atop"/>')
    elif kind == "sticker":
        rim = float(arguments)
        steps = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{rim * 0.7}"/>'
                 '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 12 -0.5" result="rim"/>'
                 f'<feOffset dy="{rim * 0.7}"/><feGaussianBlur stdDeviation="{rim * 0.45}"/>'
                 '<feColorMatrix values="0 0 0 0 0.36 0 0 0 0 0.2 0 0 0 0 0.2 0 0 0 0.35 0"/>'
                 '<feMerge><feMergeNode/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>')
    else:
        steps = f'<feGaussianBlur stdDeviation="{arguments}"/>'
    return f'<filter id="{kind}_{arguments}" x="-100%" y="-100%" width="300%" height="300%">{steps}</filter>'


def eyes(x, y, spread, radius):
    eye = flat("#40292b", oval(0, 0, 1, 1.2)) + flat(WHITE, circle(-0.3, -0.45, 0.4), circle(0.38, 0.42, 0.18))
    return at(x - spread, y, radius, eye) + at(x + spread, y, radius, eye)


def cheeks(x, y, spread, radius):
    return flat("#ff7d95", pair(oval(x - spread, y, radius, radius * 0.68), axis=x), opacity=0.5)


def smile(x, y, half_width):
    return line(INK, half_width * 0.4, f"M{x - half_width} {y}q{half_width} {half_width * 1.1} {2 * half_width} 0")


def badge(drawing, size=96):
    """A drawing made on the 100 by 100 grid, as a finished icon."""
    return Picture(size, size, centred(size / 2, size * 0.49, size / 100 * 0.92, sticker(drawing)))
