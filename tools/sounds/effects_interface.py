"""Buttons, rewards and the mini-games. Jingles keep to F G A C D, which agree with both tunes."""

from dsp import curve, decay, in_room, mix, tone
from materials import boing, bubble, click, glass, metal, puff, scatter, series, thud, whistle, whoosh, wood
from notation import Instrument, jingle
from recipe import sound


@sound("frame", "Other Button.mp3", softer=2)
def button():
    return in_room(mix((0, 0.35, wood(880, 0.06)), (0.004, 1, bubble(520, 0.16))))


@sound("frame", "play button.mp3")
def play_button():
    return mix(
        (0, 1, jingle(Instrument.MARIMBA, "C5 F5 A5 C6+F5 - -", 0.08, 0.9)),
        (0.24, 0.4, jingle(Instrument.GLOCKENSPIEL, "F6 - -", 0.1, 0.8)),
    )


# Heard at every success, often with another effect and a line on top.
@sound("screens", "Partical.mp3", softer=3)
def sparkle():
    chimes = jingle(Instrument.CELESTA, "F5 A5 C6 D6 F6 A6 C7 - - -", 0.05, 1.1)
    return mix((0, 1, chimes), (0.15, 0.25, scatter(0.7, 14, glass, 3000, 4500, fade=18)))


@sound("minigames", "pop up_2.mp3")
def panel_pops_up():
    return mix(
        (0, 0.8, whistle(0.16, 330, 440, 780)), (0.13, 1, jingle(Instrument.VIBRAPHONE, "G5 C6 - - -", 0.09, 0.65))
    )


def _count(note):
    return mix((0, 1, jingle(Instrument.MARIMBA, f"{note} - -", 0.15, 0.55)), (0, 0.25, click(1400)))


@sound("minigames", "CountDown_SOund1.mp3")
def count_three():
    return _count("F4+F5")


@sound("minigames", "CountDown_SOund2.mp3")
def count_two():
    return _count("A4+A5")


@sound("minigames", "CountDown_SOund3.mp3")
def count_one():
    return _count("C5+C6")


@sound("minigames", "CountDown_SOund4.mp3")
def count_go():
    chord = jingle(Instrument.MARIMBA, "C5+C6 F5+A5+C6+F6 - - -", 0.09, 0.9)
    return mix((0, 1, chord), (0.09, 0.5, jingle(Instrument.GLOCKENSPIEL, "F6+A6 - -", 0.2, 0.9)))


@sound("minigames", "balloon pop.mp3")
def balloon_pop():
    return in_room(mix((0, 1, puff(0.07, 400, 5000)), (0, 0.8, thud(290, 0.1)), (0.03, 0.12, whoosh(0.14, 2400, 900))))


@sound("minigames", "Bow release.mp3")
def bow_release():
    string = tone(curve(0.45, 225, 198, 196, 196, 196), (1, 0.8, 0.7, 0.4, 0.3, 0.2, 0.1)) * decay(0.45)
    return mix((0, 0.5, click(900)), (0, 1, string), (0.05, 0.2, whoosh(0.34, 2800, 2000, 900)))


@sound("minigames", "character fall on floor.mp3")
def tumble():
    bumps = [(0.33, 1, thud(140)), (0.52, 0.55, thud(165)), (0.65, 0.3, thud(190))]
    return in_room(mix((0, 0.4, whistle(0.34, 1250, 900, 420)), *bumps, (0.34, 0.4, boing(0.5, 240, 300))))


@sound("minigames", "Cycle passing.mp3")
def bicycle_bumps_past():
    bell = series(0.045, [glass(2350, 0.45) for _ in range(3)])
    return in_room(
        mix((0, 1, wood(310)), (0, 0.5, whoosh(0.45, 1500, 1100, 500)), (0.06, 0.55, bell), (0.28, 0.45, bell))
    )


@sound("minigames", "gun shot.mp3", softer=2)
def cork_pop():
    cork = tone(curve(0.11, 260, 620, 760, 800), (1, 0.3)) * decay(0.11, 0.002)
    return in_room(mix((0, 1, cork), (0, 0.4, puff(0.04, 500, 2500)), (0.02, 0.06, whoosh(0.18, 1200, 2600))))


@sound("minigames", "Monster  kill (1).mp3")
def jelly_splats():
    return mix(
        (0, 0.6, puff(0.16, 400, 2600)),
        (0, 0.5, scatter(0.2, 9, bubble, 400, 1300, fade=12)),
        (0.02, 1, boing(0.4, 520, 330, 220)),
    )


@sound("minigames", "Monster  kill (2).mp3")
def jelly_bounces():
    drops = series(0.06, [bubble(pitch) for pitch in (620, 830, 1100)])
    return mix((0, 0.5, puff(0.1, 500, 3000)), (0, 1, boing(0.38, 260, 420, 700, wobble=24)), (0.16, 0.5, drops))


@sound("minigames", "number press.mp3", softer=2)
def number_press():
    return mix((0, 1, jingle(Instrument.KALIMBA, "D5 -", 0.12, 0.3)), (0, 0.3, click(1900)))


@sound("minigames", "sliding.mp3", softer=2)
def slide():
    return mix((0, 1, whoosh(0.26, 600, 1300, 2400, q=4)), (0.02, 0.25, whistle(0.2, 400, 520, 800)))


@sound("minigames", "tap.mp3", softer=2)
def block_tap():
    return in_room(wood(700, 0.15))


@sound("minigames", "time collect.mp3")
def watch_collected():
    return mix(
        (0, 0.5, metal(1900, 0.05)),
        (0.06, 0.5, metal(1500, 0.05)),
        (0.1, 1, jingle(Instrument.GLOCKENSPIEL, "D6 G6 - - -", 0.08, 0.6)),
    )


@sound("minigames", "when match slides aways.mp3")
def blocks_vanish():
    pops = series(0.05, [bubble(pitch) for pitch in (440, 523, 698, 880)])
    return mix(
        (0, 0.7, pops),
        (0.04, 1, jingle(Instrument.HARP, "C5 D5 F5 G5 A5 C6 D6 - -", 0.04, 0.8)),
        (0, 0.12, whoosh(0.45, 700, 3200)),
    )
