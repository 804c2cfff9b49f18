"""Levels "4" to "11": the mechanisms met one at a time, each level a puzzle
for both characters. Built from the pieces of make_scenes.py and mechanisms.py;
make_scenes.py writes them (python3 tools/scenes/make_scenes.py --force 4).

Every room is 19 units wide with its floor at y = 0 unless a level says
otherwise; the ice character has control at the start.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def level4():
    """A box pushed against the first gate presses the button in front of it and
    holds the gate open; the second gate is timed: it rises while somebody stands
    on its button and stays up for four seconds after, shown on the bar under
    the level label. Each character holds it for itself; the pools between
    sort out who takes which diamond."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    ms.pool(m, "Water", "watter", "pool.water", 9, 10.5)
    ms.static_block(m, "FloorC", 10.5, -1, 12.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.5, 14)
    ms.static_block(m, "FloorD", 14, -1, ms.ROOM_W, 0)

    ms.box(m, "Box", 3.0, 0.75)
    mech.gate(m, "GateBox", 7.75)
    # Pushed against the shut gate the box stands on the button: the gate rises
    # and stays up, and the box is a step to jump over.
    mech.button(m, "ButtonBox", 7.1875, "GateBox", boxes=True)
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "GateTimed", 15.5)
    mech.button(m, "ButtonTimed", 11.5, "GateTimed", timed=4.0, slider="TimerBar")

    ms.sign(m, "SignWater", "water", 9.75)
    ms.sign(m, "SignFire", "fire", 13.25)
    ms.torches(m, [2.0, 11.5, 17.5])

    ms.diamond(m, "DiamondWhite", 2, 7.2, 1.9)
    ms.diamond(m, "DiamondBlue", 0, 9.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 13.25, 0.6)

    ms.door(m, True, 17.0)
    ms.door(m, False, 18.3)
    mech.apply_theme(m, "temple")
    return ms.finish_level(m, 1.0, 2.0, 4)


SHELF = 3.0   # the doors' shelf in level 5: well over a jump, reached by the lift


def level5():
    """A lift shuttles endlessly between the floor and the doors' shelf, behind
    a gate held open by a button; a second button on the shelf holds open the
    gate before the doors. The buttons share their pressed state, so either
    opens both gates: the fire character waits on the first button at the
    start while the ice character goes up, then the ice character on the
    second holds the way open for the fire character."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 5, 6.5)
    ms.static_block(m, "FloorB", 6.5, -1, 7.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 7.5, 9)
    ms.static_block(m, "FloorC", 9, -1, 11.5, 0)
    # The lift's well holds a black pool: ride the lift while it is down. At
    # the bottom of its run its top is flush with the floor.
    ms.static_block(m, "WellBed", 11.5, -1, 13, -0.625)
    ms.pool(m, "Well", "black", "pool.black", 11.5, 13, top=-0.375, depth=0.25)
    ms.static_block(m, "Shelf", 13, -1, ms.ROOM_W, SHELF)
    # At the top of its run the lift stands a hair over the shelf, so what walks
    # off it meets no side.
    mech.moving_ground(m, "Lift", 11.5, 13, 0, (12.25, -0.1875), (12.25, SHELF + ms.REST - 0.1875))

    mech.gate(m, "GateLow", 10.0)
    mech.button(m, "ButtonLow", 1.0, "GateLow")
    mech.gate(m, "GateHigh", 16.2, floor=SHELF)
    mech.button(m, "ButtonHigh", 14.5, "GateHigh", floor=SHELF)

    ms.sign(m, "SignWater", "water", 5.75)
    ms.sign(m, "SignFire", "fire", 8.25)
    ms.torches(m, [3.0, 9.5, 15.0], 5.5)

    ms.diamond(m, "DiamondBlue", 0, 5.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 8.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 14.5, SHELF + 0.6)

    ms.door(m, False, 17.3, SHELF)
    ms.door(m, True, 18.4, SHELF)
    mech.apply_theme(m, "temple")
    return ms.finish_level(m, 1.0, 2.0, 5)


LEVELS = {
    "4": level4,
    "5": level5,
}
