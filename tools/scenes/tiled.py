"""Writes Tiled JSON maps (.tmj) for the game's scenes from Python.

Positions are given in world units (y up); this module converts them to the
map's pixels (y down) the way the game's loader converts them back. Objects on
the "ui" layer are given in canvas pixels (1920 x 1080, y down, from the top
left), as Tiled shows them.
"""

import json

PPU = 32  # pixels per world unit


def _prop(name, value, kind=None, propertytype=None):
    if kind is None:
        if isinstance(value, bool):
            kind = "bool"
        elif isinstance(value, int):
            kind = "int"
        elif isinstance(value, float):
            kind = "float"
        else:
            kind = "string"
    p = {"name": name, "type": kind, "value": value}
    if propertytype:
        p["propertytype"] = propertytype
    return p


class Ref:
    """A reference to another object of the map, by name (resolved on save)."""

    def __init__(self, name):
        self.name = name


class Vec:
    def __init__(self, x, y):
        self.x, self.y = x, y


class Colour:
    """A colour from channels 0 to 1."""

    def __init__(self, r, g, b, a=1.0):
        self.rgba = (r, g, b, a)

    def text(self):
        r, g, b, a = (round(c * 255) for c in self.rgba)
        return "#%02x%02x%02x%02x" % (a, r, g, b)


class Map:
    def __init__(self, ppu=PPU):
        self.ppu = ppu
        self.layers = {"world": [], "ui": []}
        self.next_id = 1
        self.by_name = {}
        # The level's design, kept as string properties of the map so that a
        # designer reads it in Tiled (Map > Map Properties) beside the room:
        # "idea", "favourForFire", "favourForIce" (see docs/levels/README.md).
        self.design = {}
        # A map whose objects join this one's (make_scenes.LEVEL_UI for the
        # levels); a reference to an object this map does not hold then goes
        # to a placeholder, an object of class "Placeholder" that stands for
        # the object of that name in the other map.
        self.include = None
        self.placeholders = False

    # -- objects ------------------------------------------------------------
    def _add(self, layer, obj, name, tag, parent, hidden, components, layer_number):
        obj["id"] = self.next_id
        self.next_id += 1
        obj["name"] = name
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        obj["type"] = ""
        props = []
        if tag:
            props.append(_prop("tag", tag))
        if layer_number is not None:
            props.append(_prop("layer", layer_number))
        if parent:
            props.append({"name": "parent", "type": "object", "value": Ref(parent)})
        if hidden:
            props.append(_prop("hidden", True))
        for cls, settings in (components or {}).items():
            props.append({"name": cls, "type": "class", "propertytype": cls, "value": settings})
        if props:
            obj["properties"] = props
        self.layers[layer].append(obj)
        if name in self.by_name:
            raise ValueError("two objects are named " + name)
        self.by_name[name] = obj
        return obj

    def box(self, name, x0, y0, x1, y1, tag=None, parent=None, hidden=False, components=None, layer=None):
        """A rectangle from (x0, y0) to (x1, y1), world units."""
        x0, x1 = min(x0, x1), max(x0, x1)
        y0, y1 = min(y0, y1), max(y0, y1)
        obj = {"x": x0 * self.ppu, "y": -y1 * self.ppu, "width": (x1 - x0) * self.ppu, "height": (y1 - y0) * self.ppu}
        return self._add("world", obj, name, tag, parent, hidden, components, layer)

    def point(self, name, x, y, tag=None, parent=None, hidden=False, components=None, layer=None):
        obj = {"x": x * self.ppu, "y": -y * self.ppu, "point": True, "width": 0, "height": 0}
        return self._add("world", obj, name, tag, parent, hidden, components, layer)

    def polygon(self, name, x, y, points, tag=None, parent=None, hidden=False, components=None, layer=None):
        """A polygon at (x, y) through `points` relative to it, world units."""
        obj = {"x": x * self.ppu, "y": -y * self.ppu, "width": 0, "height": 0,
               "polygon": [{"x": px * self.ppu, "y": -py * self.ppu} for px, py in points]}
        return self._add("world", obj, name, tag, parent, hidden, components, layer)

    def ui(self, name, x, y, w, h, parent=None, hidden=False, components=None):
        """A user-interface element: top-left (x, y), size w x h, canvas pixels (y down)."""
        obj = {"x": x, "y": y, "width": w, "height": h}
        return self._add("ui", obj, name, None, parent, hidden, components, None)

    # -- output ---------------------------------------------------------------
    def _resolve(self, value):
        if isinstance(value, Ref):
            if value.name not in self.by_name:
                raise ValueError("no object named " + value.name)
            return self.by_name[value.name]["id"]
        if isinstance(value, Vec):
            return {"x": value.x, "y": value.y}
        if isinstance(value, Colour):
            return value.text()
        if isinstance(value, list):
            return [self._list_item(v) for v in value]
        if isinstance(value, dict):
            return {k: self._resolve(v) for k, v in value.items()}
        return value

    def _list_item(self, v):
        if isinstance(v, Ref):
            return {"type": "object", "value": self._resolve(v)}
        if isinstance(v, str):
            return {"type": "string", "value": v}
        return {"type": "float", "value": v}

    def _refs(self, value, found):
        """Adds the names of every Ref in `value` to `found`."""
        if isinstance(value, Ref):
            found.add(value.name)
        elif isinstance(value, list):
            for v in value:
                self._refs(v, found)
        elif isinstance(value, dict):
            for v in value.values():
                self._refs(v, found)

    def _add_placeholders(self):
        names = set()
        for objects in self.layers.values():
            for o in objects:
                for p in o.get("properties", []):
                    self._refs(p["value"], names)
        for name in sorted(names - set(self.by_name)):
            self.layers.setdefault("elsewhere", [])
            obj = {"x": 0, "y": 0, "point": True, "width": 0, "height": 0}
            self._add("elsewhere", obj, name, None, None, False, None, None)["type"] = "Placeholder"

    def to_json(self):
        if self.placeholders or self.include:
            self._add_placeholders()
        layers = []
        for i, (name, objects) in enumerate(self.layers.items(), start=1):
            out = []
            for o in objects:
                o = dict(o)
                if "properties" in o:
                    o["properties"] = [dict(p, value=self._resolve(p["value"])) for p in o["properties"]]
                out.append(o)
            layers.append({"id": i, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
                           "visible": True, "x": 0, "y": 0, "objects": out})
        return {
            "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
            "renderorder": "right-down", "infinite": False, "width": 60, "height": 34,
            "tilewidth": self.ppu, "tileheight": self.ppu, "nextlayerid": len(layers) + 1,
            "nextobjectid": self.next_id, "compressionlevel": -1,
            "properties": [_prop("pixelsPerUnit", float(self.ppu), "float")]
                          + ([_prop("include", self.include, "file")] if self.include else [])
                          + [_prop(k, v, "string") for k, v in self.design.items()],
            "layers": layers,
        }

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            json.dump(self.to_json(), f, indent=1, ensure_ascii=False)
            f.write("\n")
