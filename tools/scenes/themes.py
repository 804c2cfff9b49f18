"""The look of a level: theme(m, name) gives the level one of the game's
visual themes (backdrop, palette, ground tiles, light). A level without one is
drawn as a temple. The game checks the name; the themes are

    temple        sandstone bricks lit by torches
    ice-cavern    ice blocks under a dark vault, snow on the floors
    forest-ruin   mossy cobbles and grass, sunlight from above
    forge         basalt with hot cracks, a red glow from below

Their pictures are SVG files under data/art/THEME/ (backdrop, ground,
ground.deep, ground.top).
"""

THEMES = ("temple", "ice-cavern", "forest-ruin", "forge")


def theme(m, name):
    """Gives the level being built in map `m` the theme `name` (an object
    "LevelTheme" with the LevelTheme component)."""
    if name not in THEMES:
        raise ValueError("unknown theme %r (one of %s)" % (name, ", ".join(THEMES)))
    m.point("LevelTheme", 0, 12, components={"LevelTheme": {"name": name}})
