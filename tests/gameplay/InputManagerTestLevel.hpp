#pragma once
// A level built in code for the level manager's tests: the manager with every
// level setting wired, the swap button, the popups, both characters with their
// parts and whole-body controllers, the doors, and a build list of the game's
// shape. The ad manager is replaced by a recorder.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdManager.hpp"
#include "app/GameSession.hpp"
#include "gameplay/FireController.hpp"
#include "gameplay/IceController.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/touchButton.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/animation/AnimationController.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game::imtest {

// Records the level manager's calls; the reward callback is kept for the test to fire.
struct FakeAds : AdManager {
  std::vector<std::string> calls;
  RewardedVideoOdul callback;
  void showInterstitial() override { calls.push_back("interstitial"); }
  void showBanner() override { calls.push_back("banner"); }
  void showRewarded(RewardedVideoOdul cb) override {
    calls.push_back("rewarded");
    callback = std::move(cb);
  }
};

// A whole-body controller with the victory parameter.
inline std::shared_ptr<const ef::AnimationController> bodyController() {
  static const auto c = ef::parseAnimationController(
                            R"({"version": 1, "parameters": [{"name": "isVic"}, {"name": "isDie"}],
                                "states": [{"name": "FireIdle", "length": 1, "loop": true},
                                           {"name": "IceIdle", "length": 1, "loop": true}]})",
                            "body.json", "body")
                            .controller;
  return c;
}

inline ef::AudioSource& sound(ef::Engine& e, const char* name, bool loop = false) {
  auto& a = e.createObject(name).addComponent<ef::AudioSource>();
  a.clip = name;
  a.loop = loop;
  return a;
}

inline ef::SceneObject& hidden(ef::Engine& e, const char* name, ef::SceneObject* parent = nullptr) {
  ef::SceneObject& o = e.createObject(name, parent);
  o.setActive(false);
  return o;
}

// A level as the editor would make it: the swap button before the manager (so
// that the manager sees the button's state of the same frame), the popups
// hidden, the characters with their parts, and the doors away from them.
inline bool buildLevel(ef::Engine& e) {
  e.createObject("LevelNumber");
  ef::SceneObject& gameOver = hidden(e, "GameOverText");
  auto& swapButton = e.createObject("btnSwap").addComponent<touchButton>();
  auto& win = sound(e, "audioWin");
  auto& bg = sound(e, "audioBG", true);
  auto& click = sound(e, "audioClick");
  ef::SceneObject& doorF = e.createObject("doorF");
  doorF.transform().setPosition({10, 2, 0});
  ef::SceneObject& doorI = e.createObject("doorI");
  doorI.transform().setPosition({-10, 3, 0});
  ef::SceneObject& popPause = hidden(e, "popPause");
  ef::SceneObject& popVic = hidden(e, "popVic");
  ef::SceneObject& popGO = hidden(e, "popGO");
  ef::SceneObject& popHS = hidden(e, "popHS");

  ef::SceneObject& pfire = e.createObject("Pfire");
  pfire.setTag("Player");
  pfire.addComponent<FireController>();
  auto& animF = pfire.addComponent<ef::Animator>();
  animF.useController(bodyController());
  ef::SceneObject& bodyF = e.createObject("BodyF", &pfire);
  ef::SceneObject& headF = e.createObject("HeadF", &pfire);
  ef::SceneObject& sangF = e.createObject("sangF", &pfire);

  ef::SceneObject& pwater = e.createObject("Pwater");
  pwater.setTag("PlayerIce");
  pwater.transform().setPosition({1, 0, 0});
  pwater.addComponent<IceController>();
  auto& animI = pwater.addComponent<ef::Animator>();
  animI.useController(bodyController());
  ef::SceneObject& headI = e.createObject("HeadI", &pwater);
  ef::SceneObject& sangI = e.createObject("sangI", &pwater);

  ef::SceneObject& imaRed = e.createObject("ImaRed");
  ef::SceneObject& imaBlue = e.createObject("ImaBlue");

  auto& m = e.createObject("InputManager").addComponent<InputManager>();
  m.gameOverText = gameOver.ref();
  m.btnSwap = &swapButton;
  m.audioWin = &win;
  m.audioBG = &bg;
  m.audioClick = &click;
  m.doorF = doorF.ref();
  m.doorI = doorI.ref();
  m.popPause = popPause.ref();
  m.popVic = popVic.ref();
  m.popGO = popGO.ref();
  m.popHS = popHS.ref();
  m.animF = &animF;
  m.animI = &animI;
  m.BodyF = bodyF.ref();
  m.HeadF = headF.ref();
  m.sangF = sangF.ref();
  m.HeadI = headI.ref();
  m.sangI = sangI.ref();
  m.ImaRed = imaRed.ref();
  m.ImaBlue = imaBlue.ref();
  return true;
}

inline bool shown(const ef::ObjectRef& o) { return o && o->activeInScene(); }

class InputManagerTest : public ::testing::Test {
 protected:
  // Build list: 0 "Splash", 1 "lv0", 2..51 the levels "1".."50", 52 "Credits"
  // (a name without content unless a test gives it some), 53 "MainMenu".
  static constexpr int kAfterLast = 52;

  void SetUp() override {
    ef::GameSession::resetClassWide();
    OpenDoor::openFire = false;
    openDoorIce::openIce = false;
    AdManager::instance = &ads;
    logId =
        ef::Log::subscribe([this](const std::string& text, const std::string&, ef::LogType) { lines.push_back(text); });
    std::vector<std::string> names{"Splash", "lv0"};
    for (int i = 1; i <= 50; ++i) names.push_back(std::to_string(i));
    names.push_back("Credits");
    names.push_back("MainMenu");
    engine.scenes().setBuildList(names);
    for (int i = 1; i <= 50; ++i) engine.scenes().addScene(std::to_string(i), buildLevel);
    engine.scenes().addScene("lv0", [](ef::Engine&) { return true; });
    engine.scenes().addScene("MainMenu", [](ef::Engine&) { return true; });
  }
  void TearDown() override {
    ef::Log::unsubscribe(logId);
    AdManager::instance = nullptr;
    ef::GameSession::resetClassWide();
  }

  // Starts the level at `buildIndex` and runs its first frame (the manager's start).
  void startLevel(int buildIndex) {
    ASSERT_TRUE(engine.start(buildIndex));
    frame();
    ASSERT_TRUE(InputManager::IM);
  }
  void frame() { engine.frame(1.0 / 60); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The running level's manager; a missing one fails the test instead of crashing it.
  InputManager& im() {
    if (!InputManager::IM) throw std::runtime_error("no running level manager");
    return *InputManager::IM;
  }
  ef::KeyValueStore& store() { return engine.store(); }
  float timeScale() { return engine.time().timeScale(); }
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  // Drives the swap button's state directly, one frame per state.
  void swapStates(std::initializer_list<ButtonState> states) {
    touchButton& b = *im().btnSwap;
    b.setEnabled(false);
    for (ButtonState s : states) {
      b.CurrentState = s;
      frame();
    }
  }

  FakeAds ads;
  ef::Engine engine;
  int logId = 0;
  std::vector<std::string> lines;
};

}  // namespace game::imtest
