"""The settings screen: a popup with the keys of every action (the one-player
game's, player 1's and player 2's), the music and effects volumes, fullscreen,
reduced motion and a reset to the defaults, and the button that opens it. The
start menu and every level's pause popup add the same screen with add().
Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Ref

GOLD = Colour(1.0, 0.86, 0.45)
DARK = Colour(0.16, 0.08, 0.02)
WHITE = Colour(1, 1, 1)
SOFT = Colour(0.8, 0.82, 0.92)
SHADE = Colour(0, 0, 0, 0.7)

SCREEN = "SettingsScreen"
POPUP = "SettingsPopup"

# The seats and actions of the key buttons, in the order of the game's bindings.
SEATS = [("Solo", "One player"), ("Player1", "Player 1 (fire)"), ("Player2", "Player 2 (ice)")]
ACTIONS = ["Left", "Right", "Jump", "Swap", "Pause"]
PLAYER_ACTIONS = 3   # players of the two-player game have left, right and jump


def _button(m, name, label, operation, x, y, w, h, parent, target=SCREEN, primary=False, font=36.0, extra=None):
    components = {"Image": {"sprite": "ui.button" if primary else "ui.button.blue"},
                  "Button": {"onClickTarget": Ref(target), "onClick": operation}}
    components.update(extra or {})
    m.ui(name, x, y, w, h, parent=parent, components=components)
    m.ui(name + "Label", x, y, w, h, parent=name, components={
        "Text": {"text": label, "fontSize": font, "alignment": 1, "color": DARK if primary else WHITE}})


def _text(m, name, text, x, y, w, h, parent, font=32.0, colour=WHITE, align=1):
    m.ui(name, x, y, w, h, parent=parent, components={
        "Text": {"text": text, "fontSize": font, "alignment": align, "color": colour}})


def _keys(m, panel):
    """The table of keys: a row per action, a column per seat."""
    columns = [400, 630, 860]
    for (seat, caption), x in zip(SEATS, columns):
        _text(m, "SettingsHead" + seat, caption, x - 15, 196, 240, 44, panel, font=26.0, colour=SOFT)
    names = []
    for a, action in enumerate(ACTIONS):
        y = 248 + a * 88
        _text(m, "SettingsRow" + action, action, 230, y, 160, 72, panel, font=34.0, align=0)
        for s, ((seat, _), x) in enumerate(zip(SEATS, columns)):
            if s > 0 and a >= PLAYER_ACTIONS:
                continue
            name = "SettingsKey%s%s" % (seat, action)
            names.append(name)
            _button(m, name, "", "Listen", x, y, 210, 72, panel, target=name, font=30.0,
                    extra={"KeyBindingButton": {"seat": s, "action": a, "label": Ref(name + "Label"),
                                                "screen": Ref(SCREEN)}})
    _text(m, "SettingsNoSwap", "two players do not swap", 630, 248 + 3 * 88, 440, 72, panel,
          font=26.0, colour=SOFT)
    _text(m, "SettingsSharedPause", "they pause with its key", 630, 248 + 4 * 88, 440, 72, panel,
          font=26.0, colour=SOFT)
    return names


def _volume(m, panel, name, caption, y):
    _text(m, "Settings%sTitle" % name, caption, 1130, y, 540, 44, panel, font=32.0, colour=SOFT)
    _button(m, "Settings%sDown" % name, "-", name + "Down", 1130, y + 46, 100, 76, panel, font=48.0)
    _text(m, "Settings%sValue" % name, "100%", 1240, y + 46, 320, 76, panel, font=44.0)
    _button(m, "Settings%sUp" % name, "+", name + "Up", 1570, y + 46, 100, 76, panel, font=48.0)


def _switch(m, panel, name, caption, y):
    _text(m, "Settings%sTitle" % name, caption, 1130, y, 330, 72, panel, font=32.0, colour=SOFT, align=0)
    _button(m, "Settings%s" % name, "", "Switch" + name, 1480, y, 190, 72, panel, font=36.0)


def _popup(m):
    m.ui(POPUP, 0, 0, 1920, 1080, hidden=True, components={"Image": {"sprite": "white", "color": SHADE}})
    panel = POPUP + "Panel"
    m.ui(panel, 110, 40, 1700, 1000, parent=POPUP, components={"Image": {"sprite": "ui.panel"}})
    _text(m, POPUP + "Title", "Settings", 110, 104, 1700, 84, panel, font=60.0, colour=GOLD)
    keys = _keys(m, panel)
    _volume(m, panel, "Music", "Music volume", 196)
    _volume(m, panel, "Effects", "Effects volume", 340)
    _switch(m, panel, "Fullscreen", "Fullscreen", 514)
    _switch(m, panel, "ReducedMotion", "Reduced motion", 602)
    _text(m, "SettingsMessage", "", 230, 692, 1460, 60, panel, font=30.0, colour=GOLD)
    _button(m, "SettingsReset", "Reset to defaults", "ResetDefaults", 540, 790, 480, 104, panel)
    _button(m, "SettingsClose", "Close", "Close", 1080, 790, 300, 104, panel, primary=True, font=44.0)
    m.point(SCREEN, 0, 0, components={"SettingsScreen": {
        "popup": Ref(POPUP), "message": Ref("SettingsMessage"),
        "musicValue": Ref("SettingsMusicValue"), "effectsValue": Ref("SettingsEffectsValue"),
        "fullscreenValue": Ref("SettingsFullscreenLabel"), "reducedMotionValue": Ref("SettingsReducedMotionLabel"),
        "keys": [Ref(k) for k in keys]}})


def add(m, opener, parent=None, under=None, name="SettingsButton"):
    """Adds the settings screen over everything drawn so far, and its opener: a
    "Settings" button named `name` at `opener` (x, y, w, h), a child of `parent`. With
    `under`, the opener is drawn just before that object (under the popups
    that lie over the screen it sits on)."""
    x, y, w, h = opener
    layer = m.layers["ui"]
    first = len(layer)
    _button(m, name, "Settings", "Open", x, y, w, h, parent, font=40.0)
    if under is not None:
        made = layer[first:]
        del layer[first:]
        at = next(i for i, o in enumerate(layer) if o["name"] == under)
        layer[at:at] = made
    _popup(m)
