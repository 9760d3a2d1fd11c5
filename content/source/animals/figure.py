"""The description of an animal: bones, blended forms, a face, markings and coats.

Figures are sculpted in units of about one head radius, facing +Z with their left at +X, and scaled to metres on export.
"""
from dataclasses import dataclass, field

from shapes import below, carved, mirrored, smooth_min, vec

COMMON_COLOURS = dict(light="fff6e6", pink="ffb0b0", nose="f57f93", blush="ff8f94", ink="4a2a26", white="ffffff",
                      iris="9a5a2c", gold="ffc933", whisker="fffaf0")


@dataclass
class Form:
    shape: object
    bone: str
    colour: str
    blend: float


@dataclass
class Shell:
    """Forms that melt into one closed surface. A shell of no stated size gets the triangles that the others leave."""
    triangles: int = 0
    forms: list = field(default_factory=list)

    def add(self, shape, bone, colour="fur", blend=0.15):
        self.forms.append(Form(shape, bone, colour, blend))
        return self

    def add_pair(self, shape, bone, colour="fur", blend=0.15):
        """Adds a shape and its mirror image; a * in the bone's name stands for the side."""
        self.add(shape, bone.replace("*", "L"), colour, blend)
        return self.add(mirrored(shape), bone.replace("*", "R"), colour, blend)

    def melted(self, p):
        d = self.forms[0].shape(p)
        for form in self.forms[1:]:
            d = smooth_min(d, form.shape(p), form.blend)
        return d

    def __call__(self, p):
        return carved(self.melted, below(0), 0.04)(p)


@dataclass
class Marking:
    """Paint inside a shape: on the named colours only, or on the whole skin."""
    colour: str
    shape: object
    softness: float = 0.02
    opacity: float = 1.0
    on: tuple = ("fur",)


class Figure:
    def __init__(self, name, height, stance):
        self.name, self.height, self.stance = name, height, stance
        self.bones = {"Root": (None, vec(0, 0, 0))}
        self.skin = Shell()
        self.shells = [self.skin]
        self.features = []
        self.markings = []
        self.make_up = []
        self.coats = {}
        self.gaze = None
        self.mouth = None
        self.portrait = None

    def bone(self, name, parent, position):
        if "*" in name:
            self.bones[name.replace("*", "L")] = (parent, vec(position))
            self.bones[name.replace("*", "R")] = (parent, vec(position) * vec(-1, 1, 1))
        else:
            self.bones[name] = (parent, vec(position))

    def shell(self, triangles):
        self.shells.append(Shell(triangles))
        return self.shells[-1]

    def mark(self, *args, **options):
        self.markings.append(Marking(*args, **options))

    def draw(self, colour, shape, softness=0.007, opacity=1.0):
        """Paints over every coat's markings."""
        self.make_up.append(Marking(colour, shape, softness, opacity, on=()))

    def coat(self, name, *markings, **colours):
        self.coats[name] = ({**COMMON_COLOURS, **colours}, list(markings))
