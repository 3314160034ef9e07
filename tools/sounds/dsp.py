"""Signal building blocks. A signal is a NumPy array at RATE, full scale 1; times are in seconds, pitches in Hz.

Noise and the fixed filters work in the frequency domain, so what they make loops without a cross-fade.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100

# Seeded afresh for every sound, so that changing one recipe changes no other file.
random = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return np.abs(sound).max()


def unit(sound):
    return sound / peak(sound)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """A strike's envelope: up within the attack, then down by 60 dB."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * gain(-60 * time / seconds)


def swell(seconds, sharpness=1.0):
    """A stroke's envelope: from nothing up to 1 and back."""
    return np.sin(np.pi * clock(seconds) / seconds) ** sharpness


def wave(seconds, hertz):
    return np.sin(2 * np.pi * hertz * clock(seconds))


def tone(pitches, harmonics=(1,)):
    """An oscillator that follows one pitch per sample."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return unit(sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1)))


def shaped(sound, response):
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), len(sound))


def band(sound, low, high):
    return shaped(sound, lambda hertz: 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)))


def resonate(sound, pitches, q):
    """The sound as heard through a body that rings at these pitches."""
    return unit(
        shaped(sound, lambda hertz: sum(1 / (1 + 1j * q * (hertz / pitch - pitch / hertz)) for pitch in pitches))
    )


def noise(seconds, low, high):
    return unit(band(random.standard_normal(samples(seconds)), low, high))


def swept_noise(pitches, q):
    """Noise through a band-pass filter that follows one pitch per sample."""
    low = middle = 0.0
    result = []
    for step, value in zip(2 * np.sin(np.pi * pitches / RATE), random.standard_normal(len(pitches))):
        low += step * middle
        middle += step * (value - low - middle / q)
        result.append(middle)
    return unit(band(np.array(result), 100, 1.4 * pitches.max()))


def pulses(rates):
    """Clicks of uneven strength that follow one rate per sample: teeth, ratchets, things that stick and slip."""
    ticks = np.diff(np.floor(np.cumsum(rates) / RATE), prepend=0)
    return ticks * random.uniform(0.6, 1, len(ticks))


def mix(*parts):
    """Adds up parts, each (start, level, signal)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, level, sound in parts:
        result[samples(start) : samples(start) + len(sound)] += level * sound
    return result


def wrap(seconds, sound):
    """Makes a loop: what rings on past the end is heard over the start."""
    result = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(result)):
        lap = sound[start : start + len(result)]
        result[: len(lap)] += lap
    return result


def join_softly(loop):
    """Turns a loop to begin at a calm moment: an encoder blurs a file's ends, least where they are quiet."""
    height = ndimage.uniform_filter1d(np.abs(loop.reshape(len(loop), -1)).max(axis=1), samples(0.0005), mode="wrap")
    nearby = np.arange(-samples(0.05), 0)
    return np.roll(loop, -nearby[height[nearby].argmin()], axis=0)


def in_room(sound):
    """Adds the faint, short echo of a furnished room, without which a knock sounds like a click."""
    echo = noise(0.3, 250, 4500) * decay(0.3, attack=0.01)
    return mix((0, 1, sound), (0.008, 0.2, signal.fftconvolve(sound, echo / np.linalg.norm(echo))))


def trim(sound, floor=-50):
    """Cuts the silence off both ends, without leaving a click."""
    audible = np.flatnonzero(np.abs(sound) > peak(sound) * gain(floor))
    sound = sound[max(audible[0] - samples(0.005), 0) : audible[-1] + samples(0.03)]
    index = np.arange(len(sound))
    return sound * np.minimum(index / samples(0.0005), 1) * np.minimum(index[::-1] / samples(0.03), 1)


def _power(sound):
    """Power over 0.2 s at every sample, weighted for the ear much as in ITU-R BS.1770."""

    def ear(hertz):
        return (
            hertz**2 / (hertz**2 + 38**2) * np.sqrt((1 + 2.5 * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4))
        )

    channels = sound.reshape(len(sound), -1).T
    power = np.mean([shaped(np.pad(channel, samples(0.1)), ear) ** 2 for channel in channels], axis=0)
    return ndimage.uniform_filter1d(power, samples(0.2), mode="constant")


def loudness(sound):
    """In dB below full scale, leaving out pauses and tails."""
    power = _power(sound)
    return 10 * np.log10(power[power > power.max() / 20].mean())


def _limit(sound, ceiling):
    span = samples(0.006)
    height = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    allowed = ndimage.minimum_filter1d(ceiling / np.maximum(height, ceiling), 2 * span, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(allowed, span, mode="wrap")).T


def master(sound, target, ceiling):
    """Brings the sound to a loudness under a ceiling, unless that would take more than 8 dB off its attack."""
    most = gain(8) * ceiling / peak(sound)
    level, result = 1.0, sound
    for _ in range(6):
        level = min(level * gain(target - loudness(result)), most)
        result = _limit(sound * level, ceiling)
    return result
