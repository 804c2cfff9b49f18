"""Levels "2" to "8" as rooms that use the screen: each brings one new
mechanism or move, and from level "3" on needs the partner for it. Each room
fits one screen (19 units between the side walls, floors from y = 0 up to
about 6.5); make_scenes.py writes them (python3 tools/scenes/make_scenes.py
--force 4).

Heights used again and again, against the characters' reach: a jump from the
floor lifts the feet 2.09 units, so a ledge 2.5 high is out of reach; a jump
from the partner's head (1.156 units up) lifts them to 3.25, so a shelf 2.9
high is reached that way and one 4 high is not. An idle partner is pushed
like a box, so a ledge that only the partner's head would reach must have no
floor at its foot where the partner can be pushed, or be 4 high.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402


def finish(m, theme, fire_x, ice_x, number, design, fire_y=0.0, ice_y=0.0):
    """The theme, the characters and the rest of every level, the picture of
    who has control in the top bar, and the level's design as map properties."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    if fire_y:
        ms.raise_character(m, True, fire_y)
    if ice_y:
        ms.raise_character(m, False, ice_y)
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = dict(design)
    return m


# -- level 2: boxes as steps ---------------------------------------------------------

L2_LEDGE = (8.75, 2.5)        # the ledge's right side and height: out of a jump's reach
L2_TOWER = (2.9, 5.0)         # the tower's right side and height, the doors on top


def level2():
    """Boxes as steps. A ledge 2.5 high fills the left of the room, and a
    tower stands on it by the wall, 2.5 higher again, with both doors on top.
    A box on the floor pushed against the ledge is the step up to it; a
    second box on the ledge pushed against the tower is the step up to the
    doors. Each box starts too far from its wall to serve as a step where it
    stands. The characters start by the right wall; on their way a pool of
    each kind holds a diamond for each. Each character can climb alone."""
    m = ms.room(-1)
    lx, lh = L2_LEDGE
    tx, th = L2_TOWER
    ms.static_block(m, "Ledge", 0, -1, lx, lh)
    ms.static_block(m, "Tower", 0, lh, tx, th)
    ms.static_block(m, "FloorA", lx, -1, 13.6, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 13.6, 15.1)
    ms.static_block(m, "FloorB", 15.1, -1, 15.75, 0)
    ms.pool(m, "Water", "watter", "pool.water", 15.75, 17.25)
    ms.static_block(m, "FloorC", 17.25, -1, ms.ROOM_W, 0)

    # Each box starts 3.7 units from the wall it is a step to: from its top
    # where it stands, neither a jump nor one in the air after walking off
    # reaches the ledge or the tower (at 3.25 the air jump reached the ledge).
    ms.box(m, "Box", 12.5, 0.9)
    ms.box(m, "BoxHigh", 6.6, 1.0, floor=lh)

    ms.sign(m, "SignFire", "fire", 14.35, 2.4)
    ms.sign(m, "SignWater", "water", 16.5, 2.4)
    ms.torches(m, [5.5, 11.0, 18.0], 5.25)

    ms.diamond(m, "DiamondRed", 1, 14.35, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 16.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.4, 2.6)
    ms.diamond(m, "DiamondWhite2", 2, 3.5, th - 0.4)

    ms.door(m, True, 0.75, th)
    ms.door(m, False, 2.1, th)
    return finish(m, "temple", 17.85, 18.5, 2, {
        "idea": "boxes as steps: a box pushed against a ledge too high to jump is the step up to it, "
                "twice, floor to ledge and ledge to the doors' tower",
        "favourForFire": "",
        "favourForIce": "",
    })


# -- level 3: a gate held for the other -------------------------------------------

L3_UP = 2.0          # the upper floor on the left, reached by a slope
L3_DAIS = 0.75       # the first button's dais by the right wall
L3_HALL = 5.0        # the underside of the doors' hall's roof


