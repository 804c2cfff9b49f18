"""Levels "41" to "50", the end of the easy series: one screen each, a small
room with a single idea that two mechanisms already met carry, and most of
them a favour each way. "50" is the easy series' small finale.

Each level's map carries its design (idea, favourForFire, favourForIce):
what one character must do for the other, so that a search that steers one
character alone finds no way into its door. Built from the pieces of
make_scenes.py and mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 41).

The ice character has control at the start.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402

W = ms.ROOM_W   # 19 units between the side walls: the whole room on one screen


def floor(m, name, x0, x1, top=0.0, bottom=-3.0):
    ms.static_block(m, name, x0, bottom, x1, top)


def sunk_pool(m, name, tag, sprite, x0, x1, top=0.0, bottom=-3.0, depth=1.0):
    """A pool `depth` deep flush with `top`, on a bed of rock down to `bottom`."""
    if top - depth > bottom:
        ms.static_block(m, name + "Bed", x0, bottom, x1, top - depth)
    ms.pool(m, name, tag, sprite, x0, x1, top=top, depth=depth)


def water(m, name, x0, x1, top=0.0, bottom=-3.0):
    sunk_pool(m, name, "watter", "pool.water", x0, x1, top, bottom)


def lava(m, name, x0, x1, top=0.0, bottom=-3.0):
    sunk_pool(m, name, "Fire", "pool.fire", x0, x1, top, bottom)


def poison(m, name, x0, x1, top=0.0, bottom=-3.0):
    """A shallow black pool sunk a quarter unit below `top`."""
    ms.static_block(m, name + "Bed", x0, bottom, x1, top - 0.5)
    ms.pool(m, name, "black", "pool.black", x0, x1, top=top - 0.25, depth=0.25)


def finish(m, number, theme, fire_x, ice_x, idea, for_fire, for_ice, fire_y=0.0, ice_y=0.0):
    """The theme, the characters (standing on floors fire_y and ice_y), the
    rest of every level, the picture of who has control, and the design."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    if fire_y:
        ms.raise_character(m, True, fire_y)
    if ice_y:
        ms.raise_character(m, False, ice_y)
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = {"idea": idea, "favourForFire": for_fire, "favourForIce": for_ice}
    return m


def level41():
    """Whites for two. The doors stand on a balcony over the middle of the
    room, reached by an updraft, and each door asks for both white diamonds.
    One lies past a pool of water too wide for the fire character to jump,
    the other past a pool of lava too wide for the ice character: each
    character wades its own pool to fetch the white diamond that its
    partner's door needs. The pools lie in low tunnels, which keep anybody from leaping
    over one from the updraft or from a partner's head."""
    m = ms.room(-3)
    top = 3.0
    floor(m, "FloorLeft", 0, 1.5)
    water(m, "Water", 1.5, 6.5)
    floor(m, "FloorMid", 6.5, 12.5)
    lava(m, "Lava", 12.5, 17.5)
    floor(m, "FloorRight", 17.5, W)
    # The pools lie in low tunnels under the rock: a character wades through,
    # but nobody jumps high over a pool or stands on a partner's head in
    # one, and the rock is too high to climb from the balcony.
    ms.static_block(m, "RockLeft", 1.5, 2.1, 6.5, 5.6)
    ms.static_block(m, "RockRight", 12.5, 2.1, 17.5, 5.6)

    # The updraft rises between the two halves of the balcony, which hang
    # over the middle floor high enough to walk under.
    mech.updraft(m, "Draft", 8.9, 10.1, 0, top + 1)
    ms.static_block(m, "BalconyLeft", 7.4, top - 0.5, 8.9, top)
    ms.static_block(m, "BalconyRight", 10.1, top - 0.5, 11.6, top)
    # A roof over the updraft and the balcony: without it the updraft throws a
    # character so high that it sails over a pool from the top.
    ms.static_block(m, "Roof", 7.4, top + 1.9, 11.6, top + 2.3)

    ms.sign(m, "SignWater", "water", 4.0, 3.4)
    ms.sign(m, "SignFire", "fire", 15.0, 3.4)
    ms.torches(m, [0.9, 9.5, 18.1], 5.5)

    ms.diamond(m, "DiamondWhiteLeft", 2, 0.75, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 4.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.0, 0.6)
    ms.diamond(m, "DiamondWhiteRight", 2, 18.25, 0.6)

    ms.door(m, True, 8.1, top)
    ms.door(m, False, 10.9, top)
    return finish(m, 41, "temple", 12.0, 7.0,
                  "whites for two: each white diamond lies past the other character's pool",
                  "wade the water and take the white diamond past it, which the fire door asks for",
                  "wade the lava and take the white diamond past it, which the ice door asks for")


