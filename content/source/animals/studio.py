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
from portrait import portraits, posed
from raster import photograph, write_png
from shapes import vec
from species import SPECIES

SHEET_SHOTS = [("Idle", 0, -30), ("Idle", 0, -115), ("Pet", 0.3, 0), ("Happy", 0.3, 30), ("Play", 0.75, -50)]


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
    write_glb(CONTENT / f"models/animals/{figure.name}.glb", figure, model, coats)
    for coat, portrait in zip(coats, portraits(figure, model, textures)):
        write_png(CONTENT / f"pictures/animals/{figure.name}_{coat}.png", portrait)
    write_png(SHEETS / f"{figure.name}.png", contact_sheet(figure, model, textures))
    print(f"{figure.name}: {len(model.near)} and {len(model.far)} triangles, {len(figure.bones)} bones", flush=True)


for name in sys.argv[sys.argv.index("--") + 1:]:
    make(SPECIES[name]())
