"""The eight species and their coats. A new coat is one more `coat` call: a palette and, if wanted, markings."""
import numpy as np

import face
from figure import Figure, Marking
from shapes import ball, below, carved, fleece, grown, limb, line, paired, placed, ring, scatter, strand, union, vec, within


def skeleton(figure, hips, chest, neck, head, front_leg, back_leg):
    figure.bone("Hips", "Root", hips)
    figure.bone("Chest", "Hips", chest)
    figure.bone("Neck", "Chest", neck)
    figure.bone("Head", "Neck", head)
    figure.bone("FrontLeg*", "Root" if figure.stance == "quadruped" else "Chest", front_leg)
    figure.bone("BackLeg*", "Root", back_leg)


def tail(figure, knots, colour="fur", blend=0.12, shell=None):
    middle = len(knots) // 2
    whole = strand(*knots)
    figure.bone("Tail", "Hips", knots[0][:3])
    figure.bone("TailTip", "Tail", knots[middle][:3])
    shell = shell or figure.skin
    shell.add(within(whole, grown(strand(*knots[:middle + 1]), 0.1)), "Tail", colour, blend)
    shell.add(within(whole, grown(strand(*knots[middle:]), 0.1)), "TailTip", colour, 0.001)


def ears(figure, root, turn, outer, hollow, colour="fur"):
    """Cupped ears with a pink lining, from shapes that stand on the origin."""
    figure.bone("Ear*", "Head", root)
    figure.skin.add_pair(placed(carved(outer, hollow), root, turn), "Ear*", colour, 0.08)
    figure.draw("pink", paired(placed(grown(hollow, 0.012), root, turn)), 0.02)


def round_ears(figure, root, turn, width, height):
    ears(figure, root, turn, ball((0, height * 0.8, 0), (width, height, 0.17)),
         ball((0, height * 0.85, 0.14), (width * 0.74, height * 0.74, 0.15)), "ear")


def nose(figure, y, size):
    centre = face.on_face(figure, 0, y)
    figure.bone("Nose", "Head", centre)
    shape = union(ball(centre + vec(0, size * 0.15, 0), vec(1, 0.55, 0.62) * size),
                  ball(centre - vec(0, size * 0.2, 0), size * 0.52), blend=size * 0.4)
    figure.shell(110).add(shape, "Nose", "nose")
    figure.mark("white", ball(centre + vec(-0.25, 0.5, 0.45) * size, vec(0.32, 0.13, 0.3) * size), 0.015, 0.6, on=("nose",))


def toes(figure, x, z, spacing, height, opacity=0.4):
    for offset in (-spacing, spacing):
        figure.draw("ink", paired(within(line([(x + offset, 0), (x + offset, height)], 0.011, z), ball((x, 0, z), 0.5))), 0.01, opacity)


def rodent(name, height, girth):
    """A pear that sits on its haunches with its paws at its chest."""
    figure = Figure(name, height, "upright")
    skeleton(figure, (0, 0.5, 0), (0, 0.9, 0), (0, 1.3, 0.05), (0, 1.5, 0.1), (girth * 0.66, 1.08, 0.42), (girth * 0.55, 0.3, 0.1))
    skin, x = figure.skin, girth * 0.55
    skin.add(ball((0, 0.72, -0.05), (girth, 0.7, girth * 0.92)), "Hips")
    skin.add(ball((0, 1.12, 0), (girth * 0.78, 0.55, girth * 0.72)), "Chest", blend=0.2)
    skin.add_pair(ball((x + 0.08, 0.42, 0.1), (0.36, 0.4, 0.46)), "Hips", blend=0.1)
    figure.shell(300).add_pair(ball((x, 0.09, 0.56), (0.2, 0.13, 0.34), (0, 16, 0)), "BackLeg*", "pink")
    paw = (girth * 0.4, 0.93, girth * 0.82 + 0.1)
    arms = figure.shell(480).add_pair(limb((girth * 0.6, 0.98, girth * 0.46), paw, 0.24, 0.135), "FrontLeg*", "arm")
    arms.add_pair(ball(vec(paw) + vec(-0.06, 0.01, 0.07), (0.14, 0.125, 0.125)), "FrontLeg*", "pink", 0.03)
    figure.mark("light", ball((0, 0.7, girth * 0.75), (girth * 0.6, 0.75, 0.55)), 0.04)
    return figure


def rodent_face(figure, nose_y, whisker_x, whisker_reach):
    lip = nose_y - 0.18
    nose(figure, nose_y, 0.115)
    face.smile(figure, nose_y, lip, 0.22)
    face.mouth(figure, lip + 0.01, 0.125, 0.2)
    face.whiskers(figure, whisker_x, nose_y - 0.06, whisker_reach)
    tooth = ball(face.on_face(figure, 0, lip - 0.02) + vec(0.03, -0.005, 0.025), (0.04, 0.058, 0.035))
    figure.shell(70).add_pair(tooth, "Head", "white", 0.005)


