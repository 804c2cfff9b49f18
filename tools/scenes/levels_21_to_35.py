"""Levels "21" to "35", the first half of the easy series. Levels 21 to 30 take
the mechanisms of the normal series one at a time, with short routes, few
hazards and wide landings; levels 31 to 35 put two of them together. Built
from the pieces of make_scenes.py and mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 21).

The rooms are wider than one screen (the camera follows the character in
control) with the floor at y = 0; the ice character has control at the start.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def wide(width, bedrock_top=-1.0):
    return mech.wide_room(width, bedrock_top)


def finish(m, width, theme, fire_x, ice_x, number, indicator=True):
    """The theme, the characters and the rest of every level; a camera that
    follows the character in control along a room wider than the screen, and
    the picture of who has control in the top bar, as in the normal series."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    if width > ms.ROOM_W:
        mech.camera_bounds(m, ms.CAMERA[0], width - ms.CAMERA[0])
    if indicator:
        mech.control_indicator(m, x=1290, y=18, size=84)
    return m


def raise_character(m, fire, dy):
    """Moves a character placed by finish_level, with its parts, dy units up:
    for a level whose character starts on a ledge."""
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu


L21_W = 38


def level21():
    """Two gates on one long floor, one button before them and one after.
    Every button holds every gate open: the ice character stands on the near
    button while the fire character walks through both gates to the far one,
    and the fire character then holds the way open for the ice character.
    One pool of each kind, narrow, sorts out the diamonds."""
    m = wide(L21_W)
    ms.static_block(m, "FloorA", 0, -1, 14, 0)
    ms.pool(m, "Water", "watter", "pool.water", 14, 16)
    ms.static_block(m, "FloorB", 16, -1, 29, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 29, 31)
    ms.static_block(m, "FloorC", 31, -1, L21_W, 0)

    # The buttons share one pressed state: each moves its own gate, and
    # either one pressed opens both.
    mech.gate(m, "GateA", 10.0)
    mech.button(m, "ButtonNear", 5.0, "GateA")
    mech.gate(m, "GateB", 20.0)
    mech.button(m, "ButtonFar", 24.0, "GateB")

    ms.sign(m, "SignWater", "water", 15.0)
    ms.sign(m, "SignFire", "fire", 30.0)
    ms.torches(m, [3.0, 12.0, 18.0, 26.0, 34.0])

    ms.diamond(m, "DiamondBlue", 0, 15.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 30.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 24.0, 1.9)

    ms.door(m, True, 35.0)
    ms.door(m, False, 36.5)
    return finish(m, L21_W, "temple", 7.0, 1.5, 21)


L22_W = 39
L22_DIP = -0.5    # the water lies half a unit below the floor
L22_STEP = 1.0    # the doors' floor


def level22():
    """Water too wide for the fire character to jump. The ice character wades
    it and pushes the box beyond against the foot of a step, where the box
    stands on a button and keeps it pressed: a plank rises out of the water,
    flush with the floor, and carries the fire character across. Lava on the
    step is the ice character's one jump."""
    m = wide(L22_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 8, 0)
    ms.pool(m, "Water", "watter", "pool.water", 8, 13, top=L22_DIP)
    ms.static_block(m, "FloorB", 13, -1.5, 21, 0)
    ms.static_block(m, "Step", 21, -1.5, 26, L22_STEP)
    ms.static_block(m, "LavaBed", 26, -1.5, 28, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 26, 28, top=L22_STEP)
    ms.static_block(m, "FloorD", 28, -1.5, L22_W, L22_STEP)

    # The plank rests at the water's surface and rises flush with the floor.
    mech.slab(m, "Plank", 8, L22_DIP - 0.25, 13, L22_DIP, open_dy=-L22_DIP)
    ms.box(m, "Box", 17.5, 0.75)
    mech.button(m, "Button", 20.5, "Plank", boxes=True)

    ms.sign(m, "SignWater", "water", 10.5)
    ms.sign(m, "SignFire", "fire", 27.0, 4.75)
    ms.torches(m, [3.0, 11.0, 18.0, 24.0, 31.0, 37.0], 5.0)

    ms.diamond(m, "DiamondBlue", 0, 10.5, L22_DIP + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 21.5, 2.9)
    ms.diamond(m, "DiamondRed", 1, 27.0, L22_STEP + 0.6)

    ms.door(m, True, 35.0, L22_STEP)
    ms.door(m, False, 36.5, L22_STEP)
    return finish(m, L22_W, "ice-cavern", 1.0, 2.0, 22)


