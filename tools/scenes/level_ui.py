"""The user interface that every level scene shares: the four hold buttons,
the control indicator, the diamond counter, the level label, the pause button
and the four popups. Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Ref

GOLD = Colour(1.0, 0.86, 0.45)
WHITE = Colour(1, 1, 1)
SHADE = Colour(0, 0, 0, 0.6)


def hold_button(m, name, sprite, x, y, size):
    m.ui(name, x, y, size, size, components={
        "Image": {"sprite": sprite},
        "PointerEvents": {"downTarget": Ref(name), "onPointerDown": "PressDown",
                          "upTarget": Ref(name), "onPointerUp": "Release"},
        "touchButton": {},
    })


def button(m, name, parent, label, operation, x, y, w=300, h=100, sprite="ui.button"):
    m.ui(name, x, y, w, h, parent=parent, components={
        "Image": {"sprite": sprite},
        "Button": {"onClickTarget": Ref("LevelManager"), "onClick": operation},
    })
    m.ui(name + "Label", x, y, w, h, parent=name, components={
        "Text": {"text": label, "fontSize": 38.0, "alignment": 1, "color": Colour(0.16, 0.08, 0.02)}})


def popup(m, name, title, buttons, subtitle=None):
    """A dimmed screen with a panel, a title and a row of buttons."""
    m.ui(name, 0, 0, 1920, 1080, hidden=True, components={"Image": {"sprite": "white", "color": SHADE}})
    m.ui(name + "Panel", 510, 230, 900, 620, parent=name, components={"Image": {"sprite": "ui.panel"}})
    m.ui(name + "Title", 560, 290, 800, 120, parent=name + "Panel", components={
        "Text": {"text": title, "fontSize": 84.0, "alignment": 1, "color": GOLD}})
    if subtitle:
        m.ui(name + "Subtitle", 560, 420, 800, 90, parent=name + "Panel", components={
            "Text": {"text": subtitle, "fontSize": 34.0, "alignment": 1, "color": WHITE}})
    width = 240
    gap = 40
    total = len(buttons) * width + (len(buttons) - 1) * gap
    x = 960 - total // 2
    for bname, label, op in buttons:
        button(m, bname, name + "Panel", label, op, x, 640, width, 100)
        x += width + gap


def add(m, level_label):
    hold_button(m, "BtnLeft", "ui.left", 50, 850, 190)
    hold_button(m, "BtnRight", "ui.right", 280, 850, 190)
    hold_button(m, "BtnJump", "ui.jump", 1680, 850, 190)
    hold_button(m, "BtnSwap", "ui.swap", 1460, 870, 170)
    m.ui("ImaRed", 1495, 740, 100, 100, components={"Image": {"sprite": "ui.indicator.red", "raycastTarget": False}})
    m.ui("ImaBlue", 1495, 740, 100, 100, components={"Image": {"sprite": "ui.indicator.blue", "raycastTarget": False}})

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

    popup(m, "PopPause", "Paused", [("PauseResume", "Resume", "btnResume"), ("PauseReplay", "Replay", "btnReplay"),
                                    ("PauseHome", "Home", "btnHome")])
    popup(m, "PopVic", "Level complete!", [("VicHome", "Home", "btnHome"), ("VicReplay", "Replay", "btnReplay"),
                                           ("VicNext", "Next", "btnNext")],
          subtitle="Both made it through their doors.")
    popup(m, "PopGO", "Game over", [("GoHome", "Home", "btnHome"), ("GoReplay", "Replay", "btnReplay")])
    popup(m, "PopHS", "Revive?", [("HsYes", "Watch video", "yesHoiSinh"), ("HsNo", "No thanks", "noHoiSinh")],
          subtitle="Watch a short video to come back to life.")
