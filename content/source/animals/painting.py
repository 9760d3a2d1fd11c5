"""Paints a coat into a texture: every texel is coloured by the point of the body that it covers."""
import numpy as np

from raster import rasterise, to_linear, to_srgb
from shapes import smoothstep, vec

TEXTURE_SIZE = 768
SHADE_TINT = vec(0.6, 0.42, 0.4)


def mix(a, b, amount):
    return a + (b - a) * np.asarray(amount, np.float32)[..., None]


def parse_colour(text):
    return to_linear(vec(*bytes.fromhex(text)) / 255)


def closeness(forms, points, softness):
    """For each form, its share of each point."""
    distances = np.array([form.shape(points) for form in forms])
    weights = np.exp((distances.min(0) - distances) / softness)
    return weights / weights.sum(0)


def tufted(points):
    """Nudges points so that the edges of markings wander like fur."""
    x, y, z = points.T
    return points + np.column_stack([0 * x, 0.006 * np.sin(np.abs(x) * 31 + z * 27 + 2 * np.sin(y * 7)), 0 * x])


def apply(marking, colour, points, palette):
    cover = smoothstep(marking.softness, -marking.softness, marking.shape(points))
    return mix(colour, palette[marking.colour], cover * marking.opacity)


def shell_colours(figure, shell, points, shares, coat):
    palette, markings = coat
    colours = np.zeros_like(points)
    for name in sorted({form.colour for form in shell.forms}):
        share = sum(s for s, form in zip(shares, shell.forms) if form.colour == name)
        seen = share > 0.002
        colour, fur = palette[name], tufted(points[seen])
        for marking in figure.markings + markings:
            if name in marking.on:
                colour = apply(marking, colour, fur, palette)
        colours[seen] += colour * share[seen, None]
    for marking in figure.make_up if shell is figure.skin else ():
        colours = apply(marking, colours, points, palette)
    return colours


def bleed(covered):
    """For each texel, the covered texel nearby whose colour it takes, so that filtering never shows a seam."""
    source = np.where(covered, np.cumsum(covered).reshape(covered.shape) - 1, -1)
    while (source < 0).any():
        for shift, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)):
            source = np.where(source < 0, np.roll(source, shift, axis), source)
    return source


def paint_coats(figure, model):
    """The sRGB texture of each coat."""
    covered, corners, weights = rasterise(model.uvs * TEXTURE_SIZE, None, np.vstack([model.near, model.far]), TEXTURE_SIZE)
    points = np.einsum("nk,nkc->nc", weights, model.points[corners])
    shade = mix(SHADE_TINT, vec(1, 1, 1), (weights * model.openness[corners]).sum(1))
    coats = {name: ({key: parse_colour(value) for key, value in palette.items()}, markings)
             for name, (palette, markings) in figure.coats.items()}
    colours = {name: np.zeros_like(points) for name in coats}
    for index, part in enumerate(figure.shells + figure.features):
        mine = model.parts[corners[:, 0]] == index
        shares = closeness(part.forms, points[mine], 0.012) if index < len(figure.shells) else None
        for name, coat in coats.items():
            if shares is not None:
                colours[name][mine] = shell_colours(figure, part, points[mine], shares, coat) * shade[mine]
            else:
                colours[name][mine] = part.paint(points[mine], coat[0]) if callable(part.paint) else coat[0][part.paint]
    source = bleed(covered)
    return {name: to_srgb(colour)[source] for name, colour in colours.items()}
