"""Levels "36" to "50", the second half of the easy series: two mechanisms
combined at first (36 to 40), then puzzles as hard as the hardest of the
normal series, and the finale "50", larger than one screen, in which every
family of mechanism appears once. Built from the pieces of make_scenes.py and
mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 50).

The ice character has control at the start; each level shows the picture of
the character in control beside the swap button.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def _floor(m, name, x0, x1, top=0.0, bottom=-3.0):
    ms.static_block(m, name, x0, bottom, x1, top)


def _sunk_pool(m, name, tag, sprite, x0, x1, top=0.0, bottom=-3.0):
    """A pool one unit deep flush with `top`, on a bed of rock down to `bottom`."""
    ms.static_block(m, name + "Bed", x0, bottom, x1, top - 1.0)
    ms.pool(m, name, tag, sprite, x0, x1, top=top)


def _finish(m, number, theme, width=None, high_y=None):
    mech.apply_theme(m, theme)
    ms.finish_level(m, 1.0, 2.0, number)
    mech.control_indicator(m, x=1290, y=18, size=84)
    if width:
        mech.camera_bounds(m, ms.CAMERA[0], width - ms.CAMERA[0], ms.CAMERA[1], high_y)
    return m


L36_WIDTH = 42
L36_LEDGE = 3.0


def level36():
    """The gate and the watch ledge. A gate on the floor opens while somebody
    stands on one of its two buttons: one lies before it, the other up on the
    ledge beyond it, which only an updraft reaches. The ice character holds
    the near button; the fire character passes, rides the updraft and holds
    the button on the ledge, so the ice character can follow. Along the
    ledge, pools for each character to wade and jump."""
    w, top = L36_WIDTH, L36_LEDGE
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 7, 0)
    ms.pool(m, "Water", "watter", "pool.water", 7, 8.5)
    ms.static_block(m, "FloorB", 8.5, -1, 10.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 10.5, 12)
    ms.static_block(m, "FloorC", 12, -1, 21, 0)
    ms.rope_button(m, "ButtonNear", 16.0, "Gate")
    mech.gate(m, "Gate", 18.0)
    mech.updraft(m, "Draft", 19.5, 21, 0, top + 1)
    ms.static_block(m, "Ledge", 21, -1, 27, top)
    ms.rope_button(m, "ButtonLedge", 22.75, "Gate", moves_gate=False, floor=top)
    ms.static_block(m, "PoisonBed", 27, -1, 28, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 27, 28, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 28, -1, 31, top)
    ms.static_block(m, "Water2Bed", 31, -1, 32.5, top - 1)
    ms.pool(m, "Water2", "watter", "pool.water", 31, 32.5, top=top)
    ms.static_block(m, "LedgeC", 32.5, -1, 34, top)
    ms.static_block(m, "Lava2Bed", 34, -1, 35.5, top - 1)
    ms.pool(m, "Lava2", "Fire", "pool.fire", 34, 35.5, top=top)
    ms.static_block(m, "LedgeD", 35.5, -1, w, top)

    ms.sign(m, "SignWater", "water", 7.75)
    ms.sign(m, "SignFire", "fire", 11.25)
    ms.sign(m, "SignPoison", "black", 27.5, top + 2.0)
    ms.sign(m, "SignWater2", "water", 31.75, top + 2.0)
    ms.sign(m, "SignFire2", "fire", 34.75, top + 2.0)
    ms.torches(m, [2.0, 14.0, 24.5, 29.5, 38.0], 5.0)

    ms.diamond(m, "DiamondBlue", 0, 7.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 11.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 20.25, 2.6)
    ms.diamond(m, "DiamondWhite2", 2, 27.5, top + 1.6)
    ms.diamond(m, "DiamondBlue2", 0, 31.75, top + 0.6)
    ms.diamond(m, "DiamondRed2", 1, 34.75, top + 0.6)

    ms.door(m, True, 40.4, top)
    ms.door(m, False, 41.4, top)
    return _finish(m, 36, "temple", width=w)


L37_WIDTH = 36.5


def level37():
    """The slow lift and the quick plank. A timed gate stands past a black
    pit; its button lies before the pit, and the lift across is too slow to
    reach the gate before it shuts. The ice character holds the button while
    the fire character rides the lift through the open gate and stands on a
    button that raises a plank out of the pit; over the plank the ice
    character runs from the timed button through the gate in time."""
    w = L37_WIDTH
    m = mech.wide_room(w, -3)
    _floor(m, "FloorA", 0, 4)
    _sunk_pool(m, "Water", "watter", "pool.water", 4, 5.5)
    _floor(m, "FloorB", 5.5, 7)
    _sunk_pool(m, "Lava", "Fire", "pool.fire", 7, 8.5)
    _floor(m, "FloorC", 8.5, 13.5)
    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTimed", 11.0, "GateTimed", timed=3.0, slider="TimerBar")

    # The pit: six units across. The lift shuttles over it; the plank lies
    # sunk in its black pool (deadly to stand on) and rises flush with the
    # floor while its button is held.
    ms.pool(m, "Pit", "black", "pool.black", 13.5, 19.5, top=-2.0, depth=1.0)
    mech.moving_ground(m, "Lift", 13.5, 15, 0, (14.25, -0.1875), (18.75, -0.1875))
    mech.slab(m, "Plank", 13.5, -2.25, 19.5, -2.0, open_dy=2.0)

    _floor(m, "FloorD", 19.5, 27.5)
    mech.gate(m, "GateTimed", 21.0)
    ms.rope_button(m, "ButtonPlank", 23.0, "Plank")
    ms.static_block(m, "PoisonBed", 27.5, -3, 28.5, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 27.5, 28.5, top=-0.25, depth=0.25)
    _floor(m, "FloorE", 28.5, w)

    ms.sign(m, "SignWater", "water", 4.75)
    ms.sign(m, "SignFire", "fire", 7.75)
    ms.sign(m, "SignPit", "black", 16.5, 3.5)
    ms.sign(m, "SignPoison", "black", 28.0)
    ms.torches(m, [2.0, 10.5, 16.5, 25.0, 32.0])

    ms.diamond(m, "DiamondBlue", 0, 4.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 16.5, 1.2)
    ms.diamond(m, "DiamondWhite2", 2, 28.0, 1.6)

    ms.door(m, True, 34.4)
    ms.door(m, False, 35.5)
    return _finish(m, 37, "forest-ruin", width=w)


L38_WIDTH = 48


def level38():
    """The knob across the water. A blue beam, bent by a prism, ends on a
    mirror whose knob stands past a pool wider than any jump: the ice
    character wades over and pushes the knob along its rail, the mirror
    turns and the beam freezes the pool for the fire character. The ice
    door lies behind a gate with a button on each side and a pool of lava
    wider than any jump beyond it: the ice character holds the near button
    while the fire character passes, wades the lava and holds the far one."""
    w = L38_WIDTH
    d = 4.0   # the whole puzzle stands this far from the left wall
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, d + 15, 0)
    mech.freezable_pool(m, "Water", d + 15, d + 20.5)
    ms.static_block(m, "FloorB", d + 20.5, -1, d + 30.75, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", d + 30.75, d + 35.75)
    ms.static_block(m, "FloorC", d + 35.75, -1, d + 39, 0)
    ms.static_block(m, "PoisonBed", d + 39, -1, d + 40, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", d + 39, d + 40, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorD", d + 40, -1, w, 0)

    mech.beam_tia(m, "Lamp", d + 0.75, 7.5, (1, 0), blue=True,
                  aims=((d + 10.5, 4.0), (d + 17.5, 4.0), (d + 17.5, -1.0)))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, "Lamp", "tia").update({"pos1": ms.Ref("LampAim2"), "pos2": ms.Ref("LampAim2")})
    mech.prism(m, "Prism", d + 3.0, 7.5)
    mech.mirror(m, "Mirror", d + 10.5, 4.0, 0)
    # The beam's last aim turns with the mirror: at -30 degrees it points
    # down at the middle of the pool.
    mech.set_parent(m, "LampAim3", "Mirror")
    mech.mirror_handle(m, "Knob", d + 21.5, 0.8, 2.0, -15.0, "Mirror")

    mech.gate(m, "GateIce", d + 28.5)
    ms.rope_button(m, "ButtonNear", d + 27.0, "GateIce")
    ms.rope_button(m, "ButtonFar", d + 36.75, "GateIce", moves_gate=False)

    ms.sign(m, "SignWater", "water", d + 17.75)
    ms.sign(m, "SignFire", "fire", d + 33.25)
    ms.sign(m, "SignPoison", "black", d + 39.5)
    ms.torches(m, [2.0, d + 8.0, d + 13.5, d + 25.5, d + 32.0, d + 38.0, d + 42.0])

    ms.diamond(m, "DiamondBlue", 0, d + 17.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, d + 23.5, 2.0)
    ms.diamond(m, "DiamondRed", 1, d + 33.25, 0.6)
    ms.diamond(m, "DiamondWhite2", 2, d + 39.5, 1.6)

    ms.door(m, False, d + 29.6)
    ms.door(m, True, d + 43.2)
    return _finish(m, 38, "ice-cavern", width=w)


L39_WIDTH = 42
L39_LEDGE = 3.0


def level39():
    """The updraft over the water. The doors' ledge is reached only by an
    updraft that rises out of a pool wider than any jump. The ice character
    wades in and is lifted up, and on the ledge pushes a knob along its
    rail: the knob turns a mirror under a blue beam bent by a prism, and the
    beam freezes the pool, so the fire character can run into the updraft
    too."""
    w, top = L39_WIDTH, L39_LEDGE
    d = 4.0   # the beam's lamp, prism and mirror stand this far from the left wall
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 8, 9.5)
    ms.static_block(m, "FloorB", 9.5, -1, 19, 0)
    mech.freezable_pool(m, "Water", 19, 24.5)
    mech.updraft(m, "Draft", 23, 24.5, 0, top + 1)
    ms.static_block(m, "Ledge", 24.5, -1, 33, top)
    ms.static_block(m, "PoisonBed", 33, -1, 34, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 33, 34, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 34, -1, 37, top)
    ms.static_block(m, "Water2Bed", 37, -1, 38.5, top - 1)
    ms.pool(m, "Water2", "watter", "pool.water", 37, 38.5, top=top)
    ms.static_block(m, "LedgeC", 38.5, -1, w, top)

    mech.beam_tia(m, "Lamp", d + 0.75, 7.5, (1, 0), blue=True,
                  aims=((d + 10.5, 4.0), (d + 17.5, 4.0), (d + 17.5, -1.0)))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, "Lamp", "tia").update({"pos1": ms.Ref("LampAim2"), "pos2": ms.Ref("LampAim2")})
    mech.prism(m, "Prism", d + 3.0, 7.5)
    mech.mirror(m, "Mirror", d + 10.5, 4.0, 0)
    # The beam's last aim turns with the mirror: at -30 degrees it points
    # down at the pool.
    mech.set_parent(m, "LampAim3", "Mirror")
    mech.mirror_handle(m, "Knob", 25.75, top + 0.8, 2.0, -15.0, "Mirror")

    ms.sign(m, "SignFire", "fire", 8.75)
    ms.sign(m, "SignWater", "water", 21.0)
    ms.sign(m, "SignPoison", "black", 33.5, top + 2.0)
    ms.sign(m, "SignWater2", "water", 37.75, top + 2.0)
    ms.torches(m, [2.0, 12.0, 17.0, 28.0, 35.5, 40.0], 5.0)

    ms.diamond(m, "DiamondRed", 1, 8.75, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 21.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 23.75, 2.6)
    ms.diamond(m, "DiamondWhite2", 2, 33.5, top + 1.6)
    ms.diamond(m, "DiamondBlue2", 0, 37.75, top + 0.6)

    ms.door(m, True, 40.4, top)
    ms.door(m, False, 41.4, top)
    return _finish(m, 39, "forest-ruin", width=w)


L40_WIDTH = 36


def level40():
    """Two lamps, two shutters, one for each character. A blue lamp over a
    pool wider than any jump is shut off until somebody stands on the
    button before the pool: the ice character holds it until the pool has
    frozen, and the fire character runs over. Beyond, a wall of ice stands
    before the ice door under a red lamp, whose shutter slides aside while
    the fire character holds the button short of its own door."""
    w = L40_WIDTH
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 8, 9.5)
    ms.static_block(m, "FloorB", 9.5, -1, 14, 0)
    mech.freezable_pool(m, "Water", 14, 19.5)
    ms.static_block(m, "FloorC", 19.5, -1, 28, 0)
    # The wall fills the pit its meltwater will lie in, so the floor is whole.
    mech.thawable_ice(m, "IceWall", 28, -1, 30, 2.5, water=(28, 30, 0, 1))
    ms.static_block(m, "FloorD", 30, -1, w, 0)

    # The cold lamp's shutter is held open by a button that is not one of
    # the plain buttons (those all open together).
    mech.beam_straight(m, "ColdLamp", 16.75, 6.5, (16.75, -1.0), red=False)
    mech.slab(m, "ColdShutter", 15.75, 5.0, 17.75, 5.375, open_dx=3.0)
    mech.button(m, "ButtonCold", 13.0, "ColdShutter", boxes=True)
    mech.beam_straight(m, "HeatLamp", 29.0, 6.5, (29.0, -1.0), red=True)
    mech.slab(m, "HeatShutter", 28.0, 5.0, 30.0, 5.375, open_dx=-3.0)
    ms.rope_button(m, "ButtonHeat", 22.5, "HeatShutter")

    ms.sign(m, "SignFire", "fire", 8.75)
    ms.sign(m, "SignWater", "water", 15.0)
    ms.torches(m, [2.0, 11.5, 21.0, 25.5, 33.0])

    ms.diamond(m, "DiamondRed", 1, 8.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 18.5, 0.9)
    ms.diamond(m, "DiamondBlue", 0, 29.0, 0.6)
    ms.diamond(m, "DiamondWhite2", 2, 24.0, 1.6)

    ms.door(m, True, 26.0)
    ms.door(m, False, 33.0)
    return _finish(m, 40, "ice-cavern", width=w)


L41_WIDTH = 41
L41_LEDGE = 3.0


def level41():
    """The box through the gate. The first gate opens while somebody stands
    on either of its buttons: one right by the start, the other beyond a
    second gate that only a box on its button holds open. The ice character
    holds the first button; the fire character pushes the box through the
    first gate against the second, on to its button, passes and holds the
    first gate's far button, so the ice character follows. Then an updraft
    to the doors' ledge and its pools."""
    w, top = L41_WIDTH, L41_LEDGE
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 24, 0)
    ms.rope_button(m, "ButtonNear", 3.5, "GateFirst")
    ms.box(m, "Box", 7.0, 0.75)
    mech.gate(m, "GateFirst", 10.0)
    mech.gate(m, "GateBox", 16.0)
    mech.button(m, "ButtonBox", 15.45, "GateBox", boxes=True)
    ms.rope_button(m, "ButtonFar", 19.0, "GateFirst", moves_gate=False)
    mech.updraft(m, "Draft", 22.5, 24, 0, top + 1)
    ms.static_block(m, "Ledge", 24, -1, 28.5, top)
    ms.static_block(m, "PoisonBed", 28.5, -1, 29.5, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 28.5, 29.5, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 29.5, -1, 32.5, top)
    ms.static_block(m, "WaterBed", 32.5, -1, 34, top - 1)
    ms.pool(m, "Water", "watter", "pool.water", 32.5, 34, top=top)
    ms.static_block(m, "LedgeC", 34, -1, 35.5, top)
    ms.static_block(m, "LavaBed", 35.5, -1, 37, top - 1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 35.5, 37, top=top)
    ms.static_block(m, "LedgeD", 37, -1, w, top)

    ms.sign(m, "SignPoison", "black", 29.0, top + 2.0)
    ms.sign(m, "SignWater", "water", 33.25, top + 2.0)
    ms.sign(m, "SignFire", "fire", 36.25, top + 2.0)
    ms.torches(m, [2.0, 7.5, 13.0, 20.5, 26.5, 38.5], 5.0)

    ms.diamond(m, "DiamondWhite", 2, 3.5, 2.2)
    ms.diamond(m, "DiamondWhite2", 2, 23.25, 2.6)
    ms.diamond(m, "DiamondWhite3", 2, 29.0, top + 1.6)
    ms.diamond(m, "DiamondBlue", 0, 33.25, top + 0.6)
    ms.diamond(m, "DiamondRed", 1, 36.25, top + 0.6)

    ms.door(m, True, 39.4, top)
    ms.door(m, False, 40.4, top)
    return _finish(m, 41, "forge", width=w)


