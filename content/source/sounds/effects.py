"""The sounds of the player's actions, and the loops of the garden and the care tools."""

import numpy as np

from synthesis import *


def bubbles(count, seconds, low, high):
    return scattered(count, seconds, lambda chance: pop(chance.uniform(low, high), chance.uniform(0.03, 0.08)))


def glitter(count, seconds):
    notes = "C6 E6 G6 A6 C7 E7".split()
    return mix(*scattered(count, seconds, lambda chance: 0.2 * chime(pitch(chance.choice(notes)))))


def fanfare(lead, step, chord):
    finale = len(lead.split()) * step
    return mix((0, run(marimba, lead, step)), (0, 0.5 * run(flute, lead, step)), (finale, 0.55 * run(music_box, chord, 0.025)),
               (finale, 0.6 * run(harp, "C3 G3 C4 E4", 0.02)), (finale, glitter(8, 0.8)))


def crunch(seed):
    return mix((0, 0.25 * pop(170, 0.07)), *scattered(7, 0.08, lambda chance: tap(700, 3200, 0.03, chance.integers(99)), seed))


def coin():
    return mix((0, 0.6 * chime(pitch("G6"))), (0.06, chime(pitch("C7"))))


def ticks():
    """Short and quiet: these repeat quickly."""
    return {
        "click": mix((0, pop(480, 0.07)), (0, 0.2 * tap(1200, 3500, 0.015))),
        "pop": pop(620, 0.11),
        "pick_up": glide(0.11, 420, 760),
        "put_down": glide(0.11, 620, 330),
        "count": struck(pitch("E6"), 0.12, (1, 1, 1), (2.76, 0.15, 0.4)),
        "wheel_tick": mix((0, struck(900, 0.06, (1, 1, 1), (2.4, 0.5, 0.5))), (0, 0.5 * tap(1000, 4000, 0.015))),
        "whoosh": swish(0.45, 300, 1500),
    }


def actions():
    return {
        "open": mix((0, 0.25 * swish(0.18, 500, 2200)), (0.03, run(marimba, "G4 D5", 0.07))),
        "close": mix((0, 0.25 * swish(0.18, 400, 1500)), (0.03, run(marimba, "D5 G4", 0.07))),
        "coin": coin(),
        "buy": mix((0, tap(500, 2500, 0.07)), (0.02, run(marimba, "C5 G5", 0.07)), (0.16, 0.6 * coin()), (0.26, glitter(4, 0.2))),
        "refuse": mix((0, glide(0.15, 330, 310)), (0.17, glide(0.26, 277, 240)), (0, 0.3 * run(marimba, "E4 C#4", 0.17))),
        "collect": mix((0, pop(520)), (0.04, 0.6 * run(chime, "G5 C6 E6", 0.055))),
        "food": mix(*scattered(42, 0.65, lambda chance: struck(chance.uniform(700, 2100), 0.05, (1, 1, 1), (2.3, 0.5, 0.5))), (0, 0.6 * swish(0.7, 900, 3500))),
        "water": mix(*bubbles(48, 0.95, 380, 1100), (0, 0.5 * swish(1.1, 600, 3000))),
        "splash": mix((0, 1.6 * tap(400, 3200, 0.5)), (0, pop(240, 0.14)), (0.08, 0.4 * mix(*bubbles(14, 0.45, 600, 1500)))),
        "brush": mix(*((i * 0.26, swish(0.24, 900 + i % 2 * 600, 3200 + i % 2 * 900, i)) for i in range(3))),
        "munch": mix(*((i * 0.21, crunch(i)) for i in range(4))),
        "drink": mix(*((i * 0.19, pop(330 + i % 2 * 70, 0.11)) for i in range(4))),
        "pet": mix((0, 0.3 * swish(0.4, 400, 1600)), (0.05, run(harp, "E5 G5 C6", 0.09))),
        "purr": faded(purr(), 0.15, 0.4),
        "foam": mix(*bubbles(22, 0.7, 700, 1900)),
        "powder": mix(*((i * 0.2, tap(600, 2600, 0.18, i)) for i in range(3))),
        "snip": mix(*((start + i * 0.045, tap(2000, 5500, 0.06, i) + 0.25 * i * struck(2700, 0.06, (1, 1, 1))) for start in (0, 0.22) for i in (0, 1))),
        "toy": glide(0.45, 260, 620, 380, 560, 440, 520) * decay(0.45, 0.3),
        "sparkle": glitter(9, 0.45),
        "happy": mix((0, run(marimba, "C5 E5 G5 C6", 0.075)), (0.22, 0.4 * chime(pitch("E6")))),
        "sad": run(flute, "A4 G4 E4", 0.2),
        "message": run(chime, "E5 A5", 0.1),
        "build": mix(*((i * 0.2, mix((0, struck(310 + i * 40, 0.14, (1, 1, 1), (2.6, 0.6, 0.5))), (0, tap(500, 2500)))) for i in range(3)), (0.6, 0.6 * run(chime, "C6 G6", 0.07))),
        "doorbell": run(music_box, "E5 C5", 0.42),
    }


