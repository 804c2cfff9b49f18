#!/usr/bin/env python3
"""Writes the game's scene files under data/scenes/.

The scenes are Tiled maps and may be edited in Tiled afterwards; this script
made their first versions. Run it from the repository root:

    python3 tools/scenes/make_scenes.py            # every scene not written yet
    python3 tools/scenes/make_scenes.py --force 1  # write level "1" again
"""

import argparse
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Colour, Map, Ref, Vec  # noqa: E402
import level_ui  # noqa: E402

SCENES = os.path.join("data", "scenes")
# The map that every level includes, relative to the levels' folder.
LEVEL_UI = "shared/LevelUi.tmj"


# The characters' scale: a collider of CHAR_W x CHAR_H units. Their parts were
# drawn for a figure 1.8 units tall; ART scales the parts' sizes and places.
# A jump (6.5 units/s up under gravity 9.81) rises about 2.1 units, close to two
# character heights, and carries about 3.3 units forward at walking speed.
CHAR_W, CHAR_H = 0.625, 1.125
ART = CHAR_H / 1.8
# Lowest point of a character, a box or a diamond standing on the floor: one
# pixel above it, so nothing starts inside the ground.
REST = 1 / 32

# The room that every level is built in: ROOM_W units wide between its side
# walls, the floor at y = 0, and a still camera that shows the whole room at
# 16:9 with a little of each side wall, the floor just above the touch buttons.
ROOM_W = 19
CAMERA_SIZE = 5.625
CAMERA = (ROOM_W / 2, 3.15)
# Side walls and rock reach past what a 21:9 or a 4:3 window shows of the room.
WALL, DEPTH = 5, 6


def static_block(m, name, x0, y0, x1, y1, tag=None, sprite="stone", order=0, colour=None):
    look = {"sprite": sprite, "size": Vec(abs(x1 - x0), abs(y1 - y0)), "sortingOrder": order}
    if colour:
        look["color"] = colour
    return m.box(name, x0, y0, x1, y1, tag=tag, components={"Collider": {}, "Sprite": look})


# A pool's trigger zone keeps this far from the pool's sides: more than half a
# character's width, so a character revived at the edge of the floor beside a
# pool (its revive point lies over the last ground it touched) stands clear of it.
POOL_INSET = 0.375
POOL_ZONE = 0.25


def pool(m, name, tag, sprite, x0, x1, top=0.0, depth=1.0):
    """A solid pool flush with the floor, and a trigger zone `name`Zone over its
    surface. The zone is a child of the pool, so that hiding the pool (a frozen
    pool, a pool not yet thawed out of its ice) takes its deadly zone away too."""
    m.box(name, x0, top - depth, x1, top, tag=tag, components={
        "Collider": {},
        "Sprite": {"sprite": sprite, "size": Vec(x1 - x0, depth), "sortingOrder": 2},
    })
    m.box(name + "Zone", x0 + POOL_INSET, top, x1 - POOL_INSET, top + POOL_ZONE, tag=tag, parent=name,
          components={"Collider": {"trigger": True}})


def character(m, fire, x):
    """A character: its own object with body, collider and whole-body controller, and its parts."""
    who = "Fire" if fire else "Ice"
    low = who.lower()
    root = {
        "Body": {"type": 2, "fixedRotation": True, "canSleep": False},
        "Collider": {},
        "Animator": {"controller": who + "Character"},
        "Sprite": {"sprite": "none", "size": Vec(1.6 * ART, 1.6 * ART), "sortingOrder": 10},
    }
    settings = {
        "audioJump": Ref("SndJump"), "audioDie": Ref("SndDie"),
        "animHead": Ref(who + "Head"), "head": Ref(who + "Head"), "sang": Ref(who + "Sang"), "Go": Ref(who + "Go"),
        "btnA": Ref("BtnLeft"), "btnD": Ref("BtnRight"), "btnW": Ref("BtnJump"),
    }
    if fire:
        settings.update({"animBody": Ref("FireBody"), "body": Ref("FireBody"), "popVic": Ref("PopVic")})
        root["FireController"] = settings
    else:
        root["IceController"] = settings
    m.box(who, x - CHAR_W / 2, REST, x + CHAR_W / 2, REST + CHAR_H, tag="Player" if fire else "PlayerIce",
          components=root)
    # The parts, placed from the character's centre.
    cy = REST + CHAR_H / 2

    def part(name, dy, sprite, w, h, order, extra=None, hidden=False):
        components = {"Sprite": {"sprite": sprite, "size": Vec(w * ART, h * ART), "sortingOrder": order}}
        components.update(extra or {})
        m.point(name, x, cy + dy * ART, parent=who, hidden=hidden, components=components)

    part(who + "Sang", 0.03, low + ".sang", 2.6, 2.6, 8)
    if fire:
        part("FireBody", -0.42, "fire.body", 0.8, 0.9, 11, {"Animator": {"controller": "FireBody"}})
        part("FireHead", 0.38, "fire.head", 1.1, 1.28, 12, {"Animator": {"controller": "FireHead"}})
    else:
        part("IceHead", 0.0, "ice.head", 1.3, 1.8, 12, {"Animator": {"controller": "IceHead"}})
    part(who + "Go", 1.48, low + ".ghost", 1.0, 1.0, 13, hidden=True)


