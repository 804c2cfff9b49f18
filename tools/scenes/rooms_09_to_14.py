"""Levels "9" to "14" of the normal series, rebuilt as co-op rooms: each needs
a favour that only the partner can do, most of them both ways. Levels 9 to 11
teach one mechanism each (chains, levers, snow and frost); 12 to 14 combine
what was taught. Built from the pieces of make_scenes.py and mechanisms.py;
make_scenes.py writes them (python3 tools/scenes/make_scenes.py --force 9).

Every room is one screen, 19 units between the side walls, with the ground at
y = 0; the ice character has control at the start. The design of each level
(its idea, and what each character must do for the other) is kept in the map's
properties.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
from tiled import Ref, Vec  # noqa: E402


def finish(m, theme, fire_x, ice_x, number, design, fire_y=0.0, ice_y=0.0):
    """The theme, the characters (raised to fire_y, ice_y when they start on a
    floor above the ground), the rest of every level, the picture of who has
    control in the top bar, and the level's design."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    mech.control_indicator(m, x=1290, y=18, size=84)
    for fire, dy in ((True, fire_y), (False, ice_y)):
        if dy:
            ms.raise_character(m, fire, dy)
    m.design = dict(design)
    return m


def ledge(m, name, x0, x1, top, bottom=-1.0):
    ms.static_block(m, name, x0, bottom, x1, top)


# -- 9: the chain's weight -----------------------------------------------------

L9_LEDGE = 1.25   # the two end ledges, jumped on to out of the pools
L9_PERCH = 3.0    # the perch over the lava with the gate's button


def level9():
    """The weight of a chain curtain stands on a stone in the middle of a pond
    too wide for the fire character to jump. The curtain hangs before the fire
    door, higher than a jump: the ice character wades the pond and knocks the
    weight off its stone, the chains run and the curtain draws up. The ice door
    lies behind a gate on the ledge past the pond, and its button on a perch
    beyond the lava on the other side: the fire character wades the lava,
    climbs to the perch and holds the button while the ice character goes
    through."""
    m = ms.room(-1)
    top = L9_LEDGE
    ledge(m, "LedgeLeft", 0, 2.5, top)
    ms.pool(m, "Pond", "watter", "pool.water", 2.5, 7.5)
    ms.static_block(m, "FloorMid", 7.5, -1, 11, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 11, 16)
    ledge(m, "LedgeRight", 16, ms.ROOM_W, top)
    # A wall over the pond, from a character's height over the water up to
    # the top bar: the fire character can neither hop out over the water on
    # to the weight nor go over to the left ledge and drop on to it from
    # there. Its left end leaves room for a jump out of the pond on to the
    # ledge.
    ms.static_block(m, "Wall", 4.25, 1.9, 7.5, 7.6)
    # A perch over the far end of the lava, jumped on to from the right ledge,
    # holds the gate's button.
    ms.static_block(m, "Perch", 13.25, L9_PERCH - 0.4, 16, L9_PERCH)

    # The stone in the pond holds the weight; the weight overhangs it, so the
    # ice character wading up meets the weight, not the stone.
    mech.support(m, "Stone", 4.575, 0, 4.825, 0.35)
    mech.chain_head(m, "Weight", 4.2625, 0.35, side=0.875)
    # The curtain hangs from above the top bar to half a unit over the ledge;
    # drawn up, its lower end clears a character in about 2.5 s.
    mech.chain(m, "Curtain", 17.55, top + 3.0, 5.0, shortens=True, width=0.35)

    # The gate stands taller than a jump from the roof reaches.
    mech.gate(m, "GateIce", 1.55, floor=top, height=3.5)
    mech.button(m, "ButtonGate", 14.5, "GateIce", floor=L9_PERCH)

    ms.sign(m, "SignWater", "water", 3.4, 3.9)
    ms.sign(m, "SignFire", "fire", 12.25, 3.75)
    ms.torches(m, [1.25, 9.25, 17.0], 5.25)

    ms.diamond(m, "DiamondBlue", 0, 6.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 3.4, 2.1)

    ms.door(m, False, 0.7, top)
    ms.door(m, True, 18.45, top)
    return finish(m, "forge", 10.25, 8.25, 9, {
        "idea": "a chain's weight knocked off its stone draws the chain curtain up",
        "favourForFire": "the ice character wades the pond and knocks the weight off its stone, "
                         "so the curtain before the fire door draws up",
        "favourForIce": "the fire character wades the lava, climbs to the perch beyond it and holds the button "
                        "there, so the gate before the ice door stays open",
    })