def level42():
    """Let in from inside. Each door stands in an alcove at one end of the
    room behind a gate: the ice door on the left, the fire door on the
    right. The fire alcove's gate opens from a button out by the ice
    alcove, nine units away; the ice alcove's gate only from a button inside
    the fire alcove. The ice character holds the outside button while the
    fire character goes in; from inside, the fire character holds the ice
    alcove's gate open in turn."""
    m = ms.room(-3)
    floor(m, "FloorA", 0, 6.0)
    water(m, "Water", 6.0, 7.5)
    floor(m, "FloorB", 7.5, 10.0)
    lava(m, "Lava", 10.0, 11.5)
    floor(m, "FloorC", 11.5, W)

    # Each gate has its own button state (controllerRope2): neither button
    # opens the other gate.
    mech.gate(m, "GateIce", 3.5)
    mech.gate(m, "GateFire", 14.0)
    mech.button(m, "ButtonOutside", 4.9, "GateFire", boxes=True)
    mech.button(m, "ButtonInside", 15.4, "GateIce", boxes=True)

    ms.sign(m, "SignWater", "water", 6.75, 4.0)
    ms.sign(m, "SignFire", "fire", 10.75, 4.0)
    ms.torches(m, [1.75, 9.0, 17.25], 5.0)

    ms.diamond(m, "DiamondBlue", 0, 6.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 10.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 10.75, 2.3)

    ms.door(m, False, 1.5)
    ms.door(m, True, 17.5)
    return finish(m, 42, "forge", 9.2, 8.0,
                  "let in from inside: the ice alcove's gate opens only from a button inside the fire alcove",
                  "hold the button far from the fire alcove's gate while the fire character goes in",
                  "hold, from inside the fire alcove, the button of the ice alcove's gate")


def level43():
    """Piggyback. A pool of water seven and a half units wide and a pool of
    lava five and a half, more than any jump carries, even one from the head
    of a partner pushed to the water's edge. The fire character jumps on to the ice
    character's head and rides through the water on it (the white diamond
    hangs at the rider's height); on the island between the pools the ice
    character climbs on to the fire character's head and rides through the
    lava. The two start far from the water, so that a character standing
    still is no springboard over it."""
    m = ms.room(-3)
    floor(m, "FloorA", 0, 2.0)
    water(m, "Water", 2.0, 9.5)
    floor(m, "Island", 9.5, 11.8)
    lava(m, "Lava", 11.8, 17.2)
    floor(m, "FloorC", 17.2, W)

    ms.sign(m, "SignWater", "water", 5.75, 4.5)
    ms.sign(m, "SignFire", "fire", 14.5, 4.5)
    ms.torches(m, [1.75, 10.5, 18.0], 5.5)

    ms.diamond(m, "DiamondBlue", 0, 4.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 7.25, 1.8)
    ms.diamond(m, "DiamondRed", 1, 14.5, 0.6)

    ms.door(m, False, 17.7)
    ms.door(m, True, 18.55)
    return finish(m, 43, "forest-ruin", 0.45, 1.4,
                  "piggyback: each character carries the other on its head through its own pool",
                  "stand still for the fire character to jump on its head, then carry it through the water",
                  "stand still for the ice character to jump on its head, then carry it through the lava")


L44_UP = 3.0     # the upper floor, over the cellars


