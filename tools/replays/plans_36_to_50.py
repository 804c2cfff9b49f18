"""Winning plans of levels "36" to "50" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["50"] = [
    # Ice wades the water (a blue diamond), jumps on to the plinth (the white
    # diamond) and pushes the weight off it, up to the chain; once the chain
    # has drawn itself up, on under it against the gate, on to its button;
    # over the weight once the gate is up.
    ("right",), ("jump_at", "Ice", 7.4), ("stop_at", "Ice", 8.4), ("settle", "Ice"),
    ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("right",), ("stop_when_blocked", "Ice"),
    ("wait", 150), ("jump",), ("right_above", "Ice", 0.8),
    # The lift over the pit (a white diamond).
    ("stop_at", "Ice", 18.05), ("wait_near", "Lift", 19.25), ("right",), ("stop_at", "Ice", 19.2),
    ("wait_near", "Lift", 22.75), ("right",),
    # Under the lever: the red beam melts the wall; through its water, over the
    # lava, the knob pushed to the end of its rail (the beam freezes the wide
    # pool), over the knob (a white diamond), slowly over the ice (a blue one).
    ("jump_at", "Ice", 33.5), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",),
    ("right_above", "Ice", 1.4),
    # The timed gate, then the near button of the last gate.
    ("stop_at", "Ice", 56.7), ("wait", 90), ("right",), ("stop_at", "Ice", 62.45),
    ("swap",),
    # Fire over the water, on to the plinth, over the weight, on the lift,
    # over the meltwater, through the lava (the red diamond), over the knob,
    # fast over the frozen pool, the timed gate, over the ice character
    # through the last gate on to its far button.
    ("right",), ("jump_at", "Fire", 2.4), ("jump_at", "Fire", 7.4), ("jump_at", "Fire", 14.7),
    ("stop_at", "Fire", 18.0), ("settle", "Fire"), ("wait_near", "Lift", 19.25), ("right",), ("stop_at", "Fire", 19.2),
    ("wait_near", "Lift", 22.75), ("right",), ("jump_at", "Fire", 29.9),
    ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.4),
    ("stop_at", "Fire", 56.7), ("wait", 90), ("right",), ("jump_at", "Fire", 61.6), ("stop_at", "Fire", 65.95),
    ("swap",),
    # Ice through the gate, over the fire character into the low updraft (a
    # white diamond), on to the ledge, into the high updraft, on to the
    # balcony, over the black pool (the last white diamond) to its door.
    ("right",), ("jump_at", "Ice", 65.2), ("stop_at", "Ice", 74.5), ("right_above", "Ice", 6.3),
    ("jump_at", "Ice", 76.1), ("stop_at", "Ice", 78.95),
    ("swap",),
    # Fire up the two updrafts the same way to its door.
    ("right",), ("stop_at", "Fire", 74.5), ("right_above", "Fire", 6.3), ("jump_at", "Fire", 76.1),
    ("stop_at", "Fire", 78.05),
]

PLANS["36"] = [
    # Ice wades the water (a blue diamond), jumps the lava, holds the near button.
    ("right",), ("jump_at", "Ice", 9.8), ("stop_at", "Ice", 15.95),
    ("swap",),
    # Fire jumps the water, wades the lava (a red diamond), jumps over the
    # ice character, through the gate, up the updraft (a white diamond) and
    # holds the button on the ledge.
    ("right",), ("jump_at", "Fire", 6.3), ("jump_at", "Fire", 15.1), ("stop_at", "Fire", 22.7),
    ("swap",),
    # Ice through the gate, up the updraft, over the fire character and the
    # black pool (the other white diamond), through the water, over the lava.
    ("right",), ("jump_at", "Ice", 21.9), ("jump_at", "Ice", 26.4), ("jump_at", "Ice", 33.3),
    ("stop_at", "Ice", 41.35),
    ("swap",),
    # Fire over the black pool and the water, through the lava to its door.
    ("right",), ("jump_at", "Fire", 26.4), ("jump_at", "Fire", 30.3), ("stop_at", "Fire", 40.35),
]

PLANS["37"] = [
    # Ice wades the water (the blue diamond), jumps the lava and holds the
    # timed button: the gate past the pit rises.
    ("right",), ("jump_at", "Ice", 6.3), ("stop_at", "Ice", 10.95),
    ("swap",),
    # Fire jumps the water, wades the lava (the red diamond), hops over the
    # ice character short of the pit, rides the lift (a white diamond),
    # passes the open gate and stands on the plank's button.
    ("right",), ("jump_at", "Fire", 3.3), ("jump_at", "Fire", 10.15), ("stop_at", "Fire", 12.8), ("settle", "Fire"),
    ("wait_near", "Lift", 14.25), ("right",), ("stop_at", "Fire", 14.2), ("wait_near", "Lift", 18.75),
    ("right",), ("stop_at", "Fire", 22.95),
    ("swap",),
    # Ice leaves the timed button and runs over the plank through the gate
    # before it shuts, over the fire character and the black pool (the
    # other white diamond) to its door.
    ("right",), ("jump_at", "Ice", 22.1), ("jump_at", "Ice", 27.4), ("stop_at", "Ice", 35.45),
    ("swap",),
    ("right",), ("jump_at", "Fire", 27.4), ("stop_at", "Fire", 34.35),
]

PLANS["38"] = [
    # Ice wades the water (the blue diamond) and pushes the knob to the end
    # of its rail: the beam freezes the pool. Over the knob (a white
    # diamond) on to the near button.
    ("right",), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 1.4),
    ("stop_at", "Ice", 30.95),
    ("swap",),
    # Fire runs over the frozen pool, over the knob and the ice character,
    # through the gate, wades the lava (the red diamond) and holds the far
    # button.
    ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("jump",),
    ("right_above", "Fire", 1.4), ("jump_at", "Fire", 30.15), ("stop_at", "Fire", 40.7),
    ("swap",),
    # Ice through the gate to its door.
    ("right",), ("stop_at", "Ice", 33.55),
    ("swap",),
    # Fire over the black pool (the other white diamond) to its door.
    ("right",), ("jump_at", "Fire", 42.4), ("stop_at", "Fire", 47.15),
]

PLANS["39"] = [
    # Ice jumps the lava, wades the water (the blue diamond) into the
    # updraft (a white diamond), on to the ledge, and pushes the knob to the
    # end of its rail: the beam freezes the pool. Over the knob, over the
    # black pool (the other white diamond), through the water to its door.
    ("right",), ("jump_at", "Ice", 7.3), ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",),
    ("right_above", "Ice", 4.4), ("jump_at", "Ice", 32.4), ("stop_at", "Ice", 41.35),
    ("swap",),
    # Fire wades the lava (the red diamond), runs over the frozen pool into
    # the updraft, over the knob, the black pool and the water to its door.
    # (Pressed against the ledge in the updraft it makes no headway either:
    # it stops by the knob's place instead.)
    ("right",), ("stop_at", "Fire", 27.1), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 4.4),
    ("jump_at", "Fire", 32.4), ("jump_at", "Fire", 36.3), ("stop_at", "Fire", 40.35),
]

PLANS["40"] = [
    # Ice jumps the lava and holds the cold lamp's button until the pool has frozen.
    ("right",), ("jump_at", "Ice", 7.3), ("stop_at", "Ice", 12.95), ("wait", 240),
    ("swap",),
    # Fire wades the lava (the red diamond), hops over the ice character,
    # runs over the frozen pool (a white diamond) and holds the heat lamp's
    # button: the wall of ice melts.
    ("right",), ("jump_at", "Fire", 12.1), ("stop_at", "Fire", 22.45),
    ("swap",),
    # Ice walks slowly over the frozen pool, jumps over the fire character
    # (the other white diamond) and wades the meltwater (the blue diamond)
    # to its door.
    ("right",), ("jump_at", "Ice", 21.6), ("stop_at", "Ice", 32.95),
    ("swap",),
    ("right",), ("stop_at", "Fire", 25.95),
]

PLANS["41"] = [
    # Ice holds the near button: the first gate rises.
    ("right",), ("stop_at", "Ice", 3.45),
    ("swap",),
    # Fire hops over the ice character (a white diamond), pushes the box
    # through the first gate against the second, on to its button; over the
    # box once that gate is up, on to the first gate's far button.
    ("right",), ("jump_at", "Fire", 2.6), ("stop_when_blocked", "Fire"), ("wait", 150), ("jump",),
    ("right_above", "Fire", 0.9), ("stop_at", "Fire", 18.95),
    ("swap",),
    # Ice through the first gate, over the box, through the second gate,
    # over the fire character into the updraft (a white diamond), on to the
    # ledge, over the black pool (a white diamond), through the water (the
    # blue diamond), over the lava to its door.
    ("right",), ("jump_at", "Ice", 14.5), ("jump_at", "Ice", 18.15), ("jump_at", "Ice", 27.9),
    ("jump_at", "Ice", 34.8), ("stop_at", "Ice", 40.35),
    ("swap",),
    # Fire up the updraft, over the black pool and the water, through the
    # lava (the red diamond) to its door.
    ("right",), ("jump_at", "Fire", 27.9), ("jump_at", "Fire", 31.8), ("stop_at", "Fire", 39.35),
]

PLANS["42"] = [
    # Ice wades the water (the blue diamond), jumps the lava, holds the near button.
    ("right",), ("jump_at", "Ice", 6.3), ("stop_at", "Ice", 12.95),
    ("swap",),
    # Fire jumps the water, wades the lava (the red diamond), hops over the
    # ice character (a white diamond), under the high chain, through the
    # gate on to the middle button.
    ("right",), ("jump_at", "Fire", 3.3), ("jump_at", "Fire", 12.1), ("stop_at", "Fire", 19.45),
    ("swap",),
    # Ice under the high chain, through the gate, over the fire character,
    # on to the plinth (a white diamond), pushes the weight off: the low
    # chain draws itself up, the high one comes down behind them. Over the
    # weight, under the risen chain, over the black pool to its door.
    ("right",), ("jump_at", "Ice", 18.6), ("jump_at", "Ice", 23.4), ("stop_at", "Ice", 24.4), ("settle", "Ice"),
    ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 0.8),
    ("jump_at", "Ice", 33.4), ("stop_at", "Ice", 39.35),
    ("swap",),
    # Fire on to the plinth, over the weight, under the chain, over the
    # black pool (the last white diamond) to its door.
    ("right",), ("jump_at", "Fire", 23.4), ("jump_at", "Fire", 28.2), ("jump_at", "Fire", 33.4),
    ("stop_at", "Fire", 38.35),
]

PLANS["43"] = [
    # Ice wades the wide pool (the blue diamond) and holds the cold lamp's
    # button until the pool has frozen.
    ("right",), ("stop_at", "Ice", 13.45), ("wait", 240),
    ("swap",),
    # Fire runs over the frozen pool, hops over the ice character, wades the
    # lava (the red diamond), climbs out and holds the plank's button.
    ("right",), ("jump_at", "Fire", 12.6), ("jump_at", "Fire", 20.9), ("stop_at", "Fire", 22.95),
    ("swap",),
    # Ice over the risen plank, over the fire character into the updraft (a
    # white diamond), on to the ledge, over the black pool (the other white
    # diamond), over the lava to its door.
    ("right",), ("jump_at", "Ice", 22.1), ("jump_at", "Ice", 29.4), ("jump_at", "Ice", 32.8), ("stop_at", "Ice", 38.85),
    ("swap",),
    # Fire up the updraft, over the black pool, through the lava (a red diamond).
    ("right",), ("jump_at", "Fire", 29.4), ("stop_at", "Fire", 37.85),
]

PLANS["44"] = [
    # Ice wades the water (a blue diamond), jumps the lava, pushes the box to
    # the pit's edge and, once the lift is there, on to it; the lift carries
    # it over alone. Ice rides the next crossing (a white diamond), pushes
    # the box against the gate, on to its button, and hops over it; it waits
    # before the wall of ice.
    ("right",), ("jump_at", "Ice", 6.3), ("stop_at", "Ice", 13.35), ("wait_near", "Lift", 15.75), ("right",),
    ("stop_at", "Ice", 14.4), ("wait_near", "Lift", 19.25), ("wait_near", "Lift", 15.75), ("right",),
    ("stop_at", "Ice", 15.7), ("wait_near", "Lift", 19.25), ("right",), ("stop_when_blocked", "Ice"), ("wait", 150),
    ("jump",), ("right_above", "Ice", 0.9), ("stop_at", "Ice", 29.3),
    ("swap",),
    # Fire jumps the water, wades the lava (the red diamond), rides the lift,
    # hops over the box (a white diamond) on to the heat lamp's button.
    ("right",), ("jump_at", "Fire", 3.3), ("stop_at", "Fire", 14.5), ("wait_near", "Lift", 15.75), ("right",),
    ("stop_at", "Fire", 15.7), ("wait_near", "Lift", 19.25), ("right",), ("jump_at", "Fire", 23.4),
    ("stop_at", "Fire", 26.45), ("wait", 300),
    ("swap",),
    # The wall has melted: Ice wades its water (a blue diamond) to its door.
    ("right",), ("stop_at", "Ice", 37.95),
    ("swap",),
    ("right",), ("stop_at", "Fire", 28.15),
]

PLANS["45"] = [
    # Ice wades the water (the blue diamond), jumps the lava, walks under the
    # lever (the shutter slides off the cold lamp) and waits at the pool
    # until it has frozen.
    ("right",), ("jump_at", "Ice", 5.3), ("stop_at", "Ice", 13.4), ("wait", 200),
    ("swap",),
    # Fire jumps the water, wades the lava (the red diamond) and holds the
    # timed button until the gate is up.
    ("right",), ("jump_at", "Fire", 2.3), ("stop_at", "Fire", 12.45), ("wait", 220),
    ("swap",),
    # Ice slowly over the ice (a white diamond), through the gate on to the
    # fire gate's button.
    ("right",), ("stop_at", "Ice", 23.95),
    ("swap",),
    # Fire runs over the ice and through the timed gate before it shuts,
    # hops over the ice character, through its gate, over the black pool
    # (the other white diamond) to its door.
    ("right",), ("jump_at", "Fire", 23.1), ("jump_at", "Fire", 28.4), ("stop_at", "Fire", 31.95),
    ("swap",),
    ("right",), ("stop_at", "Ice", 25.95),
]

PLANS["46"] = [
    ("swap",),
    # Fire hops over the ice character, pushes the box through the lava (a
    # red diamond) into the updraft, rides up behind it (a white diamond)
    # and pushes it along the ledge against the gate, on to its button;
    # over the box once the gate is up, on to the plank's button.
    ("right",), ("jump_at", "Fire", 1.4), ("stop_when_blocked", "Fire"), ("wait", 150), ("jump",),
    ("right_above", "Fire", 3.9), ("stop_at", "Fire", 24.95),
    ("swap",),
    # Ice walks over the risen plank into the updraft, up on to the ledge,
    # over the box and the fire character, over the black pool (a white
    # diamond), through the water (the blue diamond), over the lava.
    ("right",), ("jump_at", "Ice", 19.9), ("jump_at", "Ice", 24.15), ("jump_at", "Ice", 28.9), ("jump_at", "Ice", 35.8),
    ("stop_at", "Ice", 41.45),
    ("swap",),
    # Fire over the black pool and the water, through the lava (a red diamond).
    ("right",), ("jump_at", "Fire", 28.9), ("jump_at", "Fire", 32.8), ("stop_at", "Fire", 40.45),
]

PLANS["47"] = [
    # Ice jumps the lava, wades the water (a blue diamond) and holds the
    # near button: the first gate rises, the shutter slides off the red
    # lamp, the pillar melts and its box drops on to the doors' gate button.
    ("right",), ("jump_at", "Ice", 3.3), ("stop_at", "Ice", 13.95),
    ("swap",),
    # Fire wades the lava (the red diamond), jumps the water, hops over the
    # ice character (a white diamond), through the gate on to the far button.
    ("right",), ("jump_at", "Fire", 7.3), ("jump_at", "Fire", 13.1), ("stop_at", "Fire", 19.95), ("wait", 120),
    ("swap",),
    # Ice through the gate, over the fire character, through the meltwater
    # and over the box (a blue diamond), through the doors' gate, over the
    # black pool (a white diamond) to its door.
    ("right",), ("jump_at", "Ice", 19.1), ("jump_at", "Ice", 22.9), ("jump_at", "Ice", 30.4), ("stop_at", "Ice", 38.45),
    ("swap",),
    # Fire over the meltwater and the box, over the black pool to its door.
    ("right",), ("jump_at", "Fire", 22.4), ("jump_at", "Fire", 30.4), ("stop_at", "Fire", 36.95),
]

PLANS["48"] = [
    # Ice wades the water (the blue diamond), jumps the lava, pushes the box
    # against the gate, on to its button, hops over it once the gate is up
    # and waits short of the ledge.
    ("right",), ("jump_at", "Ice", 6.3), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",),
    ("right_above", "Ice", 0.9), ("stop_at", "Ice", 19.0),
    ("swap",),
    # Fire jumps the water, wades the lava (the red diamond), hops over the
    # box and the ice character and stands on the step against the ledge.
    ("right",), ("jump_at", "Fire", 3.3), ("jump_at", "Fire", 14.0), ("jump_at", "Fire", 18.2), ("stop_at", "Fire", 21.3),
    ("settle", "Fire"),
    ("swap",),
    # Ice jumps on to the fire character's head (a white diamond), from
    # there on to the ledge, and holds the step's button.
    ("right",), ("jump_at", "Ice", 20.2), ("settle", "Ice"), ("jump",), ("right_above", "Ice", 2.6),
    ("stop_at", "Ice", 24.95), ("wait", 120),
    ("swap",),
    # The step has lifted the fire character: on to the ledge, over the ice
    # character and the black pool (a white diamond) to its door.
    ("jump",), ("right_above", "Fire", 2.7), ("jump_at", "Fire", 24.1), ("jump_at", "Fire", 28.4), ("stop_at", "Fire", 34.75),
    ("swap",),
    ("right",), ("jump_at", "Ice", 28.4), ("stop_at", "Ice", 33.45),
]

PLANS["49"] = [
    # Ice stands on the first button: every gate of the room rises.
    ("right",), ("stop_at", "Ice", 4.95),
    ("swap",),
    # Fire jumps over the ice character, passes the first gate, jumps the
    # water and holds the second button.
    ("right",), ("jump_at", "Fire", 3.9), ("jump_at", "Fire", 15.5), ("stop_at", "Fire", 18.95), ("settle", "Fire"),
    ("swap",),
    # Ice passes the first gate, wades the water (the blue diamond), jumps
    # over the fire character and the lava, passes the second gate and holds
    # the third button.
    ("right",), ("jump_at", "Ice", 17.7), ("jump_at", "Ice", 22.4), ("stop_at", "Ice", 28.95), ("settle", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond), passes the second gate, jumps
    # over the ice character and the black pool (the white diamond) to its door.
    ("right",), ("jump_at", "Fire", 27.7), ("jump_at", "Fire", 32.4), ("stop_at", "Fire", 38.95),
    ("swap",),
    # Ice jumps the black pool to its door.
    ("right",), ("jump_at", "Ice", 32.4), ("stop_at", "Ice", 36.45),
]
