"""The user interface that every level scene shares: the four hold buttons,
the control indicator, the diamond counter, the level label, the pause button
and the four popups. Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Map, Ref
import settings

GOLD = Colour(1.0, 0.86, 0.45)
WHITE = Colour(1, 1, 1)
SHADE = Colour(0, 0, 0, 0.6)


def hold_button(m, name, sprite, x, y, size, hidden=False, tint=None):
    image = {"sprite": sprite}
    if tint:
        image["color"] = tint
    m.ui(name, x, y, size, size, hidden=hidden, components={
        "Image": image,
        "PointerEvents": {"downTarget": Ref(name), "onPointerDown": "PressDown",
                          "upTarget": Ref(name), "onPointerUp": "Release"},
        "touchButton": {},
    })


DARK = Colour(0.16, 0.08, 0.02)


def button(m, name, parent, label, operation, x, y, w=300, h=100, primary=True, font=40.0):
    """A popup button: the orange picture for the action the popup offers first,
    the blue one for the others."""
    m.ui(name, x, y, w, h, parent=parent, components={
        "Image": {"sprite": "ui.button" if primary else "ui.button.blue"},
        "Button": {"onClickTarget": Ref("LevelManager"), "onClick": operation},
    })
    m.ui(name + "Label", x, y, w, h, parent=name, components={
        "Text": {"text": label, "fontSize": font, "alignment": 1, "color": DARK if primary else WHITE}})


# Popup buttons: width and gap by the number of buttons in the row, canvas pixels.
ROW = {1: (360, 0), 2: (320, 50), 3: (220, 30)}


def popup(m, name, title, buttons, subtitle=None, width=None):
    """A dimmed screen with a panel, a title and a row of buttons; the first
    button is the popup's main action. `width` widens the buttons of a row
    whose labels are long."""
    m.ui(name, 0, 0, 1920, 1080, hidden=True, components={"Image": {"sprite": "white", "color": SHADE}})
    m.ui(name + "Panel", 530, 250, 860, 520, parent=name, components={"Image": {"sprite": "ui.panel"}})
    m.ui(name + "Title", 560, 290, 800, 120, parent=name + "Panel", components={
        "Text": {"text": title, "fontSize": 84.0, "alignment": 1, "color": GOLD}})
    if subtitle:
        m.ui(name + "Subtitle", 560, 420, 800, 80, parent=name + "Panel", components={
            "Text": {"text": subtitle, "fontSize": 34.0, "alignment": 1, "color": WHITE}})
    row_width, gap = ROW[len(buttons)]
    width = width or row_width
    total = len(buttons) * width + (len(buttons) - 1) * gap
    x = 960 - total // 2
    for i, (bname, label, op) in enumerate(buttons):
        button(m, bname, name + "Panel", label, op, x, 586, width, 112, primary=i == 0)
        x += width + gap


def victory_stats(m):
    """The victory popup's lines, which the level's records write at the win:
    the time, the diamonds taken and the best time."""
    lines = [("VicTime", "Time 0:00.0"), ("VicDiamonds", "Diamonds 0/0"), ("VicBest", "Best 0:00.0")]
    for i, (name, text) in enumerate(lines):
        m.ui(name, 560, 412 + i * 56, 800, 56, parent="PopVicPanel", components={
            "Text": {"text": text, "fontSize": 40.0, "alignment": 1, "color": GOLD if name == "VicBest" else WHITE}})
    m.point("LevelStats", 0, 12, components={"LevelStats": {
        "textTime": Ref("VicTime"), "textDiamonds": Ref("VicDiamonds"), "textBest": Ref("VicBest")}})


def sound_switch(m, name, parent, x, y, size=100):
    """The sound switch: its picture shows whether sound is on; a click turns
    every sound of the game off or on again (the state outlasts scene loads)."""
    m.ui(name, x, y, size, size, parent=parent, components={
        "Image": {"sprite": "ui.sound.on"},
        "buttongSoundControl": {"sprOn": "ui.sound.on", "sprOff": "ui.sound.off", "pauseAll": True},
        "Button": {"onClickTarget": Ref(name), "onClick": "ClickSound"}})


# The advertisement units of the game, and where its banner sits (1: bottom centre,
# over the rock below the floor, between the hold buttons).
AD_UNITS = {"bannerID": "emberfrost-banner", "interstitialID": "emberfrost-interstitial",
            "rewardedVideoID": "emberfrost-rewarded", "bannerPozisyonu": 1}


def ad_manager(m):
    """The advertisement manager. The first one the game meets (the splash's)
    lives on across scenes; a level's own is there for a level started on its
    own, and goes at once when one lives already."""
    m.point("AdManager", 0, 0, components={"AdManager": dict(AD_UNITS)})


def revive_status(m):
    """The revive offer follows the rewarded video: a status line, and the
    watch button greyed out, saying so, while no video can be shown."""
    m.ui("HsStatus", 560, 500, 800, 60, parent="PopHSPanel", components={
        "Text": {"text": "", "fontSize": 30.0, "alignment": 1, "color": Colour(0.8, 0.8, 0.9)},
        "RewardedScript": {"txtCheckCompleted": Ref("HsStatus"), "watchButton": Ref("HsYes"),
                           "watchLabel": Ref("HsYesLabel")}})


def two_player_buttons(m):
    """The two-player game's buttons: fire's set bottom left (the level's left and
    right buttons, with a jump button above them), ice's set the same bottom
    right, so that each player has a corner of the screen and the banner between
    them covers neither. Shown only in the two-player game."""
    fire, ice = Colour(1.0, 0.72, 0.6), Colour(0.7, 0.85, 1.0)
    hold_button(m, "FireJump", "ui.jump", 165, 640, 190, hidden=True, tint=fire)
    hold_button(m, "IceLeft", "ui.left", 1450, 850, 190, hidden=True, tint=ice)
    hold_button(m, "IceRight", "ui.right", 1680, 850, 190, hidden=True, tint=ice)
    hold_button(m, "IceJump", "ui.jump", 1565, 640, 190, hidden=True, tint=ice)
    m.point("TwoPlayerButtons", 0, 0, components={"TwoPlayerButtons": {
        "fire": Ref("Fire"), "ice": Ref("Ice"), "soloJump": Ref("BtnJump"), "fireJump": Ref("FireJump"),
        "iceLeft": Ref("IceLeft"), "iceRight": Ref("IceRight"), "iceJump": Ref("IceJump")}})


def shared_map():
    """The map that every level includes (data/scenes/shared/LevelUi.tmj): this
    user interface, its references to the level's own objects (the characters,
    the level manager) made through placeholders. The level label's text is
    written by its LevelNumberScript at level start."""
    m = Map()
    m.placeholders = True
    add(m, "Level")
    return m


def add(m, level_label):
    ad_manager(m)
    hold_button(m, "BtnLeft", "ui.left", 50, 850, 190)
    hold_button(m, "BtnRight", "ui.right", 280, 850, 190)
    hold_button(m, "BtnJump", "ui.jump", 1680, 850, 190)
    hold_button(m, "BtnSwap", "ui.swap", 1460, 870, 170)
    two_player_buttons(m)
    # Who has control: a badge on the lower corner of the swap button, over the rock below the floor.
    m.ui("ImaRed", 1428, 972, 72, 72, components={"Image": {"sprite": "ui.indicator.red", "raycastTarget": False}})
    m.ui("ImaBlue", 1428, 972, 72, 72, components={"Image": {"sprite": "ui.indicator.blue", "raycastTarget": False}})

    # The diamond counter: an icon and a count per colour.
    m.ui("Counter", 30, 24, 560, 80, components={
        "Image": {"sprite": "white", "color": Colour(0, 0, 0, 0.35), "raycastTarget": False},
        "KCtext": {"kcBl": 0, "kcWh": 0, "kcRe": 0,
                   "textBl": Ref("CountBlue"), "textWh": Ref("CountWhite"), "textRe": Ref("CountRed")}})
    for i, (colour, sprite) in enumerate([("Red", "diamond.red"), ("Blue", "diamond.blue"), ("White", "diamond.white")]):
        x = 50 + i * 180
        m.ui("Icon" + colour, x, 36, 56, 56, parent="Counter", components={
            "Image": {"sprite": sprite, "raycastTarget": False}})
        m.ui("Count" + colour, x + 62, 30, 100, 68, parent="Counter", components={
            "Text": {"text": " 0", "fontSize": 48.0, "color": WHITE}})

    m.ui("LevelNumber", 760, 24, 400, 80, components={
        "Text": {"text": level_label, "fontSize": 56.0, "alignment": 1, "color": GOLD},
        "LevelNumberScript": {}})
    m.ui("BtnPause", 1790, 24, 100, 100, components={
        "Image": {"sprite": "ui.button.blue"},
        "Button": {"onClickTarget": Ref("LevelManager"), "onClick": "btnPause"}})
    m.ui("BtnPauseLabel", 1790, 24, 100, 100, parent="BtnPause", components={
        "Text": {"text": "II", "fontSize": 52.0, "alignment": 1, "color": WHITE}})
    m.ui("GameOverText", 560, 150, 800, 100, hidden=True, components={
        "Text": {"text": "Out of lives", "fontSize": 60.0, "alignment": 1, "color": Colour(1, 0.5, 0.4)}})

    # Popups drawn later lie on top and take the pointer first. The revive offer
    # may have the pause popup over it (Escape while it is up), so it comes
    # first; game over replaces the revive offer and victory excludes the pause,
    # so the pause popup, last, is never under a popup that is up with it.
    popup(m, "PopHS", "Revive?", [("HsYes", "Watch video", "yesHoiSinh"), ("HsNo", "No thanks", "noHoiSinh")],
          subtitle="Watch a short video to come back to life.", width=370)
    revive_status(m)
    popup(m, "PopGO", "Game over", [("GoReplay", "Replay", "btnReplay"), ("GoLevels", "Levels", "youLose"),
                                    ("GoHome", "Home", "btnHome")])
    popup(m, "PopVic", "Level complete!", [("VicNext", "Next", "btnNext"), ("VicReplay", "Replay", "btnReplay"),
                                           ("VicHome", "Home", "btnHome")])
    victory_stats(m)
    popup(m, "PopPause", "Paused", [("PauseResume", "Resume", "btnResume"), ("PauseReplay", "Replay", "btnReplay"),
                                    ("PauseHome", "Home", "btnHome")])
    sound_switch(m, "PauseSound", "PopPausePanel", 1280, 262, 90)
    settings.add(m, (810, 440, 300, 100), parent="PopPausePanel", name="PauseSettings")
