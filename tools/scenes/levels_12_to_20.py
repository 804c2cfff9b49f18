"""Levels "12" to "20": the mechanisms combined, each level a puzzle in which
one character clears the way for the other. Built from the pieces of
make_scenes.py and mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 12).

Every room is 19 units wide with its floor at y = 0 unless a level says
otherwise; the ice character has control at the start. Each level shows the
picture of the character in control beside the swap button.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def level12():
    """The cold lamp: a blue lamp high over a water pool wider than any jump
    shines on a shutter. A box pushed on to the button beyond the pool slides
    the shutter aside, the beam freezes the pool, and the fire character runs
    over the ice (it cannot jump there). The ice character wades the water with
    the box's help from the far side. The ice door lies behind a gate: the
    fire character holds it open from its button while the ice character
    jumps over it and the black pool."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 4, 0)
    mech.freezable_pool(m, "Water", 4, 9.5)
    ms.static_block(m, "FloorB", 9.5, -1, 12.625, 0)
    # A kerb at the lava's edge stops the box on the button.
    ms.static_block(m, "Kerb", 12.625, -1, 13, 0.5)
    ms.pool(m, "Lava", "Fire", "pool.fire", 13, 14.25)
    ms.static_block(m, "FloorC", 14.25, -1, 16, 0)
    ms.static_block(m, "PoisonBed", 16, -1, 17, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 16, 17, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorD", 17, -1, ms.ROOM_W, 0)

    # The lamp shines straight down on the middle of the pool; the shutter
    # under it slides right, off the beam, while the button is pressed.
    mech.beam_straight(m, "ColdLamp", 6.75, 6.5, (6.75, -1.0), red=False)
    mech.slab(m, "Shutter", 5.75, 5.0, 7.75, 5.375, open_dx=3.0)
    ms.box(m, "Box", 10.25, 0.75)
    mech.button(m, "ButtonShutter", 12.25, "Shutter", boxes=True)

    ms.sign(m, "SignWater", "water", 5.0)
    ms.sign(m, "SignFire", "fire", 13.625)
    ms.torches(m, [2.0, 11.0, 15.2])

    ms.diamond(m, "DiamondBlue", 0, 8.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 13.625, 0.9)
    ms.diamond(m, "DiamondWhite", 2, 16.5, 1.6)

    # The ice door lies behind a gate that the fire character holds open
    # from the button before the black pool.
    mech.gate(m, "GateIce", 18.0)
    mech.button(m, "ButtonGate", 15.7, "GateIce")

    ms.door(m, True, 17.45)
    ms.door(m, False, 18.6)
    mech.apply_theme(m, "ice-cavern")
    ms.finish_level(m, 1.0, 2.0, 12)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


L13_WIDTH = 27
DIP = -0.5   # the pools of level 13 lie half a unit below the floor


def level13():
    """Larger than one screen: the camera follows. A timed gate: each character
    holds its button, runs through before it shuts and jumps the black pool.
    Then the ice character stands on a button that lifts a plank out of the
    wide water for the fire character; the fire character wades the wide lava
    and walks under a hanging lever, which lifts the lava's plank for the ice
    character and keeps it up."""
    w = L13_WIDTH
    m = mech.wide_room(w, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 6, 0)
    ms.static_block(m, "PoisonBed", 6, -1.5, 7.5, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 6, 7.5, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorB", 7.5, -1.5, 11, 0)
    ms.pool(m, "Water", "watter", "pool.water", 11, 16.5, top=DIP)
    ms.static_block(m, "FloorC", 16.5, -1.5, 18, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 18, 23.5, top=DIP)
    ms.static_block(m, "FloorD", 23.5, -1.5, w, 0)

    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "GateTimed", 9.25)
    mech.button(m, "ButtonTimed", 3.5, "GateTimed", timed=5.0, slider="TimerBar")
    # The planks rest at the pools' surface and rise flush with the floor.
    mech.slab(m, "PlankWater", 11, DIP - 0.25, 16.5, DIP, open_dy=-DIP)
    mech.button(m, "ButtonWater", 10.25, "PlankWater")
    mech.slab(m, "PlankLava", 18, DIP - 0.25, 23.5, DIP, open_dy=-DIP)
    mech.hanging_lever(m, "Lever", 24.5, gate_name="PlankLava")

    ms.sign(m, "SignPoison", "black", 6.75, 3.5)
    ms.sign(m, "SignWater", "water", 13.75)
    ms.sign(m, "SignFire", "fire", 20.75)
    ms.torches(m, [2.0, 9.0, 17.25, 25.5])

    ms.diamond(m, "DiamondWhite", 2, 6.75, 1.6)
    ms.diamond(m, "DiamondBlue", 0, 13.75, DIP + 0.6)
    ms.diamond(m, "DiamondRed", 1, 20.75, DIP + 0.6)

    ms.door(m, False, 25.5)
    ms.door(m, True, 26.5)
    mech.apply_theme(m, "forest-ruin")
    ms.finish_level(m, 1.0, 2.0, 13)
    mech.control_indicator(m, x=1290, y=18, size=84)
    mech.camera_bounds(m, ms.CAMERA[0], w - ms.CAMERA[0])
    return m


L14_TOP = 1.0   # the raised floor of level 14, reached by a slope


def level14():
    """A lamp by the left wall shines over the room on to a crystal by the
    right wall, which holds the first gate open. Walking under the hanging
    lever turns a mirror into the beam: its second segment goes down on to a
    crystal over the slope, which opens the second gate and shuts the first.
    So the ice character waits between the fire character's door and the
    lever until the fire character is through, then swings the lever and
    jumps the black pool to its own gate."""
    m = ms.room(-1)
    top = L14_TOP
    ms.static_block(m, "FloorA", 0, -1, 3.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 3.5, 5)
    ms.static_block(m, "FloorB", 5, -1, 6.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 6.5, 8)
    ms.static_block(m, "FloorC", 8, -1, 9, 0)
    m.polygon("Slope", 9, 0, [(0, 0), (2, top), (2, 0)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": ms.Vec(2, top)}})
    ms.static_block(m, "Upper", 9, -1, 17.375, 0)
    ms.static_block(m, "UpperA", 11, 0, 16.5, top)
    ms.static_block(m, "PoisonBed", 16.5, 0, 17.375, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 16.5, 17.375, top=top - 0.25, depth=0.25)
    ms.static_block(m, "UpperB", 17.375, -1, ms.ROOM_W, top)

    # Both gates rise only 2, so that open they stay under the beam.
    mech.gate(m, "GateFire", 12.25, floor=top, lift=2.0)
    mech.gate(m, "GateIce", 17.8, floor=top, lift=2.0)
    mech.beam_tia2(m, "Lamp", 0.75, 6.5, (18.0, 6.5), mirror_aim=(6.0, 6.1), gates=("GateFire", "GateIce", None))
    mech.target(m, "CrystalFar", 18.6, 6.5)
    # Level, the mirror lies under the beam; turned upright it catches it and
    # its aim point (its child) turns to just left of it, over the crystal below.
    mech.mirror(m, "Mirror", 10.0, 6.0, 0)
    mech.set_parent(m, "LampAim2", "Mirror")
    mech.target(m, "CrystalLow", 9.9, 2.85)
    mech.mirror(m, "MirrorHigh", 5.0, 8.5, 0, length=1.0)
    mech.hanging_lever(m, "Lever", 14.9, pivot_y=top + 2.7, mirrors=("Mirror", "MirrorHigh"))

    ms.sign(m, "SignWater", "water", 4.25)
    ms.sign(m, "SignFire", "fire", 7.25)
    ms.sign(m, "SignPoison", "black", 16.9, 5.0)
    ms.torches(m, [2.0, 8.5, 13.5], 4.25)

    ms.diamond(m, "DiamondBlue", 0, 4.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 7.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 17.0, top + 1.6)

    ms.door(m, True, 13.5, top)
    ms.door(m, False, 18.5, top)
    mech.apply_theme(m, "temple")
    ms.finish_level(m, 1.0, 2.0, 14)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


L15_LEDGE, L15_SHELF = 3.0, 6.0   # the two floors above the ground in level 15


def level15():
    """Taller than one screen: the camera follows the character in control
    upwards. A box pushed against the first gate holds it open from its
    button; behind it an updraft lifts each character on to a ledge with a
    pool for each character to jump and one to wade, and a second updraft on
    the ledge to the doors' shelf, past a black pool."""
    ledge, shelf = L15_LEDGE, L15_SHELF
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    ms.static_block(m, "LedgeBase", 9, -1, 14.5, ledge - 1)
    ms.static_block(m, "LedgeA", 9, ledge - 1, 10, ledge)
    ms.pool(m, "Water", "watter", "pool.water", 10, 11, top=ledge)
    ms.static_block(m, "LedgeB", 11, ledge - 1, 11.5, ledge)
    ms.pool(m, "Lava", "Fire", "pool.fire", 11.5, 12.5, top=ledge)
    ms.static_block(m, "LedgeC", 12.5, ledge - 1, 14.5, ledge)
    ms.static_block(m, "ShelfBase", 14.5, -1, ms.ROOM_W, shelf - 0.5)
    ms.static_block(m, "ShelfA", 14.5, shelf - 0.5, 16, shelf)
    ms.pool(m, "Poison", "black", "pool.black", 16, 17, top=shelf - 0.25, depth=0.25)
    ms.static_block(m, "ShelfD", 17, shelf - 0.5, ms.ROOM_W, shelf)

    ms.box(m, "Box", 3.0, 0.75)
    mech.gate(m, "Gate", 6.75)
    mech.button(m, "ButtonBox", 6.1875, "Gate", boxes=True)
    mech.updraft(m, "DraftLow", 7.25, 8.875, 0, ledge + 1)
    mech.updraft(m, "DraftHigh", 12.875, 14.5, ledge, shelf + 1)

    ms.sign(m, "SignWater", "water", 10.5, ledge + 2.5)
    ms.sign(m, "SignFire", "fire", 12.0, ledge + 2.5)
    ms.sign(m, "SignPoison", "black", 16.5, shelf + 1.7)
    ms.torches(m, [2.0, 5.0, 17.8], 3.5)

    ms.diamond(m, "DiamondWhite", 2, 8.0, 2.6)
    ms.diamond(m, "DiamondBlue", 0, 10.5, ledge + 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.0, ledge + 0.6)

    ms.door(m, True, 17.6, shelf)
    ms.door(m, False, 18.5, shelf)
    mech.apply_theme(m, "forge")
    ms.finish_level(m, 1.0, 2.0, 15)
    mech.control_indicator(m, x=1290, y=18, size=84)
    mech.camera_bounds(m, ms.CAMERA[0], ms.CAMERA[0], ms.CAMERA[1], shelf + 0.5)
    return m


def level16():
    """A wall of ice stands across the room. A red lamp over it shines on a
    shutter that a hanging lever slides aside: walked under, the lever lets
    the beam on to the wall, which melts into a pool that the ice character
    wades and the fire character jumps. Beyond it a gate opens while
    somebody stands on either of its buttons: one character holds the near
    one while the other passes and holds the far one in turn."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    # The wall fills the pit its meltwater will lie in, so the floor is whole.
    mech.thawable_ice(m, "IceWall", 8, -1, 10, 2.5, water=(8, 10, 0, 1))
    ms.static_block(m, "FloorB", 10, -1, 11.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 11.5, 12.75)
    ms.static_block(m, "FloorC", 12.75, -1, ms.ROOM_W, 0)

    mech.beam_straight(m, "HeatLamp", 9.0, 6.5, (9.0, -1.0), red=True)
    mech.slab(m, "Shutter", 8.0, 5.0, 10.0, 5.375, open_dx=-3.0)
    mech.hanging_lever(m, "Lever", 4.0, gate_name="Shutter")

    mech.gate(m, "Gate", 15.5)
    ms.rope_button(m, "ButtonNear", 13.75, "Gate")
    ms.rope_button(m, "ButtonFar", 16.75, "Gate", moves_gate=False)

    ms.sign(m, "SignFire", "fire", 12.125)
    ms.torches(m, [2.0, 6.5, 14.5])

    ms.diamond(m, "DiamondBlue", 0, 9.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.125, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.0, 2.3)

    ms.door(m, True, 17.75)
    ms.door(m, False, 18.55)
    mech.apply_theme(m, "ice-cavern")
    ms.finish_level(m, 1.0, 2.0, 16)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


def level17():
    """A chain hangs across the room, too low to pass under. Its weight rests
    on a plinth: pushed off, it sets the chain running, and the chain draws
    itself up over a few seconds. Pushed on under the chain, against the
    gate beyond, the weight stands on its button and holds the gate open;
    then each character jumps the pool the other may cross."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 13.5, 0)
    mech.support(m, "Plinth", 3, 0, 5.5, 0.5)
    mech.chain_head(m, "Weight", 4.5, 0.5)
    # The chain reaches down to the floor: nothing passes under it until it
    # has drawn itself up towards its middle at 3 (its collider shrinks twice
    # as fast as its links, so it starts a little longer than they are).
    mech.chain(m, "Chain", 8.0, 3.0, 4.5, shortens=True, collider_height=6.0)
    mech.gate(m, "Gate", 11.0)
    mech.button(m, "ButtonWeight", 10.5, "Gate", boxes=True)
    ms.pool(m, "Water", "watter", "pool.water", 13.5, 14.75)
    ms.static_block(m, "FloorB", 14.75, -1, 15.25, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 15.25, 16.5)
    ms.static_block(m, "FloorC", 16.5, -1, ms.ROOM_W, 0)

    ms.sign(m, "SignWater", "water", 14.125)
    ms.sign(m, "SignFire", "fire", 15.875)
    ms.torches(m, [2.0, 6.0, 12.5])

    ms.diamond(m, "DiamondWhite", 2, 4.0, 2.2)
    ms.diamond(m, "DiamondBlue", 0, 14.125, 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.875, 0.6)

    ms.door(m, True, 17.4)
    ms.door(m, False, 18.5)
    mech.apply_theme(m, "forge")
    ms.finish_level(m, 1.0, 2.0, 17)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


L18_WIDTH = 28


def level18():
    """Larger than one screen: the camera follows. A blue lamp's beam goes
    through a prism on to a mirror that a knob on a rail turns; pushed to the
    end of its rail, the knob turns the mirror until the beam's last segment
    falls on a pool wider than any jump and freezes it, so the fire character
    can run over. Past the pool a timed gate stands before the doors."""
    w = L18_WIDTH
    m = mech.wide_room(w, -1)
    ms.static_block(m, "FloorA", 0, -1, 15, 0)
    mech.freezable_pool(m, "Water", 15, 20.5)
    ms.static_block(m, "FloorB", 20.5, -1, 24.75, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 24.75, 26)
    ms.static_block(m, "FloorC", 26, -1, w, 0)

    mech.beam_tia(m, "Lamp", 0.75, 7.5, (1, 0), blue=True, aims=((10.5, 4.0), (17.5, 4.0), (17.5, -1.0)))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, "Lamp", "tia").update({"pos1": ms.Ref("LampAim2"), "pos2": ms.Ref("LampAim2")})
    mech.prism(m, "Prism", 3.0, 7.5)
    mech.mirror(m, "Mirror", 10.5, 4.0, 0)
    # The third segment's aim turns with the mirror: at -30 degrees it points
    # down at the middle of the pool.
    mech.set_parent(m, "LampAim3", "Mirror")
    mech.mirror_handle(m, "Knob", 10.0, 0.8, 2.0, -15.0, "Mirror")

    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTimed", 21.5, "GateTimed", timed=5.0, slider="TimerBar")
    mech.gate(m, "GateTimed", 24.0)

    ms.sign(m, "SignWater", "water", 17.75)
    ms.sign(m, "SignFire", "fire", 25.375)
    ms.torches(m, [2.0, 8.0, 14.0, 22.5, 27.0])

    ms.diamond(m, "DiamondWhite", 2, 12.5, 2.0)
    ms.diamond(m, "DiamondBlue", 0, 17.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 25.375, 0.6)

    ms.door(m, True, 26.6)
    ms.door(m, False, 27.5)
    mech.apply_theme(m, "ice-cavern")
    ms.finish_level(m, 1.0, 2.0, 18)
    mech.control_indicator(m, x=1290, y=18, size=84)
    mech.camera_bounds(m, ms.CAMERA[0], w - ms.CAMERA[0])
    return m


L20_WIDTH = 40


def level20():
    """The finale, two screens wide: the camera follows. A box pushed against
    the first gate holds it open from its button; a lift carries each
    character over a black pit five units wide; a button slides the shutter
    off a blue lamp, whose beam freezes a wide pool for the fire character; the last gate opens while somebody stands on either of its
    buttons, so each character holds it for the other; then water, lava and
    a black pool before the doors."""
    w = L20_WIDTH
    m = mech.wide_room(w, -3)
    ms.static_block(m, "FloorA", 0, -3, 10, 0)
    ms.box(m, "Box", 3.0, 0.75)
    mech.gate(m, "GateBox", 7.75)
    mech.button(m, "ButtonBox", 7.1875, "GateBox", boxes=True)

    # The pit: five units across, more than any jump carries.
    ms.pool(m, "Pit", "black", "pool.black", 10, 15, top=-2.0, depth=1.0)
    mech.moving_ground(m, "Lift", 10, 11.5, 0, (10.75, -0.1875), (14.25, -0.1875))
    ms.static_block(m, "FloorC", 15, -3, 17, 0)
    mech.button(m, "ButtonShutter", 16.0, "Shutter", boxes=True)
    ms.static_block(m, "WaterBed", 17, -3, 22.5, -1)
    mech.freezable_pool(m, "Water", 17, 22.5)
    mech.beam_straight(m, "ColdLamp", 19.75, 6.5, (19.75, -1.0), red=False)
    mech.slab(m, "Shutter", 18.75, 5.0, 20.75, 5.375, open_dx=3.0)

    ms.static_block(m, "FloorD", 22.5, -3, 30.5, 0)
    mech.gate(m, "GateLast", 27.5)
    ms.rope_button(m, "ButtonNear", 25.5, "GateLast")
    ms.rope_button(m, "ButtonFar", 29.0, "GateLast", moves_gate=False)
    ms.pool(m, "Water2", "watter", "pool.water", 30.5, 31.75)
    ms.static_block(m, "FloorE", 31.75, -3, 33.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 33.5, 34.75)
    ms.static_block(m, "FloorF", 34.75, -3, 36, 0)
    ms.static_block(m, "PoisonBed", 36, -3, 37, -0.5)
    ms.pool(m, "Poison", "black", "pool.black", 36, 37, top=-0.25, depth=0.25)
    ms.static_block(m, "FloorG", 37, -3, w, 0)
    for bed, x0, x1 in [("Water2Bed", 30.5, 31.75), ("LavaBed", 33.5, 34.75)]:
        ms.static_block(m, bed, x0, -3, x1, -1)

    ms.sign(m, "SignPit", "black", 12.5, 3.5)
    ms.sign(m, "SignWater", "water", 21.0, 3.5)
    ms.sign(m, "SignWater2", "water", 31.125)
    ms.sign(m, "SignFire", "fire", 34.125)
    ms.torches(m, [2.0, 9.0, 16.5, 24.0, 30.0, 36.5])

    ms.diamond(m, "DiamondWhite", 2, 12.5, 1.2)
    ms.diamond(m, "DiamondBlue", 0, 31.125, 0.6)
    ms.diamond(m, "DiamondRed", 1, 34.125, 0.6)
    ms.diamond(m, "DiamondWhite2", 2, 36.5, 1.6)

    ms.door(m, True, 38.2)
    ms.door(m, False, 39.3)
    mech.apply_theme(m, "forge")
    ms.finish_level(m, 1.0, 2.0, 20)
    mech.control_indicator(m, x=1290, y=18, size=84)
    mech.camera_bounds(m, ms.CAMERA[0], w - ms.CAMERA[0])
    return m


L19_LEDGE = 3.0   # the doors' ledge of level 19, reached by the updraft


def level19():
    """A timed gate, an updraft and a two-segment beam. Each character holds
    the timed button, runs through the gate over the pools and is lifted by
    the updraft on to the doors' ledge. There a lamp's beam on a crystal by
    the far wall holds the fire character's gate open; walking under the
    hanging lever turns a mirror into the beam, which then opens the ice
    character's gate and shuts the first. The ice character waits short of
    the lever until the fire character is through."""
    top = L19_LEDGE
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 4.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 4.5, 5.5)
    ms.static_block(m, "FloorB", 5.5, -1, 6, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 6, 7)
    ms.static_block(m, "FloorC", 7, -1, 10.5, 0)
    ms.static_block(m, "Ledge", 10.5, -1, 16.5, top)
    ms.static_block(m, "PoisonBed", 16.5, -1, 17.375, top - 0.5)
    ms.pool(m, "Poison", "black", "pool.black", 16.5, 17.375, top=top - 0.25, depth=0.25)
    ms.static_block(m, "LedgeB", 17.375, -1, ms.ROOM_W, top)

    mech.timer_slider(m, "TimerBar")
    mech.button(m, "ButtonTimed", 3.25, "GateTimed", timed=6.0, slider="TimerBar")
    mech.gate(m, "GateTimed", 8.0)
    mech.updraft(m, "Draft", 9.0, 10.5, 0, top + 1)

    # Both ledge gates rise only 1.5, so that open they stay under the beam.
    mech.gate(m, "GateFire", 12.0, floor=top, lift=1.5)
    mech.gate(m, "GateIce", 17.8, floor=top, lift=1.5)
    mech.beam_tia2(m, "Lamp", 0.75, 7.4, (18.0, 7.4), mirror_aim=(5.1, 7.0), gates=("GateFire", "GateIce", None))
    mech.target(m, "CrystalFar", 18.6, 7.4)
    # Level, the mirror lies under the beam; upright it catches it, and its
    # aim point (its child) turns to just left of it, over the crystal below.
    mech.mirror(m, "Mirror", 10.0, 6.9, 0)
    mech.set_parent(m, "LampAim2", "Mirror")
    mech.target(m, "CrystalLow", 9.9, 5.875)
    mech.mirror(m, "MirrorHigh", 6.0, 9.5, 0, length=1.0)
    mech.hanging_lever(m, "Lever", 14.9, pivot_y=top + 2.7, mirrors=("Mirror", "MirrorHigh"))

    ms.sign(m, "SignWater", "water", 5.0)
    ms.sign(m, "SignFire", "fire", 6.5)
    ms.sign(m, "SignPoison", "black", 16.9, top + 3.3)
    ms.torches(m, [1.5, 7.5, 13.5], 4.5)

    ms.diamond(m, "DiamondBlue", 0, 5.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 6.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.75, 2.5)
    ms.diamond(m, "DiamondWhite2", 2, 17.0, top + 1.6)

    ms.door(m, True, 13.25, top)
    ms.door(m, False, 18.5, top)
    mech.apply_theme(m, "temple")
    ms.finish_level(m, 1.0, 2.0, 19)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


LEVELS = {
    "12": level12,
    "13": level13,
    "14": level14,
    "15": level15,
    "16": level16,
    "17": level17,
    "18": level18,
    "19": level19,
    "20": level20,
}