# -- 10: levers ------------------------------------------------------------------

L10_DIP = -0.5     # the pond's surface, under the floor: its plank rises flush
L10_GALLERY = 4.5   # the gallery over the lava, reached by the lift: out of every jump from the floor


def level10():
    """Two levers, each out of reach of the character it serves; a lever stays
    where it was swung. A pond too wide for the fire character lies before the
    middle floor: the ice character wades it and walks under the lever there,
    and a plank rises out of the pond for the fire character. The ice door is
    on a gallery over a lava pool too wide for the ice character: the fire
    character jumps over the ice character waiting on the lift, wades the lava
    and walks under the lever by its own door, which sends the lift with the
    ice character up; the ice character takes the white diamond at the
    gallery's far end, which both doors need."""
    m = ms.room(-1)
    dip, up = L10_DIP, L10_GALLERY
    ms.static_block(m, "FloorStart", 0, -1, 3.5, 0)
    ms.pool(m, "Pond", "watter", "pool.water", 3.5, 8.5, top=dip, depth=0.5)
    ms.static_block(m, "FloorMid", 8.5, -1, 11, 0)
    # The lift's well, flush with the floor while the lift is down.
    ms.static_block(m, "LiftWell", 11, -1, 12.5, -0.375)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.5, 17.5)
    ms.static_block(m, "FloorEnd", 17.5, -1, ms.ROOM_W, 0)
    # The gallery over the far part of the lava, jumped on to from the lift
    # at the top of its run. It is higher than a character reaches with the
    # second jump in the air it gets by jumping just as it touches a new ground.
    ms.static_block(m, "Gallery", 14, up - 0.5, ms.ROOM_W, up)

    # The plank rests on the pond's bottom, under the water, and rises flush
    # with the floor once the lever over the middle floor is swung.
    mech.slab(m, "Plank", 3.5, dip - 0.25, 8.5, dip, open_dy=-dip)
    mech.hanging_lever(m, "LeverPlank", 9.1, gate_name="Plank")
    # The lever hangs from a pillar that reaches up to the top bar: stood on,
    # a swinging lever gives jump after jump, and under the pillar there is no
    # room to climb it.
    ms.static_block(m, "Pillar", 8.25, 2.75, 10.25, 7.6)
    # The lift stands in its well, flush with the floor, and rises to the
    # gallery once the lever by the fire door is swung.
    mech.slab(m, "Lift", 11, -0.375, 12.5, 0, open_dy=up + ms.REST)
    mech.hanging_lever(m, "LeverLift", 17.9, pivot_y=2.6, gate_name="Lift")

    ms.sign(m, "SignWater", "water", 6.0, 3.75)
    ms.sign(m, "SignFire", "fire", 13.25, 3.75)
    ms.torches(m, [1.5, 10.0, 15.5], 5.0)

    ms.diamond(m, "DiamondBlue", 0, 6.0, dip + 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 18.4, up + 0.7)

    ms.door(m, False, 16.25, up)
    ms.door(m, True, 18.55)
    # The ice character starts against the wall, behind the fire character:
    # the fire character cannot push it into the pond for a stepping stone.
    return finish(m, "temple", 1.6, 0.4, 10, {
        "idea": "a lever stays where it is swung: each character swings the lever the other one cannot reach",
        "favourForFire": "the ice character wades the pond and walks under the lever beyond it, "
                         "so a plank rises out of the pond for the fire character; on the gallery it takes the "
                         "white diamond that the fire door needs too",
        "favourForIce": "the fire character wades the lava under the gallery and walks under the lever by its door, "
                        "so the lift carries the ice character up to the gallery",
    })


# -- 11: snow ------------------------------------------------------------------------

L11_GALLERY = 4.5   # the gallery over the snow, with the doors
L11_STEP = 1.0      # the floor under the updraft, which lifts a character 3.8 over it
L11_DIP = 0.5       # how far the gallery's pond lies under its floor


