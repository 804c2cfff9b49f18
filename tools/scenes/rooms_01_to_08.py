"""Levels "4" to "8" as co-op rooms: each brings one new mechanism or move and
needs the partner for it. Each room fits one screen (19 units between the side
walls, floors from y = 0 up to about 6.5); make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 4).

Heights used again and again, against the characters' reach: a jump from the
floor lifts the feet 2.09 units, so a ledge 2.5 high is out of reach; standing
on the partner's head (1.156 units up) lifts them to 3.25, so a shelf 2.9 high
is reached that way and one 3.5 high is not.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def raise_character(m, fire, dy):
    """Moves a character placed by finish_level, with its parts, dy units up:
    for a level whose character starts on a ledge."""
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu


def finish(m, theme, fire_x, ice_x, number, design, fire_y=0.0, ice_y=0.0):
    """The theme, the characters and the rest of every level, the picture of
    who has control in the top bar, and the level's design as map properties."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    if fire_y:
        raise_character(m, True, fire_y)
    if ice_y:
        raise_character(m, False, ice_y)
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = dict(design)
    return m


# -- level 4: heads as steps ------------------------------------------------------

L4_BRIDGE = (7.5, 12.5, 1.5, 2.5)   # x0, x1, underside, top: over the water
L4_SHELF = 2.9                       # the ice door's shelf by the left wall
L4_SHELF_X = 2.5


def level4():
    """Each character lends its head to the other once. The characters start
    on the right; a bridge too high to jump on to spans a water pool, and past
    it, on the left, the ice door stands on a shelf too high to jump on to.
    The ice character waits at the bridge's foot and the fire character jumps
    from its head on to the bridge, takes the red diamond over the water and
    drops off the far end; the ice character wades the pool under the bridge;
    then the fire character waits at the shelf's foot and the ice character
    climbs its head on to the shelf. The bridge ends five units short of the
    shelf, so nobody jumps from one to the other."""
    m = ms.room(-1)
    bx0, bx1, under, top = L4_BRIDGE
    pool_x0, pool_x1 = 7.75, 11.75
    ms.static_block(m, "FloorLeft", 0, -1, pool_x0, 0)
    ms.pool(m, "Water", "watter", "pool.water", pool_x0, pool_x1)
    ms.static_block(m, "FloorRight", pool_x1, -1, ms.ROOM_W, 0)
    ms.static_block(m, "Shelf", 0, 0, L4_SHELF_X, L4_SHELF)
    # The bridge covers the pool and a little more on each side: under it a
    # jump is cut short, so the fire character cannot jump the water either.
    ms.static_block(m, "Bridge", bx0, under, bx1, top)

    ms.sign(m, "SignWater", "water", 9.75, 4.25)
    ms.torches(m, [4.5, 10.0, 16.0], 5.25)

    ms.diamond(m, "DiamondRed", 1, 10.0, top + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 9.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 1.9, L4_SHELF + 1.2)

    ms.door(m, False, 1.0, L4_SHELF)
    ms.door(m, True, 5.5)
    return finish(m, "temple", 16.0, 18.3, 4, {
        "idea": "heads as steps: each character stands still at the foot of a ledge too high to jump "
                "so that the other climbs on its head, both ways",
        "favourForFire": "the ice character stands at the foot of the bridge so that the fire character "
                         "jumps from its head on to the bridge over the water",
        "favourForIce": "the fire character stands at the foot of the left shelf so that the ice character "
                        "jumps from its head on to the shelf of the ice door",
    })


# -- level 5: the lift between the two floors ------------------------------------

L5_UP = 4.0          # the upper floor on the left: out of every jump's reach
L5_SHAFT = (8.5, 10.0)


def level5():
    """A lift shuttles without end between the floor on the right and the
    upper floor on the left; when it is up, its well is a black pit. The fire
    character starts up, the ice character down: they cross at the lift. The
    fire door stands on the floor behind a gate whose button is up on the
    upper floor; the ice door stands up by the left wall behind a gate whose
    button is down on the floor past the first gate. The ice character rides
    up and holds the first gate open; the fire character, ridden down, passes
    it and holds the second gate open for the ice character. Both buttons are
    a lift's ride and more from their gates, so nobody holds a gate open and
    then runs through it, and the first gate is taller than a jump from the
    partner's head, the second vaulted over."""
    m = ms.room(-1)
    sx0, sx1 = L5_SHAFT
    ms.static_block(m, "Upper", 0, -1, sx0, L5_UP)
    ms.pool(m, "Well", "black", "pool.black", sx0, sx1, top=-0.375, depth=0.625)
    ms.static_block(m, "FloorA", sx1, -1, 12.0, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.0, 13.5)
    ms.static_block(m, "FloorB", 13.5, -1, ms.ROOM_W, 0)
    # At the bottom of its run the lift's top is flush with the floor; at the
    # top it stands a hair over the upper floor, so what walks off meets no side.
    mid = (sx0 + sx1) / 2
    mech.moving_ground(m, "Lift", sx0, sx1, 0, (mid, -0.1875), (mid, L5_UP + ms.REST - 0.1875))

    mech.gate(m, "GateFire", 15.8, height=3.75, lift=3.75)
    mech.button(m, "ButtonUp", 4.5, "GateFire", floor=L5_UP, boxes=True)
    mech.gate(m, "GateIce", 2.3, floor=L5_UP)
    # A low vault over the ice door's alcove: from the fire character's head
    # the ice character would clear the gate, but not with the vault over it.
    ms.static_block(m, "Vault", 0, L5_UP + 3.0, 3.5, 10)
    mech.button(m, "ButtonDown", 17.1, "GateIce", boxes=True)

    ms.sign(m, "SignFire", "fire", 12.75, 3.4)
    ms.sign(m, "SignBlack", "black", 9.25, 6.4)
    ms.torches(m, [4.0, 13.5, 17.5], 5.75)

    ms.diamond(m, "DiamondBlue", 0, mid, 2.2)
    ms.diamond(m, "DiamondRed", 1, 12.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12.75, 2.2)

    ms.door(m, False, 1.0, L5_UP)
    ms.door(m, True, 18.3)
    return finish(m, "temple", 7.0, 15.0, 5, {
        "idea": "the lift between two floors: the characters cross on an endless lift, and each rides it "
                "to hold open, far from the gate, the gate that keeps the other from its door",
        "favourForFire": "the ice character rides the lift up and stands on the upper button, which holds "
                         "open the gate before the fire door",
        "favourForIce": "the fire character rides the lift down, passes the gate and stands on the lower "
                        "button, which holds open the gate before the ice door",
    }, fire_y=L5_UP)


LEVELS = {
    "4": level4,
    "5": level5,
}