L23_W = 36


def level23():
    """A long stretch of frost before a timed gate, whose button is at the
    start: on frost the ice character walks slowly and the fire character
    fast. The fire character stands on the button for as long as the ice
    character needs to cross the frost and pass the gate, then lets go and
    runs over the frost itself before the time shown on the bar is out."""
    m = wide(L23_W)
    ms.static_block(m, "FloorA", 0, -1, 6, 0)
    mech.snow_floor(m, "Frost", 6, -1, 16, 0, tag="freeze")
    ms.static_block(m, "FloorB", 16, -1, 22, 0)
    ms.pool(m, "Water", "watter", "pool.water", 22, 24)
    ms.static_block(m, "FloorC", 24, -1, 27, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 27, 29)
    ms.static_block(m, "FloorD", 29, -1, L23_W, 0)

    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "Gate", 18.0)
    mech.button(m, "Button", 5.0, "Gate", timed=5.0, slider="TimerBar")

    ms.sign(m, "SignWater", "water", 23.0)
    ms.sign(m, "SignFire", "fire", 28.0)
    ms.torches(m, [3.0, 11.0, 20.0, 26.0, 33.0])

    ms.diamond(m, "DiamondWhite", 2, 11.0, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 23.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 28.0, 0.6)

    ms.door(m, False, 32.0)
    ms.door(m, True, 33.5)
    return finish(m, L23_W, "forest-ruin", 2.5, 1.0, 23)


L24_W = 36
L24_SHELF = 2.75   # higher than a jump from the floor, lower than one from a head


def level24():
    """A shelf too high to jump on to. The ice character stands at its foot
    on a lift and the fire character climbs on to the ice character's head
    and from there on to the shelf, where a button raises the lift with the
    ice character on it. On the shelf one pool of each kind."""
    m = wide(L24_W)
    ms.static_block(m, "FloorA", 0, -1, 12.5, 0)
    # Under the lift a shallow well, so that lowered it is flush with the floor.
    ms.static_block(m, "Shelf", 14, -1, L24_W, L24_SHELF)
    ms.static_block(m, "LiftWell", 12.5, -1, 14, -0.5)
    mech.slab(m, "Lift", 12.5, -0.25, 14, 0, open_dy=L24_SHELF)
    mech.button(m, "Button", 17.0, "Lift", floor=L24_SHELF)
    ms.static_block(m, "WaterBed", 21, -1, 23, L24_SHELF - 1)
    ms.pool(m, "Water", "watter", "pool.water", 21, 23, top=L24_SHELF)
    ms.static_block(m, "LavaBed", 26, -1, 28, L24_SHELF - 1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 26, 28, top=L24_SHELF)

    ms.sign(m, "SignWater", "water", 22.0, 6.5)
    ms.sign(m, "SignFire", "fire", 27.0, 6.5)
    ms.torches(m, [3.0, 9.0, 16.0, 24.5, 31.0], 6.0)

    ms.diamond(m, "DiamondWhite", 2, 6.0, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 22.0, L24_SHELF + 0.6)
    ms.diamond(m, "DiamondRed", 1, 27.0, L24_SHELF + 0.6)

    ms.door(m, True, 31.0, L24_SHELF)
    ms.door(m, False, 33.0, L24_SHELF)
    return finish(m, L24_W, "forge", 1.0, 2.5, 24)


L25_W = 42
L25_BRIDGE = 3.5   # how far the bridge hangs over the lava: out of a jump's reach


