// The popups of the real level scenes, pressed as a player presses them: the
// pause popup opens over the revive offer and its Resume button works there;
// and in every level scene, each popup's buttons take the pointer, and of two
// popups that can be up together the one in front takes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/EngineSetup.hpp"
#include "app/InputScript.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// Every scene file whose scene has a level manager.
std::vector<std::string> levelScenes() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(EMBERFROST_SOURCE_DIR) / "data" / "scenes")) {
    if (entry.path().extension() != ".tmj") continue;
    ef::Engine engine;
    if (!ef::prepareEngine(engine) || !ef::startFirstScene(engine, entry.path().stem().string())) continue;
    for (const auto& o : engine.objects())
      if (o->getComponent<InputManager>()) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A level scene running headless, driven like an input script drives it.
class Level {
 public:
  explicit Level(const std::string& scene) { ok_ = ef::prepareEngine(engine) && ef::startFirstScene(engine, scene); }
  bool ok() const { return ok_; }

  InputManager& manager() { return *InputManager::IM.get(); }
  bool shown(ef::ObjectRef InputManager::*popup) { return (manager().*popup).get()->activeInScene(); }

  // Runs frames with the events of `script` (frames counted from this level's start).
  void play(const ef::InputScript& script, int frames) {
    for (int i = 0; i < frames; ++i, ++frame_) {
      std::string error;
      ASSERT_TRUE(ef::applyScriptFrame(script, i, engine, error)) << error;
      engine.frame(kFrame);
    }
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame_) engine.frame(kFrame);
  }
  void key(ef::Key k, bool down) { down ? engine.input().pressKey(k) : engine.input().releaseKey(k); }
  // A pointer pressed and released on the centre of the topmost element named `element`.
  void tap(const std::string& element) {
    ef::InputScript s;
    s.events.push_back({0, ef::ScriptEvent::Kind::PointerDown, ef::Key::Unknown, 1, {}, false, element});
    s.events.push_back({1, ef::ScriptEvent::Kind::PointerUp, ef::Key::Unknown, 1, {}, false, ""});
    play(s, 3);
  }

  ef::Engine engine;

 private:
  bool ok_ = false;
  int frame_ = 0;
};

// Escape over the revive offer, then Resume by pointer: the pause popup goes
// and the offer stays, with its buttons taking the pointer again.
void pauseOverReviveAndResume(Level& level, const std::string& scene) {
  ASSERT_TRUE(level.shown(&InputManager::popHS)) << scene;
  level.key(ef::Key::Escape, true);
  level.step();
  level.key(ef::Key::Escape, false);
  level.step();
  EXPECT_TRUE(level.shown(&InputManager::popPause)) << scene << ": Escape shows the pause popup";
  EXPECT_TRUE(level.shown(&InputManager::popHS)) << scene;
  EXPECT_EQ(level.engine.time().timeScale(), 0.0f);
  const ef::UiSystem& ui = *level.engine.system<ef::UiSystem>();
  const ef::SceneObject* resume = level.engine.find("PauseResume");
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(ui.controlAt(resume->getComponent<ef::UiRect>()->canvasCenter()), resume)
      << scene << ": Resume is under another popup";
  level.tap("PauseResume");
  EXPECT_FALSE(level.shown(&InputManager::popPause)) << scene << ": Resume closes the pause popup";
  EXPECT_TRUE(level.shown(&InputManager::popHS)) << scene << ": the revive offer is still up";
  EXPECT_EQ(level.engine.time().timeScale(), 1.0f);
  const ef::SceneObject* decline = level.engine.find("HsNo");
  ASSERT_NE(decline, nullptr);
  EXPECT_EQ(ui.controlAt(decline->getComponent<ef::UiRect>()->canvasCenter()), decline)
      << scene << ": the revive offer takes the pointer again";
}

