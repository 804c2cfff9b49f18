#!/usr/bin/env python3
"""Takes the shared user interface out of level maps that still hold a copy
of it: the objects of data/scenes/shared/LevelUi.tmj leave the level, which
includes that map instead, and each of them that the level's own objects
refer to is left as a placeholder with its id and name, so the level's
references stay as they are. Maps that include the shared map already are
left alone. Run from the repository root:

    python3 tools/scenes/share_level_ui.py            # every level
    python3 tools/scenes/share_level_ui.py 4 17       # those levels
"""

import json
import os
import sys

SCENES = os.path.join("data", "scenes")
LEVEL_UI = "shared/LevelUi.tmj"


def shared_names():
    with open(os.path.join(SCENES, LEVEL_UI), encoding="utf-8") as f:
        shared = json.load(f)
    return {o["name"] for layer in shared["layers"] for o in layer.get("objects", [])
            if o.get("type") != "Placeholder"}


def object_members():
    """For each component class, the names of its members that refer to objects."""
    with open(os.path.join(SCENES, "emberfrost.tiled-project"), encoding="utf-8") as f:
        project = json.load(f)
    return {t["name"]: {m["name"] for m in t.get("members", []) if m["type"] == "object"}
            for t in project["propertyTypes"] if t.get("type") == "class"}


def referred_ids(obj, refs):
    """The ids that an object's properties refer to."""
    found = set()
    for p in obj.get("properties", []):
        if p["type"] == "object":
            found.add(p["value"])
        elif p["type"] == "class":
            for name, value in p.get("value", {}).items():
                if name in refs.get(p.get("propertytype") or p["name"], ()):
                    found.add(value)
                elif isinstance(value, list):
                    found.update(v["value"] for v in value if isinstance(v, dict) and v.get("type") == "object")
    return found


def share(path, names, refs):
    with open(path, encoding="utf-8") as f:
        level = json.load(f)
    props = level.setdefault("properties", [])
    if any(p["name"] == "include" for p in props):
        return False
    leaving = {}
    for layer in level["layers"]:
        kept = []
        for o in layer.get("objects", []):
            (leaving.__setitem__(o["id"], o) if o.get("name") in names else kept.append(o))
        layer["objects"] = kept
    if not leaving:
        return False
    wanted = set()
    for layer in level["layers"]:
        for o in layer.get("objects", []):
            wanted |= referred_ids(o, refs) & set(leaving)
    placeholders = [{"id": i, "name": leaving[i]["name"], "type": "Placeholder", "point": True,
                     "x": 0, "y": 0, "width": 0, "height": 0, "rotation": 0, "visible": True}
                    for i in sorted(wanted)]
    level["layers"] = [layer for layer in level["layers"] if layer.get("objects") or layer.get("type") != "objectgroup"]
    level["layers"].append({"id": level.get("nextlayerid", len(level["layers"]) + 1), "name": "elsewhere",
                            "type": "objectgroup", "draworder": "topdown", "opacity": 1, "visible": True,
                            "x": 0, "y": 0, "objects": placeholders})
    level["nextlayerid"] = level["layers"][-1]["id"] + 1
    props.insert(1, {"name": "include", "type": "file", "value": LEVEL_UI})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(level, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return True


def main():
    with open(os.path.join(SCENES, "build.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    wanted = sys.argv[1:] or [s for s in scenes if s.isdigit()]
    names, refs = shared_names(), object_members()
    for scene in wanted:
        path = os.path.join(SCENES, scene + ".tmj")
        if share(path, names, refs):
            print("shared the user interface of", path)


if __name__ == "__main__":
    main()
