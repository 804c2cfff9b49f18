"""Builders for the level mechanisms: each function adds one mechanism (its
objects, its markers and its component settings) to a tiled.Map, in world
units (y up, the floor of a room at y = 0), using the pieces of make_scenes.py.

The level modules (rooms_*.py, and the first drafts in levels_*.py) build
their puzzles from these. Every builder names the objects it makes from `name`, so a level
can refer to them (a beam's gate, a button's plate); the names it makes are
listed in each docstring. Signatures stay as they are; new options come as
keyword arguments with defaults.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tiled import Colour, Ref, Vec  # noqa: E402
import make_scenes as ms  # noqa: E402

# A gate is higher than a jump reaches and rises far enough that a character
# walks under it once it is open.
GATE_W = 0.375
GATE_H = 2.5
GATE_LIFT = 3.5
PLATE_W = 1.0


# -- helpers ------------------------------------------------------------------

def add_component(m, name, cls, settings):
    """Adds component `cls` with `settings` to the existing object `name`."""
    obj = m.by_name[name]
    obj.setdefault("properties", []).append({"name": cls, "type": "class", "propertytype": cls, "value": settings})


def settings_of(m, name, component):
    """The settings of `component` on the existing object `name`, to change in place."""
    for p in m.by_name[name]["properties"]:
        if p["name"] == component:
            return p["value"]
    raise KeyError(component)


def set_parent(m, name, parent):
    """Makes `parent` the parent of object `name`, unless it has one already."""
    obj = m.by_name[name]
    props = obj.setdefault("properties", [])
    if not any(p["name"] == "parent" for p in props):
        props.append({"name": "parent", "type": "object", "value": Ref(parent)})


def rotated_box(m, name, cx, cy, w, h, degrees, tag=None, parent=None, components=None):
    """A rectangle w x h centred on (cx, cy), turned counter-clockwise by `degrees`."""
    a = math.radians(degrees)
    # Tiled turns a rectangle about its top-left corner: find that corner.
    hx, hy = -w / 2, h / 2
    px = cx + hx * math.cos(a) - hy * math.sin(a)
    py = cy + hx * math.sin(a) + hy * math.cos(a)
    obj = m.box(name, px, py - h, px + w, py, tag=tag, parent=parent, components=components)
    obj["rotation"] = -degrees
    return obj


def marker(m, name, x, y):
    """A bare point: a place a mechanism moves something to."""
    return m.point(name, x, y)


def wide_room(width, bedrock_top, height=14):
    """A room `width` units wide (wider than one screen when above 19): side
    walls and the rock under the floors, like make_scenes.room."""
    m = ms.Map()
    ms.static_block(m, "WallLeft", -ms.WALL, -ms.DEPTH, 0, height)
    ms.static_block(m, "WallRight", width, -ms.DEPTH, width + ms.WALL, height)
    ms.static_block(m, "Bedrock", 0, -ms.DEPTH, width, bedrock_top, sprite="stone.deep", colour=Colour(0.7, 0.7, 0.75))
    return m


def camera_bounds(m, low_x, high_x, low_y=None, high_y=None):
    """After finish_level: lets the camera follow the characters between
    low_x and high_x (and low_y, high_y; by default the room's height)."""
    cam = m.by_name["Main Camera"]
    cy = ms.CAMERA[1]
    for p in cam["properties"]:
        if p["name"] == "cameraControll":
            p["value"].update({"lowX": float(low_x), "highX": float(high_x),
                               "lowY": float(cy if low_y is None else low_y),
                               "highY": float(cy if high_y is None else high_y)})
    cam["x"] = low_x * m.ppu


def apply_theme(m, name):
    """Gives the level the look `name` when the themes module exists."""
    here = os.path.dirname(os.path.abspath(__file__))
    if os.path.exists(os.path.join(here, "themes.py")):
        import themes  # noqa: E402
        themes.theme(m, name)


# -- gates and buttons -----------------------------------------------------------

def gate(m, name, x, floor=0.0, height=GATE_H, lift=GATE_LIFT, width=GATE_W, sprite="gate", tag=None, order=3):
    """An upright gate standing on `floor` at x that opens by rising `lift`.
    Makes `name` (a kinematic body, so it pushes what is in its way), and its
    markers `name`Rest and `name`Open. order: its sprite's sorting order (a
    gate that rises into rock drawn with the room is drawn under that rock,
    see lintel)."""
    m.box(name, x - width / 2, floor, x + width / 2, floor + height, tag=tag, components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {},
        "Sprite": {"sprite": sprite, "size": Vec(width, height), "sortingOrder": order}})
    marker(m, name + "Rest", x, floor + height / 2)
    marker(m, name + "Open", x, floor + height / 2 + lift)


