#!/usr/bin/env python3
"""Writes the game's scene files under data/scenes/.

The scenes are Tiled maps and may be edited in Tiled afterwards; this script
made their first versions. Run it from the repository root:

    python3 tools/scenes/make_scenes.py            # every scene not written yet
    python3 tools/scenes/make_scenes.py --force 1  # write level "1" again
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Colour, Map, Ref, Vec  # noqa: E402
import level_ui  # noqa: E402

SCENES = os.path.join("data", "scenes")


def static_block(m, name, x0, y0, x1, y1, tag=None, sprite="stone", order=0, colour=None):
    look = {"sprite": sprite, "size": Vec(abs(x1 - x0), abs(y1 - y0)), "sortingOrder": order}
    if colour:
        look["color"] = colour
    return m.box(name, x0, y0, x1, y1, tag=tag, components={"Collider": {}, "Sprite": look})


def pool(m, name, tag, sprite, x0, x1):
    """A solid pool flush with the floor, and a trigger zone over its surface."""
    m.box(name, x0, -1, x1, 0, tag=tag, components={
        "Collider": {},
        "Sprite": {"sprite": sprite, "size": Vec(x1 - x0, 1), "sortingOrder": 2},
    })
    m.box(name + "Zone", x0 + 0.25, 0, x1 - 0.25, 0.35, tag=tag, components={"Collider": {"trigger": True}})


def character(m, fire, x):
    """A character: its own object with body, collider and whole-body controller, and its parts."""
    who = "Fire" if fire else "Ice"
    low = who.lower()
    root = {
        "Body": {"type": 2, "fixedRotation": True, "canSleep": False},
        "Collider": {},
        "Animator": {"controller": who + "Character"},
        "Sprite": {"sprite": "none", "size": Vec(1.6, 1.6), "sortingOrder": 10},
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
    m.box(who, x - 0.4, 0.02, x + 0.4, 1.82, tag="Player" if fire else "PlayerIce", components=root)
    m.point(who + "Sang", x, 0.95, parent=who, components={
        "Sprite": {"sprite": low + ".sang", "size": Vec(2.6, 2.6), "sortingOrder": 8}})
    if fire:
        m.point("FireBody", x, 0.5, parent=who, components={
            "Sprite": {"sprite": "fire.body", "size": Vec(0.8, 0.9), "sortingOrder": 11},
            "Animator": {"controller": "FireBody"}})
        m.point("FireHead", x, 1.3, parent=who, components={
            "Sprite": {"sprite": "fire.head", "size": Vec(1.1, 1.28), "sortingOrder": 12},
            "Animator": {"controller": "FireHead"}})
    else:
        m.point("IceHead", x, 0.92, parent=who, components={
            "Sprite": {"sprite": "ice.head", "size": Vec(1.3, 1.8), "sortingOrder": 12},
            "Animator": {"controller": "IceHead"}})
    m.point(who + "Go", x, 2.4, parent=who, hidden=True, components={
        "Sprite": {"sprite": low + ".ghost", "size": Vec(1.0, 1.0), "sortingOrder": 13}})


def diamond(m, name, index, x, y):
    sprite = ["diamond.blue", "diamond.red", "diamond.white"][index]
    m.box(name, x - 0.3, y - 0.3, x + 0.3, y + 0.3, components={
        "KimCuong": {"index": index, "audioDiamond": Ref("SndDiamond")},
        "Collider": {"trigger": True},
        "Sprite": {"sprite": sprite, "size": Vec(0.7, 0.7), "sortingOrder": 5},
    })


def door(m, fire, x, floor=0.0):
    who = "Fire" if fire else "Ice"
    m.box("Door" + who, x - 0.65, floor, x + 0.65, floor + 2.2, components={
        "Sprite": {"sprite": "door." + who.lower(), "size": Vec(1.4, 2.2), "sortingOrder": 3},
    })
    # The trigger of the door: a character standing in the doorway is inside it.
    m.box("Door" + who + "Way", x - 0.35, floor, x + 0.35, floor + 2.0, parent="Door" + who, components={
        "OpenDoor" if fire else "openDoorIce": {},
        "Animator": {"controller": "Door"},
        "Collider": {"trigger": True},
        "Sprite": {"sprite": "door." + who.lower() + ".light", "size": Vec(1.4, 2.2), "sortingOrder": 4},
    })


def sign(m, name, pool, x, y=3.3):
    """A hanging sign that shows who may cross the pool below it."""
    m.point(name, x, y, components={"Sprite": {"sprite": "sign." + pool, "size": Vec(1.6, 1.4), "sortingOrder": 1}})


def torches(m, xs, y):
    """Flickering torches on the back wall, each with a warm light around it."""
    for i, x in enumerate(xs):
        m.point("Torch%d" % (i + 1), x, y, components={
            "Sprite": {"sprite": "torch.0", "size": Vec(0.6, 1.2), "sortingOrder": 1},
            "Animator": {"controller": "Torch"}})
        m.point("TorchLight%d" % (i + 1), x, y + 0.4, components={
            "Sprite": {"sprite": "fire.sang", "size": Vec(3.5, 3.5), "sortingOrder": 0, "color": Colour(1, 0.8, 0.5, 0.6)}})


def sounds(m):
    for name, clip, extra in [("SndJump", "jump", {}), ("SndDie", "die", {}), ("SndDiamond", "diamond", {}),
                              ("SndWin", "win", {}), ("SndClick", "click", {}),
                              ("SndMusic", "music", {"loop": True, "playOnAwake": True, "volume": 0.5})]:
        m.point(name, 0, 8, components={"AudioSource": dict({"clip": clip}, **extra)})


def level_manager(m):
    """The level manager, wired to the objects every level names alike, and the
    log window (F1 opens it)."""
    m.point("LogWindow", 0, 11, components={"DebuggerWindow": {"OpenKey": "F1", "AutoShow": False}})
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
    """A new level's room, 27 units wide: the side walls and the rock under the floors."""
    m = Map()
    static_block(m, "WallLeft", -1, -1, 0, 14)
    static_block(m, "WallRight", 27, -1, 28, 14)
    static_block(m, "Bedrock", -1, -4, 28, bedrock_top, sprite="stone.deep", colour=Colour(0.7, 0.7, 0.75))
    return m


