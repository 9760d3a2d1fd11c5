"""The animations, shared by all species. Each poses a figure for a phase that runs from 0 to 1."""
from collections import defaultdict

import numpy as np

from face import LID_DEPTH
from shapes import rotation, smoothstep, vec

SIDES = (("L", 1), ("R", -1))


def wave(t, cycles=1, lag=0.0):
    return np.sin(2 * np.pi * (t * cycles - lag))


def hold(t, start, end, ease=0.1):
    return smoothstep(start, start + ease, t) * smoothstep(end, end - ease, t)


def arc(t, start, end):
    u = np.clip((t - start) / (end - start), 0, 1)
    return 4 * u * (1 - u)


def pulse(t, start, end):
    return hold(t, start, end, (end - start) / 2)


class Pose:
    """Offsets from the rest pose. Positive pitch bows forwards and swings a leg back."""

    def __init__(self, figure):
        self.figure = figure
        self.moves = defaultdict(lambda: np.zeros(3))
        self.turns = defaultdict(lambda: np.zeros(3))
        self.scales = defaultdict(lambda: np.ones(3))

    def turn(self, bone, pitch=0, yaw=0, roll=0):
        self.turns[bone] += (pitch, yaw, roll)

    def move(self, bone, x=0, y=0, z=0):
        self.moves[bone] += (x, y, z)

    def squash(self, amount):
        self.scales["Root"] *= (1 + amount / 2, 1 - amount, 1 + amount / 2)

    def breathe(self, amount):
        self.scales["Hips"] *= 1 + 0.018 * amount
        self.scales["Head"] /= 1 + 0.018 * amount
        self.move("Hips", y=0.012 * amount)

    def look(self, pitch=0, yaw=0, roll=0):
        self.turn("Neck", pitch * 0.35, yaw * 0.35, roll * 0.35)
        self.turn("Head", pitch * 0.65, yaw * 0.65, roll * 0.65)

    def ears(self, droop, sway=0):
        outward = 1 if self.figure.name == "dog" else -1
        for suffix, side in SIDES:
            self.turn("Ear" + suffix, roll=outward * side * droop + sway)

    def wag(self, t, cycles, degrees):
        lean = 0 if self.figure.name == "rat" else degrees  # A rat's tail lies on the ground.
        self.turn("Tail", yaw=degrees * wave(t, cycles), roll=-0.5 * lean * wave(t, cycles))
        self.turn("TailTip", yaw=degrees * wave(t, cycles, 0.18), roll=-0.7 * lean * wave(t, cycles, 0.18))

    def raise_paws(self, amount, flutter=0):
        for suffix, side in SIDES:
            if self.figure.stance == "bird":
                self.turn("FrontLeg" + suffix, yaw=-side * 25 * amount, roll=side * amount * (55 + 25 * flutter))
            else:
                self.turn("FrontLeg" + suffix, pitch=-amount * (38 + 16 * side * flutter))

    def face(self, shut=0.0, mouth=0.0):
        sunk = smoothstep(0.45, 0.95, shut)
        for suffix, side in SIDES:
            gaze = self.figure.gaze * vec(side, 1, 1)
            self.scales["Eye" + suffix] *= (1 - 0.3 * sunk, 1 - 0.85 * shut, 1 - 0.3 * sunk)
            self.moves["Eye" + suffix] -= gaze * 0.16 * sunk
            self.moves["Lid" + suffix] += gaze * LID_DEPTH * smoothstep(0.4, 0.8, shut)
        if self.figure.stance == "bird":
            self.turn("Jaw", pitch=24 * mouth)
        else:
            self.scales["Jaw"] *= (0.7 + 0.3 * mouth, 0.55 + 0.45 * mouth, 0.55 + 0.45 * mouth)

    def matrices(self):
        """The skinning matrix of every bone."""
        world = {None: np.eye(4)}
        for name, (parent, pivot) in self.figure.bones.items():
            local = np.eye(4)
            local[:3, :3] = rotation(self.turns[name]) * self.scales[name]
            local[:3, 3] = pivot + self.moves[name] - local[:3, :3] @ pivot
            world[name] = world[parent] @ local
        return np.array([world[name] for name in self.figure.bones])


def idle(pose, t):
    left, right = hold(t, 0.14, 0.42, 0.07), hold(t, 0.55, 0.86, 0.07)
    pose.breathe(wave(t, 3))
    pose.look(1.5 * wave(t, 3, 0.15) - 5 * right, 22 * left - 16 * right, -4 * left + 11 * right)
    pose.turn("Chest", yaw=3 * (left - right))
    pose.ears(2.5 * wave(t, 3, 0.3))
    pose.turn("EarL", pitch=-22 * (pulse(t, 0.28, 0.315) + pulse(t, 0.315, 0.35)))
    pose.turn("EarR", pitch=-22 * pulse(t, 0.9, 0.94))
    pose.wag(t, *((10, 16) if pose.figure.name == "dog" else (3, 12)))
    pose.move("Nose", y=0.014 * wave(t, 24) * hold(t, 0.62, 0.78, 0.02))
    pose.face(sum(hold(t, at, at + 0.042, 0.016) for at in (0.125, 0.5, 0.83, 0.89)), 0.45 * right)


