#!/usr/bin/env python3
"""Writes tests/scenes/wide/wide-room.tmj: a level room three screens wide
whose camera follows the characters between its bounds, for the tests of the
camera in rooms larger than one screen (every shipped level fits one screen).
The room keeps its own copy of the levels' user interface, as it lies outside
data/scenes. Built with the same builders as the levels.

    python3 tests/scenes/wide/make_wide_scene.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "scenes"))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
import level_ui  # noqa: E402

WIDTH = 57


def wide_room():
    m = mech.wide_room(WIDTH, -1)
    ms.static_block(m, "Floor", 0, -1, WIDTH, 0)
    ms.door(m, True, WIDTH - 3.0)
    ms.door(m, False, WIDTH - 1.5)
    ms.finish_level(m, 1.5, 3.0, 1)
    m.include = None
    level_ui.add(m, ms.level_label(1))
    half = ms.ROOM_W / 2
    mech.camera_bounds(m, half, WIDTH - half)
    return m


if __name__ == "__main__":
    wide_room().save(os.path.join(HERE, "wide-room.tmj"))
