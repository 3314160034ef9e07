"""Notes written as text, played on General MIDI instruments by FluidSynth.

A line is a row of equal steps: "C5" starts a note, "C5+E5" a chord, "-" holds, "." rests, and "|" is only for the eye.
"""

import re
import struct
import tempfile
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

import numpy as np

import audiofile
import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 2.5
DRUM_CHANNEL = 9
DRUMS = {"kick": 36, "stick": 37, "tambourine": 54, "tick": 76, "tock": 77, "shaker": 82}


class Instrument(IntEnum):
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    CLARINET = 71
    FLUTE = 73
    KALIMBA = 108
    DRUM_KIT = 128


@dataclass(frozen=True)
class Part:
    instrument: Instrument
    line: str
    velocity: int = 90
    pan: int = 64
    transpose: int = 0


def key(name):
    if name in DRUMS:
        return DRUMS[name]
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def steps(line):
    return line.replace("|", " ").split()


def _notes(line):
    """Yields (first step, step after the last, key)."""
    row = steps(line) + ["."]
    for start, step in enumerate(row):
        if step not in ("-", "."):
            end = next(later for later in range(start + 1, len(row)) if row[later] != "-")
            yield from ((start, end, key(name)) for name in step.split("+"))


def _events(part, channel, time_of):
    yield 0, bytes([0xC0 | channel, part.instrument % 128])
    yield 0, bytes([0xB0 | channel, 10, part.pan])
    yield 0, bytes([0xB0 | channel, 91, 45])  # reverb
    for start, end, note in _notes(part.line):
        # Leaning on the beat, and never twice alike, keeps it from sounding like a machine.
        velocity = part.velocity - 7 * (start % 2) + dsp.random.randint(-4, 5)
        yield time_of(start), bytes([0x90 | channel, note + part.transpose, velocity])
        yield time_of(end) - 0.02, bytes([0x80 | channel, note + part.transpose, 0])


def _variable_length(number):
    leading = [0x80 | (number >> shift) & 0x7F for shift in (21, 14, 7) if number >> shift]
    return bytes([*leading, number & 0x7F])


def _midi_file(events):
    """One track at 1000 ticks a second (500 to the beat at MIDI's default tempo)."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - now
        now += wait
        track += _variable_length(wait) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(parts, step, swing=0.0):
    """The parts in stereo, with their ring-out. Swing delays every second step by that share of a step."""

    def time_of(index):
        return (index + swing * (index % 2)) * step

    end = max(len(steps(part.line)) for part in parts) * step + RING_OUT
    events = [(end, b"\xff\x2f\x00")]
    for channel, part in enumerate(parts):
        events += _events(part, DRUM_CHANNEL if part.instrument is Instrument.DRUM_KIT else channel, time_of)
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi_file(events))
        options = (
            "-ni",
            "--chorus=0",
            "-o",
            "synth.dynamic-sample-loading=1",
            "-r",
            dsp.RATE,
            "-T",
            "raw",
            "-O",
            "float",
        )
        audiofile.run("fluidsynth", *options, "-F", take, SOUND_FONT, score)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def jingle(instrument, line, step, seconds):
    """A few notes in mono, faded to be over after so many seconds."""
    sound = dsp.trim(perform([Part(instrument, line)], step).mean(axis=1))
    fade = dsp.curve(seconds, 1, 1, 0.7, 0.25, 0)
    return dsp.unit(sound[: len(fade)] * fade[: len(sound)])