# The sorting order of a gate under a lintel: under the lintel's rock, which is
# drawn with the room's walls and floors (nothing else may reach up under the
# top bar of the level's user interface).
LINTEL_ORDER = 1
GATE_UNDER_LINTEL_ORDER = 0


def lintel(m, name, x, bottom, width=0.75):
    """Rock over a gate, from `bottom` up out of the screen: the gate rises into
    it, so that nobody jumps over the gate, even from the other's head. The
    gate under it must be made with order=GATE_UNDER_LINTEL_ORDER. Makes `name`."""
    ms.static_block(m, name, x - width / 2, bottom, x + width / 2, 14, order=LINTEL_ORDER)


def slab(m, name, x0, y0, x1, y1, open_dx=0.0, open_dy=0.0, sprite="platform.moving", tag=None):
    """A kinematic slab (a bridge, a lid, a lift) that a mechanism slides by
    (open_dx, open_dy) when open. Makes `name`, `name`Rest and `name`Open."""
    m.box(name, x0, y0, x1, y1, tag=tag, components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {},
        "Sprite": {"sprite": sprite, "size": Vec(abs(x1 - x0), abs(y1 - y0)), "sortingOrder": 3}})
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    marker(m, name + "Rest", cx, cy)
    marker(m, name + "Open", cx + open_dx, cy + open_dy)


def _plate(m, name, x, floor, sprite):
    m.box(name + "Plate", x - PLATE_W / 2, floor, x + PLATE_W / 2, floor + 0.1875, components={
        "Sprite": {"sprite": sprite, "size": Vec(PLATE_W, 0.1875), "sortingOrder": 2}})
    marker(m, name + "Up", x, floor + 0.09375)
    marker(m, name + "Down", x, floor + 0.03125)


def button(m, name, x, gate_name, floor=0.0, boxes=False, timed=None, slider=None):
    """A pressure button on `floor` at x that opens `gate_name` (which has
    `gate_name`Rest and `gate_name`Open markers, see gate and slab).

    boxes=False: a plain controllerRope (either character; every such gate of
    the level opens together). boxes=True or timed: a controllerRope2, which a
    box presses too. timed=seconds: the gate stays open that long after the
    button is released, the time shown on the slider `slider` (see
    timer_slider). Makes `name` (the trigger), `name`Plate, `name`Up,
    `name`Down (and `name`Timer for a timed one)."""
    settings = {"Rope": Ref(gate_name), "pos1": Ref(gate_name + "Rest"), "pos2": Ref(gate_name + "Open"),
                "pos1nut": Ref(name + "Up"), "pos2nut": Ref(name + "Down"), "nutbam": Ref(name + "Plate")}
    kind = "controllerRope"
    if boxes or timed:
        kind = "controllerRope2"
    if kind == "controllerRope2":
        # An untimed gate has no time and no slider to show it.
        settings.update({"timeOpen": 0.0, "timeSlider": 0})
    if timed:
        marker(m, name + "Timer", x, floor + 0.5)
        settings.update({"deNut": Ref(name + "Timer"), "timeOpen": float(timed)})
        if slider:
            settings["timeSlider"] = Ref(slider)
    m.box(name, x - 0.4375, floor, x + 0.4375, floor + 0.3125, components={kind: settings, "Collider": {"trigger": True}})
    _plate(m, name, x, floor, "plate.timed" if timed else "plate")


def timer_slider(m, name, x=760, y=112, w=400, h=28):
    """A bar under the level label that shows a timed gate's time left
    (canvas pixels). Makes `name` (the Slider) and `name`Fill."""
    m.ui(name, x, y, w, h, components={
        "Image": {"sprite": "white", "color": Colour(0, 0, 0, 0.45), "raycastTarget": False},
        "Slider": {"value": 0.0, "minValue": 0.0, "maxValue": 1.0, "interactable": False, "fill": Ref(name + "Fill")}})
    m.ui(name + "Fill", x + 4, y + 4, w - 8, h - 8, parent=name, components={
        "Image": {"sprite": "white", "color": Colour(0.95, 0.7, 0.2), "fillAmount": 0.0, "raycastTarget": False}})


