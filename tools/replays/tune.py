#!/usr/bin/env python3
"""Finds the frames of a winning input script by running the game headless.

A plan is a list of steps for the character in control: walk right until it
reaches an x, jump there, stop there, swap. The script is built step by step:
each step runs the game with what is known so far and reads the frame at which
the condition holds from --trace output.

    python3 tools/replays/tune.py 1 data/replays/1.json
"""

import json
import subprocess
import sys
import tempfile

BINARY = "build/emberfrost"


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


def tune(scene, plan):
    script = {"version": 1, "scene": scene, "seed": 1, "events": []}
    frame = 5
    horizon = 3000
    for step in plan:
        kind = step[0]
        if kind == "right":
            script["events"].append({"frame": frame, "key": "Right", "action": "down"})
            frame += 1
        elif kind == "release":
            script["events"].append({"frame": frame, "key": "Right", "action": "up"})
            frame += 1
        elif kind in ("jump_at", "stop_at", "hold_up_at"):
            who, x = step[1], step[2]
            positions, _ = run(script, horizon, who)
            # The event acts in the frame it is given to; find the frame before the position is reached.
            f = first_frame(positions, frame, lambda px, py: px >= x)
            if kind == "jump_at":
                script["events"] += [{"frame": f, "key": "Up", "action": "down"},
                                     {"frame": f + 3, "key": "Up", "action": "up"}]
                frame = f + 4
            elif kind == "hold_up_at":
                # Holding the key jumps again at every landing: up a step and on.
                hold = step[3]
                script["events"] += [{"frame": f, "key": "Up", "action": "down"},
                                     {"frame": f + hold, "key": "Up", "action": "up"}]
                frame = f + hold + 1
            else:
                script["events"].append({"frame": f, "key": "Right", "action": "up"})
                frame = f + 1
        elif kind == "wait_near":
            # Wait (keys up) until an object, such as a lift, is near an x.
            who, x = step[1], step[2]
            positions, _ = run(script, horizon, who)
            frame = first_frame(positions, frame, lambda px, py: abs(px - x) < 0.05)
        elif kind == "swap":
            script["events"] += [{"frame": frame, "pointer": 1, "action": "down", "element": "BtnSwap"},
                                 {"frame": frame + 4, "pointer": 1, "action": "up"}]
            frame += 6
        elif kind == "wait":
            frame += step[1]
    return script, frame


PLANS = {
    # Each character in turn, the ice character first (it has control at the start).
    "1": [
        ("right",), ("jump_at", "Ice", 8.4), ("jump_at", "Ice", 21.9), ("stop_at", "Ice", 26.2),
        ("swap",),
        ("right",), ("jump_at", "Fire", 3.3), ("jump_at", "Fire", 21.9), ("stop_at", "Fire", 24.85),
    ],
    "2": [
        ("right",), ("jump_at", "Ice", 3.0), ("jump_at", "Ice", 9.4), ("hold_up_at", "Ice", 16.0, 100),
        ("jump_at", "Ice", 23.0), ("stop_at", "Ice", 25.95),
        ("swap",),
        ("right",), ("jump_at", "Fire", 5.2), ("hold_up_at", "Fire", 16.0, 100), ("stop_at", "Fire", 21.75),
    ],
    "3": [
        ("right",), ("stop_at", "Ice", 5.35), ("wait_near", "Lift", 7.0), ("right",), ("stop_at", "Ice", 7.2),
        ("wait_near", "Lift", 10.0), ("right",), ("stop_at", "Ice", 13.45),
        ("swap",),
        ("right",), ("stop_at", "Fire", 5.35), ("wait_near", "Lift", 7.0), ("right",), ("stop_at", "Fire", 7.2),
        ("wait_near", "Lift", 10.0), ("right",), ("jump_at", "Fire", 12.2), ("stop_at", "Fire", 19.95),
        ("swap",),
        ("right",), ("jump_at", "Ice", 18.2), ("stop_at", "Ice", 25.45),
        ("swap",),
        ("right",), ("stop_at", "Fire", 23.45),
    ],
}


def main():
    scene, out = sys.argv[1], sys.argv[2]
    script, frame = tune(scene, PLANS[scene])
    frames = frame + 400
    _, summary = run(script, frames, "Fire")
    print(summary)
    script["frames"] = frames
    script["expect"] = {"won": True}
    with open(out, "w") as f:
        json.dump(script, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
