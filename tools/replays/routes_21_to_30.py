"""Winning plans of levels "21" to "30" for tune.py: steps that wait for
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