def level25():
    """Lava too wide for the ice character to jump. The fire character wades
    it and walks under a lever hanging on the far side; swung off, the lever
    lowers a bridge that hangs high over the lava down to the floor, and the
    ice character walks across."""
    m = wide(L25_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 9, 0)
    # The lava lies half a unit down: on the lowered bridge a character stands
    # clear of its surface.
    ms.pool(m, "Lava", "Fire", "pool.fire", 9, 14.5, top=-0.5)
    ms.static_block(m, "FloorB", 14.5, -1.5, 25, 0)
    ms.static_block(m, "WaterBed", 25, -1.5, 27, -1)
    ms.pool(m, "Water", "watter", "pool.water", 25, 27)
    ms.static_block(m, "FloorC", 27, -1.5, L25_W, 0)

    # Lowered, the bridge's top is flush with the floor on both sides.
    mech.slab(m, "Bridge", 9, L25_BRIDGE - 0.25, 14.5, L25_BRIDGE, open_dy=-L25_BRIDGE)
    mech.hanging_lever(m, "Lever", 19.0, gate_name="Bridge")

    ms.sign(m, "SignFire", "fire", 11.75, 5.5)
    ms.sign(m, "SignWater", "water", 26.0)
    ms.torches(m, [3.0, 17.0, 22.0, 30.0, 37.5], 5.0)

    ms.diamond(m, "DiamondRed", 1, 11.75, 0.1)
    ms.diamond(m, "DiamondWhite", 2, 19.0, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 26.0, 0.6)

    ms.door(m, False, 36.5)
    ms.door(m, True, 38.5)
    return finish(m, L25_W, "temple", 2.5, 1.0, 25)


L26_W = 38


def level26():
    """A pond too wide for the fire character to jump, and a blue lamp over
    it behind a shutter. The ice character stands on the shutter's button and
    the lamp's beam freezes the pond: the fire character runs over the ice
    (fast, and unable to jump on it) and the ice character follows slowly.
    Beyond, lava is the ice character's one jump."""
    m = wide(L26_W)
    ms.static_block(m, "FloorA", 0, -1, 10, 0)
    mech.freezable_pool(m, "Pond", 10, 16)
    ms.static_block(m, "FloorB", 16, -1, 23, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 23, 25)
    ms.static_block(m, "FloorC", 25, -1, L26_W, 0)

    mech.beam_straight(m, "Lamp", 13.0, 7.5, (13.0, -0.5), red=False)
    mech.slab(m, "Shutter", 12.25, 5.5, 13.75, 5.875, open_dx=2.0, sprite="gate")
    mech.button(m, "Button", 5.0, "Shutter")

    ms.sign(m, "SignWater", "water", 11.0, 3.0)
    ms.sign(m, "SignFire", "fire", 24.0)
    ms.torches(m, [3.0, 8.0, 19.0, 28.0, 35.0], 4.5)

    ms.diamond(m, "DiamondBlue", 0, 11.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 19.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, 24.0, 0.6)

    ms.door(m, False, 31.0)
    ms.door(m, True, 33.0)
    return finish(m, L26_W, "ice-cavern", 1.0, 2.5, 26)


L27_W = 38
L27_TROUGH = -0.5   # the lava trough's surface


def level27():
    """A wall of ice, too high to jump, and a red lamp over it behind a
    shutter. The shutter's button lies at the bottom of a lava trough, where
    only the fire character can stand: the beam thaws the wall into water,
    which the ice character wades and the fire character jumps."""
    m = wide(L27_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 9, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 9, 11.5, top=L27_TROUGH)
    ms.static_block(m, "FloorB", 11.5, -1.5, 15, 0)
    ms.static_block(m, "WallBed", 15, -1.5, 17.5, -1)
    mech.thawable_ice(m, "IceWall", 15, -1, 17.5, 2.75, water=(15, 17.5, 0.0, 1.0))
    ms.static_block(m, "FloorC", 17.5, -1.5, L27_W, 0)

    mech.button(m, "Button", 10.25, "Shutter", floor=L27_TROUGH)
    # The lamp hangs straight over the wall; its shutter slides aside.
    mech.beam_straight(m, "Lamp", 16.25, 6.5, (16.25, -0.5), red=True)
    mech.slab(m, "Shutter", 15.5, 5.0, 17.0, 5.375, open_dx=2.0, sprite="gate")

    ms.sign(m, "SignFire", "fire", 10.25, 4.0)
    ms.torches(m, [3.0, 8.0, 13.0, 23.0, 30.0, 36.0], 4.5)

    ms.diamond(m, "DiamondRed", 1, 10.25, L27_TROUGH + 0.9)
    ms.diamond(m, "DiamondWhite", 2, 10.25, 2.4)
    ms.diamond(m, "DiamondBlue", 0, 16.25, 0.6)

    ms.door(m, True, 33.0)
    ms.door(m, False, 35.0)
    return finish(m, L27_W, "forge", 1.0, 2.5, 27)