def raise_character(m, fire, dy, dx=0.0):
    """Moves a character placed by finish_level, with its parts, dy units up
    (and dx across): for a character that starts on a ledge or an upper floor."""
    if not dy and not dx:
        return
    who = "Fire" if fire else "Ice"
    parts = ["FireBody", "FireHead"] if fire else ["IceHead"]
    for name in [who, who + "Sang", who + "Go"] + parts:
        m.by_name[name]["y"] -= dy * m.ppu
        m.by_name[name]["x"] += dx * m.ppu


DIAMOND = 0.375   # side of a diamond's trigger
DIAMOND_LOOK = 0.5


def diamond(m, name, index, x, y):
    sprite = ["diamond.blue", "diamond.red", "diamond.white"][index]
    h = DIAMOND / 2
    m.box(name, x - h, y - h, x + h, y + h, components={
        "KimCuong": {"index": index, "audioDiamond": Ref("SndDiamond")},
        "Collider": {"trigger": True},
        "Sprite": {"sprite": sprite, "size": Vec(DIAMOND_LOOK, DIAMOND_LOOK), "sortingOrder": 5},
    })


DOOR_W, DOOR_H = 0.875, 1.375
DOORWAY_W, DOORWAY_H = 0.4375, 1.25


def door(m, fire, x, floor=0.0):
    who = "Fire" if fire else "Ice"
    m.box("Door" + who, x - DOOR_W / 2, floor, x + DOOR_W / 2, floor + DOOR_H, components={
        "Sprite": {"sprite": "door." + who.lower(), "size": Vec(DOOR_W, DOOR_H), "sortingOrder": 3},
    })
    # The trigger of the door: a character standing in the doorway is inside it.
    m.box("Door" + who + "Way", x - DOORWAY_W / 2, floor, x + DOORWAY_W / 2, floor + DOORWAY_H, parent="Door" + who,
          components={
              "OpenDoor" if fire else "openDoorIce": {},
              "Animator": {"controller": "Door"},
              "Collider": {"trigger": True},
              "Sprite": {"sprite": "door." + who.lower() + ".light", "size": Vec(DOOR_W, DOOR_H), "sortingOrder": 4},
          })


def box(m, name, x0, side, floor=0.0):
    """A pushable box standing on the floor, its left side at x0."""
    m.box(name, x0, floor + REST, x0 + side, floor + REST + side, tag="box", components={
        "Body": {"type": 2}, "Collider": {"friction": 0.6},
        "Sprite": {"sprite": "box", "size": Vec(side, side), "sortingOrder": 6}})


def sign(m, name, pool, x, y=3.75):
    """A hanging sign that shows who may cross the pool below it."""
    m.point(name, x, y, components={"Sprite": {"sprite": "sign." + pool, "size": Vec(1.05, 0.92), "sortingOrder": 1}})


def torches(m, xs, y=4.75):
    """Flickering torches on the back wall, each with a warm light around it."""
    for i, x in enumerate(xs):
        m.point("Torch%d" % (i + 1), x, y, components={
            "Sprite": {"sprite": "torch.0", "size": Vec(0.42, 0.84), "sortingOrder": 1},
            "Animator": {"controller": "Torch"}})
        m.point("TorchLight%d" % (i + 1), x, y + 0.28, components={
            "Sprite": {"sprite": "fire.sang", "size": Vec(2.6, 2.6), "sortingOrder": 0, "color": Colour(1, 0.8, 0.5, 0.6)}})


