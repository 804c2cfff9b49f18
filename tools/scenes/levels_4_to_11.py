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
    """A box pushed against the foot of a step stands on the button there and
    holds the gate on the step open (it cannot be pushed on, up the step); the
    box and the step are jumped. The second gate is timed: it rises while
    somebody stands on its button and stays up for four seconds after, shown
    on the bar under the level label. Each character holds it for itself; the
    pools between sort out who takes which diamond."""
    m = ms.room(-1)
    up = 1.0   # the floor past the step
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    ms.static_block(m, "FloorB", 8, -1, 10.5, up)
    ms.static_block(m, "WaterBed", 10.5, -1, 12, 0)
    ms.pool(m, "Water", "watter", "pool.water", 10.5, 12, top=up)
    ms.static_block(m, "FloorC", 12, -1, 14, up)
    ms.static_block(m, "LavaBed", 14, -1, 15.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 14, 15.5, top=up)
    ms.static_block(m, "FloorD", 15.5, -1, ms.ROOM_W, up)

    ms.box(m, "Box", 3.0, 0.75)
    mech.button(m, "ButtonBox", 7.6, "GateBox", boxes=True)
    mech.gate(m, "GateBox", 9.25, floor=up)
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "GateTimed", 16.25, floor=up)
    mech.button(m, "ButtonTimed", 13.0, "GateTimed", floor=up, timed=4.0, slider="TimerBar")

    ms.sign(m, "SignWater", "water", 11.25, 4.5)
    ms.sign(m, "SignFire", "fire", 14.75, 4.5)
    ms.torches(m, [2.0, 13.0, 18.0], 5.25)

    ms.diamond(m, "DiamondWhite", 2, 7.6, 1.9)
    ms.diamond(m, "DiamondBlue", 0, 11.25, up + 0.6)
    ms.diamond(m, "DiamondRed", 1, 14.75, up + 0.6)

    ms.door(m, True, 17.4, up)
    ms.door(m, False, 18.5, up)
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
    ms.pool(m, "Well", "black", "pool.black", 11.5, 13, top=-0.375, depth=0.625)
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


L6_WIDTH = 28
DIP = -0.5   # level 6's pools lie half a unit below the floor


def level6():
    """Larger than one screen: the camera follows. Snow before the water and
    frost before the lava: on them neither character can jump, and each pool is
    wider than a jump made after walking off an edge. A plank rises out of each
    pool while the other character stands on its button: the ice character
    holds the water's plank from the start for the fire character (fast on the
    snow), the fire character then holds the lava's plank from the middle for
    the ice character (slow on the frost)."""
    m = mech.wide_room(L6_WIDTH, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 3.5, 0)
    mech.snow_floor(m, "Snow", 3.5, -1.5, 6.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 6.5, 11, top=DIP)
    ms.static_block(m, "FloorB", 11, -1.5, 14.5, 0)
    mech.snow_floor(m, "Frost", 14.5, -1.5, 17, 0, tag="freeze")
    ms.pool(m, "Lava", "Fire", "pool.fire", 17, 21.5, top=DIP)
    ms.static_block(m, "FloorC", 21.5, -1.5, L6_WIDTH, 0)

    # The planks rest at the pools' surface and rise flush with the floor.
    mech.slab(m, "PlankWater", 6.5, DIP - 0.25, 11, DIP, open_dy=-DIP)
    mech.button(m, "ButtonWater", 1.0, "PlankWater", boxes=True)
    mech.slab(m, "PlankLava", 17, DIP - 0.25, 21.5, DIP, open_dy=-DIP)
    mech.button(m, "ButtonLava", 14.0, "PlankLava", boxes=True)

    ms.sign(m, "SignWater", "water", 8.75)
    ms.sign(m, "SignFire", "fire", 19.25)
    ms.torches(m, [2.0, 12.75, 23.5, 26.5])

    ms.diamond(m, "DiamondBlue", 0, 8.75, DIP + 0.6)
    ms.diamond(m, "DiamondRed", 1, 19.25, DIP + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12.0, 0.6)

    ms.door(m, True, 25.0)
    ms.door(m, False, 26.5)
    mech.apply_theme(m, "ice-cavern")
    ms.finish_level(m, 2.5, 1.0, 6)
    mech.camera_bounds(m, ms.CAMERA[0], L6_WIDTH - ms.CAMERA[0])
    return m


