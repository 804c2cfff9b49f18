"""Levels "31" to "40", the middle of the easy series: small rooms of one
screen, each with one idea, most of them a favour that only the partner can
do, now and then two mechanisms the series has already shown put together.
Built from the pieces of make_scenes.py and mechanisms.py; make_scenes.py
writes them (python3 tools/scenes/make_scenes.py --force 31).

Every room is the standard one: 19 units between the side walls, the floor
at y = 0 (sunk pits and pools go below it), nothing the player must see or
reach above y = 7.3, where the top bar begins. The ice character has control
at the start.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402

W = ms.ROOM_W


def finish(m, theme, fire, ice, number, design):
    """The theme, the characters and the rest of every level. fire and ice are
    the characters' starting places (x, floor height); design names the
    level's idea and the favours each character needs from the other."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire[0], ice[0], number)
    raise_character(m, True, fire[1])
    raise_character(m, False, ice[1])
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = dict(design)
    return m


def raise_character(m, fire, dy):
    """Moves a character placed by finish_level, with its parts, dy units up:
    for a character that starts on an upper floor."""
    if not dy:
        return
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu


def sunk_pit(m, name, x0, x1, surface, bottom):
    """A black pool sunk below the floor: its deadly surface at `surface`,
    its bed of rock down to `bottom`."""
    if surface - 1.0 > bottom:
        ms.static_block(m, name + "Bed", x0, bottom, x1, surface - 1.0)
    ms.pool(m, name, "black", "pool.black", x0, x1, top=surface)


# -- 31 ---------------------------------------------------------------------

L31_UPPER = 3.5   # the upper floor's top: a character's head and a jump do not reach it


def level31():
    """Crossed buttons. The room has two floors: the fire character starts on
    the lower one, the ice character on the upper one, which covers the
    lower floor's left part like a roof and has no way down before the ice
    character's gate. On each floor the way on is shut, and the button that
    opens it lies on the other floor: the ice character's button upstairs
    raises a plank out of the black pit below, the fire character's button
    past the pit raises the gate upstairs. The two buttons are of different
    kinds, so that neither opens the other's way too."""
    up = L31_UPPER
    m = ms.room(-3)
    # The lower floor, cut by a black pit wider than any jump.
    ms.static_block(m, "FloorA", 0, -3, 5, 0)
    sunk_pit(m, "Pit", 5, 10.5, -2.0, -3)
    ms.static_block(m, "FloorB", 10.5, -3, W, 0)
    # The plank lies under the pit's surface and rises flush with the floor.
    mech.slab(m, "Plank", 5, -2.25, 10.5, -2.0, open_dy=2.0)
    mech.button(m, "ButtonPlank", 7.75, "Plank", floor=up)

    # The upper floor: a roof over the lower one up to x = 13, where it ends
    # in a drop to the doors.
    ms.static_block(m, "Upper", 0, up - 0.5, 13, up)
    mech.gate(m, "GateIce", 10.75, floor=up)
    mech.button(m, "ButtonGate", 12.25, "GateIce", boxes=True)

    ms.sign(m, "SignPit", "black", 7.75, 2.2)
    ms.torches(m, [2.5, 9.0, 16.5], 5.5)

    ms.diamond(m, "DiamondRed", 1, 3.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 7.75, 0.9)
    ms.diamond(m, "DiamondBlue", 0, 5.0, up + 0.9)

    ms.door(m, True, 15.75)
    ms.door(m, False, 17.75)
    return finish(m, "temple", (1.0, 0.0), (1.0, up), 31, {
        "idea": "crossed buttons: each floor's way on opens from a button on the other floor",
        "favourForFire": "the ice character stands on the button upstairs that raises the plank over the black pit",
        "favourForIce": "the fire character crosses the pit and stands on the button that raises the gate upstairs",
    })


# -- 32 ---------------------------------------------------------------------

L32_BALCONY = 4.0   # the balcony's top: out of reach of a jump from a lift lower than 2