L28_W = 51


def level28():
    """The fire character starts shut in behind a curtain of chain, too high
    to jump. The curtain's weight stands on a pedestal far off across water
    too wide for the fire character and a stretch of snow: the ice character
    wades the water, crosses the snow slowly and pushes the weight off its
    pedestal; the chains run, the curtain draws up and the fire character
    walks out to its door."""
    m = wide(L28_W)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 9, 11)
    ms.static_block(m, "FloorB", 11, -1, 16, 0)
    ms.pool(m, "Water", "watter", "pool.water", 16, 21)
    ms.static_block(m, "FloorC", 21, -1, 24, 0)
    mech.snow_floor(m, "Snow", 24, -1, 32, 0)
    ms.static_block(m, "FloorD", 32, -1, L28_W, 0)

    # The curtain hangs to half a unit over the floor; drawn up, its lower end
    # clears a character in about 2.5 s.
    mech.chain(m, "Curtain", 6.0, 3.0, 5.0, shortens=True, width=0.35)
    # The weight overhangs its pedestal, so a character walking up meets the weight.
    mech.support(m, "Pedestal", 40.875, 0, 41.125, 0.5)
    mech.chain_head(m, "Weight", 40.5625, 0.5, side=0.875)

    ms.sign(m, "SignFire", "fire", 10.0)
    ms.sign(m, "SignWater", "water", 18.5)
    ms.torches(m, [2.0, 12.0, 22.5, 31.0, 37.0, 43.0, 49.0], 5.0)

    ms.diamond(m, "DiamondRed", 1, 10.0, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 18.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 28.0, 0.6)

    ms.door(m, True, 14.0)
    ms.door(m, False, 48.0)
    return finish(m, L28_W, "forest-ruin", 1.5, 7.5, 28)


L29_W = 41
L29_LEDGE = 3.5     # the ice character's ledge over the fire character's corridor
L29_PIT = -0.5      # the black pit's surface


def level29():
    """Two ways at the start: the ice character on a ledge, the fire
    character in the corridor under it, before a black pit. The ice
    character pushes a knob along its rail on the ledge, which turns a mirror
    high up into a lamp's beam; the beam goes on to a crystal and a plank
    rises out of the pit for the fire character. Beyond, one pool of each kind."""
    m = wide(L29_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 6, 0)
    ms.pool(m, "Pit", "black", "pool.black", 6, 11, top=L29_PIT)
    ms.static_block(m, "FloorB", 11, -1.5, 21, 0)
    ms.static_block(m, "WaterBed", 21, -1.5, 23, -1)
    ms.pool(m, "Water", "watter", "pool.water", 21, 23)
    ms.static_block(m, "FloorC", 23, -1.5, 26, 0)
    ms.static_block(m, "LavaBed", 26, -1.5, 28, -1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 26, 28)
    ms.static_block(m, "FloorD", 28, -1.5, L29_W, 0)
    ms.static_block(m, "Ledge", 0, L29_LEDGE - 0.5, 13, L29_LEDGE)

    mech.slab(m, "Plank", 6, L29_PIT - 0.25, 11, L29_PIT, open_dy=-L29_PIT)
    # The mirror's second aim turns with it: a quarter turn brings it from
    # the vault down on to the crystal over the start.
    mech.beam_tia2(m, "Lamp", 17.0, 7.0, (11.0, 7.0), mirror_aim=(9.5, 15.0), gates=(None, "Plank", None))
    mech.mirror(m, "Mirror", 11.0, 7.0, 0)
    mech.set_parent(m, "LampAim2", "Mirror")
    mech.target(m, "Crystal", 3.0, 5.5)
    mech.mirror_handle(m, "Knob", 4.0, L29_LEDGE + 0.8, 3.0, 30.0, "Mirror")

    ms.sign(m, "SignBlack", "black", 8.5, 2.25)
    ms.sign(m, "SignWater", "water", 22.0)
    ms.sign(m, "SignFire", "fire", 27.0)
    ms.torches(m, [6.0, 14.5, 19.0, 25.0, 32.0, 38.5], 5.0)

    ms.diamond(m, "DiamondWhite", 2, 10.5, L29_LEDGE + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 22.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 27.0, 0.6)

    ms.door(m, True, 35.5)
    ms.door(m, False, 37.5)
    finish(m, L29_W, "temple", 1.0, 2.0, 29)
    raise_character(m, False, L29_LEDGE)
    return m


