#!/usr/bin/env python3
"""Writes the small levels under tests/scenes/levels/ that tests play where no
shipped level shows what they test (every shipped level fits one screen and
changes as its designers rework it):

- wide-room.tmj: a room three screens wide whose camera follows the
  characters between its bounds (the two-player camera's zoom);
- frozen-pool.tmj: a freezable pool between two floors, its ice welded into
  the floor once grown (walking on to the ice from either side).

Each keeps its own copy of the levels' user interface, as it lies outside
data/scenes. Built with the same builders as the levels.

    python3 tests/scenes/levels/make_level_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenes"))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
import level_ui  # noqa: E402


def finish(m, fire_x, ice_x):
    ms.finish_level(m, fire_x, ice_x, 1)
    m.include = None
    level_ui.add(m, ms.level_label(1))
    return m


def wide_room(width=57):
    m = mech.wide_room(width, -1)
    ms.static_block(m, "Floor", 0, -1, width, 0)
    ms.door(m, True, width - 3.0)
    ms.door(m, False, width - 1.5)
    finish(m, 1.5, 3.0)
    half = ms.ROOM_W / 2
    mech.camera_bounds(m, half, width - half)
    return m


def frozen_pool(width=25):
    """The pool spans x 14 to 19.5 between the floors FloorB and FloorC; the
    characters start on the left floor, the doors stand on the right one."""
    m = mech.wide_room(width, -1)
    ms.static_block(m, "FloorB", 0, -1, 14, 0)
    mech.freezable_pool(m, "Water", 14, 19.5)
    ms.static_block(m, "FloorC", 19.5, -1, width, 0)
    ms.door(m, True, width - 3.0)
    ms.door(m, False, width - 1.5)
    finish(m, 2.0, 3.5)
    half = ms.ROOM_W / 2
    mech.camera_bounds(m, half, width - half)
    return m


if __name__ == "__main__":
    wide_room().save(os.path.join(HERE, "wide-room.tmj"))
    frozen_pool().save(os.path.join(HERE, "frozen-pool.tmj"))
