"""The three music loops. A tune is bars of eight eighths: a note, "-" to hold it or "." to rest."""
from synth import *

CHORDS = {"C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E3 G3 B3 E4", "F": "F3 A3 C4 F4", "G": "G2 G3 B3 D4",
          "Am": "A2 A3 C4 E4", "Bb": "Bb2 F3 Bb3 D4", "Gm": "G2 G3 Bb3 D4", "A": "A2 A3 C#4 E4", "D": "D3 A3 D4 F#4"}


def melody(instrument, tune, eighth):
    steps = tune.replace("|", " ").split()
    for start, step in enumerate(steps):
        if step not in "-.":
            length = 1 + next((i for i, later in enumerate(steps[start + 1 :] + ["."]) if later != "-"))
            yield start * eighth, instrument(pitch(step), length * eighth + 0.05)


def drum(kind):
    if kind == "B":
        return 0.9 * thump(130, 48, 0.22)
    if kind == "S":
        return 0.55 * mix(decay(noise(0.16, 900, 6000), 0.045), 0.4 * thump(230, 160, 0.1))
    return 0.2 * decay(noise(0.06, 5000, 11000), 0.015)


def song(beats_a_minute, chords, tune, lead, picking, bass_line, drums):
    """`picking`, `bass_line` and `drums` are one bar each; a digit is a note of the bar's chord."""
    eighth = 30 / beats_a_minute
    parts = [(start, 0.42 * sound) for start, sound in melody(lead, tune, eighth)]
    for bar, chord in enumerate(chords.split()):
        notes = [pitch(note) for note in CHORDS[chord].split()]
        parts += [(bar * 8 * eighth, 0.07 * strings(note, 8 * eighth + 0.1)) for note in notes[1:]]
        for step in range(8):
            start = (bar * 8 + step) * eighth
            if picking[step] != ".":
                parts.append((start, 0.2 * pluck(2 * notes[int(picking[step])])))
            if bass_line[step] != ".":
                parts.append((start, 0.4 * bass(notes[int(bass_line[step])] / 2, eighth * 1.9)))
            if drums[step] != ".":
                parts.append((start, 0.6 * drum(drums[step])))
    sound = room(mix(*parts), 0.3, 1.2)
    # What rings on past the last bar is laid over the first, so that the loop has no seam.
    length = round(len(chords.split()) * 8 * eighth * RATE)
    return mix(sound[:length], sound[length:])


def music():
    return {
        "music/meta": song(
            88, "C Am F G C Em F G Am Em F C Dm G C C",
            """E5 - - G5 E5 - D5 C5 | E5 - - - . . A4 C5 | F5 - - A5 G5 - F5 E5 | D5 - - - . . . . |
               E5 - - G5 C6 - B5 A5 | G5 - - - E5 - . E5 | F5 - A5 - G5 F5 E5 F5 | G5 - - - - - . . |
               A5 - - B5 C6 - A5 - | G5 - - - E5 - . . | F5 - - G5 A5 - F5 - | E5 - - - C5 - . . |
               D5 - F5 - A5 - G5 F5 | G5 - - - D5 - E5 D5 | C5 - - - - - . . | . . . . . . C5 D5""",
            flute, "01232121", "0...1...", "........"),
        "music/tutorial": song(
            108, "G C G D G C D G Em C G D Em C D G",
            """G5 . B5 . D6 - B5 . | C6 . E6 . C6 - G5 . | B5 . G5 . D5 . G5 B5 | A5 - - - . . D5 . |
               G5 . B5 . D6 - B5 . | E6 . D6 C6 G5 - . . | A5 . F#5 . D5 . F#5 A5 | G5 - - - . . . . |
               E5 . G5 . B5 - G5 . | E5 . G5 . C6 - B5 A5 | B5 - G5 . D5 - G5 . | F#5 - A5 - . . . . |
               E5 . G5 . B5 - E6 . | E6 - C6 . G5 - E5 . | D5 . F#5 . A5 . C6 . | B5 - G5 - . . D5 .""",
            lambda frequency, length: 1.5 * bell(frequency, length + 0.5), ".2.3.2.3", "0...1...", "B.h.S.hh"),
        "music/battle": song(
            132, "Dm Dm Bb C Dm Dm Gm A Bb F C Dm Bb F Gm A Dm Bb F C Dm Bb Gm A",
            """D4 - - A4 A4 - G4 F4 | A4 - - - D4 - F4 G4 | F4 - - D4 F4 - Bb4 A4 | G4 - - - E4 - C4 - |
               D4 - - A4 A4 - C5 A4 | D5 - - - A4 - F4 A4 | Bb4 - A4 G4 D4 - G4 Bb4 | A4 - - - - - . . |
               D5 - - - F5 - D5 - | C5 - - - A4 - F4 A4 | G4 - C5 - E5 - D5 C5 | D5 - - - A4 - . . |
               Bb4 - D5 - F5 - E5 D5 | C5 - F5 - A4 - C5 - | D5 - Bb4 - G4 - Bb4 D5 | C#5 - - - E5 - - - |
               D5 - - - - - . . | . . . . . . . . | . . A4 C5 A4 - F4 - | G4 - - - . . . . |
               . . . . . . . . | . . D4 F4 Bb4 - A4 - | G4 - - - Bb4 - G4 - | E4 - - - C#4 - E4 -""",
            horn, "12313213", "0.00.010", "BhShBBSh"),
    }
