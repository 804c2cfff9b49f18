"""Level "1", the first room: it teaches the pools. Written by make_scenes.py
(python3 tools/scenes/make_scenes.py --force 1); it replaces the first draft
there.

The characters start on a ledge 1 unit high by the left wall. Two lanes lead
on to the right: a thin shelf 2.5 high with a lava pool in it, and the floor
under the shelf with a water pool in it. The fire character jumps from the
start ledge on to the shelf and wades the lava; the ice character drops to
the floor and wades the water (a hop under the shelf is too low to clear the
water for the fire character's red diamond, which is over the lava). The
lanes meet on a slope up to the right-hand floor, whose black pool both
jump; a ledge by the right wall is the step up to the top floor, walked back
left to the doors.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402

START = 1.0          # the start ledge's height, by the left wall
SHELF = (4.5, 7.75, 2.5, 0.3)   # the shelf's left and right sides, its top and thickness
POOLS = (5.5, 7.0)   # the water in the floor and the lava in the shelf above it
RIGHT = 2.25         # the right-hand floor, reached by the slope, with the black pool
STEP = 4.0           # the ledge by the right wall: the step up to the top floor
TOP = (7.25, 16.75, 5.5, 0.3)  # the top floor's sides, its top and thickness, the doors on it


def level1():
    # No theme: a level without one is drawn as a temple.
    m = ms.room(-1)
    sx0, sx1, stop, sth = SHELF
    px0, px1 = POOLS
    tx0, tx1, ttop, tth = TOP

    # The start ledge and the lower lane's floor with the water in it.
    ms.static_block(m, "Platform", 0, -1, 3.75, START)
    ms.static_block(m, "FloorA", 3.75, -1, px0, 0)
    ms.pool(m, "Water", "watter", "pool.water", px0, px1)
    ms.static_block(m, "FloorB", px1, -1, 13.5, 0)

    # The upper lane: a thin shelf with the lava in it. Under it the floor has
    # 2.2 units of headroom: a hop there carries too short to clear the water.
    ms.static_block(m, "ShelfA", sx0, stop - sth, px0, stop)
    ms.pool(m, "Lava", "Fire", "pool.fire", px0, px1, top=stop, depth=sth)
    ms.static_block(m, "ShelfB", px1, stop - sth, sx1, stop)

    # The lanes meet on the slope up to the right-hand floor.
    # It rises 1 in 2, gentle enough to walk up and down at the flat rate.
    m.polygon("Slope", 13.5, 0, [(0, 0), (0, RIGHT), (-4.5, 0)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": ms.Vec(4.5, RIGHT)}})
    ms.static_block(m, "FloorC", 13.5, -1, 14.25, RIGHT)
    ms.static_block(m, "PoisonBed", 14.25, -1, 15.75, RIGHT - 1)
    ms.pool(m, "Poison", "black", "pool.black", 14.25, 15.75, top=RIGHT)
    ms.static_block(m, "FloorD", 15.75, -1, 17.5, RIGHT)
    ms.static_block(m, "Ledge", 17.5, -1, ms.ROOM_W, STEP)

    # The top floor, 1.25 over the ledge and out of a jump's reach from the
    # floors below it; the doors at its left end.
    ms.static_block(m, "Upper", tx0, ttop - tth, tx1, ttop)

    # A box to push about, by the left wall on the start ledge.
    ms.box(m, "Box", ms.REST, 0.625, floor=START)

    # Blue over the water for the ice character, red over the lava for the
    # fire character, white over the black pool for either, taken in the jump.
    ms.diamond(m, "DiamondBlue", 0, 6.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 6.25, stop + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 15.0, RIGHT + 2.05)

    ms.sign(m, "SignWater", "water", 6.25, 1.55)
    ms.sign(m, "SignFire", "fire", 6.25, 4.15)
    ms.sign(m, "SignBlack", "black", 15.0, RIGHT + 1.1)
    ms.torches(m, [1.5, 9.5, 17.75], 6.25)

    ms.door(m, True, 12.5, ttop)
    ms.door(m, False, 11.0, ttop)

    ms.finish_level(m, 1.125, 2.125, 1)
    ms.raise_character(m, True, START)
    ms.raise_character(m, False, START)
    m.design = {
        "idea": "the pools: each character wades its own pool and jumps the other's, on two lanes that "
                "part and meet again (the fire character's shelf with the lava, the ice character's floor "
                "under it with the water); both jump the black pool on the way up to the doors",
        "favourForFire": "",
        "favourForIce": "",
    }
    return m


LEVELS = {"1": level1}
