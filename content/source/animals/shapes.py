"""Signed-distance shapes. A shape maps an (n, 3) array of points to distances, negative inside."""
import numpy as np


def vec(*values):
    return np.array(values, np.float32).reshape(-1)


def length(v):
    return np.sqrt(np.einsum("...i,...i", v, v))


def unit(v):
    return v / np.maximum(length(v), 1e-9)[..., None]


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def smooth_min(a, b, blend):
    overlap = np.maximum(blend - np.abs(a - b), 0)
    return np.minimum(a, b) - overlap * overlap / (4 * blend)


def rotation(degrees):
    """The matrix that rolls about Z, then pitches about X, then yaws about Y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    yaw = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    pitch = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    roll = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return (yaw @ pitch @ roll).astype(np.float32)


def spline(knots, count):
    """`count` points of a smooth curve through the knots, which may have any number of columns."""
    knots = np.array(knots, np.float32)
    padded = np.vstack([2 * knots[0] - knots[1], knots, 2 * knots[-1] - knots[-2]])
    along = np.linspace(0, len(knots) - 1 - 1e-6, count)
    t = (along % 1)[:, None]
    a, b, c, d = (padded[along.astype(int) + i] for i in range(4))
    return (b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2).astype(np.float32)


def placed(shape, origin=(0, 0, 0), turn=(0, 0, 0), scale=(1, 1, 1)):
    origin, matrix, scale = vec(origin), rotation(turn), vec(scale)
    return lambda p: shape((p - origin) @ matrix / scale) * scale.min()


def ball(centre, radii, turn=(0, 0, 0)):
    centre, radii, matrix = vec(centre), vec(radii) * vec(1, 1, 1), rotation(turn)

    def distance(p):
        q = (p - centre) @ matrix / radii + 1e-6
        reach = length(q)
        return reach * (reach - 1) / length(q / radii)

    return distance


def limb(start, end, start_radius, end_radius):
    start, axis = vec(start), vec(end) - vec(start)

    def distance(p):
        t = np.clip((p - start) @ axis / (axis @ axis), 0, 1)
        return length(p - start - t[:, None] * axis) - (start_radius + t * (end_radius - start_radius))

    return distance


def strand(*knots):
    """A smooth tube through (x, y, z, radius) knots."""
    points = spline(knots, 4 * len(knots) - 3)
    return union(*(limb(a[:3], b[:3], a[3], b[3]) for a, b in zip(points, points[1:])), blend=1e-4)


def ring(centre, radius, thickness, turn=(0, 0, 0)):
    return placed(lambda p: np.hypot(np.hypot(p[:, 0], p[:, 2]) - radius, p[:, 1]) - thickness, centre, turn)


def below(height):
    return lambda p: p[:, 1] - height


def union(first, *others, blend=0.05):
    def distance(p):
        d = first(p)
        for other in others:
            d = smooth_min(d, other(p), blend)
        return d

    return distance


def carved(shape, hollow, blend=0.06):
    return lambda p: -smooth_min(-shape(p), hollow(p), blend)


def within(shape, region):
    return lambda p: np.maximum(shape(p), region(p))


def grown(shape, amount):
    return lambda p: shape(p) - amount


def mirrored(shape):
    return lambda p: shape(p * vec(-1, 1, 1))


def paired(shape):
    return lambda p: shape(np.column_stack([np.abs(p[:, 0]), p[:, 1:]]))


def line(knots, width, front=0.0):
    """A stroke through (x, y) knots as seen from the front, on whatever lies ahead of z = `front`."""
    flat = strand(*((x, y, 0, width) for x, y in knots))
    return lambda p: np.maximum(flat(p * vec(1, 1, 0)), front - p[:, 2])


def scatter(count):
    """Evenly spread directions."""
    i = np.arange(count) + 0.5
    y, angle = 1 - 2 * i / count, i * np.pi * (3 - np.sqrt(5))
    return np.column_stack([np.sqrt(1 - y * y) * np.sin(angle), y, np.sqrt(1 - y * y) * np.cos(angle)])


def fleece(centre, radii, count, curl):
    """A ball covered with round curls."""
    curls = (ball(vec(centre) + d * vec(radii), curl * (1 + 0.12 * np.sin(i * 2.1))) for i, d in enumerate(scatter(count)))
    return union(ball(centre, vec(radii) + 0.2 * curl), *curls, blend=0.04)


def normals(shape, points, step=0.02):
    offsets = np.eye(3, dtype=np.float32) * step
    return unit(np.column_stack([shape(points + o) - shape(points - o) for o in offsets]))


def march(shape, origins, direction):
    """Where rays first meet the shape."""
    points = np.array(origins, np.float32).reshape(-1, 3)
    for _ in range(40):
        points = points + np.clip(shape(points), -0.2, 0.2)[:, None] * 0.8 * vec(direction)
    return points
