"""Levels "15" to "20", the end of the normal series: rooms in which the
mechanisms taught so far meet, each level harder than the one before, and a
finale. Every room is one screen (19 units between the side walls) with
several floors; each character needs the other at least once. Built from the
pieces of make_scenes.py and mechanisms.py; make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 15).

The ice character has control at the start. Each level records its idea and
the favours each character owes the other in the map's properties (m.design).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402
from tiled import Colour, Vec  # noqa: E402


def finish(m, theme, fire_x, ice_x, number, fire_floor=0.0, ice_floor=0.0):
    """The theme, the characters (raised on to the floor they start on), the
    rest of every level and the picture of who has control in the top bar."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    ms.raise_character(m, True, fire_floor)
    ms.raise_character(m, False, ice_floor)
    mech.control_indicator(m, x=1290, y=18, size=84)
    return m


def floor(m, name, x0, x1, top, depth=0.5):
    """A floor slab from x0 to x1 whose walking surface is at `top`."""
    ms.static_block(m, name, x0, top - depth, x1, top)


# -- 15 ------------------------------------------------------------------------

L15_TOP = 4.5    # the upper floor: out of reach of a jump from the other's head


def level15():
    """The partner is the elevator. Both doors lie on the upper floor behind a
    timed gate whose button is down on the ground floor. The only way up for
    the one who holds the button is the slow endless lift by the right wall:
    let go, run there, ride and come back along the upper floor, and the gate
    has long shut. Beside the button, though, a platform stands in a shaft
    right under the gate, and it rises while somebody stands on its button
    up on the far side of the gate. So the ice character holds the gate open
    while the fire character goes round by the endless lift and through; then
    the ice character steps on the platform, the fire character stands on its
    button, and the ice character comes up by the gate and through it before
    the bar runs out."""
    top = L15_TOP
    m = ms.room(-1)
    # The ground floor: water and lava for the diamonds, a shaft with the
    # platform, a well under the endless lift.
    ms.static_block(m, "FloorA", 0, -1, 5.5, 0)
    ms.static_block(m, "ShaftBed", 5.5, -1, 7.0, -0.25)
    ms.static_block(m, "FloorB", 7.0, -1, 9.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 9.5, 11.0)
    ms.static_block(m, "FloorC", 11.0, -1, 12.0, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.0, 13.5)
    ms.static_block(m, "FloorD", 13.5, -1, 17.5, 0)
    ms.static_block(m, "LiftBed", 17.5, -1, ms.ROOM_W, -0.375)

    # The upper floor: the doors' end on the left, the platform's shaft, and
    # the long way from the endless lift with a pool that the fire character
    # jumps (the white diamond over it).
    floor(m, "UpperLeft", 0, 5.5, top)
    floor(m, "UpperA", 7.0, 10.5, top)
    ms.static_block(m, "UpperPoolBed", 10.5, top - 0.5, 12.0, top - 0.4)
    ms.pool(m, "UpperWater", "watter", "pool.water", 10.5, 12.0, top=top, depth=0.4)
    floor(m, "UpperB", 12.0, 17.5, top)

    # The timed gate at the top of the shaft; rock above it, so nobody gets
    # over it. Its button is on the ground floor beside the platform.
    mech.timer_slider(m, "TimerBar")
    mech.gate(m, "Gate", 5.0, floor=top, order=mech.GATE_UNDER_LINTEL_ORDER)
    mech.lintel(m, "Lintel", 5.0, top + mech.GATE_H)
    mech.button(m, "ButtonTimed", 8.0, "Gate", timed=6.0, slider="TimerBar")

    # The platform in the shaft, flush with the ground floor, rises flush with
    # the upper floor while somebody stands on its button beyond the gate.
    mech.slab(m, "Elevator", 5.5, -0.25, 7.0, 0, open_dy=top)
    mech.button(m, "ButtonElevator", 1.0, "Elevator", floor=top)

    # The endless lift by the right wall: nine seconds up and down.
    mech.moving_ground(m, "Lift", 17.5, ms.ROOM_W, 0.0, (18.25, -0.1875), (18.25, top - 0.1875))

    ms.sign(m, "SignWater", "water", 10.25, 2.9)
    ms.sign(m, "SignFire", "fire", 12.75, 2.9)
    ms.sign(m, "SignUpperWater", "water", 11.25, top + 2.3)
    ms.torches(m, [3.0, 15.5], 2.5)

    ms.diamond(m, "DiamondBlue", 0, 10.25, 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.25, top + 1.5)

    ms.door(m, True, 2.4, top)
    ms.door(m, False, 3.7, top)
    m.design = {
        "idea": "the partner is the elevator: the timed gate's button is on the ground floor, and its holder "
                "beats the clock only on the platform that the other character raises from beyond the gate",
        "favourForFire": "the ice character holds the timed gate's button while the fire character goes round "
                         "by the endless lift and through the gate",
        "favourForIce": "the fire character stands on the platform's button beyond the gate, so the platform "
                        "lifts the ice character to the gate before its time runs out",
    }
    return finish(m, "forge", 16.3, 15.0, 15)