def level11():
    """A long stretch of snow, on which nobody can jump: the fire character
    runs fast on it and the ice character crawls. It ends at a timed gate
    whose button lies at the start, and the gate shuts soon after the button
    is let go: the fire character holds the button while the ice character
    crawls through, then lets go and outruns the time shown on the bar. An
    updraft beyond lifts both on to the gallery over the snow, with the doors
    at its far end behind a pond: the ice character wades it and stands on
    the button beyond, and a plank rises out of the water for the fire
    character."""
    m = ms.room(-1)
    up, dip = L11_GALLERY, L11_DIP
    ms.static_block(m, "FloorStart", 0, -1, 3, 0)
    mech.snow_floor(m, "Snow", 3, -1, 15, 0)
    ms.static_block(m, "FloorB", 15, -1, 16.25, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 16.25, 17.25)
    ms.static_block(m, "FloorC", 17.25, -1, ms.ROOM_W, L11_STEP)

    # The gallery, from over the snow to the updraft; its pond is sunk a
    # little into it, and the plank on the pond's surface rises flush.
    ms.static_block(m, "GalleryA", 7.0, up - 0.5, 10, up)
    ms.pool(m, "Pond", "watter", "pool.water", 10, 15, top=up - dip, depth=0.5)
    ms.static_block(m, "GalleryB", 15, up - 0.5, 17.5, up)
    mech.slab(m, "Plank", 10, up - dip - 0.25, 15, up - dip, open_dy=dip)
    mech.button(m, "ButtonPlank", 9.5, "Plank", floor=up)

    # The timed gate under the gallery: open, its top hides in the gallery;
    # shut, the gap over it is lower than a character. The gallery is out of
    # every jump from the start side, even the second jump in the air that a
    # character gets when it jumps just as it touches a new ground.
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "GateTimed", 15.2, height=3.0, lift=1.4)
    mech.button(m, "ButtonTimed", 2.3, "GateTimed", timed=4.5, slider="TimerBar")
    mech.updraft(m, "Updraft", 17.5, ms.ROOM_W, L11_STEP, up + 1.0)

    ms.sign(m, "SignFire", "fire", 16.75, 2.75)
    ms.sign(m, "SignWater", "water", 12.5, up + 2.1)
    ms.torches(m, [1.5, 9.0, 16.0], 5.75)

    ms.diamond(m, "DiamondRed", 1, 16.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 18.25, 3.25)
    ms.diamond(m, "DiamondBlue", 0, 12.5, up - dip + 0.6)

    ms.door(m, True, 7.6, up)
    ms.door(m, False, 8.7, up)
    return finish(m, "ice-cavern", 0.5, 1.2, 11, {
        "idea": "on snow the fire character runs fast and the ice character crawls: a timed gate only the fast one beats",
        "favourForFire": "the ice character wades the gallery's pond and stands on the button beyond it, "
                         "so a plank rises out of the water for the fire character",
        "favourForIce": "the fire character holds the timed gate's button at the start while the ice character "
                        "crawls over the snow and through the gate",
    })


# -- 12: boxes, buttons and the partner's head ------------------------------------------

L12_TOWER = 2.75   # the tower by the left wall: reached from the partner's head
L12_PIT = 0.75     # the fire character's start pit
L12_LEDGE = 4.5    # the doors' ledge, reached by the lift: out of a jump from the sinking lift


