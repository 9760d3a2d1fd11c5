"""Draws meshes into PNG pictures, lit much as the game lights them."""
import struct
import zlib

import numpy as np

from bake import SUN
from shapes import rotation


def _rasterize(mesh, screen, nearness, width, height):
    """Gives premultiplied linear RGBA. `nearness` is linear on screen and grows towards the camera."""
    image, depth = np.zeros((height, width, 4), np.float32), np.full((height, width), -np.inf)
    wrap = np.clip((mesh.normals @ SUN + 0.5) / 1.5, 0, 1)[:, None]
    lit = np.insert(mesh.colours * ((0.56, 0.56, 0.62) + wrap * (0.58, 0.55, 0.45)), 3, 1, axis=1)
    corners = screen[mesh.triangles]
    low = np.maximum(np.floor(corners.min(1)), 0).astype(int)
    high = np.minimum(np.ceil(corners.max(1)), (width, height)).astype(int)
    areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    for i in np.flatnonzero((areas > 1e-6) & (high > low).all(1)):
        (a, b, c), (x0, y0), (x1, y1) = corners[i], low[i], high[i]
        x, y = np.arange(x0, x1) + 0.5 - a[0], np.arange(y0, y1)[:, None] + 0.5 - a[1]
        u = (x * (c[1] - a[1]) - y * (c[0] - a[0])) / areas[i]
        v = (y * (b[0] - a[0]) - x * (b[1] - a[1])) / areas[i]
        weights = np.stack([1 - u - v, u, v], -1)
        near = weights @ nearness[mesh.triangles[i]]
        covered = (u >= -1e-6) & (v >= -1e-6) & (u + v <= 1 + 1e-6) & (near > depth[y0:y1, x0:x1])
        depth[y0:y1, x0:x1][covered] = near[covered]
        image[y0:y1, x0:x1][covered] = weights[covered] @ lit[mesh.triangles[i]]
    return image


def _shrunk(image, factor):
    return image.reshape(image.shape[0] // factor, factor, -1, factor, 4).mean((1, 3))


def portrait(mesh, size=256, pitch=26, yaw=-22, fill=0.95, samples=3):
    """The whole mesh in a three-quarter view, filling a share of a transparent square."""
    view = mesh.points @ rotation(pitch, yaw)
    low, high = view[:, :2].min(0), view[:, :2].max(0)
    side = size * samples
    screen = (view[:, :2] - (low + high) / 2) / (high - low).max() * (fill, -fill) * side + side / 2
    return _shrunk(_rasterize(mesh, screen, -view[:, 2], side, side), samples)


def photograph(mesh, target, distance, pitch=45, field_of_view=35, width=1280, height=720):
    """What the game's camera sees when it looks at `target`."""
    view = (mesh.points - target) @ rotation(pitch) + (0, 0, distance)
    depth = np.maximum(view[:, 2], 0.05)
    focal = height / 2 / np.tan(np.radians(field_of_view / 2))
    screen = view[:, :2] / depth[:, None] * (focal, -focal) + (width / 2, height / 2)
    return _rasterize(mesh, screen, 1 / depth, width, height)


def save(path, image):
    alpha = image[..., 3:]
    linear = np.clip(image[..., :3] / np.maximum(alpha, 1e-6), 0, 1)
    srgb = np.where(linear < 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
    rows = np.round(np.concatenate([srgb, np.minimum(alpha, 1)], -1) * 255).astype(np.uint8).reshape(len(image), -1)
    rows[1:] -= rows[:-1].copy()
    chunks = [(b"IHDR", struct.pack(">IIBBBBB", image.shape[1], len(image), 8, 6, 0, 0, 0)),
              (b"IDAT", zlib.compress(np.insert(rows, 0, 2, axis=1).tobytes(), 9)), (b"IEND", b"")]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(body)) + name + body + struct.pack(">I", zlib.crc32(name + body)) for name, body in chunks))