L30_W = 40
L30_DIP = -0.5   # the lava's surface


def level30():
    """Lava too wide for the ice character to jump, and a ferry at its near
    end. The fire character wades the lava and stands on the button beyond:
    the ferry carries the ice character across, and goes back when the
    button is let go. Water near the doors is the fire character's one jump."""
    m = wide(L30_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 8, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 8, 16, top=L30_DIP)
    ms.static_block(m, "FloorB", 16, -1.5, 24, 0)
    ms.static_block(m, "WaterBed", 24, -1.5, 26, -1)
    ms.pool(m, "Water", "watter", "pool.water", 24, 26)
    ms.static_block(m, "FloorC", 26, -1.5, L30_W, 0)

    # The ferry's top is flush with the floor at either end of its run.
    mech.slab(m, "Ferry", 8, -0.25, 10, 0, open_dx=6.0)
    mech.button(m, "Button", 18.5, "Ferry")

    ms.sign(m, "SignFire", "fire", 12.0, 3.25)
    ms.sign(m, "SignWater", "water", 25.0)
    ms.torches(m, [3.0, 12.0, 20.0, 29.0, 37.0], 5.0)

    ms.diamond(m, "DiamondRed", 1, 12.0, L30_DIP + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 13.0, 1.2)
    ms.diamond(m, "DiamondBlue", 0, 25.0, 0.6)

    ms.door(m, True, 33.0)
    ms.door(m, False, 35.0)
    return finish(m, L30_W, "forge", 2.5, 1.0, 30)

L31_W = 42


def level31():
    """A blue lamp over a pond and a gate beyond it. The ice character holds
    the lamp's shutter open until the pond is frozen; the fire character
    runs over the ice and holds the gate's near button while the ice
    character crosses slowly; the ice character then holds the far button
    for the fire character. Lava before the doors for the ice character to jump."""
    m = wide(L31_W)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    mech.freezable_pool(m, "Pond", 9, 15)
    ms.static_block(m, "FloorB", 15, -1, 29, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 29, 31)
    ms.static_block(m, "FloorC", 31, -1, L31_W, 0)

    # The shutter's button is of the other kind, so that it does not share
    # the gate buttons' pressed state.
    mech.beam_straight(m, "Lamp", 12.0, 7.5, (12.0, -0.5), red=False)
    mech.slab(m, "Shutter", 11.25, 5.5, 12.75, 5.875, open_dx=2.0, sprite="gate")
    mech.button(m, "ButtonShutter", 5.0, "Shutter", boxes=True)
    # Either gate button opens the gate; the far one moves a flag on the wall.
    mech.gate(m, "Gate", 21.0)
    mech.button(m, "ButtonNear", 18.0, "Gate")
    mech.gate(m, "Flag", 25.0, floor=3.0, height=0.75, lift=0.75, width=0.25)
    mech.button(m, "ButtonFar", 25.0, "Flag")

    ms.sign(m, "SignWater", "water", 10.0, 3.0)
    ms.sign(m, "SignFire", "fire", 30.0)
    ms.torches(m, [3.0, 7.5, 17.0, 23.0, 33.0, 39.0], 4.5)

    ms.diamond(m, "DiamondBlue", 0, 10.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 25.0, 2.4)
    ms.diamond(m, "DiamondRed", 1, 30.0, 0.6)

    ms.door(m, False, 35.0)
    ms.door(m, True, 37.0)
    return finish(m, L31_W, "ice-cavern", 1.0, 2.5, 31)


L32_W = 40


