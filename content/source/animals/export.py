"""Writes a model, its skeleton and its clips as binary glTF."""
import json
import struct
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

from clips import CLIPS, pose_at
from shapes import rotation

KEYS_PER_SECOND = 30
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class Buffer:
    def __init__(self):
        self.data, self.views, self.accessors, self.known = b"", [], [], {}

    def view(self, data, **extra):
        self.views.append(dict(buffer=0, byteOffset=len(self.data), byteLength=len(data), **extra))
        self.data += data + bytes(-len(data) % 4)
        return len(self.views) - 1

    def accessor(self, values, dtype="float32", target=None, bounded=False, **extra):
        values = np.asarray(values, dtype).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, target, bounded)
        if key not in self.known:
            if bounded:
                extra.update(min=values.min(0).tolist(), max=values.max(0).tolist())
            view = self.view(values.tobytes(), **({"target": target} if target else {}))
            self.known[key] = len(self.accessors)
            self.accessors.append(dict(bufferView=view, componentType=COMPONENT_TYPES[dtype], count=len(values),
                                       type=ELEMENT_TYPES[values.shape[1]], **extra))
        return self.known[key]


def strongest_bones(weights):
    """Four joints for each vertex, with byte weights that sum to 255."""
    joints = np.argsort(-weights, 1)[:, :4]
    shares = np.take_along_axis(weights, joints, 1)
    shares = np.floor(shares / shares.sum(1, keepdims=True) * 255)
    shares[:, 0] += 255 - shares.sum(1)
    return np.where(shares > 0, joints, 0), shares


def mesh(buffer, name, model, triangles, metres):
    used, indices = np.unique(triangles.ravel(), return_inverse=True)
    joints, weights = strongest_bones(model.weights[used])
    attributes = dict(POSITION=buffer.accessor(model.points[used] * metres, target=VERTEX_BUFFER, bounded=True),
                      NORMAL=buffer.accessor(model.normals[used], target=VERTEX_BUFFER),
                      TEXCOORD_0=buffer.accessor(np.round(model.uvs[used] * 65535), "uint16", VERTEX_BUFFER, normalized=True),
                      JOINTS_0=buffer.accessor(joints, "uint8", VERTEX_BUFFER),
                      WEIGHTS_0=buffer.accessor(weights, "uint8", VERTEX_BUFFER, normalized=True))
    return dict(name=name, primitives=[dict(attributes=attributes, material=0, indices=buffer.accessor(indices, "uint16", INDEX_BUFFER))])


def rest_offset(figure, bone):
    parent, position = figure.bones[bone]
    return position - figure.bones[parent][1] if parent else position


def quaternions(turns):
    result = np.array([np.roll(Matrix(rotation(turn).tolist()).to_quaternion(), -1) for turn in turns])
    for previous, current in zip(result, result[1:]):
        current *= np.sign(previous @ current)
    return result


def needed_keys(values, first, last, tolerance=0.004):
    """The keys after `first` that linear interpolation cannot do without."""
    error = np.abs(values[first:last + 1] - np.linspace(values[first], values[last], last - first + 1)).max(1)
    if error.max() < tolerance:
        return [last]
    worst = first + error.argmax()
    return needed_keys(values, first, worst) + needed_keys(values, worst, last)


def tracks(figure, clip, metres):
    poses = [pose_at(figure, clip, t) for t in np.linspace(0, 1, round(CLIPS[clip][1] * KEYS_PER_SECOND) + 1)]
    for node, bone in enumerate(figure.bones):
        yield (node, "translation"), np.array([rest_offset(figure, bone) + pose.moves[bone] for pose in poses]) * metres
        yield (node, "rotation"), quaternions([pose.turns[bone] for pose in poses])
        yield (node, "scale"), np.array([pose.scales[bone] for pose in poses])


def animations(buffer, figure, metres):
    """Every clip keys whatever any clip moves, so that none inherits a leftover from the one before."""
    clips = {clip: dict(tracks(figure, clip, metres)) for clip in CLIPS}
    moving = [target for target in clips["Idle"] if np.ptp(np.vstack([c[target] for c in clips.values()]), axis=0).max() > 1e-5]
    for clip, values in clips.items():
        samplers = []
        for target in moving:
            last = len(values[target]) - 1
            keys = np.array([0] + needed_keys(values[target] / (metres if target[1] == "translation" else 1), 0, last))
            samplers.append(dict(input=buffer.accessor(keys / last * CLIPS[clip][1], bounded=True),
                                 output=buffer.accessor(values[target][keys])))
        channels = [dict(sampler=i, target=dict(node=node, path=path)) for i, (node, path) in enumerate(moving)]
        yield dict(name=clip, samplers=samplers, channels=channels)


def nodes(figure, metres):
    names = list(figure.bones)
    result = [dict(name=name, translation=(rest_offset(figure, name) * metres).tolist()) for name in names]
    result.append(dict(name="Mouth", translation=((figure.mouth - figure.bones["Head"][1]) * metres).tolist()))
    for child, parent in enumerate([parent for parent, _ in figure.bones.values()] + ["Head"]):
        if parent:
            result[names.index(parent)].setdefault("children", []).append(child)
    return result + [dict(name="Body", mesh=0, skin=0), dict(name="BodyFar", mesh=1, skin=0)]


def jpeg(texture):
    image = bpy.data.images.new("coat", len(texture), len(texture))
    image.pixels.foreach_set(np.dstack([texture[::-1], np.ones(texture.shape[:2])]).astype(np.float32).ravel())
    scene = bpy.context.scene
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    scene.render.image_settings.file_format, scene.render.image_settings.quality = "JPEG", 86
    with tempfile.TemporaryDirectory() as folder:
        image.save_render(f"{folder}/coat.jpg")
        return Path(folder, "coat.jpg").read_bytes()


def write_glb(path, figure, model, coats):
    """One model of the species, with a material for each coat, named after it; the first coat is the one it wears."""
    metres = figure.height / float(model.points[:, 1].max())
    buffer, count = Buffer(), len(figure.bones)
    inverse_binds = np.tile(np.eye(4), (count, 1, 1))
    inverse_binds[:, 3, :3] = [-position * metres for _, position in figure.bones.values()]
    document = dict(
        asset=dict(version="2.0", generator="Nestwell"), scene=0, scenes=[dict(nodes=[0, count + 1, count + 2])],
        nodes=nodes(figure, metres),
        meshes=[mesh(buffer, "Body", model, model.near, metres), mesh(buffer, "BodyFar", model, model.far, metres)],
        skins=[dict(joints=list(range(count)), skeleton=0, inverseBindMatrices=buffer.accessor(inverse_binds))],
        animations=list(animations(buffer, figure, metres)),
        materials=[dict(name=coat, pbrMetallicRoughness=dict(baseColorTexture=dict(index=i), metallicFactor=0, roughnessFactor=0.75))
                   for i, coat in enumerate(coats)],
        textures=[dict(source=i) for i in range(len(coats))],
        images=[dict(name=f"{figure.name}_{coat}", mimeType="image/jpeg", bufferView=buffer.view(jpeg(texture)))
                for coat, texture in coats.items()],
        accessors=buffer.accessors, bufferViews=buffer.views, buffers=[dict(byteLength=len(buffer.data))])
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(buffer.data), b"BIN\0") + buffer.data
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