def finish_level(m, fire_x, ice_x, label):
    """What every level adds last: the two characters, the sounds, a camera that
    holds the whole room on screen (its bounds keep it still), the level manager
    and the user interface."""
    character(m, True, fire_x)
    character(m, False, ice_x)
    sounds(m)
    m.point("Main Camera", 13.5, 4.5, tag="MainCamera", components={
        "Camera": {"orthographicSize": 7.9, "background": Colour(0.07, 0.06, 0.12)},
        "cameraControll": {"smoothing": 1.0, "lowX": 13.5, "highX": 13.5, "lowY": 4.5, "highY": 4.5},
    })
    level_manager(m)
    level_ui.add(m, label)
    return m


def level1():
    """The first level: the whole room is on screen. Each character meets the pool
    it may cross and the ones it must jump, a slope, a ledge to drop from, a box
    to push, one diamond of each colour and its own door."""
    m = room(-1)
    static_block(m, "FloorA", 0, -1, 4, 0)
    pool(m, "Water", "watter", "pool.water", 4, 6)
    static_block(m, "FloorB", 6, -1, 9, 0)
    pool(m, "Lava", "Fire", "pool.fire", 9, 11)
    static_block(m, "FloorC", 11, -1, 16, 0)
    m.polygon("Slope", 13, 0, [(0, 0), (3, 0), (3, 1.5)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": Vec(3, 1.5)}})
    static_block(m, "Platform", 16, -1, 20, 1.5)
    static_block(m, "FloorE", 20, -1, 22.3, 0)
    pool(m, "Poison", "black", "pool.black", 22.3, 24)
    static_block(m, "FloorF", 24, -1, 27, 0)

    # A box to push about, resting against the left wall.
    m.box("Box", 0.05, 0.02, 0.95, 0.92, tag="box", components={
        "Body": {"type": 2}, "Collider": {"friction": 0.6},
        "Sprite": {"sprite": "box", "size": Vec(0.9, 0.9), "sortingOrder": 6}})

    # Blue over the water for the ice character, red over the lava for the fire
    # character, white on the platform for either.
    diamond(m, "DiamondBlue", 0, 5.0, 0.9)
    diamond(m, "DiamondRed", 1, 10.0, 0.9)
    diamond(m, "DiamondWhite", 2, 18.0, 2.4)

    # Signs over the pools say who may cross them; torches light the wall.
    for name, x in [("water", 5.0), ("fire", 10.0), ("black", 23.15)]:
        sign(m, "Sign" + name.capitalize(), name, x)
    torches(m, [2.5, 13.5, 21.5], 4.6)

    door(m, True, 24.9)
    door(m, False, 26.25)
    return finish_level(m, 1.6, 3.0, "Level 2")


def level2():
    """The second level: a box pushed against a high ledge is the step up to the
    doors; the ledge holds the black pool."""
    m = room(-1)
    static_block(m, "FloorA", 0, -1, 6, 0)
    pool(m, "Water", "watter", "pool.water", 6, 8)
    static_block(m, "FloorB", 8, -1, 10, 0)
    pool(m, "Lava", "Fire", "pool.fire", 10, 12)
    static_block(m, "FloorC", 12, -1, 17.5, 0)
    static_block(m, "LedgeA", 17.5, -1, 23.4, 2.6)
    m.box("Poison", 23.4, 1.6, 25.0, 2.6, tag="black", components={
        "Collider": {}, "Sprite": {"sprite": "pool.black", "size": Vec(1.6, 1.0), "sortingOrder": 2}})
    m.box("PoisonZone", 23.65, 2.6, 24.75, 2.95, tag="black", components={"Collider": {"trigger": True}})
    static_block(m, "PoisonBed", 23.4, -1, 25.0, 1.6)
    static_block(m, "LedgeB", 25.0, -1, 27, 2.6)

    m.box("Box", 13.5, 0.02, 14.4, 0.92, tag="box", components={
        "Body": {"type": 2}, "Collider": {"friction": 0.6},
        "Sprite": {"sprite": "box", "size": Vec(0.9, 0.9), "sortingOrder": 6}})
    sign(m, "SignWater", "water", 7.0)
    sign(m, "SignFire", "fire", 11.0)
    torches(m, [3.0, 15.5, 22.0], 5.6)

    diamond(m, "DiamondBlue", 0, 7.0, 0.9)
    diamond(m, "DiamondRed", 1, 11.0, 0.9)
    diamond(m, "DiamondWhite", 2, 20.0, 3.5)
    diamond(m, "DiamondWhite2", 2, 3.5, 2.6)

    door(m, True, 21.8, 2.6)
    door(m, False, 26.0, 2.6)
    return finish_level(m, 1.2, 2.4, "Level 3")


def rope_button(m, name, x, gate):
    """A pressure button on the floor at x that lifts `gate` while a character stands on it."""
    m.box(name, x - 0.6, 0, x + 0.6, 0.5, components={
        "controllerRope": {"Rope": Ref(gate), "pos1": Ref(gate + "Rest"), "pos2": Ref(gate + "Open"),
                           "pos1nut": Ref(name + "Up"), "pos2nut": Ref(name + "Down"), "nutbam": Ref(name + "Plate")},
        "Collider": {"trigger": True}})
    m.box(name + "Plate", x - 0.7, 0, x + 0.7, 0.2, components={
        "Sprite": {"sprite": "plate", "size": Vec(1.4, 0.24), "sortingOrder": 2}})
    m.point(name + "Up", x, 0.1)
    m.point(name + "Down", x, -0.06)


def level3():
    """The third level: a lift carries each character over a black pit, and a
    gate opens only while somebody stands on one of its two buttons."""
    m = room(-3)
    static_block(m, "FloorA", 0, -3, 6, 0)
    m.box("Pit", 6, -3, 11, -1.5, tag="black", components={
        "Collider": {}, "Sprite": {"sprite": "pool.black", "size": Vec(5, 1.5), "sortingOrder": 2}})
    m.box("PitZone", 6.2, -1.5, 10.8, -1.15, tag="black", components={"Collider": {"trigger": True}})
    static_block(m, "FloorB", 11, -3, 27, 0)

    # The lift shuttles between the two floors, flush with them.
    m.box("Lift", 6, -0.5, 8, 0, components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {},
        "Sprite": {"sprite": "platform.moving", "size": Vec(2, 0.5), "sortingOrder": 3},
        "moveGround": {"pos1": Ref("LiftStart"), "pos2": Ref("LiftEnd")}})
    m.point("LiftStart", 7, -0.25)
    m.point("LiftEnd", 10, -0.25)

    # The gate and its two buttons, one on each side.
    m.box("Gate", 17.3, 0, 17.7, 2.6, components={
        "Collider": {}, "Sprite": {"sprite": "gate", "size": Vec(0.4, 2.6), "sortingOrder": 3}})
    m.point("GateRest", 17.5, 1.3)
    m.point("GateOpen", 17.5, 4.3)
    rope_button(m, "ButtonA", 13.5, "Gate")
    rope_button(m, "ButtonB", 20.0, "Gate")

    sign(m, "SignPit", "black", 8.5)
    torches(m, [3.0, 13.5, 22.5], 4.6)

    diamond(m, "DiamondBlue", 0, 3.5, 0.9)
    diamond(m, "DiamondRed", 1, 15.5, 0.9)
    diamond(m, "DiamondWhite", 2, 8.5, 1.3)

    door(m, True, 23.5)
    door(m, False, 25.5)
    return finish_level(m, 1.2, 2.4, "Level 4")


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
    """The splash screen: the title, then after 7 seconds a popup whose button opens "lv0"."""
    m = Map()
    title_screen(m, "Emberfrost", "A fire and an ice character, one player.")
    m.point("Splash", 0, 0, components={"splControl": {"popupNetwork": Ref("Popup"), "btnStartGame": Ref("Start")}})
    m.ui("Popup", 660, 700, 600, 260, components={"Image": {"sprite": "ui.panel"}})
    m.ui("Start", 760, 770, 400, 120, parent="Popup", components={"Image": {"sprite": "ui.button"}, "Button": {}})
    m.ui("StartLabel", 760, 770, 400, 120, parent="Start", components={
        "Text": {"text": "Start", "fontSize": 56.0, "alignment": 1, "color": Colour(0.16, 0.08, 0.02)}})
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--force", nargs="*", default=[], help="scene names to write again (all: every one)")
    args = parser.parse_args()
    with open(os.path.join(SCENES, "build.json"), encoding="utf-8") as f:
        names = json.load(f)["scenes"]
    for index, name in enumerate(names):
        path = os.path.join(SCENES, name + ".tmj")
        if os.path.exists(path) and name not in args.force and "all" not in args.force:
            continue
        if name == "1":
            m = level1()
        elif name == "2":
            m = level2()
        elif name == "3":
            m = level3()
        elif name == "Splash":
            m = splash()
        elif name in ("lv0", "MainMenu"):
            m = chooser("Emberfrost")
        elif name.isdigit():
            m = placeholder("Level %d" % index, "This level is being built.")
        else:
            m = placeholder(name, "This scene is being built.")
        m.save(path)
        print("wrote", path)


if __name__ == "__main__":
    main()
