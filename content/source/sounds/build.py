"""Synthesizes every sound into content/sounds."""

import subprocess
from pathlib import Path

import numpy as np

import effects
import music
import voices
from synthesis import RATE, faded, in_room, samples

OUTPUT = Path(__file__).resolve().parents[2] / "sounds"
PEAK_LIMIT = 0.7


def as_heard(sound):
    """Weighs the spectrum as loudness meters do: the treble counts 4 dB more, and the deep bass hardly at all."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    treble = (frequencies / 1700) ** 4
    gain = np.sqrt((1 + 2.5 * treble) / (1 + treble) / (1 + (40 / frequencies) ** 4))
    return np.fft.irfft(np.fft.rfft(sound, axis=0) * gain.reshape(-1, *[1] * (sound.ndim - 1)), len(sound), axis=0)


def levelled(sound, decibels):
    """Brings the loudest fifth of a second, as heard, to the level, unless the peaks would pass the limit."""
    window = samples(0.2)
    power = (as_heard(sound) ** 2).reshape(len(sound), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, window))
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return sound * min(10 ** (decibels / 20) / loudest, PEAK_LIMIT / np.abs(sound).max())


def trimmed(sound, floor=-50):
    """Ends a sound where its ringing has died away this far below its peak, so that it holds no place after that."""
    heard = np.nonzero(np.abs(sound) > np.abs(sound).max() * 10 ** (floor / 20))[0]
    return faded(sound[:heard[-1] + 1], attack=1 / RATE, release=0.01)


def write(name, sound, decibels):
    pcm = np.round(levelled(sound, decibels) * 32767).astype("<i2")
    # A fixed stream serial keeps a rebuilt file identical.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={sound.ndim}", "--quality=1", "--serial=1",
                    f"--output={OUTPUT / name}.ogg", "-"], input=pcm.tobytes(), check=True)


def main():
    OUTPUT.mkdir(exist_ok=True)
    for name, compose in music.TUNES.items():
        write(name, compose(), -19)
    for name, sound in voices.sounds():
        write(name, trimmed(sound), -18)
    for name, sound in effects.ticks().items():
        write(name, trimmed(sound), -25)
    for name, sound in effects.actions().items():
        write(name, trimmed(in_room(sound, seconds=0.25)), -20)
    for name, sound in effects.jingles().items():
        write(name, trimmed(in_room(sound, 0.2, 0.8)), -16)
    for name, sound in effects.ambience().items():
        write(name, sound, -26)
    for name, sound in effects.tool_loops().items():
        write(name, sound, -25)


if __name__ == "__main__":
    main()
