"""Winning plans of levels "4" to "11" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {
    "4": [
        # Ice pushes the box on to the button in front of the first gate, jumps
        # over it once the gate is up, wades through the water, holds the
        # timed button until its gate is up and runs for it over the lava
        # before the time is out.
        ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 0.9), ("stop_at", "Ice", 11.45), ("wait", 220),
        ("right",), ("jump_at", "Ice", 11.9), ("stop_at", "Ice", 18.25),
        ("swap",),
        # Fire over the box, over the water on to the timed button, then
        # through the lava and under the gate.
        ("right",), ("jump_at", "Fire", 8.3), ("stop_at", "Fire", 11.45), ("settle", "Fire"), ("wait", 220),
        ("right",), ("stop_at", "Fire", 16.95),
    ],
}

PLANS["5"] = [
    # Ice (the fire character holds the first button from the start): through
    # the water, over the lava, under the gate, on to the lift as it comes
    # down over the black well, off it at the top, on to the second button.
    ("right",), ("jump_at", "Ice", 7.0), ("stop_at", "Ice", 10.6),
    ("wait_near_y", "Lift", 0.1), ("right",), ("stop_at", "Ice", 12.0),
    ("wait_near_y", "Lift", 2.3), ("right",), ("stop_at", "Ice", 14.45),
    ("swap",),
    # Fire: over the water, through the lava, up on the lift, over the ice
    # character and through the gate it holds open, to its door.
    ("right",), ("jump_at", "Fire", 4.3), ("stop_at", "Fire", 10.6),
    ("wait_near_y", "Lift", 0.1), ("right",), ("stop_at", "Fire", 12.0),
    ("wait_near_y", "Lift", 2.3), ("right",), ("jump_at", "Fire", 13.5), ("stop_at", "Fire", 18.35),
    ("swap",),
    ("right",), ("stop_at", "Ice", 17.25),
]