def level7():
    """A lamp's beam goes through a prism on to a mirror that a knob on a rail
    below turns, and from there to a second mirror and a crystal, which opens
    the last gate. The first gate opens while somebody stands on either of its
    buttons: the fire character holds it for the ice character, the ice
    character then holds it from the far side; the fire character pushes the
    knob to the end of its rail."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 12.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 12.5, 14)
    ms.static_block(m, "FloorB", 14, -1, ms.ROOM_W, 0)

    # The first gate rises only 2, so that open it stays under the beam.
    mech.gate(m, "GateA", 6.0, lift=2.0)
    mech.button(m, "ButtonA", 3.0, "GateA")
    # The far button's own gate is a flag on the wall; both buttons open the gate.
    mech.gate(m, "Flag", 7.5, floor=2.75, height=0.75, lift=0.75, width=0.25)
    mech.button(m, "ButtonB", 7.5, "Flag")

    mech.beam_tia(m, "Lamp", 0.75, 7.5, (1, 0), blue=False, gate_name="GateB",
                  aims=((10.5, 4.0), (17.5, 4.0), (18.3, 5.5)))
    mech.prism(m, "Prism", 3.0, 7.5)
    mech.mirror(m, "MirrorTurned", 10.5, 4.0, 0)
    mech.mirror(m, "MirrorFixed", 16.56, 7.5, 45)
    mech.target(m, "Crystal", 18.3, 5.5)
    # The second and third aim points turn with their mirrors.
    mech.set_parent(m, "LampAim3", "MirrorTurned")
    mech.set_parent(m, "LampAim4", "MirrorFixed")
    # 2 units of rail turn the mirror 30 degrees: the beam meets the second mirror.
    mech.mirror_handle(m, "Knob", 10.0, 0.8, 2.0, 15.0, "MirrorTurned")
    mech.gate(m, "GateB", 15.5)

    ms.sign(m, "SignWater", "water", 13.25)
    ms.torches(m, [2.0, 12.0, 17.0], 4.25)

    ms.diamond(m, "DiamondWhite", 2, 7.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, 10.9, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 13.25, 2.6)

    ms.door(m, False, 17.0)
    ms.door(m, True, 18.3)
    mech.apply_theme(m, "forest-ruin")
    return ms.finish_level(m, 2.5, 1.0, 7)


def level8():
    """Two levers hang over the floor; walking under one swings it off, and it
    stays so. The first moves a gate; the second turns a mirror high over the
    room, so that the beam of a lamp by the right wall goes on from it to a
    crystal over the start, which opens the last gate."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    ms.pool(m, "Water", "watter", "pool.water", 8, 9.5)
    ms.static_block(m, "FloorB", 9.5, -1, 11, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 11, 12.5)
    ms.static_block(m, "FloorC", 12.5, -1, ms.ROOM_W, 0)

    mech.gate(m, "GateA", 6.0, lift=2.0)
    mech.hanging_lever(m, "LeverGate", 3.5, gate_name="GateA")
    mech.gate(m, "GateB", 15.5)
    mech.beam_tia2(m, "Lamp", 18.5, 7.0, (9.5, 7.0), mirror_aim=(7.5, 13.0), gates=(None, "GateB", None))
    mech.mirror(m, "Mirror", 9.5, 7.0, 0)
    mech.mirror(m, "MirrorHigh", 12.5, 8.4, 0, length=1.0)
    # The second segment's aim turns with the mirror: at 90 degrees it points at the crystal.
    mech.set_parent(m, "LampAim2", "Mirror")
    mech.target(m, "Crystal", 3.5, 5.0)
    mech.hanging_lever(m, "LeverMirror", 14.0, mirrors=("Mirror", "MirrorHigh"))

    ms.sign(m, "SignWater", "water", 8.75)
    ms.sign(m, "SignFire", "fire", 11.75)
    ms.torches(m, [1.5, 10.25, 17.5], 4.0)

    ms.diamond(m, "DiamondBlue", 0, 8.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 11.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 14.0, 0.6)

    ms.door(m, True, 17.0)
    ms.door(m, False, 18.3)
    mech.apply_theme(m, "forge")
    return ms.finish_level(m, 1.0, 2.0, 8)


