"""The three tunes. Bars are split by "|" and written in quavers: "-" holds a note and "." rests."""

import numpy as np

from synthesis import *

CHORDS = {
    "C": "C3 G3 C4 E4 G4", "Dm": "D3 A3 D4 F4 A4", "Em": "E2 G3 B3 E4 G4", "F": "F2 A3 C4 F4 A4", "G": "G2 G3 B3 D4 G4",
    "Am": "A2 A3 C4 E4 A4", "Bb": "Bb2 F3 Bb3 D4 F4", "Gm": "G2 G3 Bb3 D4 G4", "D": "D3 A3 D4 F#4 A4", "Bm": "B2 F#3 B3 D4 F#4",
}


class Tune:
    def __init__(self, tempo, quavers_per_bar, chords):
        self.quaver = 30 / tempo
        self.bar = self.quaver * quavers_per_bar
        self.quavers_per_bar = quavers_per_bar
        self.chords = [[pitch(note) for note in CHORDS[name].split()] for name in chords.split()]
        self.tracks = []
        self.chance = np.random.default_rng(3)

    def _played(self, start, sound):
        """No player is perfectly even."""
        return start + self.chance.uniform(0, 0.01), sound * self.chance.uniform(0.82, 1)

    def melody(self, instrument, level, pan, first_bar, score):
        bars = [bar.split() for bar in score.split("|")]
        assert all(len(bar) == self.quavers_per_bar for bar in bars), score
        steps = [step for bar in bars for step in bar]
        onsets = [i for i, step in enumerate(steps) if step != "-"] + [len(steps)]
        self.tracks.append((level, pan, [
            self._played(first_bar * self.bar + i * self.quaver, instrument(pitch(steps[i]), (end - i) * self.quaver))
            for i, end in zip(onsets, onsets[1:]) if steps[i] != "."]))

    def accompany(self, instrument, level, pan, pattern):
        """Each step of the pattern lists the chord's notes to play; 0 is the bass."""
        self.tracks.append((level, pan, [
            self._played(bar * self.bar + i * self.quaver, instrument(chord[int(degree)], self.bar))
            for bar, chord in enumerate(self.chords) for i, step in enumerate(pattern.split()) for degree in step.strip(".")]))

    def stereo(self, wet):
        tracks = [(level * looped(len(self.chords) * self.bar, *events), pan) for level, pan, events in self.tracks]
        sides = [sum(track * np.sqrt((1 + side * pan) / 2) for track, pan in tracks) for side in (-1, 1)]
        return np.stack([loop_in_room(side, wet, seed=seed) for seed, side in enumerate(sides)], axis=1)


def shaker(_frequency, _held):
    return swish(0.09, 3500, 7000)


def title():
    tune = Tune(100, 8, "C G Am Em F C Dm G  C G Am Em F G C C")
    opening = "E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - - . | C5 - E5 - A5 - G5 E5 | G5 - - - E5 - - . |"
    tune.melody(flute, 0.75, 0.1, 0, opening + "F5 - A5 - C6 - A5 F5 | E5 - G5 - E5 D5 C5 - | D5 - F5 - A5 - F5 E5 | D5 - - - - - . .")
    answer = opening + "A5 - C6 - A5 G5 F5 - | G5 - B5 - D6 - B5 - | C6 - - - G5 - E5 - | C5 - - - . . . ."
    tune.melody(music_box, 0.5, -0.2, 8, answer)
    tune.melody(flute, 0.4, 0.3, 8, "G4 - - - E4 - G4 - | B4 - - - D5 - - - | C5 - - - A4 - C5 - | B4 - - - G4 - - - |"
                                   "C5 - - - A4 - C5 - | D5 - - - B4 - D5 - | E5 - - - - - C5 - | G4 - - - - - . .")
    tune.accompany(harp, 0.42, -0.45, "1 2 3 4 3 2 3 2")
    tune.accompany(bass, 0.42, 0, "0 . . . 0 . . .")
    tune.accompany(pad, 0.07, 0.4, "123 . . . . . . .")
    tune.accompany(shaker, 0.07, 0.5, ". . 0 . . . 0 0")
    return tune.stereo(0.3)


def day():
    verse, bridge = "F Dm Bb C F Am Bb C ", "Bb C Am Dm Gm C F F "
    tune = Tune(92, 8, verse + bridge + verse + bridge)
    first = ("A4 . C5 . F5 . E5 F5 | D5 . . A4 D5 . F5 . | F5 . D5 . Bb4 . C5 D5 | C5 - - - . . G4 . |"
             "A4 . C5 . F5 . G5 A5 | E5 . . C5 E5 . A5 . | G5 F5 D5 . F5 . D5 . | E5 - - - C5 - . .")
    second = ("D5 - - F5 Bb5 - A5 - | G5 - - - E5 - C5 - | E5 - - G5 A5 - E5 - | F5 - - - D5 - - . |"
              "D5 - G5 - Bb5 - G5 - | G5 - E5 - C5 - E5 - | F5 - - - - - - - | . . . . . . . .")
    tune.melody(marimba, 0.7, 0.15, 0, first)
    tune.melody(flute, 0.6, 0.1, 8, second)
    tune.melody(music_box, 0.45, -0.15, 16, first)
    tune.melody(harp, 0.85, 0.2, 24, second)
    tune.accompany(harp, 0.24, -0.45, ". . 234 . . 3 234 .")
    tune.accompany(bass, 0.42, 0, "0 . . . 0 . . .")
    tune.accompany(pad, 0.055, 0.4, "123 . . . . . . .")
    tune.accompany(shaker, 0.05, 0.5, ". 0 . 0 . 0 . 0")
    return tune.stereo(0.26)


def care():
    tune = Tune(88, 6, "G Em C D G Bm C D  C D Bm Em Am D G G  Em C G D Em C Am D")
    tune.melody(music_box, 0.55, 0.15, 0,
                "B4 - D5 - G5 - | G5 - - F#5 E5 - | E5 - G5 - E5 - | D5 - - - - - | B4 - D5 - G5 - | B5 - - A5 F#5 - | G5 - E5 - C5 - | A5 - - - - - |"
                "G5 - - E5 G5 - | A5 - - F#5 D5 - | F#5 - D5 - B4 - | E5 - - - G5 - | E5 - C5 - A4 - | D5 - F#5 - A5 - | G5 - - - - - | . . . . . .")
    tune.melody(flute, 0.5, 0.1, 16, "B4 - - - E5 - | E5 - - - C5 - | D5 - - - B4 - | A4 - - - - . | G4 - B4 - E5 - | G5 - - - E5 - | C5 - - - E5 - | D5 - - - - .")
    tune.accompany(harp, 0.32, -0.4, ". 1 2 3 4 3")
    tune.accompany(bass, 0.32, 0, "0 . . . . .")
    tune.accompany(pad, 0.08, 0.4, "123 . . . . .")
    return tune.stereo(0.4)


TUNES = {"music_title": title, "music_day": day, "music_care": care}
