#!/usr/bin/env python3
"""Writes the small levels under tests/scenes/solo/ that the tests of
`replay_finder --solo` search: each is a room of one screen in which one
character reaches its opened door alone by one trick that a single character
can play, one in which it cannot, and one that holding Right all but wins (for
the test of trivial inputs). The idle partner can be pushed about
like a box and stood on, so except where it is the trick it waits on a shelf
out of reach (3.25 high: a jump from the floor rises 2.09, from a box 2.87).
Built with the same builders as the levels (tools/scenes/make_scenes.py and
mechanisms.py).

    python3 tests/scenes/solo/make_solo_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenes"))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402

W = ms.ROOM_W


def floor(m, name, x0, x1, top=0.0, bottom=-1.0):
    ms.static_block(m, name, x0, bottom, x1, top)


def doors(m, fire_x, ice_x, floor_y=0.0):
    ms.door(m, True, fire_x, floor_y)
    ms.door(m, False, ice_x, floor_y)


SHELF = 3.25
PARTS = {"Fire": ["Fire", "FireSang", "FireBody", "FireHead", "FireGo"], "Ice": ["Ice", "IceSang", "IceHead", "IceGo"]}


def finish(m, alone, number, alone_x=3.0):
    """The characters and the rest of the level: the one that plays `alone`
    ("Fire" or "Ice") on the floor at alone_x, its partner on a shelf at the
    left wall, out of its reach."""
    ms.static_block(m, "Shelf", 0, 0, 1.5, SHELF)
    fire_x, ice_x = (alone_x, 0.75) if alone == "Fire" else (0.75, alone_x)
    ms.finish_level(m, fire_x, ice_x, number)
    partner = "Ice" if alone == "Fire" else "Fire"
    for name in PARTS[partner]:
        m.by_name[name]["y"] -= SHELF * m.ppu
    return m


def hold_gate():
    """A plain gate (2.5 high, it rises 3.5) 4.5 units past its button. Standing
    on the button until the gate is fully up, then running, the character
    passes under the gate as it sinks at 1 unit/s (4.5 units take 1.8 s at
    2.5 units/s; the gate's foot is still 1.7 units up)."""
    m = ms.room(-1)
    floor(m, "Floor", 0, W)
    mech.gate(m, "Gate", 10.5)
    mech.button(m, "Button", 6, "Gate")
    ms.diamond(m, "DiamondBlue", 0, 4.0, 0.6)
    doors(m, 16.5, 18.0)
    return finish(m, "Ice", "solo hold gate")


def far_gate():
    """The gate 9.5 units past its button: the run takes 3.8 s, longer than the
    3.5 s the fully open gate takes to shut. Only a partner on the button
    holds it open, so the ice character does not get through alone."""
    m = ms.room(-1)
    floor(m, "Floor", 0, W)
    mech.gate(m, "Gate", 14.5)
    mech.button(m, "Button", 5, "Gate")
    ms.diamond(m, "DiamondBlue", 0, 6.0, 0.6)
    doors(m, 16.5, 18.0)
    return finish(m, "Ice", "solo far gate")


def box_button():
    """A gate 3.5 high (out of reach from the box too) 8 units past a button
    that a box presses as well: too far to run under it once the button is let
    go. The box pushed on to the button holds the gate open, and the character
    jumps the box and walks under the gate."""
    m = ms.room(-1)
    floor(m, "Floor", 0, W)
    mech.gate(m, "Gate", 14, height=3.5)
    mech.button(m, "Button", 6, "Gate", boxes=True)
    ms.box(m, "Box", 4.25, 0.75)
    ms.diamond(m, "DiamondBlue", 0, 8.0, 0.6)
    doors(m, 16.5, 18.0)
    return finish(m, "Ice", "solo box button")


def box_climb():
    """A ledge 2.5 high, out of a jump's reach (2.09), with the doors on it: the
    box pushed against the ledge is the step up."""
    m = ms.room(-1)
    floor(m, "Floor", 0, 12)
    ms.static_block(m, "Ledge", 12, -1, W, ms.LEDGE)
    ms.box(m, "Box", 6.0, 0.75)
    ms.diamond(m, "DiamondRed", 1, 4.0, 0.6)
    doors(m, 16.5, 18.0, ms.LEDGE)
    return finish(m, "Fire", "solo box climb")


def partner_step():
    """A ledge 2.75 high right beside where the ice character stands: the fire
    character jumps on the ice character's head (1.16 up) and from there on to
    the ledge, where its diamond and both doors are."""
    m = ms.room(-1)
    floor(m, "Floor", 0, 4)
    ms.static_block(m, "Ledge", 4, -1, W, 2.75)
    ms.diamond(m, "DiamondRed", 1, 8.0, 3.35)
    ms.diamond(m, "DiamondBlue", 0, 10.0, 3.35)
    doors(m, 16.5, 18.0, 2.75)
    return ms.finish_level(m, 1.0, 3.4, "solo partner step")


def gate_from_ledge():
    """A shut gate 2.5 high (no button) a unit past the end of a ledge 1.5
    high: from the floor no jump clears it, from the ledge one does."""
    m = ms.room(-1)
    floor(m, "Floor", 0, W)
    ms.static_block(m, "Ledge", 4, -1, 8, 1.5)
    mech.gate(m, "Gate", 9.25)
    ms.diamond(m, "DiamondRed", 1, 3.0, 0.6)
    doors(m, 16.5, 18.0)
    return finish(m, "Fire", "solo gate from ledge", 2.5)


def air_jump():
    """A black pit 4.3 units across: a jump made on the edge carries the
    character 3.3 units and falls short; walking off the edge, on through the
    air, then jumping there carries it about 4 units, across."""
    m = ms.room(-3)
    ms.static_block(m, "FloorA", 0, -3, 6, 0)
    m.box("Pit", 6, -3, 10.3, -1.5, tag="black", components={
        "Collider": {}, "Sprite": {"sprite": "pool.black", "size": ms.Vec(4.3, 1.5), "sortingOrder": 2}})
    m.box("PitZone", 6.2, -1.5, 10.1, -1.25, tag="black", components={"Collider": {"trigger": True}})
    ms.static_block(m, "FloorB", 10.3, -3, W, 0)
    ms.diamond(m, "DiamondBlue", 0, 4.0, 0.6)
    doors(m, 16.5, 18.0)
    return finish(m, "Ice", "solo air jump")


def walkover():
    """Not a puzzle: holding Right, the ice character takes the one (white)
    diamond and walks into its door against a high wall, and the fire
    character starts 2.5 units from its own door. The trivial-input test must
    call that a level that one input all but wins."""
    m = ms.room(-1)
    floor(m, "Floor", 0, W)
    ms.static_block(m, "Wall", 7, 0, 8, 3)
    ms.diamond(m, "DiamondWhite", 2, 3.0, 0.6)
    doors(m, 3.5, 6.5)
    return ms.finish_level(m, 1.0, 2.0, "walkover")


def open_room():
    """The first level as it was first built (pools, a ledge with a diamond
    over it, a slope, a box): each character gets through it alone."""
    return ms.level1()


SCENES = {
    "solo-hold-gate": hold_gate,
    "solo-far-gate": far_gate,
    "solo-box-button": box_button,
    "solo-box-climb": box_climb,
    "solo-partner-step": partner_step,
    "solo-gate-from-ledge": gate_from_ledge,
    "solo-air-jump": air_jump,
    "solo-open-room": open_room,
    "walkover": walkover,
}

if __name__ == "__main__":
    for name, build in SCENES.items():
        path = os.path.join(HERE, name + ".tmj")
        build().save(path)
        print("wrote", path)
