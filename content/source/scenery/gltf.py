"""Writes nodes as binary glTF, mirroring X because the engine mirrors it back at import."""
import json
import struct
from dataclasses import dataclass

import numpy as np

from shapes import Mesh

MIRROR = np.array([-1, 1, 1])
COMPONENT_TYPES = {"<f4": 5126, "<u2": 5123, "u1": 5121}
VERTICES, INDICES = 34962, 34963


@dataclass
class Node:
    name: str
    mesh: Mesh
    pivot: tuple = (0, 0, 0)
    water: bool = False


def _material(water):
    surface = {"baseColorFactor": [1, 1, 1, 0.62 if water else 1], "metallicFactor": 0, "roughnessFactor": 0.9}
    return {"name": "Water" if water else "Scenery", "alphaMode": "BLEND" if water else "OPAQUE",
            "pbrMetallicRoughness": surface}


def write(path, nodes):
    data, views, accessors, meshes = bytearray(), [], [], []

    def accessor(values, component, kind, target=VERTICES, **extra):
        raw = values.astype(component).tobytes()
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": len(raw), "target": target})
        data.extend(raw + bytes(-len(raw) % 4))
        accessors.append({"bufferView": len(views) - 1, "componentType": COMPONENT_TYPES[component],
                          "count": len(values), "type": kind, **extra})
        return len(accessors) - 1

    for node in nodes:
        mesh = node.mesh
        assert len(mesh.points) < 65535, f"{node.name} is too large for 16-bit indices"
        points = ((mesh.points - node.pivot) * MIRROR).astype("<f4")
        colours = np.round(np.insert(np.clip(mesh.colours, 0, 1), 3, 1, axis=1) * 255)
        attributes = {
            "POSITION": accessor(points, "<f4", "VEC3", min=points.min(0).tolist(), max=points.max(0).tolist()),
            "NORMAL": accessor(mesh.normals * MIRROR, "<f4", "VEC3"),
            "COLOR_0": accessor(colours, "u1", "VEC4", normalized=True)}
        indices = accessor(mesh.triangles[:, ::-1].ravel(), "<u2", "SCALAR", INDICES)
        meshes.append({"name": node.name,
                       "primitives": [{"attributes": attributes, "indices": indices, "material": int(node.water)}]})

    text = json.dumps({
        "asset": {"version": "2.0", "generator": "Nestwell scenery"},
        "scene": 0, "scenes": [{"nodes": list(range(len(nodes)))}],
        "nodes": [{"name": n.name, "mesh": i, "translation": (MIRROR * n.pivot).tolist()} for i, n in enumerate(nodes)],
        "materials": [_material(False)] + [_material(True)] * any(n.water for n in nodes),
        "meshes": meshes, "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(data)}],
    }, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sIII4s", b"glTF", 2, 28 + len(text) + len(data), len(text), b"JSON") + text
                     + struct.pack("<I4s", len(data), b"BIN") + data)
