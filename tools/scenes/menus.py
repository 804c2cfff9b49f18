"""The start menu "lv0" (series popup, pages of level slots with their locks)
and the level grid "MainMenu" (fifty level buttons, reset of the progress).
Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Map, Ref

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
    """A level slot: a button loading build index `level`; a locked one starts
    hidden under a lock marker of the same place."""
    x, y = slot_place((int(label) - 1) % 10)
    if locked:
        m.ui(name + "Lock", x, y, SLOT_W, SLOT_H, parent=page, components={
            "Image": {"sprite": "white", "color": LOCK}})
        m.ui(name + "LockLabel", x, y, SLOT_W, SLOT_H, parent=name + "Lock", components={
            "Text": {"text": "locked", "fontSize": 34.0, "alignment": 1, "color": Colour(0.7, 0.72, 0.8)}})
    button(m, name, label, name, "selectLV", x, y, SLOT_W, SLOT_H, parent=page, hidden=locked, font=60.0,
           primary=parent_series == "Normal", extra={"selectLevel": {"level": level}})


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


def add_sound_and_rating(m):
    """The sound switch and the rating button, top right of the main screen (added later)."""


def lv0():
    from make_scenes import title_screen
    m = Map()
    title_screen(m, "Emberfrost", "A fire and an ice character, one player.")
    button(m, "Play", "Play", MENU, "btnPlay", 760, 700, 400, 120, font=56.0)
    m.ui("Grid", 760, 850, 400, 110, components={
        "Image": {"sprite": "ui.button.blue"},
        "SceneLink": {"scene": "MainMenu"},
        "Button": {"onClickTarget": Ref("Grid"), "onClick": "load"}})
    m.ui("GridLabel", 760, 850, 400, 110, parent="Grid", components={
        "Text": {"text": "All levels", "fontSize": 44.0, "alignment": 1, "color": WHITE}})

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

    popup(m, "ComingSoon", "Coming soon", 560, 330, 800, 420)
    m.ui("ComingSoonText", 560, 470, 800, 80, parent="ComingSoon", components={
        "Text": {"text": "More levels are on the way.", "fontSize": 40.0, "alignment": 1, "color": WHITE}})
    button(m, "ComingSoonOK", "OK", MENU, "buttonOK", 760, 600, 400, 100, parent="ComingSoon")

    add_sound_and_rating(m)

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
        "popComingSoon": Ref("ComingSoon")}})
    return m


def main_menu():
    m = Map()
    m.point("Main Camera", 0, 0, tag="MainCamera", components={"Camera": {}})
    m.ui("Title", 360, 40, 1200, 120, components={
        "Text": {"text": "All levels", "fontSize": 84.0, "alignment": 1, "color": GOLD}})
    names = []
    for j in range(50):
        n = j + 2   # build index; the level's name is one less
        x, y = 110 + (j % 10) * 175, 190 + (j // 10) * 150
        name = "Level%02dButton" % n
        names.append(name)
        button(m, name, str(n - 1), name, "selectLV", x, y, 150, 120, font=52.0, primary=j < 20,
               extra={"selectLevel": {"level": n}})
    button(m, "Back", "Back", "Back", "load", 460, 950, 400, 100, extra={"SceneLink": {"scene": "lv0"}})
    button(m, "Reset", "Reset progress", "Reset", "Open", 1060, 950, 400, 100, primary=False,
           extra={"PopupSwitch": {"popup": Ref("ResetConfirm")}})
    popup(m, "ResetConfirm", "Reset all progress?", 510, 330, 900, 420)
    button(m, "ResetYes", "Reset", "Grid", "resetProgress", 560, 560, 380, 110, parent="ResetConfirm")
    button(m, "ResetNo", "Keep", "ResetNo", "Close", 980, 560, 380, 110, parent="ResetConfirm", primary=False,
           extra={"PopupSwitch": {"popup": Ref("ResetConfirm")}})
    m.point("Grid", 0, 0, components={
        "MainManuControlScript": {"levelButtons": [Ref(n) for n in names], "resetConfirm": Ref("ResetConfirm")}})
    return m