# -- moving ground and updrafts ---------------------------------------------------

def moving_ground(m, name, x0, x1, top, start, end, thickness=0.375):
    """A platform from x0 to x1 with its top at `top`, shuttling at 1 unit/s
    between centre places `start` and `end` ((x, y) each; it heads for start
    first). Makes `name`, `name`Start, `name`End."""
    m.box(name, x0, top - thickness, x1, top, components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {},
        "Sprite": {"sprite": "platform.moving", "size": Vec(x1 - x0, thickness), "sortingOrder": 3},
        "moveGround": {"pos1": Ref(name + "Start"), "pos2": Ref(name + "End")}})
    marker(m, name + "Start", *start)
    marker(m, name + "End", *end)


def updraft(m, name, x0, x1, y0, y1):
    """An updraft over x0..x1 from y0 to y1 that lifts whatever is inside
    (about 3.5 units above y0 for a character). Makes `name`."""
    m.box(name, x0, y0, x1, y1, components={
        "phanLuc": {}, "Collider": {"trigger": True},
        "Sprite": {"sprite": "updraft", "size": Vec(x1 - x0, y1 - y0), "sortingOrder": 1}})


# -- surfaces, pools, freezing and thawing -------------------------------------

def snow_floor(m, name, x0, y0, x1, y1, tag="snow"):
    """A slippery stretch of ground: on "snow" or "freeze" the fire character
    walks fast and neither can jump; the ice character walks slowly."""
    m.box(name, x0, y0, x1, y1, tag=tag, components={
        "Collider": {}, "Sprite": {"sprite": "ice.slab", "size": Vec(x1 - x0, y1 - y0), "sortingOrder": 2}})


GROW = 3.0   # a replacement starts at a third of its width and grows to full width (about 1.7 s)


def freezable_pool(m, name, x0, x1, top=0.0, depth=1.0):
    """A water pool (make_scenes.pool, tag "watter") that a blue beam freezes
    into an ice slab `name`Ice (tag "snow", flush with the floor) and a red
    beam thaws back. Makes `name`, `name`Zone (its trigger, a child of the
    pool so both go together) and `name`Ice (hidden at the start)."""
    ms.pool(m, name, "watter", "pool.water", x0, x1, top, depth)
    if name + "Zone" in m.by_name:
        set_parent(m, name + "Zone", name)
    w = (x1 - x0) / GROW
    cx = (x0 + x1) / 2
    m.box(name + "Ice", cx - w / 2, top - depth, cx + w / 2, top, tag="snow", hidden=True, components={
        "Collider": {}, "Sprite": {"sprite": "ice.slab", "size": Vec(w, depth), "sortingOrder": 2},
        "tanBang": {"water": Ref(name), "snowScaleMax": 1.0}})
    # The ice grows from a third of the pool's width to all of it; the pool
    # keeps its own width, so a thaw brings it back whole at once.
    add_component(m, name, "dongBang", {"snow": Ref(name + "Ice"), "snowScaleMax": GROW})


def thawable_ice(m, name, x0, y0, x1, y1, water=None):
    """An ice block (tag "snow") that a red beam thaws. water=(x0, x1, top,
    depth): the pool `name`Water (tag "watter", hidden at the start) that takes
    its place, growing from a third of its width; without it, the meltwater
    is a pool of the block's own size. Makes `name`, `name`Water, `name`WaterZone."""
    x0w, x1w, topw, depthw = water if water else (x0, x1, y1, y1 - y0)
    ms.pool(m, name + "Water", "watter", "pool.water", x0w, x1w, topw, depthw)
    if name + "WaterZone" in m.by_name:
        set_parent(m, name + "WaterZone", name + "Water")
    m.by_name[name + "Water"].setdefault("properties", []).append({"name": "hidden", "type": "bool", "value": True})
    m.box(name, x0, y0, x1, y1, tag="snow", components={
        "Collider": {}, "Sprite": {"sprite": "ice.slab", "size": Vec(x1 - x0, y1 - y0), "sortingOrder": 2},
        "tanBang": {"water": Ref(name + "Water"), "snowScaleMax": 1.0}})


# -- beams, mirrors, targets ---------------------------------------------------------