TEST(LevelPopups, PauseOverTheReviveOfferAfterDrowningInLevel1) {
  // The fire character walks into the water; its death animation brings the offer.
  std::string error;
  const auto script = ef::readInputScript(fs::path(EMBERFROST_SOURCE_DIR) / "data" / "replays" / "1-water.json", error);
  ASSERT_TRUE(script) << error;
  Level level("1");
  ASSERT_TRUE(level.ok());
  level.play(*script, script->frames);
  ASSERT_TRUE(level.shown(&InputManager::popHS)) << "the fire character did not die in the water";
  pauseOverReviveAndResume(level, "1");
  // Declining after the pause still works: game over replaces the offer.
  level.tap("HsNo");
  EXPECT_FALSE(level.shown(&InputManager::popHS));
  EXPECT_TRUE(level.shown(&InputManager::popGO));
}

TEST(LevelPopups, PauseOverTheReviveOfferInEveryLevel) {
  const std::vector<std::string> scenes = levelScenes();
  ASSERT_GE(scenes.size(), 3u);
  for (const std::string& scene : scenes) {
    Level level(scene);
    ASSERT_TRUE(level.ok()) << scene;
    level.step(5);
    level.manager().die();  // a character's death animation has ended
    level.step();
    pauseOverReviveAndResume(level, scene);
  }
}

// The buttons below a popup object.
std::vector<const ef::SceneObject*> buttonsIn(const ef::Engine& engine, const ef::SceneObject& popup) {
  std::vector<const ef::SceneObject*> out;
  for (const auto& o : engine.objects()) {
    if (!o->getComponent<ef::Button>()) continue;
    for (const ef::Transform* t = o->transform().parent(); t; t = t->parent())
      if (&t->object() == &popup) out.push_back(o.get());
  }
  return out;
}

TEST(LevelPopups, ThePopupInFrontTakesThePointerAtItsButtons) {
  using Popup = ef::ObjectRef InputManager::*;
  struct Case {
    const char* what;
    Popup front;
    Popup behind;  // null: the popup alone
  };
  // The popups the level manager can show together: the pause popup over the
  // revive offer. Game over replaces the offer and the victory popup keeps the
  // pause popup away, so every other popup is only ever up alone.
  const Case cases[] = {
      {"pause alone", &InputManager::popPause, nullptr},
      {"revive offer alone", &InputManager::popHS, nullptr},
      {"game over alone", &InputManager::popGO, nullptr},
      {"victory alone", &InputManager::popVic, nullptr},
      {"pause over the revive offer", &InputManager::popPause, &InputManager::popHS},
  };
  for (const std::string& scene : levelScenes()) {
    for (const Case& c : cases) {
      Level level(scene);
      ASSERT_TRUE(level.ok()) << scene;
      level.step();
      InputManager& im = level.manager();
      ef::SceneObject* front = (im.*c.front).get();
      ef::SceneObject* behind = c.behind ? (im.*c.behind).get() : nullptr;
      ASSERT_NE(front, nullptr);
      if (behind) behind->setActive(true);
      front->setActive(true);
      const ef::UiSystem& ui = *level.engine.system<ef::UiSystem>();
      const auto frontButtons = buttonsIn(level.engine, *front);
      EXPECT_FALSE(frontButtons.empty()) << scene << ": " << c.what;
      for (const ef::SceneObject* b : frontButtons)
        EXPECT_EQ(ui.controlAt(b->getComponent<ef::UiRect>()->canvasCenter()), b)
            << scene << ": " << c.what << ": " << b->name() << " does not take the pointer";
      if (!behind) continue;
      for (const ef::SceneObject* b : buttonsIn(level.engine, *behind))
        EXPECT_NE(ui.controlAt(b->getComponent<ef::UiRect>()->canvasCenter()), b)
            << scene << ": " << c.what << ": " << b->name() << " of the popup behind takes the pointer";
    }
  }
}

}  // namespace
}  // namespace game