def level32():
    """The lift held from below, the bridge lowered from above. A balcony
    over the left of the room holds the ice character's door; under it, past
    water too wide for the fire character to jump, stands the fire
    character's door. A lift at the balcony's end rises while somebody
    stands on its button far off at the right wall, and sinks back when the
    button is let go, too fast for the one who held it to catch it. A bridge
    hangs under the balcony and comes down over the water while somebody
    stands on its button upstairs. So the fire character holds the lift for
    the ice character, and the ice character holds the bridge for it."""
    top = L32_BALCONY
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 2, 0)
    # The water lies half a unit below the floor, so that the bridge, flush
    # with the floor, holds a character clear of its surface.
    ms.pool(m, "Water", "watter", "pool.water", 2, 7, top=-0.5, depth=0.5)
    ms.static_block(m, "FloorLanding", 7, -1, 7.5, 0)
    ms.static_block(m, "Shaft", 7.5, -1, 9, -0.375)
    ms.static_block(m, "FloorB", 9, -1, W, 0)
    ms.static_block(m, "Balcony", 0, top - 0.5, 7.5, top)

    # The lift lies in its shaft flush with the floor and rises flush with
    # the balcony; its button is of the kind with a state of its own, so the
    # bridge's button does not move it.
    mech.slab(m, "Lift", 7.5, -0.375, 9, 0, open_dy=top)
    mech.button(m, "ButtonLift", 17.75, "Lift", boxes=True)
    mech.slab(m, "Bridge", 2, top - 1.0, 7, top - 0.625, open_dy=-(top - 0.625))
    mech.button(m, "ButtonBridge", 4.5, "Bridge", floor=top)

    ms.sign(m, "SignWater", "water", 4.5, 2.0)
    ms.torches(m, [3.0, 12.0, 16.5], 5.25)

    ms.diamond(m, "DiamondRed", 1, 4.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 8.25, 2.6)
    ms.diamond(m, "DiamondBlue", 0, 3.0, top + 0.6)
    ms.diamond(m, "DiamondRed2", 1, 15.0, 0.9)

    ms.door(m, True, 1.0)
    ms.door(m, False, 1.5, floor=top)
    return finish(m, "forest-ruin", (13.5, 0.0), (11.5, 0.0), 32, {
        "idea": "the lift held from below, the bridge lowered from above",
        "favourForFire": "the ice character, up on the balcony, stands on the button that lowers the bridge over the water",
        "favourForIce": "the fire character stands on the lift's far button while the ice character rides up to the balcony",
    })


# -- 33 ---------------------------------------------------------------------

def level33():
    """The box that bends a red beam. The ice character starts shut in at the
    right, behind a wall of ice too high to jump; its door is at the far left.
    A red lamp shines straight down on the floor before a kerb: pushed
    against the kerb, the box stands under the beam and sends it to a low
    mirror behind it, and the mirror sends it, over the characters' heads, on
    to the wall, which thaws into water. Only the fire character is on the
    box's side of the wall. The two then cross: the fire character's door is
    in the ice character's pen."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 6.5, 0)
    ms.static_block(m, "Kerb", 6.5, -1, 7, 0.375)
    ms.static_block(m, "FloorB", 7, -1, 10.5, 0)
    # The wall fills the pit its meltwater will lie in, so the floor is whole.
    mech.thawable_ice(m, "IceWall", 10.5, -1, 13, 2.75, water=(10.5, 13, 0.0, 1.0))
    ms.static_block(m, "FloorC", 13, -1, W, 0)

    ms.box(m, "Box", 3.25, 0.75)
    # Straight down on to the box's top once it stands against the kerb; from
    # the box to the low mirror behind it, and from the mirror nearly level
    # over the characters' heads to the wall.
    mech.beam_tia(m, "Lamp", 6.125, 6.5, (0, -1), blue=False, aims=((4.5, 2.0), (11.75, 1.6), None))
    # The lamp moves no gate and its beam meets no second mirror: the places
    # it asks for all point at its first aim.
    mech.settings_of(m, "Lamp", "tia").update({key: ms.Ref("LampAim2") for key in ("pos1", "pos2", "pos14")})
    mech.mirror(m, "Mirror", 4.5, 2.0, 30, length=1.0)

    ms.torches(m, [2.0, 9.0, 16.0], 4.75)

    ms.diamond(m, "DiamondRed", 1, 11.75, 2.3)
    ms.diamond(m, "DiamondWhite", 2, 8.75, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 16.25, 0.6)

    ms.door(m, False, 0.9)
    ms.door(m, True, 14.75)
    return finish(m, "forest-ruin", (2.4, 0.0), (17.75, 0.0), 33, {
        "idea": "the box that bends a red beam on to the wall of ice shutting the ice character in",
        "favourForFire": "",
        "favourForIce": "the fire character pushes the box against the kerb under the red lamp, and the bent beam thaws the wall",
    })


# -- 34 ---------------------------------------------------------------------

def level34():
    """The knob across the pond. The fire character starts on the right,
    shut out from both doors by a pond too wide to jump. A blue beam from the
    lamp in the top right corner is bent by a prism on to a mirror over the
    pond, which sends it level to the left wall. The mirror's knob stands on
    the ice character's side: pushed along its rail, it tips the mirror until
    the beam falls on the pond and freezes it. The routes cross on the ice:
    the fire character runs over it fast to its door on the left, the ice
    character walks over it slowly to its door on the right."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 7, 0)
    mech.freezable_pool(m, "Pond", 7, 12.5)
    ms.static_block(m, "FloorB", 12.5, -1, W, 0)

    mech.beam_tia(m, "Lamp", 18.25, 6.5, (-1, 0), blue=True, aims=((12.5, 4.0), (5.5, 4.0), None))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, "Lamp", "tia").update({key: ms.Ref("LampAim2") for key in ("pos1", "pos2", "pos14")})
    mech.prism(m, "Prism", 16.5, 6.5)
    mech.mirror(m, "Mirror", 12.5, 4.0, 0)
    # The beam's last aim turns with the mirror: tipped 50 degrees, the
    # mirror sends it down on to the middle of the pond.
    mech.set_parent(m, "LampAim3", "Mirror")
    mech.mirror_handle(m, "Knob", 3.1, 0.8, 2.5, 20.0, "Mirror")

    ms.sign(m, "SignWater", "water", 9.75, 2.6)
    ms.torches(m, [2.0, 9.75, 15.5], 5.25)

    ms.diamond(m, "DiamondWhite", 2, 5.6, 2.1)
    ms.diamond(m, "DiamondBlue", 0, 10.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, 13.75, 0.6)

    ms.door(m, True, 6.3)
    ms.door(m, False, 18.1)
    return finish(m, "ice-cavern", (15.25, 0.0), (2.2, 0.0), 34, {
        "idea": "the knob across the pond: a knob on the ice character's side tips a mirror until a blue beam freezes the pond",
        "favourForFire": "the ice character pushes the mirror's knob along its rail, so that the beam freezes the pond for the fire character",
        "favourForIce": "",
    })


