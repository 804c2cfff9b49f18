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

PLANS["32"] = [
    # Ice walks left on to the lift in its shaft.
    ("left",), ("stop_at", "Ice", 8.3),
    ("swap",),
    # Fire walks to the lift's button by the right wall (a red diamond).
    ("right",), ("stop_at", "Fire", 17.7),
    ("swap",),
    # Ice rides up (the white diamond), steps on to the balcony (the blue
    # diamond) and on to the bridge's button: the bridge comes down.
    ("wait_above", "Lift", 3.8), ("left",), ("stop_at", "Ice", 4.55),
    ("swap",),
    # Fire leaves the button, waits for the lift to sink back into its
    # shaft, and crosses the water on the bridge (the other red diamond).
    ("wait_below", "Bridge", -0.18), ("left",), ("stop_at", "Fire", 9.8), ("wait_below", "Lift", -0.18),
    ("left",), ("stop_at", "Fire", 1.05),
    ("swap",),
    ("left",), ("stop_at", "Ice", 1.55),
]

PLANS["33"] = [
    # Fire pushes the box against the kerb, under the beam: the beam goes on
    # from the box to the mirror and thaws the wall.
    ("swap",), ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("wait", 150),
    # Over the box and the kerb (the white diamond), over the meltwater (the
    # red diamond) into the pen to its door.
    ("jump",), ("right_above", "Fire", 1.4), ("jump_at", "Fire", 9.9), ("stop_at", "Fire", 14.7),
    ("swap",),
    # Ice (the blue diamond) jumps over the fire character, wades the
    # meltwater, jumps the kerb and the box to its door at the far left.
    ("left",), ("jump_at", "Ice", 16.1), ("jump_at", "Ice", 7.9), ("stop_at", "Ice", 0.95),
]

PLANS["34"] = [
    # Ice pushes the knob to the end of its rail: the mirror tips and the
    # beam freezes the pond. Over the knob (the white diamond), slowly over
    # the frozen pond (the blue diamond), over the fire character to its door.
    ("right",), ("stop_when_blocked", "Ice"), ("jump",), ("right_above", "Ice", 1.4),
    ("jump_at", "Ice", 13.9), ("stop_at", "Ice", 18.05),
    ("swap",),
    # Fire (the red diamond) runs over the frozen pond to its door.
    ("left",), ("stop_at", "Fire", 6.35),
]

PLANS["35"] = [
    # Fire walks up to the shelf and stands against it.
    ("swap",), ("right",), ("stop_when_blocked", "Fire"),
    ("swap",),
    # Ice jumps on to the fire character's head, from there on to the shelf
    # (the white diamond), and walks under the lever (the blue diamond) to
    # its door: the bridge comes down.
    ("right",), ("jump_at", "Ice", 10.2), ("stop_at", "Ice", 11.6), ("settle", "Ice"), ("jump",),
    ("right_above", "Ice", 3.4), ("stop_at", "Ice", 17.45),
    ("swap",),
    # Fire crosses the water on the bridge (the red diamond) to its door.
    ("wait_below", "Bridge", -0.12), ("left",), ("stop_at", "Fire", 0.7),
]