def hamster():
    figure = rodent("hamster", 0.6, 0.98)
    skin = figure.skin
    skin.add(ball((0, 1.9, 0.12), (0.92, 0.8, 0.8)), "Head", blend=0.12)
    skin.add_pair(ball((0.52, 1.6, 0.4), (0.52, 0.42, 0.46)), "Head", blend=0.16)
    skin.add(ball((0, 1.66, 0.68), (0.4, 0.36, 0.31)), "Head", blend=0.2)
    round_ears(figure, (0.56, 2.42, 0.05), (0, 14, -28), 0.31, 0.31)
    tail(figure, [(0, 0.4, -0.8, 0.14), (0, 0.43, -0.98, 0.16), (0, 0.52, -1.08, 0.12)], "light", 0.05)
    figure.mark("light", union(paired(ball((0.45, 1.45, 0.6), (0.62, 0.42, 0.6))), ball((0, 1.8, 0.9), (0.17, 0.45, 0.3)), blend=0.15), 0.03)
    face.eyes(figure, 0.41, 2.05, (0.215, 0.24))
    rodent_face(figure, 1.8, 0.42, 0.62)
    face.blush(figure, 0.68, 1.68)
    figure.coat("golden", fur="f7a743", arm="f7a743", ear="e08a35")
    figure.coat("snow", Marking("stripe", within(lambda p: np.abs(p[:, 0]) - 0.09, lambda p: p[:, 2] - 0.25 * p[:, 1] - 0.05), 0.05),
                fur="dcc8b8", arm="dcc8b8", ear="b49a8c", stripe="a38a7e", light="ffffff", iris="7d4a3a")
    figure.coat("cinnamon", fur="d98a4e", arm="d98a4e", ear="b86a3a", iris="8a3a2a")
    figure.coat("panda", Marking("patch", union(ball((0, 0.72, -0.3), (1.1, 0.5, 0.8)), paired(ball((0.42, 2.05, 0.55), 0.32)))),
                fur="fffaf2", arm="fffaf2", ear="4a4048", patch="4a4048", light="ffffff")
    figure.coat("smoke", fur="9a98a6", arm="9a98a6", ear="7e7c8c", light="e8e8f0", iris="3a3a5a")
    figure.coat("cream", fur="f5ddb2", arm="f5ddb2", ear="e0b888", iris="c04a4a")
    figure.coat("black", fur="48424c", arm="48424c", ear="3a3640", light="fff6e6", iris="2a2030")
    figure.coat("dove", fur="c8b0a8", arm="c8b0a8", ear="b09890", light="fffaf6", iris="c04a4a")
    figure.coat("banded", Marking("band", lambda p: np.abs(p[:, 2] + 0.1) - 0.28, 0.05), fur="8a5a3c", arm="8a5a3c", ear="6e4430",
                band="fffaf2")
    figure.coat("russian", Marking("stripe", within(lambda p: np.abs(p[:, 0]) - 0.11, lambda p: p[:, 2] - 0.25 * p[:, 1] - 0.05), 0.05),
                fur="b4b8c4", arm="b4b8c4", ear="8a8c9a", stripe="3e3c48", light="ffffff", iris="2a2a3a")
    figure.coat("patched", Marking("patch", union(ball((0, 0.72, -0.3), (1.1, 0.5, 0.8)), paired(ball((0.42, 2.05, 0.55), 0.32)))),
                fur="fffaf2", arm="fffaf2", ear="c06a30", patch="e0883a", light="ffffff")
    figure.coat("lilac", fur="c8b4d8", arm="c8b4d8", ear="a890bc", light="fbf6ff", iris="7a3a6a")
    figure.portrait = (0, 1.75, 0.3), 2.75
    return figure


def rat():
    figure = rodent("rat", 0.7, 0.78)
    skin = figure.skin
    skin.add(ball((0, 1.98, 0.1), (0.78, 0.7, 0.72)), "Head", blend=0.1)
    skin.add(limb((0, 1.84, 0.4), (0, 1.78, 1.02), 0.46, 0.25), "Head", blend=0.2)
    skin.add_pair(ball((0.4, 1.74, 0.3), (0.38, 0.3, 0.36)), "Head", blend=0.1)
    skin.add(union(*(limb((x, 2.6, 0.2), (x * 3, 2.82 - abs(x), 0.36), 0.1, 0.04) for x in (-0.07, 0.04))), "Head", blend=0.06)
    round_ears(figure, (0.53, 2.36, -0.05), (0, 12, -38), 0.43, 0.46)
    tail(figure, [(0, 0.3, -0.6, 0.13), (0.15, 0.15, -1.15, 0.115), (0.7, 0.2, -1.4, 0.1), (1.15, 0.6, -1.15, 0.08),
                  (1.1, 1.1, -0.95, 0.065), (1.3, 1.35, -0.9, 0.045)], "pink", shell=figure.shell(420))
    figure.mark("light", ball((0, 1.55, 0.8), (0.72, 0.33, 0.8)), 0.04)
    face.eyes(figure, 0.38, 2.16, (0.19, 0.225))
    rodent_face(figure, 1.88, 0.22, 0.7)
    face.blush(figure, 0.56, 1.82, 0.12)
    figure.coat("grey", fur="a3a8c0", arm="a3a8c0", ear="959ab4", iris="6a5a9a")
    figure.coat("hooded", Marking("light", union(below(1.3), ball((0, 2.1, 0.9), (0.1, 0.55, 0.6)))),
                fur="b07a52", arm="fff6e6", ear="9c6844")
    figure.coat("white", fur="fff8f2", arm="fff8f2", ear="f0d8d0", iris="d0405a")
    figure.coat("black", Marking("light", union(below(1.3), ball((0, 2.1, 0.9), (0.1, 0.55, 0.6)))),
                fur="4a4250", arm="fff6e6", ear="3e3644", iris="2a2030")
    figure.coat("cinnamon", fur="c89060", arm="c89060", ear="a87448", light="f8e8d0")
    figure.coat("chocolate", fur="7a5444", arm="7a5444", ear="684438", light="e8d0b8", iris="3a2020")
    figure.coat("slate", fur="5a6494", arm="5a6494", ear="4e5886", light="eef0fa", iris="2a2a5a")
    figure.coat("fawn", fur="eab070", arm="eab070", ear="d09058", light="fff2dc", iris="d04050")
    figure.coat("hooded-grey", Marking("light", union(below(1.3), ball((0, 2.1, 0.9), (0.1, 0.55, 0.6)))),
                fur="8a90a8", arm="fff6e6", ear="7a8098", iris="3a3a5a")
    figure.coat("berkshire", Marking("light", below(1.15)), fur="5a463e", arm="fffaf2", ear="4a3a34", iris="2a1a1a")
    figure.coat("siamese", Marking("point", union(ball((0, 1.8, 0.9), (0.45, 0.4, 0.5)), below(0.3)), 0.15),
                fur="f4e8d8", arm="f4e8d8", point="6a5448", ear="6a5448", iris="d0405a")
    figure.coat("capped", Marking("cap", ball((0, 2.15, 0.25), (0.85, 0.7, 0.8))), fur="fffaf4", arm="fffaf4", cap="3e3a48",
                ear="3e3a48", iris="2a2030")
    figure.portrait = (0, 2.0, 0.2), 2.8
    return figure