# -- 16 ------------------------------------------------------------------------

def knob(m, name, x, y, travel, angle, mirror_name, rest_offset=0.0):
    """A mirror handle whose knob starts at (x, y) and is pushed along its rail
    by up to `travel` units (negative: to the left). The rail's origin lies
    `rest_offset` units left of the knob, so the mirror rests at
    rest_offset * angle degrees and turns `angle` degrees per unit from there.
    Makes `name`Rail, `name`, `name`Track."""
    m.point(name + "Rail", x - rest_offset, y)
    r = 0.28
    low, high = (travel, 0.0) if travel < 0 else (0.0, travel)
    m.box(name, x - r, y - r, x + r, y + r, parent=name + "Rail", components={
        "Body": {"type": 2, "gravityScale": 0.0, "canSleep": False, "fixedRotation": True},
        "Collider": {"friction": 0.0},
        # A motor held at speed 0 with a little force is the rail's friction:
        # the knob stays where it was pushed instead of drifting back.
        "JointSlider": {"useLimits": True, "lowerTranslation": float(low), "upperTranslation": float(high),
                        "useMotor": True, "motorSpeed": 0.0, "maxMotorForce": 1.0},
        "TiaController": {"angle": float(angle), "guong": ms.Ref(mirror_name)},
        "Sprite": {"sprite": "lever", "size": Vec(2 * r, 2 * r), "sortingOrder": 6}})
    m.by_name[name]["ellipse"] = True
    x0, x1 = min(x, x + travel), max(x, x + travel)
    m.box(name + "Track", x0 - r, y - 0.03, x1 + r, y + 0.03, components={
        "Sprite": {"sprite": "white", "size": Vec(x1 - x0 + 2 * r, 0.06), "sortingOrder": 1,
                   "color": Colour(0.55, 0.5, 0.45)}})


def sunk_gate(m, name, x, height, floor=0.0):
    """A gate standing on `floor` that opens by sinking into it, out of sight
    under a cover of rock flush with the floor. Open, its top stays a quarter
    unit under the floor, so that nobody walking over it catches its edge.
    Makes `name`, its markers and `name`Cover."""
    mech.gate(m, name, x, floor=floor, height=height, lift=-height - 0.25)
    ms.static_block(m, name + "Cover", x - 0.3, floor - height - 0.35, x + 0.3, floor, order=4)


L16_TOP = 2.7    # the upper floor; under it a ceiling too low for one character on the other's head
L16_BEAM = 6.8   # the height of the light across the room


