"""Levels "21" to "30", the gentle start of the easy series: small one-screen
rooms, each built round one simple favour that one character does for the
other (a button held from across a pool, a box pushed through lava, a head
lent as a step, a lever swung, an updraft ridden). make_scenes.py writes them
(python3 tools/scenes/make_scenes.py --force 21).

Every room is one screen, 19 units between the side walls with the floor at
y = 0 and a still camera; the ice character has control at the start. Each
level records its design in the map (m.design): its idea and the favour each
character needs from the other ("" when it reaches its door alone).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_scenes as ms  # noqa: E402
import mechanisms as mech  # noqa: E402

W = ms.ROOM_W
LEDGE = 2.75   # higher than a jump from the floor (2.09) or from a 0.375 kerb


def finish(m, theme, fire_x, ice_x, number, idea, for_fire, for_ice):
    """The theme, the characters, the still camera, the user interface, the
    picture of who has control, and the level's design."""
    mech.apply_theme(m, theme)
    ms.finish_level(m, fire_x, ice_x, number)
    mech.control_indicator(m, x=1290, y=18, size=84)
    m.design = {"idea": idea, "favourForFire": for_fire, "favourForIce": for_ice}
    return m


def lift_character(m, fire, dy):
    """Moves a character placed by finish_level, with its parts, dy units up:
    for a character that starts on a ledge."""
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu


HOLLOW = 0.5   # deep enough that a character standing in it cannot be pushed out