L42_WIDTH = 40


def level42():
    """The two chains. One weight drives both chains of the room: pushed off
    its plinth, it draws the low chain before the doors up and lets the
    high chain by the start down to the floor, where nobody passes it
    again. A gate between them opens from either of two buttons, one before
    the high chain and one past the gate. The ice character holds the first,
    the fire character passes and holds the second, and only once the ice
    character is through too may the weight be pushed."""
    w = L42_WIDTH
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 4, 0)
    ms.pool(m, "Water", "watter", "pool.water", 4, 5.5)
    ms.static_block(m, "FloorB", 5.5, -1, 7, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 7, 8.5)
    ms.static_block(m, "FloorC", 8.5, -1, 34, 0)
    ms.static_block(m, "PoisonBed", 34, -1, 35, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 34, 35, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorD", 35, -1, w, 0)

    ms.rope_button(m, "ButtonNear", 13.0, "Gate")
    # Short at first, high enough to walk under; let down, its links reach
    # the floor.
    mech.chain(m, "ChainHigh", 16.0, 2.8, 2.0, shortens=False)
    mech.gate(m, "Gate", 17.5)
    ms.rope_button(m, "ButtonMid", 19.5, "Gate", moves_gate=False)
    mech.support(m, "Plinth", 24, 0, 26.5, 0.5)
    mech.chain_head(m, "Weight", 25.5, 0.5)
    mech.chain(m, "ChainLow", 30.0, 3.0, 4.5, shortens=True, collider_height=6.0)

    ms.sign(m, "SignWater", "water", 4.75)
    ms.sign(m, "SignFire", "fire", 7.75)
    ms.sign(m, "SignPoison", "black", 34.5)
    ms.torches(m, [2.0, 11.0, 21.5, 27.5, 32.5, 37.0])

    ms.diamond(m, "DiamondBlue", 0, 4.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 13.0, 2.2)
    ms.diamond(m, "DiamondWhite2", 2, 25.0, 2.2)
    ms.diamond(m, "DiamondWhite3", 2, 34.5, 1.6)

    ms.door(m, True, 38.4)
    ms.door(m, False, 39.4)
    return _finish(m, 42, "temple", width=w)


L43_WIDTH = 39.5
L43_LEDGE = 3.0
L43_DIP = -0.5   # the lava lies half a unit below the floor


def level43():
    """Each pool needs the other character. A pool wider than any jump
    comes first: the ice character wades it and holds, on its far side,
    the button that slides a shutter off a blue lamp, until the pool has
    frozen for the fire character. A pool of lava wider than any jump comes
    next: the fire character wades it and holds, on its far side, the button
    that lifts a plank out of it for the ice character. Then an updraft to
    the doors' ledge, past a black pool and a little lava."""
    w, top, dip = L43_WIDTH, L43_LEDGE, L43_DIP
    m = mech.wide_room(w, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 6, 0)
    ms.static_block(m, "WaterBed", 6, -1.5, 11.5, -1)
    mech.freezable_pool(m, "Water", 6, 11.5)
    ms.static_block(m, "FloorB", 11.5, -1.5, 16, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 16, 21.5, top=dip)
    ms.static_block(m, "FloorC", 21.5, -1.5, 26, 0)
    mech.updraft(m, "Draft", 24.5, 26, 0, top + 1)
    ms.static_block(m, "Ledge", 26, -1.5, 30, top)
    ms.static_block(m, "PoisonBed", 30, -1.5, 31, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 30, 31, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 31, -1.5, 33.5, top)
    ms.static_block(m, "Lava2Bed", 33.5, -1.5, 34.75, top - 1)
    ms.pool(m, "Lava2", "Fire", "pool.fire", 33.5, 34.75, top=top)
    ms.static_block(m, "LedgeC", 34.75, -1.5, w, top)

    # The cold lamp's button is not one of the plain buttons (those all
    # open together), so the plank's button leaves the shutter shut.
    mech.beam_straight(m, "ColdLamp", 8.75, 6.5, (8.75, -1.0), red=False)
    mech.slab(m, "ColdShutter", 7.75, 5.0, 9.75, 5.375, open_dx=3.0)
    mech.button(m, "ButtonCold", 13.5, "ColdShutter", boxes=True)
    # The plank rests at the lava's surface and rises flush with the floor.
    mech.slab(m, "Plank", 16, dip - 0.25, 21.5, dip, open_dy=-dip)
    ms.rope_button(m, "ButtonPlank", 23.0, "Plank")

    ms.sign(m, "SignWater", "water", 7.0)
    ms.sign(m, "SignFire", "fire", 18.75)
    ms.sign(m, "SignPoison", "black", 30.5, top + 2.0)
    ms.sign(m, "SignFire2", "fire", 34.125, top + 2.0)
    ms.torches(m, [2.0, 14.75, 22.5, 28.0, 32.25, 36.5])

    ms.diamond(m, "DiamondBlue", 0, 10.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 18.75, dip + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 25.25, 2.6)
    ms.diamond(m, "DiamondWhite2", 2, 30.5, top + 1.6)
    ms.diamond(m, "DiamondRed2", 1, 34.125, top + 0.6)

    ms.door(m, True, 37.9, top)
    ms.door(m, False, 38.9, top)
    return _finish(m, 43, "forest-ruin", width=w)


L44_WIDTH = 40


def level44():
    """The ferry. The gate before the doors opens only while a box stands
    on its button, and the box starts on the near side of a black pit wider
    than any jump. The ice character pushes the box on to the lift, which
    carries it over alone and leaves it on the far side; the ice character
    follows on the lift's next crossing and pushes it on against the gate.
    Past the gate a wall of ice stands before the ice door, under a red lamp
    whose shutter slides aside while the fire character holds its button."""
    w = L44_WIDTH
    m = mech.wide_room(w, -3)
    _floor(m, "FloorA", 0, 4)
    _sunk_pool(m, "Water", "watter", "pool.water", 4, 5.5)
    _floor(m, "FloorB", 5.5, 7)
    _sunk_pool(m, "Lava", "Fire", "pool.fire", 7, 8.5)
    _floor(m, "FloorC", 8.5, 15)
    ms.box(m, "Box", 11.0, 0.75)
    ms.pool(m, "Pit", "black", "pool.black", 15, 20, top=-2.0, depth=1.0)
    mech.moving_ground(m, "Lift", 15, 16.5, 0, (15.75, -0.1875), (19.25, -0.1875))
    _floor(m, "FloorD", 20, 30)
    mech.gate(m, "Gate", 25.0)
    mech.button(m, "ButtonBox", 24.45, "Gate", boxes=True)
    ms.static_block(m, "IceWallBed", 30, -3, 32, -1)
    mech.thawable_ice(m, "IceWall", 30, -1, 32, 2.5, water=(30, 32, 0, 1))
    mech.beam_straight(m, "HeatLamp", 31.0, 6.5, (31.0, -1.0), red=True)
    mech.slab(m, "Shutter", 30.0, 5.0, 32.0, 5.375, open_dx=3.0)
    _floor(m, "FloorE", 32, w)
    ms.rope_button(m, "ButtonHeat", 26.5, "Shutter")

    ms.sign(m, "SignWater", "water", 4.75)
    ms.sign(m, "SignFire", "fire", 7.75)
    ms.sign(m, "SignPit", "black", 17.5, 3.5)
    ms.torches(m, [2.0, 11.0, 17.5, 22.5, 27.0, 35.0])

    ms.diamond(m, "DiamondBlue", 0, 4.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 17.5, 1.2)
    ms.diamond(m, "DiamondBlue2", 0, 31.0, 0.6)
    ms.diamond(m, "DiamondWhite2", 2, 26.5, 1.6)

    ms.door(m, True, 28.2)
    ms.door(m, False, 38.0)
    return _finish(m, 44, "forge", width=w)


L45_WIDTH = 33


def level45():
    """Fast on the ice. Walking under a hanging lever slides a shutter off a
    blue lamp, which freezes a pool wider than any jump. A timed gate stands
    past the pool, its button before it: on the ice the fire character runs
    fast enough to beat the gate, the ice character is far too slow. So the
    fire character holds the button while the ice character crosses, then
    runs through itself, and beyond, the ice character holds the button of
    the gate before the fire door."""
    w = L45_WIDTH
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 3, 0)
    ms.pool(m, "Water", "watter", "pool.water", 3, 4.5)
    ms.static_block(m, "FloorB", 4.5, -1, 6, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 6, 7.5)
    ms.static_block(m, "FloorC", 7.5, -1, 14, 0)
    mech.freezable_pool(m, "Wide", 14, 19.5)
    ms.static_block(m, "FloorD", 19.5, -1, 29, 0)
    ms.static_block(m, "PoisonBed", 29, -1, 30, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 29, 30, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorE", 30, -1, w, 0)

    mech.hanging_lever(m, "Lever", 10.0, gate_name="Shutter")
    mech.beam_straight(m, "ColdLamp", 16.75, 6.5, (16.75, -1.0), red=False)
    mech.slab(m, "Shutter", 15.75, 5.0, 17.75, 5.375, open_dx=3.0)
    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTimed", 12.5, "GateTimed", timed=2.0, slider="TimerBar")
    mech.gate(m, "GateTimed", 21.0)
    ms.rope_button(m, "ButtonFire", 24.0, "GateFire")
    mech.gate(m, "GateFire", 27.5)

    ms.sign(m, "SignWater", "water", 3.75)
    ms.sign(m, "SignFire", "fire", 6.75)
    ms.sign(m, "SignPoison", "black", 29.5)
    ms.torches(m, [2.0, 8.0, 13.0, 22.5, 25.0, 31.0])

    ms.diamond(m, "DiamondBlue", 0, 3.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 6.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 16.75, 0.9)
    ms.diamond(m, "DiamondWhite2", 2, 29.5, 1.6)

    ms.door(m, False, 26.0)
    ms.door(m, True, 32.0)
    return _finish(m, 45, "ice-cavern", width=w)


L46_WIDTH = 42.5
L46_LEDGE = 3.0
L46_DIP = -0.5


def level46():
    """The updraft out of the lava. The only way up to the ledge is an
    updraft that rises out of the far end of a lava pool wider than any
    jump. The fire character wades in pushing the box before it, rides up
    behind the box and pushes it on along the ledge against the gate there,
    on to its button; past the gate the fire character holds the button
    that lifts a plank out of the near part of the lava, so the ice
    character can walk into the updraft too."""
    w, top, dip = L46_WIDTH, L46_LEDGE, L46_DIP
    m = mech.wide_room(w, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 10, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 10, 16, top=dip)
    mech.slab(m, "Plank", 10, dip - 0.25, 14.5, dip, open_dy=-dip)
    mech.updraft(m, "Draft", 14.5, 16, dip, top + 1)
    ms.box(m, "Box", 5.0, 0.75)
    ms.static_block(m, "Ledge", 16, -1.5, 29.5, top)
    mech.gate(m, "Gate", 21.5, floor=top)
    mech.button(m, "ButtonBox", 20.95, "Gate", floor=top, boxes=True)
    ms.rope_button(m, "ButtonPlank", 25.0, "Plank", floor=top)
    ms.static_block(m, "PoisonBed", 29.5, -1.5, 30.5, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 29.5, 30.5, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 30.5, -1.5, 33.5, top)
    ms.static_block(m, "WaterBed", 33.5, -1.5, 35, top - 1)
    ms.pool(m, "Water", "watter", "pool.water", 33.5, 35, top=top)
    ms.static_block(m, "LedgeC", 35, -1.5, 36.5, top)
    ms.static_block(m, "Lava2Bed", 36.5, -1.5, 38, top - 1)
    ms.pool(m, "Lava2", "Fire", "pool.fire", 36.5, 38, top=top)
    ms.static_block(m, "LedgeD", 38, -1.5, w, top)

    ms.sign(m, "SignFire", "fire", 12.25, 4.0)
    ms.sign(m, "SignPoison", "black", 30.0, top + 2.0)
    ms.sign(m, "SignWater", "water", 34.25, top + 2.0)
    ms.sign(m, "SignFire2", "fire", 37.25, top + 2.0)
    ms.torches(m, [2.0, 7.5, 18.5, 27.0, 35.75, 40.0], 5.0)

    ms.diamond(m, "DiamondRed", 1, 12.25, dip + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 15.25, 3.4)
    ms.diamond(m, "DiamondWhite2", 2, 30.0, top + 1.6)
    ms.diamond(m, "DiamondBlue", 0, 34.25, top + 0.6)
    ms.diamond(m, "DiamondRed2", 1, 37.25, top + 0.6)

    ms.door(m, True, 40.5, top)
    ms.door(m, False, 41.5, top)
    return _finish(m, 46, "forest-ruin", width=w)


L47_WIDTH = 40


def level47():
    """The box on the pillar. A box stands on a pillar of ice under a red
    lamp. Both plain buttons of the room hold the first gate open and the
    lamp's shutter aside together: the ice character holds the near one,
    the beam melts the pillar and the box drops into its meltwater, on to
    the button of the gate before the doors. The fire character passes the
    first gate and holds the far button, so the ice character follows."""
    w = L47_WIDTH
    d = 5.0   # the puzzle stands this far to the right of the pools by the start
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 4, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 4, 5.5)
    ms.static_block(m, "FloorB", 5.5, -1, 8, 0)
    ms.pool(m, "Water", "watter", "pool.water", 8, 9.5)
    ms.static_block(m, "FloorC", 9.5, -1, d + 18, 0)
    ms.rope_button(m, "ButtonNear", d + 9.0, "Gate")
    mech.gate(m, "Gate", d + 11.0)
    ms.rope_button(m, "ButtonHeat", d + 15.0, "Shutter")
    # The pillar fills the pit its meltwater will lie in, so the floor is whole.
    mech.thawable_ice(m, "Pillar", d + 18, -1, d + 20, 2.5, water=(d + 18, d + 20, 0, 1))
    ms.box(m, "Box", d + 18.625, 0.75, floor=2.5)
    # The lamp shines down on the pillar's side, under the box on top.
    mech.beam_straight(m, "HeatLamp", d + 14.0, 6.0, (d + 18.2, 2.0), red=True)
    mech.slab(m, "Shutter", d + 13.25, 5.0, d + 14.75, 5.375, open_dx=3.0)
    # The box lands on the meltwater: this button takes it there.
    mech.button(m, "ButtonBox", d + 19.0, "GateDoors", boxes=True)
    ms.static_block(m, "FloorD", d + 20, -1, d + 26, 0)
    mech.gate(m, "GateDoors", d + 23.0)
    ms.static_block(m, "PoisonBed", d + 26, -1, d + 27, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", d + 26, d + 27, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorE", d + 27, -1, w, 0)

    ms.sign(m, "SignFire", "fire", 4.75)
    ms.sign(m, "SignWater", "water", 8.75)
    ms.sign(m, "SignPoison", "black", d + 26.5)
    ms.torches(m, [2.0, 7.0, d + 7.0, d + 13.0, d + 16.5, d + 24.5, d + 30.5, d + 33.0])

    ms.diamond(m, "DiamondRed", 1, 4.75, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 8.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, d + 9.0, 2.2)
    ms.diamond(m, "DiamondBlue2", 0, d + 19.0, 2.0)
    ms.diamond(m, "DiamondWhite2", 2, d + 26.5, 1.6)

    ms.door(m, True, d + 32.0)
    ms.door(m, False, d + 33.5)
    return _finish(m, 47, "ice-cavern", width=w)


