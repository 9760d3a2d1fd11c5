"""A small modelling kit. Everything is in the engine's space: metres, Y up, fronts facing -Z."""
import contextlib
import itertools
from dataclasses import dataclass

import numpy as np

TAU = 2 * np.pi
FAR, NEAR, CLOSE_UP, PORTRAIT = 0.6, 1.0, 1.5, 3.0


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0, yaw=0, roll=0):
    (sx, sy, sz), (cx, cy, cz) = (f(np.radians([pitch, yaw, roll])) for f in (np.sin, np.cos))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def arc(radius, start=0, end=360, steps=12, centre=(0, 0)):
    """Points of a circle in a plane; a whole circle does not repeat its first point."""
    angles = np.radians(np.linspace(start, end, steps, endpoint=end - start != 360))
    return np.stack([np.cos(angles), np.sin(angles)], 1) * radius + centre


def rounded_rectangle(width, height, radius, steps=4):
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.concatenate([arc(radius, 90 * i, 90 * i + 90, steps, c) for i, c in enumerate(corners)])


def upright(outline, z=0.0):
    return np.insert(np.asarray(outline, float), 2, z, axis=1)


def lying(outline, y=0.0):
    return np.insert(np.asarray(outline, float), 1, y, axis=1)


def smoothed(points, rounds=2):
    """Cuts the corners of an open line, keeping its ends."""
    points = np.asarray(points, float)
    for _ in range(rounds):
        a, b = points[:-1], points[1:]
        cuts = np.stack([0.75 * a + 0.25 * b, 0.25 * a + 0.75 * b], 1).reshape(-1, points.shape[1])
        points = np.concatenate([points[:1], cuts[1:-1], points[-1:]])
    return points


def grid_triangles(rows, columns, wrap=False):
    index = np.arange(rows * columns).reshape(rows, columns)
    if wrap:
        index = np.concatenate([index, index[:, :1]], 1)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    return np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)


def _box_topology():
    corners = [(signs, axis) for signs in itertools.product((-1, 1), repeat=3) for axis in range(3)]
    triangles = [(i, i + 1, i + 2) for i in range(0, 24, 3)]

    def quad(*keys):
        a, b, c, d = (corners.index((tuple(np.roll(signs, axis)), (axis + face) % 3)) for signs, face in keys)
        triangles.extend([(a, b, c), (a, c, d)])

    for axis, s in itertools.product(range(3), (-1, 1)):
        quad(((s, -1, -1), 0), ((s, 1, -1), 0), ((s, 1, 1), 0), ((s, -1, 1), 0))
        for t in (-1, 1):
            quad(((-1, s, t), 1), ((1, s, t), 1), ((1, s, t), 2), ((-1, s, t), 2))
    return np.array([c[0] for c in corners]), np.eye(3)[[c[1] for c in corners]], np.array(triangles)


BOX_SIGNS, BOX_AXES, BOX_TRIANGLES = _box_topology()


@dataclass
class Mesh:
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    triangles: np.ndarray

    @staticmethod
    def merged(meshes):
        starts = np.cumsum([0] + [len(m.points) for m in meshes])
        return Mesh(*(np.concatenate([getattr(m, f) for m in meshes]) for f in ("points", "normals", "colours")),
                    np.concatenate([m.triangles + start for m, start in zip(meshes, starts)]))

    def crosses(self):
        a, b, c = self.points[self.triangles.T]
        return np.cross(b - a, c - a)

    def only(self, keep):
        used, triangles = np.unique(self.triangles[keep], return_inverse=True)
        return Mesh(self.points[used], self.normals[used], self.colours[used], triangles.reshape(-1, 3))

    def front(self):
        """Without the triangles that a camera looking down towards +Z can never see."""
        return self.only(unit(self.crosses()) @ (0, -0.6, 0.8) < 0.72)

    def moved(self, offset):
        return Mesh(self.points + offset, self.normals, self.colours, self.triangles)