def level9():
    """A pond too wide to jump and a wall of ice too high. A blue lamp over the
    pond and a red lamp by the doors are shut behind shutters, each opened by
    a button: the ice character wades the pond and opens the blue lamp, whose
    beam freezes the pond for the fire character (fast on the ice, and
    unable to jump on it); the fire character opens the red lamp, whose beam
    thaws the wall into a pool the ice character wades and the fire character
    jumps."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 4, 0)
    mech.freezable_pool(m, "Pond", 4, 9)
    ms.static_block(m, "FloorB", 9, -1, 12.5, 0)
    mech.thawable_ice(m, "IceWall", 12.5, -1, 14.5, 2.75, water=(12.5, 14.5, 0.0, 1.0))
    ms.static_block(m, "FloorC", 14.5, -1, ms.ROOM_W, 0)

    mech.beam_straight(m, "LampBlue", 6.5, 7.5, (6.5, -0.5), red=False)
    mech.slab(m, "ShutterBlue", 5.75, 5.5, 7.25, 5.875, open_dx=2.0, sprite="gate")
    mech.button(m, "ButtonBlue", 10.0, "ShutterBlue", boxes=True)
    mech.beam_straight(m, "LampRed", 16.5, 6.0, (13.5, 1.0), red=True)
    mech.slab(m, "ShutterRed", 15.75, 4.75, 16.125, 6.5, open_dy=2.5, sprite="gate")
    mech.button(m, "ButtonRed", 11.75, "ShutterRed", boxes=True)

    ms.sign(m, "SignWater", "water", 5.0, 3.0)
    ms.torches(m, [2.0, 10.75, 18.0], 4.25)

    ms.diamond(m, "DiamondBlue", 0, 5.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.5, 0.6)

    ms.door(m, True, 17.0)
    ms.door(m, False, 18.3)
    mech.apply_theme(m, "ice-cavern")
    return ms.finish_level(m, 1.0, 2.0, 9)


def level10():
    """A curtain of chain hangs to the floor before the doors, higher than a
    jump. Its weight stands on a narrow pedestal: pushed off it, the chains run
    and the curtain draws up, and pushed on against the gate, the weight stands
    on the gate's button and holds it open. The pools between sort out the
    diamonds."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 3.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 3.5, 5)
    ms.static_block(m, "FloorB", 5, -1, 6, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 6, 7.5)
    ms.static_block(m, "FloorC", 7.5, -1, ms.ROOM_W, 0)

    # The weight overhangs its pedestal, so a character walking up meets the weight.
    mech.support(m, "Pedestal", 8.875, 0, 9.125, 0.5)
    mech.chain_head(m, "Weight", 8.5625, 0.5, side=0.875)
    mech.gate(m, "Gate", 11.5)
    mech.button(m, "Button", 10.875, "Gate", boxes=True)
    # The curtain hangs to half a unit over the floor; drawn up, its lower end
    # clears a character in about 2.5 s.
    mech.chain(m, "Curtain", 14.0, 3.0, 5.0, shortens=True, width=0.35)
    # A low hump of rock between the gate and the curtain, walked up and down.
    m.polygon("Hump", 12.0, 0, [(0, 0), (1.5, 0), (0.75, 0.5)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": ms.Vec(1.5, 0.5)}})

    ms.sign(m, "SignWater", "water", 4.25)
    ms.sign(m, "SignFire", "fire", 6.75)
    ms.torches(m, [2.0, 10.0, 17.25], 4.5)

    ms.diamond(m, "DiamondBlue", 0, 4.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 6.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12.75, 1.1)

    ms.door(m, True, 16.5)
    ms.door(m, False, 18.0)
    mech.apply_theme(m, "forge")
    return ms.finish_level(m, 1.0, 2.0, 10)


L11_SHELF = 3.0


def level11():
    """A shelf three units high stands between the start and the doors. A vent
    in front of it blows only while somebody stands on a button: the ice
    character holds the button on the floor, the fire character rides the
    updraft up and holds the button on the shelf (both buttons work the vent),
    and the ice character rides up after it. The picture beside the swap
    button shows who has control."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 6.5, 0)
    ms.static_block(m, "Shelf", 6.5, -1, 12.5, L11_SHELF)
    ms.static_block(m, "FloorC", 12.5, -1, 14.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 14.5, 16)
    ms.static_block(m, "FloorD", 16, -1, ms.ROOM_W, 0)

    # The updraft rests in the rock under its shaft and rises into it while pressed.
    mech.updraft(m, "Updraft", 5.0, 6.5, -4.25, -0.25)
    mech.marker(m, "UpdraftRest", 5.75, -2.25)
    mech.marker(m, "UpdraftOpen", 5.75, 2.0)
    mech.button(m, "ButtonLow", 3.0, "Updraft")
    mech.gate(m, "Flag", 9.0, floor=L11_SHELF + 2.25, height=0.75, lift=0.75, width=0.25)
    mech.button(m, "ButtonHigh", 9.0, "Flag", floor=L11_SHELF)

    ms.sign(m, "SignFire", "fire", 15.25)
    ms.torches(m, [2.0, 9.5, 17.5], 5.5)

    ms.diamond(m, "DiamondBlue", 0, 5.75, 3.0)
    ms.diamond(m, "DiamondWhite", 2, 9.0, L11_SHELF + 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.25, 0.6)

    ms.door(m, True, 17.3)
    ms.door(m, False, 18.5)
    mech.apply_theme(m, "forest-ruin")
    ms.finish_level(m, 4.0, 1.0, 11)
    mech.control_indicator(m)
    return m


LEVELS = {
    "4": level4,
    "5": level5,
    "6": level6,
    "7": level7,
    "8": level8,
    "9": level9,
    "10": level10,
    "11": level11,
}
