"""The showcase of the makers' other games in the scenes: the item template
that the layouts copy, the "More games" popup of the start menu (a featured
row of three and a scrolling strip of all), the vertical list of the
coming-soon popup, the single game of the grid's quit panel and the
three-button strip of the splash. Canvas pixels, 1920 x 1080, y down."""

from tiled import Colour, Ref, Vec

GOLD = Colour(1.0, 0.86, 0.45)
WHITE = Colour(1, 1, 1)
PLACEHOLDER = "showcase.placeholder"

# The games shipped with the game (data/art/showcase/NAME.svg); the scenes'
# own arrays name them for the layouts that do not read the provider's list.
HOUSE_GAMES = [("com.emberfrost.emberrun", "showcase/ember-run"), ("com.emberfrost.frostforge", "showcase/frost-forge"),
               ("com.emberfrost.cinderkart", "showcase/cinder-kart"),
               ("com.emberfrost.glacierdrop", "showcase/glacier-drop"),
               ("com.emberfrost.lanternkeep", "showcase/lantern-keep")]


def profile(games=HOUSE_GAMES):
    return {"ObjProfilePackages": [p for p, _ in games], "ObjProfileSprites": [s for _, s in games]}


def item_template(m, name="ShowcaseItem"):
    """The item the layouts copy: a picture that shakes now and then and opens
    its game's store listing when pressed. Hidden: only its copies show."""
    m.ui(name, 0, 0, 160, 160, hidden=True, components={
        "Image": {"sprite": PLACEHOLDER},
        "Button": {"onClickTarget": Ref(name), "onClick": "ClickMe"},
        "Animator": {"controller": "ShowcaseItem"},
        "itemMoreGame": {"_img": Ref(name), "_rect": Ref(name), "_ani": Ref(name)}})


def provider(m):
    """The provider of the list of other games (kept for the whole run)."""
    m.point("Showcase", 0, 0, components={"MoreGamesProvider": {}})


def splash_strip(m, parent, y):
    """Three games under the splash's start button; the back key quits from here."""
    m.ui("MoreFromUs", 560, y, 800, 44, parent=parent, components={
        "Text": {"text": "More games from us", "fontSize": 32.0, "alignment": 1, "color": WHITE}})
    names = []
    for k in range(3):
        name = "SplashGame%d" % (k + 1)
        names.append(name)
        m.ui(name, 770 + k * 140, y + 56, 100, 100, parent=parent, components={
            "Image": {"sprite": PLACEHOLDER}, "Button": {}})
    m.point("SplashGames", 0, 0, parent=parent, components={"DemoScript": {
        "btn_mg1": Ref(names[0]), "btn_mg2": Ref(names[1]), "btn_mg3": Ref(names[2])}})


def more_games_popup(m, popup, button, name="MoreGames"):
    """The start menu's "More games" popup: the provider's first three games
    large, and every game in a strip that scrolls sideways."""
    popup(m, name, "More games", 260, 120, 1400, 840)
    names = []
    for k in range(3):
        feat = name + "Featured%d" % (k + 1)
        names.append(feat)
        m.ui(feat, 610 + k * 270, 250, 200, 200, parent=name, components={
            "Image": {"sprite": PLACEHOLDER}, "Button": {}})
    m.point(name + "Featured", 0, 0, parent=name, components={"moreGame": {
        "btn_mg1": Ref(names[0]), "btn_mg2": Ref(names[1]), "btn_mg3": Ref(names[2])}})
    m.ui(name + "AllTitle", 360, 480, 1200, 50, parent=name, components={
        "Text": {"text": "All our games", "fontSize": 36.0, "alignment": 1, "color": GOLD}})
    m.ui(name + "Strip", 360, 540, 1200, 200, parent=name, components={
        "Image": {"sprite": "white", "color": Colour(0, 0, 0, 0.3)},
        "ScrollView": {"vertical": False, "content": Ref(name + "StripContent")}})
    m.ui(name + "StripContent", 360, 540, 1200, 200, parent=name + "Strip", components={})
    m.point(name + "List", 0, 0, parent=name, components={"Type2Control": dict({
        "_rect": Ref(name + "Strip"), "_rectContent": Ref(name + "StripContent"),
        "sizeObj": Vec(160, 160), "distanceObj": Vec(40, 0), "ObjMore": Ref("ShowcaseItem")}, **profile())})
    button(m, name + "Close", "Close", "Menu", "buttonOK", 760, 790, 400, 110, parent=name)


def coming_soon_list(m, parent, x, y, w, h, name="SoonList"):
    """A vertical scrolling list of the house games (the coming-soon popup)."""
    m.ui(name, x, y, w, h, parent=parent, components={
        "Image": {"sprite": "white", "color": Colour(0, 0, 0, 0.3)},
        "ScrollView": {"horizontal": False, "content": Ref(name + "Content")}})
    m.ui(name + "Content", x, y, w, h, parent=name, components={})
    m.point(name + "Control", 0, 0, parent=parent, components={"Type1Control": dict({
        "_rect": Ref(name), "_rectContent": Ref(name + "Content"),
        "sizeObj": Vec(140, 140), "distanceObj": Vec(0, 24), "ObjMore": Ref("ShowcaseItem")}, **profile())})


def quit_panel(m, popup, button, name="QuitPanel"):
    """The grid's quit panel: one of the house games at random, to get it or
    to quit anyway, or stay."""
    popup(m, name, "Leave Emberfrost?", 460, 190, 1000, 700)
    m.ui(name + "Try", 460, 300, 1000, 50, parent=name, components={
        "Text": {"text": "Before you go, try this one:", "fontSize": 36.0, "alignment": 1, "color": WHITE}})
    m.ui(name + "Game", 960 - 1, 560 - 1, 2, 2, parent=name, components={
        "Type3Control": dict({"sizeObj": Vec(220, 220), "PosObj": Vec(0, 1), "ObjMore": Ref("ShowcaseItem")},
                             **profile())})
    button(m, name + "Get", "Get it", name + "Game", "ClickMe", 540, 740, 260, 100, parent=name)
    button(m, name + "Quit", "Quit", name + "Game", "Close", 830, 740, 260, 100, parent=name, primary=False)
    button(m, name + "Stay", "Stay", name + "Stay", "Close", 1120, 740, 260, 100, parent=name, primary=False,
           extra={"PopupSwitch": {"popup": Ref(name)}})
