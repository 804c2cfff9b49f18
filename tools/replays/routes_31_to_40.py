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
    ("left",), ("stop_at", "Ice", 5.8),
    ("swap",),
    # Fire jumps the water (a red diamond) and walks to the lift's button.
    ("right",), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 13.45),
    ("swap",),
    # Ice rides up (the white diamond), steps on to the tower (the blue
    # diamond) and on to the gate's button: the gate rises.
    ("wait_above", "Lift", 5.3), ("left",), ("stop_at", "Ice", 3.55),
    ("swap",),
    # Fire through the gate (the other red diamond) to its door.
    ("wait_above", "Gate", 3.4), ("right",), ("stop_at", "Fire", 17.7),
    ("swap",),
    ("left",), ("stop_at", "Ice", 1.3),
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
    ("swap",), ("right",), ("jump_at", "Fire", 8.0), ("stop_when_blocked", "Fire"),
    ("swap",),
    # Ice jumps on to the fire character's head, from there on to the shelf
    # (the white diamond), and walks under the lever (the blue diamond) to
    # its door: the bridge comes down.
    ("right",), ("jump_at", "Ice", 8.0), ("jump_at", "Ice", 11.2), ("stop_at", "Ice", 12.6), ("settle", "Ice"), ("jump",),
    ("right_above", "Ice", 3.4), ("stop_at", "Ice", 17.45),
    ("swap",),
    # Fire crosses the water on the bridge (the red diamond) to its door.
    ("wait_below", "Bridge", -0.12), ("left",), ("jump_at", "Fire", 9.6), ("stop_at", "Fire", 0.7),
]

PLANS["36"] = [
    # Ice jumps over the kerb into the water well, on to its button (the
    # blue diamond): the fire character's gate rises.
    ("left",), ("jump_at", "Ice", 13.9), ("stop_at", "Ice", 12.0), ("settle", "Ice"),
    ("swap",),
    # Fire passes its gate, drops into the lava well on to its button (the
    # red diamond): the ice character's gate rises.
    ("wait_above", "GateFire", 2.9), ("left",), ("stop_at", "Fire", 5.5), ("settle", "Fire"),
    ("swap",),
    # Ice climbs out over the kerb, through its gate (the white diamond) to its door.
    ("wait_above", "GateIce", 2.9), ("jump",), ("right_above", "Ice", 1.2), ("stop_at", "Ice", 18.05),
    ("swap",),
    # Fire climbs out of the lava well to its door.
    ("jump",), ("left_above", "Fire", 0.7), ("stop_at", "Fire", 1.05),
]

PLANS["37"] = [
    # Fire pushes the box over the lava (the red diamond) on to the first
    # button, jumps over it (the white diamond) and stands on the second.
    ("swap",), ("right",), ("stop_at", "Fire", 14.05), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.5),
    ("stop_at", "Fire", 18.2),
    ("swap",),
    # Ice walks through both gates (the blue diamond) to its door.
    ("wait_above", "GateHeld", 3.1), ("left",), ("stop_at", "Ice", 0.8),
    ("swap",),
    ("left",), ("stop_at", "Fire", 16.8),
]

PLANS["38"] = [
    # Ice pushes the box out into the water, to its middle.
    ("left",), ("stop_at", "Ice", 10.6), ("settle", "Ice"),
    ("swap",),
    # Fire hops on to the box, and from it over the ice character (the
    # white diamond) to the far side (the red diamond) and its door.
    ("right",), ("jump_at", "Fire", 5.85), ("stop_at", "Fire", 9.1), ("wait", 20), ("right",),
    ("jump_at", "Fire", 9.65), ("stop_at", "Fire", 17.95),
    ("swap",),
    # Ice wades back (the blue diamond) to its door.
    ("left",), ("stop_at", "Ice", 3.55),
]

PLANS["39"] = [
    # Fire wades out into the lava (the red diamond) and jumps against the
    # weight, which falls off its pedestal: the chains run and the curtain
    # draws up.
    ("swap",), ("right",), ("jump_at", "Fire", 6.4), ("stop_at", "Fire", 9.3), ("wait", 150),
    ("swap",),
    # Ice comes out under the curtain (the blue and the white diamonds) to its door.
    ("left",), ("stop_at", "Ice", 11.55),
    ("swap",),
    # Fire jumps over the ice character and goes in under the curtain to its door.
    ("right",), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 15.2),
]

PLANS["40"] = [
    # Ice walks on to the button that raises the water's plank.
    ("left",), ("stop_at", "Ice", 15.6), ("settle", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond), hops on to the pillar (the white
    # diamond), crosses the water on the plank, jumps over the ice character
    # and walks past its door on to the button that raises the lava's plank.
    ("wait_above", "PlankWater", -0.2), ("right",), ("jump_at", "Fire", 8.1), ("jump_at", "Fire", 14.9),
    ("stop_at", "Fire", 18.4), ("settle", "Fire"),
    ("swap",),
    # Ice wades the water (the blue diamond), climbs out on to the pillar
    # and crosses the lava on its plank to its door.
    ("wait_above", "PlankLava", -0.2), ("left",), ("jump_at", "Ice", 10.1), ("stop_at", "Ice", 2.15),
    ("swap",),
    # Fire walks back to its door.
    ("left",), ("stop_at", "Fire", 17.35),
]