def chinchilla():
    figure = rodent("chinchilla", 0.75, 1.02)
    skin = figure.skin
    skin.add(ball((0, 1.9, 0.12), (0.92, 0.78, 0.8)), "Head", blend=0.2)
    skin.add(ball((0, 1.7, 0.66), (0.42, 0.37, 0.38)), "Head", blend=0.2)
    skin.add_pair(ball((0.5, 1.62, 0.25), (0.48, 0.38, 0.46)), "Head", blend=0.1)
    for y, reach in ((1.74, 1.02), (1.52, 1.02)):
        skin.add_pair(limb((0.75, y, 0.2), (reach, y - 0.04, 0.16), 0.24, 0.09), "Head", blend=0.07)
    round_ears(figure, (0.52, 2.38, -0.02), (-4, 18, -30), 0.48, 0.55)
    plume = [(0, 0.35, -0.75, 0.2), (0.2, 0.45, -1.3, 0.33), (0.5, 1.0, -1.55, 0.43), (0.7, 1.6, -1.4, 0.4), (0.9, 1.9, -1.65, 0.25),
             (1.0, 1.8, -1.95, 0.09)]
    tail(figure, plume, "ear")
    figure.mark("light", ball((1.0, 1.95, -1.8), 0.5), 0.15, on=("ear",))
    figure.mark("light", ball((0, 1.45, 0.8), (0.62, 0.42, 0.55)), 0.07)
    face.eyes(figure, 0.44, 2.04, (0.225, 0.25))
    rodent_face(figure, 1.82, 0.34, 0.85)
    face.blush(figure, 0.68, 1.68)
    figure.coat("silver", fur="9ea9bd", arm="9ea9bd", ear="8490a8", light="f8f8ff", iris="4f6aa8")
    figure.coat("beige", fur="e8c39c", arm="e8c39c", ear="cfa078", iris="a04a4a")
    figure.coat("white", fur="f4f2f0", arm="f4f2f0", ear="e4d8d8", light="ffffff", iris="5a4a6a")
    figure.coat("ebony", fur="5a5662", arm="5a5662", ear="4a4652", light="d8d4e0", iris="2a2a3a")
    figure.coat("violet", fur="b8aac8", arm="b8aac8", ear="a090b4", light="f4f0fa", iris="5a3a7a")
    figure.coat("velvet", fur="8a6a58", arm="8a6a58", ear="765646", light="f0e0d0", iris="3a2a20")
    figure.coat("mosaic", Marking("patch", union(ball((0.5, 1.0, -0.4), 0.5), ball((-0.4, 1.6, 0.1), 0.45), ball((0.3, 2.3, 0.2), 0.35))),
                fur="f6f4f2", arm="f6f4f2", ear="8a90a0", patch="7a8092", light="ffffff", iris="3a3a4a")
    figure.coat("charcoal", fur="3e3c44", arm="3e3c44", ear="34323a", light="9a98a4", iris="1e1e26")
    figure.coat("pink", fur="f8e4ea", arm="f8e4ea", ear="f0c0cc", light="ffffff", iris="c04050")
    figure.coat("tan", fur="c8946a", arm="c8946a", ear="a87850", light="fff0dc", iris="5a3a20")
    figure.coat("apricot", fur="f0b080", arm="f0b080", ear="d89468", light="fff4e8", iris="8a4a2a")
    figure.coat("saddled", Marking("back", ball((0, 1.5, -0.35), (1.0, 0.65, 0.95))), fur="dcd8e4", arm="dcd8e4", back="403e48",
                ear="403e48", light="ffffff", iris="2a2a3a")
    figure.portrait = (0, 2.02, 0.2), 3.1
    return figure


def pet_body(name, height):
    """The short-legged body of a kitten or a puppy."""
    figure = Figure(name, height, "quadruped")
    skeleton(figure, (0, 0.9, -0.55), (0, 0.95, 0.1), (0, 1.25, 0.3), (0, 1.5, 0.4), (0.33, 0.8, 0.32), (0.37, 0.8, -0.78))
    skin = figure.skin
    skin.add(ball((0, 0.92, -0.55), (0.6, 0.56, 0.66)), "Hips")
    skin.add(ball((0, 0.98, 0.14), (0.6, 0.6, 0.6)), "Chest", blend=0.2)
    for bone, x, z, thigh in (("FrontLeg*", 0.33, 0.36, 0.24), ("BackLeg*", 0.38, -0.8, 0.3)):
        leg = union(limb((x, 0.7, z), (x, 0.2, z), thigh, 0.21), ball((x, 0.14, z + 0.08), (0.25, 0.18, 0.3)), blend=0.1)
        skin.add_pair(leg, bone, blend=0.1)
        toes(figure, x, z + 0.22, 0.075, 0.17)
    figure.mark("light", union(below(0.32), ball((0, 0.9, 0.65), (0.34, 0.52, 0.4)), ball((0, 0.35, -0.25), (0.3, 0.25, 0.6))), 0.025)
    figure.shell(260).add(ring((0, 1.33, 0.3), 0.5, 0.085, (24, 0, 0)), "Neck", "collar")
    figure.shell(90).add(ball((0, 1.0, 0.82), (0.125, 0.125, 0.09)), "Neck", "gold")
    return figure


