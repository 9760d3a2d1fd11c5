#!/usr/bin/python3
"""Rebuilds the scenery's models and pictures under content/. Needs Python 3 with NumPy."""
import argparse
from collections import defaultdict
from pathlib import Path

import numpy as np

import buildings
import enclosures
import garden
import gltf
import grounds
import landmarks
import picture
import props
from bake import shaded
from gltf import Node
from palette import BLUE, CORAL
from shapes import CLOSE_UP, FAR, NEAR, PORTRAIT, Mesh, Model
from toys import TOYS

CONTENT = Path(__file__).resolve().parents[2]
TOY_DETAIL = 1.25
CHUNK_EDGES_X = (-36.5, -22.5, -7.5, 7.5, 22.5, 36.5)
CHUNK_EDGES_Z = (-30, -22.5, -15, -7.5, 0, 7.5, 15, 22.5, 33)


def drawn(draw, *arguments, detail=NEAR, undersides=False):
    model = Model(detail)
    draw(model, *arguments)
    return model.mesh(undersides)


def baked(name, draw, *arguments, detail=NEAR, cell=0.06, strength=1.0, pivot=(0, 0, 0)):
    """A node and its cheaper twin for when it is small on screen."""
    near, far = (shaded(drawn(draw, *arguments, detail=level), None, cell, strength) for level in (detail, FAR))
    return [Node(name, near, pivot), Node(name + "Far", far.front(), pivot)]


class Library:
    """Writes models, and keeps them for the previews."""

    def __init__(self):
        self.models = {}

    def save(self, name, nodes):
        gltf.write(CONTENT / "models" / f"{name}.glb", nodes)
        self.models[name] = Mesh.merged([node.mesh for node in nodes if not node.name.endswith("Far")])
        print(name, *(f"{node.name}:{len(node.mesh.triangles)}" for node in nodes))


def save_portrait(name, mesh, fill=0.95):
    picture.save(CONTENT / "pictures" / f"{name}.png", picture.portrait(mesh, fill=fill))


def on_yard(yard, draw, *arguments):
    def both(m):
        yard(m)
        draw(m, *arguments)
    return baked("Building", both, cell=0.09)


def build_buildings(library):
    for species, style in buildings.SPECIES.items():
        library.save(f"buildings/{species}_locked", on_yard(buildings.bare_yard, buildings.building_site, style))
        save_portrait(f"buildings/{species}_locked", shaded(drawn(buildings.locked_showpiece, style, detail=PORTRAIT)), 0.85)
        for level in range(buildings.FAIR + 1):
            library.save(f"buildings/{species}_{level}", on_yard(buildings.tended_yard, buildings.building, style, level))
            showpiece = shaded(drawn(buildings.showpiece, style, level, detail=PORTRAIT), strength=0.8)
            save_portrait(f"buildings/{species}_{level}", showpiece, (0.76, 0.92, 0.98, 0.98)[level])
        water = [Node("Water", drawn(enclosures.pool_water), water=True)] if style.floor == "pond" else []
        library.save(f"buildings/{species}_enclosure", baked("Enclosure", enclosures.open_pen, style, strength=0.8) + water)
    library.save("buildings/enclosure_closed", baked("Enclosure", enclosures.closed_pen))
    library.save("buildings/bathroom", baked("Bathroom", landmarks.bathroom, detail=CLOSE_UP, strength=0.6))


def toy_nodes(toy, detail):
    base, mover = Model(detail), Model(detail)
    pivot = toy(base, mover)
    base, mover, suffix = base.mesh(), mover.mesh(undersides=True), "Far" * (detail == FAR)
    return [Node("Base" + suffix, shaded(base, Mesh.merged([base, mover]), 0.02, 0.6)),
            Node("Mover" + suffix, shaded(mover, None, 0.02, 0.4), pivot)]


def build_props(library):
    small = {"cell": 0.02, "strength": 0.6}
    for name, toy in TOYS.items():
        library.save(f"props/toys/{name}", toy_nodes(toy, TOY_DETAIL) + toy_nodes(toy, FAR))
        save_portrait(f"toys/{name}", Mesh.merged([node.mesh for node in toy_nodes(toy, PORTRAIT)]))
    for name, colour, fill in (("food", CORAL, props.food), ("water", BLUE, props.water)):
        # No far twins: bowls are small on screen even in the care close-up, where corners would show.
        library.save(f"props/{name}_bowl", [Node("Bowl", shaded(drawn(props.bowl, colour), **small)),
                                            Node("Fill", shaded(drawn(fill), **small), props.FILL_PIVOT)])
    library.save("props/dirt", baked("Dirt", props.dirt, **small))
    for name, draw in props.COLLECTIBLES.items():
        library.save(f"props/collectibles/{name}", [Node("Item", shaded(drawn(draw, undersides=True), **small))])
    library.save("props/treat", [Node("Treat", drawn(props.biscuit, undersides=True))])
    library.save("props/highlight_ring", [Node("Ring", drawn(props.highlight_ring))])
    library.save("props/tree", baked("Tree", garden.tree, 0, 0))
    for name, colours, fruit in (("blossom", garden.BLOSSOM, None), ("green", garden.GREEN, None),
                                 ("autumn", garden.AUTUMN, None), ("apple", garden.SPRING, garden.RED),
                                 ("orange", garden.SPRING, garden.ORANGE)):
        library.save(f"props/{name}_tree", baked("Tree", garden.tree, 0, 0, 1.0, colours, fruit))
    library.save("props/bush", baked("Bush", garden.bush, 0, 0, 0.6, garden.PINK))