L48_WIDTH = 36
L48_LEDGE = 2.5


def level48():
    """Shoulders. The box is needed on the button of the first gate, so
    there is none left for the doors' ledge, higher than a jump: the fire
    character stands against the ledge and the ice character jumps from its
    head on to the ledge. Up there the ice character holds a button that
    raises a step out of the floor under the fire character."""
    w, top = L48_WIDTH, L48_LEDGE
    m = mech.wide_room(w, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 4, 0)
    ms.static_block(m, "WaterBed", 4, -1.5, 5.5, -1)
    ms.pool(m, "Water", "watter", "pool.water", 4, 5.5)
    ms.static_block(m, "FloorB", 5.5, -1.5, 7, 0)
    ms.static_block(m, "LavaBed", 7, -1.5, 8.5, -1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 7, 8.5)
    ms.static_block(m, "FloorC", 8.5, -1.5, 20.5, 0)
    ms.box(m, "Box", 11.0, 0.75)
    mech.gate(m, "Gate", 15.5)
    mech.button(m, "ButtonBox", 14.95, "Gate", boxes=True)
    # A kerb under the gate keeps the box on its button: it goes no further.
    ms.static_block(m, "Kerb", 15.6875, 0, 16.0, 0.5)
    # The step lies flush with the floor against the ledge and rises while
    # the button on the ledge is held.
    ms.static_block(m, "StepBed", 20.5, -1.5, 22, -0.75)
    mech.slab(m, "Step", 20.5, -0.75, 22, 0, open_dy=1.25, sprite="stone")
    ms.static_block(m, "Ledge", 22, -1.5, 29, top)
    ms.rope_button(m, "ButtonStep", 25.0, "Step", floor=top)
    ms.static_block(m, "PoisonBed", 29, -1.5, 30, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 29, 30, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 30, -1.5, w, top)

    ms.sign(m, "SignWater", "water", 4.75)
    ms.sign(m, "SignFire", "fire", 7.75)
    ms.sign(m, "SignPoison", "black", 29.5, top + 2.0)
    ms.torches(m, [2.0, 10.0, 18.0, 26.0, 33.0])

    ms.diamond(m, "DiamondBlue", 0, 4.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 20.0, 3.4)
    ms.diamond(m, "DiamondWhite2", 2, 29.5, top + 1.6)

    ms.door(m, False, 33.5, top)
    ms.door(m, True, 34.8, top)
    return _finish(m, 48, "temple", width=w)