def sounds(m):
    for name, clip, extra in [("SndJump", "jump", {}), ("SndDie", "die", {}), ("SndDiamond", "diamond", {}),
                              ("SndWin", "win", {}), ("SndClick", "click", {}),
                              ("SndMusic", "music", {"loop": True, "playOnAwake": True, "volume": 0.5,
                                                         "channel": "music"})]:
        m.point(name, 0, 8, components={"AudioSource": dict({"clip": clip}, **extra)})


def level_manager(m):
    """The level manager, wired to the objects every level names alike, and the
    log window (F1 opens it)."""
    m.point("LogWindow", 0, 11, components={"DebuggerWindow": {
        "OpenKey": "F1", "AutoShow": False,
        "TextStyle": {"fontSize": 20.0, "color": Colour(0.86, 0.94, 0.86), "wordWrap": False}}})
    m.point("LevelManager", 0, 10, components={"InputManager": {
        "gameOverText": Ref("GameOverText"), "btnSwap": Ref("BtnSwap"),
        "audioWin": Ref("SndWin"), "audioBG": Ref("SndMusic"), "audioClick": Ref("SndClick"),
        "doorF": Ref("DoorFire"), "doorI": Ref("DoorIce"),
        "popPause": Ref("PopPause"), "popVic": Ref("PopVic"), "popGO": Ref("PopGO"), "popHS": Ref("PopHS"),
        "animF": Ref("Fire"), "animI": Ref("Ice"),
        "BodyF": Ref("FireBody"), "HeadF": Ref("FireHead"), "sangF": Ref("FireSang"),
        "HeadI": Ref("IceHead"), "sangI": Ref("IceSang"),
        "ImaRed": Ref("ImaRed"), "ImaBlue": Ref("ImaBlue"),
    }})


def room(bedrock_top):
    """A new level's room, ROOM_W units wide: the side walls and the rock under
    the floors, thick and tall enough to fill wider and taller windows too."""
    m = Map()
    static_block(m, "WallLeft", -WALL, -DEPTH, 0, 14)
    static_block(m, "WallRight", ROOM_W, -DEPTH, ROOM_W + WALL, 14)
    static_block(m, "Bedrock", 0, -DEPTH, ROOM_W, bedrock_top, sprite="stone.deep", colour=Colour(0.7, 0.7, 0.75))
    return m


def finish_level(m, fire_x, ice_x, number):
    """What every level adds last: the two characters, the sounds, a camera that
    holds the whole room on screen (its bounds keep it still), the level manager
    and the user interface with the level's label."""
    character(m, True, fire_x)
    character(m, False, ice_x)
    sounds(m)
    cx, cy = CAMERA
    m.point("Main Camera", cx, cy, tag="MainCamera", components={
        "Camera": {"orthographicSize": CAMERA_SIZE, "background": Colour(0.07, 0.06, 0.12)},
        "cameraControll": {"smoothing": 1.0, "lowX": cx, "highX": cx, "lowY": cy, "highY": cy},
    })
    level_manager(m)
    # The user interface every level shares lives in one file that the loader
    # adds to the level (written by level_ui.py).
    m.include = LEVEL_UI
    return m


def level_label(number):
    """The level label's text, as the label writes it at level start."""
    return "Level %s" % number


