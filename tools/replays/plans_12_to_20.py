"""Winning plans of levels "12" to "20" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {
    "12": [
        # Ice wades the water (the blue diamond), pushes the box along the far
        # floor against the kerb, where it stands on the shutter's button; up
        # on the box, over the kerb and the lava, and waits.
        ("right",), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 1.0),
        ("jump_at", "Ice", 12.8), ("stop_at", "Ice", 14.45), ("settle", "Ice"),
        ("swap",),
        # Fire runs over the frozen pool, jumps the box, through the lava (the
        # red diamond), over the ice character on to the gate's button.
        ("right",), ("jump_at", "Fire", 11.0), ("stop_at", "Fire", 13.6), ("settle", "Fire"),
        ("jump",), ("right_above", "Fire", 1.4), ("stop_at", "Fire", 15.65), ("settle", "Fire"), ("wait", 90),
        ("swap",),
        # Ice jumps over the fire character and the black pool, through the gate.
        ("right",), ("jump_at", "Ice", 14.55), ("stop_at", "Ice", 18.55),
        ("swap",),
        # Fire over the black pool to its door.
        ("right",), ("jump_at", "Fire", 15.8), ("stop_at", "Fire", 17.4),
    ],
}

PLANS["13"] = [
    # Ice holds the timed button, runs through the gate, jumps the black pool
    # (the white diamond) and stands on the water plank's button.
    ("right",), ("stop_at", "Ice", 3.45), ("wait", 90), ("right",), ("jump_at", "Ice", 5.5), ("stop_at", "Ice", 10.2),
    ("swap",),
    # Fire does the same, jumps over the ice character on to the risen plank,
    # wades the lava (the red diamond), climbs out and swings the lever.
    ("right",), ("stop_at", "Fire", 3.45), ("wait", 90), ("right",), ("jump_at", "Fire", 5.5),
    ("jump_at", "Fire", 9.3), ("jump_at", "Fire", 22.9), ("stop_at", "Fire", 26.45),
    ("swap",),
    # Ice wades the water (the plank has sunk), climbs out and walks over the
    # lava's plank to its door.
    ("right",), ("jump_at", "Ice", 15.9), ("stop_at", "Ice", 25.45),
]

PLANS["14"] = [
    # Ice wades the water, jumps the lava, up the slope and through the first
    # gate; it waits short of the lever.
    ("right",), ("jump_at", "Ice", 6.1), ("stop_at", "Ice", 14.15),
    ("swap",),
    # Fire jumps the water, wades the lava, through the first gate to its door.
    ("right",), ("jump_at", "Fire", 3.1), ("stop_at", "Fire", 13.45),
    ("swap",),
    # Ice swings the lever: the mirror turns into the beam, the second gate
    # rises, and the ice character jumps the black pool to its door.
    ("right",), ("stop_at", "Ice", 15.55), ("wait_near_y", "GateIce", 4.22), ("right",), ("jump_at", "Ice", 16.1),
    ("stop_at", "Ice", 18.45),
]

PLANS["15"] = [
    # Ice pushes the box against the gate, on to its button; over the box
    # into the updraft (the white diamond), on to the ledge, through the
    # water, over the lava into the second updraft, over the black pool.
    ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 0.9),
    ("jump_at", "Ice", 11.2), ("stop_at", "Ice", 14.0), ("right_above", "Ice", 6.3), ("jump_at", "Ice", 15.6),
    ("stop_at", "Ice", 18.45),
    ("swap",),
    # Fire the same way, over the water and through the lava.
    ("right",), ("jump_at", "Fire", 5.0), ("jump_at", "Fire", 9.6), ("stop_at", "Fire", 11.7),
    ("settle", "Fire"), ("right",), ("stop_at", "Fire", 14.0),
    ("settle", "Fire"), ("jump",), ("right_above", "Fire", 6.3), ("stop_at", "Fire", 15.0),
    ("settle", "Fire"), ("right",), ("jump_at", "Fire", 15.6), ("stop_at", "Fire", 17.55),
]

PLANS["16"] = [
    # Ice walks under the lever (the shutter slides off the beam and the ice
    # wall melts before it), wades the meltwater (the blue diamond), jumps
    # the lava and holds the near button.
    ("right",), ("jump_at", "Ice", 11.0),
    ("stop_at", "Ice", 13.7),
    ("swap",),
    # Fire jumps the meltwater (the white diamond), wades the lava, jumps
    # over the ice character through the open gate and holds the far button.
    ("right",), ("jump_at", "Fire", 7.4), ("jump_at", "Fire", 12.9), ("stop_at", "Fire", 16.7),
    ("swap",),
    # Ice through the gate, over the fire character to its door.
    ("right",), ("jump_at", "Ice", 15.8), ("stop_at", "Ice", 18.5),
    ("swap",),
    ("right",), ("stop_at", "Fire", 17.7),
]

PLANS["17"] = [
    # Ice jumps on to the plinth (the white diamond) and pushes the weight
    # off it: the chain draws itself up. Ice pushes the weight under the
    # chain against the gate, on to its button; over the weight once the
    # gate is up, through the water, over the lava.
    ("right",), ("jump_at", "Ice", 2.4), ("stop_at", "Ice", 3.4), ("settle", "Ice"),
    ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 0.8),
    ("jump_at", "Ice", 14.9), ("stop_at", "Ice", 18.45),
    ("swap",),
    # Fire on to the plinth, under the chain, over the weight and the water,
    # through the lava to its door.
    ("right",), ("jump_at", "Fire", 2.4), ("jump_at", "Fire", 9.7), ("jump_at", "Fire", 13.1),
    ("stop_at", "Fire", 17.35),
]

PLANS["18"] = [
    # Ice pushes the knob to the end of its rail (the mirror turns, the beam
    # freezes the pool), jumps over it (the white diamond), walks over the
    # pool, holds the timed button, runs through the gate and jumps the lava.
    ("right",), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 1.4),
    ("stop_at", "Ice", 21.45), ("wait", 90), ("right",), ("jump_at", "Ice", 24.4), ("stop_at", "Ice", 27.45),
    ("swap",),
    # Fire over the knob, fast over the frozen pool, the timed gate, through
    # the lava to its door.
    ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.4),
    ("stop_at", "Fire", 21.45), ("wait", 90), ("right",), ("stop_at", "Fire", 26.55),
]

PLANS["20"] = [
    # Ice pushes the box against the first gate, on to its button, and jumps
    # over it; rides the lift over the pit (the white diamond); stands on
    # the shutter's button until the lamp's beam is free (it freezes the
    # pool), wades or walks over the pool and holds the last gate's near button.
    ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 0.9),
    ("stop_at", "Ice", 9.55), ("wait_near", "Lift", 10.75), ("right",), ("stop_at", "Ice", 10.7),
    ("wait_near", "Lift", 14.25), ("right",), ("stop_at", "Ice", 15.95), ("wait", 90),
    ("right",), ("stop_at", "Ice", 25.45),
    ("swap",),
    # Fire over the box, on the lift over the pit, fast over the frozen pool,
    # over the ice character through the gate on to the far button.
    ("right",), ("jump_at", "Fire", 6.2), ("stop_at", "Fire", 9.5), ("settle", "Fire"), ("wait_near", "Lift", 10.75), ("right",), ("stop_at", "Fire", 10.7),
    ("wait_near", "Lift", 14.25), ("right",), ("jump_at", "Fire", 24.6), ("stop_at", "Fire", 28.95),
    ("swap",),
    # Ice through the gate, over the fire character, through the water, over
    # the lava and the black pool to its door.
    ("right",), ("jump_at", "Ice", 28.2), ("jump_at", "Ice", 33.1), ("stop_at", "Ice", 35.2), ("settle", "Ice"),
    ("right",), ("jump_at", "Ice", 35.6), ("stop_at", "Ice", 39.25),
    ("swap",),
    # Fire over the water, through the lava, over the black pool to its door.
    ("right",), ("jump_at", "Fire", 30.1), ("jump_at", "Fire", 35.6), ("stop_at", "Fire", 38.15),
]

PLANS["19"] = [
    # Ice holds the timed button, wades the water, jumps the lava through the
    # gate into the updraft, up on to the ledge, through the first gate; it
    # waits short of the lever.
    ("right",), ("stop_at", "Ice", 3.2), ("wait", 90), ("right",), ("jump_at", "Ice", 5.6),
    ("stop_at", "Ice", 14.15),
    ("swap",),
    # Fire the same way over the water and through the lava, jumps into the
    # updraft, through the first gate to its door.
    ("right",), ("stop_at", "Fire", 3.2), ("wait", 90), ("right",), ("jump_at", "Fire", 4.1),
    ("stop_at", "Fire", 6.3), ("settle", "Fire"), ("right",), ("jump_at", "Fire", 8.3), ("stop_at", "Fire", 13.2),
    ("swap",),
    # Ice swings the lever: the mirror turns into the beam, the second gate
    # rises, and the ice character jumps the black pool to its door.
    ("right",), ("stop_at", "Ice", 15.55), ("wait_near_y", "GateIce", 5.72), ("right",), ("jump_at", "Ice", 16.1),
    ("stop_at", "Ice", 18.45),
]