def level44():
    """Trapdoors. Each door waits in a cellar under the upper floor, and the
    only way down is a trapdoor that the other character opens. The fire
    trapdoor slides aside while somebody stands on its button past a pool of
    water too wide for the fire character; the ice trapdoor's button, past a
    pool of lava too wide for the ice character, is timed. The fire
    character wades the lava and presses the timed button, wades back and
    drops through its trapdoor while the ice character holds it open; then
    the ice character drops through its own before the time is out."""
    m = ms.room(-3)
    up = L44_UP
    slab_bottom = up - 0.5
    floor(m, "FloorLeft", 0, 1.5, up)
    water(m, "Water", 1.5, 6.5, top=up)
    # Under the middle of the upper floor, two cellars with a wall between.
    floor(m, "RockLeft", 6.5, 7.0, up)
    floor(m, "CellarFloor", 7.0, 12.5, 0.0)
    ms.static_block(m, "CellarWall", 9.6, 0.0, 9.9, slab_bottom)
    floor(m, "RockRight", 12.5, 13.0, up)
    ms.static_block(m, "RoofA", 7.0, slab_bottom, 8.3, up)
    ms.static_block(m, "RoofB", 9.3, slab_bottom, 10.4, up)
    ms.static_block(m, "RoofC", 11.4, slab_bottom, 12.5, up)
    mech.slab(m, "TrapFire", 8.3, slab_bottom, 9.3, up, open_dx=-1.1, sprite="platform.moving")
    mech.slab(m, "TrapIce", 10.4, slab_bottom, 11.4, up, open_dx=1.1, sprite="platform.moving")
    lava(m, "Lava", 13.0, 18.0, top=up)
    floor(m, "FloorRight", 18.0, W, up)

    ms.rope_button(m, "ButtonTrapFire", 0.75, "TrapFire", floor=up)
    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTrapIce", 18.5, "TrapIce", floor=up, timed=15.0, slider="TimerBar")

    ms.sign(m, "SignWater", "water", 4.0, up + 2.2)
    ms.sign(m, "SignFire", "fire", 15.5, up + 2.2)
    ms.torches(m, [2.6, 9.75, 16.9], up + 3.3)

    ms.diamond(m, "DiamondBlue", 0, 4.0, up + 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.5, up + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.75, up + 1.9)

    ms.door(m, True, 7.9)
    ms.door(m, False, 11.9)
    return finish(m, 44, "forge", 12.4, 7.1,
                  "trapdoors: each door waits in a cellar under a trapdoor that the other character opens",
                  "hold the fire trapdoor's button, past the water, while the fire character drops through",
                  "wade the lava and press the timed button past it, which opens the ice trapdoor for fifteen seconds",
                  fire_y=up, ice_y=up)


L45_HIGH = 1.5   # the start's floor and the ice, over the doors' floor


def level45():
    """The sliding shot. The doors stand behind a gate by the left wall; its
    box button lies against the right wall, on a low landing past a pit two
    units wide at the end of a strip of ice, fifteen units from the gate.
    The ice is smooth: a box pushed on to it slides on at the speed it was
    pushed. The fire character, fast on the frost, shoots the box off the
    end of the ice across the pit on to the button; pushed by the ice
    character, slow on the frost, or at a walk from the floor before it,
    the box drops short into the pit."""
    m = ms.room(-3)
    hi = L45_HIGH
    floor(m, "FloorDoors", 0, 3.3, hi)
    water(m, "Water", 3.3, 4.8, top=hi)
    floor(m, "FloorA", 4.8, 6.3, hi)
    lava(m, "Lava", 6.3, 7.8, top=hi)
    floor(m, "FloorC", 7.8, 11.0, hi)
    # Smooth ice (no friction): a box slides on over it.
    m.box("SmoothIce", 11.0, -3, 15.0, hi, tag="snow", components={
        "Collider": {"friction": 0.0}, "Sprite": {"sprite": "ice.slab", "size": ms.Vec(4, hi + 3), "sortingOrder": 2}})
    ms.pool(m, "Pit", "black", "pool.black", 15.0, 17.0, top=-1.0, depth=0.5)
    floor(m, "Landing", 17.0, W, 0.0)
    ms.box(m, "Box", 9.8, 0.75, floor=hi)
    mech.gate(m, "Gate", 3.0, floor=hi, height=3.6, lift=3.9)
    mech.button(m, "ButtonBox", 18.4, "Gate", boxes=True)

    ms.sign(m, "SignWater", "water", 4.05, hi + 2.4)
    ms.sign(m, "SignFire", "fire", 7.05, hi + 2.4)
    ms.sign(m, "SignPit", "black", 16.0, 3.6)
    ms.torches(m, [1.35, 9.4, 13.0, 18.0], 5.8)

    ms.diamond(m, "DiamondBlue", 0, 4.05, hi + 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.05, hi + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 5.55, hi + 2.2)

    ms.door(m, True, 0.8, hi)
    ms.door(m, False, 1.95, hi)
    return finish(m, 45, "ice-cavern", 9.3, 8.55,
                  "the sliding shot: on smooth ice a pushed box slides on at its pusher's speed, and only the fire character, fast on the frost, shoots it across the pit",
                  "",
                  "push the box over the ice at the fire character's speed on the frost, so that it flies across the pit on to the gate's button",
                  fire_y=hi, ice_y=hi)