def level32():
    """A wall of ice and, past it, a curtain of chain, both too high to jump.
    The fire character stands on the button that opens a red lamp's shutter
    and the beam thaws the wall into water; the ice character wades it and
    pushes the curtain's weight off its pedestal, so that the curtain draws
    up for both. A pool of each kind before the doors."""
    m = wide(L32_W, -1.5)
    ms.static_block(m, "FloorA", 0, -1.5, 10, 0)
    ms.static_block(m, "WallBed", 10, -1.5, 12.5, -1)
    mech.thawable_ice(m, "IceWall", 10, -1, 12.5, 2.75, water=(10, 12.5, 0.0, 1.0))
    ms.static_block(m, "FloorB", 12.5, -1.5, 25, 0)
    ms.static_block(m, "WaterBed", 25, -1.5, 27, -1)
    ms.pool(m, "Water", "watter", "pool.water", 25, 27)
    ms.static_block(m, "FloorC", 27, -1.5, 30, 0)
    ms.static_block(m, "LavaBed", 30, -1.5, 32, -1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 30, 32)
    ms.static_block(m, "FloorD", 32, -1.5, L32_W, 0)

    mech.button(m, "Button", 4.0, "Shutter")
    # The lamp hangs straight over the wall; its shutter slides aside.
    mech.beam_straight(m, "Lamp", 11.25, 6.5, (11.25, -0.5), red=True)
    mech.slab(m, "Shutter", 10.5, 5.0, 12.0, 5.375, open_dx=2.0, sprite="gate")
    # The weight overhangs its pedestal, so a character walking up meets it.
    mech.support(m, "Pedestal", 16.875, 0, 17.125, 0.5)
    mech.chain_head(m, "Weight", 16.5625, 0.5, side=0.875)
    mech.chain(m, "Curtain", 21.0, 3.0, 5.0, shortens=True, width=0.35)

    ms.sign(m, "SignWater", "water", 26.0)
    ms.sign(m, "SignFire", "fire", 31.0)
    ms.torches(m, [2.5, 8.0, 19.0, 23.5, 28.5, 35.5], 4.75)

    ms.diamond(m, "DiamondWhite", 2, 11.25, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 26.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 31.0, 0.6)

    ms.door(m, True, 35.0)
    ms.door(m, False, 37.0)
    return finish(m, L32_W, "forge", 1.0, 2.5, 32)


L33_W = 44


def level33():
    """The ice character starts shut in between a kerb and a wall of ice too
    high to jump. A red lamp shines down on the floor before the kerb: the
    fire character pushes the box against the kerb, under the beam, and the
    box sends the beam to a low mirror behind it and from there, level over
    the characters' heads, to the wall, which thaws into water that the ice
    character wades and the fire character jumps. Lava on
    the way to the doors."""
    m = wide(L33_W)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    ms.static_block(m, "Kerb", 9, -1, 9.5, 0.375)
    ms.static_block(m, "FloorB", 9.5, -1, 13, 0)
    mech.thawable_ice(m, "IceWall", 13, -1, 15.5, 2.75, water=(13, 15.5, 0.0, 1.0))
    ms.static_block(m, "FloorC", 15.5, -1, 27, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 27, 29)
    ms.static_block(m, "FloorD", 29, -1, L33_W, 0)

    ms.box(m, "Box", 3.0, 0.75)
    # Straight down on to the box's top; from the box to the low mirror
    # behind it, and from the mirror nearly level over the characters' heads
    # to the wall.
    mech.beam_tia(m, "Lamp", 8.625, 6.5, (0, -1), blue=False, aims=((7.0, 2.0), (14.25, 1.6), None))
    # The lamp moves no gate and its beam meets no second mirror: the places
    # it asks for all point at its first aim.
    for prop in m.by_name["Lamp"]["properties"]:
        if prop["name"] == "tia":
            prop["value"].update({key: mech.Ref("LampAim2") for key in ("pos1", "pos2", "pos14")})
    mech.mirror(m, "Mirror", 7.0, 2.0, 30, length=1.0)
    # Past the wall a crystal over the floor catches the beam, so that once the
    # wall is gone it does not run on to the far wall.
    mech.target(m, "BeamStop", 17.75, 1.7, size=0.75)

    ms.sign(m, "SignFire", "fire", 28.0)
    ms.torches(m, [2.0, 11.0, 21.0, 25.0, 33.0, 40.0], 4.5)

    ms.diamond(m, "DiamondWhite", 2, 9.25, 1.9)
    ms.diamond(m, "DiamondBlue", 0, 14.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 28.0, 0.6)

    ms.door(m, True, 36.0)
    ms.door(m, False, 38.0)
    return finish(m, L33_W, "forest-ruin", 1.0, 12.0, 33)