def tabby_stripes():
    back = within(lambda p: (np.abs((p[:, 2] + 0.17) % 0.36 - 0.18) - 0.12 * (p[:, 1] - 0.8)), ball((0, 1.3, -0.65), (0.8, 0.5, 0.7)))
    rings = within(lambda p: np.abs(p[:, 1] % 0.34 - 0.17) - 0.07, ball((0, 1.9, -1.55), (0.6, 0.6, 0.45)))
    brow = [ball((x, 2.75, 0.7), (0.06, height, 0.8)) for x, height in ((0, 0.42), (0.2, 0.3))]
    cheeks = [ball((1.05, y, 0.55), (0.26, 0.045, 0.5)) for y in (1.95, 2.12)]
    return paired(union(back, rings, *brow, *cheeks, blend=0.01))


def cat():
    figure = pet_body("cat", 0.85)
    skin = figure.skin
    skin.add(ball((0, 2.06, 0.45), (0.96, 0.78, 0.78)), "Head", blend=0.08)
    skin.add_pair(ball((0.5, 1.8, 0.58), (0.48, 0.38, 0.48)), "Head", blend=0.12)
    for y, reach in ((1.92, 1.07), (1.72, 1.03)):
        skin.add_pair(limb((0.78, y, 0.5), (reach, y - 0.05, 0.45), 0.2, 0.065), "Head", blend=0.05)
    skin.add(ball((0, 1.74, 1.0), (0.34, 0.27, 0.26)), "Head", blend=0.12)
    ears(figure, (0.54, 2.52, 0.42), (4, 14, -24), placed(limb((0, 0, 0), (0, 0.6, 0), 0.43, 0.11), scale=(1, 1, 0.6)),
         placed(limb((0, 0.17, 0), (0, 0.52, 0), 0.22, 0.06), (0, 0, 0.2), (-14, 0, 0), (1, 1, 0.75)))
    tail(figure, [(0, 1.1, -1.05, 0.15), (0, 1.35, -1.5, 0.15), (0, 1.85, -1.6, 0.17), (0, 2.25, -1.5, 0.18), (0, 2.45, -1.72, 0.16)])
    figure.mark("light", union(ball((0, 1.55, 1.0), (0.62, 0.33, 0.55)), ball((0, 1.85, 1.2), (0.13, 0.3, 0.25)), blend=0.15))
    figure.mark("light", ball((0, 2.5, -1.7), 0.3))
    face.eyes(figure, 0.43, 2.07, (0.235, 0.26), lashes=True)
    nose(figure, 1.87, 0.1)
    face.smile(figure, 1.85, 1.7, 0.23)
    face.mouth(figure, 1.71, 0.115, 0.18)
    face.blush(figure, 0.66, 1.74)
    face.whiskers(figure, 0.45, 1.74, 0.75)
    figure.coat("ginger", Marking("stripe", tabby_stripes()), fur="ffab4a", stripe="e0742a", iris="58b848", collar="35b6c9")
    figure.coat("grey", Marking("stripe", tabby_stripes()), fur="aab2c6", stripe="737c98", light="ffffff", iris="e8a82c", collar="f2607a")
    figure.coat("calico", Marking("orange", union(ball((0.75, 2.65, 0.5), (0.68, 0.8, 1)), ball((-0.4, 1.3, -0.25), 0.48), ball((0, 1.8, -1.6), 0.45))),
                Marking("dark", union(ball((-0.8, 2.9, 0.3), 0.66), ball((0.4, 1.25, -0.75), 0.48))),
                fur="fff6e6", orange="f7a044", dark="66565c", iris="48a0e0", collar="a477e0")
    figure.coat("tuxedo", Marking("white", union(ball((0, 1.2, 0.9), (0.6, 0.7, 0.5)), below(0.3), ball((0, 1.8, 1.1), (0.35, 0.3, 0.3)))),
                fur="48424e", white="fffaf4", light="fffaf4", iris="e8c030", collar="f2c02c")
    points = union(ball((0, 2.0, 1.0), (0.8, 0.65, 0.5)), paired(ball((0.68, 2.95, 0.42), (0.4, 0.42, 0.35))), below(0.35),
                   ball((0, 2.3, -1.6), 0.6))
    figure.coat("siamese", Marking("point", points, 0.2),
                fur="f5ead8", point="7a5a4a", ear="7a5a4a", light="fffaf0", iris="4a90e8", collar="e05060")
    figure.coat("black", fur="4a4652", light="5a5662", iris="f0c030", collar="40c080")
    figure.coat("cream", Marking("stripe", tabby_stripes()), fur="f8dcb0", stripe="e2b07a", light="fffaf0", iris="58a8e0", collar="e05090")
    figure.coat("tabby", Marking("stripe", tabby_stripes()), fur="b08a5e", stripe="4e3a2c", iris="88c048", collar="f2c02c")
    figure.coat("white", fur="fffaf6", light="ffffff", ear="f8d8dc", iris="4a90e8", collar="f2607a")
    figure.coat("tortie", Marking("orange", union(ball((0.75, 2.65, 0.5), (0.68, 0.8, 1)), ball((-0.4, 1.3, -0.25), 0.48), ball((0, 1.8, -1.6), 0.45))),
                fur="4a4250", orange="e08a3a", light="5a5260", iris="e8c030", collar="40c0a0")
    figure.coat("blue", fur="8a94ac", light="aab2c6", iris="e8a82c", collar="f27ab0")
    figure.coat("marmalade", Marking("white", union(ball((0, 1.2, 0.9), (0.6, 0.7, 0.5)), below(0.3), ball((0, 1.8, 1.1), (0.35, 0.3, 0.3)))),
                fur="f7a044", white="fffaf4", light="fffaf4", iris="58b848", collar="4a7fe8")
    figure.portrait = (0, 2.02, 0.55), 2.8
    return figure


