"""The practice room "Practice": the keyboard figure (arrows walk, space
jumps) in a room of the things it may try out, a slope, a step, a wall and a
moving platform, with the panel manager of a play scene: Escape pauses, W
finishes, L gives up (the first time it offers another go), and home and
replay go through the loading screen."""

from make_scenes import CAMERA, CAMERA_SIZE, REST, ROOM_W, room, static_block
from mechanisms import moving_ground
from menus import GOLD, WHITE, loading_screen
from tiled import Colour, Ref, Vec
import level_ui
import themes

FIGURE_W, FIGURE_H = 0.625, 1.125


def panel(m, name, title, subtitle, buttons):
    """A panel of the panel manager: hidden at the start, a row of buttons on
    the objects that take their clicks."""
    m.ui(name, 0, 0, 1920, 1080, hidden=True, components={"Image": {"sprite": "white", "color": level_ui.SHADE}})
    m.ui(name + "Panel", 530, 250, 860, 520, parent=name, components={"Image": {"sprite": "ui.panel"}})
    m.ui(name + "Title", 560, 290, 800, 120, parent=name + "Panel", components={
        "Text": {"text": title, "fontSize": 84.0, "alignment": 1, "color": GOLD}})
    m.ui(name + "Subtitle", 560, 420, 800, 80, parent=name + "Panel", components={
        "Text": {"text": subtitle, "fontSize": 34.0, "alignment": 1, "color": WHITE}})
    width, gap = level_ui.ROW[len(buttons)]
    x = 960 - (len(buttons) * width + (len(buttons) - 1) * gap) // 2
    for i, (bname, label, target, op, extra) in enumerate(buttons):
        m.ui(bname, x, 586, width, 112, parent=name + "Panel", components=dict({
            "Image": {"sprite": "ui.button" if i == 0 else "ui.button.blue"},
            "Button": {"onClickTarget": Ref(target), "onClick": op}}, **extra))
        m.ui(bname + "Label", x, 586, width, 112, parent=bname, components={
            "Text": {"text": label, "fontSize": 40.0, "alignment": 1, "color": level_ui.DARK if i == 0 else WHITE}})
        x += width + gap


def practice():
    m = room(-1)
    themes.theme(m, "forest-ruin")
    static_block(m, "Floor", 0, -1, ROOM_W, 0)
    # A slope up to a step, a wall the figure stops at, a platform that shuttles.
    m.polygon("Slope", 4, 0, [(0, 0), (3, 1), (3, 0)], components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": Vec(3, 1)}})
    static_block(m, "Step", 7, 0, 9, 1)
    static_block(m, "Wall", 12, 0, 12.75, 2.25)
    moving_ground(m, "Platform", 13.5, 15.5, 1.25, (14.5, 1.25 - 0.1875), (14.5, 3.25 - 0.1875))
    static_block(m, "Ledge", 16.5, 3, ROOM_W, 3.375)

    m.box("Figure", 1.5 - FIGURE_W / 2, REST, 1.5 + FIGURE_W / 2, REST + FIGURE_H, components={
        "Body": {"type": 2, "fixedRotation": True, "canSleep": False},
        "Collider": {},
        "Sprite": {"sprite": "dummy", "size": Vec(FIGURE_W, FIGURE_H), "sortingOrder": 10},
        "moveTestObj": {}})

    cx, cy = CAMERA
    m.point("Main Camera", cx, cy, tag="MainCamera", components={
        "Camera": {"orthographicSize": CAMERA_SIZE, "background": Colour(0.07, 0.06, 0.12)}})

    m.ui("Title", 460, 24, 1000, 80, components={
        "Text": {"text": "Practice", "fontSize": 56.0, "alignment": 1, "color": GOLD}})
    m.ui("Hint", 260, 104, 1400, 60, components={
        "Text": {"text": "Arrows walk, Space jumps.  W finishes, L gives up, Escape pauses.", "fontSize": 34.0,
                 "alignment": 1, "color": WHITE}})

    panel(m, "PausePanel", "Paused", "Escape again goes home.", [
        ("PauseResume", "Resume", "Panels", "Resume", {}), ("PauseReplay", "Replay", "Panels", "Replay", {}),
        ("PauseHome", "Home", "Panels", "Home", {})])
    panel(m, "WinPanel", "Well done!", "You know the moves.", [
        ("WinHome", "Home", "Panels", "Home", {}), ("WinReplay", "Again", "Panels", "Replay", {})])
    panel(m, "HsPanel", "Another go?", "Carry on from where you are.", [
        ("HsYes", "Carry on", "HsYes", "Close", {"PopupSwitch": {"popup": Ref("HsPanel"), "resume": True}}),
        ("HsNo", "Give up", "Panels", "LoseCall", {})])
    panel(m, "LosePanel", "Given up", "Try the room again or go home.", [
        ("LoseReplay", "Replay", "Panels", "Replay", {}), ("LoseHome", "Home", "Panels", "Home", {})])
    loading_screen(m, "Loading")
    m.point("Panels", 0, 10, components={"GameManagerDemo": {
        "_loading": Ref("Loading"), "WinPanel": Ref("WinPanel"), "PausePanel": Ref("PausePanel"),
        "LosePanel": Ref("LosePanel"), "HsPanel": Ref("HsPanel"), "nameMenu": "MainMenu"}})
    return m
