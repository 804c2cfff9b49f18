"""Winning plans of levels "41" to "50" for tune.py: steps that wait for
positions, the ice character first (it has control at the start)."""

PLANS = {}

PLANS["43"] = [
    # Fire jumps on to the ice character's head.
    ("swap",), ("right",), ("jump_at", "Fire", 0.5), ("stop_at", "Fire", 1.35), ("settle", "Fire"),
    # Ice wades the water (the blue diamond) carrying the fire character
    # (the white diamond at its height) to the island.
    ("swap",), ("right",), ("stop_at", "Ice", 10.0), ("settle", "Ice"),
    # Fire steps off the ice character's head and waits on the island.
    ("swap",), ("right",), ("stop_at", "Fire", 11.3), ("settle", "Fire"),
    # Ice jumps on to the fire character's head.
    ("swap",), ("right",), ("jump_at", "Ice", 10.2), ("stop_at", "Ice", 11.25), ("settle", "Ice"),
    # Fire wades the lava (the red diamond) carrying the ice character to its door.
    ("swap",), ("right",), ("stop_at", "Fire", 18.55), ("settle", "Fire"),
    # Ice steps down to its door.
    ("swap",), ("left",), ("stop_at", "Ice", 17.7),
]

PLANS["41"] = [
    # Ice wades the water (the blue diamond), hops on to the step for the
    # white diamond the fire door needs, wades back and rides the updraft up
    # to its door on the right half of the balcony.
    ("left",), ("jump_at", "Ice", 2.4), ("stop_at", "Ice", 0.8), ("settle", "Ice"),
    ("right",), ("stop_at", "Ice", 9.5), ("wait_above", "Ice", 3.4), ("right",), ("stop_at", "Ice", 10.9),
    # Fire wades the lava (the red diamond), hops on to the step for the
    # other white diamond, wades back and rides up to its door on the left.
    ("swap",), ("right",), ("jump_at", "Fire", 16.9), ("stop_at", "Fire", 18.2), ("settle", "Fire"),
    ("left",), ("stop_at", "Fire", 9.5), ("wait_above", "Fire", 3.4), ("left",), ("stop_at", "Fire", 8.1),
]

PLANS["42"] = [
    # Ice wades the water (the blue diamond) and holds the outside button:
    # the fire alcove's gate rises.
    ("left",), ("stop_at", "Ice", 4.9),
    # Fire wades the lava (the red diamond, the white one in a jump over it)
    # into its alcove and holds the button there: the ice alcove's gate rises.
    ("swap",), ("right",), ("jump_at", "Fire", 10.0), ("stop_at", "Fire", 15.4), ("wait", 60),
    # Ice lets go (the fire alcove's gate falls behind the fire character)
    # and goes into its own alcove, to its door.
    ("swap",), ("left",), ("stop_at", "Ice", 1.5),
    # Fire steps off the button to its door.
    ("swap",), ("right",), ("stop_at", "Fire", 17.5),
]

PLANS["46"] = [
    # Ice pushes the box left through the water (the blue diamond) into the
    # updraft and rides up behind it (the white diamond); the box is thrown
    # up and comes down on the shelf's button while the ice character jumps
    # from the shelf's edge over the kerb and the fire character, over the
    # lava, through the risen gate to its door.
    ("left",), ("jump_at", "Ice", 9.7), ("jump_at", "Ice", 5.5), ("stop_at", "Ice", 0.8),
    # Fire wades the lava (the red diamond) and passes the gate to its door.
    ("swap",), ("left",), ("stop_at", "Fire", 2.05),
]

PLANS["47"] = [
    # Ice stands on the fire gate's button: the gate by the fire door rises.
    ("left",), ("jump_at", "Ice", 15.5), ("stop_at", "Ice", 14.4), ("settle", "Ice"),
    # Fire wades the lava (the red diamond) and holds the lamp's button: the
    # shutter slides aside, the beam melts the pillar and the box drops on
    # to the ice gate's button. Fire wades back through its open gate home.
    ("swap",), ("right",), ("stop_at", "Fire", 9.9), ("wait", 200), ("left",), ("stop_at", "Fire", 0.8),
    # Ice steps into the meltwater (the blue diamond), then through its gate
    # (the white diamond in a jump) to its door.
    ("swap",), ("left",), ("stop_at", "Ice", 12.85), ("right",), ("jump_at", "Ice", 13.3), ("jump_at", "Ice", 17.3),
    ("stop_at", "Ice", 18.2),
]

