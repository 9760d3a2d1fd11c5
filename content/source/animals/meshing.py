"""Turns a figure into skinned, unwrapped triangles. Blender does the decimating and the unwrapping, so
only those import it."""
from dataclasses import dataclass

import numpy as np

from painting import TEXTURE_SIZE, closeness
from raster import rasterise
from shapes import length, normals, smoothstep, union, unit, vec

NEAR_TRIANGLES, FAR_TRIANGLES = 6000, 1000
CELL, CELLS_PER_BLOCK = 0.03, 4
BOUNDS = vec(-2.2, -0.2, -3.0), vec(2.2, 5.6, 2.8)


@dataclass
class Model:
    """One pool of vertices, with the triangles of both levels of detail."""
    points: np.ndarray
    normals: np.ndarray
    weights: np.ndarray
    openness: np.ndarray
    parts: np.ndarray
    uvs: np.ndarray
    near: np.ndarray
    far: np.ndarray


def sample(shape):
    """Distances on a grid about the shape, exact near its surface only, and the grid's origin."""
    block = CELL * CELLS_PER_BLOCK
    counts = ((BOUNDS[1] - BOUNDS[0]) / block).astype(int)
    coarse = shape((BOUNDS[0] + (np.indices(counts).reshape(3, -1).T + 0.5) * block).astype(np.float32)).reshape(counts)
    close = np.argwhere(np.abs(coarse) < block * 1.3)
    low, high = close.min(0), close.max(0) + 1
    grid = np.kron(coarse[tuple(map(slice, low, high))], np.ones((CELLS_PER_BLOCK,) * 3, np.float32))
    origin = BOUNDS[0] + low * block + CELL / 2
    band = np.abs(grid) < block * 1.3
    grid[band] = shape((origin + np.argwhere(band) * CELL).astype(np.float32))
    return np.pad(grid, 1, constant_values=1), origin - CELL


def surface(shape):
    """Surface nets: a vertex in each cell that the surface crosses, and a quad about each crossed edge."""
    grid, origin = sample(shape)
    steps = np.eye(3, dtype=int)
    quads, crossings = [], []
    for axis in range(3):
        starts = np.argwhere(np.diff(grid < 0, axis=axis))
        a, b = grid[tuple(starts.T)], grid[tuple((starts + steps[axis]).T)]
        u, v = steps[(axis + 1) % 3], steps[(axis + 2) % 3]
        cells = np.column_stack([np.ravel_multi_index((starts - o).T, grid.shape) for o in (0 * u, u, u + v, v)])
        quads.append(np.where((a < 0)[:, None], cells, cells[:, ::-1]))
        crossings.append(starts + (a / (a - b))[:, None] * steps[axis])
    _, quads = np.unique(np.vstack(quads), return_inverse=True)
    sums = np.column_stack([np.bincount(quads.ravel(), np.repeat(c, 4)) for c in np.vstack(crossings).T])
    quads = quads.reshape(-1, 4)
    return origin + sums / np.bincount(quads.ravel())[:, None] * CELL, np.vstack([quads[:, :3], quads[:, [0, 2, 3]]])


def blender_object(points, triangles):
    import bpy

    for old in list(bpy.data.objects):
        bpy.data.objects.remove(old)
    mesh = bpy.data.meshes.new("mesh")
    mesh.from_pydata(points.tolist(), [], triangles.tolist())
    item = bpy.data.objects.new("mesh", mesh)
    bpy.context.collection.objects.link(item)
    bpy.context.view_layer.objects.active = item
    item.select_set(True)
    return item


def decimate(points, triangles, budget):
    import bpy

    item = blender_object(points, triangles)
    item.modifiers.new("decimate", "DECIMATE").ratio = (budget - 2) / len(triangles)
    mesh = item.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    return np.array([v.co for v in mesh.vertices], np.float32), np.array([p.vertices[:] for p in mesh.polygons])


def project(points, triangles):
    import bpy

    item = blender_object(points, triangles)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=np.radians(66), island_margin=0.004)
    bpy.ops.object.mode_set(mode="OBJECT")
    return np.array([corner.uv for corner in item.data.uv_layers[0].data], np.float32)


def overlapping(points, triangles, uvs):
    """Which triangles share their place in the texture with another part of the surface."""
    numbered = np.arange(len(uvs)).reshape(-1, 3)
    covered, corners, weights = rasterise(uvs * TEXTURE_SIZE, None, numbered, TEXTURE_SIZE)
    painted = np.zeros((TEXTURE_SIZE, TEXTURE_SIZE, 3))
    painted[covered] = np.einsum("nk,nkc->nc", weights, points[triangles.ravel()[corners]])
    probes = np.eye(3) * 0.7 + 0.1
    x, y = np.moveaxis((probes @ uvs[numbered] * TEXTURE_SIZE).astype(int), -1, 0)
    return (length(painted[y, x] - probes @ points[triangles]) > 0.09).any(1)