def level3():
    """One gate, two buttons: the first button holds the gate open for the
    other character, the second for the first. The characters start on the
    floor on the right; a slope leads up to the upper floor on the left, where
    the doors stand in a roofed hall behind the gate. The first button is on
    a dais by the right wall, far from the gate: held until the gate is up and
    let go, the gate is down again long before whoever let go gets there. The
    second button is in the hall between the doors. The ice character holds
    the first button while the fire character goes up and through the gate and
    holds the second; the ice character follows. The hall's roof is too low
    for a jump over the gate from the partner's head, and nobody pushes an
    idle partner up on to the dais."""
    m = ms.room(-1)
    ms.static_block(m, "Upper", 0, -1, 9.0, L3_UP)
    m.polygon("Slope", 9.0, 0, [(0, 0), (0, L3_UP), (3.0, 0)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": ms.Vec(3.0, L3_UP)}})
    ms.static_block(m, "Floor", 9.0, -1, 16.75, 0)
    ms.static_block(m, "Dais", 16.75, -1, ms.ROOM_W, L3_DAIS)
    ms.static_block(m, "HallRoof", 0, L3_HALL, 7.25, 10)

    # Either button holds the gate open; only the first moves it, so it rises
    # at 1 unit/s. Open, its foot is well over a character in the doorway.
    mech.gate(m, "Gate", 6.5, floor=L3_UP, lift=2.75)
    mech.button(m, "ButtonA", 17.9, "Gate", floor=L3_DAIS)
    ms.rope_button(m, "ButtonB", 2.6, "Gate", moves_gate=False, floor=L3_UP)

    ms.torches(m, [3.4, 10.5, 15.0], 4.25)

    ms.diamond(m, "DiamondWhite", 2, 17.3, L3_DAIS + 0.6)
    ms.diamond(m, "DiamondRed", 1, 8.0, L3_UP + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 5.3, L3_UP + 0.6)

    ms.door(m, True, 1.0, L3_UP)
    ms.door(m, False, 4.2, L3_UP)
    return finish(m, "forge", 14.0, 15.5, 3, {
        "idea": "a gate held for the other: one gate before the doors and two buttons, the first far from "
                "it, the second behind it; each character in turn holds the way open for the other",
        "favourForFire": "the ice character stands on the first button by the right wall while the fire "
                         "character goes up the slope and through the gate",
        "favourForIce": "the fire character stands on the second button in the hall while the ice character "
                        "comes up and through the gate",
    })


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
# A gate on the floor that a jump from the partner's head (3.25) does not
# clear, with room to spare.
L5_TALL = 4.25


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

    mech.gate(m, "GateFire", 15.8, height=L5_TALL, lift=3.75)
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
    return finish(m, "forest-ruin", 7.0, 15.0, 5, {
        "idea": "the lift between two floors: the characters cross on an endless lift, and each rides it "
                "to hold open, far from the gate, the gate that keeps the other from its door",
        "favourForFire": "the ice character rides the lift up and stands on the upper button, which holds "
                         "open the gate before the fire door",
        "favourForIce": "the fire character rides the lift down, passes the gate and stands on the lower "
                        "button, which holds open the gate before the ice door",
    }, fire_y=L5_UP)


# -- level 6: the two vents --------------------------------------------------------

# Both balconies are out of reach of a jump from the partner's head. A vent
# lifts a character that walks in about 3.5 units, one that jumps in higher:
# the balconies are reached by jumping into the vents.
L6_UP = 4.5
L6_VENT_TOP = 5.0
L6_NOOK = 1.0


def vent(m, name, x0, x1, top=L6_VENT_TOP, sunk=0.5):
    """An updraft over x0..x1 from the floor to `top` while open, sunk into the
    rock while shut, its top `sunk` under the floor, so that a character pressed
    down on the floor there does not touch it (it sinks and rises at 1
    unit/s). Makes `name`, `name`Rest, `name`Open."""
    mech.updraft(m, name, x0, x1, -top - sunk, -sunk)
    mech.marker(m, name + "Rest", (x0 + x1) / 2, -top / 2 - sunk)
    mech.marker(m, name + "Open", (x0 + x1) / 2, top / 2)


def level6():
    """Two vents, each blowing only while its button is held, each carrying a
    character up to the balcony of its door: the ice door's on the left over
    a nook, the fire door's on the right. The button of the fire character's
    vent is in the nook, past water too wide for the fire character to jump;
    the button of the ice character's vent is up on the fire door's balcony.
    The ice character wades to the nook and holds the fire character's vent;
    the fire character rides up and holds the ice character's vent. The nook
    is ten units from the vent it works, so nobody holds a vent and then runs
    into it before it has sunk."""
    m = ms.room(-1)
    water_x0, water_x1 = 1.75, 6.75
    ice_vent, fire_vent = (6.75, 8.0), (11.0, 12.25)
    # The nook stands a unit over the water, its button clear of the corner.
    ms.static_block(m, "Nook", 0, -1, water_x0, L6_NOOK)
    ms.pool(m, "Water", "watter", "pool.water", water_x0, water_x1)
    ms.static_block(m, "FloorMid", water_x1, -1, fire_vent[1], 0)
    ms.static_block(m, "BalconyFire", fire_vent[1], -1, ms.ROOM_W, L6_UP)
    ms.static_block(m, "BalconyIce", 0, L6_UP - 0.5, water_x1, L6_UP)

    vent(m, "VentIce", *ice_vent)
    vent(m, "VentFire", *fire_vent)
    mech.button(m, "ButtonNook", 0.85, "VentFire", floor=L6_NOOK, boxes=True)
    mech.button(m, "ButtonBalcony", 13.6, "VentIce", floor=L6_UP, boxes=True)

    ms.sign(m, "SignWater", "water", 4.25, 2.5)
    ms.torches(m, [3.0, 9.5, 16.0], 5.75)

    ms.diamond(m, "DiamondBlue", 0, 4.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, sum(fire_vent) / 2, 2.75)
    ms.diamond(m, "DiamondWhite", 2, sum(ice_vent) / 2, 2.75)

    ms.door(m, False, 1.2, L6_UP)
    ms.door(m, True, 17.8, L6_UP)
    return finish(m, "ice-cavern", 10.2, 9.0, 6, {
        "idea": "updrafts switched from afar: each character holds the button of the other's vent, "
                "one from a nook past the water, the other from the balcony the first vent reaches",
        "favourForFire": "the ice character wades the water to the nook and stands on the button that "
                         "makes the fire character's vent blow",
        "favourForIce": "the fire character rides its vent up to its balcony and stands on the button "
                        "there that makes the ice character's vent blow",
    })


# -- level 7: the turned mirrors --------------------------------------------------

L7_GALLERY = 3.0
L7_GATE_H = 4.0    # a gate on a gallery that a jump from the partner's head does not clear
L7_TRAVEL, L7_ANGLE = 1.5, 30.0   # a knob's rail and how far it turns its mirror per unit


def turned_beam(m, name, lamp, mirror_at, crystal, turn, gate_name):
    """A lamp straight over a mirror that a knob turns by `turn` degrees; the
    beam goes on from the mirror and, once the mirror has turned, ends on the
    crystal at `crystal`, which opens `gate_name`. Makes `name`Lamp (with its
    aims), `name`Mirror (with `name`LampAim2, its child) and `name`Crystal."""
    import math
    mx, my = mirror_at
    cx, cy = crystal
    # The aim of the second segment turns with the mirror: placed `turn`
    # degrees short of the crystal's direction, it points at the crystal once
    # the mirror has turned.
    psi = math.atan2(cy - my, cx - mx) - math.radians(turn)
    aim = (mx + math.cos(psi), my + math.sin(psi))
    mech.beam_tia2(m, name + "Lamp", lamp[0], lamp[1], (mx, my), mirror_aim=aim, gates=(None, gate_name, None))
    mech.mirror(m, name + "Mirror", mx, my, 0)
    mech.set_parent(m, name + "LampAim2", name + "Mirror")
    mech.target(m, name + "Crystal", cx, cy)


def knob(m, name, x, floor, travel, mirror_name, leftwards=False):
    """A knob at chest height over `floor` on a rail from x to x + travel (to
    x - travel when pushed leftwards), turning `mirror_name` L7_ANGLE degrees
    counter-clockwise per unit of travel (clockwise when leftwards). Makes
    `name`Rail, `name`, `name`Track."""
    mech.mirror_handle(m, name, x, floor + 0.8, travel, L7_ANGLE, mirror_name)
    if leftwards:
        slider = mech.settings_of(m, name, "JointSlider")
        slider.update({"lowerTranslation": -float(travel), "upperTranslation": 0.0})
        track = m.by_name[name + "Track"]
        track["x"] -= travel * m.ppu


def level7():
    """Two galleries over the pools, the fire door on the left one over the
    water and the ice door on the right one over the lava, each behind a gate
    too tall to jump even from the partner's head. A lamp over each side
    shines down on a mirror; a knob on a rail in the nook past each pool turns
    that side's mirror until its beam reaches a crystal, which opens the gate
    across the room. The ice character wades the water and pushes the left
    knob for the fire character's gate; the fire character wades the lava and
    pushes the right knob for the ice character's. Both pools are five units
    wide, so neither character reaches the other's knob, nor pushes its idle
    partner there."""
    m = ms.room(-1)
    g = L7_GALLERY
    ms.static_block(m, "NookLeft", 0, -1, 2.25, 0)
    ms.pool(m, "Water", "watter", "pool.water", 2.25, 7.25)
    ms.static_block(m, "FloorMid", 7.25, -1, 11.75, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 11.75, 16.75)
    ms.static_block(m, "NookRight", 16.75, -1, ms.ROOM_W, 0)
    # A dais between the galleries: up from the floor, then up on either gallery.
    ms.static_block(m, "Dais", 8.5, 0, 10.5, 1.5)
    ms.static_block(m, "GalleryLeft", 3.25, g - 0.5, 7.75, g)
    ms.static_block(m, "GalleryRight", 11.25, g - 0.5, 15.75, g)

    mech.gate(m, "GateFire", 5.3, floor=g, height=L7_GATE_H)
    mech.gate(m, "GateIce", 13.7, floor=g, height=L7_GATE_H)
    # Unturned, each mirror sends the beam steeply up to the ceiling; turned
    # (the left one clockwise, the right one the other way), over to the
    # crystal over the door. A beam leaves a mirror on the side it came from.
    turned_beam(m, "Left", (1.2, 7.2), (1.2, 5.4), (3.6, 6.4), -L7_TRAVEL * L7_ANGLE, "GateFire")
    turned_beam(m, "Right", (17.8, 7.2), (17.8, 5.4), (15.4, 6.4), L7_TRAVEL * L7_ANGLE, "GateIce")
    # The ceiling under the top bar, where the beams end.
    ms.static_block(m, "Ceiling", 0, 7.6, ms.ROOM_W, 10)
    knob(m, "KnobLeft", 1.9, 0, L7_TRAVEL, "LeftMirror", leftwards=True)
    knob(m, "KnobRight", 17.1, 0, L7_TRAVEL, "RightMirror")

    ms.sign(m, "SignWater", "water", 2.6, 1.9)
    ms.sign(m, "SignFire", "fire", 16.4, 1.9)
    ms.torches(m, [6.8, 9.5, 12.2], 5.5)

    ms.diamond(m, "DiamondBlue", 0, 5.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 14.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.5, 2.2)

    ms.door(m, True, 3.9, g)
    ms.door(m, False, 15.1, g)
    return finish(m, "forge", 11.0, 8.0, 7, {
        "idea": "the turned mirror: a knob in the nook past each pool turns a mirror until a lamp's beam "
                "reaches the crystal that opens the gate before the other character's door",
        "favourForFire": "the ice character wades the water and pushes the left knob along its rail: the "
                         "beam reaches the crystal over the fire door and the gate before it rises",
        "favourForIce": "the fire character wades the lava and pushes the right knob along its rail: the "
                        "beam reaches the crystal over the ice door and the gate before it rises",
    })


# -- level 8: freeze and thaw -------------------------------------------------------

L8_WALL = (3.0, 4.5, 4.5)   # x0, x1, height of the ice wall before the doors
L8_POND = (9.5, 15.0)
L8_PERCH = (6.0, 7.5, 1.2)  # the lava-topped perch of the red lamp's button


def shuttered_lamp(m, name, x, y, towards, red, button_x, button_floor=0.0):
    """A lamp at (x, y) shining towards `towards` behind a shutter just under
    it; the shutter slides aside while somebody stands on the button at
    button_x. Makes `name` (the lamp), `name`Shutter and `name`Button."""
    mech.beam_straight(m, name, x, y, towards, red=red)
    mech.slab(m, name + "Shutter", x - 0.6, y - 0.95, x + 0.6, y - 0.65, open_dx=1.5, sprite="gate")
    mech.button(m, name + "Button", button_x, name + "Shutter", floor=button_floor, boxes=True)


def level8():
    """Freezing and thawing, each done by one character for the other. The
    characters start on the right, the ice character by the wall; both doors
    are on the left behind a wall of ice too high to jump, even from the
    partner's head, and between lie a pond too wide for the fire character to
    jump and a perch topped with lava. A blue lamp hangs over the pond and a
    red one over the wall, each behind a shutter: the blue lamp's button is
    past the pond and the perch, the red lamp's on the perch, in the lava. The
    ice character wades the pond, jumps the perch and stands on its button:
    the beam freezes the pond and the
    fire character runs over the ice (fast, and unable to jump on it), jumps
    on to the perch and stands on the button in the lava: the beam thaws the
    wall into water, which the ice character wades and the fire character
    jumps. An idle fire character could be pushed over the frozen pond, but
    not up on to the perch."""
    m = ms.room(-1)
    wx0, wx1, wh = L8_WALL
    px0, px1 = L8_POND
    hx0, hx1, hh = L8_PERCH
    ms.static_block(m, "FloorDoors", 0, -1, wx0, 0)
    # The wall stands in the meltwater's bed, so no hole is left under it.
    mech.thawable_ice(m, "IceWall", wx0, -1, wx1, wh, water=(wx0, wx1, 0.0, 1.0))
    ms.static_block(m, "FloorMid", wx1, -1, hx0, 0)
    ms.static_block(m, "Perch", hx0, -1, hx1, hh - 0.5)
    ms.pool(m, "PerchLava", "Fire", "pool.fire", hx0, hx1, top=hh, depth=0.5)
    ms.static_block(m, "FloorPond", hx1, -1, px0, 0)
    mech.freezable_pool(m, "Pond", px0, px1)
    ms.static_block(m, "FloorStart", px1, -1, ms.ROOM_W, 0)

    mid = (px0 + px1) / 2
    # The blue lamp's button is past the perch too, out of the fire
    # character's way to the perch.
    shuttered_lamp(m, "LampBlue", mid, 6.9, (mid, -0.5), False, (wx1 + hx0) / 2)
    shuttered_lamp(m, "LampRed", (wx0 + wx1) / 2, 6.9, ((wx0 + wx1) / 2, 0.0), True, (hx0 + hx1) / 2,
                   button_floor=hh)

    ms.sign(m, "SignWater", "water", mid, 3.5)
    ms.sign(m, "SignFire", "fire", (hx0 + hx1) / 2, 3.2)
    ms.torches(m, [1.5, 8.25, 17.0], 5.0)

    ms.diamond(m, "DiamondBlue", 0, mid + 1.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, (hx0 + hx1) / 2, hh + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 8.8, 0.6)

    ms.door(m, True, 0.8)
    ms.door(m, False, 2.1)
    return finish(m, "ice-cavern", 16.5, 18.3, 8, {
        "idea": "freeze and thaw for each other: a blue beam freezes the pond for the fire character, "
                "a red beam thaws the wall of ice for the ice character, each lamp's button where only "
                "the other character gets",
        "favourForFire": "the ice character wades the pond and stands on the blue lamp's button past it: "
                         "the beam freezes the pond and the fire character runs over the ice",
        "favourForIce": "the fire character stands on the red lamp's button in the lava on the perch: "
                        "the beam thaws the wall of ice before the doors into water the ice character wades",
    })


LEVELS = {
    "2": level2,
    "3": level3,
    "4": level4,
    "5": level5,
    "6": level6,
    "7": level7,
    "8": level8,
}