def dog():
    figure = pet_body("dog", 0.95)
    skin = figure.skin
    skin.add(ball((0, 2.12, 0.42), (0.88, 0.82, 0.78)), "Head", blend=0.08)
    skin.add_pair(ball((0.4, 1.8, 0.58), (0.42, 0.36, 0.44)), "Head", blend=0.12)
    skin.add(ball((0, 1.77, 1.1), (0.44, 0.35, 0.44)), "Head", blend=0.12)
    figure.bone("Ear*", "Head", (0.68, 2.66, 0.4))
    flap = placed(strand((-0.25, 0.05, 0, 0.13), (0.12, -0.02, 0, 0.15), (0.33, -0.42, 0, 0.2), (0.35, -0.8, 0, 0.21)),
                  (0.68, 2.68, 0.42), (0, -22, 0), (1, 1, 1.7))
    figure.shell(620).add_pair(flap, "Ear*", "ear")
    tail(figure, [(0, 1.1, -1.05, 0.16), (0, 1.4, -1.42, 0.17), (0, 1.9, -1.42, 0.08)])
    figure.mark("light", union(ball((0, 1.65, 1.2), (0.56, 0.44, 0.62)), ball((0, 2.3, 1.1), (0.1, 0.62, 0.5)), blend=0.15))
    figure.mark("light", ball((0, 1.95, -1.45), 0.32))
    face.eyes(figure, 0.41, 2.24, (0.205, 0.235))
    nose(figure, 1.94, 0.18)
    face.smile(figure, 1.9, 1.7, 0.33, 0.018)
    face.mouth(figure, 1.71, 0.19, 0.24)
    face.blush(figure, 0.63, 1.86, 0.13)
    spots = [ball(vec(0, 0.95, -0.35) + d * vec(0.6, 0.56, 0.92), 0.14 + 0.04 * np.sin(i * 5)) for i, d in enumerate(scatter(24)) if d[2] < 0.75]
    spots += [ball(at, size) for at, size in (((0.46, 2.26, 1.0), (0.33, 0.38, 0.4)), ((-0.35, 2.75, 0.8), 0.12), ((-0.1, 2.85, 0.1), 0.2),
                                              ((0.3, 2.3, -0.3), 0.2), ((-0.4, 1.95, -0.2), 0.17))]
    figure.coat("beagle", Marking("saddle", ball((0, 1.4, -0.55), (0.8, 0.55, 0.58))), fur="e59a4c", ear="9c5a30", saddle="6e4634",
                nose="3d2c30", collar="ee4d4d")
    figure.coat("spotted", Marking("spot", union(*spots, blend=0.01), 0.012), fur="fffaf2", light="ffffff", spot="7a7488", ear="555064",
                nose="3d2c30", collar="3f9df0", iris="4a90d0")
    figure.coat("chocolate", fur="8a5a3c", ear="6e4430", light="a8764e", nose="3d2c30", collar="f0c030", iris="7a4a2a")
    figure.coat("golden", fur="eebc6a", ear="d8a050", light="fae0a8", nose="3d2c30", collar="4a7fe8")
    figure.coat("husky", Marking("saddle", union(ball((0, 1.45, -0.5), (0.75, 0.55, 0.75)), ball((0, 2.6, 0.3), (0.9, 0.5, 0.7)))),
                fur="fffaf6", saddle="7a7e90", ear="6a6e80", light="ffffff", nose="3d2c30", collar="ee4d4d", iris="60a8f0")
    figure.coat("black-tan", Marking("tan", union(below(0.45), ball((0, 1.75, 1.15), (0.4, 0.3, 0.4)))),
                fur="3e3640", ear="342e38", tan="c88a4a", light="c88a4a", nose="2a2024", collar="f27ab0")
    figure.coat("white", fur="fffaf6", ear="f4ece2", light="ffffff", nose="2a2024", collar="4ac0a0", iris="5a3a2a")
    figure.coat("grey", fur="a8a4ae", ear="8e8a96", light="c4c0c8", nose="4a4048", collar="f2c02c", iris="e0b040")
    figure.coat("red-spotted", Marking("spot", union(*spots, blend=0.01), 0.012), fur="fffaf2", light="ffffff", spot="c87a44",
                ear="b86a38", nose="6a3a30", collar="a477e0")
    figure.coat("tricolour", Marking("saddle", ball((0, 1.4, -0.55), (0.8, 0.55, 0.58))), fur="fffaf2", ear="c88a4a", saddle="3e3640",
                light="ffffff", nose="2a2024", collar="3f9df0")
    figure.coat("cream", fur="f5deb0", ear="e8c890", light="fff2d8", nose="5a3a34", collar="ee4d4d")
    figure.coat("black", fur="3a3440", ear="2e2a34", light="ffffff", nose="1e1a20", collar="f2c02c", iris="7a4a2a")
    figure.portrait = (0, 2.0, 0.6), 2.75
    return figure


def leaf_ears(figure, root, turn, height):
    ears(figure, root, turn, placed(strand((0, 0, 0, 0.15), (0, height * 0.45, 0, 0.2), (0, height, 0, 0.05)), scale=(1, 1, 0.75)),
         ball((0, height * 0.52, 0.13), (0.1, height * 0.36, 0.11)))


def hoofed_legs(figure, x, front, back, radius):
    for bone, z in (("FrontLeg*", front), ("BackLeg*", back)):
        figure.skin.add_pair(strand((x, 1.2, z, radius * 1.35), (x, 0.65, z, radius), (x, 0.15, z + 0.02, radius * 1.22)), bone, blend=0.12)
    figure.draw("hoof", below(0.24), 0.012)