def level12():
    """A tower by the left wall, higher than a jump, holds a box and the
    button of the first gate. One character stands at the tower's foot and
    the other climbs on to its head and up; the box pushed on to the button
    holds the gate open for both. Beyond the gate a lift rises to the doors'
    ledge while somebody stands on either of its two buttons, one on the
    floor and one on the ledge: each rides up in turn while the other holds
    a button."""
    m = ms.room(-1)
    tower, ledge_y = L12_TOWER, L12_LEDGE
    ms.static_block(m, "Tower", 0, -1, 3.0, tower)
    ms.static_block(m, "FloorA", 3.0, -1, 4.75, 0)
    ms.pool(m, "Water", "watter", "pool.water", 4.75, 6.25)
    # The fire character starts in a shallow pit, out of which its partner
    # cannot push it (to be a step by the water or a weight on a button).
    ms.static_block(m, "FloorB", 6.25, -1, 7.5, 0)
    ms.static_block(m, "StartPit", 7.5, -1, 8.5, -L12_PIT)
    ms.static_block(m, "FloorB2", 8.5, -1, 10.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 10.5, 11.75)
    ms.static_block(m, "FloorC", 11.75, -1, 13.5, 0)
    ms.static_block(m, "Ledge", 15.0, -1, ms.ROOM_W, ledge_y)

    # On the tower: the box, and the button that holds the gate open while
    # the box (or a character) is on it.
    ms.box(m, "Box", 1.75, 0.75, floor=tower)
    mech.button(m, "ButtonTower", 0.9, "GateA", floor=tower, boxes=True)
    # Taller than a jump from the partner's head reaches.
    mech.gate(m, "GateA", 9.75, height=3.5)

    # The lift is a pillar rising out of a shaft, its top flush with the
    # floor while it is down: no gap under it for anybody to walk into. Its
    # part under the floor is drawn behind the rock. Every plain button
    # presses both of its buttons.
    # Down, it stands a hair under the floor, and up a hair over the ledge,
    # so that walking on to it and off it meets no side. The ledge is so high
    # that a character who holds the floor button until the lift is up, lets
    # go and runs for it, finds it sinking out of reach: by the time its top
    # is low enough to jump on to, a jump from it falls short of the ledge.
    mech.slab(m, "Lift", 13.5, -ledge_y - ms.REST, 15.0, -ms.REST, open_dy=ledge_y + 2 * ms.REST, sprite="stone")
    mech.settings_of(m, "Lift", "Sprite")["sortingOrder"] = -1
    mech.button(m, "ButtonLow", 12.2, "Lift")
    mech.gate(m, "Flag", 16.25, floor=ledge_y + 1.9, height=0.6, lift=0.6, width=0.2)
    mech.button(m, "ButtonHigh", 16.25, "Flag", floor=ledge_y)

    ms.sign(m, "SignWater", "water", 5.5, 2.4)
    ms.sign(m, "SignFire", "fire", 11.125, 2.4)
    ms.torches(m, [4.0, 8.25, 14.25], 5.0)

    ms.diamond(m, "DiamondWhite", 2, 2.75, tower + 0.75)
    ms.diamond(m, "DiamondBlue", 0, 5.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, 11.125, 0.6)

    ms.door(m, True, 17.4, ledge_y)
    ms.door(m, False, 18.45, ledge_y)
    # The ice character starts against the gate: the fire character cannot
    # push it into the water as a step towards the tower.
    return finish(m, "forest-ruin", 8.0, 9.25, 12, {
        "idea": "the partner's head is the step up a tower, where a box holds the gate's button; "
                "two buttons take turns on a lift",
        "favourForFire": "the ice character stands at the tower's foot as a step, and holds the lift's floor button "
                         "while the fire character rides up",
        "favourForIce": "the fire character climbs the tower from its head and pushes the box on to the gate's "
                        "button, and holds the ledge's button while the ice character rides up",
    }, fire_y=-L12_PIT)


# -- 13: a head in the updraft ------------------------------------------------------

L13_SHELF = 5.5     # the ice door's shelf: out of every jump from the floor
L13_VENT = 3.0      # the top of the updraft, where a character riding it hovers
L13_ROOF = 2.5      # the ice door's alcove, its roof over the gate
L13_STEP = 0.75     # the step the alcove stands on


def level13():
    """An updraft in the middle of the room lifts whoever walks into it to
    about three units, lets it sink and lifts it again, where nobody can
    jump; the fire door stands on a shelf beside it, higher than a jump from
    there or from the floor. The fire character starts past the lava by the
    left wall, the ice character past the water by the right wall, in front
    of its door's alcove, shut by a gate whose button lies on the fire door's
    shelf. Both walk into the updraft: it lifts the pair with the fire
    character on the ice character's head, from which the fire character
    jumps on to the shelf and stands on the button at its far end; the gate
    rises, and the ice character goes back through the water and up the
    step to its door."""
    m = ms.room(-1)
    shelf, vent_top, roof = L13_SHELF, L13_VENT, L13_ROOF
    ms.static_block(m, "FloorLeft", 0, -1, 2, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 2, 7)
    ms.static_block(m, "FloorMid", 7, -1, 11.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 11.5, 16.5)
    ms.static_block(m, "FloorRight", 16.5, -1, ms.ROOM_W, 0)

    # The vent blows always. Its top is so low that a character riding it
    # alone stays far under the shelf, and its side keeps half a unit from
    # the shelf, so that nothing touched in the air gives a jump there.
    mech.updraft(m, "Updraft", 9.0, 10.0, 0, vent_top)
    ms.static_block(m, "Shelf", 4.5, shelf - 0.5, 8.5, shelf)
    mech.button(m, "ButtonShelf", 5.0, "GateIce", floor=shelf)

    # The ice door's alcove by the right wall, on a step under a roof; its
    # gate, shut, fills the alcove's mouth, and open hides in the roof.
    ms.static_block(m, "Step", 17.5, 0, ms.ROOM_W, L13_STEP)
    ms.static_block(m, "Roof", 17.25, L13_STEP + roof, ms.ROOM_W, L13_STEP + roof + 1.0)
    mech.gate(m, "GateIce", 17.75, floor=L13_STEP, height=roof, lift=1.75)

    ms.sign(m, "SignFire", "fire", 3.25, 2.4)
    ms.sign(m, "SignWater", "water", 14.0, 2.4)
    ms.torches(m, [1.0, 11.0, 15.5], 5.25)

    ms.diamond(m, "DiamondRed", 1, 5.75, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 12.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.5, 2.25)

    ms.door(m, True, 7.75, shelf)
    ms.door(m, False, 18.5, L13_STEP)
    # Each starts past the pool the other cannot cross, so neither can push
    # its idle partner into the vent.
    return finish(m, "forge", 0.8, 16.9, 13, {
        "idea": "a head in the updraft: riding up the vent on the ice character's head, the fire character "
                "jumps from it to its door's shelf, where the button of the ice door's gate lies",
        "favourForFire": "the ice character walks into the updraft with the fire character and lifts it on its "
                         "head, from which the fire character jumps to its door's shelf",
        "favourForIce": "the fire character, up on its door's shelf, stands on the button that raises the gate "
                        "of the ice door's alcove",
    })


