// The level manager: swap hand-over, control across level loads, the Escape
// pause, the revive offer and rewards, the win and its progress, the victory
// sequence and the level-end scene changes.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "InputManagerTestLevel.hpp"
#include "menus/Progress.hpp"

namespace game {
namespace {

using S = ButtonState;
using imtest::InputManagerTest;
using imtest::shown;

// ---- level start -----------------------------------------------------------

TEST_F(InputManagerTest, LevelStartAsksForAdsAndFindsTheLevel) {
  // The stored value has to be in place before startLevel, because the manager reads LevelPassed
  // at its start and keeps that copy. Writing it afterwards would leave im().levelPassed without
  // the 4.
  store().setInt(Progress::LevelPassed, 4);
  startLevel(7);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"interstitial", "banner"}));
  EXPECT_EQ(im().sceneIndex, 7);
  EXPECT_EQ(im().levelPassed, 4);
  ASSERT_TRUE(im().levelSign);
  EXPECT_EQ(im().levelSign->name(), "LevelNumber");
  ASSERT_TRUE(im().Pfire && im().Pwater);
  EXPECT_EQ(im().Pfire->name(), "Pfire");
  EXPECT_EQ(im().Pwater->name(), "Pwater");
  EXPECT_TRUE(im().swap);
  EXPECT_FALSE(im().isCalWin);
  EXPECT_EQ(InputManager::instance.get(), InputManager::IM.get());
}

TEST_F(InputManagerTest, SecondManagerRemovesItsOwnObject) {
  startLevel(2);
  InputManager* first = &im();
  ef::SceneObject& second = engine.createObject("second");
  second.addComponent<InputManager>();
  // The second manager removes its object in the course of a frame, not inside addComponent, so
  // the lookups below need this frame first.
  frame();
  EXPECT_EQ(InputManager::instance.get(), first);
  EXPECT_EQ(engine.find("second"), nullptr);
  EXPECT_NE(engine.find("InputManager"), nullptr);
}

// A level saved with a second manager, after the level's own in scene order or
// before it: the one that starts second removes itself, and IM names the one
// that stays, so a character's death still reaches the running level's manager.
TEST_F(InputManagerTest, ADeathReachesTheManagerThatStaysInALevelWithTwo) {
  // The returned scene builder runs long after withSecond has returned, so it holds its own copy
  // of "before". A reference to the parameter would dangle by the time the level loads.
  auto withSecond = [](bool before) {
    return [before](ef::Engine& e) {
      // Created ahead of buildLevel, this manager comes before the level's own in object order.
      // The late one is made after buildLevel, which gives the opposite order.
      InputManager* early = before ? &e.createObject("EarlyManager").addComponent<InputManager>() : nullptr;
      if (!imtest::buildLevel(e)) return false;
      const InputManager* own = nullptr;  // the level's own, made last by buildLevel
      // The loop has no break, so the last object with this name wins. The extra manager sits on
      // an object with another name and can't be picked up here.
      for (const auto& o : e.objects())
        if (o->name() == "InputManager") own = o->getComponent<InputManager>();
      if (!own) return false;
      InputManager& other = early ? *early : e.createObject("LateManager").addComponent<InputManager>();
      // Either manager may be the one that stays, so the extra one gets the same popups. Otherwise
      // a death handled by it would have no revive offer to show.
      other.popHS = own->popHS;
      other.popGO = own->popGO;
      return true;
    };
  };
  engine.scenes().addScene("1", withSecond(false));
  engine.scenes().addScene("2", withSecond(true));
  startLevel(2);
  for (const char* level : {"1", "2"}) {
    SCOPED_TRACE(std::string("level ") + level);
    if (std::string(level) == "2") {
      engine.scenes().load(3);
      // The load happens at the end of the first frame, and the new managers get their first frame
      // in the second.
      frames(2);
    }
    frame();  // the second manager's object is gone
    ASSERT_TRUE(InputManager::IM) << "no running level manager";
    EXPECT_EQ(InputManager::IM.get(), InputManager::instance.get());
    int managers = 0;
    // The comparison gives a bool that adds 0 or 1, so the sum is the number of objects holding a
    // manager.
    for (const auto& o : engine.objects()) managers += o->getComponent<InputManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    // The death goes in through the character rather than through im().die(). That exercises the
    // character's own route to the manager, which calling die() on a known manager would bypass.
    ASSERT_TRUE(engine.find("Pfire")->sendOperation("pDie"));
    EXPECT_TRUE(shown(im().popHS)) << "the revive offer after the death";
  }
}

