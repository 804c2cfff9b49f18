#!/usr/bin/env python3
"""Turns the one-player replays into replays of the two-player game.

In the one-player game one set of keys (and the level's left, right and jump
buttons) steers the character in control, and the swap button hands control
over; the ice character has control at the start. In the two-player game fire
follows player 1 (A, D, W; the level's left and right buttons and FireJump) and
ice follows player 2 (the arrow keys; IceLeft, IceRight, IceJump), and nobody
swaps. So each key or button press of a one-player replay becomes the same
press by the player of the character in control at that moment, and the swaps
are left out: the other character stands still, as it does in the one-player
game. A press held through a swap is let go by one player and taken up by the
other at the swap.

    python3 tools/replays/two_players.py            # every data/replays/N.json and N-revive.json
    python3 tools/replays/two_players.py 1 17       # those levels
    python3 tools/replays/two_players.py --together 1 3

Writes data/replays/two-players/N.json (version 2, "players": 2). With
--together it also writes N-together.json for the levels named: the converted
replay with each player's turn started as early as it still wins, so that both
players move in the same frames (a search that runs the game, EMBERFROST names
the binary, default build/emberfrost). A turn is a run of one player's events;
each is moved earlier by the most (in steps of 10 frames) that still wins
without a death, the later turns moving with it.
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPLAYS = os.path.join(HERE, "..", "..", "data", "replays")

# The one-player keys and buttons, by action; and each player's.
SOLO_KEYS = {"Left": "left", "Right": "right", "Up": "jump"}
SOLO_BUTTONS = {"BtnLeft": "left", "BtnRight": "right", "BtnJump": "jump"}
PLAYER_KEYS = {1: {"left": "A", "right": "D", "jump": "W"}, 2: {"left": "Left", "right": "Right", "jump": "Up"}}
PLAYER_BUTTONS = {1: {"left": "BtnLeft", "right": "BtnRight", "jump": "FireJump"},
                  2: {"left": "IceLeft", "right": "IceRight", "jump": "IceJump"}}
SWAP_KEYS = {"S", "Shift"}


def convert(script):
    player = 2            # ice has control at the start
    held_keys = {}        # action -> player, keys held now
    pointer_action = {}   # pointer -> (action or "swap" or None, player)
    events = []

    def key_event(frame, action, p, down):
        events.append({"frame": frame, "key": PLAYER_KEYS[p][action], "action": "down" if down else "up",
                       "player": p})

    for e in script["events"]:
        frame = e["frame"]
        if "key" in e:
            k, down = e["key"], e["action"] == "down"
            if k in SWAP_KEYS:
                if down:
                    player = swap(frame, player, held_keys, key_event)
                continue
            action = SOLO_KEYS.get(k)
            if action is None:   # a key of no character (Escape, Return): anybody's
                events.append(dict(e, player=player))
                continue
            if down:
                if action in held_keys:
                    continue
                held_keys[action] = player
                key_event(frame, action, player, True)
            elif action in held_keys:
                key_event(frame, action, held_keys.pop(action), False)
            continue
        pointer = e["pointer"]
        if e["action"] == "down":
            element = e.get("element")
            if element == "BtnSwap":
                pointer_action[pointer] = ("swap", player)
                player = swap(frame, player, held_keys, key_event)
                continue
            action = SOLO_BUTTONS.get(element)
            if action:
                pointer_action[pointer] = (action, player)
                events.append(dict(e, element=PLAYER_BUTTONS[player][action], player=player))
                continue
            pointer_action[pointer] = (None, player)
            events.append(dict(e, player=player))
            continue
        action, owner = pointer_action.get(pointer, (None, player))
        if e["action"] == "up":
            pointer_action.pop(pointer, None)
        if action == "swap":
            continue
        events.append(dict(e, player=owner))
    out = {k: v for k, v in script.items() if k not in ("events", "version")}
    return dict({"version": 2, "players": 2}, **out, events=events)


def swap(frame, player, held_keys, key_event):
    other = 1 if player == 2 else 2
    for action in list(held_keys):
        key_event(frame, action, held_keys[action], False)
        held_keys[action] = other
        key_event(frame, action, other, True)
    return other


def turns(events):
    """The events cut into turns: runs of events of one player."""
    out = []
    for e in events:
        if out and out[-1][0] == e.get("player"):
            out[-1][1].append(e)
        else:
            out.append((e.get("player"), [e]))
    return out


def wins(script):
    binary = os.environ.get("EMBERFROST", "build/emberfrost")
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(script, f)
        path = f.name
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([binary, "--headless", "--input", path, "--data-dir", data, "--frames", "7200"],
                             capture_output=True, text=True).stdout
    os.unlink(path)
    return " won=true deaths=0 " in out


def together(script):
    """Each turn started as early as the level still allows (see the module's text)."""
    cut = turns(script["events"])
    shifts = [0] * len(cut)

    def with_shifts():
        events, moved = [], 0
        for (_, turn), shift in zip(cut, shifts):
            moved += shift
            events += [dict(e, frame=e["frame"] - moved) for e in turn]
        events.sort(key=lambda e: e["frame"])
        return dict(script, events=events, frames=script["frames"] - moved)

    for k in range(1, len(cut)):
        room = cut[k][1][0]["frame"] - cut[k - 1][1][0]["frame"]
        for shift in range(room, 0, -10):
            shifts[k] = shift
            if wins(with_shifts()):
                break
        else:
            shifts[k] = 0
    return with_shifts()


def is_replay(name):
    stem = name[:-5]
    return name.endswith(".json") and (stem.isdigit() or (stem.endswith("-revive") and stem[:-7].isdigit()))


def main(args):
    together_levels = []
    if args and args[0] == "--together":
        together_levels, args = args[1:], args[1:]
    levels = args
    out_dir = os.path.join(REPLAYS, "two-players")
    os.makedirs(out_dir, exist_ok=True)
    if not levels:
        levels = sorted((n[:-5] for n in os.listdir(REPLAYS) if is_replay(n)), key=lambda n: (int(n.split("-")[0]), n))

    def write(name, script):
        with open(os.path.join(out_dir, name + ".json"), "w") as f:
            json.dump(script, f, indent=1)
            f.write("\n")

    for level in levels:
        with open(os.path.join(REPLAYS, level + ".json")) as f:
            script = convert(json.load(f))
        write(level, script)
        if level in together_levels:
            write(level + "-together", together(script))
    print("wrote the two-player replays of %d levels to %s" % (len(levels), os.path.relpath(out_dir)))


if __name__ == "__main__":
    main(sys.argv[1:])
