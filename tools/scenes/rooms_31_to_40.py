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
    ms.raise_character(m, True, fire[1])
    ms.raise_character(m, False, ice[1])
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = dict(design)
    return m


def sunk_pit(m, name, x0, x1, surface, bottom):
    """A black pool sunk below the floor: its deadly surface at `surface`,
    its bed of rock down to `bottom`."""
    if surface - 1.0 > bottom:
        ms.static_block(m, name + "Bed", x0, bottom, x1, surface - 1.0)
    ms.pool(m, name, "black", "pool.black", x0, x1, top=surface)


def well(m, name, tag, sprite, x0, x1, bottom):
    """A narrow well sunk in the floor from x0 to x1 down to `bottom`, filled
    with water (tag "watter") or lava (tag "Fire") almost to the brim: only
    the character the pool spares goes in, and stands on its bottom. The
    liquid is a trigger zone over the whole well; the rock under the well
    goes down to the room's bedrock."""
    surface = -0.125
    ms.static_block(m, name + "Bed", x0, -3, x1, bottom)
    m.box(name, x0, bottom, x1, surface, components={
        "Sprite": {"sprite": sprite, "size": mech.Vec(x1 - x0, surface - bottom), "sortingOrder": 2}})
    m.box(name + "Zone", x0 + 0.1, bottom, x1 - 0.1, surface, tag=tag, parent=name,
          components={"Collider": {"trigger": True}})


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

# The balcony's top: out of reach of a jump from the lift once it has sunk
# below 2 (as it has when the one who held its button gets there).
L32_BALCONY = 5.5


