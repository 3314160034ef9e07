"""Checks the finished files as they decode: levels, headroom, loop seams, and whether the lines can be understood."""

import difflib
import re
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

import audiofile
import dsp
from recipe import EFFECT, LOOP, MUSIC, VOICE

RECOGNISER_MODELS = Path("/usr/share/pocketsphinx/model/en-us")
RECOGNISER_RATE = 16000

QUIETEST = -36  # dB
VOICE_TOLERANCE = 1
VOICE_LEAD = 5  # dB over anything else
SHORTEST_TUNE = 40
LEAST_UNDERSTOOD = 0.75
MOST_BYTES = 8_000_000


def _seam_clicks(sound):
    """Whether the waveform bends more sharply across the join than it does all round it."""
    reach, join = dsp.samples(0.05), 4
    bends = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    across = np.arange(reach - join, reach + join)
    return bends[across].max() > 1.5 * np.delete(bends, across, axis=0).max()


def _seam_has_gap(sound):
    """An encoder's padding shows as silence at the join."""
    reach = dsp.samples(0.005)
    return min(dsp.peak(sound[:reach]), dsp.peak(sound[-reach:])) < dsp.peak(sound) * dsp.gain(-60)


def _file_faults(recipe, sound):
    kind, loudness = recipe.kind, dsp.loudness(sound)
    if not loudness > QUIETEST:
        yield f"too quiet at {loudness:.1f} dB"
    if kind is VOICE and abs(loudness - VOICE.loudness) > VOICE_TOLERANCE:
        yield f"not as loud as the other lines at {loudness:.1f} dB"
    if kind is not VOICE and loudness + 20 * np.log10(kind.volume) > VOICE.loudness - VOICE_LEAD:
        yield f"competes with the voice at {loudness:.1f} dB"
    if kind is MUSIC and len(sound) < dsp.samples(SHORTEST_TUNE):
        yield "too short"
    if kind.loops and _seam_clicks(sound):
        yield "clicks at the seam"
    if kind.loops and _seam_has_gap(sound):
        yield "has a gap at the seam"


def _headroom_faults(sounds):
    peaks = {}
    for kind in (VOICE, EFFECT, LOOP, MUSIC):
        played = [sound * kind.volume for recipe, sound in sounds.items() if recipe.kind is kind]
        levels = [dsp.loudness(sound) for sound in played]
        peaks[kind] = max(map(dsp.peak, played))
        print(f"{kind.name}: {min(levels):.1f} to {max(levels):.1f} dB as played, peak {peaks[kind]:.2f}")
    together = peaks[VOICE] + max(peaks[EFFECT], peaks[LOOP]) + peaks[MUSIC]
    if together >= 1:
        yield f"a line, an effect and the music can clip together: {together:.2f}"


def recognise(speeches):
    """What PocketSphinx hears in each, knowing only general English."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for index, speech in enumerate(speeches):
            padded = np.pad(signal.resample_poly(speech, RECOGNISER_RATE, dsp.RATE), RECOGNISER_RATE // 4)
            # The recogniser expects a microphone's hiss, not digital silence.
            hiss = np.random.RandomState(0).normal(0, 2e-4, len(padded))
            audiofile.write(folder / f"{index}.wav", padded + hiss, RECOGNISER_RATE)
        (folder / "list").write_text("".join(f"{index}\n" for index in range(len(speeches))))
        models = ("-hmm", RECOGNISER_MODELS / "en-us", "-lm", RECOGNISER_MODELS / "en-us.lm.bin")
        models += ("-dict", RECOGNISER_MODELS / "cmudict-en-us.dict")
        files = ("-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav", "-ctl", folder / "list")
        audiofile.run("pocketsphinx_batch", *models, *files, "-hyp", folder / "heard")
        return [row.rpartition("(")[0].strip() for row in (folder / "heard").read_text().splitlines()]


def _speech_faults(lines):
    understood = spoken = 0
    for recipe, heard in zip(lines, recognise(list(lines.values())), strict=True):
        words = re.findall(r"[a-z']+", recipe.words.lower())
        right = sum(block.size for block in difflib.SequenceMatcher(None, words, heard.split()).get_matching_blocks())
        understood, spoken = understood + right, spoken + len(words)
        if right < len(words):
            print(f'  "{recipe.words}" heard as "{heard}"')
    print(f"the recogniser understood {understood} of {spoken} words")
    if understood < LEAST_UNDERSTOOD * spoken:
        yield "the voice is not clear enough"


def faults(recipes):
    sounds = {recipe: audiofile.read(recipe.path) for recipe in recipes}
    for recipe, sound in sounds.items():
        yield from (f"{recipe.file}: {fault}" for fault in _file_faults(recipe, sound))
    yield from _headroom_faults(sounds)
    yield from _speech_faults({recipe: sound for recipe, sound in sounds.items() if recipe.kind is VOICE})
    for stray in set(audiofile.RESOURCES.glob("*/sounds/*")) - {recipe.path for recipe in recipes}:
        yield f"{stray.name}: has no recipe"
    size = sum(recipe.path.stat().st_size for recipe in recipes)
    print(f"{len(recipes)} files, {size / 1e6:.1f} MB")
    if size > MOST_BYTES:
        yield "the files are too large"
