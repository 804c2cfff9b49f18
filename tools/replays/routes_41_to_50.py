"""Winning plans of levels "41" to "50" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["43"] = [
    # Fire jumps on to the ice character's head.
    ("swap",), ("right",), ("jump_at", "Fire", 1.1), ("stop_at", "Fire", 1.9), ("settle", "Fire"),
    # Ice wades the water (the blue diamond) carrying the fire character
    # (the white diamond at its height) to the island.
    ("swap",), ("right",), ("stop_at", "Ice", 9.6), ("settle", "Ice"),
    # Fire steps off the ice character's head and waits on the island.
    ("swap",), ("right",), ("stop_at", "Fire", 11.2), ("settle", "Fire"),
    # Ice jumps on to the fire character's head.
    ("swap",), ("right",), ("jump_at", "Ice", 9.9), ("stop_at", "Ice", 11.1), ("settle", "Ice"),
    # Fire wades the lava (the red diamond) carrying the ice character to its door.
    ("swap",), ("right",), ("stop_at", "Fire", 18.4), ("settle", "Fire"),
    # Ice steps down to its door.
    ("swap",), ("left",), ("stop_at", "Ice", 17.5),
]
