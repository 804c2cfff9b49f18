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

Writes data/replays/two-players/N.json (version 2, "players": 2), and for
level 1 also 1-together.json: the same moves with player 1 starting at once
instead of waiting for player 2 to reach the door, both players walking and
jumping in the same frames (the level's two paths do not cross).
"""

import json
import os
import sys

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


def together(script):
    """Player 1's moves moved to start in the frame player 2's start."""
    events = script["events"]
    first = {p: min(e["frame"] for e in events if e.get("player") == p) for p in (1, 2)}
    shift = first[1] - first[2]
    moved = [dict(e, frame=e["frame"] - shift) if e.get("player") == 1 else dict(e) for e in events]
    moved.sort(key=lambda e: e["frame"])
    return dict(script, events=moved, frames=script["frames"] - shift)


def is_replay(name):
    stem = name[:-5]
    return name.endswith(".json") and (stem.isdigit() or (stem.endswith("-revive") and stem[:-7].isdigit()))


def main(levels):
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
        if level == "1":
            write("1-together", together(script))
    print("wrote the two-player replays of %d levels to %s" % (len(levels), os.path.relpath(out_dir)))


if __name__ == "__main__":
    main(sys.argv[1:])
