"""Winning plans of levels "9" to "14" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["9"] = [
    # Ice wades the pond (the blue diamond) and knocks the weight off its
    # stone (the curtain draws up), hops the stone, climbs the weight (pushed
    # against the ledge) and the ledge, jumps on to the roof for the white
    # diamond and back, and waits at the gate.
    ("left",), ("stop_at", "Ice", 5.3), ("settle", "Ice"), ("wait", 30), ("left",), ("jump",),
    ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("left_above", "Ice", 1.6),
    ("stop_when_blocked", "Ice"), ("right",), ("jump_at", "Ice", 2.2), ("stop_at", "Ice", 6.6),
    ("settle", "Ice"), ("left",), ("jump_at", "Ice", 4.6), ("stop_when_blocked", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond), climbs the far ledge and holds
    # the button: the gate before the ice door rises.
    ("right",), ("jump_at", "Fire", 15.5), ("stop_at", "Fire", 16.8), ("settle", "Fire"),
    ("swap",),
    # Ice goes through the gate to its door.
    ("wait_above", "GateIce", 4.4), ("left",), ("stop_at", "Ice", 0.75),
    ("swap",),
    # Fire under the drawn-up curtain to its door.
    ("right",), ("stop_at", "Fire", 18.4),
]

PLANS["10"] = [
    # Ice wades the pond (the blue diamond), jumps out on to the middle floor,
    # walks under the lever (the plank rises) and waits on the lift.
    ("right",), ("jump_at", "Ice", 7.9), ("stop_at", "Ice", 12.15),
    ("swap",),
    # Fire over the plank, over the ice character, through the lava (the red
    # diamond), under the lever by its door (the lift rises) into its door.
    ("wait_above", "Plank", -0.2), ("right",), ("jump_at", "Fire", 10.5), ("stop_at", "Fire", 18.5),
    ("swap",),
    # Ice rides the lift (the white diamond) and jumps on to the gallery.
    ("wait_above", "Lift", 3.0), ("right",), ("jump_at", "Ice", 12.3), ("stop_at", "Ice", 16.2),
]