def _lamp(m, name, x, y, sprite, components, line_colour, parent=None):
    components = dict(components)
    components["Line"] = {"useWorldSpace": True, "startWidth": 0.14, "endWidth": 0.14,
                          "startColor": line_colour, "endColor": line_colour, "sortingOrder": 7}
    components["Sprite"] = {"sprite": sprite, "size": Vec(0.6, 0.6), "sortingOrder": 8}
    m.point(name, x, y, parent=parent, components=components)


BLUE = Colour(0.45, 0.85, 1.0, 0.9)
RED = Colour(1.0, 0.42, 0.25, 0.9)
WHITE_BEAM = Colour(1.0, 0.95, 0.7, 0.9)


def beam_straight(m, name, x, y, towards, red):
    """A tialv3 lamp at (x, y) shining towards the point `towards`: red thaws
    "snow", blue freezes "watter". Makes `name`, `name`Aim."""
    marker(m, name + "Aim", *towards)
    _lamp(m, name, x, y, "lamp.red" if red else "lamp.blue",
          {"tialv3": {"pos1": Ref(name + "Aim"), "pos2": Ref(name), "tiado": bool(red)}}, RED if red else BLUE)


def beam_tia(m, name, x, y, direction, blue, aims=(None, None, None), gate_name=None):
    """A tia lamp at (x, y) shining along `direction`; a box it meets sends it
    on towards aims[0], mirrors after that towards aims[1] and aims[2] ((x, y)
    points or None). A beam that ends on a target ("pos", see target) opens
    `gate_name` (with its Rest and Open markers). Makes `name`, `name`Aim2..4."""
    settings = {"huongChieu": Vec(*direction), "tiaxanh": bool(blue)}
    for i, aim in enumerate(aims):
        if aim:
            marker(m, "%sAim%d" % (name, i + 2), *aim)
            settings["pos1%d" % (i + 2)] = Ref("%sAim%d" % (name, i + 2))
    if gate_name:
        settings.update({"Rope": Ref(gate_name), "pos1": Ref(gate_name + "Rest"), "pos2": Ref(gate_name + "Open")})
    _lamp(m, name, x, y, "lamp.blue" if blue else "lamp.red", {"tia": settings}, BLUE if blue else RED)


def beam_tia2(m, name, x, y, towards, mirror_aim=None, gates=(None, None, None)):
    """A tia2 lamp at (x, y) shining towards `towards`; from a mirror its
    second segment goes towards `mirror_aim`. gates: names of the gates that
    open when the first segment ends on a target, when the second does, and
    when the second ends on a chain ("xich"); each gate has Rest and Open
    markers. Makes `name`, `name`Aim, `name`Aim2, `name`Line2."""
    marker(m, name + "Aim", *towards)
    settings = {"pos1": Ref(name + "Aim"), "pos2": Ref(name)}
    if mirror_aim:
        marker(m, name + "Aim2", *mirror_aim)
        m.point(name + "Line2", x, y, components={"Line": {
            "useWorldSpace": True, "startWidth": 0.14, "endWidth": 0.14,
            "startColor": WHITE_BEAM, "endColor": WHITE_BEAM, "sortingOrder": 7}})
        settings.update({"pos3": Ref(name + "Aim2"), "lr2": Ref(name + "Line2")})
    g1, g2, g3 = gates
    if g1:
        settings.update({"Rope": Ref(g1), "posR1": Ref(g1 + "Rest"), "posR2": Ref(g1 + "Open")})
    if g2:
        settings.update({"Rope2": Ref(g2), "posR3": Ref(g2 + "Open"), "posR4": Ref(g2 + "Rest")})
    if g3:
        settings.update({"Rope3": Ref(g3), "posR5": Ref(g3 + "Rest"), "posR6": Ref(g3 + "Open")})
    # The places of a gate the lamp does not have point at the lamp itself.
    for key in ("posR2", "posR3", "posR4", "posR5", "posR6"):
        settings.setdefault(key, Ref(name + "Aim"))
    _lamp(m, name, x, y, "lamp.blue", {"tia2": settings}, WHITE_BEAM)


def mirror(m, name, cx, cy, degrees, length=1.5, thickness=0.125, aim=None):
    """A mirror ("guong") centred on (cx, cy), turned by `degrees`. aim=(x, y):
    also a point `name`Aim that turns with the mirror (its child), for a beam
    that goes on from it. Makes `name` (and `name`Aim)."""
    # A kinematic body: the mirror is turned by writing its rotation.
    rotated_box(m, name, cx, cy, length, thickness, degrees, tag="guong", components={
        "Body": {"type": 1, "canSleep": False}, "Collider": {}, "Sprite": {"sprite": "mirror", "size": Vec(length, thickness * 2), "sortingOrder": 6}})
    if aim:
        m.point(name + "Aim", aim[0], aim[1], parent=name)


