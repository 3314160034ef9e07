"""The tools and materials of the five rooms: sounds that play once."""

from dsp import curve, in_room, mix, swell
from materials import (
    boing,
    bubble,
    click,
    creak,
    glass,
    link,
    metal,
    motor,
    puff,
    rub,
    scatter,
    series,
    squeak,
    stone,
    thud,
    whistle,
    whoosh,
    wood,
)
from notation import Instrument, jingle
from recipe import sound


def _bounces(make, pitch, gap, count):
    """A dropped thing: each bounce comes sooner and softer than the last."""
    return mix(
        *(
            (gap * (1 - 0.62**bounce) / 0.38, 0.62**bounce, make(pitch * (1 + 0.12 * (bounce % 2))))
            for bounce in range(count)
        )
    )


@sound("screens", "ladder drop.mp3")
def ladder_drops():
    rungs = series(0.05, [wood(pitch) for pitch in (620, 540, 470, 410)])
    return in_room(
        mix(
            (0, 0.3, whoosh(0.3, 1500, 500)),
            (0.04, 0.4, rungs),
            (0.3, 1, _bounces(wood, 260, 0.16, 4)),
            (0.3, 0.6, thud(120)),
        )
    )


# Three blows, in time with the rocking hammer.
@sound("room1", "hammer.mp3")
def hammer_on_nail():
    blows = [
        mix((0, 1, wood(pitch, 0.2)), (0, 0.5, metal(pitch * 6, 0.16)), (0, 0.5, thud(150, 0.12)))
        for pitch in (330, 350, 375)
    ]
    return in_room(series(0.3, blows))


@sound("room1", "tube open.mp3")
def tube_opens():
    cap = series(0.035, [click(pitch) for pitch in (1500, 1650, 1800)])
    return in_room(mix((0, 0.4, cap), (0.13, 1, bubble(400, 0.13)), (0.13, 0.4, puff(0.04, 700, 3500))))


@sound("room1", "wood stack.mp3")
def plank_falls():
    return in_room(
        mix(
            (0, 0.7, scatter(0.05, 7, click, 800, 2400)),
            (0.09, 1, _bounces(lambda pitch: wood(pitch, 0.22), 390, 0.15, 5)),
        )
    )


# Lasts the one turn of the handle.
@sound("room2", "chain up down.mp3", softer=1)
def chain_winds():
    pawl = series(0.1, [wood(760 + 18 * tooth, 0.05) for tooth in range(14)])
    return in_room(mix((0, 0.7, pawl), (0, 0.8, scatter(1.35, 50, link, 1200, 3000)), (1.42, 1, metal(480, 0.3))))


@sound("room2", "colour tap.mp3", softer=1)
def brush_dips():
    return in_room(mix((0, 0.3, puff(0.07, 600, 2800)), (0, 1, bubble(330, 0.13)), (0.08, 0.7, bubble(740, 0.14))))


@sound("room2", "pipe joint.mp3")
def pipe_joins():
    return in_room(
        mix(
            (0, 0.4, rub(0.13, 1100, 3800)),
            (0.11, 1, metal(392, 0.55)),
            (0.11, 0.6, thud(190, 0.12)),
            (0.2, 0.5, click(1700)),
        )
    )


@sound("room2", "pipe tap.mp3", softer=2)
def pipe_tapped():
    return in_room(metal(784, 0.5))


@sound("room2", "rock crash.mp3")
def rubble_lands():
    lumps = scatter(0.55, 16, stone, 350, 1100, fade=18)
    return in_room(
        mix(
            (0, 0.8, thud(110, 0.3)),
            (0, 0.7, puff(0.7, 150, 1500)),
            (0, 1, lumps),
            (0.1, 0.3, scatter(0.7, 30, click, 1200, 3200, fade=20)),
        )
    )


@sound("room2", "door fix.wav")
def door_shuts():
    latch = series(0.06, [metal(1450, 0.06), metal(1100, 0.1)])
    return in_room(
        mix(
            (0, 0.4, creak(0.28, (90, 210, 260), (640, 1150, 1900))),
            (0.29, 1, wood(190, 0.25)),
            (0.29, 0.6, thud(115)),
            (0.34, 0.5, latch),
        )
    )


# The mallet swings twice, 0.4 s apart.
@sound("room2", "hammer hit.wav")
def mallet_on_wall():
    blows = [
        mix((0, 1, wood(pitch, 0.22)), (0, 0.7, stone(pitch * 2.4, 0.12)), (0, 0.7, thud(125))) for pitch in (235, 215)
    ]
    return in_room(mix((0, 1, series(0.4, blows)), (0.45, 0.12, scatter(0.25, 9, click, 1300, 3000, fade=12))))


@sound("room3", "brick drop.mp3")
def bricks_land():
    bricks = [
        mix((0, 1, _bounces(stone, pitch, 0.075, 3)), (0, 0.5, thud(pitch / 4, 0.14))) for pitch in (620, 760, 540)
    ]
    return in_room(series(0.12, bricks))


