"""The list of all sounds, and the levels that each kind is mixed to."""

import zlib
from dataclasses import dataclass
from typing import Callable

import audiofile
import dsp


@dataclass(frozen=True)
class Kind:
    name: str
    loudness: float
    ceiling: float
    loops: bool = False
    volume: float = 1.0  # at which the game plays it


# The ceilings leave room for a line, an effect and the music at their peaks together.
VOICE = Kind("voice", loudness=-17, ceiling=0.48)
EFFECT = Kind("effect", loudness=-23, ceiling=0.30)
LOOP = Kind("loop", loudness=-27, ceiling=0.26, loops=True)
MUSIC = Kind("music", loudness=-19, ceiling=0.52, loops=True, volume=0.3)


@dataclass(frozen=True)
class Recipe:
    file: str  # below resources/
    kind: Kind
    render: Callable
    softer: float = 0  # dB below the others of its kind
    words: str = ""

    @property
    def path(self):
        return audiofile.RESOURCES / self.file

    def make(self):
        dsp.random.seed(zlib.crc32(self.path.name.encode()))
        sound = self.render()
        sound = dsp.join_softly(sound) if self.kind.loops else dsp.trim(sound)
        audiofile.write(self.path, dsp.master(sound, self.kind.loudness - self.softer, self.kind.ceiling))


RECIPES = []


def sound(folder, name, kind=EFFECT, softer=0):
    """Marks a function as the recipe of a file."""

    def register(render):
        RECIPES.append(Recipe(f"{folder}/sounds/{name}", kind, render, softer))
        return render

    return register
