"""What things sound like when they are struck, rubbed, blown or driven. Every result peaks at 1."""

import numpy as np

from dsp import band, curve, decay, mix, noise, pulses, random, resonate, swell, swept_noise, tone, unit, wave


def _struck(pitch, seconds, modes, contact):
    """A body's modes, each (pitch ratio, level, share of the ringing time), and the noise of the blow itself."""
    ring = [
        (0, level, wave(seconds * share, pitch * ratio) * decay(seconds * share, 0.0004))
        for ratio, level, share in modes
    ]
    return unit(mix(*ring, (0, contact, puff(0.03, pitch, min(pitch * 9, 9000)))))


def wood(pitch, seconds=0.14):
    return _struck(
        pitch, seconds, [(1, 1, 1), (1.58, 0.6, 0.7), (2.71, 0.6, 0.5), (4.1, 0.35, 0.35), (5.9, 0.2, 0.2)], 1.2
    )


def metal(pitch, seconds=0.4):
    return _struck(
        pitch, seconds, [(1, 1, 1), (1.007, 0.5, 0.9), (1.51, 0.4, 0.6), (2.76, 0.55, 0.6), (5.4, 0.2, 0.3)], 0.7
    )


def glass(pitch, seconds=0.35):
    return _struck(pitch, seconds, [(1, 1, 1), (2.32, 0.4, 0.55), (4.25, 0.12, 0.3)], 0.25)


def stone(pitch, seconds=0.08):
    return _struck(pitch, seconds, [(1, 1, 1), (1.37, 0.8, 0.8), (1.93, 0.7, 0.7), (2.6, 0.5, 0.5), (3.4, 0.3, 0.4)], 3)


def click(pitch):
    return _struck(pitch, 0.03, [(1, 1, 1), (1.8, 0.5, 0.6)], 1)


def puff(seconds, low, high):
    return unit(noise(seconds, low, high) * decay(seconds, 0.0005))


def thud(pitch, seconds=0.22):
    """Weight landing. The overtones let a small speaker suggest it."""
    return unit(tone(pitch * curve(seconds, 1.5, 1, 0.85, 0.8, 0.8), (1, 0.5, 0.25)) * decay(seconds, 0.002))


def bubble(pitch, seconds=0.09):
    """A bubble rings higher as it nears the surface."""
    return unit(tone(pitch * curve(seconds, 0.9, 1.5, 2.2)) * decay(seconds, 0.003))


def boing(seconds, *pitches, wobble=18):
    shake = 1 + 0.13 * wave(seconds, wobble)
    return unit(
        tone(curve(seconds, *pitches) * shake, (1, 0.45, 0.25, 0.1))
        * decay(seconds, 0.005) ** 0.55
        * curve(seconds, 1, 1, 1, 0)
    )


def whistle(seconds, *pitches):
    line = curve(seconds, *pitches) * (1 + 0.012 * wave(seconds, 7))
    return unit((tone(line, (1, 0.12, 0.06)) + 0.2 * swept_noise(line, 12)) * swell(seconds, 0.5))


def whoosh(seconds, *pitches, q=2.5):
    return unit(swept_noise(curve(seconds, *pitches), q) * swell(seconds, 1.5))


def squeak(seconds, *pitches):
    """Rubber or cloth catching on something smooth."""
    line = curve(seconds, *pitches) * (1 + 0.035 * noise(seconds, 20, 110))
    return unit(tone(line, (1, 0.45, 0.2, 0.07)) * swell(seconds) * (1 + 0.5 * noise(seconds, 30, 90)))


def creak(seconds, rates, body):
    """Something tight turning in wood: it sticks and slips at these rates."""
    slips = pulses(curve(seconds, *rates) * (1 + 0.15 * noise(seconds, 5, 40)))
    return unit(band(resonate(slips, body, 14), 200, 4500) * swell(seconds, 0.6))


def rub(seconds, low, high, grain=0.5):
    """One stroke across a surface; the grain is how rough it is."""
    return unit(noise(seconds, low, high) * np.exp(3 * grain * noise(seconds, 15, 160)) * swell(seconds, 1.2))


def scatter(seconds, count, make, low, high, fade=0.0):
    """Many small things at random times and pitches. With a fade (in dB) they come thickest first and die away."""
    moments = (np.arange(count) + random.uniform(size=count)) / count
    if fade:
        moments **= 1.6
    levels = random.uniform(0.35, 1, count) * 10 ** (-fade * moments / 20)
    pitches = low * (high / low) ** random.uniform(size=count)
    return unit(
        mix(*((moment * seconds, level, make(pitch)) for moment, level, pitch in zip(moments, levels, pitches)))
    )


def series(interval, sounds):
    return unit(mix(*((index * interval, random.uniform(0.75, 1), sound) for index, sound in enumerate(sounds))))


def motor(pitches, body):
    """A buzz through a casing that rings at the body's pitches."""
    return resonate(tone(pitches, [1 / number**0.7 for number in range(1, 25)]), body, 2.5)


def running_motor(seconds, pitch, body, waver=0.015):
    """A motor that loops, given a whole number of turns in its length."""
    return motor(pitch * (1 + waver * wave(seconds, 2 / seconds) + waver / 2 * wave(seconds, 5 / seconds)), body)


def link(pitch):
    """One link of a chain against the next."""
    return metal(pitch, 0.09)