L34_W = 42
L34_SHELF = 2.75   # the shelf's top: over a jump from the floor, under one from a head


def level34():
    """A shelf over the floor and, past it, a curtain of chain across the
    floor. The curtain's weight stands on a pedestal up on the shelf: the
    fire character climbs on to the ice character's head and from there on
    to the shelf, and pushes the weight off its pedestal; the curtain draws
    up and the ice character walks under the shelf and on. A pool of each
    kind before the doors."""
    m = wide(L34_W)
    ms.static_block(m, "FloorA", 0, -1, 24, 0)
    ms.pool(m, "Water", "watter", "pool.water", 24, 26)
    ms.static_block(m, "FloorB", 26, -1, 29, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 29, 31)
    ms.static_block(m, "FloorC", 31, -1, L34_W, 0)
    ms.static_block(m, "Shelf", 12, L34_SHELF - 0.375, 18, L34_SHELF)

    # The weight overhangs its pedestal, so a character walking up meets it.
    mech.support(m, "Pedestal", 15.875, L34_SHELF, 16.125, L34_SHELF + 0.5)
    mech.chain_head(m, "Weight", 15.5625, L34_SHELF + 0.5, side=0.875)
    mech.chain(m, "Curtain", 20.5, 3.0, 5.0, shortens=True, width=0.35)

    ms.sign(m, "SignWater", "water", 25.0)
    ms.sign(m, "SignFire", "fire", 30.0)
    ms.torches(m, [2.5, 8.0, 14.0, 22.5, 27.5, 35.0, 40.0], 5.25)

    ms.diamond(m, "DiamondWhite", 2, 13.0, L34_SHELF + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 25.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 30.0, 0.6)

    ms.door(m, False, 35.0)
    ms.door(m, True, 37.0)
    return finish(m, L34_W, "temple", 1.0, 2.5, 34)


L35_W = 39
L35_PIT = -1.0    # the black pit's surface, well under the ferry


def level35():
    """A ferry shuttles without end over a black pit, and past it stands a
    timed gate whose button is before the pit. The ice character holds the
    button while the fire character rides over and through the gate; then
    it lets go as the ferry comes back, rides over itself and runs through
    the gate before the time shown on the bar is out. A pool of each kind
    before the doors."""
    m = wide(L35_W, -2)
    ms.static_block(m, "FloorA", 0, -2, 10, 0)
    ms.pool(m, "Pit", "black", "pool.black", 10, 16, top=L35_PIT)
    ms.static_block(m, "FloorB", 16, -2, 24, 0)
    ms.static_block(m, "WaterBed", 24, -2, 26, -1)
    ms.pool(m, "Water", "watter", "pool.water", 24, 26)
    ms.static_block(m, "FloorC", 26, -2, 29, 0)
    ms.static_block(m, "LavaBed", 29, -2, 31, -1)
    ms.pool(m, "Lava", "Fire", "pool.fire", 29, 31)
    ms.static_block(m, "FloorD", 31, -2, L35_W, 0)

    # The ferry's top is flush with the floor at either end of its run.
    mech.moving_ground(m, "Ferry", 10, 11.5, 0, (10.75, -0.1875), (15.25, -0.1875))
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "Gate", 19.0)
    mech.button(m, "Button", 6.0, "Gate", timed=9.0, slider="TimerBar")

    ms.sign(m, "SignBlack", "black", 13.0, 3.5)
    ms.sign(m, "SignWater", "water", 25.0)
    ms.sign(m, "SignFire", "fire", 30.0)
    ms.torches(m, [2.5, 8.0, 17.5, 22.0, 27.5, 33.0, 37.5], 4.75)

    ms.diamond(m, "DiamondWhite", 2, 13.0, 0.9)
    ms.diamond(m, "DiamondBlue", 0, 25.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 30.0, 0.6)

    ms.door(m, False, 34.0)
    ms.door(m, True, 35.75)
    return finish(m, L35_W, "ice-cavern", 1.0, 2.5, 35)


LEVELS = {
    "21": level21,
    "22": level22,
    "23": level23,
    "24": level24,
    "25": level25,
    "26": level26,
    "27": level27,
    "28": level28,
    "29": level29,
    "30": level30,
    "31": level31,
    "32": level32,
    "33": level33,
    "34": level34,
    "35": level35,
}
