"""Reading and writing sound files, and running the programs that help with it."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from dsp import RATE

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace")
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr}{done.stdout}")


def read(path):
    if path.suffix == ".wav":
        return wavfile.read(path)[1] / 32768
    with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
        run("mpg123", "--wav", decoded.name, path)  # the decoder that SDL2_mixer uses
        return read(Path(decoded.name))


def write(path, sound, rate=RATE):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".wav":
        wavfile.write(path, rate, np.round(sound * 32767).astype(np.int16))
        return
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain:
        write(Path(plain.name), sound, rate)
        # LAME's header tells the decoder how much padding to drop, which keeps loops gapless.
        run("lame", "-V", 3, "--resample", rate / 1000, plain.name, path)