def unwrap(points, triangles):
    """A place in the texture for every corner. Where a projection folds over itself, the fold is cut out and laid apart."""
    for _ in range(4):
        uvs = project(points, triangles)
        folded = overlapping(points, triangles, uvs)
        if not folded.any():
            break
        points, triangles = np.vstack([points, points]), triangles + folded[:, None] * len(points)
    return uvs


def relaxed(values, triangles, rounds):
    """Averages per-vertex values with their neighbours'."""
    for _ in range(rounds):
        sums = np.zeros_like(values)
        np.add.at(sums, triangles, values[triangles].mean(1, keepdims=True))
        values = sums / np.maximum(np.bincount(triangles.ravel(), minlength=len(values)), 1)[:, None]
    return values


def face_normals(points, triangles):
    a, b, c = points[triangles].transpose(1, 0, 2)
    sums = np.zeros_like(points)
    np.add.at(sums, triangles, np.cross(b - a, c - a)[:, None])
    return unit(sums)


def openness(solid, points, directions):
    """1 in the open, falling to 0 in creases."""
    hidden = sum(np.clip(1 - solid(points + directions * reach) / reach, 0, 1) for reach in (0.08, 0.18, 0.36)) / 3
    return 1 - smoothstep(0.12, 0.95, hidden)


def shell_vertices(figure, shell, points, triangles, softness):
    bones = list(figure.bones)
    weights = np.zeros((len(points), len(bones)), np.float32)
    for form, share in zip(shell.forms, closeness(shell.forms, points, 0.05)):
        weights[:, bones.index(form.bone)] += share
    directions = unit(normals(shell, points, softness) + 0.3 * face_normals(points, triangles))
    light = openness(union(*figure.shells), points, directions)
    return points, directions, weights, relaxed(light[:, None], triangles, 1)[:, 0]


def feature_vertices(figure, feature, points, triangles):
    weights = np.tile([float(bone == feature.bone) for bone in figure.bones], (len(points), 1))
    return points, face_normals(points, triangles), weights, np.ones(len(points))


def level_of_detail(figure, surfaces, far):
    """For each part: its index, vertex attributes, triangles and the points to unwrap."""
    features = [(len(figure.shells) + i, f, f.far_mesh if far else f.mesh) for i, f in enumerate(figure.features)]
    features = [entry for entry in features if entry[2]]
    budgets = [max(shell.triangles // 6, 14) if far else shell.triangles for shell in figure.shells[1:]]
    spare = (FAR_TRIANGLES if far else NEAR_TRIANGLES) - sum(budgets) - sum(len(mesh[1]) for _, _, mesh in features)
    texel_scale = 0.4 if far else 1
    for index, (shell, budget) in enumerate(zip(figure.shells, [spare] + budgets)):
        points, triangles = decimate(*surfaces[index], budget)
        chart = relaxed(points, triangles, 4 if index == 0 else 1) * texel_scale
        if index == 0:
            offset = chart - figure.mouth * texel_scale
            chart = chart + offset * 0.9 * np.exp(-(offset**2).sum(1, keepdims=True) / texel_scale**2)
        yield index, shell_vertices(figure, shell, points, triangles, 0.08 if far else 0.03), triangles, chart
    for index, feature, (points, triangles) in features:
        points = points.astype(np.float32)
        yield index, feature_vertices(figure, feature, points, triangles), triangles, points * feature.detail * texel_scale


def build_model(figure):
    surfaces = [surface(shell) for shell in figure.shells]
    near = list(level_of_detail(figure, surfaces, far=False))
    indices, attributes, triangles, charts = zip(*near, *level_of_detail(figure, surfaces, far=True))
    sizes = [len(chart) for chart in charts]
    triangles = np.vstack([t + start for t, start in zip(triangles, np.cumsum([0] + sizes))])
    uvs = unwrap(np.vstack(charts), triangles)
    keys = np.column_stack([triangles.ravel(), np.round(uvs * 8192)])
    _, first, corners = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    source = triangles.ravel()[first]
    columns = [np.concatenate(column)[source].astype(np.float32) for column in zip(*attributes)]
    near_count = sum(len(part[2]) for part in near)
    return Model(*columns, np.repeat(indices, sizes)[source], uvs[first], *np.split(corners.reshape(-1, 3), [near_count]))
