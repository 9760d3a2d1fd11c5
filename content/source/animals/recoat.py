#!/usr/bin/python3
"""Paints the coats of `species.py` that its model lacks onto a species' model that is built, without Blender.

    recoat.py               every species
    recoat.py cat dog       only these
    recoat.py cat:siamese   this coat again, as `species.py` has it now, and any that the model lacks

The mesh, its unwrapping and its clips are read back from the species' built model; each new coat is a material with its
own texture, added to the model. Needs numpy and Pillow.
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


def picture_of(document, binary, coat):
    material = next(material for material in document["materials"] if material["name"] == coat)
    texture = document["textures"][material["pbrMetallicRoughness"]["baseColorTexture"]["index"]]
    view = document["bufferViews"][document["images"][texture["source"]]["bufferView"]]
    return binary[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]


def with_coat(document, binary, name, coat, texture):
    """The model with a material for the coat, whose picture goes at the end of the buffer."""
    document = json.loads(json.dumps(document))
    picture = jpeg(texture)
    document["bufferViews"].append(dict(buffer=0, byteOffset=len(binary), byteLength=len(picture)))
    binary += picture + bytes(-len(picture) % 4)
    document["images"].append(dict(name=f"{name}_{coat}", mimeType="image/jpeg", bufferView=len(document["bufferViews"]) - 1))
    document["textures"].append(dict(source=len(document["images"]) - 1))
    material = json.loads(json.dumps(document["materials"][0]))
    material["name"], material["pbrMetallicRoughness"]["baseColorTexture"]["index"] = coat, len(document["textures"]) - 1
    document["materials"].append(material)
    document["buffers"][0]["byteLength"] = len(binary)
    return document, binary


def with_picture_replaced(document, binary, coat, texture):
    """The model with the coat's picture painted anew, in the place of the old one in the buffer."""
    document = json.loads(json.dumps(document))
    material = next(material for material in document["materials"] if material["name"] == coat)
    image = document["images"][document["textures"][material["pbrMetallicRoughness"]["baseColorTexture"]["index"]]["source"]]
    view = document["bufferViews"][image["bufferView"]]
    start, old_span = view["byteOffset"], view["byteLength"] + (-view["byteLength"] % 4)
    picture = jpeg(texture)
    padded = picture + bytes(-len(picture) % 4)
    binary = binary[:start] + padded + binary[start + old_span:]
    shift = len(padded) - old_span
    for other in document["bufferViews"]:
        if other["byteOffset"] > start:
            other["byteOffset"] += shift
    view["byteLength"] = len(picture)
    document["buffers"][0]["byteLength"] = len(binary)
    return document, binary


def recoat(name, again=()):
    figure = SPECIES[name]()
    path = CONTENT / f"models/animals/{name}.glb"
    document, binary = read_glb(path)
    built = [material["name"] for material in document["materials"]]
    missing = [coat for coat in figure.coats if coat not in built]
    repainted = [coat for coat in again if coat in built]
    if not missing and not repainted:
        return
    model = model_of(figure, document, binary)
    coats = paint_coats(figure, model)
    stored = np.asarray(Image.open(io.BytesIO(jpeg(coats[built[0]]))), np.float32) / 255
    shipped = Image.open(io.BytesIO(picture_of(document, binary, built[0])))
    error = np.abs(stored - np.asarray(shipped, np.float32) / 255).mean()
    print(f"{name}: {built[0]} painted again differs by {error * 255:.1f} of 255 on average", flush=True)
    painted = missing + repainted
    textures = [coats[coat] for coat in painted]
    for coat, texture, portrait in zip(painted, textures, portraits(figure, model, textures)):
        if coat in built:
            document, binary = with_picture_replaced(document, binary, coat, texture)
        else:
            document, binary = with_coat(document, binary, name, coat, texture)
        write_png(CONTENT / f"pictures/animals/{name}_{coat}.png", portrait)
        print(f"{name}: {coat}", flush=True)
    write_glb(path, document, binary)


if __name__ == "__main__":
    asked = {}
    for argument in sys.argv[1:]:
        species, _, coat = argument.partition(":")
        asked.setdefault(species, []).extend([coat] if coat else [])
    for species in asked or SPECIES:
        recoat(species, asked.get(species, ()))
