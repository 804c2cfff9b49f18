#!/usr/bin/env python3
"""Makes data/replays/1-revive.json: level "1" with the simulated advertisements
filled. The script closes the level's interstitial, plays the ice character to
its door as data/replays/1.json does, lets the fire character walk into the
water, takes the revive offer, watches the video to its reward, and then
plays the fire character to its door. Each step after the death waits for a
position or for the offer, found by running the game headless.

    python3 tools/replays/revive.py
    EMBERFROST=build-x/emberfrost python3 tools/replays/revive.py
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BINARY = os.environ.get("EMBERFROST", os.path.join(ROOT, "build", "emberfrost"))
# Frames: the interstitial is up from 1 s and can be closed after its 3 s
# countdown; the video plays 5 s.
CLOSE_INTERSTITIAL = 250
VIDEO = 5 * 60
# The fire character's way on to its door after the revive (tune.py's steps).
AFTER_REVIVE = [
    # Back left to the start ledge, up on to it and from it on to the shelf.
    ("left",), ("stop_at", "Fire", 4.1), ("settle", "Fire"), ("jump",), ("left_above", "Fire", 1.75),
    ("stop_at", "Fire", 2.5), ("settle", "Fire"),
    ("right",), ("jump_at", "Fire", 3.25), ("stop_at", "Fire", 8.15), ("settle", "Fire"),
    ("right",), ("jump_at", "Fire", 13.7), ("jump_at", "Fire", 16.8),
    ("stop_at", "Fire", 18.0), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 6.2), ("stop_at", "Fire", 12.5),
]


def script(events, frames=None, expect=None):
    s = {"version": 1, "scene": "1", "seed": 1, "ads": "fill", "events": sorted(events, key=lambda e: e["frame"])}
    if frames:
        s["frames"] = frames
    if expect:
        s["expect"] = expect
    return s


def run(events, frames):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(script(events), f)
        path = f.name
    with tempfile.TemporaryDirectory() as data:
        r = subprocess.run([BINARY, "--headless", "--frames", str(frames), "--input", path, "--data-dir", data,
                            "--trace", "Fire"], capture_output=True, text=True,
                           env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    os.unlink(path)
    positions = {}
    for line in r.stdout.splitlines():
        if line.startswith("trace "):
            kv = dict(x.split("=") for x in line.split()[1:])
            positions[int(kv["frame"])] = float(kv["x"])
    return r, positions


def key(frame, name, action):
    return {"frame": frame, "key": name, "action": action}


def tap(frame, element):
    return [{"frame": frame, "pointer": 1, "action": "down", "element": element},
            {"frame": frame + 1, "pointer": 1, "action": "up"}]


def main():
    with open(os.path.join(ROOT, "data", "replays", "1.json")) as f:
        winning = json.load(f)["events"]
    shift = CLOSE_INTERSTITIAL + 10
    swap = next(e["frame"] for e in winning if e.get("element") == "BtnSwap")
    events = tap(CLOSE_INTERSTITIAL, "AdClose")
    events += [dict(e, frame=e["frame"] + shift) for e in winning if e["frame"] <= swap + 4]
    walk = swap + 6 + shift
    events.append(key(walk, "Right", "down"))   # no jump: into the water

    # The offer is up once its decline button can be found.
    offer = next(n for n in range(walk, walk + 400, 2)
                 if run(events + [key(n - 20, "Right", "up")] + tap(n, "HsNo"), n + 3)[0].returncode == 0)
    events.append(key(offer - 20, "Right", "up"))
    events += tap(offer + 30, "HsYes")
    closed = offer + 30 + VIDEO + 30
    events += tap(closed, "AdClose")

    # Revived beside the pool, under the shelf: back to the start ledge and
    # on to the door the way 1.json's fire character goes.
    sys.path.insert(0, HERE)
    import tune  # noqa: E402
    made, frame = tune.tune("1", AFTER_REVIVE, script(events), closed + 40)
    events = made["events"]

    out = script(events, frame + 400, {"won": True, "deaths": 1, "rewards": 1})
    with open(os.path.join(ROOT, "data", "replays", "1-revive.json"), "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")
    r, _ = run(events, frame + 400)
    print(r.stdout.splitlines()[-1])


if __name__ == "__main__":
    main()