# -- 35 ---------------------------------------------------------------------

L35_SHELF = 2.75   # over a jump from the floor (2.1), under one from a head (3.25)


def level35():
    """Shoulders to the lever. A shelf higher than a jump fills the right of
    the room; the ice character's door is up on it, and so is a hanging
    lever. The fire character's door is at the far left, past water too wide
    to jump, over which a bridge hangs high. The fire character stands
    against the shelf and the ice character jumps from its head on to the
    shelf; walking on under the lever it swings it, and the bridge comes down
    over the water for the fire character.

    The characters start far enough from the shelf that neither, standing
    idle, is a step for the other: a jump from a head carries about 2.4 units
    before it falls below the shelf's top."""
    top = L35_SHELF
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 1.25, 0)
    # The water lies half a unit below the floor, so that the bridge, come
    # down flush with the floor, holds the fire character clear of it.
    ms.pool(m, "Water", "watter", "pool.water", 1.25, 6.25, top=-0.5, depth=0.5)
    ms.static_block(m, "FloorB", 6.25, -1, 12, 0)
    ms.static_block(m, "Shelf", 12, -1, W, top)

    mech.slab(m, "Bridge", 1.25, 2.25, 6.25, 2.5, open_dy=-2.5)
    mech.hanging_lever(m, "Lever", 14.75, pivot_y=top + 2.7, gate_name="Bridge")

    ms.sign(m, "SignWater", "water", 3.75, 4.0)
    ms.torches(m, [3.75, 9.5, 15.0], 5.5)

    ms.diamond(m, "DiamondRed", 1, 3.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12.6, 3.5)
    ms.diamond(m, "DiamondBlue", 0, 16.25, top + 0.6)

    ms.door(m, True, 0.65)
    ms.door(m, False, 17.5, floor=top)
    return finish(m, "temple", (8.0, 0.0), (7.0, 0.0), 35, {
        "idea": "shoulders to the lever: from the partner's head on to the shelf, where the lever brings the bridge down",
        "favourForFire": "the ice character, up on the shelf, walks under the hanging lever, which brings the bridge down over the water",
        "favourForIce": "the fire character stands still against the shelf, and the ice character jumps from its head on to it",
    })


LEVELS = {
    "31": level31,
    "32": level32,
    "33": level33,
    "34": level34,
    "35": level35,
}
