"""Winning plans of levels "2" to "8" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["2"] = [
    # Fire jumps the water, wades the lava (the red diamond), pushes the box
    # against the ledge, climbs it (the white diamond in the jump), pushes the
    # second box against the tower, climbs it (the second white diamond) and
    # goes to its door.
    ("swap",),
    ("left",), ("jump_at", "Fire", 17.65), ("stop_when_blocked", "Fire"),
    ("jump",), ("left_above", "Fire", 1.6), ("stop_at", "Fire", 9.3), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 3.2), ("stop_when_blocked", "Fire"),
    ("jump",), ("left_above", "Fire", 4.2), ("stop_at", "Fire", 3.4), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 5.7), ("stop_at", "Fire", 0.8),
    ("swap",),
    # Ice wades the water (the blue diamond), jumps the lava and climbs the
    # same two steps to its door.
    ("left",), ("jump_at", "Ice", 15.65), ("stop_when_blocked", "Ice"),
    ("jump",), ("left_above", "Ice", 1.6), ("stop_at", "Ice", 9.3), ("settle", "Ice"),
    ("jump",), ("left_above", "Ice", 3.2), ("stop_when_blocked", "Ice"),
    ("jump",), ("left_above", "Ice", 4.2), ("stop_at", "Ice", 3.4), ("settle", "Ice"),
    ("jump",), ("left_above", "Ice", 5.7), ("stop_at", "Ice", 2.15),
]

PLANS["3"] = [
    # Ice jumps up on to the dais (the white diamond) and stands on the first
    # button: the gate rises.
    ("right",), ("jump_at", "Ice", 15.9), ("stop_at", "Ice", 17.9),
    ("swap",),
    # Fire goes up the slope (the red diamond), through the gate and on to
    # the second button in the hall.
    ("left",), ("stop_at", "Fire", 2.6),
    ("swap",),
    # Ice follows (the blue diamond) to its door; the fire character then to its own.
    ("left",), ("stop_at", "Ice", 4.25),
    ("swap",),
    ("left",), ("stop_at", "Fire", 1.05),
]

PLANS["4"] = [
    # Ice jumps over the fire character, walks to the foot of the bridge and
    # waits there.
    ("left",), ("jump_at", "Ice", 17.4), ("stop_at", "Ice", 12.85),
    ("swap",),
    # Fire climbs the ice character's head, jumps from it on to the bridge,
    # takes the red diamond over the water and drops off the far end to the
    # foot of the shelf.
    ("left",), ("jump_at", "Fire", 15.5), ("stop_at", "Fire", 12.95),
    ("settle", "Fire"), ("jump",), ("left_above", "Fire", 2.7), ("stop_when_blocked", "Fire"),
    ("swap",),
    # Ice wades the pool under the bridge (the blue diamond), climbs the fire
    # character's head and jumps from it on to the shelf (the white diamond).
    ("left",), ("stop_when_blocked", "Ice"), ("jump",), ("left_above", "Ice", 1.4), ("stop_at", "Ice", 2.85),
    ("settle", "Ice"), ("jump",), ("left_above", "Ice", 3.1), ("stop_at", "Ice", 1.05),
    ("swap",),
    ("right",), ("stop_at", "Fire", 5.45),
]

PLANS["5"] = [
    # Ice jumps the lava (the white diamond), waits for the lift at the foot
    # of the shaft, rides up (the blue diamond), jumps over the fire
    # character and stands on the upper button: the fire door's gate rises.
    ("left",), ("jump_at", "Ice", 13.9), ("stop_at", "Ice", 11.0), ("settle", "Ice"),
    ("left",), ("stop_at", "Ice", 10.4), ("wait_above", "Lift", 1.0), ("wait_below", "Lift", -0.15),
    ("left",), ("stop_at", "Ice", 9.3),
    ("wait_above", "Lift", 3.5), ("left",), ("jump_at", "Ice", 8.4), ("stop_at", "Ice", 4.5),
    ("swap",),
    # Fire waits for the lift at the top, rides down, wades the lava (the red
    # diamond), passes the gate and stands on the lower button: the ice
    # door's gate rises.
    ("right",), ("stop_at", "Fire", 8.0), ("wait_above", "Lift", 3.8), ("wait_below", "Lift", 3.75),
    ("right",), ("stop_at", "Fire", 9.25), ("wait_below", "Lift", -0.15), ("right",), ("stop_at", "Fire", 17.1),
    ("swap",),
    ("wait", 120), ("left",), ("stop_at", "Ice", 1.05),
    ("swap",),
    ("right",), ("stop_at", "Fire", 18.25),
]

PLANS["6"] = [
    # Ice wades the water (the blue diamond), jumps up into the nook and
    # stands on its button: the fire character's vent rises.
    ("left",), ("jump_at", "Ice", 2.9), ("stop_at", "Ice", 0.9),
    ("swap",),
    # Fire jumps into its vent, rises (the red diamond), steps on to its
    # balcony and stands on the button there: the ice character's vent rises.
    ("wait_above", "VentFire", 2.45), ("right",), ("jump_at", "Fire", 10.9), ("stop_at", "Fire", 13.6),
    ("swap",),
    # Ice back over the water, jumps into its vent (the white diamond), up,
    # and left on to the balcony of its door.
    ("right",), ("stop_at", "Ice", 5.5), ("wait_above", "VentIce", 2.45),
    ("right",), ("jump_at", "Ice", 6.6), ("stop_at", "Ice", 7.15), ("wait_above", "Ice", 3.6), ("left",),
    ("stop_at", "Ice", 1.25),
    ("swap",),
    ("right",), ("stop_at", "Fire", 17.75),
]

PLANS["7"] = [
    # Ice wades the water (the blue diamond) and pushes the left knob to the
    # end of its rail: the mirror turns, the beam reaches the crystal over the
    # fire door and the gate before it rises.
    ("left",), ("stop_when_blocked", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond) and pushes the right knob.
    ("right",), ("stop_when_blocked", "Fire"),
    ("swap",),
    # Ice back over the water, up on the dais (the white diamond), up on the
    # right gallery and through the risen gate to its door.
    ("right",), ("stop_when_blocked", "Ice"), ("jump",), ("right_above", "Ice", 2.2), ("stop_at", "Ice", 10.2),
    ("settle", "Ice"), ("jump",), ("right_above", "Ice", 3.7), ("stop_at", "Ice", 15.05),
    ("swap",),
    ("left",), ("stop_when_blocked", "Fire"), ("jump",), ("left_above", "Fire", 2.2), ("stop_at", "Fire", 8.8),
    ("settle", "Fire"), ("jump",), ("left_above", "Fire", 3.7), ("stop_at", "Fire", 3.95),
]

PLANS["8"] = [
    # Ice jumps over the fire character, wades the pond (the blue diamond),
    # jumps over the perch and stands on the blue lamp's button: the shutter
    # slides aside and the beam freezes the pond.
    ("left",), ("jump_at", "Ice", 17.6), ("jump_at", "Ice", 8.3), ("stop_at", "Ice", 5.25), ("settle", "Ice"),
    ("wait", 150),
    ("swap",),
    # Fire runs over the ice of the pond, jumps up on to the perch and stands
    # on the red lamp's button in the lava (the red diamond): the beam thaws
    # the wall of ice.
    ("left",), ("jump_at", "Fire", 8.2), ("stop_at", "Fire", 6.75), ("settle", "Fire"), ("wait", 150),
    ("swap",),
    # Ice wades the meltwater to its door.
    ("left",), ("stop_at", "Ice", 2.15),
    ("swap",),
    # Fire drops off the perch and jumps the meltwater.
    ("left",), ("jump_at", "Fire", 5.0), ("stop_at", "Fire", 0.85),
]
