// The keys (and the controller, which feeds the same keys) move a focus
// between the buttons of the real scenes and press them: the level's pause
// popup and the level-select scene, driven by input scripts as a headless run
// drives them. In play the arrow keys stay with the characters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiSystem.hpp"

#include "PlayedScene.hpp"

namespace game {
namespace {

using testutil::kFrame;
using Scene = testutil::PlayedScene;

struct LevelCase {
  std::vector<std::string> keys;
  std::string focused;  // "" when no focus shows
  bool paused;          // the pause popup is up at the end
  std::string scene;    // the scene running at the end
};

TEST(KeyFocus, LevelPausePopupIsNavigatedAndPressedByKeys) {
  const std::vector<LevelCase> cases = {
      {{"Escape"}, "PauseResume", true, "1"},
      {{"Escape", "Right"}, "PauseReplay", true, "1"},
      {{"Escape", "Down"}, "PauseReplay", true, "1"},
      {{"Escape", "Right", "Right"}, "PauseHome", true, "1"},
      {{"Escape", "Right", "Right", "Left"}, "PauseReplay", true, "1"},
      {{"Escape", "Left"}, "PauseResume", true, "1"},
      {{"Escape", "Tab", "Tab"}, "PauseHome", true, "1"},
      {{"Escape", "Return"}, "", false, "1"},
      {{"Escape", "Right", "Right", "Return"}, "", false, "lv0"},
      {{"Escape", "Down", "Down", "Space"}, "", false, "lv0"},
      // In play the keys steer the characters: no focus, and Return or Space press nothing.
      {{"Right", "Tab", "Down", "Return", "Space"}, "", false, "1"},
  };
  for (const LevelCase& c : cases) {
    std::string what;
    for (const std::string& k : c.keys) what += k + " ";
    Scene run("1");
    ASSERT_TRUE(run.ok);
    run.tap(c.keys);
    EXPECT_EQ(run.scene(), c.scene) << what;
    if (c.scene == "1") {
      EXPECT_EQ(run.focusedName(), c.focused) << what;
      ASSERT_TRUE(InputManager::IM.get()) << what;
      EXPECT_EQ(InputManager::IM.get()->popPause.get()->activeInScene(), c.paused) << what;
    }
  }
}

TEST(KeyFocus, InPlayTheKeysDoNotNavigateAndThePopupCoversTheLevelButtons) {
  Scene run("1");
  ASSERT_TRUE(run.ok);
  run.tap({"Right"});
  EXPECT_FALSE(run.ui().keysNavigate()) << "the characters are steered by the arrow keys";
  run.tap({"Escape"});
  ASSERT_TRUE(run.ui().keysNavigate());
  std::vector<std::string> names;
  for (ef::SceneObject* b : run.ui().focusableButtons()) names.push_back(b->name());
  // The popup's row comes first; the pause button and the hold buttons lie under the popup's shade.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"PauseResume", "PauseReplay", "PauseHome"}));
  for (const std::string& n : names) EXPECT_EQ(n.rfind("Pause", 0), 0u) << n << " is not on the popup";
}

TEST(KeyFocus, AHeldKeyHoldsTheButtonDownAndClicksOnRelease) {
  Scene run("1");
  ASSERT_TRUE(run.ok);
  run.tap({"Escape", "Right", "Right"});
  ASSERT_EQ(run.focusedName(), "PauseHome");
  ef::InputScript down;
  down.events.push_back({0, ef::ScriptEvent::Kind::KeyDown, ef::Key::Return, 0, {}, false, ""});
  run.frames(down, 3);
  ef::Button* home = run.ui().focused()->getComponent<ef::Button>();
  EXPECT_TRUE(home->isPressed()) << "held while the key is down";
  EXPECT_EQ(run.scene(), "1") << "no click before the key comes up";
  // Moving the focus away lets go of the button without a click.
  run.tap({"Left"});
  EXPECT_FALSE(home->isPressed());
  ef::InputScript up;
  up.events.push_back({0, ef::ScriptEvent::Kind::KeyUp, ef::Key::Return, 0, {}, false, ""});
  run.frames(up, 3);
  EXPECT_EQ(run.scene(), "1");
  EXPECT_TRUE(InputManager::IM.get()->popPause.get()->activeInScene());
}

TEST(KeyFocus, TabVisitsEveryButtonOfTheLevelSelectAndReturnClicksLikeAPointer) {
  Scene run("lv0");
  ASSERT_TRUE(run.ok);
  run.frames({}, 2);
  ASSERT_TRUE(run.ui().keysNavigate()) << "no character reads the keys here";
  std::vector<std::string> buttons;
  for (ef::SceneObject* b : run.ui().focusableButtons()) buttons.push_back(b->name());
  ASSERT_GE(buttons.size(), 2u);
  run.tap({"Tab"});
  const std::string first = run.focusedName();
  std::vector<std::string> visited{first};
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    run.tap({"Tab"});
    visited.push_back(run.focusedName());
  }
  std::vector<std::string> sortedVisited = visited, sortedButtons = buttons;
  std::sort(sortedVisited.begin(), sortedVisited.end());
  std::sort(sortedButtons.begin(), sortedButtons.end());
  EXPECT_EQ(sortedVisited, sortedButtons) << "Tab reaches each button once";
  run.tap({"Tab"});
  EXPECT_EQ(run.focusedName(), first) << "and comes round again";