def pony():
    figure = Figure("pony", 1.5, "quadruped")
    skeleton(figure, (0, 1.35, -0.6), (0, 1.4, 0.15), (0, 1.7, 0.35), (0, 2.45, 0.55), (0.38, 1.15, 0.36), (0.38, 1.15, -0.9))
    skin = figure.skin
    skin.add(ball((0, 1.38, -0.62), (0.7, 0.64, 0.72)), "Hips")
    skin.add(ball((0, 1.38, 0.12), (0.66, 0.63, 0.68)), "Chest", blend=0.2)
    skin.add(limb((0, 1.7, 0.3), (0, 2.4, 0.48), 0.46, 0.4), "Neck")
    skin.add(ball((0, 2.92, 0.62), (0.78, 0.74, 0.76)), "Head", blend=0.1)
    skin.add(ball((0, 2.5, 1.3), (0.53, 0.43, 0.52), (15, 0, 0)), "Head", blend=0.25)
    hoofed_legs(figure, 0.39, 0.38, -0.9, 0.22)
    leaf_ears(figure, (0.47, 3.42, 0.42), (0, 20, -20), 0.62)
    hair = figure.shell(1350)
    hair.add(strand((0, 3.6, 0.45, 0.22), (0.05, 3.66, 0.9, 0.24), (0.22, 3.46, 1.22, 0.17), (0.46, 3.36, 1.22, 0.04)), "Head", "mane")
    hair.add(strand((-0.05, 3.6, 0.6, 0.2), (-0.2, 3.55, 1.0, 0.18), (-0.2, 3.3, 1.28, 0.05)), "Head", "streak", 0.03)
    for i, (y, z, bone) in enumerate(((3.52, 0.15, "Head"), (3.15, -0.12, "Head"), (2.72, -0.1, "Head"), (2.3, -0.1, "Neck"))):
        lock = strand((0, y, z, 0.27), (0.24, y - 0.15, z - 0.1, 0.24), (0.46, y - 0.42, z + 0.02, 0.14), (0.6, y - 0.48, z + 0.14, 0.04))
        hair.add_pair(lock, bone, "streak" if i % 2 else "mane", 0.03)
    tail(figure, [(0, 1.7, -1.2, 0.13), (0, 1.85, -1.6, 0.26), (0, 1.35, -1.88, 0.35), (0, 0.8, -1.82, 0.25), (0, 0.52, -2.12, 0.05)],
         "mane", shell=hair)
    figure.mark("streak", within(lambda p: np.abs(np.abs(p[:, 0]) - 0.17) - 0.06, lambda p: p[:, 2] + 1.2), on=("mane",))
    figure.mark("light", union(below(0.58), ball((0, 3.0, 1.4), (0.11, 0.45, 0.5))))
    figure.mark("muzzle", ball((0, 2.36, 1.62), (0.7, 0.48, 0.5), (25, 0, 0)), 0.03)
    face.eyes(figure, 0.44, 3.02, (0.21, 0.25), lashes=True)
    figure.draw("ink", paired(ball(face.on_face(figure, 0.17, 2.63), (0.045, 0.06, 0.08), (0, 0, -20))), 0.012, 0.7)
    figure.draw("ink", paired(line([(0, 2.36), (0.13, 2.37), (0.24, 2.41), (0.31, 2.48)], 0.016, 1.35)))
    face.mouth(figure, 2.375, 0.17, 0.19)
    face.blush(figure, 0.62, 2.68, 0.13)
    figure.coat("chestnut", fur="d4884a", mane="ffe3a3", streak="f7c873", muzzle="fbdcc0", hoof="70503f")
    dapples = union(*(ball(vec(0, 1.45, -0.7) + d * vec(0.7, 0.58, 0.66), 0.1) for d in scatter(34) if d[1] > -0.2 and d[2] < 0.6))
    figure.coat("white", Marking("dapple", dapples), fur="fdf6f6", dapple="e0d4ee", mane="f78fbf", streak="b996f0", muzzle="ffd2d2",
                hoof="b0a0cc", iris="4a90e0")
    figure.coat("bay", fur="a05a32", mane="3a2a2a", streak="5a4038", muzzle="c08a68", hoof="40302c")
    figure.coat("palomino", fur="eac478", mane="fffaf0", streak="f4e4c0", muzzle="f8dcb0", hoof="8a6a50")
    figure.coat("black", fur="463e48", mane="2e2830", streak="5a4e62", muzzle="6a5e6a", hoof="2a2428", light="e8e0e8")
    figure.coat("grey", Marking("dapple", dapples), fur="b4b6c4", dapple="dcdee8", mane="eceef4", streak="9a9cb0", muzzle="d8d8e2",
                hoof="6a6a7a", iris="4a6ae0")
    figure.coat("pink", fur="fcd8e4", mane="ff6fa8", streak="ffb0d0", muzzle="ffeef4", hoof="c08090", iris="8a4ac0")
    figure.coat("roan", Marking("dapple", dapples), fur="8a98b8", dapple="b8c4dc", mane="3a4058", streak="5a6078", muzzle="c8d0e0",
                hoof="3a3a48")
    figure.coat("dun", fur="d8b888", mane="4e3628", streak="7a5a40", muzzle="ecd6b8", hoof="50403a")
    figure.coat("mint", fur="d4f0e0", mane="30b080", streak="8ae0b8", muzzle="f0fff6", hoof="70a090", iris="3a8a6a")
    figure.coat("sorrel", Marking("dapple", dapples), fur="c0703a", dapple="e0a070", mane="fff0d0", streak="f8d8a0", muzzle="f0c8a0",
                hoof="6a4a38")
    figure.coat("lavender", fur="d8c8f0", mane="6a4ac0", streak="b8a0f0", muzzle="f6f0ff", hoof="9080b0", iris="5a3ab0")
    figure.portrait = (0, 2.92, 0.8), 2.7
    return figure


