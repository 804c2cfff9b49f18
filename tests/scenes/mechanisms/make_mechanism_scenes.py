#!/usr/bin/env python3
"""Writes the small scenes under tests/scenes/mechanisms/ that the mechanism
tests load: each holds one mechanism family, built with the same builders as
the levels (tools/scenes/make_scenes.py and mechanisms.py), on a plain floor.

    python3 tests/scenes/mechanisms/make_mechanism_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenes"))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
from tiled import Map  # noqa: E402


def floor(m, x0, x1, top=0.0):
    ms.static_block(m, "Floor%g" % x0, x0, top - 1, x1, top)


def camera(m, x=5.0, y=2.5):
    m.point("Main Camera", x, y, tag="MainCamera", components={"Camera": {"orthographicSize": 4.0}})


def freeze():
    """A freezable pond between two floors; a blue lamp shines down on it and a
    red lamp, hidden at the start, can shine on it too."""
    m = Map()
    floor(m, 0, 4)
    mech.freezable_pool(m, "Pond", 4, 6)
    floor(m, 6, 10)
    mech.beam_straight(m, "Cold", 5, 4, (5, -1), red=False)
    mech.beam_straight(m, "Heat", 5.5, 4, (5.5, -1), red=True)
    m.by_name["Heat"].setdefault("properties", []).append({"name": "hidden", "type": "bool", "value": True})
    camera(m)
    return m


def beams():
    """A tia lamp whose beam ends on a target, which opens a gate; a mirror
    turned by a mirror handle above them."""
    m = Map()
    floor(m, 0, 12)
    mech.gate(m, "Gate", 10, lift=2.0)
    mech.target(m, "Target", 8, 1.5)
    mech.beam_tia(m, "Lamp", 1, 1.5, (1, 0), blue=True, aims=((1, 3), (2, 3), (3, 3)), gate_name="Gate")
    mech.mirror(m, "Mirror", 3, 4, 0)
    mech.mirror_handle(m, "Handle", 5, 3, 2.0, 30.0, "Mirror")
    camera(m, 6)
    return m


def chains():
    """A chain that lengthens and one that shortens, and a chain head resting
    on a support; pushing the head off the support sets the chains running."""
    m = Map()
    floor(m, 0, 12)
    mech.support(m, "Shelf", 6, 0, 8, 0.5)
    mech.chain_head(m, "Head", 6.5, 0.5)
    mech.chain(m, "Long", 2, 4, 1.0, shortens=False)
    mech.chain(m, "Short", 3, 4, 3.0, shortens=True)
    camera(m, 6)
    return m


def ground_and_updraft():
    """A moving ground that shuttles through an updraft, a box standing in the
    updraft, and two levers, one leaning on and one off, each with a gate."""
    m = Map()
    floor(m, 0, 18)
    mech.updraft(m, "Draft", 4, 6, 0, 6)
    ms.box(m, "Crate", 4.7, 0.6)
    mech.moving_ground(m, "Ride", 1, 2.5, 2.0, (1.75, 1.8125), (8.25, 1.8125))
    mech.gate(m, "LeverGate", 12, lift=2.0)
    mech.lever(m, "Lever", 10, on=True, gate_name="LeverGate")
    mech.gate(m, "LeverOffGate", 16, lift=2.0)
    mech.lever(m, "LeverOff", 14.5, on=False, gate_name="LeverOffGate")
    camera(m, 7)
    return m


SCENES = {"freeze": freeze, "beams": beams, "chains": chains, "ground_and_updraft": ground_and_updraft}

if __name__ == "__main__":
    for name, build in SCENES.items():
        path = os.path.join(HERE, name + ".tmj")
        build().save(path)
        print("wrote", path)