  // Return on the focused button leads where a pointer's click on it leads.
  const std::string target = run.focusedName();
  run.tap({"Return"});
  const std::string byKey = run.scene();
  Scene byPointer("lv0");
  ASSERT_TRUE(byPointer.ok);
  byPointer.frames({}, 2);
  byPointer.pointerTap(target);
  EXPECT_EQ(byKey, byPointer.scene()) << target;
  EXPECT_NE(byKey, "lv0") << target << " leads to another scene";
}

SDL_Event controllerButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  return e;
}

struct PadCase {
  bool paused;  // the pause popup is up when the button goes down
  Uint8 button;
  ef::Key expected;  // the key held while the button is
};

TEST(KeyFocus, TheControllerFeedsTheKeysOfPlayOrOfTheFocus) {
  const std::vector<PadCase> cases = {
      {false, SDL_CONTROLLER_BUTTON_A, ef::Key::Up},     // a jump
      {true, SDL_CONTROLLER_BUTTON_A, ef::Key::Space},   // presses the focused button
      {true, SDL_CONTROLLER_BUTTON_B, ef::Key::Escape},  // the back key
      {false, SDL_CONTROLLER_BUTTON_B, ef::Key::Escape},
      {true, SDL_CONTROLLER_BUTTON_DPAD_DOWN, ef::Key::Down},
      {true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ef::Key::Right},
  };
  for (const PadCase& c : cases) {
    Scene run("1");
    ASSERT_TRUE(run.ok);
    if (c.paused) run.tap({"Escape"});
    ASSERT_EQ(run.ui().keysNavigate(), c.paused);
    ef::DesktopInput pad(run.engine);
    pad.handle(controllerButton(c.button, true));
    EXPECT_TRUE(run.engine.input().key(c.expected)) << int(c.button) << " paused " << c.paused;
    // The button lets go of the key it went down as, whatever the focus did meanwhile.
    run.frames({}, 2);
    pad.handle(controllerButton(c.button, false));
    EXPECT_FALSE(run.engine.input().key(c.expected)) << int(c.button) << " paused " << c.paused;
  }
}

TEST(KeyFocus, TheControllerPressesTheFocusedPauseButton) {
  Scene run("1");
  ASSERT_TRUE(run.ok);
  ef::DesktopInput pad(run.engine);
  for (Uint8 b : {Uint8(SDL_CONTROLLER_BUTTON_B), Uint8(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                  Uint8(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Uint8(SDL_CONTROLLER_BUTTON_A)}) {
    pad.handle(controllerButton(b, true));
    run.frames({}, 1);
    pad.handle(controllerButton(b, false));
    run.frames({}, 2);
  }
  EXPECT_EQ(run.scene(), "lv0") << "B pauses, the d-pad goes to Home, A presses it";
}

}  // namespace
}  // namespace game
