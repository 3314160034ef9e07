"""The two tunes. Each is four sections of eight bars (A, A', B, A'), written in quavers; see notation.py."""

import dsp
from notation import Instrument, Part, perform, steps
from recipe import MUSIC, sound

# Root and fifth for the bass, then the chord as it is strummed.
CHORDS = {
    "C": ("C3", "G2", "G3+C4+E4"),
    "C7": ("C3", "G2", "Bb3+C4+E4"),
    "Dm": ("D3", "A2", "A3+D4+F4"),
    "D7": ("D3", "A2", "A3+C4+F#4"),
    "F": ("F2", "C3", "A3+C4+F4"),
    "Gm": ("G2", "D3", "Bb3+D4+G4"),
    "G7": ("G2", "D3", "B3+D4+F4"),
    "Am": ("A2", "E3", "A3+C4+E4"),
    "Bb": ("Bb2", "F2", "Bb3+D4+F4"),
}
TACET = ". " * 64


def accompany(harmony, figure):
    """Plays a half-bar figure on each chord. A bar with one chord has the fifth in the bass of its second half."""
    line = []
    for bar in harmony.split("|"):
        names = bar.split()
        for half, name in enumerate((names[0], names[-1])):
            root, fifth, chord = CHORDS[name]
            line.append(figure.format(bass=fifth if half and len(names) == 1 else root, chord=chord))
    return " ".join(line)


def tune(parts, beats_a_minute, swing):
    (length,) = {len(steps(part.line)) for part in parts}  # a miscounted bar stops here
    quaver = 30 / beats_a_minute
    return dsp.wrap(length * quaver, perform(parts, quaver, swing))


@sound("frame", "MAIN SCREEN.mp3", MUSIC)
def title_march():
    opening = """
        E5 G5 G5 .  E5 G5 C6 -  | A5 -  F5 A5 G5 -  .  .  | F5 A5 F5 D5 B4 D5 G5 -  | E5 -  D5 E5 C5 -  .  G4 |
        E5 G5 G5 .  E5 G5 C6 -  | D6 C6 A5 F5 A5 -  .  .  | """
    question = opening + "F#5 A5 F#5 D5 E5 - F#5 - | G5 . F5 . D5 . B4 . | "
    answer = opening + "G5 E5 C5 E5 D5 - B4 D5 | C5 - G5 . C5 - . . | "
    middle = """
        A5 -  -  G5 F5 -  A5 -  | G5 -  -  F5 E5 -  G5 -  | F5 -  D5 -  B4 C5 D5 F5 | E5 -  G5 -  Bb5 - -  .  |
        A5 -  -  G5 F5 -  C6 -  | G5 -  E5 -  A5 -  E5 -  | F#5 - A5 -  C6 -  A5 -  | B5 -  G5 .  F5 .  D5 .  | """
    below = """
        C4 -  -  -  E4 -  G4 -  | F4 -  A4 -  E4 -  -  .  | D4 -  F4 -  G4 -  F4 -  | E4 -  G4 -  E4 -  .  .  |
        C4 -  -  -  E4 -  G4 -  | A4 -  -  -  F4 -  -  .  | E4 -  G4 -  F4 -  D4 -  | E4 -  -  -  .  .  .  .  | """
    harmony = """
        C | F C | Dm G7 | C    | C | F    | D7   | G7 |
        C | F C | Dm G7 | C    | C | F    | C G7 | C  |
        F | C   | G7    | C C7 | F | C Am | D7   | G7 |
        C | F C | Dm G7 | C    | C | F    | C G7 | C"""
    beat = "kick shaker tambourine shaker " * 15 + "kick tick tock tock "
    parts = [
        Part(Instrument.MARIMBA, question + answer + TACET + answer, velocity=108, pan=56),
        Part(Instrument.GLOCKENSPIEL, TACET + answer + TACET + answer, velocity=72, pan=84),
        Part(Instrument.FLUTE, TACET * 2 + middle + TACET, velocity=84, pan=60),
        Part(Instrument.CLARINET, TACET * 3 + below, velocity=60, pan=40),
        Part(Instrument.GUITAR, accompany(harmony, ". . {chord} ."), velocity=66, pan=88),
        Part(Instrument.BASS, accompany(harmony, "{bass} - . ."), velocity=88),
        Part(Instrument.DRUM_KIT, beat * 4, velocity=62),
    ]
    return tune(parts, beats_a_minute=126, swing=0.08)


# It plays on through every task, under the voice, so it is the calmer of the two.
@sound("screens", "LEVEL SCREEN .mp3", MUSIC, softer=1)
def house_stroll():
    opening = """
        A4 C5 F5 -  .  C5 A4 C5 | D5 -  F5 -  A5 -  .  .  | G5 F5 D5 -  Bb4 - D5 F5 | E5 -  G5 -  C5 -  .  .  |
        A4 C5 F5 -  .  C5 F5 G5 | A5 G5 F5 -  D5 -  .  .  | """
    question = opening + "Bb4 D5 G5 - F5 - D5 - | E5 - - - . . . . | "
    answer = opening + "D5 F5 G5 - E5 C5 D5 E5 | F5 - - - . . . . | "
    middle = """
        D5 -  -  F5 Bb5 - A5 G5 | A5 -  F5 -  C5 -  -  .  | Bb4 - D5 -  E5 -  G5 -  | F5 G5 A5 -  -  -  .  .  |
        D5 -  -  F5 Bb5 - A5 G5 | A5 -  E5 -  F5 -  D5 -  | B4 D5 F5 -  A5 -  G5 -  | G5 -  E5 -  C5 -  .  .  | """
    echoes = """
        .  .  .  .  .  .  .  .  | .  .  .  .  .  F6 D6 A5 | .  .  .  .  .  .  .  .  | .  .  .  .  .  E6 C6 G5 |
        .  .  .  .  .  .  .  .  | .  .  .  .  .  F6 D6 Bb5| .  .  .  .  .  .  .  .  | .  .  A5 C6 F6 -  .  .  | """
    harmony = """
        F  | Dm | Gm    | C7 | F  | Bb    | Gm    | C7 |
        F  | Dm | Gm    | C7 | F  | Bb    | Gm C7 | F  |
        Bb | F  | Gm C7 | F  | Bb | Am Dm | G7    | C7 |
        F  | Dm | Gm    | C7 | F  | Bb    | Gm C7 | F"""
    parts = [
        Part(Instrument.VIBRAPHONE, question + answer + TACET * 2, velocity=120, pan=56),
        Part(Instrument.CLARINET, TACET * 2 + middle + TACET, velocity=66, pan=60, transpose=-12),
        Part(Instrument.MARIMBA, TACET * 3 + answer, velocity=90, pan=56),
        Part(Instrument.CELESTA, (TACET + echoes) * 2, velocity=64, pan=88),
        Part(Instrument.PIZZICATO, accompany(harmony, ". . {chord} ."), velocity=48, pan=42),
        Part(Instrument.BASS, accompany(harmony, "{bass} - - ."), velocity=80),
        Part(Instrument.DRUM_KIT, "shaker . shaker shaker " * 64, velocity=56),
    ]
    return tune(parts, beats_a_minute=105, swing=0.28)
