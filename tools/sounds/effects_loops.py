"""Work that goes on while a finger moves, and two backgrounds. Each is audible at once, since a stroke may be brief."""

from dsp import band, curve, in_room, mix, noise, pulses, resonate, swell, unit, wave, wrap
from materials import (
    bubble,
    click,
    creak,
    link,
    puff,
    rub,
    running_motor,
    scatter,
    series,
    squeak,
    stone,
    thud,
    whoosh,
    wood,
)
from recipe import LOOP, sound


def _loop(seconds, *parts):
    return wrap(seconds, in_room(mix(*parts)))


def _wet(pitch):
    return bubble(pitch, 0.03)


@sound("room1", "chain roll.mp3", LOOP)
def chain_rolls():
    sprocket = series(0.125, [wood(560 + 70 * (tooth % 2), 0.06) for tooth in range(16)])
    return _loop(2, (0.01, 1, scatter(2, 80, link, 1100, 3200)), (0.01, 0.7, sprocket), (0, 0.08, noise(2, 150, 600)))


@sound("room1", "chair repair.mp3", LOOP)
def chair_leg_creaks():
    turns = [
        creak(0.42, rates, (430, 820, 1450)) for rates in ((45, 110, 70), (60, 150, 120), (50, 90, 140), (80, 130, 55))
    ]
    return _loop(1.8, (0, 1, series(0.45, turns)))


@sound("room1", "colour chair.mp3", LOOP, softer=2)
def small_brush():
    return _loop(1.6, (0, 1, series(0.267, [rub(0.3, low, low * 3.2, grain=0.25) for low in (1500, 1050) * 3])))


@sound("room1", "colour mix.mp3", LOOP)
def paint_stirred():
    sloshes = series(0.5, [whoosh(0.6, 350, top, 400, q=4) for top in (900, 1100, 850, 1000)])
    return _loop(2, (0, 0.7, sloshes), (0.01, 1, scatter(2, 20, lambda pitch: bubble(pitch, 0.12), 220, 560)))


def _saw_stroke(teeth, body):
    seconds = 0.27
    bites = resonate(pulses(curve(seconds, teeth / 2, teeth, teeth, teeth / 2)), body, 5)
    return unit(band(bites + 0.18 * noise(seconds, 900, 4500), 250, 5000) * swell(seconds, 0.8))


@sound("room1", "wood cut down.mp3", LOOP)
def saw():
    strokes = [
        mix((0, 1, _saw_stroke(teeth, (520, 1250, 2300))), (0.3, 0.65, _saw_stroke(teeth * 1.3, (680, 1700, 3000))))
        for teeth in (85, 94, 80)
    ]
    return _loop(1.8, (0, 1, series(0.6, strokes)))


@sound("room2", "paint down.mp3", LOOP, softer=2)
def wide_brush():
    strokes = series(0.45, [whoosh(0.5, *sweep, q=1.3) for sweep in ((1900, 900), (800, 1700)) * 2])
    return _loop(1.8, (0, 1, strokes), (0.01, 0.15, scatter(1.8, 26, _wet, 900, 2400)))


@sound("room3", "cement drop.mp3", LOOP)
def trowel():
    smears = [
        mix((0, 0.7, puff(0.14, 250, 1500)), (0, 0.5, bubble(pitch, 0.1)), (0.06, 1, rub(0.55, 600, 3400, grain=0.8)))
        for pitch in (210, 250, 190)
    ]
    return _loop(1.8, (0.01, 1, series(0.6, smears)), (0.01, 0.2, scatter(1.8, 50, click, 1500, 3500)))


@sound("room3", "colore wall.mp3", LOOP, softer=2)
def paint_roller():
    rolls = [rub(0.85, low, low * 4, grain=0.3) * (1 + 0.45 * wave(0.85, 11)) for low in (420, 540)]
    return _loop(1.6, (0, 1, series(0.8, rolls)), (0.01, 0.3, scatter(1.6, 130, _wet, 1300, 3600)))


# On for the whole task, so it is long, and well in the background.
@sound("room4", "aquarium bubble.mp3", LOOP, softer=5)
def aquarium():
    large = scatter(6, 24, lambda pitch: bubble(pitch, 0.15), 280, 620)
    return _loop(6, (0.01, 1, large), (0.01, 0.5, scatter(6, 80, bubble, 600, 1500)), (0, 0.04, noise(6, 150, 700)))


@sound("room4", "drill.mp3", LOOP)
def drill():
    bite = noise(2, 1500, 4500) * (1 + 0.5 * wave(2, 30))
    return running_motor(2, 210, (850, 1900)) * (1 + 0.2 * wave(2, 30)) + 0.25 * bite


@sound("room4", "heavy drill.mp3", LOOP)
def hammer_drill():
    blows = series(1 / 14, [mix((0, 1, stone(480 + 40 * (blow % 3))), (0, 0.7, thud(140, 0.08))) for blow in range(28)])
    return _loop(
        2, (0.01, 1, blows), (0, 0.25, running_motor(2, 84, (350, 900))), (0.01, 0.2, scatter(2, 36, click, 1400, 3200))
    )


@sound("room4", "glass wipe.mp3", LOOP, softer=1)
def glass_squeaks():
    sweeps = ((950, 1350, 1450), (1300, 1150, 850), (1000, 1250, 1600), (1400, 1100, 950))
    wipes = [mix((0, 0.45, rub(0.38, 900, 4000, grain=0.2)), (0.07, 1, squeak(0.2, *sweep))) for sweep in sweeps]
    return _loop(1.52, (0, 1, series(0.38, wipes)))


@sound("room4", "screw fit.mp3", LOOP)
def screwdriver():
    turns = [
        mix(
            (0, 1, creak(0.4, (rate, rate * 1.9, rate * 1.6), (950, 1700, 2700))),
            (0.44, 0.8, series(0.045, [click(2100) for _ in range(4)])),
        )
        for rate in (150, 175)
    ]
    return _loop(1.4, (0, 1, series(0.7, turns)))


@sound("room4", "tiles clean.mp3", LOOP, softer=1)
def floor_polisher():
    pad = noise(2, 700, 3800) * (1 + 0.7 * wave(2, 5))
    return running_motor(2, 110, (330, 620), waver=0.03) + 0.55 * pad


# Also on for a whole task.
@sound("room5", "ROLLING SOUND.mp3", LOOP, softer=6)
def conveyor_belt():
    slats = series(0.2375, [wood(pitch, 0.1) for pitch in (300, 410, 350, 410) * 4])
    hum = running_motor(3.8, 90, (200, 420), waver=0.006)
    return _loop(
        3.8,
        (0.01, 1, slats),
        (0, 0.16, hum),
        (0, 0.2, noise(3.8, 120, 700)),
        (0.01, 0.15, scatter(3.8, 44, click, 900, 2000)),
    )
