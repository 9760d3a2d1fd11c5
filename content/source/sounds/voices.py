"""A greeting and a happy call for each species."""

import numpy as np

from synthesis import *


def call(seconds, pitches, formants, loudness, tremble=(6, 0.01), flutter=0.0, tilt=1.0, breath=0.03):
    """A buzzing throat shaped by a moving mouth. Pitches, loudness and each formant are contours."""
    rate, depth = tremble
    wobble = wave(seconds, rate)
    frequency = contour(seconds, *pitches) * (1 + depth * wobble + 0.02 * noise(seconds, 10, 70))
    centres = [contour(seconds, *formant) for formant in formants]
    angle = phase(frequency)
    tone = 0
    for n in range(1, int(6500 / max(pitches))):
        resonance = 0.05 + sum(1 / (1 + ((n * frequency - centre) / (90 + centre * 0.1)) ** 2) for centre in centres)
        tone = tone + resonance * np.sin(n * angle) / n ** tilt
    tone = 0.3 * tone / rms(tone) + breath * noise(seconds, 700, 3500)
    return faded(tone * contour(seconds, *loudness) * (1 + flutter * wobble), 0.012, 0.04)


def squeak(seconds, *pitches):
    angle = phase(contour(seconds, *pitches) * (1 + 0.015 * wave(seconds, 38)))
    return faded(np.sin(angle) + 0.18 * np.sin(2 * angle), 0.015, seconds / 2)


def hamster(key):
    return mix(*((i * 0.13, key * squeak(0.09, 1500 * key + i * 120, 2200 * key + i * 120, 1900 * key)) for i in range(3)))


def rat(key):
    return mix((0, squeak(0.08, 2300 * key, 1800 * key)), (0.14, squeak(0.22, 1700 * key, 2500 * key, 2300 * key, 2600 * key)))


def chinchilla(key):
    return mix(*((i * 0.16, call(0.12, (760 * key, (980 + i * 50) * key, 850 * key), ((900, 1100), (2000, 2300)), (0.6, 1, 0.3), tilt=1.5)) for i in range(3)))


def cat(key):
    return call(0.72 / key, [each * key for each in (540, 760, 790, 700, 520)], ((450, 800, 1250, 1050, 600), (2600, 2500, 1900, 1400, 1000)), (0.25, 0.8, 1, 0.8, 0.1), tilt=0.8)


def dog(key):
    def bark(height):
        return call(0.17, (300 * height, 520 * height, 430 * height, 270 * height), ((450, 900, 750, 420), (1000, 1650, 1400, 900)), (0.5, 1, 0.6, 0.1), (65, 0.03), 0.25, 0.6, 0.2)

    return mix((0, bark(key)), (0.27, bark(key * 1.1)))


def pony(key):
    whinny = call(1.0, [each * key for each in (620, 1050, 940, 760, 580, 430, 340)], ((700, 950, 700), (2300, 1900, 1400)), (0.4, 1, 0.9, 0.75, 0.5, 0.15), (11, 0.08), 0.55, 0.9, 0.1)
    return mix((0, whinny), (1.05, 0.3 * swish(0.3, 200, 1100) * (1 + 0.8 * wave(0.3, 30))))


def duck(key):
    def quack(height):
        return call(0.19, (250 * height, 290 * height, 220 * height), ((650, 1150, 1050, 900), (1300, 1900, 1800), (2700, 2800)), (0.6, 1, 0.9, 0.3), (80, 0.02), 0.2, 0.15, 0.06)

    return mix((0, quack(key * 1.06)), (0.27, quack(key)))


def alpaca(key):
    return call(0.8, [each * key for each in (330, 350, 335, 370, 470)], ((330, 420, 380), (1000, 1250, 1100)), (0.3, 1, 0.8, 1, 0.3), (8, 0.015), 0.12, 1.2, 0.01)


def sounds():
    for species in (hamster, rat, chinchilla, cat, dog, pony, duck, alpaca):
        yield f"voice_{species.__name__}", in_room(species(1), 0.05, 0.2)
        yield f"voice_{species.__name__}_happy", in_room(species(1.18), 0.05, 0.2)
