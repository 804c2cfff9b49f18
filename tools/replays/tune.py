#!/usr/bin/env python3
"""Finds the frames of a winning input script by running the game headless.

A plan is a list of steps for the character in control: walk right or left
until it reaches an x, jump there, stop there, stop once it makes no headway,
wait until it stands still, walk on once it is above a height, wait until an
object (a lift, a gate) is near an x or a height or above or below one, swap. The script is built step by step:
each step runs the game with what is known so far and reads the frame at which
the condition holds from --trace output.

    python3 tools/replays/tune.py 1 data/replays/1.json
    EMBERFROST=build-x/emberfrost python3 tools/replays/tune.py all

Every step waits for a position, never for a frame number, so the plans still
hold when walking, jumping or the level's layout change a little: run the
script again and the frames follow.
"""

import importlib
import json
import os
import subprocess
import sys
import tempfile

BINARY = os.environ.get("EMBERFROST", "build/emberfrost")


def run(script, frames, trace):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(script, f)
        path = f.name
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([BINARY, "--headless", "--frames", str(frames), "--input", path, "--data-dir", data,
                              "--trace", trace], capture_output=True, text=True).stdout
    positions = {}
    summary = ""
    for line in out.splitlines():
        if line.startswith("trace "):
            fields = dict(kv.split("=") for kv in line.split()[1:])
            positions[int(fields["frame"])] = (float(fields["x"]), float(fields["y"]))
        else:
            summary = line
    return positions, summary


def first_frame(positions, start, test):
    for f in sorted(positions):
        if f >= start and test(*positions[f]):
            return f
    raise SystemExit("condition never held after frame %d" % start)


def tune(scene, plan, script=None, frame=5):
    """Builds the script of a plan. The walking key held ("right" or "left")
    sets the direction that jump_at, stop_at and stop_when_blocked wait in:
    walking left, "at x" means at or left of x. A plan may go on from a
    script already made (keys all up), from its frame `frame` on."""
    script = script or {"version": 1, "scene": scene, "seed": 1, "events": []}
    held = None   # the walking key held now: "Right", "Left" or None

    def press(key):
        nonlocal held, frame
        if held and held != key:
            script["events"].append({"frame": frame, "key": held, "action": "up"})
        script["events"].append({"frame": frame, "key": key, "action": "down"})
        held = key
        frame += 1

    def let_go(at):
        nonlocal held
        if held:
            script["events"].append({"frame": at, "key": held, "action": "up"})
        held = None

    def reached(x):
        # Whether a position is at x in the walking direction.
        if held == "Left":
            return lambda px, py: px <= x
        return lambda px, py: px >= x

    for step in plan:
        kind = step[0]
        # Each step looks this far past the frame it starts at: long levels
        # run longer than any one step waits.
        horizon = frame + 3000
        if kind == "right":
            press("Right")
        elif kind == "left":
            press("Left")
        elif kind == "release":
            let_go(frame)
            frame += 1
        elif kind in ("jump_at", "stop_at"):
            who, x = step[1], step[2]
            positions, _ = run(script, horizon, who)
            # The event acts in the frame it is given to; find the frame before the position is reached.
            f = first_frame(positions, frame, reached(x))
            if kind == "jump_at":
                script["events"] += [{"frame": f, "key": "Up", "action": "down"},
                                     {"frame": f + 3, "key": "Up", "action": "up"}]
                frame = f + 4
            else:
                let_go(f)
                frame = f + 1
        elif kind == "wait_near":
            # Wait (keys up) until an object, such as a lift, is near an x.
            who, x = step[1], step[2]
            positions, _ = run(script, horizon, who)
            frame = first_frame(positions, frame, lambda px, py: abs(px - x) < 0.05)
        elif kind == "wait_near_y":
            # Wait (keys up) until an object, such as a lift going up and down, is near a y.
            who, y = step[1], step[2]
            positions, _ = run(script, horizon, who)
            frame = first_frame(positions, frame, lambda px, py: abs(py - y) < 0.05)
        elif kind in ("wait_above", "wait_below"):
            # Wait until an object (a gate, a chain's weight, a character
            # riding an updraft) is above or below a height.
            who, y = step[1], step[2]
            positions, _ = run(script, horizon, who)
            test = (lambda px, py: py >= y) if kind == "wait_above" else (lambda px, py: py <= y)
            frame = first_frame(positions, frame, test)
        elif kind == "stop_when_blocked":
            # Walk until the character makes no headway (a box against a wall), then let go.
            who = step[1]
            positions, _ = run(script, horizon, who)
            f = frame + 5
            while not all(abs(positions[f - i][0] - positions[f][0]) < 1e-3 for i in range(1, 6)):
                f += 1
                if f not in positions:
                    raise SystemExit("never blocked after frame %d" % frame)
            let_go(f)
            frame = f + 1
        elif kind == "settle":
            # Wait (keys up) until the character stands still: landed, or at rest on a box.
            who = step[1]
            positions, _ = run(script, horizon, who)
            f = frame + 5
            while not all(positions[f - i] == positions[f] for i in range(1, 6)):
                f += 1
                if f not in positions:
                    raise SystemExit("never at rest after frame %d" % frame)
            frame = f + 1
        elif kind == "jump":
            # A jump where the character stands.
            script["events"] += [{"frame": frame, "key": "Up", "action": "down"},
                                 {"frame": frame + 3, "key": "Up", "action": "up"}]
            frame += 4
        elif kind in ("right_above", "left_above"):
            # Walk once the character is higher than a y: steer a jump over
            # an edge without rubbing along the wall below it.
            who, y = step[1], step[2]
            positions, _ = run(script, horizon, who)
            f = first_frame(positions, frame, lambda px, py: py >= y)
            frame = f
            press("Right" if kind == "right_above" else "Left")
        elif kind == "swap":
            script["events"] += [{"frame": frame, "pointer": 1, "action": "down", "element": "BtnSwap"},
                                 {"frame": frame + 4, "pointer": 1, "action": "up"}]
            frame += 6
        elif kind == "wait":
            frame += step[1]
        else:
            raise SystemExit("unknown step %r" % (step,))
    return script, frame


