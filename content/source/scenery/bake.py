"""Bakes soft sky and sun shadows into vertex colours."""
import numpy as np

from palette import SHADOW, mix
from shapes import Mesh, unit

SUN = unit(np.array([-0.42, 0.82, -0.38]))


def _light_directions(count=22):
    index = np.arange(count) + 0.5
    spread, angle = np.sqrt(index / count * 0.9), index * 2.39996
    sky = np.stack([spread * np.cos(angle), np.sqrt(1 - spread ** 2), spread * np.sin(angle)], 1)
    return np.concatenate([sky, unit(SUN + sky[::2] * (0.22, 0, 0.22))])


def _surface_samples(mesh, spacing):
    random = np.random.default_rng(1)
    expected = np.linalg.norm(mesh.crosses(), axis=1) / spacing ** 2 * 1.3
    corners = mesh.points[np.repeat(mesh.triangles, (expected + random.random(len(expected))).astype(int), 0)]
    return (corners * random.dirichlet((1, 1, 1), len(corners))[..., None]).sum(1)


def shaded(mesh, casters=None, cell=0.07, strength=1.0):
    """Tests each vertex against a depth map of the casters, `cell` metres a texel, from many directions."""
    samples = _surface_samples(casters or mesh, cell)
    probes = mesh.points + mesh.normals * cell * 1.3
    lit, total = np.full(len(probes), 0.15), np.full(len(probes), 0.3)
    for direction in _light_directions():
        across = unit(np.cross(direction, (0, 0, 1)))
        frame = np.array([across, np.cross(direction, across), direction]).T
        projected = np.concatenate([probes, samples]) @ frame
        texels = ((projected[:, :2] - projected[:, :2].min(0)) / cell).astype(int)
        keys = texels[:, 0] * (texels[:, 1].max() + 1) + texels[:, 1]
        nearest, count = np.full(keys.max() + 1, -np.inf), len(probes)
        np.maximum.at(nearest, keys[count:], projected[count:, 2])
        weight = np.maximum(mesh.normals @ direction, 0)
        lit += weight * (nearest[keys[:count]] < projected[:count, 2] + cell)
        total += weight
    # Walls have vertices only in their corners, where full occlusion would blacken the whole face.
    darkness = (1 - lit / total) * strength * (0.25 + 0.95 * np.maximum(mesh.normals[:, 1], 0))
    warmth = mesh.colours[:, 0] > mesh.colours[:, 1]
    shadow = np.where(warmth[:, None], (0.56, 0.43, 0.44), SHADOW)
    return Mesh(mesh.points, mesh.normals, mesh.colours * mix(np.ones(3), shadow, darkness), mesh.triangles)