def level32():
    """The lift held from below, the gate opened from above. A tower of rock
    at the left holds the ice character's door on its top; a lift in a shaft
    at its foot rises to the top while somebody stands on its button out in
    the room, and sinks back when the button is let go, too fast for the one
    who held it to catch it. The fire character's door at the right stands
    behind a gate whose button is up on the tower. So the fire character
    holds the lift for the ice character, and the ice character, up on the
    tower, holds the gate open for the fire character. A narrow pool of
    water on the way to the lift's button is the fire character's one jump. The tower is solid to
    the floor: no ledge or overhang corner for a second jump in the air."""
    top = L32_BALCONY
    m = ms.room(-1)
    ms.static_block(m, "Tower", 0, -1, 5, top)
    ms.static_block(m, "Shaft", 5, -1, 6.5, -0.375)
    ms.static_block(m, "FloorA", 6.5, -1, 10.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 10.5, 12)
    ms.static_block(m, "FloorB", 12, -1, W, 0)

    # The lift lies in its shaft flush with the floor and rises flush with
    # the tower's top; its button is of the kind with a state of its own, so
    # the gate's button does not move it.
    mech.slab(m, "Lift", 5, -0.375, 6.5, 0, open_dy=top)
    mech.button(m, "ButtonLift", 13.5, "Lift", boxes=True)
    # Higher than a jump from the partner's head: the ice character might be
    # pushed against the gate as a step.
    mech.gate(m, "Gate", 15.5, height=3.5)
    mech.button(m, "ButtonGate", 3.5, "Gate", floor=top)

    ms.sign(m, "SignWater", "water", 11.25, 3.5)
    ms.torches(m, [8.5, 16.5], 4.5)

    ms.diamond(m, "DiamondWhite", 2, 5.75, 3.0)
    ms.diamond(m, "DiamondBlue", 0, 2.5, top + 0.6)
    ms.diamond(m, "DiamondRed", 1, 11.25, 1.9)
    ms.diamond(m, "DiamondRed2", 1, 16.5, 0.6)

    ms.door(m, False, 1.25, floor=top)
    ms.door(m, True, 17.75)
    return finish(m, "forest-ruin", (9.5, 0.0), (7.75, 0.0), 32, {
        "idea": "the lift held from below, the gate opened from above",
        "favourForFire": "the ice character, up on the tower, stands on the button that opens the gate before the fire character's door",
        "favourForIce": "the fire character stands on the lift's far button while the ice character rides up the tower",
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
    # the box to the mirror behind it, and from the mirror down over the
    # characters' heads to the wall.
    mech.beam_tia(m, "Lamp", 6.125, 6.5, (0, -1), blue=False, aims=((2.5, 3.0), (11.75, 1.6), None))
    # The lamp moves no gate and its beam meets no second mirror: the places
    # it asks for all point at its first aim.
    mech.settings_of(m, "Lamp", "tia").update({key: ms.Ref("LampAim2") for key in ("pos1", "pos2", "pos14")})
    # Out of the way of a character that jumps about, or falls from the top
    # of the left wall.
    mech.mirror(m, "Mirror", 2.5, 3.0, 30, length=1.0)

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
    before it falls below the shelf's top. A kerb keeps either from pushing
    the other up to the shelf."""
    top = L35_SHELF
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 1.25, 0)
    # The water lies half a unit below the floor, so that the bridge, come
    # down flush with the floor, holds the fire character clear of it.
    ms.pool(m, "Water", "watter", "pool.water", 1.25, 6.25, top=-0.5, depth=0.5)
    ms.static_block(m, "FloorB", 6.25, -1, 8.5, 0)
    # A kerb that a character cannot be pushed over: standing idle is one
    # thing, but a partner pushed against the shelf would be a free step.
    # Pushed against the kerb, a head is too far from the shelf to jump from.
    ms.static_block(m, "Kerb", 8.5, -1, 9, 0.5)
    ms.static_block(m, "FloorC", 9, -1, 13, 0)
    ms.static_block(m, "Shelf", 13, -1, W, top)

    mech.slab(m, "Bridge", 1.25, 2.25, 6.25, 2.5, open_dy=-2.5)
    mech.hanging_lever(m, "Lever", 14.75, pivot_y=top + 2.7, gate_name="Bridge")

    ms.sign(m, "SignWater", "water", 3.75, 4.0)
    ms.torches(m, [3.75, 9.5, 15.0], 5.5)

    ms.diamond(m, "DiamondRed", 1, 3.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 13.6, 3.5)
    ms.diamond(m, "DiamondBlue", 0, 16.25, top + 0.6)

    ms.door(m, True, 0.65)
    ms.door(m, False, 17.5, floor=top)
    return finish(m, "temple", (7.75, 0.0), (6.9, 0.0), 35, {
        "idea": "shoulders to the lever: from the partner's head on to the shelf, where the lever brings the bridge down",
        "favourForFire": "the ice character, up on the shelf, walks under the hanging lever, which brings the bridge down over the water",
        "favourForIce": "the fire character stands still against the shelf, and the ice character jumps from its head on to it",
    })


# -- 36 ---------------------------------------------------------------------

L36_WELL = -1.0   # the wells' bottom: a jump from it clears the kerb beside one
L36_GATE = 3.25


def level36():
    """Two wells. Each character's way to its door is shut by a gate, and the
    button that opens it lies at the bottom of a well that only the other
    character may go into: the fire character's gate opens from the bottom of
    the water well, the ice character's from the bottom of the lava well,
    which lies past the fire character's gate. So the ice character stands in
    the water while the fire character passes its gate, and the fire
    character stands in the lava while the ice character passes its own.

    The two gates are of different kinds, so neither button opens both. A
    kerb on the water well's far side keeps the fire character from pushing
    the idle ice character into the water on to the button."""
    bottom = L36_WELL
    m = ms.room(-3)
    ms.static_block(m, "FloorA", 0, -3, 4.5, 0)
    well(m, "LavaWell", "Fire", "pool.fire", 4.5, 6.5, bottom)
    ms.static_block(m, "FloorB", 6.5, -3, 11, 0)
    well(m, "WaterWell", "watter", "pool.water", 11, 13, bottom)
    ms.static_block(m, "Kerb", 13, -3, 13.5, 0.5)
    ms.static_block(m, "FloorC", 13.5, -3, W, 0)

    # Gates higher than the usual: from the kerb's top a jump clears 2.5.
    mech.gate(m, "GateFire", 8.0, height=L36_GATE)
    mech.button(m, "ButtonFire", 12.0, "GateFire", floor=bottom)
    mech.gate(m, "GateIce", 15.5, height=L36_GATE)
    mech.button(m, "ButtonIce", 5.5, "GateIce", floor=bottom, boxes=True)

    ms.sign(m, "SignLava", "fire", 5.5, 2.4)
    ms.sign(m, "SignWater", "water", 12.0, 2.4)
    ms.torches(m, [2.5, 9.5, 17.0], 5.0)

    # Over the wells' brims, clear of the liquid: each is taken on the way in.
    ms.diamond(m, "DiamondRed", 1, 5.5, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 12.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 16.75, 0.6)

    ms.door(m, True, 1.0)
    ms.door(m, False, 18.1)
    return finish(m, "forge", (9.75, 0.0), (14.25, 0.0), 36, {
        "idea": "two wells: each gate opens from the bottom of a well that only the other character may go into",
        "favourForFire": "the ice character stands at the bottom of the water well, which opens the fire character's gate",
        "favourForIce": "the fire character passes its gate and stands at the bottom of the lava well, which opens the ice character's gate",
    })


# -- 37 ---------------------------------------------------------------------

L37_GATE = 3.5   # over a jump from the box's top, even one made again in the air


def level37():
    """The box as a third hand. The ice character's door is at the far left
    behind a double gate: two gates side by side, too close for anybody to
    stand between, each opened by its own button, and both buttons lie far
    apart past lava too wide for the ice character to cross. The fire
    character pushes the box over the lava on to the first button and stands
    on the second itself, and the ice character passes both gates at once.
    The box may not stay on the ice character's side: its top is a step, so
    the gates are higher than a jump from it."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 8, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 8, 14)
    ms.static_block(m, "FloorB", 14, -1, W, 0)

    mech.gate(m, "GateBox", 3.0, height=L37_GATE)
    mech.gate(m, "GateHeld", 2.5, height=L37_GATE)
    mech.button(m, "ButtonBox", 15.25, "GateBox", boxes=True)
    mech.button(m, "ButtonHeld", 18.25, "GateHeld")
    ms.box(m, "Box", 6.25, 0.75)

    ms.sign(m, "SignLava", "fire", 11.0, 3.0)
    ms.torches(m, [5.0, 11.0, 16.75], 5.25)

    ms.diamond(m, "DiamondBlue", 0, 1.6, 0.6)
    ms.diamond(m, "DiamondRed", 1, 11.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 15.25, 1.8)

    ms.door(m, False, 0.75)
    ms.door(m, True, 16.75)
    return finish(m, "ice-cavern", (5.4, 0.0), (4.25, 0.0), 37, {
        "idea": "the box as a third hand: a double gate opens only while both its far buttons are pressed",
        "favourForFire": "",
        "favourForIce": "the fire character pushes the box over the lava on to one button of the double gate and stands on the other",
    })


# -- 38 ---------------------------------------------------------------------

def level38():
    """The stepping stone. Water 6.5 units wide parts the room: the fire
    character starts on the near side, its door on the far one; the ice
    character and the box start on the far side, the ice character's door on
    the near one. The ice character pushes the box out into the water, whose
    surface is flush with the floor, to the middle, where it stands as a
    stepping stone: the fire character hops on to it and from it to the far
    side, and the ice character wades on to its door. The fire character
    never reaches the box, nor the ice character to push it into the water
    as a stepping stone of flesh."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 6, 0)
    ms.pool(m, "Water", "watter", "pool.water", 6, 12.5)
    ms.static_block(m, "FloorB", 12.5, -1, W, 0)
    ms.box(m, "Box", 13.75, 0.75)

    ms.sign(m, "SignWater", "water", 7.0, 4.0)
    ms.torches(m, [2.5, 10.0, 16.5], 5.25)

    ms.diamond(m, "DiamondBlue", 0, 7.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.2, 3.0)
    ms.diamond(m, "DiamondRed", 1, 15.5, 0.6)

    ms.door(m, False, 3.5)
    ms.door(m, True, 18.0)
    return finish(m, "forest-ruin", (1.5, 0.0), (16.25, 0.0), 38, {
        "idea": "the stepping stone: a box pushed out into water too wide to jump",
        "favourForFire": "the ice character pushes the box from the far side out into the middle of the water, where the fire character hops across on it",
        "favourForIce": "",
    })


# -- 39 ---------------------------------------------------------------------

def level39():
    """The weight in the lava. The ice character starts shut in at the right
    behind a curtain of chain too high to jump; its door is just outside, and
    the fire character's door inside with it. The curtain's only weight
    stands on a pedestal in the middle of a lava pool: the fire character
    wades out and pushes it off into the lava, the chains run and the curtain
    draws up. Then the routes cross: the ice character comes out to its
    door, the fire character goes in, over it, to its own."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 5, 10)
    ms.static_block(m, "FloorB", 10, -1, W, 0)

    # The weight overhangs its pedestal, so a character walking up meets it.
    mech.support(m, "Pedestal", 7.375, 0, 7.625, 0.5)
    mech.chain_head(m, "Weight", 7.0625, 0.5, side=0.875)
    mech.chain(m, "Curtain", 13.5, 3.0, 5.0, shortens=True, width=0.35)

    ms.sign(m, "SignLava", "fire", 7.5, 3.25)
    ms.torches(m, [2.5, 11.0, 16.75], 5.25)

    ms.diamond(m, "DiamondRed", 1, 6.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 12.5, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 16.5, 0.6)

    ms.door(m, False, 11.5)
    ms.door(m, True, 15.25)
    return finish(m, "forge", (1.5, 0.0), (17.75, 0.0), 39, {
        "idea": "the weight in the lava: the curtain's only weight stands on a pedestal in a lava pool",
        "favourForFire": "",
        "favourForIce": "the fire character wades out into the lava and pushes the curtain's weight off its pedestal, and the curtain that shuts the ice character in draws up",
    })


# -- 40 ---------------------------------------------------------------------

L40_POOL = -0.5   # the pools' surface: a plank risen flush with the floor holds a character clear of the liquid


def level40():
    """Two planks held from one shore. Lava, a pillar of rock and water part
    the room, each pool too wide to jump; the fire character starts on the
    left shore with the ice character's door, the ice character on the right
    shore with the fire character's door. A plank lies sunk in each pool and
    rises flush with the floor while its button is held, and both buttons
    are on the right shore. So the ice character holds the water's plank
    while the fire character wades the lava and crosses the water, and the
    fire character holds the lava's plank while the ice character wades the
    water and crosses the lava. A plank let go sinks back under the surface
    at once, so nobody holds it and then runs over. The two buttons are of
    different kinds, so neither raises both planks."""
    pool = L40_POOL
    m = ms.room(-1)
    ms.static_block(m, "ShoreLeft", 0, -1, 3.0, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 3.0, 8.5, top=pool, depth=0.5)
    ms.static_block(m, "Pillar", 8.5, -1, 9.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 9.5, 15.0, top=pool, depth=0.5)
    ms.static_block(m, "ShoreRight", 15.0, -1, W, 0)

    # Each plank lies under its pool's surface, drawn behind the liquid, and
    # rises flush with the floor.
    for name, x0, x1 in (("PlankLava", 3.0, 8.5), ("PlankWater", 9.5, 15.0)):
        mech.slab(m, name, x0, pool - 0.375, x1, pool, open_dy=-pool)
        mech.settings_of(m, name, "Sprite")["sortingOrder"] = 1
    mech.button(m, "ButtonWater", 15.55, "PlankWater")
    mech.button(m, "ButtonLava", 18.4, "PlankLava", boxes=True)

    ms.sign(m, "SignLava", "fire", 5.75, 3.5)
    ms.sign(m, "SignWater", "water", 12.25, 3.5)
    ms.torches(m, [1.5, 9.0, 16.5], 5.25)

    ms.diamond(m, "DiamondRed", 1, 5.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.0, 1.6)
    ms.diamond(m, "DiamondBlue", 0, 12.25, 0.6)

    ms.door(m, False, 2.1)
    ms.door(m, True, 17.3)
    return finish(m, "forge", (0.8, 0.0), (16.45, 0.0), 40, {
        "idea": "two planks held from one shore: each pool's plank rises while its button on the right shore is held",
        "favourForFire": "the ice character stands on the button that raises the plank out of the water, and the fire character crosses on it",
        "favourForIce": "the fire character, come over to the right shore, stands on the button that raises the plank out of the lava, and the ice character crosses on it",
    })


LEVELS = {
    "31": level31,
    "32": level32,
    "33": level33,
    "34": level34,
    "35": level35,
    "36": level36,
    "37": level37,
    "38": level38,
    "39": level39,
    "40": level40,
}