def duck():
    figure = Figure("duck", 0.7, "bird")
    skeleton(figure, (0, 0.7, -0.1), (0, 0.95, 0.1), (0, 1.35, 0.25), (0, 1.65, 0.3), (0.72, 1.2, 0.2), (0.34, 0.45, 0))
    skin = figure.skin
    skin.add(ball((0, 0.9, -0.2), (0.84, 0.66, 0.98)), "Hips")
    skin.add(ball((0, 1.0, 0.22), (0.68, 0.62, 0.62)), "Chest")
    skin.add(ball((0, 2.14, 0.32), (0.82, 0.78, 0.76)), "Head", blend=0.14)
    skin.add_pair(ball((0.36, 1.9, 0.5), (0.42, 0.35, 0.42)), "Head", blend=0.12)
    for tip in ((0, 3.22, 0.48), (0.22, 3.1, 0.22), (-0.2, 3.08, 0.28)):
        skin.add(strand((0, 2.82, 0.3, 0.09), (tip[0] * 0.5, tip[1] - 0.13, 0.28, 0.09), (*tip, 0.05)), "Head", blend=0.04)
    tail(figure, [(0, 0.98, -0.8, 0.42), (0, 1.2, -1.16, 0.25), (0, 1.55, -1.34, 0.07)], blend=0.15)
    feathers = union(ball((0, 0, 0), (0.16, 0.38, 0.48)), *(limb((0, y, -0.1), (0, y * 1.1 + 0.1, z), 0.15, 0.085)
                                                            for y, z in ((0.18, -0.78), (-0.02, -0.7), (-0.2, -0.54))), blend=0.04)
    figure.shell(700).add_pair(placed(feathers, (0.84, 0.98, -0.05), (0, 4, 8)), "FrontLeg*", "wing")
    foot = union(limb((0, 0.5, 0), (0, 0.1, 0), 0.1, 0.09), ball((0, 0.05, 0.24), (0.22, 0.06, 0.26)),
                 *(limb((0, 0.07, 0), (x, 0.06, z), 0.09, 0.075) for x, z in ((-0.22, 0.46), (0, 0.56), (0.22, 0.46))), blend=0.08)
    figure.shell(520).add_pair(placed(foot, (0.34, 0, 0.08), (0, 14, 0)), "BackLeg*", "bill")
    face.eyes(figure, 0.4, 2.25, (0.195, 0.235))
    face.blush(figure, 0.6, 1.92, 0.13)
    figure.bone("Jaw", "Head", (0, 1.86, 0.85))
    figure.mouth = vec(0, 1.86, 1.42)
    bill = figure.shell(380).add(ball((0, 1.9, 1.2), (0.37, 0.1, 0.43), (-2, 0, 0)), "Head", "bill")
    bill.add(ball((0, 2.0, 1.02), (0.2, 0.16, 0.2)), "Head", "bill").add_pair(limb((0.22, 1.9, 1.1), (0.36, 1.99, 0.9), 0.08, 0.06), "Head", "bill", 0.1)
    figure.shell(180).add(ball((0, 1.82, 1.06), (0.27, 0.1, 0.38)), "Jaw", "jaw")
    figure.mark("throat", ball((0, 1.92, 1.04), (0.24, 0.09, 0.36)), 0.01, on=("jaw",))
    figure.mark("nose", ball((0, 1.92, 1.22), (0.12, 0.08, 0.13)), 0.01, on=("jaw",))
    figure.mark("ink", paired(ball((0.08, 2.05, 1.24), (0.022, 0.06, 0.035))), 0.01, 0.6, on=("bill",))
    figure.coat("yellow", Marking("light", ball((0, 0.85, 0.7), (0.5, 0.5, 0.45)), 0.12),
                fur="ffdb45", wing="ffc933", light="fff0a0", bill="ff8a2a", jaw="f57a22", throat="8a2430")
    figure.coat("mallard", Marking("breast", ball((0, 1.15, 0.6), (0.8, 0.62, 0.6)), 0.05),
                Marking("head", ball((0, 2.4, 0.35), (1.3, 0.98, 1.2))),
                Marking("white", lambda p: np.abs(p[:, 1] - 1.47 + 0.16 * (p[:, 2] - 0.25)) - 0.07 + np.maximum(-0.35 - p[:, 2], 0)),
                Marking("flash", lambda p: np.abs(p[:, 2] + 0.42) - 0.09, on=("wing",)),
                fur="e8dccb", breast="b06e48", head="36b072", wing="b39678", flash="4a7fe8", bill="ffb830", jaw="f5a526", throat="8a2430")
    figure.coat("white", Marking("light", ball((0, 0.85, 0.7), (0.5, 0.5, 0.45)), 0.12),
                fur="fffaf2", wing="f2ece2", light="ffffff", bill="ffa830", jaw="f59a26", throat="8a2430")
    figure.coat("hen", Marking("breast", ball((0, 1.15, 0.6), (0.8, 0.62, 0.6)), 0.05),
                Marking("flash", lambda p: np.abs(p[:, 2] + 0.42) - 0.09, on=("wing",)),
                fur="b89068", breast="c8a078", wing="9a7654", flash="4a7fe8", bill="e88a3a", jaw="d87a30", throat="8a2430")
    figure.coat("blue", Marking("breast", ball((0, 1.15, 0.7), (0.55, 0.5, 0.45)), 0.05),
                fur="6e7c9e", breast="fffaf2", wing="5e6a8a", bill="5a6a6e", jaw="4e5e62", throat="8a2430")
    figure.coat("black", Marking("head", ball((0, 2.4, 0.35), (1.3, 0.98, 1.2))),
                fur="3e4048", head="2e5a50", wing="34383e", bill="4a4a50", jaw="3e3e44", throat="8a2430", iris="3a2a20")
    figure.coat("brown", Marking("light", ball((0, 0.85, 0.7), (0.5, 0.5, 0.45)), 0.12),
                fur="a87a50", wing="8a6040", light="e0c8a0", bill="e8a040", jaw="d89030", throat="8a2430")
    figure.coat("grey", Marking("light", ball((0, 0.85, 0.7), (0.5, 0.5, 0.45)), 0.12),
                fur="b0b4bc", wing="969aa6", light="eceef2", bill="ffa830", jaw="f59a26", throat="8a2430")
    figure.coat("copper", Marking("head", ball((0, 2.4, 0.35), (1.3, 0.98, 1.2))),
                fur="f2e8d8", head="d8702e", wing="c8a070", bill="ff6a3a", jaw="f05a30", throat="8a2430")
    figure.coat("magpie", Marking("breast", ball((0, 1.15, 0.6), (0.8, 0.62, 0.6)), 0.05),
                fur="34383e", breast="ffffff", wing="2e3238", bill="ffb830", jaw="f5a526", throat="8a2430")
    figure.coat("teal", Marking("head", ball((0, 2.4, 0.35), (1.3, 0.98, 1.2))),
                Marking("flash", lambda p: np.abs(p[:, 2] + 0.42) - 0.09, on=("wing",)),
                fur="d8ccb8", head="1f9a9a", wing="a08a70", flash="f2c02c", bill="ffb830", jaw="f5a526", throat="8a2430")
    figure.coat("buff", fur="f0c890", wing="e0b070", light="fff0d0", bill="ff9a3a", jaw="f08a30", throat="8a2430")
    figure.portrait = (0, 2.1, 0.45), 2.6
    return figure