L49_WIDTH = 42
L49_RUN = 6.0   # the floor between the first button and the first gate: a long way to hold it


def level49():
    """The relay. Two gates that every plain button of the room opens
    together, and three buttons spaced so that each character in turn holds
    the way for the other: the ice character holds the first button while the
    fire character runs to the first gate, through it and over the water to the
    second button; the fire character holds it while the ice character passes,
    over the fire character and the lava, through the second gate to the
    third; the ice character holds that while the fire character wades the lava
    and follows. Nobody can hold a button and pass its gate alone."""
    w, d = L49_WIDTH, L49_RUN
    m = mech.wide_room(w, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 10 + d, 0)
    ms.rope_button(m, "ButtonFirst", 5.0, "GateA")
    mech.gate(m, "GateA", 8.0 + d)
    ms.static_block(m, "WaterBed", 10 + d, -1.5, 11.5 + d, -1)
    ms.pool(m, "Water", "watter", "pool.water", 10 + d, 11.5 + d)
    ms.static_block(m, "FloorB", 11.5 + d, -1.5, 17 + d, 0)
    ms.rope_button(m, "ButtonSecond", 13.0 + d, "GateB")
    ms.static_block(m, "LavaBed", 17 + d, -1.5, 18.5 + d, -1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 17 + d, 18.5 + d)
    ms.static_block(m, "FloorC", 18.5 + d, -1.5, 27 + d, 0)
    mech.gate(m, "GateB", 21.0 + d)
    ms.rope_button(m, "ButtonThird", 23.0 + d, "GateB", moves_gate=False)
    ms.static_block(m, "PoisonBed", 27 + d, -1.5, 28.5 + d, -1)
    ms.pool(m, "Poison", "black", "pool.black", 27 + d, 28.5 + d)
    ms.static_block(m, "FloorD", 28.5 + d, -1.5, w, 0)

    ms.sign(m, "SignWater", "water", 10.75 + d)
    ms.sign(m, "SignFire", "fire", 17.75 + d)
    ms.sign(m, "SignPoison", "black", 27.75 + d)
    ms.torches(m, [3.0, 9.0, 15.0 + d, 25.0 + d, 33.0 + d])

    ms.diamond(m, "DiamondBlue", 0, 10.75 + d, 0.6)
    ms.diamond(m, "DiamondRed", 1, 17.75 + d, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 27.75 + d, 2.6)

    ms.door(m, False, 30.5 + d)
    ms.door(m, True, 33.0 + d)
    return _finish(m, 49, "ice-cavern", width=w)


