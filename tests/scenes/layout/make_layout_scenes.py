#!/usr/bin/env python3
"""Writes the small levels under tests/scenes/layout/ that the level layout
test loads: built with the same builders as the levels, each carries an
"idea" as the rebuilt levels do. "tidy" breaks no rule of the layout;
"crowded" breaks each once: a diamond over a sign, a diamond in a pool, two
diamonds on one another, a box under the top bar, a box over a diamond and the
control indicator down in the room.

    python3 tests/scenes/layout/make_layout_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenes"))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def base(idea):
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 6, 0)
    ms.pool(m, "Water", "watter", "pool.water", 6, 8)
    ms.static_block(m, "FloorB", 8, -1, ms.ROOM_W, 0)
    ms.sign(m, "SignWater", "water", 7)
    ms.door(m, True, 17.0)
    ms.door(m, False, 18.3)
    m.design["idea"] = idea
    return m


def tidy():
    m = base("a diamond of each colour on the floor, one sign over the pool")
    ms.diamond(m, "DiamondBlue", 0, 3, 0.6)
    ms.diamond(m, "DiamondRed", 1, 10, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12, 2)
    ms.box(m, "Box", 14, 0.625)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return ms.finish_level(m, 1.125, 2.0, 1)


def crowded():
    m = base("every rule of the layout broken once")
    ms.diamond(m, "DiamondOnSign", 2, 7, 3.75)
    ms.diamond(m, "DiamondInPool", 0, 6.5, -0.5)
    ms.diamond(m, "DiamondA", 1, 12, 2)
    ms.diamond(m, "DiamondB", 1, 12.2, 2.1)
    ms.diamond(m, "DiamondUnderBox", 2, 14.3, 0.3)
    ms.box(m, "Box", 14, 0.625)
    ms.static_block(m, "HighLedge", 3, 7.6, 5, 8, order=3)
    mech.control_indicator(m)   # where the swap button is, in the room
    return ms.finish_level(m, 1.125, 2.0, 1)


SCENES = {"tidy": tidy, "crowded": crowded}

if __name__ == "__main__":
    for name, build in SCENES.items():
        path = os.path.join(HERE, name + ".tmj")
        build().save(path)
        print("wrote", path)