def jingles():
    return {
        "step_done": run(chime, "G5 C6 G6", 0.1),
        "quest_done": fanfare("G4 C5 E5", 0.12, "G5 C6 E6"),
        "level_up": fanfare("C5 E5 G5 E5 G5 B5", 0.12, "E5 G5 C6 E6"),
        "unlock": mix((0, tap(800, 3000)), (0.09, tap(500, 2000)), (0.2, run(harp, "C4 E4 G4 A4 C5 E5 G5 A5", 0.05)), (0.6, 0.5 * run(music_box, "G5 C6 E6", 0.02)), (0.6, glitter(7, 0.6))),
        "prize": mix((0, fanfare("E5 G5 E5 G5 A5 B5", 0.085, "G5 C6 E6")), (0.6, glitter(14, 1.1))),
        "morning": mix((0, run(flute, "C5 E5 G5 A5 G5 C6", 0.2)), (0, 0.6 * run(harp, "C4 G4 C5 E5 G4 C5 E5", 0.2)), (1.3, 0.2 * birdsong(np.random.default_rng(2)))),
        "good_night": mix((0, run(music_box, "G5 E5 F5 D5 C5", 0.34)), (1.36, 0.5 * run(harp, "C3 G3 E4", 0.05))),
    }


def birdsong(chance):
    height, step = chance.uniform(2100, 3400), chance.uniform(0.09, 0.2)
    shape = ((1, 1.3), (1.3, 0.95), (1, 1.35, 1.05), (1.2, 1, 1.25))[chance.integers(4)]
    drift = chance.uniform(0.96, 1.03)
    return mix(*((i * step, glide(step * 0.65, *(height * each * drift ** i for each in shape))) for i in range(chance.integers(2, 7))))


def breeze(seconds):
    return noise(seconds, 150, 700) * (1 + 0.45 * wave(seconds, 2 / seconds))


def purr():
    rumble = noise(2, 70, 420) * (0.5 + 0.5 * wave(2, 25)) ** 3 + 0.08 * wave(2, 100) * (1 + wave(2, 25))
    return rumble * contour(2, 0.15, 1, 0.9, 0.2, 0.6, 0.5, 0.15)


def ambience():
    def cricket(frequency):
        return mix(*((i * 0.045, glide(0.032, frequency, frequency * 0.98)) for i in range(3)))

    crickets = [(i * 0.8, 0.2 * cricket(3700)) for i in range(20) if i % 7 < 5] + [(0.3 + i * 16 / 15, 0.1 * cricket(4200)) for i in range(15)]
    owl = mix((0, glide(0.3, 370, 400, 370)), (0.5, glide(0.6, 380, 395, 340)))
    return {
        "birds_loop": loop_in_room(looped(24, *scattered(17, 24, birdsong, seed=5)), 0.35) + 0.06 * breeze(24),
        "night_loop": loop_in_room(looped(16, *crickets, (2, 0.28 * owl), (10.5, 0.16 * owl)), 0.4) + 0.04 * breeze(16),
    }


def tool_loops():
    def strokes(low, high):
        return looped(2, *((i / 3, swish(0.4, low * (1 + i % 2 * 0.4), high, i)) for i in range(6)))

    return {
        "shower_loop": noise(3, 900, 4200) + 0.3 * looped(3, *bubbles(130, 3, 700, 2200)),
        "foam_loop": looped(3, *bubbles(60, 3, 500, 1700)) + 0.12 * noise(3, 2000, 5000),
        "dryer_loop": noise(2, 250, 1700) + 0.05 * wave(2, 220) + 0.025 * wave(2, 440),
        "towel_loop": strokes(300, 1500),
        "brush_loop": strokes(1000, 3600),
        "purr_loop": purr(),
    }
