"""Eyes, lids, mouths and whiskers: small meshes laid onto a figure's finished skin."""
from dataclasses import dataclass

import numpy as np

from painting import mix
from shapes import ball, length, line, march, normals, paired, smoothstep, spline, unit, vec

LID_DEPTH = 0.12


@dataclass
class Feature:
    """`paint` is a colour's name, or a function of points and the palette; `detail` is its share of the texture."""
    mesh: tuple
    far_mesh: tuple
    bone: str
    paint: object
    detail: float = 1.0


def on_face(figure, x, y):
    return march(figure.skin, (x, y, 2.8), (0, 0, -1))[0]


def frame_of(normal):
    right = unit(np.cross(vec(0, 1, 0), normal))
    return np.array([right, np.cross(normal, right), normal], np.float32)


def laid_on(skin, centre, frame, flat):
    return march(skin, centre + flat @ frame[:2] + 0.25 * frame[2], -frame[2])


def dome(skin, centre, frame, outline, bulge, rings, sectors):
    angles = np.arange(sectors) * 2 * np.pi / sectors
    radii = np.sin(np.arange(1, rings + 1) / rings * np.pi / 2)
    flat = np.vstack([[0, 0]] + [outline(angles) * r for r in radii])
    reach = np.concatenate([[0], np.repeat(radii, sectors)])
    lift = bulge * (1 - reach**2) + np.where(reach > 0.999, -0.004, 0.02)
    points = laid_on(skin, centre, frame, flat) + lift[:, None] * frame[2]
    triangles = [(0, 1 + s, 1 + (s + 1) % sectors) for s in range(sectors)]
    return points, np.vstack([triangles, 1 + bands(rings, sectors)])


def bands(rings, sectors):
    quads = [(r * sectors + s, r * sectors + (s + 1) % sectors) for r in range(rings - 1) for s in range(sectors)]
    return np.array([t for a, b in quads for t in ((a, a + sectors, b + sectors), (a, b + sectors, b))], int).reshape(-1, 3)


def tube(points, radii, sides):
    along = unit(np.gradient(points, axis=0))
    across = unit(np.cross(along, vec(0.05, 0.1, 1)))
    angles = np.arange(sides) * 2 * np.pi / sides
    around = across[:, None] * np.cos(angles)[:, None] + np.cross(across, along)[:, None] * np.sin(angles)[:, None]
    return (points[:, None] + around * radii[:, None, None]).reshape(-1, 3), bands(len(points), sides)


def eye_paint(centre, frame, size, side):
    def paint(points, palette):
        q = (points - centre) @ frame[:2].T / size

        def disc(x, y, radius, softness=0.025):
            return smoothstep(radius + softness, radius - softness, length(q - vec(x, y)))

        dark = vec(0.012, 0.007, 0.012)
        inward = -0.1 * side
        iris = mix(palette["iris"] * 0.12, np.minimum(palette["iris"] * 1.5, 1), smoothstep(0.4, -0.75, q[:, 1]))
        colour = mix(vec(1, 1, 1), dark, disc(inward * 1.3, 0.0, 0.88))
        colour = mix(colour, iris, disc(inward * 1.3, 0.0, 0.79))
        colour = mix(colour, dark, disc(inward * 1.5, 0.06, 0.55, 0.04))
        colour = mix(colour, dark, 1 - disc(0, -0.06, 0.92))
        colour = mix(colour, vec(1, 1, 1), disc(inward - 0.24, 0.36, 0.26))
        return mix(colour, vec(1, 1, 1), 0.9 * disc(inward + 0.3, -0.32, 0.115))

    return paint


