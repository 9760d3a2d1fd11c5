"""Runs inside Blender: makes the models and portraits of the species named after `--`, and a contact sheet of each."""
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parent))

from build import CONTENT, SHEETS
from clips import pose_at
from export import write_glb
from meshing import build_model
from painting import paint_coats
from raster import photograph, write_png
from shapes import unit, vec
from species import SPECIES

PORTRAIT_SIZE = 256
SHEET_SHOTS = [("Idle", 0, -30), ("Idle", 0, -115), ("Pet", 0.3, 0), ("Happy", 0.3, 30), ("Play", 0.75, -50)]


def posed(model, pose):
    matrices = np.einsum("nb,bij->nij", model.weights, pose.matrices())
    linear = matrices[:, :3, :3]
    points = np.einsum("nij,nj->ni", linear, model.points) + matrices[:, :3, 3]
    return points, unit(np.einsum("nji,nj->ni", np.linalg.inv(linear), model.normals)), model.uvs


def portraits(figure, model, textures):
    pose = pose_at(figure, "Idle", 0)
    pose.look(-3, -8, 7)
    pose.scales["Jaw"][:], pose.turns["Jaw"][0] = 1, 14 * (figure.stance == "bird")
    centre, span = figure.portrait
    x, y = np.meshgrid(*[np.arange(PORTRAIT_SIZE) - (PORTRAIT_SIZE - 1) / 2] * 2)
    rounded_bust = np.clip(PORTRAIT_SIZE / 2 - 2 - np.hypot(x * (y > 0), np.maximum(y, 0)), 0, 1)
    for image in photograph(*posed(model, pose), model.near, textures, vec(centre), span, (5, 16), PORTRAIT_SIZE):
        image[..., 3] *= rounded_bust
        yield image


def contact_sheet(figure, model, textures):
    top = model.points[:, 1].max()
    shots = [(*shot, model.near) for shot in SHEET_SHOTS] + [("Walk", 0.25, 40, model.far)]
    return np.hstack([next(photograph(*posed(model, pose_at(figure, clip, phase)), triangles, [textures[i % len(textures)]],
                                      vec(0, top * 0.56, 0), top * 1.35, (12, yaw), 330, 2))
                      for i, (clip, phase, yaw, triangles) in enumerate(shots)])


def make(figure):
    model = build_model(figure)
    coats = paint_coats(figure, model)
    textures = list(coats.values())
    for (coat, texture), portrait in zip(coats.items(), portraits(figure, model, textures)):
        write_glb(CONTENT / f"models/animals/{figure.name}_{coat}.glb", figure, model, texture)
        write_png(CONTENT / f"pictures/animals/{figure.name}_{coat}.png", portrait)
    write_png(SHEETS / f"{figure.name}.png", contact_sheet(figure, model, textures))
    print(f"{figure.name}: {len(model.near)} and {len(model.far)} triangles, {len(figure.bones)} bones", flush=True)


for name in sys.argv[sys.argv.index("--") + 1:]:
    make(SPECIES[name]())