def target(m, name, cx, cy, size=0.5):
    """A crystal target ("pos"): a beam that ends on it opens its lamp's gate. Makes `name`."""
    h = size / 2
    m.box(name, cx - h, cy - h, cx + h, cy + h, tag="pos", components={
        "Collider": {}, "Sprite": {"sprite": "target", "size": Vec(size, size), "sortingOrder": 5}})


def prism(m, name, cx, cy, size=0.5):
    """A fixed prism ("box") high out of reach: the first thing a tia beam meets
    that sends it on, towards the lamp's first aim point. Makes `name`."""
    h = size / 2
    m.box(name, cx - h, cy - h, cx + h, cy + h, tag="box", components={
        "Collider": {}, "Sprite": {"sprite": "diamond.white", "size": Vec(size * 1.3, size * 1.3), "sortingOrder": 6}})


def mirror_handle(m, name, x, y, travel, angle, mirror_name, mirror2=None):
    """A knob at chest height over the floor at (x, y) that a character pushes
    along a rail from x to x + travel; the mirror turns `angle` degrees per
    unit of travel (mirror2 twice as far). Makes `name`Rail, `name`, `name`Track."""
    m.point(name + "Rail", x, y)
    settings = {"angle": float(angle), "guong": Ref(mirror_name)}
    if mirror2:
        settings["guong2"] = Ref(mirror2)
    r = 0.28
    m.box(name, x - r, y - r, x + r, y + r, parent=name + "Rail", components={
        "Body": {"type": 2, "gravityScale": 0.0, "canSleep": False, "fixedRotation": True},
        "Collider": {"friction": 0.0},
        "JointSlider": {"useLimits": True, "lowerTranslation": 0.0, "upperTranslation": float(travel)},
        "TiaController": settings,
        "Sprite": {"sprite": "lever", "size": Vec(2 * r, 2 * r), "sortingOrder": 6}})
    m.by_name[name]["ellipse"] = True
    m.box(name + "Track", x - r, y - 0.03, x + travel + r, y + 0.03, components={
        "Sprite": {"sprite": "white", "size": Vec(travel + 2 * r, 0.06), "sortingOrder": 1,
                   "color": Colour(0.55, 0.5, 0.45)}})


def lever(m, name, x, floor=0.0, lean=30.0, on=True, gate_name=None, mirrors=None):
    """A lever stick hinged 0.5 above `floor` at x, leaning `lean` degrees to
    one side: on=True leans left (on), so walking into it from the left tips
    it off; on=False the other way. With gate_name the lever moves that gate
    (Rest while off, Open while on); with mirrors=(a, b) it turns them
    (off: both 90 degrees; on: 0 and -90). Makes `name`, `name`Base."""
    h = 1.6
    pivot_y = floor + 0.5
    a = lean if on else -lean
    cx = x - math.sin(math.radians(a)) * h / 2
    cy = pivot_y + math.cos(math.radians(a)) * h / 2
    settings = {}
    if gate_name:
        settings.update({"Rope": Ref(gate_name), "pos1": Ref(gate_name + "Rest"), "pos2": Ref(gate_name + "Open")})
    if mirrors:
        settings.update({"guong": Ref(mirrors[0]), "guong2": Ref(mirrors[1])})
    rotated_box(m, name, cx, cy, 0.16, h, a, components={
        "Body": {"type": 2, "canSleep": False},
        "Collider": {"density": 0.5},
        "JointHinge": {"anchor": Vec(0, -h / 2), "useLimits": True,
                       "lowerAngle": float(-lean - a), "upperAngle": float(lean - a)},
        "gatCan": settings,
        "Sprite": {"sprite": "lever", "size": Vec(0.16, h), "sortingOrder": 6}})
    m.box(name + "Base", x - 0.3, floor, x + 0.3, pivot_y, components={
        "Sprite": {"sprite": "stone", "size": Vec(0.6, pivot_y - floor), "sortingOrder": 5}})


