#!/usr/bin/python3
"""Paints the coats of `species.py` that have no model yet onto a species' model that is built, without Blender.

    recoat.py               every species
    recoat.py cat dog       only these

The mesh, its unwrapping and its clips are read back from a built model of the species; only the texture is new. Needs
numpy and Pillow.
"""
import io
import json
import struct
import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).parent))

from meshing import Model, face_normals, openness, relaxed
from painting import paint_coats
from portrait import portraits
from raster import write_png
from shapes import union
from species import SPECIES

CONTENT = Path(__file__).resolve().parents[2]
JPEG_QUALITY = 86


def read_glb(path):
    data = path.read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20:20 + length])
    return document, data[28 + length:]


def write_glb(path, document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def accessor(document, binary, index):
    entry = document["accessors"][index]
    view = document["bufferViews"][entry["bufferView"]]
    kind = {5121: np.uint8, 5123: np.uint16, 5126: np.float32}[entry["componentType"]]
    width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[entry["type"]]
    values = np.frombuffer(binary, kind, entry["count"] * width, view["byteOffset"]).reshape(entry["count"], width)
    return values.astype(np.float32) / np.iinfo(kind).max if entry.get("normalized") else values


def part_of_each_vertex(figure, points, triangles):
    """Which shell or feature each vertex was made for: features by their own points, shells by the nearest surface."""
    shells = np.array([np.abs(shell(points)) for shell in figure.shells])
    distance = shells[:, triangles].mean(2)
    parts = np.argmin(distance, 0)
    for index, feature in enumerate(figure.features, len(figure.shells)):
        for mesh in (feature.mesh, feature.far_mesh):
            if mesh:
                known = np.asarray(mesh[0], np.float32)
                nearest = np.min(np.linalg.norm(points[triangles][:, :, None] - known[None, None], axis=-1), 2).max(1)
                parts[nearest < 2e-3] = index
    vertex_parts = np.zeros(len(points), int)
    vertex_parts[triangles] = parts[:, None]
    return vertex_parts


def model_of(figure, document, binary):
    bones = list(figure.bones)
    inverse_binds = accessor(document, binary, document["skins"][0]["inverseBindMatrices"]).reshape(-1, 4, 4)
    farthest = max(bones, key=lambda bone: abs(figure.bones[bone][1][1]))
    metres = -inverse_binds[bones.index(farthest), 3, 1] / figure.bones[farthest][1][1]
    pools, levels, start = [], [], 0
    for mesh in document["meshes"]:
        primitive = mesh["primitives"][0]
        attributes = {name: accessor(document, binary, index) for name, index in primitive["attributes"].items()}
        weights = np.zeros((len(attributes["POSITION"]), len(bones)), np.float32)
        np.add.at(weights, (np.arange(len(weights))[:, None], attributes["JOINTS_0"].astype(int)), attributes["WEIGHTS_0"])
        pools.append((attributes["POSITION"] / metres, attributes["NORMAL"], weights, attributes["TEXCOORD_0"]))
        levels.append(accessor(document, binary, primitive["indices"]).reshape(-1, 3).astype(int) + start)
        start += len(weights)
    points, normals, weights, uvs = (np.vstack(column).astype(np.float32) for column in zip(*pools))
    triangles = np.vstack(levels)
    parts = part_of_each_vertex(figure, points, triangles)
    light = np.where(parts < len(figure.shells), openness(union(*figure.shells), points, normals), 1)
    light = relaxed(light[:, None], triangles, 1)[:, 0]
    return Model(points, normals, weights, light, parts, uvs, *levels)


def jpeg(texture):
    output = io.BytesIO()
    Image.fromarray(np.round(texture * 255).astype(np.uint8)).save(output, "JPEG", quality=JPEG_QUALITY)
    return output.getvalue()


def with_texture(document, binary, name, texture):
    """The model with its texture replaced; the texture is the last thing in the buffer, as the exporter writes it."""
    document = json.loads(json.dumps(document))
    image = document["images"][0]
    view = document["bufferViews"][image["bufferView"]]
    picture = jpeg(texture)
    binary = binary[:view["byteOffset"]] + picture + bytes(-len(picture) % 4)
    view["byteLength"], image["name"] = len(picture), name
    document["buffers"][0]["byteLength"] = len(binary)
    return document, binary


def recoat(name):
    figure = SPECIES[name]()
    built = [coat for coat in figure.coats if (CONTENT / f"models/animals/{name}_{coat}.glb").exists()]
    missing = [coat for coat in figure.coats if coat not in built]
    if not missing:
        return
    document, binary = read_glb(CONTENT / f"models/animals/{name}_{built[0]}.glb")
    model = model_of(figure, document, binary)
    coats = paint_coats(figure, model)
    stored = np.asarray(Image.open(io.BytesIO(jpeg(coats[built[0]]))), np.float32) / 255
    shipped = Image.open(io.BytesIO(binary[document["bufferViews"][document["images"][0]["bufferView"]]["byteOffset"]:]))
    error = np.abs(stored - np.asarray(shipped, np.float32) / 255).mean()
    print(f"{name}: {built[0]} painted again differs by {error * 255:.1f} of 255 on average", flush=True)
    textures = [coats[coat] for coat in missing]
    for coat, texture, portrait in zip(missing, textures, portraits(figure, model, textures)):
        write_glb(CONTENT / f"models/animals/{name}_{coat}.glb", *with_texture(document, binary, f"{name}_{coat}", texture))
        write_png(CONTENT / f"pictures/animals/{name}_{coat}.png", portrait)
        print(f"{name}: {coat}", flush=True)


if __name__ == "__main__":
    for species in sys.argv[1:] or SPECIES:
        recoat(species)
