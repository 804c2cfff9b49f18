"""The start menu "lv0" (series popup, pages of level slots with their locks)
and the level grid "MainMenu" (fifty level buttons, reset of the progress).
Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Map, Ref
import settings
import showcase

GOLD = Colour(1.0, 0.86, 0.45)
DARK = Colour(0.16, 0.08, 0.02)
WHITE = Colour(1, 1, 1)
SHADE = Colour(0, 0, 0, 0.6)
LOCK = Colour(0.22, 0.24, 0.3)
MENU = "Menu"


def button(m, name, label, target, operation, x, y, w, h, parent=None, hidden=False, font=44.0,
           primary=True, extra=None):
    components = {"Image": {"sprite": "ui.button" if primary else "ui.button.blue"},
                  "Button": {"onClickTarget": Ref(target), "onClick": operation}}
    components.update(extra or {})
    m.ui(name, x, y, w, h, parent=parent, hidden=hidden, components=components)
    m.ui(name + "Label", x, y, w, h, parent=name, components={
        "Text": {"text": label, "fontSize": font, "alignment": 1, "color": DARK if primary else WHITE}})


def popup(m, name, title, x, y, w, h, hidden=True):
    m.ui(name, 0, 0, 1920, 1080, hidden=hidden, components={"Image": {"sprite": "white", "color": SHADE}})
    m.ui(name + "Panel", x, y, w, h, parent=name, components={"Image": {"sprite": "ui.panel"}})
    m.ui(name + "Title", x, y + 30, w, 90, parent=name, components={
        "Text": {"text": title, "fontSize": 64.0, "alignment": 1, "color": GOLD}})


SLOT_W, SLOT_H = 220, 150


def slot_place(k):
    """Top-left of the k-th slot (0 to 9) of a page: two rows of five."""
    return 370 + (k % 5) * 250, 330 + (k // 5) * 200


def slot(m, page, name, label, level, locked, parent_series):
    """A level slot: a button loading build index `level`, with the level's
    best time and fewest deaths and a star once it is won; a locked one starts
    hidden under a lock marker of the same place."""
    x, y = slot_place((int(label) - 1) % 10)
    if locked:
        m.ui(name + "Lock", x, y, SLOT_W, SLOT_H, parent=page, components={
            "Image": {"sprite": "white", "color": LOCK}})
        m.ui(name + "LockIcon", x + SLOT_W // 2 - 36, y + 14, 72, 72, parent=name + "Lock", components={
            "Image": {"sprite": "ui.lock", "raycastTarget": False}})
        m.ui(name + "LockLabel", x, y + 88, SLOT_W, 50, parent=name + "Lock", components={
            "Text": {"text": label, "fontSize": 36.0, "alignment": 1, "color": Colour(0.6, 0.63, 0.7)}})
    primary = parent_series == "Normal"
    m.ui(name, x, y, SLOT_W, SLOT_H, parent=page, hidden=locked, components={
        "Image": {"sprite": "ui.button" if primary else "ui.button.blue"},
        "Button": {"onClickTarget": Ref(name), "onClick": "selectLV"},
        "selectLevel": {"level": level},
        "LevelSlotRecord": {"level": level, "record": Ref(name + "Record"), "wonMark": Ref(name + "Won")}})
    ink = DARK if primary else WHITE
    m.ui(name + "Label", x, y + 4, SLOT_W, 76, parent=name, components={
        "Text": {"text": label, "fontSize": 56.0, "alignment": 1, "color": ink}})
    m.ui(name + "Record", x, y + 74, SLOT_W, 52, parent=name, components={
        "Text": {"text": "", "fontSize": 22.0, "alignment": 1, "color": ink}})
    m.ui(name + "Won", x + SLOT_W - 50, y - 14, 60, 60, parent=name, components={
        "Image": {"sprite": "ui.star", "raycastTarget": False}})


def series_popup(m, series, title, pages, levels, first_build, open_slots):
    """The popup of a series: its pages of slots, next/previous page buttons and a close button."""
    popup(m, series + "Popup", title, 160, 110, 1600, 860)
    for p in range(pages):
        page = "%sPage%d" % (series, p + 1)
        m.ui(page, 0, 0, 1920, 1080, parent=series + "Popup", hidden=p > 0, components={})
        for k in range(p * 10 + 1, min(levels, p * 10 + 10) + 1):
            slot(m, page, "%s%d" % (series, k), str(k), first_build + k - 1, k > open_slots, series)
    button(m, series + "Prev", "<", MENU, "btnPreview" + ("Easy" if series == "Easy" else ""),
           200, 440, 130, 130, parent=series + "Popup", font=64.0)
    button(m, series + "Next", ">", MENU, "btnNext" + ("Easy" if series == "Easy" else ""),
           1590, 440, 130, 130, parent=series + "Popup", font=64.0)
    button(m, series + "Close", "Close", MENU, "buttonOK", 760, 790, 400, 110, parent=series + "Popup")


def icon_button(m, name, caption, sprite, x, target, operation, extra=None, hidden=False, y=36, size=110):
    """A round picture button, top right of a screen, with a caption under it
    (beside the button, so that the two buttons of one switch share it)."""
    components = {"Image": {"sprite": sprite}, "Button": {"onClickTarget": Ref(target), "onClick": operation}}
    components.update(extra or {})
    m.ui(name, x, y, size, size, hidden=hidden, components=components)
    if caption:
        m.ui(name + "Caption", x - 30, y + size + 4, size + 60, 40, components={
            "Text": {"text": caption, "fontSize": 28.0, "alignment": 1, "color": WHITE, "raycastTarget": False}})


def add_sound_and_rating(m):
    """Top right of the main screen: the sound switch on the global audio pause
    (two buttons, one shows), the music switch of the sound player, and the
    rating button that asks for a rating in the store."""
    icon_button(m, "SoundOn", "Sound", "ui.sound.on", 1470, MENU, "Onsound")
    icon_button(m, "SoundOff", None, "ui.sound.off", 1470, MENU, "OffSound", hidden=True)
    icon_button(m, "Music", "Music", "ui.music.on", 1620, "Music", "ClickSound",
                extra={"buttongSoundControl": {"sprOn": "ui.music.on", "sprOff": "ui.music.off"}})
    icon_button(m, "Rate", "Rate us", "ui.rate", 1770, "Rate", "CallRate", extra={"RateCall": {"index": 1}})
    icon_button(m, "More", "Games", "ui.more", 1320, "More", "Open",
                extra={"PopupSwitch": {"popup": Ref("MoreGames")}})
    m.point("MenuMusic", 0, 0, components={"MenuMusic": {"group": "menuMusic"}})


def rating_prompt(m, name, parent, x, y, w, h, stacked):
    """One template of the rating prompt: a dimmed screen with a question and
    two buttons, side by side (landscape) or one above the other (portrait)."""
    m.ui(name, 0, 0, 1920, 1080, parent=parent, components={
        "Image": {"sprite": "white", "color": SHADE}, "RatePrompt": {}})
    m.ui(name + "Panel", x, y, w, h, parent=name, components={"Image": {"sprite": "ui.panel"}})
    title = "Enjoying\nEmberfrost?" if stacked else "Enjoying Emberfrost?"
    m.ui(name + "Title", x, y + 40, w, 150 if stacked else 90, parent=name, components={
        "Text": {"text": title, "fontSize": 60.0, "alignment": 1, "color": GOLD}})
    text = "A rating in the store\nhelps us make\nmore levels." if stacked else "A rating in the store\nhelps us make more levels."
    m.ui(name + "Text", x + 40, y + (210 if stacked else 140), w - 80, 130 if stacked else 110, parent=name,
         components={"Text": {"text": text, "fontSize": 36.0, "alignment": 1, "color": WHITE}})
    if stacked:
        spots = [(x + (w - 340) // 2, y + h - 280), (x + (w - 340) // 2, y + h - 150)]
    else:
        spots = [(x + w // 2 - 330, y + h - 175), (x + w // 2 + 30, y + h - 175)]
    for (bx, by), (suffix, label, op, primary) in zip(spots, [("Yes", "Rate now", "Rate", True),
                                                          ("No", "Later", "Later", False)]):
        button(m, name + suffix, label, name, op, bx, by, 340 if stacked else 300, 110, parent=name,
               primary=primary)


def rating_prompts(m):
    """The rating prompt maker and its two templates, under a hidden holder so
    that only their copies show."""
    m.ui("RatePrompts", 0, 0, 1, 1, components={"RateGameCallColtrol": {
        "hc": Ref("RatePromptWide"), "vc": Ref("RatePromptTall")}})
    m.ui("RateTemplates", 0, 0, 1, 1, parent="RatePrompts", hidden=True, components={})
    rating_prompt(m, "RatePromptWide", "RateTemplates", 560, 290, 800, 500, False)
    rating_prompt(m, "RatePromptTall", "RateTemplates", 710, 170, 500, 740, True)


def player_mode_switch(m):
    """Top left of the main screen: one player or two players at once. The
    label names the game a level starts in; the mode is kept in the store."""
    m.ui("PlayerMode", 60, 36, 380, 110, components={
        "Image": {"sprite": "ui.button.blue"},
        "PlayerModeSwitch": {"label": Ref("PlayerModeLabel")},
        "Button": {"onClickTarget": Ref("PlayerMode"), "onClick": "Switch"}})
    m.ui("PlayerModeLabel", 60, 36, 380, 110, parent="PlayerMode", components={
        "Text": {"text": "One player", "fontSize": 44.0, "alignment": 1, "color": WHITE}})
    m.ui("PlayerModeCaption", 60, 150, 380, 40, components={
        "Text": {"text": "Players", "fontSize": 28.0, "alignment": 1, "color": WHITE, "raycastTarget": False}})


def lv0():
    from make_scenes import title_screen
    m = Map()
    title_screen(m, "Emberfrost", "A fire and an ice character: one player, or two at once.")
    button(m, "Play", "Play", MENU, "btnPlay", 760, 700, 400, 120, font=56.0)
    m.ui("Grid", 760, 850, 400, 110, components={
        "Image": {"sprite": "ui.button.blue"},
        "SceneLink": {"scene": "MainMenu"},
        "Button": {"onClickTarget": Ref("Grid"), "onClick": "load"}})
    m.ui("GridLabel", 760, 850, 400, 110, parent="Grid", components={
        "Text": {"text": "All levels", "fontSize": 44.0, "alignment": 1, "color": WHITE}})

    # Under the popups, whose shade covers them.
    add_sound_and_rating(m)
    player_mode_switch(m)

    popup(m, "SeriesPopup", "Choose a series", 560, 280, 800, 560)
    button(m, "Normal", "Normal", MENU, "NormalMode", 660, 430, 600, 110, parent="SeriesPopup")
    button(m, "Easy", "Easy", MENU, "EasyMode", 660, 570, 600, 110, parent="SeriesPopup", primary=False)
    button(m, "SeriesClose", "Close", MENU, "buttonOK", 760, 710, 400, 100, parent="SeriesPopup")

    # Normal slot k opens level "k" (build index k + 1); slot 1 is open from the start.
    series_popup(m, "Normal", "Normal levels", 2, 20, 2, 0)
    button(m, "MoreSoon", "More levels", MENU, "comingSoon", 1330, 790, 380, 110, parent="NormalPage2",
           primary=False)
    # Easy slot 1 (build index 22) is always open; slots 2 to 30 open as the easy series is won.
    series_popup(m, "Easy", "Easy levels", 3, 30, 22, 1)

    popup(m, "ComingSoon", "Coming soon", 460, 110, 1000, 860)
    m.ui("ComingSoonText", 460, 230, 1000, 110, parent="ComingSoon", components={
        "Text": {"text": "More levels are on the way.\nMeanwhile, try one of our other games:", "fontSize": 36.0,
                 "alignment": 1, "color": WHITE}})
    showcase.coming_soon_list(m, "ComingSoon", 840, 360, 240, 420)
    button(m, "ComingSoonOK", "OK", MENU, "buttonOK", 760, 810, 400, 100, parent="ComingSoon")

    showcase.more_games_popup(m, popup, button)
    showcase.item_template(m)

    normal = ["Normal%d" % k for k in range(1, 21)]
    easy = ["Easy%d" % k for k in range(2, 31)]
    m.point(MENU, 0, 0, components={"buttonStartGame": {
        "clock": [Ref(n + "Lock") for n in normal], "buttonLV": [Ref(n) for n in normal],
        "clockE": [Ref(n + "Lock") for n in easy], "buttonLVE": [Ref(n) for n in easy],
        "selectlv1to10": Ref("NormalPage1"), "selectlv11to20": Ref("NormalPage2"),
        "selectEasylv1to10": Ref("EasyPage1"), "selectEasylv11to20": Ref("EasyPage2"),
        "selectEasylv21to30": Ref("EasyPage3"),
        "buttonN": Ref("NormalNext"), "buttonP": Ref("NormalPrev"),
        "buttonNEasy": Ref("EasyNext"), "buttonPEasy": Ref("EasyPrev"),
        "popSLM": Ref("SeriesPopup"), "popNormal": Ref("NormalPopup"), "popEasy": Ref("EasyPopup"),
        "popComingSoon": Ref("ComingSoon"), "popOpenNor": Ref("MoreGames"),
        "btnOnS": Ref("SoundOn"), "btnOffS": Ref("SoundOff")}})
    settings.add(m, (1460, 850, 380, 110), under="SeriesPopup")
    return m


def main_menu():
    m = Map()
    m.point("Main Camera", 0, 0, tag="MainCamera", components={"Camera": {}})
    m.ui("Title", 360, 24, 1200, 110, components={
        "Text": {"text": "All levels", "fontSize": 80.0, "alignment": 1, "color": GOLD}})
    names = []
    for j in range(50):
        n = j + 2   # build index; the level's name is one less
        x, y = 110 + (j % 10) * 175, 150 + (j // 10) * 135
        name = "Level%02dButton" % n
        names.append(name)
        button(m, name, str(n - 1), name, "selectLV", x, y, 150, 110, font=52.0, primary=j < 20,
               extra={"selectLevel": {"level": n}})
    # The bottom row ends above the banner, which from the first level on lies
    # over the bottom 112 canvas pixels in the middle (the bottom 10 % of a
    # 16:9 or wider window, less of a narrower one) and takes the presses on it.
    button(m, "Back", "Back", "Back", "load", 260, 830, 400, 100, extra={"SceneLink": {"scene": "lv0"}})
    button(m, "Practice", "Practice room", "Grid", "Play", 760, 830, 400, 100, primary=False)
    button(m, "Reset", "Reset progress", "Reset", "Open", 1260, 830, 400, 100, primary=False,
           extra={"PopupSwitch": {"popup": Ref("ResetConfirm")}})
    popup(m, "ResetConfirm", "Reset all progress?", 510, 330, 900, 420)
    button(m, "ResetYes", "Reset", "Grid", "resetProgress", 560, 560, 380, 110, parent="ResetConfirm")
    button(m, "ResetNo", "Keep", "ResetNo", "Close", 980, 560, 380, 110, parent="ResetConfirm", primary=False,
           extra={"PopupSwitch": {"popup": Ref("ResetConfirm")}})
    showcase.quit_panel(m, popup, button)
    showcase.item_template(m)
    loading_screen(m, "Loading")
    m.point("Grid", 0, 0, components={
        "MainManuControlScript": {"levelButtons": [Ref(n) for n in names], "resetConfirm": Ref("ResetConfirm")},
        "MenuDemoControl": {"NextScenes": "Practice", "_loading": Ref("Loading"), "MoreGameQuit": Ref("QuitPanel")}})
    m.point("MenuMusic", 0, 0, components={"MenuMusic": {"group": "menuMusic"}})
    return m


def loading_screen(m, name):
    """The loading screen: hidden until a scene change goes through it, then a
    dark screen with a bar that fills in the five seconds before the load."""
    m.ui(name, 0, 0, 1920, 1080, hidden=True, components={
        "Image": {"sprite": "white", "color": Colour(0.05, 0.04, 0.1)},
        "LoadingScenesControll": {"bar": Ref(name + "Bar")}})
    m.ui(name + "Title", 360, 380, 1200, 140, parent=name, components={
        "Text": {"text": "Loading", "fontSize": 96.0, "alignment": 1, "color": GOLD}})
    m.ui(name + "Track", 560, 580, 800, 44, parent=name, components={
        "Image": {"sprite": "white", "color": Colour(0.2, 0.2, 0.28), "raycastTarget": False}})
    m.ui(name + "Bar", 560, 580, 800, 44, parent=name, components={
        "Image": {"sprite": "white", "color": Colour(1.0, 0.62, 0.25), "fillAmount": 0.0, "raycastTarget": False}})