def treat(pose, t):
    reach, chew, savour = hold(t, 0, 0.32, 0.15), hold(t, 0.25, 0.78, 0.06), hold(t, 0.3, 0.96, 0.06)
    pose.look(-14 * reach + chew * (5 + 3.5 * wave(t, 9)), 0, 9 * wave(t, 2) * hold(t, 0.45, 1, 0.2))
    pose.move("Head", z=0.1 * reach)
    pose.squash(-0.05 * reach + 0.015 * chew * wave(t, 9))
    pose.scales["Head"] *= 1 + vec(0.04, -0.02, 0) * chew * (1 + wave(t, 9))
    pose.ears(-8 * reach + 7 * chew * wave(t, 9, 0.2))
    pose.wag(t, 6, 22 * hold(t, 0, 1))
    if pose.figure.stance != "quadruped":
        pose.raise_paws(0.7 * hold(t, 0.05, 0.85, 0.15), 0.3 * wave(t, 9))
    pose.face(savour, reach + 0.7 * chew * wave(t, 9, 0.5))


def happy(pose, t):
    air, joy = arc(t, 0.14, 0.46) + 0.75 * arc(t, 0.55, 0.83), hold(t, 0.03, 0.97)
    pose.move("Root", y=0.75 * air)
    pose.turn("Root", roll=8 * (pulse(t, 0.14, 0.46) - pulse(t, 0.55, 0.83)))
    pose.squash(0.15 * (pulse(t, 0, 0.17) + pulse(t, 0.43, 0.58) + 0.7 * pulse(t, 0.8, 1)) - 0.06 * air)
    pose.look(-12 * air)
    pose.ears(26 * (arc(t, 0.2, 0.52) + arc(t, 0.6, 0.9)))
    pose.raise_paws(air, wave(t, 8))
    pose.wag(t, 6, 28 * joy)
    for suffix, _ in SIDES:
        pose.turn("BackLeg" + suffix, pitch=26 * air)
    pose.face(hold(t, 0.08, 0.88, 0.06), joy)


def pet(pose, t):
    pose.breathe(wave(t, 2))
    pose.turn("Hips", roll=2.5 * wave(t))
    pose.look(-9 + 3 * wave(t, 2), 8 * wave(t, 1, 0.1), 13 * wave(t, 1, 0.08))
    pose.ears(13 + 4 * wave(t, 2, 0.2), 6 * wave(t, 1, 0.25))
    pose.wag(t, 3, 20)
    if pose.figure.stance != "quadruped":
        pose.raise_paws(0.3, wave(t, 2))
    pose.face(1, 0.6 + 0.2 * wave(t, 2))


def shake(pose, t):
    force = hold(t, 0.04, 0.9, 0.2)
    pose.squash(0.06 * force)
    pose.look(5 * force, 16 * force * wave(t, 5), 22 * force * wave(t, 5))
    twist = "roll" if pose.figure.stance == "quadruped" else "yaw"
    pose.turn("Hips", **{twist: 11 * force * wave(t, 5, 0.3)})
    pose.ears(20 * force, 28 * force * wave(t, 5, 0.25))
    pose.wag(t, 5, 30 * force)
    if pose.figure.stance == "bird":
        pose.raise_paws(0.7 * force, wave(t, 10))
    pose.face(hold(t, 0.04, 0.9, 0.07), -0.3 * force)


def play(pose, t):
    crouch, leap = hold(t, 0, 0.42, 0.12), hold(t, 0.38, 0.92, 0.16)
    pose.squash(0.1 * crouch + 0.08 * pulse(t, 0.84, 1))
    pose.turn("Hips", 9 * crouch, 8 * crouch * wave(t, 9))
    pose.look(-10 * crouch + 10 * leap, 0, 10 * leap * wave(t, 3))
    pose.move("Root", y=0.35 * arc(t, 0.38, 0.62))
    if pose.figure.stance == "quadruped":
        heel = pose.figure.bones["BackLegL"][1] * vec(0, 0, 1)
        pose.turn("Root", pitch=-26 * leap)
        pose.moves["Root"] += heel - rotation((-26 * leap, 0, 0)) @ heel
        for suffix, _ in SIDES:
            pose.turn("BackLeg" + suffix, pitch=22 * leap)
    else:
        pose.turn("Root", yaw=360 * smoothstep(0.38, 0.85, t))
    pose.raise_paws(leap, wave(t, 7))
    pose.ears(-6 * crouch + 14 * leap)
    pose.wag(t, 8, 26 * hold(t, 0, 1))
    pose.face(0, leap)


def walk(pose, t):
    quadruped = pose.figure.stance == "quadruped"
    pose.move("Hips", y=0.03 * wave(t, 2, 0.25))
    pose.turn("Hips", 0, 3 * wave(t), (2.5 if quadruped else -7) * wave(t, 1, -0.25))
    pose.look(3 * wave(t, 2, 0.1), -3 * wave(t), (-2 if quadruped else 5) * wave(t, 1, -0.2))
    pose.ears(6 * wave(t, 2, 0.4))
    pose.wag(t, 1, 14)
    for suffix, side in SIDES:
        for bone, phase in (("BackLeg", side), ("FrontLeg", -side)):
            swing = phase * wave(t)
            pose.turn(bone + suffix, pitch=-(24 if quadruped else 12) * swing)
            if quadruped or bone == "BackLeg":
                pose.move(bone + suffix, y=0.12 * max(0, phase * wave(t, 1, -0.25)), z=0 if quadruped else 0.16 * swing)
    pose.face(0, 0.3)


CLIPS = {"Idle": (idle, 8.0), "Treat": (treat, 2.4), "Happy": (happy, 1.6), "Pet": (pet, 2.4), "Shake": (shake, 1.4),
         "Play": (play, 2.4), "Walk": (walk, 0.7)}


def pose_at(figure, clip, phase):
    pose = Pose(figure)
    CLIPS[clip][0](pose, phase)
    return pose