def level16():
    """Two mirrors on one beam. A lamp by the left wall shines across the
    room. At the start the first mirror stands upright in the light; its knob
    is on the ground floor past a pond too wide for the fire character, and
    pushed along its rail it lays the mirror flat. The light then runs on,
    over the second mirror lying flat, to a crystal that sinks the gate at the
    foot of the updraft, the only way up. Up there the second mirror's knob
    lies past lava too wide for the ice character; pushed, it stands the
    mirror up in the light, which it bends down on to a crystal by the left
    wall: the ice door's gate opens (and the updraft's gate shuts, the light
    no longer reaching its crystal)."""
    top, beam = L16_TOP, L16_BEAM
    m = ms.room(-1)
    # The ground floor: the first knob by the left wall, the pond, the
    # updraft's gate and its column; rock under the upper floor's right end.
    ms.static_block(m, "FloorA", 0, -1, 3.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 3.5, 8.5)
    ms.static_block(m, "FloorB", 8.5, -1, 12.0, 0)
    ms.static_block(m, "FloorC", 12.6, -1, 14.0, 0)
    ms.static_block(m, "Rock", 14.0, -1, ms.ROOM_W, top)

    # The upper floor: the second knob at its left end, the lava, a landing
    # beside the updraft; past the updraft the doors and the ice door's gate.
    floor(m, "UpperA", 3.0, 6.75, top)
    ms.static_block(m, "LavaBed", 6.75, top - 0.5, 11.75, top - 0.4)
    ms.pool(m, "Lava", "Fire", "pool.fire", 6.75, 11.75, top=top, depth=0.4)
    floor(m, "UpperB", 11.75, 12.5, top)

    # The updraft rises from the ground floor past the upper floor; its gate,
    # from floor to ceiling, sinks while the light reaches the crystal.
    sunk_gate(m, "GateDraft", 12.3, top - 0.5)
    mech.updraft(m, "Draft", 12.5, 14.0, 0, top + 2.0)

    # The ice door's gate rises into the rock over it.
    mech.gate(m, "GateIce", 16.6, floor=top, order=mech.GATE_UNDER_LINTEL_ORDER)
    mech.lintel(m, "Lintel", 16.6, top + mech.GATE_H)

    # The lamp; the first mirror, upright, over the first knob; the second,
    # flat, over the second knob. The light's second segment goes towards a
    # point that turns with the second mirror: upright, it points at the
    # crystal by the left wall.
    mech.beam_tia2(m, "Lamp", 0.75, beam, (18.0, beam), mirror_aim=(4.7, 11.5),
                   gates=("GateDraft", "GateIce", None))
    mech.set_parent(m, "LampAim2", "MirrorHigh")
    mech.target(m, "CrystalDraft", 15.8, beam)
    mech.target(m, "CrystalIce", 0.3, 5.5)
    mech.mirror(m, "MirrorLow", 2.0, beam - 0.5, 90)
    mech.mirror(m, "MirrorHigh", 5.5, beam - 0.5, 0)
    # The first knob is pushed left from 3 to 1: the mirror turns from upright
    # to flat. The second is pushed left from 6.4 to 4.4: flat to upright.
    knob(m, "KnobLow", 3.0, 0.8, -2.0, 45.0, "MirrorLow", rest_offset=2.0)
    knob(m, "KnobHigh", 6.4, top + 0.8, -2.0, -45.0, "MirrorHigh")

    ms.sign(m, "SignWater", "water", 6.0, 1.6)
    ms.sign(m, "SignFire", "fire", 9.25, top + 1.9)
    ms.torches(m, [15.5, 18.2], 4.6)

    ms.diamond(m, "DiamondBlue", 0, 6.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 9.25, top + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 13.25, 2.6)

    ms.door(m, True, 15.2, top)
    ms.door(m, False, 18.0, top)
    m.design = {
        "idea": "two mirrors on one beam: the low one, turned past the pond, lets the light reach the crystal "
                "that opens the updraft; the high one, turned past the lava, takes the light to the ice gate",
        "favourForFire": "the ice character wades the pond and pushes the low knob, so the light sinks the "
                         "gate before the updraft",
        "favourForIce": "the fire character wades the lava up on the upper floor and pushes the high knob, "
                        "so the light opens the gate before the ice door",
    }
    # The fire character waits at the updraft's gate, so that neither has to
    # pass the other under the low ceiling.
    return finish(m, "forest-ruin", 11.6, 9.0, 16)


# -- 17 ------------------------------------------------------------------------

L17_SHELF = 2.75    # the ice door's shelf: out of a jump's reach, in reach from a head
L17_TUNNEL = 2.25   # the rock over the pond: too low for one character on the other's head