def floor_with_hollows(m, name, x0, x1, hollows, bottom=-1.0, puddles=()):
    """A floor from x0 to x1 with a hollow HOLLOW deep and 1 unit wide
    centred on each x of `hollows` (with a puddle of water in it for each x
    also in `puddles`). A character that starts in a hollow
    jumps out of it, but the other character cannot push it out while it
    stands idle, and so cannot push it to where it would be a step or a
    weight for free."""
    edges = [x0]
    for cx in sorted(hollows):
        edges += [cx - 0.5, cx + 0.5]
    edges.append(x1)
    for i in range(0, len(edges), 2):
        if edges[i + 1] > edges[i]:
            ms.static_block(m, "%s%d" % (name, i // 2 + 1), edges[i], bottom, edges[i + 1], 0)
    for i, cx in enumerate(sorted(hollows)):
        if cx in puddles:
            # A hollow that holds a puddle of water, a quarter deep.
            ms.static_block(m, "%sHollow%d" % (name, i + 1), cx - 0.5, bottom, cx + 0.5, -HOLLOW - 0.25)
            ms.pool(m, "%sPuddle%d" % (name, i + 1), "watter", "pool.water", cx - 0.5, cx + 0.5, top=-HOLLOW,
                    depth=0.25)
        else:
            ms.static_block(m, "%sHollow%d" % (name, i + 1), cx - 0.5, bottom, cx + 0.5, -HOLLOW)


def level21():
    """The gate held from across the water. The fire door stands in a roofed
    nook at the left wall behind a gate too high to jump; the gate's only
    button lies past a pool too wide for the fire character to jump, which
    the ice character wades. The ice character stands on the button, the
    fire character walks in under the risen gate, and the ice character
    steps on into its own door beside the button."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 9, 0)
    ms.pool(m, "Water", "watter", "pool.water", 9, 14.5)
    ms.static_block(m, "FloorB", 14.5, -1, W, 0)
    # A low step in the middle of the floor holds the white diamond.
    ms.static_block(m, "Step", 5, -1, 6.5, 1.0)
    # The nook's roof: nobody gets over the gate, not even from a head.
    ms.static_block(m, "NookRoof", 0, 2.5, 3.6, 3.0, order=4)
    # A low vault over the water: the ice character wades under it, but not
    # with the fire character riding on its head; its top is out of reach of
    # a jump, even from a head.
    ms.static_block(m, "Vault", 9.25, 1.5, 14.25, 3.3)

    mech.gate(m, "Gate", 3.3, lift=2.0)
    mech.button(m, "Button", 16.0, "Gate")

    ms.sign(m, "SignWater", "water", 11.75, 4.25)
    ms.torches(m, [1.8, 7.5, 16.5], 4.75)

    ms.diamond(m, "DiamondRed", 1, 2.3, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 5.75, 2.6)
    ms.diamond(m, "DiamondBlue", 0, 11.75, 0.6)

    ms.door(m, True, 1.2)
    ms.door(m, False, 18.0)
    return finish(m, "temple", 7.4, 8.2, 21,
                  "the gate held from across the water: the fire door's gate has its only button past a pool "
                  "that only the ice character wades",
                  "the ice character wades the pool and stands on the button past it while the fire character "
                  "walks in under the risen gate",
                  "")


def level22():
    """The box through the lava as a step. The ice character starts past a
    pool of lava too wide for it to jump, under a balcony too high to jump
    on to, where its door is. The box stands on the fire character's side:
    the fire character pushes it through the lava against a kerb at the
    balcony's end, and the ice character climbs the box and the balcony."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 5, 10.5)
    ms.static_block(m, "FloorB", 10.5, -1, W, 0)
    # The kerb stops the box short of the balcony: from its top no jump
    # reaches the balcony, from the box's it does.
    ms.static_block(m, "Kerb", 12.5, 0, 12.875, 0.375)
    ms.static_block(m, "Balcony", 13.5, LEDGE - 0.375, W, LEDGE)

    ms.box(m, "Box", 3.0, 1.0)

    ms.sign(m, "SignFire", "fire", 7.75, 3.5)
    ms.torches(m, [1.5, 11.5, 16.0], 4.75)

    ms.diamond(m, "DiamondRed", 1, 7.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 7.75, 1.8)
    ms.diamond(m, "DiamondBlue", 0, 15.5, LEDGE + 0.6)

    ms.door(m, True, 1.0)
    ms.door(m, False, 17.8, LEDGE)
    return finish(m, "forge", 2.3, 16.5, 22,
                  "the box through the lava as a step: only the fire character can push the box across the "
                  "lava to the foot of the ice character's balcony",
                  "",
                  "the fire character pushes the box through the lava against the kerb under the balcony, "
                  "where the ice character climbs it and jumps up to its door")


FROST_GATE_H = 1.0    # low enough to jump over from stone; on frost nobody jumps
FROST_GATE_LIFT = 1.6  # raised, a character walks under it


def level23():
    """No jumping on frost. Both characters start on a patch of stone in the
    middle of the room. To the left a stretch of frost leads to the fire
    door, to the right another to the ice door, and on each stands a low
    gate that anyone would jump from stone, but on frost nobody can jump.
    The ice character stands on the middle button (up on a pedestal)
    while the fire character slides under its gate; from the button by the fire door the fire
    character holds the other gate for the slow ice character."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 3, 0)
    mech.snow_floor(m, "FrostLeft", 3, -1, 7.5, 0, tag="freeze")
    # Each character starts in a hollow, so that the other cannot push it
    # about (on to the frost as a step, on to a button); the middle button
    # stands on a pedestal for the same reason.
    # The ice character's hollow holds a puddle: once the ice character has
    # left it, the fire character must not walk into it.
    floor_with_hollows(m, "FloorB", 7.5, 11.5, [8.0, 9.5], puddles=[9.5])
    ms.static_block(m, "Pedestal", 10.0, 0, 11.0, 0.5)

    mech.snow_floor(m, "FrostRight", 11.5, -1, 16, 0, tag="freeze")
    ms.static_block(m, "FloorC", 16, -1, W, 0)

    # Each gate stands too far into its frost for a jump from the stone to
    # clear it, and its button too far for anyone to let go and slip under.
    # The buttons are of the kind with a state of their own, so that each
    # opens only its own gate.
    mech.gate(m, "GateFire", 3.6, height=FROST_GATE_H, lift=FROST_GATE_LIFT)
    mech.gate(m, "GateIce", 15.4, height=FROST_GATE_H, lift=FROST_GATE_LIFT)
    mech.button(m, "ButtonFire", 10.5, "GateFire", floor=0.5, boxes=True)
    mech.button(m, "ButtonIce", 2.2, "GateIce", boxes=True)

    ms.torches(m, [1.5, 9.5, 17.5], 4.75)

    ms.diamond(m, "DiamondRed", 1, 1.5, 1.2)
    ms.diamond(m, "DiamondWhite", 2, 10.5, 2.5)
    ms.diamond(m, "DiamondBlue", 0, 17.2, 1.2)

    ms.door(m, True, 0.8)
    ms.door(m, False, 18.2)
    finish(m, "ice-cavern", 8.0, 9.5, 23,
                  "no jumping on frost: a low gate stands on each stretch of frost, where nobody can jump it, "
                  "and each character holds the other's gate open",
                  "the ice character stands on the middle button while the fire character slides under its gate",
                  "the fire character, past its gate, stands on the button by its door that raises the ice "
                  "character's gate")
    lift_character(m, True, -HOLLOW)
    lift_character(m, False, -HOLLOW)
    return m


def level24():
    """The lift with a passenger. The doors stand on a shelf too high to
    jump on to; at its foot a lift lies flush with the floor. The ice
    character stands on the lift, the fire character climbs on to its head
    and from there on to the shelf, and holds the shelf's button, which
    raises the lift with the ice character on it."""
    m = ms.room(-1)
    floor_with_hollows(m, "FloorA", 0, 9.5, [1.2, 2.6])
    ms.static_block(m, "LiftWell", 9.5, -1, 11, -0.5)
    ms.static_block(m, "Shelf", 11, -1, W, LEDGE)
    # Lowered, the lift is flush with the floor; raised, with the shelf.
    mech.slab(m, "Lift", 9.5, -0.25, 11, 0, open_dy=LEDGE)
    mech.button(m, "Button", 13.0, "Lift", floor=LEDGE)
    ms.static_block(m, "WaterBed", 15, -1, 16.5, LEDGE - 0.75)
    ms.pool(m, "Water", "watter", "pool.water", 15, 16.5, top=LEDGE, depth=0.75)

    ms.sign(m, "SignWater", "water", 15.75, 6.0)
    ms.torches(m, [2.0, 7.5, 14.0, 17.8], 5.5)

    ms.diamond(m, "DiamondWhite", 2, 5.0, 0.6)
    ms.diamond(m, "DiamondRed", 1, 12.2, LEDGE + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 15.75, LEDGE + 0.6)

    ms.door(m, True, 14.2, LEDGE)
    ms.door(m, False, 18.0, LEDGE)
    finish(m, "forge", 1.2, 2.6, 24,
                  "the lift with a passenger: the fire character climbs the ice character's head on a lift up "
                  "to a shelf, whose button raises the lift with the ice character",
                  "the ice character stands on the lift at the shelf's foot so the fire character climbs its head",
                  "the fire character, up on the shelf, stands on the button that raises the lift with the ice "
                  "character on it")
    lift_character(m, True, -HOLLOW)
    lift_character(m, False, -HOLLOW)
    return m


BRIDGE = 3.5   # how high the bridge hangs over the lava: out of a jump's reach


def level25():
    """The lever past the lava. Lava too wide for the ice character to jump
    lies between the start and the doors, with a bridge hanging high over
    it. The fire character wades the lava and walks under a lever hanging on
    the far side; swung off, the lever lowers the bridge for the ice
    character."""
    m = ms.room(-1.5)
    # The fire character starts in a hollow: the ice character cannot push
    # it into the lava as a stepping stone.
    floor_with_hollows(m, "FloorA", 0, 5, [2.5], bottom=-1.5)
    # The lava lies half a unit down: on the lowered bridge a character
    # stands clear of its surface.
    ms.pool(m, "Lava", "Fire", "pool.fire", 5, 10.5, top=-0.5)
    ms.static_block(m, "FloorB", 10.5, -1.5, W, 0)
    ms.static_block(m, "Step", 15.5, -1.5, W, 1.0)

    mech.slab(m, "Bridge", 5, BRIDGE - 0.25, 10.5, BRIDGE, open_dy=-BRIDGE)
    # A pillar hangs low over the middle of the lava: the fire character
    # wades under it and the ice character walks under it on the lowered
    # bridge, but the fire character cannot carry the ice character under it
    # on its head. It reaches up to the raised bridge and is narrower than a
    # character, so nobody stands on it; the bridge comes down behind it.
    ms.static_block(m, "Lintel", 7.45, 1.3, 8.05, BRIDGE - 0.25, order=4)
    mech.hanging_lever(m, "Lever", 12.5, gate_name="Bridge")

    ms.sign(m, "SignFire", "fire", 7.75, 5.5)
    ms.torches(m, [2.0, 13.8, 17.5], 5.0)

    ms.diamond(m, "DiamondRed", 1, 7.75, 0.1)
    ms.diamond(m, "DiamondWhite", 2, 14.5, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 6.5, 0.6)

    ms.door(m, False, 16.5, 1.0)
    ms.door(m, True, 18.2, 1.0)
    finish(m, "temple", 2.5, 1.2, 25,
                  "the lever past the lava: the fire character wades the lava and swings a hanging lever on "
                  "the far side, which lowers a bridge over the lava for the ice character",
                  "",
                  "the fire character wades the lava and walks under the lever past it, which lowers the bridge")
    lift_character(m, True, -HOLLOW)
    return m


BALCONY = 3.5   # an updraft lifts a character about 3.8 units over its foot


def level26():
    """The updraft out of the water. The ice door stands on a high balcony
    at the right, the fire door on another at the left. An updraft rises to
    the right one out of a pool inside a chimney, open at the bottom only
    over the water, so only the ice character can walk into it. The fire
    character's way up is a lift that rises only while the right balcony's
    button is held: the ice character rides the updraft up and holds it."""
    m = ms.room(-1)
    ms.static_block(m, "FloorA", 0, -1, 6.5, 0)
    ms.static_block(m, "LiftWell", 6.5, -1, 8, -0.5)
    ms.static_block(m, "FloorB", 8, -1, 11, 0)
    ms.pool(m, "Water", "watter", "pool.water", 11, 14)
    ms.static_block(m, "Tower", 14, -1, W, BALCONY)
    ms.static_block(m, "BalconyLeft", 0, BALCONY - 0.375, 6.5, BALCONY)
    # The chimney's wall: a character walks under it only over the water.
    ms.static_block(m, "Chimney", 10.5, 1.4, 11.0, BALCONY + 0.75)

    mech.updraft(m, "Draft", 12.25, 13.5, 0.25, BALCONY + 1)
    mech.slab(m, "Lift", 6.5, -0.25, 8, 0, open_dy=BALCONY)
    mech.button(m, "Button", 15.5, "Lift", floor=BALCONY)

    ms.sign(m, "SignWater", "water", 12.5, 5.6)
    ms.torches(m, [3.0, 9.5], 2.3)

    ms.diamond(m, "DiamondBlue", 0, 12.9, 2.5)
    ms.diamond(m, "DiamondRed", 1, 4.5, BALCONY + 0.6)
    ms.diamond(m, "DiamondWhite", 2, 9.5, 0.6)

    ms.door(m, True, 1.5, BALCONY)
    ms.door(m, False, 18.0, BALCONY)
    return finish(m, "ice-cavern", 2.0, 3.0, 26,
                  "the updraft out of the water: only the ice character can walk into the updraft rising from "
                  "a pool, and up on the balcony it holds the button of the fire character's lift",
                  "the ice character rides the updraft out of the pool and stands on the balcony's button, "
                  "which raises the lift with the fire character",
                  "")


def level27():
    """The slow ferry. An endless ferry is the only way over a black pit,
    and it is too slow for anyone to let go of the gate's button by the
    start and reach the gate past the pit before it falls. The gate has a
    second button past it: the ice character holds the first while the fire
    character rides over and passes, the fire character the second while
    the ice character rides over."""
    m = ms.room(-2)
    # The fire character starts in a hollow and the ice character up on a
    # shelf: neither can push the other on to the button, on to the ferry
    # or to the gate's foot as a step.
    floor_with_hollows(m, "FloorA", 0, 5, [3.6], bottom=-2.0)
    ms.static_block(m, "Shelf", 0, 2.125, 2.0, 2.5)
    ms.pool(m, "Pit", "black", "pool.black", 5, 11, top=-1.0, depth=1.0)
    ms.static_block(m, "FloorB", 11, -2, W, 0)

    mech.moving_ground(m, "Ferry", 5, 6.5, 0, (5.75, -0.1875), (10.25, -0.1875))
    # The gate stands right at the pit's far edge.
    mech.gate(m, "Gate", 11.25)
    mech.button(m, "ButtonNear", 1.0, "Gate")
    # Every plain button shares one pressed state: the far one only sinks
    # its plate (two buttons moving the gate would raise it twice as fast).
    ms.rope_button(m, "ButtonFar", 14.5, "Gate", moves_gate=False)

    ms.sign(m, "SignPit", "black", 8.0, 3.25)
    ms.torches(m, [2.5, 8.0, 15.5], 4.75)

    ms.diamond(m, "DiamondWhite", 2, 8.0, 0.9)
    ms.diamond(m, "DiamondRed", 1, 15.6, 0.6)
    ms.diamond(m, "DiamondBlue", 0, 16.1, 1.2)

    ms.door(m, True, 16.5)
    ms.door(m, False, 18.2)
    finish(m, "forest-ruin", 3.6, 1.0, 27,
           "the slow ferry: an endless ferry is the only way over a black pit and too slow to beat the gate "
           "past it, which has a button on each shore",
           "the ice character stands on the button by the start while the fire character rides the ferry over "
           "and passes the gate",
           "the fire character, past the gate, stands on the far button while the ice character rides over "
           "and passes")
    lift_character(m, True, -HOLLOW)
    lift_character(m, False, 2.5)
    return m


def level28():
    """The box on the button. Both doors stand past a gate too high to jump.
    Its only button lies at the bottom of a trough of water at the end of a
    pool too wide for the fire character, which waits between the trough and
    the gate. The ice character starts on the far side of the pool with the
    box, pushes it over the water and down into the trough on to the button,
    and the gate stays open for both."""
    m = ms.room(-2)
    ms.static_block(m, "FloorA", 0, -2, 3.5, 0)
    ms.pool(m, "Water", "watter", "pool.water", 3.5, 8, depth=2.0)
    # The trough: a deeper pool a box falls into, its button at the bottom.
    ms.static_block(m, "TroughBed", 8, -2, 9.5, -1.5)
    ms.pool(m, "Trough", "watter", "pool.water", 8, 9.5, top=-1.0, depth=0.5)
    ms.static_block(m, "FloorB", 9.5, -2, W, 0)

    ms.box(m, "Box", 2.6, 0.75)
    # Taller than a jump from a head reaches, so nobody hops over it.
    mech.gate(m, "Gate", 15.5, height=3.5, lift=3.0)
    mech.button(m, "Button", 8.75, "Gate", floor=-1.0, boxes=True)

    ms.sign(m, "SignWater", "water", 6.0, 3.5)
    ms.torches(m, [1.5, 9.0, 14.0, 17.8], 4.75)

    ms.diamond(m, "DiamondBlue", 0, 5.75, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 8.75, 0.4)
    ms.diamond(m, "DiamondRed", 1, 12.5, 2.3)

    ms.door(m, True, 17.2)
    ms.door(m, False, 18.4)
    return finish(m, "temple", 11.5, 1.2, 28,
                  "the box on the button: the gate before both doors has its only button at the bottom of a trough "
                  "of water past a wide pool, and only the ice character can bring the box to it",
                  "the ice character pushes the box over the water and down into the trough on to the button, which "
                  "holds the gate open",
                  "")


def level29():
    """A head for a box. The doors stand on a shelf too high to jump on to,
    and the room's only box stands up on the shelf. One character stands at
    the shelf's foot and the other climbs its head on to the shelf, jumps
    over the box and pushes it off the edge: down at the foot it is the
    step for the one below. Both start in hollows, so neither is pushed to
    the shelf's foot as a step for free."""
    m = ms.room(-1)
    floor_with_hollows(m, "FloorA", 0, 7, [1.5, 3.0])
    # A narrow pool that the ice character wades and the fire character jumps.
    ms.pool(m, "Water", "watter", "pool.water", 7, 8.25)
    ms.static_block(m, "FloorB", 8.25, -1, 12, 0)
    ms.static_block(m, "Shelf", 12, -1, W, LEDGE)
    ms.sign(m, "SignWater", "water", 7.625, 3.5)
    ms.box(m, "Box", 13.5, 1.0, floor=LEDGE)

    ms.torches(m, [2.5, 8.0, 15.0], 5.0)

    ms.diamond(m, "DiamondWhite", 2, 5.0, 1.9)
    ms.diamond(m, "DiamondRed", 1, 15.6, LEDGE + 0.6)
    ms.diamond(m, "DiamondBlue", 0, 17.3, LEDGE + 0.6)

    ms.door(m, True, 16.4, LEDGE)
    ms.door(m, False, 18.2, LEDGE)
    finish(m, "forest-ruin", 3.0, 1.5, 29,
           "a head for a box: one character climbs the other's head on to the doors' shelf and pushes the box "
           "off it, which is the other's step up",
           "the ice character, up on the shelf from the fire character's head, pushes the box off the shelf's "
           "edge for the fire character to climb",
           "the fire character stands at the shelf's foot so the ice character climbs its head on to the shelf")
    lift_character(m, True, -HOLLOW)
    lift_character(m, False, -HOLLOW)
    return m


UPPER = 3.5      # the fire nook's floor and the shelf before it: over a jump even from a head (3.25)
DOORWAY = 1.6    # the height of each doorway and of the block that shuts one of them


def level30():
    """One block, two doorways. At the right wall two nooks stand one over
    the other, each behind a doorway in the same wall: the ice door's nook
    on the floor, the fire door's nook on a shelf. One block shuts one
    doorway or the other: it rests in the lower one and its button, at the
    far left past the lava, raises it into the upper one. The fire character
    wades the lava and holds the button while the ice character walks into
    its nook; when the fire character lets go, the block comes down behind
    the ice character and opens the upper doorway again. The way up to the
    shelf is a lift whose only button lies inside the ice character's nook:
    shut in there, the ice character raises the lift with the fire
    character on it."""
    m = ms.room(-1)
    ms.static_block(m, "FloorL", 0, -1, 2.5, 0)
    ms.pool(m, "Lava", "Fire", "pool.fire", 2.5, 8.0)
    # Each character starts in a hollow: neither can be pushed to the lift,
    # into the lava as a stepping stone or on to a button.
    floor_with_hollows(m, "FloorM", 8.0, 10.5, [9.0])
    ms.static_block(m, "LiftWell", 10.5, -1, 12, -0.25)
    floor_with_hollows(m, "FloorR", 12, W, [13.6])
    # Lowered, the lift is flush with the floor; raised, with the shelf.
    mech.slab(m, "Lift", 10.5, -0.25, 12, 0, open_dy=UPPER)
    # The shelf and the floor of the upper nook, one piece.
    ms.static_block(m, "Shelf", 12, UPPER - 0.5, W, UPPER)
    # The wall between the room and the nooks: a lintel between the two
    # doorways and a pillar over the upper one, both too high to jump over.
    ms.static_block(m, "Lintel", 15.0, DOORWAY, 15.6, UPPER - 0.5, order=4)
    ms.static_block(m, "Pillar", 15.0, UPPER + DOORWAY, 15.6, 7.0, order=4)
    # The block: at rest in the lower doorway; raised, in the upper one.
    mech.gate(m, "Block", 15.3, height=DOORWAY, lift=UPPER, width=0.6)
    mech.button(m, "ButtonBlock", 1.25, "Block")
    # The lift's button, in the lower nook behind the block.
    mech.button(m, "ButtonLift", 17.0, "Lift", boxes=True)

    ms.sign(m, "SignFire", "fire", 5.25, 4.0)
    ms.torches(m, [1.2, 9.8, 13.8], 5.0)

    ms.diamond(m, "DiamondRed", 1, 5.25, 0.6)
    ms.diamond(m, "DiamondWhite", 2, 11.25, 2.6)
    ms.diamond(m, "DiamondBlue", 0, 16.1, 1.2)

    ms.door(m, False, 18.2)
    ms.door(m, True, 18.2, UPPER)
    finish(m, "ice-cavern", 9.0, 13.6, 30,
           "one block, two doorways: the block that shuts the ice character's nook rises into the fire "
           "character's doorway above it; the fire character holds its button from past the lava, and the ice "
           "character, shut in, raises the fire character's lift from inside",
           "the ice character, shut in its nook, stands on the button there that raises the lift with the fire "
           "character on it up to the shelf",
           "the fire character wades the lava and holds the block's button past it while the ice character "
           "walks into its nook")
    lift_character(m, True, -HOLLOW)
    lift_character(m, False, -HOLLOW)
    return m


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
}