def chunk_of(x, z):
    return np.digitize(x, CHUNK_EDGES_X) * 10 + np.digitize(z, CHUNK_EDGES_Z)


def build_grounds(library):
    chunks, casters = defaultdict(list), [drawn(landmarks.bathroom, detail=FAR).moved(grounds.BATHROOM)]
    nodes = []
    for draw, x, z, _ in grounds.SIGHTS:
        near, far = baked(draw.__name__.title().replace("_", ""), draw, cell=0.1, strength=0.8)
        nodes += [Node(node.name, node.mesh.front().moved((x, 0, z)), (x, 0, z)) for node in (near, far)]
        casters.append(near.mesh.moved((x, 0, z)))
    for draw, x, z, arguments in grounds.features():
        chunks[chunk_of(x, z)].append(drawn(draw, x, z, *arguments))
    chunks = {key: Mesh.merged(meshes) for key, meshes in chunks.items()}
    terrain = grounds.terrain()
    terrain = shaded(terrain, Mesh.merged([*chunks.values(), *casters]), 0.2)
    keys = chunk_of(*terrain.points[terrain.triangles].mean(1).T[::2])
    for key in np.unique(keys):
        standing = [shaded(chunks[key], None, 0.12, 0.7).front()] if key in chunks else []
        nodes.append(Node(f"Chunk{key:02}", Mesh.merged([terrain.only(keys == key), *standing])))
    library.save("grounds/grounds", nodes)


def save_previews(models, folder):
    world = [models["grounds/grounds"], models["buildings/bathroom"].moved(grounds.BATHROOM)]
    for index, (species, (x, z)) in enumerate(grounds.PLOTS.items()):
        stage = (0, 2, 2, 1, 2, 2, "locked", 2)[index]
        world.append(models[f"buildings/{species}_{stage}"].moved(np.add((x, 0, z), grounds.BUILDING)))
        for side, pen in enumerate(np.add(grounds.PENS, (x, 0, z))):
            if stage == "locked" or (stage == 0 and side):
                world.append(models["buildings/enclosure_closed"].moved(pen))
                continue
            toys = [f"props/toys/{name}" for name in TOYS if name.startswith(species)]
            places = {f"buildings/{species}_enclosure": (0, 0), "props/food_bowl": (-1.6, -1.7), "props/water_bowl": (1.6, -1.7),
                      "props/dirt": (0, -1.65), toys[0]: (-1.6, 1.5), toys[1]: (1.6, 1.5)}
            world += [models[name].moved(pen + (dx, 0, dz)) for name, (dx, dz) in places.items()]
    for (x, z), name in zip(grounds.COLLECTIBLE_SPOTS, props.COLLECTIBLES):
        world.append(models[f"props/collectibles/{name}"].moved((x, 0, z)))
    world = Mesh.merged(world)
    views = {"all": ((0, 0, -3), 85), "start": ((0, 0, 0.5), 22), "house": ((-6, 0, 16), 28), "gate": ((10, 0, -21), 28),
             "east": ((8, 0, -6), 28), "pond": ((-23, 0, -7), 28), "pen": ((-2.9, 0.3, -2.9), 8.5, 36), "duck_pen": ((-12.1, 0.3, -17.9), 8.5, 36),
             "tub": (np.add(grounds.BATHROOM, (landmarks.TUB_X, 1.05, 0)), 5.2, 14), "bathroom": (grounds.BATHROOM, 20)}
    for name, view in views.items():
        picture.save(folder / f"{name}.png", picture.photograph(world, *view))


def main():
    groups = {"grounds": build_grounds, "buildings": build_buildings, "props": build_props}
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", choices=groups, help="rebuild one group")
    parser.add_argument("--previews", type=Path, metavar="FOLDER", help="also draw views of the assembled world")
    options = parser.parse_args()
    if options.only and options.previews:
        parser.error("previews need every group")
    library = Library()
    for build in [groups[options.only]] if options.only else groups.values():
        build(library)
    if options.previews:
        save_previews(library.models, options.previews)


if __name__ == "__main__":
    main()