def level17():
    """The chain in the cold light. A blue lamp high by the left wall shines
    down across the room on to a pond too wide for the fire character to
    jump, which lies in a tunnel too low to cross it on the ice character's
    head; a curtain of chain hangs in the light and keeps it off the pond.
    The curtain's weight stands on a plinth up on the shelf of the ice door,
    whose foot is a wide trough of lava: the ice character climbs on to the
    fire character's head at its edge, rides through the lava to the shelf's
    foot and climbs up from there. Pushed
    off its plinth, the weight sets the chain running; the curtain draws
    itself up out of the light, the beam freezes the pond, and the fire
    character runs over the ice to its door."""
    shelf, tunnel = L17_SHELF, L17_TUNNEL
    m = ms.room(-1)
    ms.static_block(m, "Shelf", 0, -1, 4.0, shelf)
    # The lava at the shelf's foot is wide enough that an idle ice character,
    # pushed to its edge, is no step to the shelf (a walk off its head and a
    # jump in the air carry about 4 units): the fire character stands in it
    # and carries the ice character on its head to the foot.
    ms.pool(m, "Lava", "Fire", "pool.fire", 4.0, 10.0)
    ms.static_block(m, "FloorA", 10.0, -1, 12.5, 0)
    mech.freezable_pool(m, "Pond", 12.5, 17.5)
    ms.static_block(m, "FloorB", 17.5, -1, ms.ROOM_W, 0)
    ms.static_block(m, "Tunnel", 12.0, tunnel, 18.0, 4.5)

    # The weight overhangs its plinth on the right, where the ice character
    # meets it; pushed left it drops off on to the shelf.
    mech.support(m, "Plinth", 1.5, shelf, 1.9, shelf + 0.25)
    mech.chain_head(m, "Weight", 1.5, shelf + 0.25)
    # The lamp's light crosses the curtain at about 3.75; drawn up, the
    # curtain's collider shrinks about its middle at 5 to 4.5..5.5.
    mech.beam_straight(m, "ColdLamp", 0.5, 6.8, (15.0, 0.0), red=False)
    mech.chain(m, "Curtain", 7.0, 5.0, 5.0, shortens=True)

    ms.sign(m, "SignFire", "fire", 5.75, 1.8)
    ms.sign(m, "SignWater", "water", 16.0, 1.5)
    ms.torches(m, [11.0, 18.5], 3.2)

    ms.diamond(m, "DiamondRed", 1, 8.0, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 13.5, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 2.6, shelf + 0.6)

    ms.door(m, False, 3.3, shelf)
    ms.door(m, True, 18.4)
    m.design = {
        "idea": "the chain in the cold light: a curtain of chain keeps a blue beam off the pond until its weight, "
                "up on the ice door's shelf, is pushed off its plinth",
        "favourForFire": "the ice character pushes the curtain's weight off its plinth, so the curtain draws up "
                         "and the beam freezes the pond for the fire character",
        "favourForIce": "the fire character wades the lava at the foot of the ice door's shelf with the ice "
                        "character on its head, and the ice character climbs up from there",
    }
    return finish(m, "ice-cavern", 11.7, 10.6, 17)


# -- 18 ------------------------------------------------------------------------

def lamp_down(m, name, x, y, blue, via, onto):
    """A tia lamp at (x, y) shining straight down: a box under it sends the
    light towards the mirror centred at `via`, and the mirror on towards
    `onto`. Makes `name` and its aim points."""
    mech.beam_tia(m, name, x, y, (0, -1), blue=blue, aims=(via, onto, onto))
    # The lamp moves no gate: its gate places are its own aim points.
    mech.settings_of(m, name, "tia").update({"pos1": ms.Ref(name + "Aim2"), "pos2": ms.Ref(name + "Aim2")})


L18_WALL = 3.6   # the wall of ice: higher than a jump from the other's head


