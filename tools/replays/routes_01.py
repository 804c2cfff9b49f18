"""The winning plan of level "1" for tune.py: steps that wait for positions,
the ice character first (it has control at the start)."""

PLANS = {}

PLANS["1"] = [
    # Ice drops off the start ledge to the floor, wades the water under the
    # shelf (the blue diamond), walks up the slope, jumps the black pool (the
    # white diamond), jumps on to the ledge by the right wall and from it up
    # on to the top floor, and walks back left to its door.
    ("right",), ("jump_at", "Ice", 13.7), ("jump_at", "Ice", 16.8), ("stop_at", "Ice", 18.0), ("settle", "Ice"),
    ("jump",), ("left_above", "Ice", 6.2), ("stop_at", "Ice", 11.0),
    ("swap",),
    # Fire jumps from the start ledge up on to the shelf, wades the lava (the
    # red diamond), walks off the shelf on to the slope and takes the same way
    # up to its door.
    ("right",), ("jump_at", "Fire", 3.25), ("stop_at", "Fire", 8.15), ("settle", "Fire"),
    ("right",), ("jump_at", "Fire", 13.7), ("jump_at", "Fire", 16.8),
    ("stop_at", "Fire", 18.0), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 6.2), ("stop_at", "Fire", 12.5),
]