def level46():
    """The updraft lifts the box. The doors stand in the low left corner
    behind a gate whose only button lies up on a shelf, higher than a jump.
    The way up is an updraft rising out of the far end of a wide pool of
    water. The ice character pushes the box through the water into the
    updraft, rides up behind it and pushes it along the shelf against the
    kerb, on to the button: the gate stays up for both. The fire character,
    shut in on the left, cannot reach the box past the water."""
    m = ms.room(-3)
    top = 3.25
    floor(m, "FloorLeft", 0, 4.0)
    lava(m, "Lava", 4.0, 5.0)
    floor(m, "FloorMid", 5.0, 8.5)
    # The shelf is short, with a kerb at its left end: the box, thrown up by
    # the updraft, comes down on the button wherever it lands on the shelf.
    floor(m, "Shelf", 8.5, 10.5, top)
    ms.static_block(m, "Kerb", 8.5, top, 8.75, top + 0.5)
    mech.button(m, "ButtonBox", 9.55, "Gate", floor=top, boxes=True)
    water(m, "Water", 10.5, 16.0)
    mech.updraft(m, "Draft", 10.5, 11.75, 0, top + 1)
    floor(m, "FloorRight", 16.0, W)
    ms.box(m, "Box", 16.25, 0.75)
    mech.gate(m, "Gate", 3.0)

    ms.sign(m, "SignWater", "water", 13.9, 4.5)
    ms.sign(m, "SignFire", "fire", 4.5, 4.0)
    ms.torches(m, [1.4, 6.75, 17.6], 5.5)

    ms.diamond(m, "DiamondRed", 1, 4.5, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 13.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 10.9, 4.3)

    ms.door(m, False, 0.8)
    ms.door(m, True, 2.05)
    return finish(m, 46, "forest-ruin", 7.9, 18.2,
                  "the updraft lifts the box: pushed into an updraft out of the water, a box rises to the shelf and its button",
                  "push the box through the water into the updraft and up on to the shelf's button, which holds the gate before both doors",
                  "")


