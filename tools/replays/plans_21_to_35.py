"""Winning plans of levels "21" to "35" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {
    "21": [
        # Ice stands on the near button and waits while both gates rise.
        ("right",), ("stop_at", "Ice", 4.95), ("wait", 240),
        ("swap",),
        # Fire through both gates, over the water, on to the far button.
        ("right",), ("jump_at", "Fire", 13.3), ("stop_at", "Fire", 23.95), ("settle", "Fire"),
        ("swap",),
        # Ice through the gates and the water, over the fire character (the
        # white diamond over the far button) and the lava to its door.
        ("right",), ("jump_at", "Ice", 22.6), ("jump_at", "Ice", 28.3), ("stop_at", "Ice", 36.45),
        ("swap",),
        # Fire through the lava to its door.
        ("right",), ("stop_at", "Fire", 34.95),
    ],
}

PLANS["22"] = [
    # Ice wades the water (the blue diamond), climbs out and pushes the box
    # against the step, on to the plank's button; up on the step (the white
    # diamond), over the lava to its door.
    ("right",), ("jump_at", "Ice", 12.2), ("stop_when_blocked", "Ice"), ("settle", "Ice"),
    ("jump",), ("right_above", "Ice", 1.5), ("jump_at", "Ice", 25.3), ("stop_at", "Ice", 36.45),
    ("swap",),
    # Fire over the risen plank, up the box and the step, through the lava.
    ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"),
    ("jump",), ("right_above", "Fire", 1.5), ("stop_at", "Fire", 34.95),
]

PLANS["23"] = [
    # Fire steps on the timed button and holds it.
    ("swap",), ("right",), ("stop_at", "Fire", 4.95),
    ("swap",),
    # Ice jumps over the fire character, walks slowly over the frost (the
    # white diamond), through the gate, jumps the lava to its door.
    ("right",), ("jump_at", "Ice", 3.2), ("stop_at", "Ice", 20.0),
    ("swap",),
    # Fire lets go and runs over the frost through the gate before it falls;
    # over the water, through the lava to its door.
    ("right",), ("jump_at", "Fire", 21.4), ("stop_at", "Fire", 33.45),
    ("swap",),
    ("right",), ("jump_at", "Ice", 26.3), ("stop_at", "Ice", 31.95),
]

PLANS["24"] = [
    # Ice walks on to the lowered lift at the foot of the shelf.
    ("right",), ("stop_at", "Ice", 13.0), ("settle", "Ice"),
    ("swap",),
    # Fire jumps on to the ice character's head, from there on to the shelf,
    # and stands on the lift's button.
    ("right",), ("jump_at", "Fire", 11.4), ("stop_at", "Fire", 12.9), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 3.4),
    ("stop_at", "Fire", 16.95),
    ("swap",),
    # Ice rides up, jumps over the fire character, wades the water, jumps the lava.
    ("wait", 200), ("right",), ("jump_at", "Ice", 15.3), ("jump_at", "Ice", 25.4), ("stop_at", "Ice", 32.95),
    ("swap",),
    # Fire jumps the water, wades the lava to its door.
    ("right",), ("jump_at", "Fire", 20.4), ("stop_at", "Fire", 30.95),
]

PLANS["25"] = [
    # Fire wades the lava (the red diamond), swings the lever, jumps the water.
    ("swap",), ("right",), ("jump_at", "Fire", 13.9), ("jump_at", "Fire", 24.4), ("stop_at", "Fire", 38.45),
    ("swap",),
    # Ice over the lowered bridge, through the water to its door.
    ("right",), ("stop_at", "Ice", 36.45),
]

PLANS["26"] = [
    # Ice holds the shutter's button until the beam has frozen the pond.
    ("right",), ("stop_at", "Ice", 4.95), ("wait", 270),
    ("swap",),
    # Fire jumps over the ice character, runs over the frozen pond, wades
    # the lava to its door.
    ("right",), ("jump_at", "Fire", 3.2), ("stop_at", "Fire", 32.95),
    ("swap",),
    # Ice walks slowly over the pond, jumps the lava.
    ("right",), ("jump_at", "Ice", 22.3), ("stop_at", "Ice", 30.95),
]

PLANS["27"] = [
    # Ice jumps the lava trough (the white diamond) and waits at the wall.
    ("right",), ("jump_at", "Ice", 8.4), ("stop_at", "Ice", 14.2),
    ("swap",),
    # Fire walks into the trough on to the shutter's button (the red
    # diamond) and stays while the beam thaws the wall.
    ("right",), ("stop_at", "Fire", 10.2), ("wait", 330),
    ("swap",),
    # Ice wades the meltwater (the blue diamond) to its door.
    ("right",), ("stop_at", "Ice", 34.95),
    ("swap",),
    # Fire climbs out of the trough, jumps the water.
    ("right",), ("jump_at", "Fire", 10.6), ("jump_at", "Fire", 14.4), ("stop_at", "Fire", 32.95),
]

PLANS["28"] = [
    # Ice jumps the lava, wades the water (the blue diamond), crosses the
    # snow slowly (the white diamond) and pushes the weight off its pedestal.
    ("right",), ("jump_at", "Ice", 8.3), ("stop_when_blocked", "Ice"),
    ("settle", "Ice"), ("jump",), ("right_above", "Ice", 1.8), ("stop_at", "Ice", 47.95),
    ("swap",),
    # Fire under the drawn-up curtain, through the lava to its door.
    ("right",), ("stop_at", "Fire", 13.95),
]

PLANS["29"] = [
    # Ice pushes the knob to the end of its rail: the mirror turns, the beam
    # reaches the crystal and the plank rises out of the pit.
    # Ice jumps over the knob, drops off the ledge (the white diamond),
    # wades the water, jumps the lava to its door.
    ("right",), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 5.3),
    ("jump_at", "Ice", 25.3), ("stop_at", "Ice", 37.45),
    ("swap",),
    # Fire over the risen plank, over the water, through the lava.
    ("right",), ("jump_at", "Fire", 20.3), ("stop_at", "Fire", 35.45),
]

PLANS["30"] = [
    # Fire wades the lava (the red diamond) and waits short of the ferry's button.
    ("swap",), ("right",), ("jump_at", "Fire", 15.3), ("stop_at", "Fire", 17.3),
    ("swap",),
    # Ice steps on to the ferry.
    ("right",), ("stop_at", "Ice", 9.0), ("settle", "Ice"),
    ("swap",),
    # Fire stands on the button.
    ("right",), ("stop_at", "Fire", 18.45),
    ("swap",),
    # Ice rides the ferry over the lava (the white diamond), steps off,
    # jumps over the fire character and wades the water.
    ("wait_near", "Ferry", 15.0), ("right",), ("jump_at", "Ice", 17.2), ("stop_at", "Ice", 34.95),
    ("swap",),
    # Fire jumps the water to its door.
    ("right",), ("jump_at", "Fire", 23.3), ("stop_at", "Fire", 32.95),
]

PLANS["31"] = [
    # Ice holds the shutter's button until the beam has frozen the pond.
    ("right",), ("stop_at", "Ice", 4.95), ("wait", 270),
    ("swap",),
    # Fire jumps over the ice character, runs over the frozen pond and holds
    # the gate's near button.
    ("right",), ("jump_at", "Fire", 3.2), ("stop_at", "Fire", 17.95), ("wait", 60),
    ("swap",),
    # Ice crosses the pond slowly (the blue diamond), jumps over the fire
    # character, through the gate on to the far button.
    ("right",), ("jump_at", "Ice", 16.4), ("stop_at", "Ice", 24.95), ("settle", "Ice"),
    ("swap",),
    # Fire through the gate, over the ice character (the white diamond), through the lava.
    ("right",), ("jump_at", "Fire", 23.4), ("stop_at", "Fire", 36.95),
    ("swap",),
    ("right",), ("jump_at", "Ice", 28.3), ("stop_at", "Ice", 34.95),
]

PLANS["32"] = [
    # Ice walks up to the ice wall.
    ("right",), ("stop_at", "Ice", 9.3),
    ("swap",),
    # Fire stands on the shutter's button while the beam thaws the wall.
    ("right",), ("stop_at", "Fire", 3.95), ("wait", 330),
    ("swap",),
    # Ice wades the meltwater (the white diamond), pushes the weight off its
    # pedestal and waits while the curtain draws up; over the pedestal and
    # the weight, under the curtain, through the water, over the lava.
    ("right",), ("stop_at", "Ice", 16.2), ("wait", 150), ("jump",), ("right_above", "Ice", 1.6),
    ("jump_at", "Ice", 29.3), ("stop_at", "Ice", 36.95),
    ("swap",),
    # Fire jumps the meltwater, the pedestal and the weight, and the water.
    ("right",), ("jump_at", "Fire", 9.3), ("stop_at", "Fire", 15.8), ("settle", "Fire"), ("jump",),
    ("right_above", "Fire", 1.6), ("jump_at", "Fire", 24.3), ("stop_at", "Fire", 34.95),
]

PLANS["33"] = [
    # Fire pushes the box against the kerb, under the beam, and jumps over it
    # and the kerb (the white diamond): the beam goes on from the box to the
    # mirror and thaws the wall.
    ("swap",), ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.5),
    ("stop_at", "Fire", 10.8), ("wait", 200),
    ("swap",),
    # Ice wades the meltwater (the blue diamond), jumps the lava to its door.
    ("right",), ("jump_at", "Ice", 26.3), ("stop_at", "Ice", 37.95),
    ("swap",),
    # Fire jumps the meltwater, wades the lava to its door.
    ("right",), ("jump_at", "Fire", 12.3), ("stop_at", "Fire", 35.95),
]

PLANS["34"] = [
    # Ice stands at the foot of the shelf.
    ("right",), ("stop_at", "Ice", 11.3), ("settle", "Ice"),
    ("swap",),
    # Fire jumps on to the ice character's head, from there on to the shelf
    # (the white diamond) and pushes the weight off its pedestal; the curtain
    # draws up. Over the weight, off the shelf, over the water, through the lava.
    ("right",), ("jump_at", "Fire", 9.7), ("stop_at", "Fire", 11.2), ("settle", "Fire"), ("jump",),
    ("right_above", "Fire", 3.4), ("stop_when_blocked", "Fire"), ("wait", 150), ("jump",), ("right_above", "Fire", 4.4),
    ("jump_at", "Fire", 23.3), ("stop_at", "Fire", 36.95),
    ("swap",),
    # Ice under the shelf and the drawn-up curtain, through the water, over the lava.
    ("right",), ("jump_at", "Ice", 28.3), ("stop_at", "Ice", 34.95),
]

PLANS["35"] = [
    # Ice holds the timed button while the gate rises.
    ("right",), ("stop_at", "Ice", 5.95), ("wait", 60),
    ("swap",),
    # Fire jumps over the ice character, rides the ferry over the pit (the
    # white diamond), walks through the gate, over the water and through the lava.
    ("right",), ("jump_at", "Fire", 4.2), ("stop_at", "Fire", 9.4), ("wait_near", "Ferry", 10.75), ("right",),
    ("stop_at", "Fire", 10.9), ("wait_near", "Ferry", 15.25), ("right",), ("jump_at", "Fire", 23.3),
    ("stop_at", "Fire", 35.7),
    ("swap",),
    # Ice lets go as the ferry turns back at the far end, reaches the near end
    # as the ferry does, rides over and runs through the gate in time.
    ("wait_near", "Ferry", 15.25), ("wait", 150), ("right",), ("stop_at", "Ice", 10.9),
    ("wait_near", "Ferry", 15.25), ("right",), ("jump_at", "Ice", 28.3), ("stop_at", "Ice", 33.95),
]