class Model:
    """Collects shapes into one mesh. A paint is a colour or a function of the shape's own points.

    `detail` scales the triangles spent on the same calls."""

    def __init__(self, detail=NEAR):
        self.detail, self.far = detail, detail < NEAR
        self.parts = []
        self.basis, self.origin = np.eye(3), np.zeros(3)

    @contextlib.contextmanager
    def at(self, x=0, y=0, z=0, pitch=0, yaw=0, roll=0, scale=1):
        saved = self.basis, self.origin
        self.origin = self.origin + self.basis @ (x, y, z)
        self.basis = self.basis @ rotation(pitch, yaw, roll) * scale
        yield
        self.basis, self.origin = saved

    def mesh(self, undersides=False):
        mesh = Mesh.merged(self.parts)
        inverted = (mesh.crosses() * mesh.normals[mesh.triangles].sum(1)).sum(1) < 0
        mesh.triangles[inverted] = mesh.triangles[inverted, ::-1]
        crosses = mesh.crosses()
        return mesh.only((np.linalg.norm(crosses, axis=1) > 1e-8) & (undersides | (unit(crosses)[:, 1] > -0.93)))

    def add(self, points, normals, triangles, paint, place=(0, 0, 0)):
        points = np.asarray(points, float).reshape(-1, 3)
        normals = np.broadcast_to(np.reshape(normals, (-1, 3)), points.shape)
        colours = np.broadcast_to(paint(points) if callable(paint) else paint, points.shape)
        self.parts.append(Mesh((points + place) @ self.basis.T + self.origin, unit(normals @ np.linalg.inv(self.basis)),
                               colours, np.asarray(triangles)))

    def sides(self, count):
        return max(min(count, 4), round(count * self.detail))

    def box(self, centre, size, paint, bevel=0.05):
        half = np.array(size) / 2
        bevel = 0 if self.far else min(bevel, half.min() * 0.9)
        self.add(BOX_SIGNS * (half - bevel * (1 - BOX_AXES)), BOX_SIGNS * BOX_AXES, BOX_TRIANGLES, paint, centre)

    def lathe(self, base, profile, paint, sides=12):
        """Turns (radius, height) pairs, listed from the underside outwards and up. A repeated pair is a crease."""
        profile = np.array(profile, float)
        steps = np.diff(profile, axis=0)
        along = unit(np.pad(steps, ((1, 0), (0, 0))) + np.pad(steps, ((0, 1), (0, 0))))
        along[profile[:, 0] < 1e-6, 1] *= 0.2
        ring = lying(arc(1, 90, 450, self.sides(sides)))

        def turned(radii, heights):
            return radii[:, None, None] * ring + heights[:, None, None] * np.array([0, 1, 0])

        self.add(turned(*profile.T), turned(along[:, 1], -along[:, 0]), grid_triangles(len(profile), len(ring), True),
                 paint, base)

    def banded(self, base, profile, paints, sides=16):
        for i in range(len(profile) - 1):
            self.lathe(base, profile[i:i + 2], paints[i % len(paints)], sides)

    def ball(self, centre, radius, paint, sides=8, lowest=-90):
        with self.at(*centre, scale=radius):
            rings = max(3, round(self.sides(sides) * (90 - lowest) / 330) + 1)
            self.lathe((0, 0, 0), arc(1, lowest, 90, rings), paint, sides)

    def drum(self, base, radius, height, paint, sides=12, bevel=0.06):
        bevel = min(bevel, height * 0.7, radius * 0.6)
        self.lathe(base, [(radius, 0), (radius, height - bevel), (radius - bevel, height), (0, height)], paint, sides)

    def circle(self, radius, centre=(0, 0), steps=12):
        return arc(radius, steps=self.sides(steps), centre=centre)

    def tube(self, path, radius, paint, sides=6, closed=False):
        path = np.array(path, float)
        if self.detail > NEAR and len(path) > 4 and np.isscalar(radius) and not closed:
            path = smoothed(path, 1)
        if closed:
            path = np.concatenate([path, path[:1]])
        along = np.gradient(path, axis=0)
        if closed:
            along[[0, -1]] = path[1] - path[-2]
        along, across, rings = unit(along), np.array([0.013, 1, 0.021]), []
        circle = self.circle(1, steps=sides)
        for direction in along:
            across = unit(across - direction * (across @ direction))
            rings.append(circle @ np.array([across, np.cross(direction, across)]))
        rings = np.array(rings)
        self.add(path[:, None] + rings * np.reshape(radius, (-1, 1, 1)), rings,
                 grid_triangles(len(path), len(circle), True), paint)

    def hoop(self, centre, radius, thickness, paint, steps=14, flat=False, sides=5):
        plane = lying if flat else upright
        self.tube(plane(self.circle(radius, steps=steps)) + centre, thickness, paint, sides, closed=True)

    def patch(self, points, paint, normal=(0, 0, -1)):
        """A flat shape whose whole outline can be seen from its middle."""
        count = len(points)
        self.add([*points, np.mean(points, 0)], normal, [(count, i, (i + 1) % count) for i in range(count)], paint)

    def slab(self, centre, outline, depth, paint, bevel=0.05):
        """Thickens an anticlockwise outline in the XY plane along Z, rounding its front edge."""
        outline = np.array(outline, float)
        along = unit(unit(np.roll(outline, -1, 0) - outline) + unit(outline - np.roll(outline, 1, 0)))
        outward = np.stack([along[:, 1], -along[:, 0]], 1)
        face = upright(outline - outward * bevel, -depth / 2)
        rings = [face, upright(outline, bevel - depth / 2), upright(outline, depth / 2)]
        normals = [np.tile((0, 0, -1), (len(outline), 1)), upright(outward), upright(outward)]
        with self.at(*centre):
            self.add(rings, normals, grid_triangles(3, len(outline), True), paint)
            self.patch(face, paint)

    def floor(self, width, depth, radius, paint, y=0.0, cell=0.5):
        """A rounded rectangle, divided finely enough to carry baked shadows."""
        cell *= 1.6 if self.far else 1
        xs, zs = (np.linspace(-s / 2, s / 2, round(s / cell) + 1) for s in (width, depth))
        points = np.stack(np.meshgrid(xs, zs), -1).reshape(-1, 2)
        core = np.clip(points, (radius - width / 2, radius - depth / 2), (width / 2 - radius, depth / 2 - radius))
        points = core + unit(points - core) * np.abs(points - core).max(1, keepdims=True)
        self.add(lying(points, y), (0, 1, 0), grid_triangles(len(zs), len(xs)), paint)
