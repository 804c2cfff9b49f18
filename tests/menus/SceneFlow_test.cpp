/*
 * Drives the splash, the loading screen, the menu and the level label frame by frame in a
 * headless-style engine that each test builds for itself. Helpers register a scene whose builder
 * creates the objects, start it, and hand back references the test uses to click, hide or inspect
 * them. Timed steps are checked from both sides: a run that stops just short of the limit, then a
 * short one that crosses it. Registration order matters, because it gives the scenes their build
 * indices, and several expectations rest on those.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneFlowScene.hpp"
#include "app/EngineSetup.hpp"
#include "app/SceneStart.hpp"
#include "menus/LevelNumberScript.hpp"
#include "menus/LoadingScenesControll.hpp"
#include "menus/MenuDemoControl.hpp"
#include "menus/splControl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

using flowtest::addPlainScene;
using flowtest::LogRecorder;
using flowtest::run;
using flowtest::tap;

class SceneFlow : public flowtest::FlowTest {};

// ---- splash ---------------------------------------------------------------

struct Splash {
  ef::ObjectRef popup;
  // A plain pointer, unlike the popup's reference: use it only while the splash scene is loaded,
  // since its object goes with that scene.
  ef::Button* button = nullptr;
};

// The splash at build index 0 with its popup (shown in the scene, as an editor
// would leave it) and the popup's button; build index 1 is "lv0".
Splash addSplash(ef::Engine& e, bool withPopup, bool withButton) {
  // The builder lambda is kept by the engine and fills this in while the scene starts. Holding it
  // by shared pointer keeps the target alive for the lambda after this function has returned its
  // copy.
  auto splash = std::make_shared<Splash>();
  e.scenes().addScene("Splash", [splash, withPopup, withButton](ef::Engine& en) {
    ef::SceneObject& popup = en.createObject("popupNetwork");
    auto& button = en.createObject("btnStartGame", &popup).addComponent<ef::Button>();
    auto& s = en.createObject("splash").addComponent<splControl>();
    // Popup and button are created in every case and only the wiring is optional, so a test can
    // leave either out without changing the scene around it.
    if (withPopup) s.popupNetwork = popup.ref();
    if (withButton) s.btnStartGame = &button;
    splash->popup = popup.ref();
    splash->button = &button;
    return true;
  });
  addPlainScene(e, "lv0");
  EXPECT_TRUE(e.start("Splash"));
  return *splash;
}

TEST_F(SceneFlow, SplashShowsItsPopupAfterSevenSecondsAndOnlyThenItsButtonGoesOn) {
  ef::Engine e;
  Splash s = addSplash(e, true, true);
  EXPECT_FALSE(s.popup->activeSelf()) << "hidden when the splash is created";

  // 6.9 s plus the single frame below is about 6.92 s, still short of 7; the later 0.2 s brings it
  // to about 7.12.
  run(e, 6.9);
  ASSERT_EQ(e.scenes().activeName(), "Splash");
  ASSERT_FALSE(s.popup->activeSelf());
  s.button->click();  // before the popup: nothing of the splash's
  e.frame(1.0 / 60);
  ASSERT_EQ(e.scenes().activeName(), "Splash");

  run(e, 0.2);
  ASSERT_TRUE(s.popup->activeSelf());
  EXPECT_EQ(e.scenes().activeName(), "Splash") << "the popup waits for its button";
  s.button->click();
  e.frame(1.0 / 60);
  EXPECT_EQ(e.scenes().activeIndex(), 1);
}

TEST_F(SceneFlow, SplashWaitsInScaledTime) {
  ef::Engine e;
  Splash s = addSplash(e, true, true);
  e.time().setTimeScale(0.5f);
  // At half speed 13.8 real seconds are 6.9 scaled ones, so the popup is still hidden; 0.4 more
  // make 14.2 x 0.5 = 7.1.
  run(e, 13.8);
  ASSERT_EQ(e.scenes().activeName(), "Splash");
  EXPECT_FALSE(s.popup->activeSelf());
  run(e, 0.4);
  EXPECT_TRUE(s.popup->activeSelf());
}

TEST_F(SceneFlow, SplashThatCannotSetUpItsPopupGoesOnAtOnce) {
  const struct { bool popup, button; } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const auto& c : cases) {
    ef::Engine e;
    // Subscribed before the scene starts, so that a message logged while the splash is being
    // created is counted too.
    LogRecorder log;
    addSplash(e, c.popup, c.button);
    e.frame(1.0 / 60);
    EXPECT_EQ(e.scenes().activeIndex(), 1) << c.popup << c.button;
    // One entry is expected in each case, also when both popup and button are missing.
    EXPECT_EQ(log.count("splash"), 1);
  }
}

// ---- loading screen ---------------------------------------------------------

struct Loading {
  ef::Ref<LoadingScenesControll> screen;
};

// A scene "Play" with a hidden loading screen, and a scene "Menu".
Loading addLoadingScene(ef::Engine& e) {
  auto loading = std::make_shared<Loading>();
  e.scenes().addScene("Play", [loading](ef::Engine& en) {
    ef::SceneObject& o = en.createObject("Loading");
    loading->screen = &o.addComponent<LoadingScenesControll>();
    // Hidden inside the builder, so the wait does not run from the scene's start but from the
    // moment a test shows the screen.
    o.setActive(false);
    return true;
  });
  addPlainScene(e, "Menu");
  EXPECT_TRUE(e.start("Play"));
  return *loading;
}

TEST_F(SceneFlow, LoadingScreenLoadsAfterFiveRealSecondsWithTheClockStopped) {
  ef::Engine e;
  Loading l = addLoadingScene(e);
  // Opening sets the target, shows the screen and stops the clock. With a time scale of 0 scaled
  // time stands still, so the wait can only end if it is counted in real time.
  openScene(l.screen, "Menu");
  EXPECT_EQ(e.time().timeScale(), 0.0f);
  EXPECT_TRUE(l.screen->object().activeSelf());
  EXPECT_EQ(l.screen->NextScenes, "Menu");

  run(e, 4.9);
  EXPECT_EQ(e.scenes().activeName(), "Play");
  run(e, 0.2);
  EXPECT_EQ(e.scenes().activeName(), "Menu");
}

TEST_F(SceneFlow, LoadingScreenCountsAgainEachTimeItIsShown) {
  ef::Engine e;
  Loading l = addLoadingScene(e);
  openScene(l.screen, "Menu");
  run(e, 3);
  l.screen->object().setActive(false);
  // Neither the 3 s shown before nor the 3 s hidden may count. If the first 3 s carried over, the
  // load would come 2 s after the screen is shown again, well inside the 4.9 s checked below.
  run(e, 3);
  l.screen->object().setActive(true);
  run(e, 4.9);
  EXPECT_EQ(e.scenes().activeName(), "Play");
  run(e, 0.2);
  EXPECT_EQ(e.scenes().activeName(), "Menu");
}

TEST_F(SceneFlow, LoadingScreenTriesAFailedLoadAgainOnlyAfterItsGuard) {
  ef::Engine e;
  LogRecorder log;
  Loading l = addLoadingScene(e);
  // No scene of this name is registered, so the attempt at 5 s fails and leaves "Play" running.
  openScene(l.screen, "Nowhere");
  run(e, 5.1, 0.1);
  EXPECT_EQ(e.scenes().activeName(), "Play");
  EXPECT_EQ(log.count("Nowhere"), 1);

  // The new target is valid at once but must wait for the next attempt, which reads the field
  // again. That attempt falls between 154.9 s and 155.2 s, about 150 s after the failed one.
  l.screen->NextScenes = "Menu";
  run(e, 149.8, 0.1);  // 154.9 s since the screen was shown
  EXPECT_EQ(e.scenes().activeName(), "Play");
  EXPECT_EQ(log.count("Nowhere"), 1) << "no attempt during the guard";
  run(e, 0.3, 0.1);
  EXPECT_EQ(e.scenes().activeName(), "Menu");
}

TEST_F(SceneFlow, LoadingScreenShownInTheSceneLoadsItsOwnTarget) {
  ef::Engine e;
  e.scenes().addScene("Play", [](ef::Engine& en) {
    // Nothing calls openScene here: the screen is visible from the start, so its wait begins with
    // the scene and the target is the one set on the component.
    en.createObject("Loading").addComponent<LoadingScenesControll>().NextScenes = "Menu";
    return true;
  });
  addPlainScene(e, "Menu");
  ASSERT_TRUE(e.start("Play"));
  run(e, 4.9);
  EXPECT_EQ(e.scenes().activeName(), "Play");
  run(e, 0.2);
  EXPECT_EQ(e.scenes().activeName(), "Menu");
}

// ---- menu -----------------------------------------------------------------

struct Menu {
  ef::Ref<MenuDemoControl> menu;
  ef::ObjectRef moreGames;
  ef::Ref<LoadingScenesControll> loading;
};

// A scene "Menu" with the menu, optionally its more-games panel and loading
// screen (both hidden); "Play" is the scene it opens.
Menu addMenu(ef::Engine& e, bool withMoreGames, bool withLoading) {
  auto menu = std::make_shared<Menu>();
  e.scenes().addScene("Menu", [menu, withMoreGames, withLoading](ef::Engine& en) {
    auto& m = en.createObject("menu").addComponent<MenuDemoControl>();
    m.NextScenes = "Play";
    ef::SceneObject& more = en.createObject("MoreGameQuit");
    more.setActive(false);
    ef::SceneObject& loading = en.createObject("Loading");
    auto& screen = loading.addComponent<LoadingScenesControll>();
    loading.setActive(false);
    // As with the splash, the panel and the loading screen exist either way. The returned struct
    // refers to them even when the menu does not, which lets tests check that an unwired one stays
    // hidden.
    if (withMoreGames) m.MoreGameQuit = more.ref();
    if (withLoading) m._loading = &screen;
    menu->menu = &m;
    menu->moreGames = more.ref();
    menu->loading = &screen;
    return true;
  });
  addPlainScene(e, "Play");
  // Set before the start, so the scale of 1 that MenuRunsAtNormalSpeed expects has to be put back
  // after this point.
  e.time().setTimeScale(0);  // as a paused scene would leave it
  EXPECT_TRUE(e.start("Menu"));
  return *menu;
}

TEST_F(SceneFlow, MenuRunsAtNormalSpeed) {
  ef::Engine e;
  addMenu(e, false, false);
  e.frame(1.0 / 60);
  EXPECT_EQ(e.time().timeScale(), 1.0f);
}

TEST_F(SceneFlow, MenuBackKeyShowsTheMoreGamesPanelOrQuits) {
  for (bool withMoreGames : {false, true}) {
    ef::Engine e;
    Menu m = addMenu(e, withMoreGames, false);
    e.frame(1.0 / 60);
    EXPECT_FALSE(e.quitRequested());
    tap(e, ef::Key::Escape);
    // The two outcomes exclude each other: with a panel the key shows it and no quit is requested;
    // without one the game quits and the unwired panel stays hidden.
    EXPECT_EQ(e.quitRequested(), !withMoreGames);
    EXPECT_EQ(m.moreGames->activeSelf(), withMoreGames);
  }
}

TEST_F(SceneFlow, MenuPlayWithoutLoadingScreenLoadsAtOnce) {
  ef::Engine e;
  Menu m = addMenu(e, false, false);
  e.frame(1.0 / 60);
  m.menu->Play();
  EXPECT_FALSE(m.loading->object().activeSelf());
  // The scene change is looked for only after another frame has run, not straight after Play().
  e.frame(1.0 / 60);
  EXPECT_EQ(e.scenes().activeName(), "Play");
}

TEST_F(SceneFlow, MenuPlayGoesThroughItsLoadingScreen) {
  ef::Engine e;
  Menu m = addMenu(e, false, true);
  e.frame(1.0 / 60);
  // Called by its name instead of directly, so this also checks that the menu answers to the
  // operation "Play".
  ASSERT_TRUE(m.menu->callOperation("Play"));
  EXPECT_TRUE(m.loading->object().activeSelf());
  EXPECT_EQ(m.loading->NextScenes, "Play");
  EXPECT_EQ(e.time().timeScale(), 0.0f);
  run(e, 4.9);
  EXPECT_EQ(e.scenes().activeName(), "Menu");
  run(e, 0.2);
  EXPECT_EQ(e.scenes().activeName(), "Play");
}

// ---- level label ------------------------------------------------------------

TEST_F(SceneFlow, LevelLabelShowsTheLevelsOwnNumber) {
  // "Splash" and "lv0" come before the levels: level "1" has build index 2. A
  // scene named by a number shows that number; any other shows its build index less one.
  struct Case {
    int buildIndex;
    const char* name;
    const char* shown;
  };
  // In the first row the names carry digits but are not numbers, so the index decides: "s12" at
  // index 12 gives 12 - 1 = 11, not 12. In the second row the name itself is the number, as with
  // "39" at index 40.
  const Case cases[] = {
      {2, "s2", "Level 1"}, {12, "s12", "Level 11"}, {51, "s51", "Level 50"},
      {2, "1", "Level 1"},  {8, "7", "Level 7"},     {40, "39", "Level 39"},
  };
  for (const Case& c : cases) {
    ef::Engine e;
    auto label = std::make_shared<ef::Ref<ef::Text>>();
    // Fillers take the indices below the tested scene, so it lands exactly on its own: for index 2
    // the order is filler0, filler1, then the scene.
    for (int i = 0; i <= c.buildIndex; ++i) {
      const std::string name = i == c.buildIndex ? c.name : "filler" + std::to_string(i);
      // All the scenes share this builder and the one label holder; the holder is filled by the
      // scene that is started.
      e.scenes().addScene(name, [label](ef::Engine& en) {
        ef::SceneObject& o = en.createObject("LevelNumber");
        *label = &o.addComponent<ef::Text>();
        o.addComponent<LevelNumberScript>();
        return true;
      });
    }
    ASSERT_TRUE(e.start(c.buildIndex));
    e.frame(1.0 / 60);
    EXPECT_EQ((*label)->text, c.shown) << "build index " << c.buildIndex << ", scene " << c.name;
    (*label)->setText("changed");
    // The text was overwritten from outside, so only a fresh write in this frame can bring the
    // expected label back.
    e.frame(1.0 / 60);
    EXPECT_EQ((*label)->text, c.shown) << "written every frame";
  }
}

TEST_F(SceneFlow, LevelLabelOfTheRealLevelsMatchesTheMenus) {
  // Through the real build list: each level's label reads as the level chooser calls it.
  for (const char* scene : {"1", "2", "3"}) {
    ef::Engine e;
    // The engine is prepared first, as the scene asked for by name on the next line comes from the
    // real build list.
    ASSERT_TRUE(ef::prepareEngine(e));
    ASSERT_TRUE(ef::startFirstScene(e, scene));
    e.frame(1.0 / 60);
    const ef::SceneObject* o = e.find("LevelNumber");
    // Asserted rather than expected, because the lines below dereference the pointer.
    ASSERT_NE(o, nullptr) << scene;
    const ef::Text* text = o->getComponent<ef::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, std::string("Level ") + scene);
  }
}

TEST_F(SceneFlow, LevelLabelWithoutTextDoesNothing) {
  ef::Engine e;
  e.scenes().addScene("scene", [](ef::Engine& en) {
    // The script sits on an object with no text component, so it has to cope with finding none on
    // each frame.
    en.createObject("LevelNumber").addComponent<LevelNumberScript>();
    return true;
  });
  ASSERT_TRUE(e.start("scene"));
  run(e, 0.1);  // no text to write into: nothing happens
  EXPECT_EQ(e.scenes().activeName(), "scene");
}

}  // namespace
}  // namespace game