// ---- swap and control --------------------------------------------------------

struct SwapCase {
  const char* name;
  // The states are fed in order, one per check, and fireAfterEach[i] is the control flag expected
  // after states[i]. Both lists need the same length, because the test indexes the second by the
  // size of the first.
  std::vector<S> states;
  std::vector<bool> fireAfterEach;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct. It has to stay in the same namespace as SwapCase.
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwapTest : public InputManagerTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTest, HandsOverOnHeldAndRearmsOnNone) {
  startLevel(2);
  const SwapCase& c = GetParam();
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    // Passing one state at a time lets the flag be checked after each. The arming state carries
    // over from one call to the next, so the cases depend on their full sequence.
    swapStates({c.states[i]});
    EXPECT_EQ(InputManager::fire, c.fireAfterEach[i]) << "after state " << i;
  }
}

// Held flips control if the swap is armed and then disarms it; None arms it again. In LongPress
// the first Held turns false to true and the next two change nothing. In PressAgainWithoutNone
// neither Released nor PressedDown rearms, so the second Held leaves true. In NoneBetweenPresses
// each Held flips: true, false, true.
INSTANTIATE_TEST_SUITE_P(
    Presses, SwapTest,
    ::testing::Values(SwapCase{"OneFramePress", {S::PressedDown, S::Released, S::None}, {false, false, false}},
                      SwapCase{"LongPress",
                               {S::PressedDown, S::Held, S::Held, S::Held, S::Released, S::None},
                               {false, true, true, true, true, true}},
                      SwapCase{"PressAgainWithoutNone",
                               {S::PressedDown, S::Held, S::Released, S::PressedDown, S::Held},
                               {false, true, true, true, true}},
                      SwapCase{"HeldStraightAfterRelease", {S::Held, S::Released, S::Held}, {true, true, true}},
                      SwapCase{"NoneBetweenPresses",
                               {S::Held, S::None, S::Held, S::None, S::Held},
                               {true, true, false, false, true}}),
    [](const ::testing::TestParamInfo<SwapCase>& i) { return std::string(i.param.name); });

TEST_F(InputManagerTest, RealButtonPressHandsOverOnlyWhenLongerThanOneFrame) {
  startLevel(2);
  touchButton& b = *im().btnSwap;
  b.PressDown();
  // With just one frame between press and release the button never reports Held, so control stays
  // with the ice character.
  frame();
  b.Release();
  frames(2);
  EXPECT_FALSE(InputManager::fire);
  b.PressDown();
  // Ten frames give many Held states but a single hand-over, since the swap stays disarmed until
  // None.
  frames(10);
  b.Release();
  frames(2);
  EXPECT_TRUE(InputManager::fire);
}

TEST_F(InputManagerTest, IceHasControlAtFirstLevelAndControlCarriesOverLoads) {
  startLevel(2);
  EXPECT_FALSE(InputManager::fire);
  EXPECT_TRUE(shown(im().ImaBlue));
  EXPECT_FALSE(shown(im().ImaRed));

  swapStates({S::Held, S::None});
  ASSERT_TRUE(InputManager::fire);
  EXPECT_TRUE(shown(im().ImaRed));
  EXPECT_FALSE(shown(im().ImaBlue));

  im().btnNext();
  frame();  // the load happens at the end of this frame
  frame();  // the new manager's first frame
  ASSERT_EQ(engine.scenes().activeIndex(), 3);
  ASSERT_TRUE(InputManager::IM) << "the new level's manager must survive its start";
  // The flag is a static member, so it outlives the manager that set it. The images belong to the
  // new scene, and the checks below show that the new manager sets them from the flag it inherits.
  EXPECT_TRUE(InputManager::fire);
  EXPECT_TRUE(shown(im().ImaRed));
  EXPECT_FALSE(shown(im().ImaBlue));
  EXPECT_EQ(InputManager::instance.get(), InputManager::IM.get());

  im().btnReplay();
  frames(2);
  ASSERT_TRUE(InputManager::IM);
  EXPECT_EQ(engine.scenes().activeIndex(), 3);
  EXPECT_TRUE(InputManager::fire);
  // The swap starts armed in the reloaded level, so the next held press hands over at once.
  EXPECT_TRUE(im().swap);
}

// ---- pause -------------------------------------------------------------------