PLANS = {
    # Each character in turn, the ice character first (it has control at the start).
    "1": [
        # Ice: through the water, over the lava, up on the ledge, down the slope, over the black pool.
        ("right",), ("jump_at", "Ice", 5.3), ("jump_at", "Ice", 9.0), ("jump_at", "Ice", 14.3),
        ("stop_at", "Ice", 18.25),
        ("swap",),
        # Fire: over the water, through the lava, the same way on to its door.
        ("right",), ("jump_at", "Fire", 2.3), ("jump_at", "Fire", 9.0), ("jump_at", "Fire", 14.3),
        ("stop_at", "Fire", 16.95),
    ],
    "2": [
        # Ice: through the water, over the lava, the box pushed to the ledge; up on
        # the box, up on the ledge, over the black pool.
        ("right",), ("jump_at", "Ice", 6.05), ("stop_when_blocked", "Ice"),
        ("settle", "Ice"), ("jump",), ("right_above", "Ice", 1.5), ("stop_at", "Ice", 11.4),
        ("settle", "Ice"), ("jump",), ("right_above", "Ice", 3.2),
        ("jump_at", "Ice", 15.1), ("stop_at", "Ice", 18.2),
        ("swap",),
        # Fire: over the water (the white diamond high above it), through the lava,
        # up the box to its door.
        ("right",), ("jump_at", "Fire", 2.6), ("stop_when_blocked", "Fire"),
        ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.5), ("stop_at", "Fire", 11.4),
        ("settle", "Fire"), ("jump",), ("right_above", "Fire", 3.2), ("stop_at", "Fire", 14.45),
    ],
    "3": [
        # Ice rides the lift over the pit and holds the gate open on the first button.
        ("right",), ("stop_at", "Ice", 3.55), ("wait_near", "Lift", 4.75), ("right",), ("stop_at", "Ice", 4.7),
        ("wait_near", "Lift", 8.25), ("right",), ("stop_at", "Ice", 10.2),
        ("swap",),
        # Fire rides the lift, jumps over the ice character, passes the gate, holds it from the second button.
        ("right",), ("stop_at", "Fire", 3.55), ("wait_near", "Lift", 4.75), ("right",), ("stop_at", "Fire", 4.7),
        ("wait_near", "Lift", 8.25), ("right",), ("jump_at", "Fire", 8.9), ("stop_at", "Fire", 13.7),
        ("swap",),
        # Ice passes the gate, jumps over the fire character, goes to its door.
        ("right",), ("jump_at", "Ice", 12.4), ("stop_at", "Ice", 17.95),
        ("swap",),
        ("right",), ("stop_at", "Fire", 16.45),
    ],
}


def all_plans():
    """Every level's plan: these and those of the modules beside this one named
    plans_*.py and routes_*.py, each with PLANS, a dict from a level's number to its plan."""
    plans = dict(PLANS)
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    # The co-op rooms' routes (routes_*.py) come last: a level they plan
    # replaces its first plan in plans_*.py.
    for prefix in ("plans_", "routes_"):
        for file in sorted(os.listdir(here)):
            if file.startswith(prefix) and file.endswith(".py"):
                plans.update(importlib.import_module(file[:-3]).PLANS)
    return plans


def write(scene, out):
    script, frame = tune(scene, all_plans()[scene])
    frames = frame + 400
    _, summary = run(script, frames, "Fire")
    print(summary)
    script["frames"] = frames
    script["expect"] = {"won": True}
    with open(out, "w") as f:
        json.dump(script, f, indent=1)
        f.write("\n")
    return " won=true " in summary + " "


def main():
    if sys.argv[1:] == ["all"]:
        failed = [scene for scene in all_plans() if not write(scene, os.path.join("data", "replays", scene + ".json"))]
        if failed:
            raise SystemExit("no win in " + ", ".join(failed))
        return
    scene, out = sys.argv[1], sys.argv[2]
    write(scene, out)


if __name__ == "__main__":
    main()