def alpaca():
    figure = Figure("alpaca", 1.6, "quadruped")
    skeleton(figure, (0, 1.3, -0.55), (0, 1.35, 0.1), (0, 1.75, 0.35), (0, 2.85, 0.45), (0.36, 1.05, 0.3), (0.36, 1.05, -0.8))
    skin = figure.skin
    skin.add(ball((0, 3.25, 0.55), (0.72, 0.64, 0.64)), "Head")
    skin.add(ball((0, 3.03, 1.05), (0.37, 0.31, 0.34)), "Head", blend=0.14)
    hoofed_legs(figure, 0.36, 0.3, -0.8, 0.2)
    leaf_ears(figure, (0.5, 3.72, 0.42), (0, 14, -20), 0.66)
    wool = figure.shell(2900)
    wool.add(fleece((0, 1.36, -0.3), (0.6, 0.46, 0.8), 26, 0.38), "Hips", "wool")
    wool.add(fleece((0, 2.2, 0.36), (0.28, 0.52, 0.28), 14, 0.3), "Neck", "wool", 0.05)
    wool.add(fleece((0, 3.88, 0.62), (0.28, 0.12, 0.26), 8, 0.25), "Head", "wool", 0.04)
    for x, y, z, radius in ((0.62, 3.45, 0.3, 0.25), (0.66, 3.1, 0.35, 0.26), (0.45, 2.82, 0.42, 0.25), (0.25, 3.5, 0.08, 0.34), (0.25, 3.05, 0.05, 0.34)):
        wool.add_pair(ball((x, y, z), radius), "Head", "wool", 0.04)
    figure.bone("Tail", "Hips", (0, 1.6, -1.25))
    wool.add(ball((0, 1.85, -1.5), (0.27, 0.3, 0.27)), "Tail", "wool", 0.05)
    figure.shell(300).add(ring((0, 2.2, 0.37), 0.52, 0.09, (14, 0, 0)), "Neck", "band")
    figure.shell(90).add(ball((0, 1.95, 0.99), 0.14), "Neck", "gold")
    figure.mark("white", lambda p: np.abs(np.arctan2(p[:, 0], p[:, 2] - 0.37) % 0.628 - 0.314) * 0.5 - 0.04, 0.01, on=("band",))
    figure.mark("light", ball((0, 3.0, 1.2), (0.42, 0.36, 0.36)), 0.04)
    face.eyes(figure, 0.37, 3.33, (0.185, 0.215), lashes=True)
    nose(figure, 3.14, 0.1)
    face.smile(figure, 3.12, 2.97, 0.2)
    face.mouth(figure, 2.98, 0.11, 0.17)
    face.blush(figure, 0.52, 3.08, 0.11)
    figure.coat("cream", fur="f5d9b8", wool="fffaf0", nose="8a5c54", hoof="94705c", band="f2557f")
    figure.coat("caramel", fur="f7e0c2", wool="dc9c5c", nose="6b443c", hoof="70503f", band="2fb8b0")
    figure.coat("snow", fur="fbf4ea", wool="ffffff", nose="8a5c54", hoof="94705c", band="4a90e8")
    figure.coat("cocoa", fur="c49a78", wool="8a5a3a", nose="4b342c", hoof="50403a", band="f2c02c")
    figure.coat("silver", fur="e0dce0", wool="aeacb6", nose="5a4a4e", hoof="60565a", band="e05090")
    figure.coat("ebony", fur="7a6e72", wool="4e464e", nose="2e2428", hoof="3a3034", band="40c0a0")
    figure.coat("rose", fur="f8dcd8", wool="ffc8d4", nose="8a5c54", hoof="a07070", band="40b0e0")
    figure.coat("mint", fur="f4f0e8", wool="b4e6cc", nose="6b5a54", hoof="70807a", band="e04060")
    figure.coat("slate", fur="5a5660", wool="d4d0dc", nose="2e2a30", hoof="3a363c", band="f2c02c")
    figure.coat("rust", fur="f2e2cc", wool="c0603a", nose="5a3a30", hoof="60402e", band="4a90e8")
    figure.coat("lilac", fur="ece4f4", wool="c4b2e0", nose="6a5a70", hoof="807090", band="f27a30")
    figure.coat("panda", fur="3a3438", wool="fffaf0", nose="2a2226", hoof="2e282c", band="e05090")
    figure.portrait = (0, 3.42, 0.6), 2.35
    return figure


SPECIES = {make.__name__: make for make in (hamster, rat, chinchilla, cat, dog, pony, duck, alpaca)}
