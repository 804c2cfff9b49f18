"""Levels "15" to "20", the end of the normal series: rooms in which the
mechanisms taught so far meet, each level harder than the one before, and a
finale. Every room is one screen (19 units between the side walls) with
several floors; each character needs the other at least once. Built from the
pieces of make_scenes.py and mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 15).

The ice character has control at the start. Each level records its idea and
the favours each character owes the other in the map's properties (m.design).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
from tiled import Colour, Vec  # noqa: E402


def finish(m, theme, fire_x, ice_x, number, fire_floor=0.0, ice_floor=0.0):
    """The theme, the characters (raised on to the floor they start on), the
    rest of every level and the picture of who has control in the top bar."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    raise_character(m, True, fire_floor)
    raise_character(m, False, ice_floor)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


def raise_character(m, fire, dy):
    """Moves a character placed by finish_level, with its parts, dy units up."""
    if not dy:
        return
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu


def floor(m, name, x0, x1, top, depth=0.5):
    """A floor slab from x0 to x1 whose walking surface is at `top`."""
    ms.static_block(m, name, x0, top - depth, x1, top)


def lintel(m, name, x, bottom, width=0.75):
    """Rock over a gate, from `bottom` up out of the screen: the gate rises into
    it, so that nobody jumps over the gate, even from the other's head."""
    ms.static_block(m, name, x - width / 2, bottom, x + width / 2, 14, order=4)


# -- 15 ------------------------------------------------------------------------

L15_TOP = 4.5    # the upper floor: out of reach of a jump from the other's head


def level15():
    """The partner is the elevator. Both doors lie on the upper floor behind a
    timed gate whose button is down on the ground floor. The only way up for
    the one who holds the button is the slow endless lift by the right wall:
    let go, run there, ride and come back along the upper floor, and the gate
    has long shut. Beside the button, though, a platform stands in a shaft
    right under the gate, and it rises while somebody stands on its button
    up on the far side of the gate. So the ice character holds the gate open
    while the fire character goes round by the endless lift and through; then
    the ice character steps on the platform, the fire character stands on its
    button, and the ice character comes up by the gate and through it before
    the bar runs out."""
    top = L15_TOP
    m = ms.room(-1)
    # The ground floor: water and lava for the diamonds, a shaft with the
    # platform, a well under the endless lift.
    ms.static_block(m, "FloorA", 0, -1, 5.5, 0)
    ms.static_block(m, "ShaftBed", 5.5, -1, 7.0, -0.25)
    ms.static_block(m, "FloorB", 7.0, -1, 9.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 9.5, 11.0)
    ms.static_block(m, "FloorC", 11.0, -1, 12.0, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.0, 13.5)
    ms.static_block(m, "FloorD", 13.5, -1, 17.5, 0)
    ms.static_block(m, "LiftBed", 17.5, -1, ms.ROOM_W, -0.375)

    # The upper floor: the doors' end on the left, the platform's shaft, and
    # the long way from the endless lift with a pool that the fire character
    # jumps (the white diamond over it).
    floor(m, "UpperLeft", 0, 5.5, top)
    floor(m, "UpperA", 7.0, 10.5, top)
    ms.static_block(m, "UpperPoolBed", 10.5, top - 0.5, 12.0, top - 0.4)
    ms.pool(m, "UpperWater", "watter", "pool.water", 10.5, 12.0, top=top, depth=0.4)
    floor(m, "UpperB", 12.0, 17.5, top)

    # The timed gate at the top of the shaft; rock above it, so nobody gets
    # over it. Its button is on the ground floor beside the platform.
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "Gate", 5.0, floor=top)
    lintel(m, "Lintel", 5.0, top + mech.GATE_H)
    mech.button(m, "ButtonTimed", 8.0, "Gate", timed=6.0, slider="TimerBar")

    # The platform in the shaft, flush with the ground floor, rises flush with
    # the upper floor while somebody stands on its button beyond the gate.
    mech.slab(m, "Elevator", 5.5, -0.25, 7.0, 0, open_dy=top)
    mech.button(m, "ButtonElevator", 1.0, "Elevator", floor=top)

    # The endless lift by the right wall: nine seconds up and down.
    mech.moving_ground(m, "Lift", 17.5, ms.ROOM_W, 0.0, (18.25, -0.1875), (18.25, top - 0.1875))

    ms.sign(m, "SignWater", "water", 10.25, 2.9)
    ms.sign(m, "SignFire", "fire", 12.75, 2.9)
    ms.sign(m, "SignUpperWater", "water", 11.25, top + 2.3)
    ms.torches(m, [3.0, 15.5], 2.5)

    ms.diamond(m, "DiamondBlue", 0, 10.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.25, top + 1.5)

    ms.door(m, True, 2.4, top)
    ms.door(m, False, 3.7, top)
    m.design = {
        "idea": "the partner is the elevator: the timed gate's button is on the ground floor, and its holder "
                "beats the clock only on the platform that the other character raises from beyond the gate",
        "favourForFire": "the ice character holds the timed gate's button while the fire character goes round "
                         "by the endless lift and through the gate",
        "favourForIce": "the fire character stands on the platform's button beyond the gate, so the platform "
                        "lifts the ice character to the gate before its time runs out",
    }
    return finish(m, "forge", 16.3, 15.0, 15)


LEVELS = {
    "15": level15,
}