TEST_F(InputManagerTest, EscapeHeldKeepsPausingAfterResume) {
  startLevel(2);
  // The key stays down until releaseKey. The pause reacts to the key being down, not to the moment
  // of pressing, which is why one resume is undone by the next frame.
  engine.input().pressKey(ef::Key::Escape);
  frame();
  EXPECT_TRUE(shown(im().popPause));
  EXPECT_EQ(timeScale(), 0);

  im().btnResume();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(shown(im().popPause));
  frame();  // still held
  EXPECT_TRUE(shown(im().popPause));
  EXPECT_EQ(timeScale(), 0);

  // Releasing before resuming matters: with the key still down, the following frame would open the
  // pause popup again.
  engine.input().releaseKey(ef::Key::Escape);
  im().btnResume();
  frames(2);
  EXPECT_FALSE(shown(im().popPause));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(InputManagerTest, EscapeAndPauseButtonDoNothingOnceTheLevelEnded) {
  for (const char* popup : {"popGO", "popVic"}) {
    SCOPED_TRACE(popup);
    startLevel(2);
    const ef::ObjectRef& p = std::string(popup) == "popGO" ? im().popGO : im().popVic;
    p->setActive(true);
    engine.input().pressKey(ef::Key::Escape);
    frame();
    EXPECT_FALSE(shown(im().popPause));
    EXPECT_EQ(timeScale(), 1);
    im().btnPause();
    EXPECT_FALSE(shown(im().popPause));
    EXPECT_EQ(timeScale(), 1);
    // Without this the key would still be down when the second pass starts its level, and the
    // pause popup could open before popVic is shown.
    engine.input().releaseKey(ef::Key::Escape);
  }
}

TEST_F(InputManagerTest, EscapeOverTheReviveOfferPauses) {
  startLevel(2);
  // The revive offer is not treated as the end of the level, so Escape still pauses over it,
  // unlike over popGO and popVic.
  im().die();
  engine.input().pressKey(ef::Key::Escape);
  frame();
  EXPECT_TRUE(shown(im().popHS));
  EXPECT_TRUE(shown(im().popPause));
  EXPECT_EQ(timeScale(), 0);
}

// ---- deaths, the revive offer and rewards --------------------------------------

// What a character's death leaves behind before its pDie calls die().
void kill(bool& dieFlag, ef::Engine& e) {
  dieFlag = true;
  // With the clock at 0, a later time scale of 1 proves that the revive restarted it.
  e.time().setTimeScale(0);
}

TEST_F(InputManagerTest, ReviveOfferOncePerLevelLoad) {
  startLevel(2);
  kill(FireController::Die, engine);
  im().die();
  EXPECT_TRUE(shown(im().popHS));
  EXPECT_FALSE(shown(im().popGO));
  // The count belongs to the manager: at 0 a death brings the offer, and once the offer has been
  // made the next death goes to game over. Reloading the level makes a new manager whose count is
  // 0, so the offer returns.
  EXPECT_EQ(im().counths, 1);

  im().Reward();
  EXPECT_FALSE(FireController::Die);
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_EQ(timeScale(), 1);

  kill(FireController::Die, engine);
  im().die();
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_TRUE(shown(im().popGO));
  im().die();  // a death while game over leaves the popups as they are
  EXPECT_TRUE(shown(im().popGO));
  EXPECT_FALSE(shown(im().popHS));

  im().btnReplay();
  frames(2);
  ASSERT_TRUE(InputManager::IM);
  EXPECT_EQ(im().counths, 0);
  im().die();
  EXPECT_TRUE(shown(im().popHS));
  EXPECT_FALSE(shown(im().popGO));
}

TEST_F(InputManagerTest, DecliningTheOfferIsGameOver) {
  startLevel(2);
  im().die();
  im().noHoiSinh();
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_TRUE(shown(im().popGO));
}

TEST_F(InputManagerTest, BothDyingAtOnceShareOneOfferAndOneReward) {
  startLevel(2);
  kill(FireController::Die, engine);
  kill(IceController::Die, engine);
  im().die();
  // The second call finds the offer already open and must leave it alone. Counting it as a second
  // death would turn one shared accident into game over.
  im().die();
  EXPECT_TRUE(shown(im().popHS));
  EXPECT_FALSE(shown(im().popGO));

  im().Reward();
  EXPECT_FALSE(FireController::Die);
  EXPECT_FALSE(IceController::Die);
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(InputManagerTest, RewardThroughTheAdManagerThenThePollLowersTheFlag) {
  startLevel(2);
  kill(IceController::Die, engine);
  im().die();
  im().yesHoiSinh();
  ASSERT_EQ(ads.calls.back(), "rewarded");
  EXPECT_TRUE(shown(im().popHS));  // stays open until the reward or the decline
  // The callback is invoked next, so a missing one has to end the test here.
  ASSERT_TRUE(ads.callback);

  // The callback revives at once and also stores 1 under odul. The next frame's poll finds that 1,
  // runs the reward again and writes 0. The message is therefore logged once here and once by the
  // poll, and the frame after that adds nothing.
  ads.callback(AdManager::Reward{"coins", 1});
  EXPECT_EQ(store().getInt(Progress::odul), 1);
  EXPECT_FALSE(IceController::Die);
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_EQ(count(" da xem het"), 1);

  frame();
  EXPECT_EQ(store().getInt(Progress::odul), 0);
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_EQ(count(" da xem het"), 2);
  frame();
  EXPECT_EQ(count(" da xem het"), 2);
}

TEST_F(InputManagerTest, WaitingRewardRevivesWhoeverIsStillDeadInTheNextLevel) {
  startLevel(2);
  im().yesHoiSinh();
  im().btnReplay();
  frame();  // the level is replaced at the end of this frame
  // The death is raised after the load, so it belongs to the new level. The stored odul value is
  // what carries the reward from the old manager to the new one, whose poll then revives.
  kill(FireController::Die, engine);
  ads.callback({});  // the reward arrives for a manager that is gone
  EXPECT_EQ(store().getInt(Progress::odul), 1);
  frame();
  EXPECT_FALSE(FireController::Die);
  EXPECT_EQ(store().getInt(Progress::odul), 0);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(InputManagerTest, RewardWithNobodyDeadOnlyClosesTheOffer) {
  startLevel(2);
  im().die();
  // No death flag is raised here, so the clock is stopped by hand to make an unwanted restart
  // visible.
  engine.time().setTimeScale(0);
  im().Reward();
  EXPECT_FALSE(shown(im().popHS));
  EXPECT_EQ(timeScale(), 0);  // no revive, so the clock stays stopped
  EXPECT_EQ(count(" da xem het"), 1);
}

TEST_F(InputManagerTest, OdullRevivesWithoutTouchingTheStore) {
  startLevel(2);
  kill(FireController::Die, engine);
  im().die();
  im().odull();
  EXPECT_FALSE(FireController::Die);
  EXPECT_FALSE(shown(im().popHS));
  // Checking for the key, not its value, tells a store that was left alone from one where the poll
  // wrote 0 back.
  EXPECT_FALSE(store().hasKey(Progress::odul));
  EXPECT_EQ(count(" da xem het"), 1);
}

// ---- the win -------------------------------------------------------------------

void openBothDoors() {
  OpenDoor::openFire = true;
  openDoorIce::openIce = true;
}

TEST_F(InputManagerTest, WinIsProcessedOnceWhileBothDoorsStayOpen) {
  startLevel(5);
  // All four flags are raised first, so that finding them false afterwards can be put down to the
  // win.
  FireController::canMove = FireController::canJump = true;
  IceController::canMove = IceController::canJump = true;
  openBothDoors();
  frame();
  EXPECT_TRUE(im().win);
  EXPECT_TRUE(im().isCalWin);
  EXPECT_EQ(store().getInt(Progress::block), 1);
  EXPECT_FALSE(FireController::canMove);
  EXPECT_FALSE(FireController::canJump);
  EXPECT_FALSE(IceController::canMove);
  EXPECT_FALSE(IceController::canJump);

  // Emptying the store makes a second processing of the win visible, because it would write the
  // keys again.
  store().deleteAll();
  frames(5);
  OpenDoor::openFire = false;  // a door closing and opening again changes nothing
  frame();
  OpenDoor::openFire = true;
  frames(5);
  EXPECT_FALSE(store().hasKey(Progress::block));
  EXPECT_FALSE(store().hasKey(Progress::saveScence));
  EXPECT_TRUE(im().win);
}

TEST_F(InputManagerTest, OneDoorOpenIsNoWin) {
  startLevel(5);
  OpenDoor::openFire = true;
  frames(3);
  EXPECT_FALSE(im().win);
  EXPECT_FALSE(store().hasKey(Progress::block));
}

struct ProgressCase {
  int buildIndex;
  // An empty optional means that the key is absent, which is not the same as a stored 0.
  std::optional<int> normalBefore, easyBefore;  // stored before the win (absent when empty)
  std::optional<int> normalAfter, easyAfter;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << "win at build index " << c.buildIndex; }

class WinProgressTest : public InputManagerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(WinProgressTest, RecordsTheSeriesProgress) {
  const ProgressCase& c = GetParam();
  if (c.normalBefore) store().setInt(Progress::saveScence, *c.normalBefore);
  if (c.easyBefore) store().setInt(Progress::saveScenceEasy, *c.easyBefore);
  startLevel(c.buildIndex);
  openBothDoors();
  frame();
  EXPECT_EQ(store().getInt(Progress::block), 1);
  // Turns a missing key into an empty optional, so that one comparison covers both the value and
  // whether anything was written.
  auto read = [&](const char* key) -> std::optional<int> {
    if (!store().hasKey(key)) return std::nullopt;
    return store().getInt(key);
  };
  EXPECT_EQ(read(Progress::saveScence), c.normalAfter);
  EXPECT_EQ(read(Progress::saveScenceEasy), c.easyAfter);
}

// A series keeps the higher of the stored index and the one just won: 5 against a stored 9 leaves
// 9, while 21 against 20 gives 21. Indices 21 and 22 lie on either side of the border between the
// series, and each win leaves the other key absent.
INSTANTIATE_TEST_SUITE_P(BuildIndices, WinProgressTest,
                         ::testing::Values(ProgressCase{5, 9, {}, 9, {}},  // never goes back
                                           ProgressCase{5, {}, {}, 5, {}},
                                           ProgressCase{21, 20, {}, 21, {}},  // last of the normal series
                                           ProgressCase{22, {}, {}, {}, 22},  // first of the easy series
                                           ProgressCase{30, {}, 40, {}, 40},
                                           ProgressCase{50, {}, 50, {}, 50},    // same level again
                                           ProgressCase{51, {}, {}, {}, {}}));  // last level: only "block"

TEST_F(InputManagerTest, VictoryPlacesCharactersWaitsThenStrikesThePose) {
  startLevel(5);
  InputManager& m = im();
  // The background music has to be playing first, or finding it stopped after the win would prove
  // nothing.
  m.audioBG->play();
  openBothDoors();
  frame();
  EXPECT_TRUE(m.audioWin->isPlaying());
  EXPECT_FALSE(m.audioBG->isPlaying());
  const ef::Vec3 f = m.Pfire->transform().position();
  const ef::Vec3 i = m.Pwater->transform().position();
  EXPECT_FLOAT_EQ(f.x, 10);
  EXPECT_FLOAT_EQ(f.y, 2);
  EXPECT_FLOAT_EQ(i.x, -10);
  EXPECT_FLOAT_EQ(i.y, 3);

  frames(55);  // 0.92 s of the 1 s wait
  for (const ef::ObjectRef* part : {&m.BodyF, &m.HeadF, &m.sangF, &m.HeadI, &m.sangI}) EXPECT_TRUE(shown(*part));
  EXPECT_FALSE(m.animF->getBool("isVic"));
  EXPECT_FALSE(m.animI->getBool("isVic"));

  // This makes 61 frames since the win, about 1.02 s at 60 frames per second, just past the wait.
  frames(6);
  for (const ef::ObjectRef* part : {&m.BodyF, &m.HeadF, &m.sangF, &m.HeadI, &m.sangI}) EXPECT_FALSE(shown(*part));
  EXPECT_TRUE(m.animF->getBool("isVic"));
  EXPECT_TRUE(m.animI->getBool("isVic"));
  EXPECT_FALSE(shown(m.popVic));  // the fire character's victory animation shows it
}

TEST_F(InputManagerTest, VictoryWaitIsScaledTime) {
  startLevel(5);
  openBothDoors();
  frame();
  engine.time().setTimeScale(0);
  // These 120 frames are two seconds of real time, twice the wait, yet nothing moves on while the
  // scale is 0. The 61 frames after the restart then complete it.
  frames(120);
  EXPECT_TRUE(shown(im().BodyF));
  engine.time().setTimeScale(1);
  frames(61);
  EXPECT_FALSE(shown(im().BodyF));
}

// ---- level-end operations --------------------------------------------------------

TEST_F(InputManagerTest, NextRecordsTheLevelPassedAndLoadsTheNextIndex) {
  struct Case {
    int buildIndex;
    std::optional<int> passedBefore;
    int passedAfter;
  };
  // The stored level rises but never falls: 4 becomes 5 after winning index 5, while 9 stays 9.
  // The empty case shows that a first win creates the key.
  for (const Case& c : {Case{5, {}, 5}, Case{5, 4, 5}, Case{5, 5, 5}, Case{5, 9, 9}}) {
    SCOPED_TRACE(c.buildIndex);
    store().deleteAll();
    if (c.passedBefore) store().setInt(Progress::LevelPassed, *c.passedBefore);
    startLevel(c.buildIndex);
    engine.time().setTimeScale(0);
    im().btnNext();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(store().getInt(Progress::LevelPassed), c.passedAfter);
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), c.buildIndex + 1);
  }
}

TEST_F(InputManagerTest, LevelPassedIsComparedWithTheValueReadAtStart) {
  startLevel(5);
  store().setInt(Progress::LevelPassed, 30);  // written after the start: not seen
  im().loadNextLevel();
  // The manager compares 5 with the lower value it holds from its start, so it writes 5 even over
  // the stored 30.
  EXPECT_EQ(store().getInt(Progress::LevelPassed), 5);
}

TEST_F(InputManagerTest, NextOnTheLastLevelFallsBackToTheMenuWhenNoSceneFollows) {
  startLevel(51);
  im().btnNext();
  frame();
  EXPECT_EQ(engine.scenes().activeIndex(), 51);  // build index 52 has no scene
  EXPECT_FALSE(store().hasKey(Progress::LevelPassed));
  // With the frame above this is 51 frames, 0.85 s, so the delayed menu call has not run yet.
  // Fifteen more reach 1.1 s, past its one second.
  frames(50);
  EXPECT_EQ(engine.scenes().activeIndex(), 51);
  frames(15);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
}

TEST_F(InputManagerTest, NextOnTheLastLevelGoesToTheSceneThatFollowsIt) {
  // Registered after the existing scenes, this one takes the index that follows the last level, so
  // the load by index now succeeds.
  engine.scenes().addScene("Credits", [](ef::Engine&) { return true; });
  startLevel(51);
  im().btnNext();
  frame();
  EXPECT_EQ(engine.scenes().activeIndex(), kAfterLast);
  // At 1.5 s this runs well past the one-second menu delay, so a call that had outlived its
  // manager would show up here.
  frames(90);  // the menu call went with the level
  EXPECT_EQ(engine.scenes().activeIndex(), kAfterLast);
}

TEST_F(InputManagerTest, YouWinLoadsTheNextLevelASecondLater) {
  startLevel(5);
  im().youWin();
  // Progress is recorded immediately and just the load is delayed: index 5 is still active after
  // 55 frames and 6 after 65.
  EXPECT_EQ(store().getInt(Progress::LevelPassed), 5);
  EXPECT_FALSE(shown(im().levelSign));
  frames(55);
  EXPECT_EQ(engine.scenes().activeIndex(), 5);
  frames(10);
  EXPECT_EQ(engine.scenes().activeIndex(), 6);
}

TEST_F(InputManagerTest, YouWinOnTheLastLevelOnlyGoesToTheMenu) {
  startLevel(51);
  im().youWin();
  EXPECT_FALSE(store().hasKey(Progress::LevelPassed));
  // The last level takes a separate path that skips both hiding the sign and recording progress.
  EXPECT_TRUE(shown(im().levelSign));
  frames(65);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
}

TEST_F(InputManagerTest, YouLoseShowsGameOverTextThenTheMenu) {
  startLevel(5);
  im().youLose();
  EXPECT_FALSE(shown(im().levelSign));
  EXPECT_TRUE(shown(im().gameOverText));
  frames(55);
  EXPECT_EQ(engine.scenes().activeIndex(), 5);
  frames(10);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
}

TEST_F(InputManagerTest, HomeAndReplayRestartTheClock) {
  startLevel(5);
  engine.time().setTimeScale(0);
  im().btnReplay();
  EXPECT_EQ(timeScale(), 1);
  frame();
  EXPECT_EQ(engine.scenes().activeIndex(), 5);
  // The reloaded level's manager needs its first frame before im() is used again.
  frame();
  engine.time().setTimeScale(0);
  im().btnHome();
  EXPECT_EQ(timeScale(), 1);
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "lv0");
  // The menu scene has no level manager, so the class-wide reference reads as empty once the old
  // one is gone.
  EXPECT_FALSE(InputManager::IM);
}

}  // namespace
}  // namespace game