def hanging_lever(m, name, x, pivot_y=2.7, gate_name=None, mirrors=None, off_opens=True):
    """A lever hung from a mount at (x, pivot_y), free of gravity, its lower
    end just low enough for a walking character's head to catch. A character
    walking right under it swings its end up and to the right, which turns
    it off (its rotation past 180 degrees) and it stays so; walking left under
    it swings it back on. With gate_name: off_opens=True sends the gate to its
    Open marker while off (to Rest while on). With mirrors=(a, b) it turns them
    (off: both 90 degrees; on: 0 and -90). Makes `name`, `name`Mount."""
    h = 1.6
    a = 175.0   # on, its end a little to the left: a character from the left meets its side
    cx = x - math.sin(math.radians(a)) * h / 2
    cy = pivot_y + math.cos(math.radians(a)) * h / 2
    settings = {}
    if gate_name:
        off, on = (gate_name + "Open", gate_name + "Rest") if off_opens else (gate_name + "Rest", gate_name + "Open")
        settings.update({"Rope": Ref(gate_name), "pos1": Ref(off), "pos2": Ref(on)})
    if mirrors:
        settings.update({"guong": Ref(mirrors[0]), "guong2": Ref(mirrors[1])})
    rotated_box(m, name, cx, cy, 0.16, h, a, components={
        "Body": {"type": 2, "canSleep": False, "gravityScale": 0.0},
        "Collider": {"density": 0.5},
        # A motor held at speed 0 with a little torque is the hinge's friction:
        # the lever stays where it was swung instead of swinging back.
        "JointHinge": {"anchor": Vec(0, -h / 2), "useLimits": True, "lowerAngle": -45.0, "upperAngle": 45.0,
                       "useMotor": True, "motorSpeed": 0.0, "maxMotorTorque": 0.05},
        "gatCan": settings,
        "Sprite": {"sprite": "lever", "size": Vec(0.16, h), "sortingOrder": 6}})
    m.box(name + "Mount", x - 0.3, pivot_y - 0.1, x + 0.3, pivot_y + 0.3, components={
        "Sprite": {"sprite": "stone", "size": Vec(0.6, 0.4), "sortingOrder": 5}})


# -- chains ---------------------------------------------------------------------------

def chain(m, name, x, cy, height, shortens, width=0.3, collider_height=None, scroll=0.6):
    """A chain (xich) centred on (x, cy), its sprite `height` tall, with a
    capsule collider `collider_height` tall (default the same). While the
    level's chains run it shortens (to 0.35, collider 1.0) or lengthens (to 5,
    collider 8.2) about its centre, its links drawn running. Makes `name`."""
    ch = collider_height if collider_height else height
    obj = m.box(name, x - width / 2, cy - ch / 2, x + width / 2, cy + ch / 2, tag="xich", components={
        "Collider": {}, "xich": {"xichlen": bool(shortens)}, "movexich": {"scrollSpeed": float(scroll)},
        "Sprite": {"sprite": "chain", "size": Vec(width, height), "sortingOrder": 4}})
    obj["ellipse"] = True


def chain_head(m, name, x0, floor, side=0.625):
    """A chain head: a weight (pushed like a box) standing on `floor` with
    its left side at x0. While it touches a "pos" support the chains rest; off
    it they run. Makes `name`."""
    m.box(name, x0, floor + ms.REST, x0 + side, floor + ms.REST + side, tag="box", components={
        "Body": {"type": 2}, "Collider": {"friction": 0.6}, "dauxich": {},
        "Sprite": {"sprite": "box", "size": Vec(side, side), "sortingOrder": 6, "color": Colour(0.75, 0.8, 1.0)}})


def support(m, name, x0, y0, x1, y1):
    """A ledge tagged "pos": a chain head resting on it holds the chains still. Makes `name`."""
    m.box(name, x0, y0, x1, y1, tag="pos", components={
        "Collider": {}, "Sprite": {"sprite": "stone", "size": Vec(x1 - x0, y1 - y0), "color": Colour(0.8, 0.85, 1.0)}})


# -- the control indicator --------------------------------------------------------------

def control_indicator(m, x=1290, y=18, size=84):
    """A screen image (changeImage) that shows the picture of the character in
    control, in the top bar beside the pause button (canvas pixels), clear of
    the playfield. Makes `ImaControl`."""
    m.ui("ImaControl", x, y, size, size, components={
        "Image": {"sprite": "ui.indicator.red", "raycastTarget": False},
        "changeImage": {"ima1": Ref("ImaRed"), "ima2": Ref("ImaBlue")}})