# -- 14: levers that turn mirrors ----------------------------------------------------

L14_GALLERY = 3.5   # the two galleries with the doors
L14_STEP = 1.75     # the step between them, where both start
L14_BEAM = 6.6      # the height of both lamps' beams
L14_GATE_H = 3.5    # the gates on the galleries, under the rock of the vault


def hanging_lever_off(m, name, x, pivot_y=2.7, mirrors=None):
    """A lever like mechanisms.hanging_lever, but hung off (its end a little
    to the right): a character walking left under it swings it on, and it
    stays so. With mirrors=(a, b) it turns them (off: both 90 degrees; on: 0
    and -90). Makes `name`, `name`Mount."""
    h = 1.6
    a = 185.0
    cx = x - math.sin(math.radians(a)) * h / 2
    cy = pivot_y + math.cos(math.radians(a)) * h / 2
    settings = {}
    if mirrors:
        settings.update({"guong": Ref(mirrors[0]), "guong2": Ref(mirrors[1])})
    mech.rotated_box(m, name, cx, cy, 0.16, h, a, components={
        "Body": {"type": 2, "canSleep": False, "gravityScale": 0.0},
        "Collider": {"density": 0.5},
        # The hinge's friction keeps the lever where it was swung.
        "JointHinge": {"anchor": Vec(0, -h / 2), "useLimits": True, "lowerAngle": -45.0, "upperAngle": 45.0,
                       "useMotor": True, "motorSpeed": 0.0, "maxMotorTorque": 0.05},
        "gatCan": settings,
        "Sprite": {"sprite": "lever", "size": Vec(0.16, h), "sortingOrder": 6}})
    m.box(name + "Mount", x - 0.3, pivot_y - 0.1, x + 0.3, pivot_y + 0.3, components={
        "Sprite": {"sprite": "stone", "size": Vec(0.6, 0.4), "sortingOrder": 5}})


def beam_and_lever(m, name, lamp_x, mirror_x, lever_x, gate_x, gallery, towards_x, spare_x, walked_left=False):
    """A lamp at the height of the beams shining towards x = towards_x, a
    mirror lying flat just under its beam, and a hanging lever on the floor
    that turns the mirror upright when a character walks under it (to the
    right; walked_left: to the left). The mirror upright catches the beam and
    sends it down on to a crystal over the gallery, which raises the gate on
    the gallery; the gate stays up. The lever's second mirror is a small one
    up in the vault, out of the beams. Makes `name`Lamp, `name`Mirror,
    `name`Crystal, `name`Gate, `name`Lever, `name`Spare."""
    y = L14_BEAM
    my = y - 0.5
    # Rock over the gate up into the vault: nothing to land on out of a jump
    # from the flat mirror or the crystal, which a character can climb from
    # its partner's head. The gate rises into it.
    mech.gate(m, name + "Gate", gate_x, floor=gallery, height=L14_GATE_H, order=mech.GATE_UNDER_LINTEL_ORDER)
    mech.lintel(m, name + "Lintel", gate_x, gallery + L14_GATE_H)
    # The mirror's aim point is its child and turns with it: upright, it lies
    # 4 units under the mirror, a little to the left, over the crystal.
    if walked_left:
        # A lever swung on turns its first mirror to 0 degrees: this mirror is
        # upright at 0 and starts at 90, flat; the quarter turn is clockwise.
        aim = (mirror_x + 4.0, my - 0.1)
    else:
        # Swung off, the lever turns the mirror from 0 (flat) to 90 (upright),
        # counter-clockwise.
        aim = (mirror_x - 4.0, my + 0.1)
    mech.beam_tia2(m, name + "Lamp", lamp_x, y, (towards_x, y), mirror_aim=aim, gates=(None, name + "Gate", None))
    length, thickness = 1.5, 0.125
    if walked_left:
        mech.rotated_box(m, name + "Mirror", mirror_x, my, thickness, length, 90, tag="guong", components={
            "Body": {"type": 1, "canSleep": False}, "Collider": {},
            "Sprite": {"sprite": "mirror", "size": Vec(thickness * 2, length), "sortingOrder": 6}})
    else:
        mech.mirror(m, name + "Mirror", mirror_x, my, 0, length=length, thickness=thickness)
    mech.set_parent(m, name + "LampAim2", name + "Mirror")
    # The crystal hangs over a walking character's head, under the upright
    # mirror's foot.
    mech.target(m, name + "Crystal", mirror_x - 0.05, gallery + 1.75)
    mech.mirror(m, name + "Spare", spare_x, 7.25, 0, length=0.8)
    # The lever swung by walking left hangs a little lower, so that its end
    # still catches a walking character's head near the wall.
    if walked_left:
        hanging_lever_off(m, name + "Lever", lever_x, pivot_y=2.5, mirrors=(name + "Mirror", name + "Spare"))
    else:
        mech.hanging_lever(m, name + "Lever", lever_x, mirrors=(name + "Mirror", name + "Spare"))


