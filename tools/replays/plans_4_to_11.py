"""Winning plans of levels "4" to "11" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {
    "4": [
        # Ice pushes the box against the step, where it stands on the gate's
        # button, jumps on to the step once the gate is up, wades through the
        # water, holds the timed button until its gate is up and runs for it
        # over the lava before the time is out.
        ("right",), ("stop_when_blocked", "Ice"), ("wait", 150), ("jump",), ("right_above", "Ice", 1.9),
        ("stop_at", "Ice", 12.95), ("wait", 220),
        ("right",), ("jump_at", "Ice", 13.5), ("stop_at", "Ice", 18.45),
        ("swap",),
        # Fire over the box and the step, over the water on to the timed
        # button, then through the lava and under the gate.
        ("right",), ("jump_at", "Fire", 6.3), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 12.95),
        ("settle", "Fire"), ("wait", 220),
        ("right",), ("stop_at", "Fire", 17.35),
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

PLANS["6"] = [
    # The ice character stands on the water plank's button from the start.
    # Fire: fast over the snow, over the risen plank, on to the lava plank's button.
    ("swap",),
    ("right",), ("stop_at", "Fire", 13.95),
    ("swap",),
    # Ice: slowly over the snow, through the water (the plank sinks behind the
    # fire character), out of the pool, over the fire character, slowly over the
    # frost and over the risen lava plank to its door.
    ("right",), ("jump_at", "Ice", 10.6), ("stop_at", "Ice", 12.9), ("settle", "Ice"),
    ("jump",), ("right_above", "Ice", 1.4), ("stop_at", "Ice", 26.45),
    ("swap",),
    # Fire: down into the lava for the red diamond once the plank has sunk, out, to its door.
    ("wait", 60), ("right",), ("jump_at", "Fire", 21.0), ("stop_at", "Fire", 24.95),
]

PLANS["7"] = [
    # Fire holds the first button; ice jumps over it, passes the gate and holds
    # the far button.
    ("swap",), ("right",), ("stop_at", "Fire", 2.95),
    ("swap",), ("right",), ("jump_at", "Ice", 1.9), ("stop_at", "Ice", 7.45),
    ("swap",),
    # Fire passes the gate, jumps over the ice character, pushes the knob to
    # the end of its rail (the beam reaches the crystal and the last gate
    # rises), jumps over the knob and the water, to its door.
    ("right",), ("jump_at", "Fire", 6.4), ("stop_when_blocked", "Fire"), ("settle", "Fire"),
    ("jump",), ("right_above", "Fire", 1.4), ("stop_at", "Fire", 18.25),
    ("swap",),
    # Ice over the knob (the blue diamond high over the water) to its door.
    ("right",), ("stop_when_blocked", "Ice"), ("settle", "Ice"),
    ("jump",), ("right_above", "Ice", 1.4), ("stop_at", "Ice", 16.95),
]

PLANS["8"] = [
    # Ice swings the first lever (the gate rises), wades the water, jumps the
    # lava, swings the second lever and waits while the mirror turns and the
    # last gate rises.
    ("right",), ("jump_at", "Ice", 10.3), ("stop_at", "Ice", 14.9), ("wait", 330),
    ("right",), ("stop_at", "Ice", 18.25),
    ("swap",),
    ("right",), ("jump_at", "Fire", 7.2), ("stop_at", "Fire", 16.95),
]

PLANS["9"] = [
    # Ice wades the pond and opens the blue lamp: the pond freezes.
    ("right",), ("stop_at", "Ice", 9.95), ("wait", 150),
    ("swap",),
    # Fire over the ice of the pond, over the ice character, on to the red
    # lamp's button: the wall thaws.
    ("right",), ("jump_at", "Fire", 9.1), ("stop_at", "Fire", 11.7), ("settle", "Fire"), ("wait", 30),
    ("swap",),
    # Ice over the fire character, through the meltwater to its door.
    ("right",), ("jump_at", "Ice", 10.4), ("stop_at", "Ice", 18.25),
    ("swap",),
    ("right",), ("jump_at", "Fire", 12.2), ("stop_at", "Fire", 16.95),
]

PLANS["10"] = [
    # Ice wades the water, jumps the lava, pushes the weight off its pedestal
    # (the chains run, the curtain draws up) and on against the gate, whose
    # button it then holds; over the weight, under the gate and the curtain.
    ("right",), ("jump_at", "Ice", 5.2), ("stop_when_blocked", "Ice"), ("wait", 150),
    ("jump",), ("right_above", "Ice", 1.5), ("stop_at", "Ice", 17.95),
    ("swap",),
    ("right",), ("jump_at", "Fire", 2.9), ("jump_at", "Fire", 8.2), ("stop_at", "Fire", 16.45),
]

PLANS["11"] = [
    # Ice holds the vent's button until the updraft has risen into its shaft.
    ("right",), ("stop_at", "Ice", 2.95), ("wait", 270),
    ("swap",),
    # Fire rides the updraft, steps on to the shelf and holds its button.
    ("right",), ("stop_at", "Fire", 5.75), ("right_above", "Fire", 3.7), ("stop_at", "Fire", 8.95),
    ("swap",),
    # Ice rides up (the blue diamond in the shaft), jumps over the fire
    # character, drops off the shelf, jumps the lava.
    ("right",), ("stop_at", "Ice", 5.75), ("right_above", "Ice", 3.7), ("jump_at", "Ice", 7.7),
    ("jump_at", "Ice", 13.9), ("stop_at", "Ice", 18.45),
    ("swap",),
    ("right",), ("stop_at", "Fire", 17.25),
]