@sound("room3", "brick fix.mp3")
def brick_slides_home():
    return in_room(
        mix((0, 0.45, rub(0.2, 450, 2800, grain=0.9)), (0.17, 1, stone(680, 0.13)), (0.17, 0.6, thud(170, 0.15)))
    )


@sound("room3", "bulb fitting.mp3", softer=1)
def bulb_screws_in():
    turns = [
        mix((0, 1, squeak(0.13, pitch, pitch * 1.25)), (0, 0.5, rub(0.15, 2000, 5500))) for pitch in (1150, 1300, 1480)
    ]
    return in_room(mix((0, 0.5, series(0.2, turns)), (0.62, 1, glass(2093, 0.4))))


@sound("room3", "bulb touch.mp3", softer=3)
def bulb_tinks():
    return in_room(mix((0, 1, glass(2640, 0.3)), (0.07, 0.45, glass(2790, 0.25))))


@sound("room3", "lamp selection.mp3", softer=1)
def shade_chosen():
    return mix((0, 0.3, rub(0.1, 1200, 4500)), (0.02, 1, jingle(Instrument.MUSIC_BOX, "A5 D6 - - -", 0.09, 0.6)))


@sound("room3", "switch on.mp3")
def light_switch():
    return in_room(mix((0, 0.55, click(2300)), (0.055, 1, click(1350)), (0.055, 0.9, wood(520, 0.12))))


@sound("room4", "fish food.mp3", softer=2)
def fish_nibbles():
    nibbles = [mix((0, 1, bubble(pitch, 0.06)), (0, 0.3, puff(0.03, 1500, 4500))) for pitch in (900, 1050, 860)]
    return in_room(mix((0, 0.8, series(0.1, nibbles)), (0.33, 1, bubble(380, 0.16))))


@sound("room4", "fish jump 1.mp3")
def splash():
    spray = mix((0, 1, puff(0.55, 700, 5500)), (0.04, 0.4, rub(0.3, 1200, 6000)))
    return in_room(
        mix((0, 1, bubble(250, 0.2)), (0.02, 0.6, spray), (0.08, 0.6, scatter(0.55, 22, bubble, 600, 2400, fade=16)))
    )


@sound("room4", "picture hang.mp3")
def picture_hangs():
    wire = mix((0, 0.5, rub(0.1, 2000, 5500)), (0.07, 1, metal(1760, 0.2)))
    return in_room(mix((0, 0.5, wire), (0.2, 1, _bounces(wood, 450, 0.14, 3))))


@sound("room4", "tiles fix.mp3")
def tile_set():
    return in_room(
        mix((0, 0.6, stone(1250)), (0.06, 1, stone(980)), (0.06, 0.6, glass(1560, 0.16)), (0.06, 0.5, thud(210, 0.1)))
    )


@sound("room5", "tool fix.mp3")
def tool_snaps_in():
    return in_room(mix((0, 0.6, click(1150)), (0.05, 1, wood(290, 0.13)), (0.05, 0.55, metal(930, 0.22))))


@sound("room5", "tool tap.wav", softer=2)
def tool_picked_up():
    return in_room(mix((0, 1, metal(1320, 0.22)), (0.05, 0.5, metal(1660, 0.18))))


# The four sorting machines start as the voice does, and play for wrong tools too: busy, but no fanfare.
@sound("room5", "tool kit 1.mp3", softer=3)
def machine_whirs():
    whir = motor(curve(0.8, 70, 170, 200, 190, 90), (600, 1400)) * swell(0.8, 0.6)
    return in_room(mix((0, 0.7, whir), (0.78, 1, wood(280)), (0.78, 0.5, metal(700, 0.25))))


@sound("room5", "tool kit 2.mp3", softer=3)
def machine_chuffs():
    chuffs = [mix((0, 1, puff(0.2, 700, 3800)), (0, 0.6, thud(pitch, 0.1))) for pitch in (180, 220, 180, 220)]
    return in_room(
        mix(
            (0, 1, series(0.16, chuffs)),
            (0.66, 0.3, whistle(0.28, 740, 784, 784)),
            (0.66, 0.25, whistle(0.28, 990, 1047, 1047)),
        )
    )


@sound("room5", "tool kit 3.mp3", softer=3)
def machine_winds_up():
    cogs = series(0.055, [click(900 + 70 * cog) for cog in range(10)])
    return in_room(mix((0, 0.9, cogs), (0.58, 1, boing(0.5, 220, 330, 350, wobble=14))))


@sound("room5", "tool kit 4.mp3", softer=3)
def machine_gulps():
    gulps = series(0.14, [bubble(pitch, 0.18) for pitch in (420, 350, 290, 240)])
    return in_room(
        mix(
            (0, 1, gulps),
            (0.07, 0.4, series(0.14, [metal(pitch, 0.1) for pitch in (820, 660, 820, 660)])),
            (0.6, 0.2, whoosh(0.35, 3000, 1400)),
        )
    )