PLANS["48"] = [
    # Ice jumps down on to the sunken pillar (the blue diamond) and stands still.
    ("right",), ("jump_at", "Ice", 5.6), ("stop_at", "Ice", 9.0), ("settle", "Ice"),
    # Fire jumps down on to the ice character's head, from there up on to the
    # far rim (the white diamond, the red one), and holds the pillar's button.
    ("swap",), ("right",), ("jump_at", "Fire", 5.6), ("stop_at", "Fire", 8.95), ("settle", "Fire"),
    ("jump",), ("right_above", "Fire", 3.2), ("stop_at", "Fire", 14.0), ("wait", 160),
    # The pillar has risen with the ice character: it jumps to the far rim,
    # over the fire character, to its door.
    ("swap",), ("right",), ("jump_at", "Ice", 9.2), ("jump_at", "Ice", 13.1), ("stop_at", "Ice", 18.1),
    ("swap",), ("right",), ("stop_at", "Fire", 16.4),
]

PLANS["50"] = [
    # Fire wades the lava on the balcony (the red diamond), comes back and
    # down to the balcony's foot, and stands still.
    ("swap",), ("right",), ("stop_at", "Fire", 16.75), ("left",), ("stop_at", "Fire", 10.6), ("settle", "Fire"),
    # Ice wades the water (the blue diamond), climbs out, jumps on to the
    # fire character's head and from there up on to the balcony (the white
    # diamond), and holds the plank's button.
    ("swap",), ("right",), ("jump_at", "Ice", 7.4), ("stop_at", "Ice", 9.4), ("settle", "Ice"),
    ("right",), ("jump_at", "Ice", 9.6), ("stop_at", "Ice", 10.6), ("settle", "Ice"),
    ("jump",), ("right_above", "Ice", 3.6), ("stop_at", "Ice", 15.2), ("wait", 60),
    # Fire crosses the water on the risen plank to its door, where the ice
    # character started.
    ("swap",), ("left",), ("stop_at", "Fire", 1.0),
    # Ice jumps the lava to its door, where the fire character started.
    ("swap",), ("right",), ("jump_at", "Ice", 15.7), ("stop_at", "Ice", 18.3),
]

PLANS["44"] = [
    # Ice wades the water (the blue diamond) and holds the fire trapdoor's button.
    ("left",), ("stop_at", "Ice", 0.75),
    # Fire wades the lava (the red diamond) and stands on the timed button
    # until the ice trapdoor is open; it wades back, jumps over the open ice
    # trapdoor (the white diamond) and drops through its own into its cellar.
    ("swap",), ("right",), ("stop_at", "Fire", 18.5), ("wait", 90),
    ("left",), ("jump_at", "Fire", 11.95), ("stop_at", "Fire", 7.9),
    # Ice lets go, wades back and drops through its trapdoor before the time is out.
    ("swap",), ("right",), ("stop_at", "Ice", 10.9), ("settle", "Ice"), ("right",), ("stop_at", "Ice", 11.9),
]

PLANS["45"] = [
    # Fire pushes the box on to the smooth ice and runs on with it: fast on
    # the frost, it shoots the box off the end of the ice across the pit, on
    # to the button against the right wall.
    ("swap",), ("right",), ("stop_at", "Fire", 14.5), ("wait", 60),
    # Fire runs back, jumps over the ice character and the lava, over the
    # water (the white diamond) and through the risen gate to its door.
    ("left",), ("jump_at", "Fire", 9.4), ("jump_at", "Fire", 5.1), ("stop_at", "Fire", 0.8),
    # Ice jumps the lava, wades the water (the blue diamond) to its door.
    ("swap",), ("left",), ("jump_at", "Ice", 8.0), ("stop_at", "Ice", 1.95),
]

PLANS["49"] = [
    # Fire holds the plank's button by the start: the plank rises out of the lava.
    ("swap",), ("right",), ("jump_at", "Fire", 2.5), ("stop_at", "Fire", 3.7), ("settle", "Fire"), ("wait", 30),
    # Ice hops over the fire character, crosses on the plank (the blue
    # diamond), under the high chain, and waits short of the weight.
    ("swap",), ("right",), ("jump_at", "Ice", 2.2), ("stop_at", "Ice", 12.4),
    # Fire wades the lava (the red diamond), jumps out and walks under the
    # high chain.
    ("swap",), ("right",), ("jump_at", "Fire", 9.0), ("stop_at", "Fire", 10.2), ("settle", "Fire"),
    ("right",), ("stop_at", "Fire", 11.5),
    # Both are through: Ice pushes the weight off its pedestal. The high chain
    # comes down behind them and the curtain before the doors draws up; Ice
    # jumps the pedestal and the weight (the white diamond) to its door.
    ("swap",), ("right",), ("stop_at", "Ice", 12.8), ("wait", 200),
    ("jump",), ("right_above", "Ice", 1.6), ("jump_at", "Ice", 14.1), ("stop_at", "Ice", 18.3),
    ("swap",), ("jump",), ("right_above", "Fire", 1.6), ("jump_at", "Fire", 14.1), ("stop_at", "Fire", 17.0),
]
