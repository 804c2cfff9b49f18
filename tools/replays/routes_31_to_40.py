"""Winning plans of levels "31" to "40" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["31"] = [
    # Ice walks along the upper floor (the blue diamond) on to the button
    # over the pit: the plank rises.
    ("right",), ("stop_at", "Ice", 7.7),
    ("swap",),
    # Fire takes the red diamond, crosses the pit on the plank (the white
    # diamond) and stands on the button under the upper floor's end.
    ("right",), ("stop_at", "Fire", 4.4), ("wait_above", "Plank", -0.13), ("right",), ("stop_at", "Fire", 12.2),
    ("swap",),
    # Ice passes the risen gate, drops off the upper floor's end to its door.
    ("wait_above", "GateIce", 6.3), ("right",), ("stop_at", "Ice", 17.7),
    ("swap",),
    ("right",), ("stop_at", "Fire", 15.7),
]