def level47():
    """The melted pillar drops the box. A box stands on a pillar of ice
    between the two halves of the room. Past a pool of lava too wide for
    the ice character, the fire character holds the button that slides a
    shutter off a red lamp: the beam melts the pillar, the box drops into
    the meltwater on to the button of the gate before the ice door, and
    stays there. The fire door lies behind a gate of its own, whose button
    is twelve units away on the ice character's side: the ice character
    holds it while the fire character comes home."""
    m = ms.room(-3)
    floor(m, "FloorA", 0, 4.0)
    lava(m, "Lava", 4.0, 9.0)
    floor(m, "FloorB", 9.0, 11.0)
    # The pillar fills the pit its meltwater will lie in, so the floor is whole.
    ms.static_block(m, "PillarBed", 11.0, -3, 13.0, -1)
    mech.thawable_ice(m, "Pillar", 11.0, -1, 13.0, 2.8, water=(11.0, 13.0, 0, 1))
    ms.box(m, "Box", 11.6, 0.75, floor=2.8)
    floor(m, "FloorC", 13.0, W)

    # The lamp shines down past the box on the pillar's side; its shutter
    # has a button of its own (controllerRope2), which the plain button of
    # the fire gate does not press.
    mech.beam_straight(m, "HeatLamp", 10.5, 6.0, (11.05, 1.2), red=True)
    mech.slab(m, "Shutter", 9.9, 5.2, 11.1, 5.5, open_dx=-2.0)
    mech.button(m, "ButtonHeat", 9.9, "Shutter", boxes=True)
    # The box drops on this button, which holds the ice gate open.
    mech.button(m, "ButtonBox", 12.0, "GateIce", boxes=True)
    # Taller than a jump from the button's step reaches.
    mech.gate(m, "GateIce", 16.5, height=3.0)
    mech.gate(m, "GateFire", 2.0)
    # On a step: a character stands on it by a jump, but cannot be pushed on to it.
    ms.static_block(m, "ButtonStep", 13.8, 0, 15.0, 0.4)
    ms.rope_button(m, "ButtonFire", 14.4, "GateFire", floor=0.4)

    ms.sign(m, "SignFire", "fire", 6.5, 4.0)
    ms.sign(m, "SignWater", "water", 12.0, 4.6)
    ms.torches(m, [1.0, 7.8, 15.4], 5.5)

    ms.diamond(m, "DiamondRed", 1, 6.5, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 12.85, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 17.6, 2.2)

    ms.door(m, True, 0.8)
    ms.door(m, False, 18.2)
    return finish(m, 47, "ice-cavern", 3.85, 15.6,
                  "the melted pillar drops the box: a red beam thaws the ice under a box, which falls on to a button",
                  "hold the button of the fire gate, twelve units from the gate, while the fire character comes home",
                  "wade the lava and hold the lamp's button until the pillar melts and its box drops on the ice gate's button")


L48_RIM = 2.5      # the floors on both sides of the pit
L48_SUNK = 2.4     # how far the pillar's top lies below the rims: a jump from it falls short


def level48():
    """The partner as a stepping stone. A pit five units wide, a black pool
    at its bottom, parts the start from the doors. In the middle of it
    stands a pillar whose top lies too far down to jump out from. The ice
    character jumps down on to the pillar and stands still; the fire
    character jumps down on to its head and from there up on to the far
    rim, where its button raises the pillar with the ice character on it."""
    m = ms.room(-3)
    rim, sunk = L48_RIM, L48_SUNK
    floor(m, "FloorLeft", 0, 6.0, rim)
    ms.pool(m, "Pit", "black", "pool.black", 6.0, 11.0, top=-1.25, depth=1.75)
    floor(m, "FloorRight", 11.0, W, rim)
    mech.slab(m, "Pillar", 8.5, -3.0, 9.5, rim - sunk, open_dy=sunk, sprite="stone")
    ms.rope_button(m, "ButtonPillar", 14.0, "Pillar", floor=rim)

    ms.sign(m, "SignPit", "black", 8.5, 6.0)
    ms.torches(m, [2.5, 15.0], 5.8)

    ms.diamond(m, "DiamondBlue", 0, 9.0, rim - sunk + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 10.0, 4.3)
    ms.diamond(m, "DiamondRed", 1, 12.0, rim + 0.6)

    ms.door(m, True, 16.4, rim)
    ms.door(m, False, 18.1, rim)
    return finish(m, 48, "temple", 1.2, 3.0,
                  "the partner as a stepping stone: one stands on a sunken pillar in a pit so the other hops over on its head",
                  "jump down on to the sunken pillar and stand still, a step for the fire character to the far rim",
                  "hold the button on the far rim that raises the pillar with the ice character on it",
                  fire_y=rim, ice_y=rim)


L49_DIP = -0.5   # the lava lies half a unit below the floor


