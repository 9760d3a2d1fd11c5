"""A small rasteriser for baking textures and taking portraits."""
import struct
import zlib

import numpy as np

from shapes import rotation, smoothstep, unit, vec


def to_linear(c):
    return np.where(c < 0.04045, c / 12.92, ((c + 0.055) / 1.055)**2.4).astype(np.float32)


def to_srgb(c):
    c = np.clip(c, 0, 1)
    return np.where(c < 0.0031308, c * 12.92, 1.055 * c**(1 / 2.4) - 0.055)


def rasterise(pixels, nearness, triangles, size):
    """The covered pixels, and for each the corners and weights of its triangle.

    Without `nearness` the triangles lie side by side in a texture, and each also claims the free texels that it grazes.
    """
    best = np.full((size, size), -np.inf, np.float32)
    owner = np.zeros((size, size), int)
    weights = np.zeros((size, size, 3), np.float32)
    corners = pixels[triangles]
    matrices = np.concatenate([corners, np.ones((len(corners), 3, 1))], 2)
    usable = np.abs(np.linalg.det(matrices)) > 1e-6
    matrices[~usable] = np.eye(3)
    inverses = np.linalg.inv(matrices)
    lows = np.clip(corners.min(1) - 1, 0, size).astype(int)
    highs = np.clip(corners.max(1) + 2, 0, size).astype(int)
    centres = np.arange(size)[:, None] + 0.5
    for i in np.flatnonzero(usable & (highs > lows).all(1)):
        (x0, y0), (x1, y1), inverse = lows[i], highs[i], inverses[i]
        w = centres[None, x0:x1] * inverse[0] + centres[y0:y1, None] * inverse[1] + inverse[2]
        if nearness is None:
            score = (w / np.hypot(inverse[0], inverse[1])).min(2)
            inside = score > -0.8
        else:
            score, inside = w @ nearness[triangles[i]], w.min(2) >= -1e-6
        wins = inside & (score > best[y0:y1, x0:x1])
        best[y0:y1, x0:x1][wins], owner[y0:y1, x0:x1][wins], weights[y0:y1, x0:x1][wins] = score[wins], i, w[wins]
    covered = best > -np.inf
    kept = np.clip(weights[covered], -0.3, 1.3)
    return covered, triangles[owner[covered]], kept / kept.sum(1, keepdims=True)


def light(albedo, normal):
    key = unit(vec(-0.45, 0.65, 0.65))
    ambient = vec(0.68, 0.62, 0.6) + vec(0.02, 0.06, 0.1) * normal[:, 1:2]
    sun = vec(0.42, 0.42, 0.39) * smoothstep(-0.25, 1, normal @ key)[:, None]
    rim = (1 - np.abs(normal[:, 2:]))**3 * smoothstep(-0.5, 0.8, normal[:, 1:2]) * 0.22
    sheen = np.maximum(normal @ unit(key + vec(0, 0, 1)), 0)[:, None]**24 * 0.035
    return albedo * (ambient + sun) + rim * np.sqrt(albedo) + sheen


def photograph(points, normals, uvs, triangles, textures, centre, span, turn, size, samples=3):
    """One RGBA picture for each texture, of a square `span` wide about `centre`."""
    view, fine = rotation((turn[0], 0, 0)) @ rotation((0, turn[1], 0)), size * samples
    seen = (points - centre) @ view.T
    covered, corners, weights = rasterise((seen[:, :2] * vec(1, -1) / span + 0.5) * fine, seen[:, 2], triangles, fine)
    normal = unit(np.einsum("nk,nkc->nc", weights, (normals @ view.T)[corners]))
    uv = np.einsum("nk,nkc->nc", weights, uvs[corners])
    for texture in textures:
        x, y = np.clip(uv * len(texture), 0, len(texture) - 1).astype(int).T
        image = np.zeros((fine, fine, 4), np.float32)
        image[covered] = np.column_stack([to_srgb(light(to_linear(texture[y, x]), normal)), np.ones(len(x))])
        image = image.reshape(size, samples, size, samples, 4).mean((1, 3))
        image[..., :3] /= np.maximum(image[..., 3:], 1e-6)
        yield image


def write_png(path, image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels = np.round(image * 255).astype(np.uint8)
    rows = b"".join(b"\1" + row.tobytes() for row in np.diff(pixels, axis=1, prepend=np.uint8(0)))
    header = struct.pack(">IIBBBBB", image.shape[1], image.shape[0], 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