def level1():
    """The first level: the whole room is on screen. Each character meets the pool
    it may cross and the ones it must jump, a ledge to jump on to, a slope down
    from it, a box to push, one diamond of each colour and its own door."""
    m = room(-1)
    static_block(m, "FloorA", 0, -1, 2.75, 0)
    pool(m, "Water", "watter", "pool.water", 2.75, 4.25)
    static_block(m, "FloorB", 4.25, -1, 6, 0)
    pool(m, "Lava", "Fire", "pool.fire", 6, 7.5)
    static_block(m, "FloorC", 7.5, -1, 10, 0)
    static_block(m, "Platform", 10, -1, 11.5, 1)
    # The slope leads down from the ledge: walked down, its foot meets the floor
    # flat under the character.
    m.polygon("Slope", 11.5, 0, [(0, 0), (0, 1), (2, 0)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": Vec(2, 1)}})
    static_block(m, "FloorE", 11.5, -1, 14.75, 0)
    pool(m, "Poison", "black", "pool.black", 14.75, 16.25)
    static_block(m, "FloorF", 16.25, -1, ROOM_W, 0)

    # A box to push about, resting against the left wall.
    box(m, "Box", REST, 0.625)

    # Blue over the water for the ice character, red over the lava for the fire
    # character, white high over the ledge for either, taken in the jump on to it.
    diamond(m, "DiamondBlue", 0, 3.5, 0.6)
    diamond(m, "DiamondRed", 1, 6.75, 0.6)
    diamond(m, "DiamondWhite", 2, 10.75, 2.75)

    # Signs over the pools say who may cross them; torches light the wall.
    for name, x in [("water", 3.5), ("fire", 6.75), ("black", 15.5)]:
        sign(m, "Sign" + name.capitalize(), name, x)
    torches(m, [1.5, 9.5, 17.5])

    door(m, True, 17.0)
    door(m, False, 18.3)
    return finish_level(m, 1.125, 2.0, 1)


LEDGE = 2.5   # higher than a jump from the floor reaches; a box makes it a step


def level2():
    """The second level: a box pushed against a high ledge is the step up to the
    doors; the ledge holds the black pool."""
    m = room(-1)
    static_block(m, "FloorA", 0, -1, 3.5, 0)
    pool(m, "Water", "watter", "pool.water", 3.5, 5)
    static_block(m, "FloorB", 5, -1, 6.5, 0)
    pool(m, "Lava", "Fire", "pool.fire", 6.5, 8)
    static_block(m, "FloorC", 8, -1, 12, 0)
    static_block(m, "LedgeA", 12, -1, 15.5, LEDGE)
    static_block(m, "PoisonBed", 15.5, -1, 17, LEDGE - 1)
    pool(m, "Poison", "black", "pool.black", 15.5, 17, top=LEDGE)
    static_block(m, "LedgeB", 17, -1, ROOM_W, LEDGE)

    box(m, "Box", 10, 0.75)
    sign(m, "SignWater", "water", 4.25)
    sign(m, "SignFire", "fire", 7.25)
    torches(m, [1.75, 10.0, 17.5], 5.25)

    diamond(m, "DiamondBlue", 0, 4.25, 0.6)
    diamond(m, "DiamondRed", 1, 7.25, 0.6)
    diamond(m, "DiamondWhite", 2, 13.0, LEDGE + 0.7)
    diamond(m, "DiamondWhite2", 2, 4.25, 2.5)

    door(m, True, 14.5, LEDGE)
    door(m, False, 18.25, LEDGE)
    return finish_level(m, 1.0, 2.0, 2)


def rope_button(m, name, x, gate, moves_gate=True, floor=0.0):
    """A pressure button on `floor` at x that lifts `gate` (with its `gate`Rest
    and `gate`Open markers) at 1 unit/s while a character stands on it.

    Every plain button of a level shares one pressed state, so several buttons
    may serve one gate: give it one button with moves_gate=True and the others
    moves_gate=False. Those only sink their plate and press the shared state;
    were two of them to move the same gate, it would rise twice as fast.
    Makes `name` (the trigger), `name`Plate, `name`Up and `name`Down."""
    settings = {"pos1": Ref(gate + "Rest"), "pos2": Ref(gate + "Open"),
                "pos1nut": Ref(name + "Up"), "pos2nut": Ref(name + "Down"), "nutbam": Ref(name + "Plate")}
    if moves_gate:
        settings["Rope"] = Ref(gate)
    m.box(name, x - 0.4375, floor, x + 0.4375, floor + 0.3125, components={
        "controllerRope": settings, "Collider": {"trigger": True}})
    m.box(name + "Plate", x - 0.5, floor, x + 0.5, floor + 0.125, components={
        "Sprite": {"sprite": "plate", "size": Vec(1.0, 0.16), "sortingOrder": 2}})
    m.point(name + "Up", x, floor + 0.0625)
    m.point(name + "Down", x, floor - 0.03125)


GATE_H = 2.5   # higher than a jump reaches
GATE_LIFT = 3.5   # how far an open gate rises: a character jumping under it passes


def level3():
    """The third level: a lift carries each character over a black pit, and a
    gate opens only while somebody stands on one of its two buttons."""
    m = room(-3)
    static_block(m, "FloorA", 0, -3, 4, 0)
    # Five units across: more than a jump carries, even one made in the air
    # after walking off the edge (which a character may do once).
    m.box("Pit", 4, -3, 9, -1.5, tag="black", components={
        "Collider": {}, "Sprite": {"sprite": "pool.black", "size": Vec(5, 1.5), "sortingOrder": 2}})
    m.box("PitZone", 4.2, -1.5, 8.8, -1.25, tag="black", components={"Collider": {"trigger": True}})
    static_block(m, "FloorB", 9, -3, ROOM_W, 0)

    # The lift shuttles between the two floors, flush with them.
    m.box("Lift", 4, -0.375, 5.5, 0, components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {},
        "Sprite": {"sprite": "platform.moving", "size": Vec(1.5, 0.375), "sortingOrder": 3},
        "moveGround": {"pos1": Ref("LiftStart"), "pos2": Ref("LiftEnd")}})
    m.point("LiftStart", 4.75, -0.1875)
    m.point("LiftEnd", 8.25, -0.1875)

    # The gate and its two buttons, one on each side.
    gate_x = 12
    m.box("Gate", gate_x - 0.1875, 0, gate_x + 0.1875, GATE_H, components={
        "Collider": {}, "Sprite": {"sprite": "gate", "size": Vec(0.375, GATE_H), "sortingOrder": 3}})
    m.point("GateRest", gate_x, GATE_H / 2)
    m.point("GateOpen", gate_x, GATE_H / 2 + GATE_LIFT)
    # Either button holds the gate open; only one of them moves it, so it
    # rises at 1 unit/s.
    rope_button(m, "ButtonA", 10.25, "Gate")
    rope_button(m, "ButtonB", 13.75, "Gate", moves_gate=False)

    sign(m, "SignPit", "black", 6.5, 3.5)
    torches(m, [2.0, 10.0, 16.0])

    diamond(m, "DiamondBlue", 0, 2.0, 0.6)
    diamond(m, "DiamondRed", 1, 14.75, 0.6)
    diamond(m, "DiamondWhite", 2, 6.5, 0.9)

    door(m, True, 16.5)
    door(m, False, 18.0)
    return finish_level(m, 1.0, 2.0, 3)


def title_screen(m, title, subtitle):
    m.point("Main Camera", 0, 0, tag="MainCamera", components={"Camera": {}})
    m.ui("Fire", 560, 120, 220, 256, components={"Image": {"sprite": "fire.head", "raycastTarget": False}})
    m.ui("Ice", 1140, 120, 220, 300, components={"Image": {"sprite": "ice.head", "raycastTarget": False}})
    m.ui("Title", 360, 420, 1200, 160, components={
        "Text": {"text": title, "fontSize": 130.0, "alignment": 1, "color": Colour(1, 0.85, 0.5)}})
    m.ui("Subtitle", 360, 590, 1200, 70, components={
        "Text": {"text": subtitle, "fontSize": 40.0, "alignment": 1, "color": Colour(0.85, 0.85, 0.95)}})


def link_button(m, name, label, scene, x, y, w=400, h=110, parent=None):
    m.ui(name, x, y, w, h, parent=parent, components={
        "Image": {"sprite": "ui.button"},
        "SceneLink": {"scene": scene},
        "Button": {"onClickTarget": Ref(name), "onClick": "load"}})
    m.ui(name + "Label", x, y, w, h, parent=name, components={
        "Text": {"text": label, "fontSize": 44.0, "alignment": 1, "color": Colour(0.16, 0.08, 0.02)}})


def splash():
    """The splash screen: the title, then after 7 seconds a popup whose button opens "lv0".
    While it waits the two characters bob, out of step, and the title glows."""
    m = Map()
    m.point("Main Camera", 0, 0, tag="MainCamera", components={"Camera": {}})
    m.ui("Fire", 560, 120, 220, 256, components={
        "Image": {"sprite": "fire.head", "raycastTarget": False},
        "SplashMotion": {"bob": 18.0, "period": 1.6, "phase": 0.0, "glow": 0.0}})
    m.ui("Ice", 1140, 120, 220, 300, components={
        "Image": {"sprite": "ice.head", "raycastTarget": False},
        "SplashMotion": {"bob": 18.0, "period": 1.6, "phase": 0.5, "glow": 0.0}})
    m.ui("Title", 360, 420, 1200, 160, components={
        "Text": {"text": "Emberfrost", "fontSize": 130.0, "alignment": 1, "color": Colour(1, 0.85, 0.5)},
        "SplashMotion": {"bob": 0.0, "period": 2.4, "phase": 0.0, "glow": 0.6}})
    m.ui("Subtitle", 360, 590, 1200, 70, components={
        "Text": {"text": "A fire and an ice character: one player, or two at once.", "fontSize": 40.0, "alignment": 1,
                 "color": Colour(0.85, 0.85, 0.95)}})
    level_ui.ad_manager(m)
    m.point("Splash", 0, 0, components={"splControl": {"popupNetwork": Ref("Popup"), "btnStartGame": Ref("Start")}})
    m.ui("Popup", 560, 660, 800, 400, components={"Image": {"sprite": "ui.panel"}})
    m.ui("Start", 760, 690, 400, 110, parent="Popup", components={"Image": {"sprite": "ui.button"}, "Button": {}})
    m.ui("StartLabel", 760, 690, 400, 110, parent="Start", components={
        "Text": {"text": "Start", "fontSize": 56.0, "alignment": 1, "color": Colour(0.16, 0.08, 0.02)}})
    importlib.import_module("showcase").splash_strip(m, "Popup", 820)
    importlib.import_module("showcase").provider(m)
    # The sound player and the rating prompt maker live from here to the end of the run.
    m.point("Audio", 0, 0, components={"AudioControl": {}})
    importlib.import_module("menus").rating_prompts(m)
    return m


def chooser(title):
    """Until the level-select menu is built: a button for each playable level."""
    m = Map()
    title_screen(m, title, "Choose a level.")
    for i, scene in enumerate(["1", "2", "3"]):
        link_button(m, "Level" + scene, "Level %s" % scene, scene, 420 + i * 380, 720, 320, 120)
    return m


def placeholder(title, subtitle):
    """A scene that is not built yet: a camera, a label and a way back to level "1"."""
    m = Map()
    m.point("Main Camera", 0, 0, tag="MainCamera", components={"Camera": {}})
    m.ui("Title", 360, 330, 1200, 140, components={
        "Text": {"text": title, "fontSize": 96.0, "alignment": 1, "color": Colour(1, 0.85, 0.5)}})
    m.ui("Subtitle", 360, 490, 1200, 80, components={
        "Text": {"text": subtitle, "fontSize": 40.0, "alignment": 1, "color": Colour(0.85, 0.85, 0.95)}})
    m.ui("PlayLevel1", 760, 640, 400, 110, components={
        "Image": {"sprite": "ui.button"},
        "SceneLink": {"scene": "1"},
        "Button": {"onClickTarget": Ref("PlayLevel1"), "onClick": "load"}})
    m.ui("PlayLevel1Label", 760, 640, 400, 110, parent="PlayLevel1", components={
        "Text": {"text": "Play level 1", "fontSize": 44.0, "alignment": 1, "color": Colour(0.16, 0.08, 0.02)}})
    return m


def level_builders():
    """The function that builds each level that is built, by the level's number.
    Modules beside this one named levels_*.py and rooms_*.py build more levels: each has LEVELS,
    a dict from a level's number to the function that builds it (they use this
    module's pieces)."""
    builders = {"1": level1, "2": level2, "3": level3}
    here = os.path.dirname(os.path.abspath(__file__))
    # The co-op rooms (rooms_*.py) come last: a level they build replaces its
    # first draft in levels_*.py.
    for prefix in ("levels_", "rooms_"):
        for file in sorted(os.listdir(here)):
            if file.startswith(prefix) and file.endswith(".py"):
                builders.update(importlib.import_module(file[:-3]).LEVELS)
    return builders


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--force", nargs="*", default=[], help="scene names to write again (all: every one)")
    args = parser.parse_args()
    with open(os.path.join(SCENES, "build.json"), encoding="utf-8") as f:
        names = json.load(f)["scenes"]
    builders = level_builders()
    shared = os.path.join(SCENES, LEVEL_UI)
    if not os.path.exists(shared) or "all" in args.force or "LevelUi" in args.force:
        os.makedirs(os.path.dirname(shared), exist_ok=True)
        level_ui.shared_map().save(shared)
        print("wrote", shared)
    for name in names:
        path = os.path.join(SCENES, name + ".tmj")
        if os.path.exists(path) and name not in args.force and "all" not in args.force:
            continue
        if name in builders:
            m = builders[name]()
        elif name == "Splash":
            m = splash()
        elif name == "Practice":
            m = importlib.import_module("practice").practice()
        elif name in ("lv0", "MainMenu"):
            m = importlib.import_module("menus").lv0() if name == "lv0" else importlib.import_module("menus").main_menu()
        elif name.isdigit():
            m = placeholder(level_label(name), "This level is being built.")
        else:
            m = placeholder(name, "This scene is being built.")
        m.save(path)
        print("wrote", path)


if __name__ == "__main__":
    main()