def level49():
    """Push the weight last. One weight drives both chains of the room:
    pushed off its pedestal, it draws up the curtain before the doors and
    lets a second chain down to the floor where the way from the lava comes
    up. The ice character crosses the lava on a plank that rises while the
    fire character holds the button by the start; then it waits, and pushes
    the weight off only once the fire character has waded the lava and is
    through under the second chain."""
    m = ms.room(-3)
    dip = L49_DIP
    floor(m, "FloorA", 0, 4.5)
    ms.static_block(m, "LavaBed", 4.5, -3, 9.5, dip - 1.0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 4.5, 9.5, top=dip)
    # The plank rests at the lava's surface and rises flush with the floor.
    mech.slab(m, "Plank", 4.5, dip - 0.25, 9.5, dip, open_dy=-dip)
    # On a step: a character stands on it by a jump, but cannot be pushed on to it.
    ms.static_block(m, "ButtonStep", 3.1, 0, 4.3, 0.5)
    ms.rope_button(m, "ButtonPlank", 3.7, "Plank", floor=0.5)
    floor(m, "FloorB", 9.5, W)

    # Short at first, high enough to walk under; let down (its collider grows
    # twice as fast as its links), it reaches the floor.
    mech.chain(m, "ChainBehind", 10.8, 2.7, 2.6, shortens=False)
    # The weight overhangs its pedestal, so a character walking up meets the weight.
    mech.support(m, "Pedestal", 13.375, 0, 13.625, 0.5)
    mech.chain_head(m, "Weight", 13.0625, 0.5, side=0.875)
    # The curtain hangs to one unit over the floor, its collider as tall as
    # its links, so a character cannot pass under it; drawn up, it clears a
    # character standing on the fallen weight, even when the weight lands
    # against the pedestal and holds the chains part way.
    mech.chain(m, "Curtain", 15.5, 3.5, 5.0, shortens=True, width=0.35)

    ms.sign(m, "SignFire", "fire", 7.0, 3.6)
    ms.torches(m, [1.5, 12.2, 17.6], 5.4)

    ms.diamond(m, "DiamondRed", 1, 6.0, dip + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 8.0, 0.7)
    ms.diamond(m, "DiamondWhite", 2, 14.4, 2.2)

    ms.door(m, True, 17.0)
    ms.door(m, False, 18.3)
    return finish(m, 49, "temple", 2.2, 1.0,
                  "push the weight last: the weight that draws up the curtain before the doors lets a second chain down across the way behind",
                  "",
                  "hold the button by the start that lifts the plank out of the lava; the ice character waits to push the weight until the fire character is through",
                  )


L50_BALCONY = 2.9   # out of a jump's reach from the floor, within one from a head
L50_DIP = -0.5      # the water lies half a unit below the floor


def level50():
    """Changing places, the easy series' finale. The ice character starts in
    the low left corner by the fire door, the fire character up on the
    balcony on the right by the ice door: each must get to the other's
    start, and they meet at the balcony's foot. The fire character comes
    down and stands there, and the ice character, through the water, jumps
    from its head up on to the balcony; there it holds the button that
    lifts a plank out of the water, which is too wide for the fire character,
    and the fire character crosses to its door."""
    m = ms.room(-3)
    top, dip = L50_BALCONY, L50_DIP
    floor(m, "FloorLeft", 0, 3.5)
    water(m, "Water", 3.5, 8.5, top=dip)
    floor(m, "FloorFoot", 8.5, 11.0)
    floor(m, "Balcony", 11.0, 16.25, top)
    lava(m, "Lava", 16.25, 17.25, top=top)
    floor(m, "BalconyEnd", 17.25, W, top)
    # The plank rests at the water's surface and rises flush with the floor.
    mech.slab(m, "Plank", 3.5, dip - 0.25, 8.5, dip, open_dy=-dip)
    ms.rope_button(m, "ButtonPlank", 15.2, "Plank", floor=top)

    ms.sign(m, "SignWater", "water", 6.0, 3.2)
    ms.sign(m, "SignFire", "fire", 16.75, top + 2.2)
    ms.torches(m, [1.5, 9.7, 13.3, 18.3], 5.6)

    ms.diamond(m, "DiamondBlue", 0, 6.0, dip + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 10.9, 3.9)
    ms.diamond(m, "DiamondRed", 1, 16.75, top + 0.6)

    ms.door(m, True, 1.0)
    ms.door(m, False, 18.3, top)
    return finish(m, 50, "forge", 13.4, 2.6,
                  "changing places: each door stands at the other character's start, and the routes cross at the balcony's foot",
                  "hold the balcony's button that lifts the plank out of the water, once up there",
                  "stand still at the balcony's foot, a step for the ice character up on to the balcony",
                  fire_y=top)


LEVELS = {
    "41": level41,
    "42": level42,
    "43": level43,
    "44": level44,
    "45": level45,
    "46": level46,
    "47": level47,
    "48": level48,
    "49": level49,
    "50": level50,
}
