"""Winning plans of levels "9" to "14" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["9"] = [
    # Ice wades the pond (the blue diamond) under the wall and knocks the
    # weight off its stone (the curtain draws up), hops the stone, jumps for
    # the white diamond by the ledge, climbs the weight (pushed against the
    # ledge) and the ledge, and waits at the gate.
    ("left",), ("stop_at", "Ice", 5.3), ("settle", "Ice"), ("wait", 30), ("left",), ("jump",),
    ("stop_when_blocked", "Ice"), ("settle", "Ice"), ("jump",), ("settle", "Ice"), ("jump",),
    ("left_above", "Ice", 1.6), ("stop_when_blocked", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond), climbs the far ledge and the
    # perch and holds the button: the gate before the ice door rises.
    ("right",), ("jump_at", "Fire", 15.5), ("stop_at", "Fire", 16.6), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 3.7), ("stop_at", "Fire", 14.5), ("settle", "Fire"),
    ("swap",),
    # Ice goes through the gate to its door.
    ("wait_above", "GateIce", 4.4), ("left",), ("stop_at", "Ice", 0.75),
    ("swap",),
    # Fire off the perch, under the drawn-up curtain to its door.
    ("right",), ("stop_at", "Fire", 18.4),
]

PLANS["10"] = [
    # Ice jumps over the fire character, wades the pond (the blue diamond),
    # jumps out on to the middle floor,
    # walks under the lever (the plank rises) and waits on the lift.
    ("right",), ("jump_at", "Ice", 0.6), ("jump_at", "Ice", 8.1), ("stop_at", "Ice", 12.15),
    ("swap",),
    # Fire over the plank, over the ice character, through the lava (the red
    # diamond), under the lever by its door (the lift rises) into its door.
    ("wait_above", "Plank", -0.2), ("right",), ("jump_at", "Fire", 10.5), ("stop_at", "Fire", 18.5),
    ("swap",),
    # Ice rides the lift, jumps on to the gallery, takes the white diamond
    # at its far end (the fire door opens) and goes back to its door.
    ("wait_above", "Lift", 4.3), ("right",), ("jump_at", "Ice", 12.3), ("stop_when_blocked", "Ice"),
    ("left",), ("stop_at", "Ice", 16.25),
]

PLANS["11"] = [
    # Ice walks on to the timed button (the gate rises); fire comes up
    # behind it on to the button's left end and holds it.
    ("right",), ("stop_at", "Ice", 2.6), ("settle", "Ice"),
    ("swap",), ("right",), ("stop_at", "Fire", 1.9), ("settle", "Fire"),
    ("swap",),
    # Ice crawls over the snow and under the gate, jumps the lava and rides
    # the updraft (the white diamond) up on to the gallery; it wades the pond
    # (the blue diamond) and stands on the plank's button.
    ("right",), ("jump_at", "Ice", 15.95), ("stop_at", "Ice", 18.2), ("wait_above", "Ice", 5.2),
    ("left",), ("jump_at", "Ice", 10.6), ("stop_at", "Ice", 9.55),
    ("swap",),
    # Fire lets go and outruns the timer over the snow, wades the lava, rides
    # the updraft, crosses the plank, jumps over the ice character to its door.
    ("right",), ("jump_at", "Fire", 16.8), ("stop_at", "Fire", 18.2), ("wait_above", "Fire", 5.2),
    ("left",), ("jump_at", "Fire", 10.3), ("stop_at", "Fire", 7.6),
    ("swap",),
    ("left",), ("stop_at", "Ice", 8.7),
]

PLANS["12"] = [
    # Ice jumps over the fire character and wades the water (the blue
    # diamond) to the tower's foot.
    ("left",), ("jump_at", "Ice", 9.0), ("stop_at", "Ice", 3.75),
    ("swap",),
    # Fire jumps out of its pit, jumps the water on to the ice character's
    # head, and from there on to the tower (the white diamond); it pushes the box on to the button
    # against the wall: the gate rises.
    ("jump",), ("left_above", "Fire", 0.9), ("stop_at", "Fire", 7.2), ("settle", "Fire"),
    ("left",), ("jump_at", "Fire", 6.6), ("stop_at", "Fire", 3.8), ("settle", "Fire"),
    ("jump",), ("left_above", "Fire", 3.5), ("stop_when_blocked", "Fire"),
    # Fire drops off the tower, jumps the water, passes the gate, wades the
    # lava (the red diamond), jumps over the floor's button and waits on the lift.
    ("right",), ("jump_at", "Fire", 4.4), ("jump_at", "Fire", 11.8), ("stop_at", "Fire", 14.5),
    ("swap",),
    # Ice through the water, over the pit, through the gate, over the lava,
    # on to the floor's button: the lift rises with the fire character.
    ("right",), ("jump_at", "Ice", 7.2), ("stop_at", "Ice", 9.0), ("settle", "Ice"),
    ("right",), ("jump_at", "Ice", 10.05), ("stop_at", "Ice", 12.2),
    ("wait_above", "Lift", 2.0),
    ("swap",),
    # Fire steps on to the ledge, past its button.
    ("right",), ("stop_at", "Fire", 17.3),
    ("swap",),
    # Ice lets go, the lift comes down, ice steps on it.
    ("right",), ("stop_at", "Ice", 13.1), ("wait_below", "Lift", -2.2),
    ("right",), ("stop_at", "Ice", 14.5),
    ("swap",),
    # Fire back on to the ledge's button: the lift rises with the ice character.
    ("left",), ("stop_at", "Fire", 16.3), ("wait_above", "Lift", 2.0),
    ("swap",),
    # Ice over the fire character to its door; fire to its own.
    ("right",), ("jump_at", "Ice", 14.6), ("stop_at", "Ice", 18.45),
    ("swap",),
    ("right",), ("stop_at", "Fire", 17.4),
]

PLANS["13"] = [
    # Fire wades the lava (the red diamond) and walks into the updraft,
    # which lifts it (the white diamond).
    ("swap",),
    ("right",), ("stop_at", "Fire", 9.5), ("wait_above", "Fire", 2.5),
    ("swap",),
    # Ice wades the water (the blue diamond) and walks into the updraft
    # under the fire character, which rides up on its head.
    # It waits by the updraft for the fire character to be lifted high
    # again: walking in under it while it sinks shoves it out.
    ("left",), ("stop_at", "Ice", 10.75), ("wait_below", "Fire", 1.5), ("wait_above", "Fire", 3.4),
    ("left",), ("stop_at", "Ice", 9.5), ("wait_above", "Fire", 5.3),
    ("swap",),
    # Fire jumps from the ice character's head on to the shelf and stands on
    # the button at its far end: the ice door's gate rises.
    ("jump",), ("left",), ("stop_at", "Fire", 5.0), ("settle", "Fire"),
    ("swap",),
    # Ice out of the updraft, back through the water, up the step and
    # through the gate to its door; fire back along the shelf to its own.
    ("right",), ("jump_at", "Ice", 17.0), ("stop_at", "Ice", 18.5),
    ("swap",),
    ("right",), ("stop_at", "Fire", 7.75),
]


PLANS["14"] = [
    # Ice drops off the step, wades the water (the blue diamond) and walks
    # on left under the lever: the mirror by the fire door's gate turns
    # upright and the gate rises. Ice wades back, jumps on to the
    # step and on to the left gallery, and waits at its gate.
    ("left",), ("stop_at", "Ice", 0.4), ("wait_above", "FireGate", 7.6),
    ("right",), ("jump_at", "Ice", 8.0), ("stop_at", "Ice", 9.0), ("settle", "Ice"),
    ("left",), ("jump_at", "Ice", 8.7), ("stop_at", "Ice", 3.0),
    ("swap",),
    # Fire drops off the step, wades the lava (the red diamond) and walks
    # under the lever past it: the ice door's gate rises.
    ("right",), ("stop_when_blocked", "Fire"),
    ("swap",),
    ("wait_above", "IceGate", 7.6), ("left",), ("stop_at", "Ice", 1.0),
    ("swap",),
    # Fire back through the lava, on to the step (the white diamond over
    # it), on to the right gallery, through its gate to its door.
    ("left",), ("jump_at", "Fire", 11.0), ("stop_at", "Fire", 9.8), ("settle", "Fire"),
    ("jump",), ("settle", "Fire"),
    ("right",), ("jump_at", "Fire", 10.2), ("stop_at", "Fire", 18.2),
]