def level18():
    """One box, two lamps. The characters start between a wall of ice, which
    shuts the ice door in by the left wall, and a pond too wide for the fire
    character. Past the pond a blue lamp shines down; a box pushed under it
    sends the light to a mirror on a bracket, which sends it on to the pond
    and freezes it. Past lava too wide for the ice character a red lamp
    shines down by the right wall; the box pushed through the lava under that
    lamp sends its light to a mirror high up, which sends it back over the
    room to the wall of ice, and the wall melts. The fire door stands on a
    balcony over the lava, and the box, left under the red lamp, is the fire
    character's step up to it. A box sends the light on
    from its lower left corner, where whoever pushes it from the left stands:
    the blue lamp's box is pushed from the right, the red lamp's shines once
    the fire character steps back."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 1.3, 0)
    mech.thawable_ice(m, "IceWall", 1.3, -1, 2.1, L18_WALL, water=(1.3, 2.1, 0, 1))
    ms.static_block(m, "FloorB", 2.1, -1, 4.0, 0)
    mech.freezable_pool(m, "Pond", 4.0, 9.5)
    ms.static_block(m, "FloorC", 9.5, -1, 12.8, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 12.8, 17.8)
    ms.static_block(m, "FloorD", 17.8, -1, ms.ROOM_W, 0)

    ms.box(m, "Box", 11.2, 0.75)
    # The blue lamp over the middle floor, its mirror on a bracket over the
    # pond's end; the red lamp by the right wall, its mirror high over the lava.
    lamp_down(m, "ColdLamp", 10.75, 6.5, True, (9.75, 3.5), (7.25, -0.5))
    mech.mirror(m, "MirrorCold", 9.75, 3.5, -14)
    lamp_down(m, "HotLamp", 18.625, 6.5, False, (16.0, 5.5), (1.7, 2.5))
    mech.mirror(m, "MirrorHot", 16.0, 5.5, -27)

    # The balcony over the lava: out of a jump's reach from the lava, in
    # reach from the box against the right wall.
    floor(m, "Balcony", 14.0, 17.0, 2.5)

    ms.sign(m, "SignWater", "water", 6.75, 2.0)
    ms.sign(m, "SignFire", "fire", 13.0, 1.4)
    ms.torches(m, [3.0, 12.0], 4.6)

    ms.diamond(m, "DiamondBlue", 0, 5.5, 0.6)
    ms.diamond(m, "DiamondRed", 1, 14.0, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 16.3, 0.9)

    ms.door(m, False, 0.65)
    ms.door(m, True, 15.3, 2.5)
    m.design = {
        "idea": "one box, two lamps: the box under the blue lamp freezes the pond, pushed on through the lava "
                "under the red lamp it melts the wall of ice",
        "favourForFire": "the ice character wades the pond and pushes the box under the blue lamp, whose light "
                         "the box and a mirror send on to the pond, freezing it",
        "favourForIce": "the fire character pushes the box on through the lava under the red lamp, whose light "
                        "the box and a high mirror send back over the room to the wall of ice before the ice door",
    }
    return finish(m, "temple", 2.7, 3.6, 18)


# -- 19 ------------------------------------------------------------------------

L19_TOP = 3.5     # the upper floor, over a ground storey 3 units high
L19_BRIDGE = 6.75  # the bridge hangs this high until the lever lets it down


def level19():
    """The exchange: the two characters trade floors. The fire character
    starts upstairs on the left, shut in by a black pool too wide to jump;
    the ice character starts downstairs under it. Each door lies on the other
    floor. Downstairs a hanging lever lets down a bridge over the black pool
    upstairs; upstairs a button sinks the gate before the updraft downstairs,
    the only way up; and the fire door lies downstairs behind a gate whose
    button is upstairs. So the ice character walks under the lever, the fire
    character holds the updraft's gate, the ice character rides up and holds
    the fire door's gate, the fire character crosses the bridge over it and
    drops down the far shaft to its door, and the ice character goes back over
    the bridge to its own."""
    top = L19_TOP
    m = ms.room(-1)
    # Downstairs: the lever, water and lava, the updraft's gate and column;
    # past it the fire door behind its gate, under the far shaft.
    ms.static_block(m, "FloorA", 0, -1, 6.0, 0)
    ms.pool(m, "Water", "watter", "pool.water", 6.0, 7.5)
    ms.static_block(m, "FloorB", 7.5, -1, 9.0, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 9.0, 10.5)
    ms.static_block(m, "FloorC", 10.5, -1, 12.0, 0)
    ms.static_block(m, "FloorD", 12.6, -1, ms.ROOM_W, 0)
    mech.hanging_lever(m, "Lever", 3.5, gate_name="Bridge")
    sunk_gate(m, "GateDraft", 12.3, top - 0.5)
    mech.updraft(m, "Draft", 12.5, 14.0, 0, top + 2.0)
    sunk_gate(m, "GateFire", 16.3, top - 0.5)

    # Upstairs: the fire character's start, the updraft's button and the
    # ice door on the left; the black pool under the bridge; the fire door's
    # button, the updraft's mouth, lava, and the far shaft down.
    floor(m, "UpperA", 0, 5.0, top)
    # The black pool lies half a unit down, so that on the lowered bridge a
    # character stands clear of its deadly surface.
    ms.pool(m, "Pit", "black", "pool.black", 5.0, 10.0, top=top - 0.5, depth=0.3)
    floor(m, "UpperB", 10.0, 12.5, top)
    floor(m, "UpperC", 14.0, 15.0, top)
    ms.static_block(m, "UpperLavaBed", 15.0, top - 0.5, 16.5, top - 0.4)
    ms.pool(m, "UpperLava", "Fire", "pool.fire", 15.0, 16.5, top=top, depth=0.4)
    floor(m, "UpperD", 16.5, 17.5, top)
    mech.slab(m, "Bridge", 5.0, L19_BRIDGE - 0.25, 10.0, L19_BRIDGE, open_dy=top - L19_BRIDGE)
    mech.button(m, "ButtonDraft", 4.0, "GateDraft", floor=top, boxes=True)
    mech.button(m, "ButtonFire", 11.0, "GateFire", floor=top, boxes=True)

    ms.sign(m, "SignWater", "water", 6.75, 2.0)
    ms.sign(m, "SignFire", "fire", 9.75, 2.0)
    ms.sign(m, "SignPit", "black", 7.5, top + 1.9)
    ms.sign(m, "SignUpperFire", "fire", 15.75, top + 1.9)
    ms.torches(m, [1.5, 18.3], 2.2)

    ms.diamond(m, "DiamondBlue", 0, 6.75, 0.6)
    ms.diamond(m, "DiamondRed", 1, 15.75, top + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.0, top + 1.6)

    ms.door(m, False, 2.4, top)
    ms.door(m, True, 15.0)
    m.design = {
        "idea": "the exchange: each door lies on the other character's floor, and each of the three ways "
                "between the floors (a bridge, an updraft, a gate) is opened by the other character",
        "favourForFire": "the ice character walks under the lever downstairs, which lets the bridge down over "
                         "the black pool upstairs; later it holds the button upstairs that sinks the fire door's gate",
        "favourForIce": "the fire character holds the button upstairs that sinks the gate before the updraft "
                        "downstairs, the ice character's only way up",
    }
    return finish(m, "temple", 1.0, 1.0, 19, fire_floor=top)


# -- 20 ------------------------------------------------------------------------

L20_ONE = 2.5     # the first storey of both shafts
L20_TWO = 5.75    # the top storey, with the doors
L20_BEAM = 4.6    # the light through the slit in the wall


def level20():
    """The tower, the finale. A wall parts the room into two shafts from the
    floor to the top of the screen: the fire character climbs the left one,
    the ice character the right one, three storeys each, the doors at the
    top. Nobody can climb a storey alone: each way up is driven from the
    other shaft. The ice character's button raises the fire character's first
    lift; the fire character's knob lays a mirror flat, so that a lamp's
    light goes through a slit in the wall on to a crystal that raises the ice
    character's lift; the ice character's hanging lever raises the fire
    character's second lift; and the fire character's button at the top
    sinks the gate before the ice character's updraft."""
    one, two, beam = L20_ONE, L20_TWO, L20_BEAM
    m = ms.room(-1)
    # The wall between the shafts, with a slit that lets the light through
    # and nobody else.
    ms.static_block(m, "WallMiddle", 9.0, -1, 10.0, beam - 0.2)
    ms.static_block(m, "WallMiddleTop", 9.0, beam + 0.2, 10.0, 14)

    # The left shaft. Ground: water the fire character jumps, the first lift
    # by the wall. First storey: the second lift by the left wall, lava, the
    # knob, the lamp and its mirror. Top: the fire door and the button.
    ms.static_block(m, "FloorL", 0, -1, 3.0, 0)
    ms.pool(m, "WaterL", "watter", "pool.water", 3.0, 4.0)
    ms.static_block(m, "FloorL2", 4.0, -1, 7.0, 0)
    ms.static_block(m, "WellL", 7.0, -1, 9.0, -0.25)
    mech.slab(m, "LiftA", 7.0, -0.25, 9.0, 0, open_dy=one)
    ms.static_block(m, "OneLBed", 0, one - 0.5, 1.5, one - 0.25)
    mech.slab(m, "LiftC", 0, one - 0.25, 1.5, one, open_dy=two - one)
    floor(m, "OneLA", 1.5, 2.0, one)
    ms.static_block(m, "LavaLBed", 2.0, one - 0.5, 3.0, one - 0.4)
    ms.pool(m, "LavaL", "Fire", "pool.fire", 2.0, 3.0, top=one, depth=0.4)
    floor(m, "OneLB", 3.0, 7.0, one)
    mech.beam_tia2(m, "Lamp", 1.75, beam, (18.0, beam), mirror_aim=(6.5, one))
    mech.set_parent(m, "LampAim2", "Mirror")
    mech.mirror(m, "Mirror", 6.5, beam - 0.2, 90, length=0.5)
    knob(m, "Knob", 5.5, one + 0.8, -2.0, 45.0, "Mirror", rest_offset=2.0)
    floor(m, "TwoL", 1.5, 9.0, two)
    mech.button(m, "ButtonDraft", 7.5, "GateDraft", floor=two, boxes=True)

    # The right shaft. Ground: the first lift by the wall, the button of the
    # fire character's first lift, water. First storey: the crystal over the
    # lift, the hanging lever, the updraft's gate and the updraft by the right
    # wall. Top: the ice door.
    ms.static_block(m, "WellR", 10.0, -1, 11.5, -0.25)
    mech.slab(m, "LiftB", 10.0, -0.25, 11.5, 0, open_dy=one)
    ms.static_block(m, "FloorR", 11.5, -1, 14.5, 0)
    ms.pool(m, "WaterR", "watter", "pool.water", 14.5, 16.0)
    ms.static_block(m, "FloorR2", 16.0, -1, ms.ROOM_W, 0)
    mech.button(m, "ButtonLiftA", 12.6, "LiftA", boxes=True)
    floor(m, "OneR", 11.5, ms.ROOM_W, one)
    mech.target(m, "Crystal", 10.4, beam)
    lamp = mech.settings_of(m, "Lamp", "tia2")
    lamp.update({"Rope": ms.Ref("LiftB"), "posR1": ms.Ref("LiftBRest"), "posR2": ms.Ref("LiftBOpen")})
    # Hung a little lower than usual, so that a walking head meets its end
    # side on and swings it to the right.
    mech.hanging_lever(m, "Lever", 14.5, pivot_y=one + 2.45, gate_name="LiftC")
    # The updraft's gate reaches from floor to ceiling and sinks through the
    # floor into the ground storey, long empty by then.
    mech.gate(m, "GateDraft", 17.3, floor=one, height=two - 0.5 - one, lift=-(two - 0.5 - one) - 0.25)
    mech.updraft(m, "Draft", 17.5, ms.ROOM_W, one, two + 1.0)
    floor(m, "TwoR", 10.0, 17.5, two)

    ms.sign(m, "SignWaterL", "water", 3.5, 1.0)
    ms.sign(m, "SignFireL", "fire", 2.5, one + 1.35)
    ms.sign(m, "SignWaterR", "water", 15.25, 1.3)
    ms.torches(m, [5.5, 13.0], two + 0.9)

    ms.diamond(m, "DiamondWhite", 2, 8.0, one + 0.8)
    ms.diamond(m, "DiamondRed", 1, 2.5, one + 0.35)
    ms.diamond(m, "DiamondBlue", 0, 15.25, 0.6)
    ms.diamond(m, "DiamondWhite2", 2, 16.0, one + 0.9)

    ms.door(m, True, 3.5, two)
    ms.door(m, False, 14.0, two)
    m.design = {
        "idea": "the tower: a wall parts the room into two shafts, one for each character, and every way up "
                "a storey is driven by the other character from the other shaft",
        "favourForFire": "the ice character holds the button that raises the fire character's first lift, "
                         "and walks under the lever that raises its second",
        "favourForIce": "the fire character pushes the knob that lays the mirror flat, so the lamp's light "
                        "through the wall raises the ice character's lift, and holds the button at the top "
                        "that sinks the gate before the ice character's updraft",
    }
    return finish(m, "forge", 1.0, 18.0, 20)


LEVELS = {
    "15": level15,
    "16": level16,
    "17": level17,
    "18": level18,
    "19": level19,
    "20": level20,
}
