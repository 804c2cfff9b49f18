"""Winning plans of levels "15" to "20" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["15"] = [
    # Ice jumps the lava, wades the water (the blue diamond) and stands on the
    # timed button.
    ("left",), ("jump_at", "Ice", 14.1), ("stop_at", "Ice", 8.0), ("settle", "Ice"),
    ("swap",),
    # Fire wades the lava (the red diamond), rides the endless lift up, jumps
    # the upper pool (the white diamond) and the shaft, passes the open gate
    # and waits short of the platform's button.
    ("left",), ("stop_at", "Fire", 12.75), ("right",), ("stop_at", "Fire", 17.0),
    ("wait_near_y", "Lift", -0.1875), ("right",), ("stop_at", "Fire", 18.2),
    ("wait_above", "Lift", 3.9), ("jump",), ("left_above", "Fire", 5.4), ("jump_at", "Fire", 12.6), ("jump_at", "Fire", 7.4),
    ("stop_at", "Fire", 1.9),
    ("swap",),
    # Ice lets go of the timed button and steps on the platform.
    ("left",), ("stop_at", "Ice", 6.25),
    ("swap",),
    # Fire stands on the platform's button: the platform rises.
    ("left",), ("stop_at", "Fire", 1.0),
    ("swap",),
    # Ice comes up by the gate and through it before it falls, to its door.
    ("wait_above", "Elevator", 4.3), ("left",), ("stop_at", "Ice", 3.7),
    ("swap",),
    ("right",), ("stop_at", "Fire", 2.4),
]

PLANS["16"] = [
    # Ice wades the pond (the blue diamond) and pushes the low knob to the end
    # of its rail: the low mirror lies flat and the updraft's gate sinks. Back
    # through the pond.
    ("left",), ("stop_when_blocked", "Ice"), ("right",), ("stop_at", "Ice", 10.4),
    ("swap",),
    # Fire into the updraft (the white diamond), out on the landing to the left.
    ("right",), ("stop_at", "Fire", 13.2), ("wait_above", "Fire", 3.9), ("left",), ("stop_at", "Fire", 12.1),
    ("swap",),
    # Ice into the updraft, out on the upper floor's right end.
    ("right",), ("stop_at", "Ice", 13.2), ("wait_above", "Ice", 3.9), ("right",), ("stop_at", "Ice", 15.9),
    ("swap",),
    # Fire through the lava (the red diamond) and pushes the high knob to the
    # end of its rail: the high mirror stands up in the light.
    ("left",), ("stop_when_blocked", "Fire"),
    ("swap",),
    # Ice through the risen gate to its door.
    ("wait_above", "GateIce", 6.0), ("right",), ("stop_at", "Ice", 18.0),
    ("swap",),
    # Fire back through the lava, over the updraft to its door.
    ("right",), ("jump_at", "Fire", 12.2), ("stop_at", "Fire", 15.2),
]

PLANS["17"] = [
    # Fire goes first: over the ice character into the lava at the foot of
    # the shelf (the red diamond), and waits near its far edge.
    ("swap",), ("left",), ("jump_at", "Fire", 11.5), ("stop_at", "Fire", 9.4), ("settle", "Fire"),
    ("swap",),
    # Ice wades into the pond for the blue diamond and comes back, and jumps
    # on to the fire character's head.
    ("right",), ("stop_at", "Ice", 13.6), ("left",), ("stop_at", "Ice", 10.4), ("settle", "Ice"),
    ("jump",), ("left_above", "Ice", 1.45), ("stop_at", "Ice", 9.5), ("settle", "Ice"),
    ("swap",),
    # Fire carries it through the lava to the shelf's foot.
    ("left",), ("stop_at", "Fire", 4.45), ("settle", "Fire"),
    ("swap",),
    # Ice jumps up on to the shelf and pushes the weight off its plinth (the
    # white diamond): the chain draws up and the beam freezes the pond. Back
    # to its door.
    ("jump",), ("left_above", "Ice", 3.0), ("stop_at", "Ice", 3.6), ("settle", "Ice"),
    ("left",), ("stop_when_blocked", "Ice"), ("right",), ("stop_at", "Ice", 3.3),
    ("swap",),
    # Once the pond has frozen (the curtain draws up at its picture's pace, so
    # the light reaches the pond some 8 s after the push), fire climbs out of
    # the lava and runs over the ice to its door.
    ("wait", 480), ("right",), ("stop_at", "Fire", 18.4),
]

PLANS["18"] = [
    # Ice wades the pond (the blue diamond), jumps over the box and pushes it
    # back left under the blue lamp: the light goes from the box to the
    # mirror and on to the pond, which freezes. Ice climbs on to the box.
    ("right",), ("jump_at", "Ice", 10.3), ("stop_at", "Ice", 12.45), ("settle", "Ice"),
    ("left",), ("stop_at", "Ice", 11.55), ("settle", "Ice"), ("wait", 100),
    ("jump",), ("left_above", "Ice", 1.2), ("stop_at", "Ice", 10.85), ("settle", "Ice"),
    ("swap",),
    # Fire runs over the frozen pond up to the box.
    ("right",), ("stop_at", "Fire", 9.7), ("settle", "Fire"),
    ("swap",),
    # Ice jumps off the box over the fire character back on to the ice.
    ("jump",), ("left_above", "Ice", 1.5), ("stop_at", "Ice", 8.5), ("settle", "Ice"),
    ("swap",),
    # Fire pushes the box through the lava (the red and white diamonds)
    # against the right wall, under the red lamp, and steps back: the light
    # goes from the box to the high mirror and back to the wall of ice.
    ("right",), ("stop_when_blocked", "Fire"), ("settle", "Fire"), ("left",), ("stop_at", "Fire", 16.5),
    ("swap",),
    # Ice crosses the frozen pond slowly and wades the meltwater to its door.
    ("left",), ("stop_at", "Ice", 0.65),
    ("swap",),
    # Fire climbs on to the box and from there up on to the balcony, to its door.
    ("right",), ("stop_at", "Fire", 17.4), ("settle", "Fire"), ("jump",), ("right_above", "Fire", 1.5),
    ("stop_at", "Fire", 18.5), ("settle", "Fire"), ("jump",), ("left",), ("stop_at", "Fire", 15.3),
]

PLANS["19"] = [
    # Ice walks under the lever (the bridge upstairs comes down), wades the
    # water (the blue diamond), jumps the lava and waits at the updraft's gate.
    ("right",), ("jump_at", "Ice", 8.5), ("stop_at", "Ice", 11.6),
    ("swap",),
    # Fire stands on the updraft's button upstairs.
    ("right",), ("stop_at", "Fire", 4.0), ("settle", "Fire"),
    ("swap",),
    # Ice passes the sunk gate, rides up and stands on the fire door's button.
    ("wait_below", "GateDraft", -1.45), ("right",), ("stop_at", "Ice", 13.2), ("wait_above", "Ice", 4.25),
    ("left",), ("stop_at", "Ice", 11.05), ("settle", "Ice"),
    ("swap",),
    # Fire crosses the bridge, jumps over the ice character (the white
    # diamond) and the updraft's mouth, wades the lava (the red diamond) and
    # drops down the far shaft; back left through the sunk gate to its door.
    ("right",), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 18.3), ("settle", "Fire"),
    ("left",), ("stop_at", "Fire", 15.0),
    ("swap",),
    # Ice back over the bridge to its door.
    ("left",), ("stop_at", "Ice", 2.4),
]

PLANS["20"] = [
    # Fire jumps the water and walks on to its first lift by the wall.
    ("swap",), ("right",), ("jump_at", "Fire", 2.75), ("stop_at", "Fire", 8.0), ("settle", "Fire"),
    ("swap",),
    # Ice wades the water (the blue diamond) and stands on the button: the
    # fire character's lift rises (the white diamond).
    ("left",), ("stop_at", "Ice", 12.6), ("settle", "Ice"),
    ("swap",),
    # Fire steps off on to the first storey and stops short of the knob.
    ("wait_above", "LiftA", 2.3), ("left",), ("stop_at", "Fire", 6.3),
    ("swap",),
    # Ice walks on to its own lift by the wall.
    ("left",), ("stop_at", "Ice", 10.75), ("settle", "Ice"),
    ("swap",),
    # Fire pushes the knob to the end of its rail: the mirror lies flat, the
    # light goes through the slit on to the crystal, and the ice character's
    # lift rises. Fire jumps the knob, wades the lava (the red diamond) and
    # waits on its second lift by the left wall.
    ("left",), ("stop_when_blocked", "Fire"), ("right",), ("stop_at", "Fire", 4.5), ("settle", "Fire"), ("jump",), ("left_above", "Fire", 3.4),
    ("stop_at", "Fire", 0.75), ("settle", "Fire"),
    ("swap",),
    # Ice rides up, walks under the hanging lever (the fire character's
    # second lift rises; the second white diamond) and waits at the
    # updraft's gate.
    ("wait_above", "LiftB", 2.3), ("right",), ("stop_at", "Ice", 16.6), ("settle", "Ice"),
    ("swap",),
    # Fire rides up to the top and stands on the button: the gate sinks.
    ("wait_above", "LiftC", 5.55), ("right",), ("stop_at", "Fire", 7.5), ("settle", "Fire"),
    ("swap",),
    # Ice into the updraft, out on the top storey to its door.
    ("wait_below", "GateDraft", 0.9), ("right",), ("stop_at", "Ice", 18.2), ("wait_above", "Ice", 6.55),
    ("left",), ("stop_at", "Ice", 14.0),
    ("swap",),
    # Fire to its door.
    ("left",), ("stop_at", "Fire", 3.5),
]
