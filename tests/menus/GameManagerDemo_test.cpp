/*
 * Drives GameManagerDemo inside a real engine by key presses, by direct calls and by
 * callOperation, then checks the panels, the time scale and the active scene. Each startLevel call
 * makes a new engine and a new Play, and the builder of the scene "Level" writes references to its
 * objects into that Play. A reload runs the same builder again, so a test then reaches the new
 * objects through the same members. All panels exist in the scene in every test; Wiring only
 * decides which of them the manager knows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneFlowScene.hpp"
#include "menus/GameManagerDemo.hpp"
#include "menus/LoadingScenesControll.hpp"

namespace game {
namespace {

using flowtest::addPlainScene;
using flowtest::LogRecorder;
using flowtest::run;
using flowtest::tap;

// Which of the panel manager's objects the scene gives it.
struct Wiring {
  // With loading false, Home and Replay change the scene without the five-second loading screen.
  bool win = true, lose = true, hs = true, loading = false;
};

// What a test reaches after each (re)load of the play scene.
struct Play {
  ef::Ref<GameManagerDemo> manager;
  ef::ObjectRef win, pause, lose, hs, loading;
  // Counts runs of the scene's builder. The name and index of the active scene stay the same over
  // a reload, so only this count shows that one took place.
  int builds = 0;
};

class GameManagerDemoTest : public flowtest::FlowTest {
 protected:
  // A fresh engine whose scene "Level" (build index 1) holds the manager and
  // its hidden panels; "Menu" (build index 0) is the menu that Home opens.
  void startLevel(Wiring w = {}) {
    // Destroys the old engine before the new one is made; the assignment below alone would have
    // both alive for a moment.
    engine.reset();
    engine = std::make_unique<ef::Engine>();
    play = std::make_shared<Play>();
    addPlainScene(e(), "Menu");
    // The builder runs again on a reload, long after startLevel has returned, so it holds its own
    // copy of the shared pointer and of w.
    e().scenes().addScene("Level", [p = play, w](ef::Engine& en) {
      ++p->builds;
      auto hidden = [&en](const char* name) {
        ef::SceneObject& o = en.createObject(name);
        o.setActive(false);
        return o.ref();
      };
      auto& m = en.createObject("GameManager").addComponent<GameManagerDemo>();
      p->win = hidden("WinPanel");
      p->pause = hidden("PausePanel");
      p->lose = hidden("LosePanel");
      p->hs = hidden("HsPanel");
      p->loading = hidden("Loading");
      auto& screen = p->loading->addComponent<LoadingScenesControll>();
      m.nameMenu = "Menu";
      m.PausePanel = p->pause;
      if (w.win) m.WinPanel = p->win;
      if (w.lose) m.LosePanel = p->lose;
      if (w.hs) m.HsPanel = p->hs;
      if (w.loading) m._loading = &screen;
      p->manager = &m;
      return true;
    });
    // Starting from 0 makes the later check for 1 meaningful: the scale has to be set during the
    // load or the first frame.
    e().time().setTimeScale(0);  // as a paused scene before it would leave it
    ASSERT_TRUE(e().start("Level"));
    e().frame(1.0 / 60);
  }

  ef::Engine& e() { return *engine; }
  // Looked up anew on each call, because a reload replaces the manager; a reference kept across
  // one would dangle.
  GameManagerDemo& manager() { return *play->manager; }
  float timeScale() { return e().time().timeScale(); }

  std::unique_ptr<ef::Engine> engine;
  std::shared_ptr<Play> play;
};

TEST_F(GameManagerDemoTest, StartsAtNormalSpeedAsTheRunningManager) {
  startLevel();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(GameManagerDemo::Instance.get(), play->manager.get());
}

TEST_F(GameManagerDemoTest, BackKeyPausesOnlyWhenNoOtherPanelShows) {
  enum class Then { Pause, Home, Nothing };
  const struct Case {
    // A pointer to a member, not to an object: each case builds a new Play, and the member is
    // applied to the current one.
    ef::ObjectRef Play::*shown;  // the object shown before the back key, or null
    const char* name;
    Then then;
  } cases[] = {{nullptr, "none", Then::Pause},     {&Play::pause, "pause", Then::Home},
               {&Play::win, "win", Then::Nothing}, {&Play::lose, "lose", Then::Nothing},
               {&Play::hs, "hs", Then::Nothing},   {&Play::loading, "loading", Then::Nothing}};
  for (const Case& c : cases) {
    // The loading screen keeps Home from leaving the scene at once, so its NextScenes can still be
    // read after the key press.
    startLevel({.loading = true});
    // Shown directly, so that the time scale tells what the back key did.
    if (c.shown) ((*play).*c.shown)->setActive(true);
    tap(e(), ef::Key::Escape);
    const auto* screen = play->loading->getComponent<LoadingScenesControll>();
    switch (c.then) {
      case Then::Pause:
        EXPECT_TRUE(play->pause->activeSelf()) << c.name;
        EXPECT_EQ(timeScale(), 0.0f) << c.name;
        break;
      case Then::Home:
        EXPECT_TRUE(play->loading->activeSelf()) << c.name;
        EXPECT_EQ(screen->NextScenes, "Menu") << c.name;
        break;
      case Then::Nothing:
        EXPECT_FALSE(play->pause->activeSelf()) << c.name;
        EXPECT_TRUE(screen->NextScenes.empty()) << c.name;
        EXPECT_EQ(timeScale(), 1.0f) << c.name;
        break;
    }
  }
}

TEST_F(GameManagerDemoTest, AbsentPanelsCountAsHidden) {
  // The three panels are shown but their fields in the manager stay unset, so the back key pauses
  // as if none were open.
  startLevel({.win = false, .lose = false, .hs = false});
  play->win->setActive(true);  // shown, but not the manager's
  play->lose->setActive(true);
  play->hs->setActive(true);
  tap(e(), ef::Key::Escape);
  EXPECT_TRUE(play->pause->activeSelf());
  EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(GameManagerDemoTest, BackKeyOnThePausePanelGoesHomeAtOnceWithoutLoadingScreen) {
  startLevel();
  tap(e(), ef::Key::Escape);
  ASSERT_TRUE(play->pause->activeSelf());
  // tap released the key after its frame, so this counts as a new press. It finds the pause panel
  // open and goes home within that one frame.
  tap(e(), ef::Key::Escape);
  EXPECT_EQ(e().scenes().activeName(), "Menu");
}

TEST_F(GameManagerDemoTest, ResumeHidesThePausePanelAtNormalSpeed) {
  startLevel();
  tap(e(), ef::Key::Escape);
  ASSERT_TRUE(manager().callOperation("Resume"));
  EXPECT_FALSE(play->pause->activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(GameManagerDemoTest, ReviveIsOfferedOnceThenTheLosePanelShows) {
  startLevel();
  manager().LoseCall();
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(play->hs->activeSelf());
  EXPECT_FALSE(play->lose->activeSelf());
  // Puts the clock back to normal so that the 0 checked next must come from the second LoseCall.
  e().time().setTimeScale(1);
  manager().LoseCall();
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(play->lose->activeSelf());
  EXPECT_FALSE(play->hs->activeSelf());
}

TEST_F(GameManagerDemoTest, WithoutRevivePanelEveryLossShowsTheLosePanel) {
  startLevel({.hs = false});
  // The first loss goes straight to the lose panel, since there is no revive panel to offer.
  manager().LoseCall();
  EXPECT_TRUE(play->lose->activeSelf());
  EXPECT_FALSE(play->hs->activeSelf());
}

TEST_F(GameManagerDemoTest, ReloadedSceneOffersTheReviveAgain) {
  startLevel();
  // Uses up the one revive. If that were remembered over the reload, the LoseCall at the end would
  // show the lose panel instead.
  manager().LoseCall();
  manager().Replay();  // no loading screen: by build index, at the end of the frame
  e().frame(1.0 / 60);
  ASSERT_EQ(play->builds, 2);
  EXPECT_EQ(e().scenes().activeIndex(), 1);
  // The frame before ended with the reload; this one is the new scene's first.
  e().frame(1.0 / 60);
  manager().LoseCall();
  EXPECT_TRUE(play->hs->activeSelf());
  EXPECT_FALSE(play->lose->activeSelf());
}

TEST_F(GameManagerDemoTest, ReplayThroughTheLoadingScreenReloadsTheSceneByNameAfterFiveSeconds) {
  startLevel({.loading = true});
  ASSERT_TRUE(manager().callOperation("Replay"));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(play->loading->getComponent<LoadingScenesControll>()->NextScenes, "Level");
  // 4.9 s are 294 frames and 0.2 s are 12 more, so the reload must fall between frames 294 and
  // 306, around the 300 of five seconds. The time scale is 0 meanwhile, so the wait has to count
  // real time.
  run(e(), 4.9);
  EXPECT_EQ(play->builds, 1);
  run(e(), 0.2);
  EXPECT_EQ(play->builds, 2);
  EXPECT_EQ(e().scenes().activeName(), "Level");
  EXPECT_EQ(timeScale(), 1.0f) << "the reloaded manager runs at normal speed";
}

TEST_F(GameManagerDemoTest, HomeThroughTheLoadingScreen) {
  startLevel({.loading = true});
  ASSERT_TRUE(manager().callOperation("Home"));
  EXPECT_EQ(timeScale(), 0.0f);
  run(e(), 5.1);
  EXPECT_EQ(e().scenes().activeName(), "Menu");
}

TEST_F(GameManagerDemoTest, WinAndLoseKeys) {
  // The last case presses both keys in one frame: the win takes precedence and no loss is recorded
  // on screen.
  const struct Case {
    bool w, l;
    bool win, hs;
  } cases[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, false}};
  for (const Case& c : cases) {
    startLevel();
    if (c.w) e().input().pressKey(ef::Key::W);
    if (c.l) e().input().pressKey(ef::Key::L);
    e().frame(1.0 / 60);
    EXPECT_EQ(play->win->activeSelf(), c.win) << c.w << c.l;
    EXPECT_EQ(play->hs->activeSelf(), c.hs) << c.w << c.l;
    EXPECT_EQ(timeScale(), 0.0f) << c.w << c.l;
    // The keys are never released. If a held L counted as another press, this second loss would
    // find the revive used and show the lose panel.
    e().frame(1.0 / 60);  // held, not pressed again
    EXPECT_FALSE(play->lose->activeSelf()) << c.w << c.l;
  }
}

TEST_F(GameManagerDemoTest, NextOnlyWritesToTheLog) {
  startLevel();
  // Made after startLevel, so lines logged while the scene loads are not recorded.
  LogRecorder log;
  ASSERT_TRUE(manager().callOperation("Next"));
  // This operation exists but logs nothing: the list compared below holds the line of "Next"
  // alone.
  ASSERT_TRUE(manager().callOperation("hs"));
  EXPECT_EQ(log.lines, std::vector<std::string>{"next"});
  e().frame(1.0 / 60);
  EXPECT_EQ(e().scenes().activeName(), "Level");
  EXPECT_EQ(timeScale(), 1.0f);
}

}  // namespace
}  // namespace game