L50_WIDTH = 79.5
L50_LEDGE, L50_BALCONY = 3.0, 6.0


def level50():
    """The finale, four screens wide and a storey taller: the camera follows.
    Every family of mechanism once, in the order a player met them. A chain
    hangs too low to pass: its weight, pushed off its plinth, sets it drawing
    itself up, and pushed on against the gate beyond it stands on its button.
    A lift crosses a black pit. A hanging lever slides a shutter off a red
    lamp, whose beam melts a wall of ice into a pool. A knob on a rail turns
    a mirror until a blue beam, bent by a prism, freezes a pool wider than
    any jump. A timed gate, then a gate with a button on each side that each
    character holds for the other. Two updrafts lift the characters to a
    balcony over the whole hall, where the doors wait past a black pool."""
    w = L50_WIDTH
    ledge, balcony = L50_LEDGE, L50_BALCONY
    m = mech.wide_room(w, -3)

    # The start: a water pool that the ice character wades and the fire
    # character jumps.
    _floor(m, "FloorStart", 0, 3.25)
    _sunk_pool(m, "Water", "watter", "pool.water", 3.25, 4.5)

    # The chain and its weight; the weight held against the gate presses its button.
    _floor(m, "FloorChain", 4.5, 18.5)
    mech.support(m, "Plinth", 8, 0, 10.5, 0.5)
    mech.chain_head(m, "Weight", 9.5, 0.5)
    mech.chain(m, "Chain", 13.0, 3.0, 4.5, shortens=True, collider_height=6.0)
    mech.gate(m, "GateWeight", 16.0)
    mech.button(m, "ButtonWeight", 15.5, "GateWeight", boxes=True)

    # The pit and its lift: five units across, more than any jump carries.
    ms.pool(m, "Pit", "black", "pool.black", 18.5, 23.5, top=-2.0, depth=1.0)
    mech.moving_ground(m, "Lift", 18.5, 20, 0, (19.25, -0.1875), (22.75, -0.1875))

    # The lever, the red lamp and the wall of ice; then the lava.
    _floor(m, "FloorLever", 23.5, 30.5)
    mech.hanging_lever(m, "Lever", 26.5, gate_name="Shutter")
    ms.static_block(m, "IceWallBed", 30.5, -3, 32.5, -1)
    mech.thawable_ice(m, "IceWall", 30.5, -1, 32.5, 2.5, water=(30.5, 32.5, 0, 1))
    mech.beam_straight(m, "HeatLamp", 31.5, 6.5, (31.5, -1.0), red=True)
    mech.slab(m, "Shutter", 30.5, 5.0, 32.5, 5.375, open_dx=-3.0)
    _floor(m, "FloorMelt", 32.5, 34)
    _sunk_pool(m, "Lava", "Fire", "pool.fire", 34, 35.25)

    # The blue lamp, its prism, the mirror and the knob that turns it, and the
    # wide pool the beam freezes once the mirror is turned.
    _floor(m, "FloorKnob", 35.25, 50.25)
    mech.beam_tia(m, "ColdLamp", 36.0, 7.5, (1, 0), blue=True,
                  aims=((45.75, 4.0), (52.75, 4.0), (52.75, -1.0)))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, "ColdLamp", "tia").update({"pos1": ms.Ref("ColdLampAim2"), "pos2": ms.Ref("ColdLampAim2")})
    mech.prism(m, "Prism", 38.25, 7.5)
    mech.mirror(m, "Mirror", 45.75, 4.0, 0)
    # The beam's last aim turns with the mirror: at -30 degrees it points down
    # at the middle of the pool.
    mech.set_parent(m, "ColdLampAim3", "Mirror")
    mech.mirror_handle(m, "Knob", 45.25, 0.8, 2.0, -15.0, "Mirror")
    ms.static_block(m, "WideWaterBed", 50.25, -3, 55.75, -1)
    mech.freezable_pool(m, "WideWater", 50.25, 55.75)

    # The timed gate, and the gate with a button on each side.
    _floor(m, "FloorGates", 55.75, 69)
    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTimed", 56.75, "GateTimed", timed=5.0, slider="TimerBar")
    mech.gate(m, "GateTimed", 59.25)
    mech.gate(m, "GateLast", 64.5)
    ms.rope_button(m, "ButtonNear", 62.5, "GateLast")
    ms.rope_button(m, "ButtonFar", 66.0, "GateLast", moves_gate=False)

    # The ascent: an updraft to the ledge, another to the balcony, the doors
    # past a black pool at the top.
    mech.updraft(m, "DraftLow", 67.5, 69, 0, ledge + 1)
    _floor(m, "Ledge", 69, 75, ledge)
    mech.updraft(m, "DraftHigh", 73.375, 75, ledge, balcony + 1)
    _floor(m, "BalconyBase", 75, w, balcony - 0.5)
    ms.static_block(m, "BalconyA", 75, balcony - 0.5, 76.5, balcony)
    ms.pool(m, "Poison", "black", "pool.black", 76.5, 77.5, top=balcony - 0.25, depth=0.25)
    ms.static_block(m, "BalconyB", 77.5, balcony - 0.5, w, balcony)

    for name, pool, x, y in [("SignWater", "water", 3.875, 3.75), ("SignPit", "black", 21.0, 3.5),
                             ("SignLava", "fire", 34.625, 3.75), ("SignWide", "water", 53.0, 3.0),
                             ("SignPoison", "black", 77.0, balcony + 1.9)]:
        ms.sign(m, name, pool, x, y)
    ms.torches(m, [2.0, 11.5, 25.0, 37.5, 48.0, 58.0, 66.0, 71.5])
    for i, x in enumerate([76.0, 78.75]):
        m.point("BalconyTorch%d" % (i + 1), x, balcony + 2.6, components={
            "Sprite": {"sprite": "torch.0", "size": ms.Vec(0.42, 0.84), "sortingOrder": 1},
            "Animator": {"controller": "Torch"}})

    ms.diamond(m, "DiamondBlue", 0, 3.875, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.0, 2.2)
    ms.diamond(m, "DiamondWhitePit", 2, 21.0, 1.2)
    ms.diamond(m, "DiamondRed", 1, 34.625, 0.6)
    ms.diamond(m, "DiamondWhiteKnob", 2, 47.75, 2.0)
    ms.diamond(m, "DiamondBlueWide", 0, 53.0, 0.6)
    ms.diamond(m, "DiamondWhiteDraft", 2, 68.25, 2.6)
    ms.diamond(m, "DiamondWhiteTop", 2, 77.0, balcony + 1.6)

    ms.door(m, True, 78.1, balcony)
    ms.door(m, False, 79.0, balcony)
    return _finish(m, 50, "forge", width=w, high_y=balcony + 0.5)


LEVELS = {
    "36": level36,
    "37": level37,
    "38": level38,
    "39": level39,
    "40": level40,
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