def level14():
    """Both start on a step between two galleries, each gallery with a door
    behind a gate higher than a jump from the partner's head. Each gate is
    raised by a lamp's beam, once a mirror turned upright sends the beam down
    on to the crystal by the gate; the mirror is turned by a lever hanging
    under the other gallery, past a pool: the ice character wades the water
    under the left gallery and swings the lever that opens the fire
    character's gate on the right, the fire character wades the lava under the
    right gallery and swings the lever that opens the ice character's gate on
    the left. The routes cross twice."""
    m = ms.room(-1)
    up, step = L14_GALLERY, L14_STEP
    ms.static_block(m, "FloorLeft", 0, -1, 2, 0)
    ms.pool(m, "Water", "watter", "pool.water", 2, 7)
    ms.static_block(m, "FloorA", 7, -1, 8.5, 0)
    ms.static_block(m, "Step", 8.5, -1, 10.5, step)
    ms.static_block(m, "FloorB", 10.5, -1, 12, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12, 17)
    ms.static_block(m, "FloorRight", 17, -1, ms.ROOM_W, 0)
    ms.static_block(m, "GalleryLeft", 0, up - 0.5, 7.75, up)
    ms.static_block(m, "GalleryRight", 11.25, up - 0.5, ms.ROOM_W, up)

    # The ice door's gate on the left gallery, opened by the lever past the
    # lava; the fire door's gate on the right, opened by the lever past the water.
    beam_and_lever(m, "Ice", lamp_x=7.25, mirror_x=3.75, lever_x=17.8, gate_x=2.4, gallery=up,
                   towards_x=0.0, spare_x=9.0)
    beam_and_lever(m, "Fire", lamp_x=11.75, mirror_x=15.25, lever_x=1.1, gate_x=16.6, gallery=up,
                   towards_x=ms.ROOM_W, spare_x=10.0, walked_left=True)

    ms.sign(m, "SignWater", "water", 4.5, 2.0)
    ms.sign(m, "SignFire", "fire", 14.5, 2.0)
    ms.torches(m, [5.5, 9.5, 13.5], 5.25)

    ms.diamond(m, "DiamondBlue", 0, 3.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 16.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.5, 4.4)

    ms.door(m, False, 1.0, up)
    ms.door(m, True, 18.2, up)
    return finish(m, "temple", 10.0, 9.0, 14, {
        "idea": "a lever turns a mirror into a lamp's beam, which raises the gate before the other's door",
        "favourForFire": "the ice character wades the water under the left gallery and walks under the lever there, "
                         "which turns the mirror that sends the beam on to the crystal of the fire door's gate",
        "favourForIce": "the fire character wades the lava under the right gallery and walks under the lever there, "
                        "which turns the mirror that sends the beam on to the crystal of the ice door's gate",
    }, fire_y=step, ice_y=step)


LEVELS = {
    "9": level9,
    "10": level10,
    "11": level11,
    "12": level12,
    "13": level13,
    "14": level14,
}
