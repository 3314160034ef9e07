"""The spoken lines of voice.tsv. Festival works out the phones, the HTS engine speaks them, Praat adds cheer.

The engine is run apart because Festival's built-in copy cannot change the pitch or draw out a single vowel.
"""

import re
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import audiofile
import dsp
from recipe import RECIPES, VOICE, Recipe

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
MODEL_RATE = 32000

PACE = 0.88
SEMITONES_UP = 3
LIVELINESS = 1.7  # how much wider the pitch moves than the model has it
CRISPNESS = 0.15

# Words that the dictionary lacks or says otherwise. The model's bare "uw" comes out as "eww", so "ooh" is a long "oh".
LEXICON = """
(lex.add.entry '("wobbly" nil (((w aa) 1) ((b l iy) 0))))
(lex.add.entry '("ooh" nil (((ow) 1))))
(lex.add.entry '("yay" nil (((y ey) 1))))
"""

# The model learnt from read prose and would clip these to a grunt: the vowel, and how long it is held.
EXCLAMATIONS = {"ooh": ("ow", 0.42), "oh": ("ow", 0.28), "ah": ("aa", 0.32), "wow": ("aw", 0.42), "yay": ("ey", 0.34)}
LABEL_TICKS = 10_000_000  # per second


def _analyse(words, folder):
    script, labels = folder / "line.scm", folder / "line.lab"
    phrases = re.sub(r"[!.] ", ", ", words)  # within one utterance only a comma gives a pause
    utterance = f'(utt.synth (Utterance Text "{phrases}"))'
    script.write_text(f'(voice_cmu_us_slt_arctic_hts) {LEXICON} (hts_dump_feats {utterance} hts_feats_list "{labels}")')
    audiofile.run("festival", "--batch", script)
    return labels


def _hold_exclamation(words, timed):
    """Lengthens the first vowel of a line that opens with an exclamation, and returns when it starts and ends."""
    vowel, seconds = EXCLAMATIONS.get(re.match(r"\w+", words)[0].lower(), (None, 0))
    lines, now, held = [], 0, (0, 0)
    for start, end, label in map(str.split, timed.read_text().splitlines()):
        length = int(end) - int(start)
        if vowel and f"-{vowel}+" in label:
            length, vowel = max(length, round(seconds * LABEL_TICKS)), None
            held = (now / LABEL_TICKS, (now + length) / LABEL_TICKS)
        lines.append(f"{now} {now + length} {label}\n")
        now += length
    timed.write_text("".join(lines))
    return held


def _even_out(speech):
    """Turns the loudest syllables down towards the rest, so that none barks."""
    level = np.sqrt(ndimage.gaussian_filter1d(speech**2, dsp.samples(0.02)))
    return speech / np.maximum(level, np.percentile(level, 65)) ** 0.75


def speak(words):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        timed, wave = folder / "timed.lab", folder / "line.wav"
        audiofile.run("hts_engine", "-m", MODEL, "-r", PACE, "-od", timed, _analyse(words, folder))
        held = _hold_exclamation(words, timed)
        manner = ("-fm", SEMITONES_UP, "-b", CRISPNESS, "-g", -6)
        audiofile.run("hts_engine", "-m", MODEL, "-vp", *manner, "-ow", wave, timed)
        audiofile.run("praat", "--run", Path(__file__).with_name("enliven.praat").resolve(), wave, LIVELINESS, *held)
        speech = signal.resample_poly(audiofile.read(wave), dsp.RATE, MODEL_RATE)
    # A lift where the consonants are carries the words through a tablet's small speaker.
    return dsp.trim(_even_out(dsp.band(speech, 110, 11000) + 0.7 * dsp.band(speech, 2000, 6000)), floor=-40)


for row in Path(__file__).with_name("voice.tsv").read_text().splitlines()[1:]:
    file, line = row.split("\t")
    RECIPES.append(Recipe(file, VOICE, partial(speak, line), words=line))
