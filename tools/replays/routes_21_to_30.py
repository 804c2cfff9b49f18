"""Winning plans of levels "21" to "29" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {
    "21": [
        # Ice wades the pool (the blue diamond) and stands on the button.
        ("right",), ("stop_at", "Ice", 15.95), ("wait_above", "Gate", 2.9),
        ("swap",),
        # Fire over the step (the white diamond), under the risen gate (the
        # red diamond) into its door.
        ("left",), ("jump_at", "Fire", 6.9), ("stop_at", "Fire", 1.25),
        ("swap",),
        # Ice steps off the button into its own door.
        ("right",), ("stop_at", "Ice", 17.95),
    ],
}

PLANS["22"] = [
    # Fire pushes the box through the lava against the kerb, then wades back
    # (the red diamond, the white one over the lava in a jump) to its door.
    ("swap",), ("right",), ("stop_when_blocked", "Fire"),
    ("left",), ("jump_at", "Fire", 8.4), ("stop_at", "Fire", 1.05),
    ("swap",),
    # Ice over the kerb on to the box, from the box up on to the balcony
    # (the blue diamond) and to its door.
    ("left",), ("jump_at", "Ice", 13.6), ("stop_at", "Ice", 12.1), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 3.4),
    ("stop_at", "Ice", 17.75),
]

PLANS["23"] = [
    # Ice jumps out of its hollow on to the pedestal (the white diamond) and
    # stands on the middle button.
    ("right",), ("jump",), ("stop_at", "Ice", 10.5), ("settle", "Ice"),
    ("wait_above", "GateFire", 2.05),
    ("swap",),
    # Fire jumps out of its hollow, slides over the frost under its gate and
    # stands on the button by its door.
    ("left",), ("jump",), ("stop_at", "Fire", 2.25), ("wait_above", "GateIce", 2.05),
    ("swap",),
    # Ice crawls over the frost under its gate (the blue diamond) to its door.
    ("right",), ("stop_at", "Ice", 18.15),
    ("swap",),
    # Fire steps off the button into its door (the red diamond).
    ("left",), ("stop_at", "Fire", 0.85),
]

PLANS["24"] = [
    # Ice jumps out of its hollow, walks (the white diamond) on to the
    # lowered lift at the shelf's foot.
    ("right",), ("jump",), ("stop_at", "Ice", 10.2), ("settle", "Ice"),
    ("swap",),
    # Fire jumps on to the ice character's head, from there on to the shelf
    # (the red diamond), and stands on the lift's button.
    ("right",), ("jump",), ("jump_at", "Fire", 8.7), ("stop_at", "Fire", 10.1), ("settle", "Fire"),
    ("jump",), ("right_above", "Fire", 3.45), ("stop_at", "Fire", 12.95),
    ("wait_above", "Lift", 2.6),
    ("swap",),
    # Ice rides up, jumps over the fire character, wades the water (the blue
    # diamond) to its door.
    ("right",), ("jump_at", "Ice", 11.6), ("stop_at", "Ice", 17.95),
    ("swap",),
    # Fire steps off the button into its door.
    ("right",), ("stop_at", "Fire", 14.15),
]

PLANS["25"] = [
    # Fire jumps out of its hollow, wades the lava (the red diamond), jumps
    # out and walks under the
    # lever (the white diamond), which lowers the bridge; up the step to its door.
    ("swap",), ("right",), ("jump",), ("jump_at", "Fire", 10.0), ("jump_at", "Fire", 14.6), ("stop_at", "Fire", 18.15),
    ("swap",),
    # Ice waits for the bridge, jumps the hollow, crosses the bridge (the blue diamond), up the step to its door.
    ("wait_below", "Bridge", -0.1), ("right",), ("jump_at", "Ice", 1.6), ("jump_at", "Ice", 14.6), ("stop_at", "Ice", 16.45),
]

PLANS["26"] = [
    # Ice walks ahead past the lift (the white diamond).
    ("right",), ("stop_at", "Ice", 9.5),
    ("swap",),
    # Fire walks on to the lowered lift.
    ("right",), ("stop_at", "Fire", 7.25), ("settle", "Fire"),
    ("swap",),
    # Ice wades in under the chimney's wall, rides the updraft (the blue
    # diamond) and steps on to the balcony's button.
    ("right",), ("stop_at", "Ice", 12.9), ("right_above", "Ice", 3.0), ("stop_at", "Ice", 15.45), ("wait_above", "Lift", 3.3),
    ("swap",),
    # Fire steps off the risen lift on to the left balcony (the red diamond) to its door.
    ("left",), ("stop_at", "Fire", 1.55),
    ("swap",),
    # Ice steps off the button into its door.
    ("right",), ("stop_at", "Ice", 17.95),
]

PLANS["27"] = [
    # Ice drops off its shelf and stands on the near button under it.
    ("right",), ("stop_at", "Ice", 2.6), ("settle", "Ice"), ("left",), ("stop_at", "Ice", 1.0),
    ("wait_above", "Gate", 4.7),
    ("swap",),
    # Fire jumps out of its hollow, waits for the ferry, rides it over the
    # pit (the white diamond) and under the gate to the far button.
    ("jump",), ("right_above", "Fire", 0.7), ("stop_at", "Fire", 4.6), ("settle", "Fire"),
    ("wait_near", "Ferry", 5.75), ("right",), ("stop_at", "Fire", 5.75),
    ("wait_near", "Ferry", 10.25), ("right",), ("stop_at", "Fire", 14.45),
    ("swap",),
    # Ice over the empty hollow, rides the ferry over, jumps over the fire
    # character (the blue diamond) to its door.
    ("right",), ("jump_at", "Ice", 2.9), ("stop_at", "Ice", 4.6), ("settle", "Ice"),
    ("wait_near", "Ferry", 5.75), ("right",), ("stop_at", "Ice", 5.75),
    ("wait_near", "Ferry", 10.25), ("right",), ("jump_at", "Ice", 13.3), ("stop_at", "Ice", 18.15),
    ("swap",),
    # Fire steps off the far button (the red diamond) into its door.
    ("right",), ("stop_at", "Fire", 16.45),
]

PLANS["28"] = [
    # Ice pushes the box over the water (the blue diamond) until it drops
    # into the trough on to the button (the white diamond over it), climbs out.
    ("right",), ("stop_at", "Ice", 8.3), ("settle", "Ice"), ("wait_above", "Gate", 4.7),
    ("jump",), ("right_above", "Ice", 0.2), ("stop_at", "Ice", 10.2),
    ("swap",),
    # Fire jumps for the red diamond and goes through the gate to its door.
    ("right",), ("jump_at", "Fire", 11.7), ("stop_at", "Fire", 17.15),
    ("swap",),
    # Ice follows, jumps over the fire character, to its door.
    ("right",), ("jump_at", "Ice", 15.6), ("stop_at", "Ice", 18.35),
]

PLANS["29"] = [
    # Fire jumps out of its hollow (the white diamond), jumps the water and
    # stands at the shelf's foot.
    ("swap",), ("right",), ("jump",), ("jump_at", "Fire", 6.2), ("stop_when_blocked", "Fire"), ("settle", "Fire"),
    ("swap",),
    # Ice jumps out of its hollow, over the fire character's, wades the
    # water, climbs on to the fire character's head and up on to the shelf.
    ("right",), ("jump",), ("jump_at", "Ice", 2.4), ("jump_at", "Ice", 9.7), ("stop_at", "Ice", 11.35), ("settle", "Ice"),
    ("jump",), ("right_above", "Ice", 3.45), ("stop_at", "Ice", 12.6), ("settle", "Ice"),
    ("swap",),
    # Fire steps back out of the way.
    ("left",), ("stop_at", "Fire", 9.0),
    ("swap",),
    # Ice jumps over the box and pushes it off the edge, then goes to its
    # door (the blue diamond).
    ("right",), ("jump",), ("stop_at", "Ice", 15.3), ("settle", "Ice"), ("left",), ("stop_at", "Ice", 12.8),
    ("right",), ("stop_at", "Ice", 18.15),
    ("swap",),
    # Fire climbs the box and the shelf (the red diamond) to its door.
    ("right",), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 10.9), ("settle", "Fire"),
    ("jump",), ("right_above", "Fire", 3.45), ("stop_at", "Fire", 16.35),
]

PLANS["30"] = [
    # Fire jumps out of its hollow, wades the lava (the red diamond) and
    # stands on the block's button until the block has left the lower doorway.
    ("swap",), ("left",), ("jump",), ("stop_at", "Fire", 1.25), ("wait_above", "Block", 3.0),
    ("swap",),
    # Ice jumps out of its hollow and walks in through the lower doorway
    # (the blue diamond), short of the lift's button.
    ("right",), ("jump",), ("stop_at", "Ice", 16.1), ("settle", "Ice"),
    ("swap",),
    # Fire lets go (the block comes down behind the ice character), wades
    # back, jumps its hollow and stands on the lift.
    ("right",), ("jump_at", "Fire", 8.2), ("stop_at", "Fire", 11.25), ("settle", "Fire"),
    ("swap",),
    # Ice, shut in, stands on the lift's button: the lift carries the fire
    # character up (the white diamond) to the shelf.
    ("right",), ("stop_at", "Ice", 16.9), ("wait_above", "Lift", 3.37),
    ("swap",),
    # Fire through the upper doorway into its door.
    ("right",), ("stop_at", "Fire", 18.15),
    ("swap",),
    # Ice steps off the button into its door.
    ("right",), ("stop_at", "Ice", 18.15),
]
