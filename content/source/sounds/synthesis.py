"""Oscillators, filters, instruments and a room. A sound is a numpy array of samples."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "C4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def contour(seconds, *values):
    """Eases through evenly spaced values."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    eased = position - np.sin(2 * np.pi * position) / (2 * np.pi)
    return np.interp(eased, np.arange(len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def wave(seconds, frequency):
    return np.sin(2 * np.pi * frequency * times(seconds))


def decay(seconds, time_constant):
    return np.exp(-times(seconds) / time_constant)


def faded(sound, attack=0.003, release=0.02):
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)) ** 2


def rms(sound):
    return np.sqrt(np.mean(sound ** 2))


def filtered(sound, low, high):
    """A gentle band-pass. It works on the circle, so a loop stays seamless."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high, seed=0):
    band = filtered(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return 0.3 * band / rms(band)


def mix(*events):
    """Sums (start in seconds, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def looped(seconds, *events):
    """Like mix, but whatever rings past the end continues at the start."""
    total, length = mix(*events), samples(seconds)
    return np.pad(total, (0, -len(total) % length)).reshape(-1, length).sum(axis=0)


def scattered(count, seconds, make, seed=0):
    """Events at random times; make receives the random generator."""
    chance = np.random.default_rng(seed)
    return [(chance.uniform(0, seconds), make(chance) * chance.uniform(0.4, 1)) for _ in range(count)]


def loop_in_room(sound, wet, seconds=1.8, seed=1):
    response = faded(noise(seconds, 250, 3800, seed) * decay(seconds, seconds / 6), attack=0.02)
    response /= np.linalg.norm(response)
    return sound + wet * np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(response, len(sound)), len(sound))


def in_room(sound, wet=0.08, seconds=0.5):
    return faded(loop_in_room(np.pad(sound, (0, samples(seconds))), wet, seconds), attack=0.001)


# Instruments take a frequency and how long the note is held. Struck ones ring as long as they like.

def struck(frequency, ring, *partials):
    """Partials are (frequency ratio, level, share of the ringing time)."""
    tones = (level * wave(ring, frequency * ratio) * decay(ring, ring * share / 5)
             for ratio, level, share in partials if frequency * ratio < 11000)
    return faded(sum(tones), release=ring / 5)


def marimba(frequency, _held=0):
    return struck(frequency, 0.9, (1, 1, 1), (4, 0.22, 0.22), (9.2, 0.04, 0.08))


def music_box(frequency, _held=0):
    return struck(frequency, 2.2, (1, 1, 1), (2, 0.2, 0.5), (3, 0.06, 0.3), (5.4, 0.05, 0.08))


def chime(frequency, _held=0):
    return struck(frequency, 0.8, (1, 1, 1), (2, 0.25, 0.6), (2.76, 0.1, 0.3))


def harp(frequency, _held=0):
    return struck(frequency, 1.6, *((n, np.sin(n * 0.7) / n ** 1.5, n ** -0.7) for n in range(1, 9)))


def bass(frequency, _held=0):
    return struck(frequency, 1.5, (1, 1, 1), (2, 0.5, 0.7), (3, 0.18, 0.4), (4, 0.06, 0.3))


def flute(frequency, held):
    angle = phase(frequency * (1 + 0.005 * wave(held, 5) * np.minimum(times(held) * 2, 1)))
    tone = np.sin(angle) + 0.2 * np.sin(2 * angle) + 0.07 * np.sin(3 * angle) + 0.03 * noise(held, frequency, 3 * frequency)
    return 0.55 * faded(tone * decay(held, 2.5), 0.05, min(0.15, held / 2))


def pad(frequency, held):
    seconds = held + 0.6
    voices = (wave(seconds, frequency * n * detune) / n ** 2 for n in (1, 2, 3) for detune in (0.998, 1.002))
    return faded(sum(voices), 0.6, 0.8) / 2


def glide(seconds, *frequencies):
    return faded(np.sin(phase(contour(seconds, *frequencies))), seconds / 6, seconds / 2)


def pop(frequency, seconds=0.09):
    rising = np.linspace(frequency, frequency * 2, samples(seconds))
    return faded(np.sin(phase(rising)) * decay(seconds, seconds / 3.5), 0.002, seconds / 4)


def tap(low, high, seconds=0.05, seed=0):
    return faded(noise(seconds, low, high, seed) * decay(seconds, seconds / 4), 0.001, seconds / 4)


def swish(seconds, low, high, seed=0):
    return noise(seconds, low, high, seed) * contour(seconds, 0, 1, 0.4, 0)


def run(instrument, notes, step):
    return mix(*((i * step, instrument(pitch(note), step * 1.5)) for i, note in enumerate(notes.split())))