def eyes(figure, x, y, size, lashes=False):
    """The lids are arcs that wait under the skin and rise as the eyes sink."""
    size = vec(size)
    left = on_face(figure, x, y)
    figure.gaze = unit(normals(figure.skin, left[None], 0.15)[0] * vec(1, 0.5, 1) + vec(0, 0, 0.2))
    figure.bone("Eye*", "Head", left)
    figure.bone("Lid*", "Head", left)
    for side, suffix in ((1, "L"), (-1, "R")):
        centre, frame = left * vec(side, 1, 1), frame_of(figure.gaze * vec(side, 1, 1))
        near, far = (dome(figure.skin, centre, frame, lambda a: np.column_stack([np.cos(a), np.sin(a)]) * size, 0.035, *detail)
                     for detail in ((3, 24), (2, 8)))
        figure.features.append(Feature(near, far, "Eye" + suffix, eye_paint(centre, frame, size, side), 3.2))

        def stroke(knots, radii, sides, lift):
            points = laid_on(figure.skin, centre, frame, spline(knots, len(radii)) * size * vec(side, 1))
            return tube(points + lift * frame[2], vec(radii), sides)

        arc = [(-0.95, -0.3), (-0.55, 0.14), (0, 0.3), (0.55, 0.14), (0.95, -0.3)]
        lids = stroke(arc, [0.004, 0.03, 0.036, 0.04, 0.04, 0.04, 0.036, 0.03, 0.004], 4, 0.012 - LID_DEPTH)
        far_lids = stroke(arc, [0.02, 0.045, 0.045, 0.02], 3, 0.02 - LID_DEPTH)
        figure.features.append(Feature(lids, far_lids, "Lid" + suffix, "ink"))
        for knots in ([(0.75, 0.5), (1.05, 0.56), (1.3, 0.76)], [(0.5, 0.76), (0.76, 0.88), (0.93, 1.12)]) if lashes else ():
            figure.features.append(Feature(stroke(knots, [0.03, 0.022, 0.003], 3, 0.012), None, "Eye" + suffix, "ink"))
    brow = [(x + across * size[0], y + size[1] + up) for across, up in ((-0.5, 0.125), (-0.2, 0.14), (0.1, 0.128), (0.38, 0.09))]
    figure.draw("ink", paired(line(brow, 0.02, left[2] - 0.45)), 0.012, 0.6)


def mouth(figure, top, width, depth):
    """An open smile that hangs from its top edge, so that the jaw bone closes it by scaling."""
    centre = on_face(figure, 0, top - depth * 0.4)
    frame = frame_of(unit(normals(figure.skin, centre[None], 0.1)[0] + vec(0, 0, 0.6)))

    def outline(angles):
        x, y = np.cos(angles), np.sin(angles)
        return np.column_stack([x * width * (1 + 0.2 * y), np.where(y > 0, 0.4 * np.abs(y)**0.5, 0.6 * y) * depth])

    def paint(points, palette):
        q = (points - centre) @ frame[:2].T / vec(width, depth * 0.6)
        tongue = smoothstep(0.78, 0.7, length(q - vec(0, -0.62))) * smoothstep(0.92, 0.85, length(q))
        return mix(vec(0.13, 0.012, 0.02), vec(0.95, 0.2, 0.26), tongue)

    figure.mouth = centre
    figure.bone("Jaw", "Head", on_face(figure, 0, top))
    figure.features.append(Feature(dome(figure.skin, centre, frame, outline, -0.004, 3, 16), None, "Jaw", paint, 2.5))


def smile(figure, nose, lip, width, weight=0.016):
    """The two curls of a muzzle, hanging from the nose."""
    front = on_face(figure, width, lip)[2] - 0.25
    figure.draw("ink", line([(0, nose), (0, lip + 0.04)], weight, front))
    curl = [(0, lip + 0.05), (width * 0.35, lip - 0.015), (width * 0.75, lip), (width, lip + 0.075)]
    figure.draw("ink", paired(line(curl, weight, front)))


def blush(figure, x, y, radius=0.15):
    figure.draw("blush", paired(ball(on_face(figure, x, y), (radius * 1.15, radius * 0.7, radius * 1.3))), 0.08, 0.7)


def whiskers(figure, x, y, reach):
    for rise in (0.1, -0.04, -0.18):
        root = on_face(figure, x, y + rise * 0.35)
        path = spline([root, root + vec(0.5, rise * 0.6 + 0.04, 0.05) * reach, root + vec(1, rise * 1.5, -0.04) * reach], 4)
        for side in (1, -1):
            mesh = tube(path * vec(side, 1, 1), vec(0.014, 0.014, 0.011, 0.004), 3)
            figure.features.append(Feature(mesh, None, "Head", "whisker"))
